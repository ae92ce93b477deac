/*
 * Builds the history list by turning tournament records and cash nights into one kind of row with
 * ready-made texts. A change in the store or of the language rebuilds all rows, and
 * syncRowValues() merges them into m_rows, from which data() answers. The texts hold translated
 * words, which is why a language change needs the same rebuild as a changed record.
 */
#include "ui/history/historyscreenmodel.h"

#include <algorithm>

#include "engine/text/format.h"
#include "records/history/historystore.h"
#include "ui/history/sessiontexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

HistoryScreenModel::HistoryScreenModel(HistoryStore& history, const StringLookup& strings,
                                       QObject* parent)
    : RowSyncModel(parent), m_history(history), m_strings(strings) {
    // The first rows are assigned directly, because no view can be attached to the model during
    // its construction.
    m_rows = buildRows();
    connect(&m_history, &RecordDocumentStore::changed, this, &HistoryScreenModel::refresh);
    connect(&m_strings, &StringLookup::langChanged, this, &HistoryScreenModel::refresh);
}

// Tournaments are added before cash nights and the sort is stable, so when two finish times are
// equal the tournament comes first.
std::vector<HistoryScreenModel::Row> HistoryScreenModel::buildRows() const {
    std::vector<Row> rows;
    for (const SessionRecord& s : m_history.sessions()) {
        Row r;
        r.id = s.id;
        r.name = sessionName(s);
        r.date = s.date;
        // The text stays empty when nothing is owed, and QML can use that to hide the line.
        if (s.summary.totalUnpaid > 0) {
            r.unpaidText = m_strings.t(textKey("history.unpaid")) + QStringLiteral(": ") +
                           sessiontexts::money(s, static_cast<double>(s.summary.totalUnpaid));
        }
        r.players = s.summary.totalPlayers;
        r.poolText = sessiontexts::money(s, static_cast<double>(s.summary.grossPool));
        r.durationText = format::elapsedText(s.totalDurationMs);
        r.rebuys = s.summary.totalRebuys;
        r.finishedAt = s.finishedAt;
        rows.push_back(std::move(r));
    }
    for (const CashSessionRecord& c : m_history.cashSessions()) {
        Row r;
        r.id = c.id;
        // Cash nights leave unpaidText empty and rebuys at 0, while tournaments leave takeText
        // empty. The flag tells the card which fields carry meaning.
        r.cash = true;
        r.name = m_strings.t(textKey("reports.cashNight")).arg(cashSessionGames(c));
        r.date = c.date;
        r.players = static_cast<qint64>(c.players.size());
        // For a cash night this is the money that came in by both routes: 5000 in cash and 3000 by
        // card show as 8000.
        r.poolText =
            format::money(static_cast<double>(c.drawer.cashIn + c.drawer.cardIn), c.currency);
        r.takeText = format::money(static_cast<double>(c.drawer.take), c.currency);
        // Measured from start to finish, whereas a tournament brings its own recorded duration.
        r.durationText = format::elapsedText(c.finishedAt - c.startedAt);
        r.finishedAt = c.finishedAt;
        rows.push_back(std::move(r));
    }
    // Tournaments and cash nights together, newest first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.finishedAt > b.finishedAt; });
    return rows;
}

// rowsChanged is sent even if the row count stayed the same, so listeners should treat it as a
// hint to read again.
void HistoryScreenModel::refresh() {
    syncRowValues(m_rows, buildRows());
    emit rowsChanged();
}

int HistoryScreenModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistoryScreenModel::data(const QModelIndex& index, int role) const {
    // Returns an empty value for an index beyond the current rows, which keeps the vector access
    // below within bounds.
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& r = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case SessionIdRole:
            return r.id;
        case NameRole:
            return r.name;
        case DateRole:
            return r.date;
        case UnpaidTextRole:
            return r.unpaidText;
        case PlayersRole:
            return r.players;
        case PoolTextRole:
            return r.poolText;
        case DurationTextRole:
            return r.durationText;
        case RebuysRole:
            return r.rebuys;
        case CashRole:
            return r.cash;
        case TakeTextRole:
            return r.takeText;
        default:
            return {};
    }
}

QHash<int, QByteArray> HistoryScreenModel::roleNames() const {
    return {
        {SessionIdRole, "sessionId"},       {NameRole, "name"},       {DateRole, "date"},
        {UnpaidTextRole, "unpaidText"},     {PlayersRole, "players"}, {PoolTextRole, "poolText"},
        {DurationTextRole, "durationText"}, {RebuysRole, "rebuys"},   {CashRole, "cash"},
        {TakeTextRole, "takeText"}};
}

}  // namespace tablemark
