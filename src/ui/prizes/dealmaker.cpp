/*
 * Works out how the players still in could divide the prize money, and passes the chosen division
 * to the floor. open() fills the rows; the setters then store a text or an index and run
 * recompute(), which renews the prizes, the three computed splits and the problem text before
 * emitting resultChanged. Stacks and custom amounts are kept as typed, keyed by player id, and
 * become numbers in inputs() and customAmounts(). confirm() goes ahead when the problem text is
 * empty.
 */
#include "ui/prizes/dealmaker.h"

#include <algorithm>
#include <numeric>

#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/prizes/prizepool.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/components/stacksstillin.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// Indexed by the dialog's Method value, so the order must follow that enum: kMethods[2] has to be
// Even. recompute() walks the first three entries, confirm() takes the chosen one.
constexpr DealMethod kMethods[] = {DealMethod::Icm, DealMethod::ChipChop, DealMethod::Even,
                                   DealMethod::Custom};

}  // namespace

DealMaker::DealMaker(const PlayersStore& players, const TournamentStore& tournament, Floor& floor,
                     const StringLookup& strings, QObject* parent)
    : QAbstractListModel(parent),
      m_players(players),
      m_tournament(tournament),
      m_floor(floor),
      m_strings(strings) {}

int DealMaker::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant DealMaker::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const QString& id = m_rows[row];
    const auto amount = [&](int method) {
        const auto& split = m_split[method];
        return split && row < split->size() ? money((*split)[row]) : QStringLiteral("—");
    };
    switch (role) {
        case PlayerIdRole:
            return id;
        case NameRole: {
            // Looked up at each read, so a player no longer in the store gives an empty name.
            const int at = m_players.indexOf(id);
            return at < 0 ? QString() : m_players.players()[static_cast<std::size_t>(at)].name;
        }
        case StackRole:
            return m_stacks.value(id);
        case IcmRole:
            return amount(Icm);
        case ChipChopRole:
            return amount(ChipChop);
        case EvenRole:
            return amount(Even);
        case CustomRole:
            return m_custom.value(id);
        default:
            return {};
    }
}

QHash<int, QByteArray> DealMaker::roleNames() const {
    return {{PlayerIdRole, "playerId"}, {NameRole, "name"}, {StackRole, "stack"},  {IcmRole, "icm"},
            {ChipChopRole, "chipChop"}, {EvenRole, "even"}, {CustomRole, "custom"}};
}

void DealMaker::setMethod(int method) {
    method = std::clamp(method, static_cast<int>(Icm), static_cast<int>(Custom));
    // The splits do not depend on the method, so no row changes; recompute() still has to run
    // because the problem text is judged for the chosen method.
    if (method != m_method) {
        m_method = method;
        recompute();
    }
}

void DealMaker::setUnitIndex(int index) {
    index = std::clamp(index, 0, static_cast<int>(std::size(deal::kUnits)) - 1);
    if (index != m_unitIndex) {
        m_unitIndex = index;
        recompute();
        emit dataChanged(this->index(0), this->index(rowCount() - 1),
                         {IcmRole, ChipChopRole, EvenRole});
    }
}

QStringList DealMaker::unitChoices() const {
    QStringList choices;
    for (const qint64 unit : deal::kUnits) {
        choices << QString::number(unit);
    }
    return choices;
}

QString DealMaker::money(qint64 amount) const {
    return format::money(static_cast<double>(amount), m_tournament.state().config.currency);
}

QString DealMaker::prizesText() const {
    // With 5 prizes and 3 players in, the first 3 prizes are summed. Taking the smaller size also
    // keeps the end iterator inside m_prizes when there are fewer prizes than players.
    const std::size_t inPlay = std::min(m_prizes.size(), m_rows.size());
    return money(std::accumulate(
        m_prizes.begin(), m_prizes.begin() + static_cast<std::ptrdiff_t>(inPlay), qint64{0}));
}

QString DealMaker::poolText() const {
    return money(deal::poolOf(inputs()));
}

QString DealMaker::customSumText() const {
    const std::vector<qint64> amounts = customAmounts();
    return money(std::accumulate(amounts.begin(), amounts.end(), qint64{0}));
}

DealInputs DealMaker::inputs() const {
    DealInputs in;
    for (const QString& id : m_rows) {
        // Text that is no number, and negatives, count as 0.
        in.stacks.push_back(typed::wholeNumber(m_stacks.value(id)));
    }
    in.prizes = m_prizes;
    in.save = typed::wholeNumber(m_saveText);
    in.unit = deal::kUnits[m_unitIndex];
    return in;
}

std::vector<qint64> DealMaker::customAmounts() const {
    std::vector<qint64> amounts;
    for (const QString& id : m_rows) {
        amounts.push_back(typed::wholeNumber(m_custom.value(id)));
    }
    return amounts;
}

void DealMaker::open() {
    beginResetModel();
    m_rows = stacksStillIn(m_players.players(), m_tournament.state().config, m_stacks);
    // The splits are indexed by row, so they are renewed before the reset ends; a view reading
    // data() afterwards finds rows and amounts that belong together.
    recompute();
    endResetModel();
}

void DealMaker::setStack(int row, const QString& text) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_stacks.insert(m_rows[static_cast<std::size_t>(row)], text);
    recompute();
    // One stack can move the shares of the others too, so the whole list is announced, not just
    // this row.
    emit dataChanged(index(0), index(rowCount() - 1), {IcmRole, ChipChopRole, EvenRole});
}

void DealMaker::setCustom(int row, const QString& text) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_custom.insert(m_rows[static_cast<std::size_t>(row)], text);
    // Custom amounts do not enter the splits; resultChanged is enough to renew their sum and the
    // problem text.
    recompute();
}

void DealMaker::setSave(const QString& text) {
    m_saveText = text;
    recompute();
    emit dataChanged(index(0), index(rowCount() - 1), {IcmRole, ChipChopRole, EvenRole});
}

void DealMaker::copyToCustom() {
    // Custom has no split of its own (m_split holds three), so copying from it starts from ICM.
    const int from = m_method == Custom ? Icm : m_method;
    if (!m_split[from]) {
        return;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Plain digits without a currency, since customAmounts() reads this text back as a number.
        m_custom.insert(m_rows[i], QString::number((*m_split[from])[i]));
    }
    // Set directly: setMethod() would skip the recompute when the method is already Custom,
    // leaving the old sum and problem text on show.
    m_method = Custom;
    recompute();
    emit dataChanged(index(0), index(rowCount() - 1), {CustomRole});
}

void DealMaker::recompute() {
    const TournamentState& t = m_tournament.state();
    // Has to come before inputs(), which copies m_prizes.
    m_prizes = prizesInForce(t.payoutFinalization,
                             computePrizePool(t.config, m_players.players(), t.payoutStructure));
    const DealInputs in = inputs();
    for (int m = Icm; m <= Even; ++m) {
        m_split[m] = deal::split(in, kMethods[m]);
    }
    const auto count = static_cast<int>(m_rows.size());
    // The first reason that applies is the one shown. The save may run from 0 up to the first
    // prize: with 5000 in front, 5000 passes and 5001 is refused; with no prizes, only 0 passes.
    m_problem.clear();
    if (t.payoutFinalization.deal) {
        m_problem = m_strings.t(QStringLiteral("refused.dealMade"));
    } else if (count < 2 || count > 10) {
        m_problem = m_strings.t(QStringLiteral("refused.dealPlayers"));
    } else if (in.save < 0 || in.save > (m_prizes.empty() ? 0 : m_prizes.front())) {
        m_problem = m_strings.t(QStringLiteral("deal.badSave"));
    } else if (m_method == Custom) {
        if (const char* why = deal::checkCustom(in, customAmounts())) {
            m_problem = m_strings.t(QString::fromLatin1(why));
        }
    } else if (!m_split[m_method]) {
        m_problem = m_strings.t(QStringLiteral("deal.noChips"));
    }
    emit resultChanged();
}

bool DealMaker::confirm() {
    // Nothing here listens to the stores, so the prizes and any deal already made are read again
    // before the check.
    recompute();
    if (!canConfirm()) {
        return false;
    }
    const DealInputs in = inputs();
    // The split is present here: had it been empty, recompute() would have set a problem and
    // canConfirm() would have ended the call.
    const std::vector<qint64> amounts = m_method == Custom ? customAmounts() : *m_split[m_method];
    Deal terms;
    terms.method = kMethods[m_method];
    terms.save = in.save;
    terms.unit = in.unit;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        terms.shares.push_back({m_rows[i], {}, in.stacks[i], amounts[i]});
    }
    ActionArgs args;
    args.deal = std::move(terms);
    return m_floor.perform(FloorAction::MakeDeal, args).done;
}

}  // namespace tablemark
