/*
 * Splits the prizes in force among the players still in, according to their typed stacks. open()
 * picks the rows and setStack() changes one stack; both end in recompute(), which refreshes the
 * prizes, equities and summary texts. Equities and percentages are matched to m_rows by position,
 * while stacks are keyed by player id. No store signal is connected, so the rows stay as they were
 * at the last open().
 */
#include "ui/floor/icmcalculator.h"

#include <algorithm>

#include "engine/players/playersstore.h"
#include "engine/prizes/icm.h"
#include "engine/prizes/prizepool.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/components/stacksstillin.h"

namespace tablemark {

IcmCalculator::IcmCalculator(PlayersStore& players, TournamentStore& tournament, QObject* parent)
    : QAbstractListModel(parent), m_players(players), m_tournament(tournament) {}

int IcmCalculator::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant IcmCalculator::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(index.row());
    const QString& id = m_rows[row];
    switch (role) {
        case PlayerIdRole:
            return id;
        case NameRole: {
            // The name is looked up on each call. A player removed since open() is no longer found
            // and shows an empty name.
            const int at = m_players.indexOf(id);
            return at < 0 ? QString() : m_players.players()[static_cast<std::size_t>(at)].name;
        }
        case StackRole:
            return m_stacks.value(id);
        case EquityRole:
            // Without prizes there are no equities although rows exist, so the cell stays blank.
            return row < m_equities.size()
                       ? format::money(static_cast<double>(m_equities[row]), m_currency)
                       : QString();
        case PercentRole:
            return row < m_percentages.size()
                       ? QString::number(m_percentages[row], 'f', 1) + QLatin1Char('%')
                       : QString();
        default:
            return {};
    }
}

QHash<int, QByteArray> IcmCalculator::roleNames() const {
    return {{PlayerIdRole, "playerId"},
            {NameRole, "name"},
            {StackRole, "stack"},
            {EquityRole, "equity"},
            {PercentRole, "percent"}};
}

void IcmCalculator::open() {
    // The set of rows may change, so the whole model is reset. recompute() belongs inside the
    // reset: views read again right after it and need equities that match the new rows.
    beginResetModel();
    m_rows = stacksStillIn(m_players.players(), m_tournament.state().config, m_stacks);
    recompute();
    endResetModel();
}

void IcmCalculator::setStack(int row, const QString& text) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // The text is kept exactly as typed and turned into a number only in recompute(), so the field
    // doesn't change under the user's hands.
    m_stacks.insert(m_rows[static_cast<std::size_t>(row)], text);
    recompute();
    // One stack shifts everybody's share, so all rows are announced. The check above ensures there
    // is at least one, which keeps the last index valid.
    emit dataChanged(index(0), index(rowCount() - 1), {StackRole, EquityRole, PercentRole});
}

void IcmCalculator::recompute() {
    const TournamentState& t = m_tournament.state();
    m_currency = t.config.currency;
    const PrizePool pool = computePrizePool(t.config, m_players.players(), t.payoutStructure);
    m_prizes = prizesInForce(t.payoutFinalization, pool);
    m_prizePoolText = format::money(static_cast<double>(pool.prizeFund), m_currency);

    std::vector<qint64> stacks;
    qint64 totalChips = 0;
    for (const QString& id : m_rows) {
        // Text that is no number, and negatives, count as 0.
        stacks.push_back(typed::wholeNumber(m_stacks.value(id)));
        totalChips += stacks.back();
    }
    // With no prizes the result stays empty, which makes hasResult() false and blanks the equity
    // and percent cells.
    const IcmResult result = m_prizes.empty() ? IcmResult{} : computeIcm(stacks, m_prizes);
    m_equities = result.equities;
    m_percentages = result.percentages;
    qint64 distributed = 0;
    for (qint64 e : m_equities) {
        distributed += e;
    }
    m_totalChipsText = format::number(static_cast<double>(totalChips));
    m_distributedText = format::money(static_cast<double>(distributed), m_currency);
    // Prizes of 1000 split into three equities of 333 distribute 999 and give "+1" in the club's
    // currency. hasResult() reads m_equities, so they must be assigned before this point.
    const qint64 remainder = result.totalPrize - distributed;
    m_remainderText =
        hasResult() && remainder > 0
            ? QStringLiteral("+") + format::money(static_cast<double>(remainder), m_currency)
            : QString();
    // Sent last, when all the summary texts belong to the same calculation.
    emit resultChanged();
}

}  // namespace tablemark
