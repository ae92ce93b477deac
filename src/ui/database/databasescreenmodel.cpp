/*
 * Turns the player database into list rows, either filtered by the search or ranked as a
 * leaderboard. A change in the store drops the cached figures and rebuilds the rows; a change of
 * search or mode rebuilds them from what is cached or from the store's leaderboard. Rebuilds after
 * construction pass through refresh(), which lets the base class tell views the difference and
 * then announces the count and the empty-list words. Rows hold plain values, and data() turns them
 * into display text when a view asks.
 */
#include "ui/database/databasescreenmodel.h"

#include "records/database/playerdatabasestore.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

DatabaseScreenModel::DatabaseScreenModel(PlayerDatabaseStore& database, const StringLookup& strings,
                                         QObject* parent)
    : RowSyncModel(parent), m_database(database), m_strings(strings) {
    // Filled directly, without the row signals, because no view can be attached during
    // construction.
    m_rows = buildRows();
    connect(&m_database, &RecordDocumentStore::changed, this, [this] {
        // The cache has to go before refresh(), or buildRows() would filter the old figures.
        m_everyRow.reset();
        refresh();
    });
    connect(&m_strings, &StringLookup::langChanged, this, &DatabaseScreenModel::rowsChanged);
}

std::vector<DatabaseScreenModel::Row> DatabaseScreenModel::buildRows() const {
    std::vector<Row> rows;
    // The leaderboard ignores the search and keeps the order the store gives. Ranks count up from
    // 1 by position, so equal ratings still get different ranks. The net result is left at 0,
    // which data() shows as no text.
    if (m_leaderboard) {
        int rank = 0;
        for (const auto& entry : m_database.getLeaderboard()) {
            rows.push_back({entry.player->id, entry.player->name, entry.player->nickname,
                            entry.player->phone, entry.rating, entry.games, 0, ++rank});
        }
        return rows;
    }
    const playerfigures::SearchQuery query = playerfigures::searchQueryOf(m_search);
    for (const SearchableRow& candidate : everyRow()) {
        if (playerfigures::matches(candidate.text, query)) {
            rows.push_back(candidate.row);
        }
    }
    return rows;
}

// Fills the cache on first use, which is why it is mutable in a const method. The reference holds
// until the next store change resets the cache, so it must not be kept beyond the call.
const std::vector<DatabaseScreenModel::SearchableRow>& DatabaseScreenModel::everyRow() const {
    if (!m_everyRow) {
        const PlayerDatabase& db = m_database.state();
        std::vector<SearchableRow> rows;
        rows.reserve(db.dbPlayers.size());
        for (const DbPlayer& p : db.dbPlayers) {
            const auto stats = playerfigures::stats(db, p.id);
            // The last value is the rank: 0 stands for a row outside the leaderboard.
            rows.push_back({{p.id, p.name, p.nickname, p.phone, playerfigures::rating(db, p),
                             stats.totalGames, stats.netResult, 0},
                            playerfigures::searchTextOf(p)});
        }
        m_everyRow = std::move(rows);
    }
    return *m_everyRow;
}

void DatabaseScreenModel::refresh() {
    syncRowValues(m_rows, buildRows());
    // Sent after the rows are in place, so readers of `count` and the empty-list words see the new
    // list. It is sent even when no row differs.
    emit rowsChanged();
}

int DatabaseScreenModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant DatabaseScreenModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& r = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case PlayerIdRole:
            return r.id;
        case NameRole:
            return r.name;
        case NicknameRole:
            return r.nickname;
        case PhoneRole:
            return r.phone;
        case InitialRole:
            return recordtexts::initial(r.name);
        case RatingRole:
            return r.rating;
        case GamesTextRole:
            return m_strings.current().count(QStringLiteral("counts.games"), r.games);
        case NetTextRole:
            // A zero result gives no text, while its tone is still answered by NetToneRole.
            return r.net == 0 ? QString() : recordtexts::signedNumber(static_cast<double>(r.net));
        case NetToneRole:
            return recordtexts::tone(static_cast<double>(r.net));
        case RankRole:
            return r.rank;
        case RankTextRole: {
            static const char* const medals[] = {"🥇", "🥈", "🥉"};
            // Ranks 1 to 3 index the medals from 0, so rank 2 takes medals[1] and rank 4 reads
            // "#4". The lower bound keeps rank 0 from indexing before the array.
            return r.rank >= 1 && r.rank <= 3 ? QString::fromUtf8(medals[r.rank - 1])
                                              : QStringLiteral("#%1").arg(r.rank);
        }
        default:
            return {};
    }
}

// These names are what QML delegates bind to, so renaming one here means renaming it in the
// delegates. A new role also needs its case in data().
QHash<int, QByteArray> DatabaseScreenModel::roleNames() const {
    return {{PlayerIdRole, "playerId"},   {NameRole, "name"},        {NicknameRole, "nickname"},
            {PhoneRole, "phone"},         {InitialRole, "initial"},  {RatingRole, "rating"},
            {GamesTextRole, "gamesText"}, {NetTextRole, "netText"},  {NetToneRole, "netTone"},
            {RankRole, "rank"},           {RankTextRole, "rankText"}};
}

void DatabaseScreenModel::setSearchText(const QString& text) {
    if (m_search == text) {
        return;
    }
    m_search = text;
    emit searchTextChanged();
    // The leaderboard does not depend on the search. The text is kept all the same and applied
    // when the leaderboard is turned off.
    if (!m_leaderboard) {
        refresh();
    }
}

void DatabaseScreenModel::setLeaderboard(bool on) {
    if (m_leaderboard == on) {
        return;
    }
    m_leaderboard = on;
    emit leaderboardChanged();
    // Players present in both modes differ at least in rank, so even where the order of ids is the
    // same their rows are reported as changed.
    refresh();
}

int DatabaseScreenModel::totalPlayers() const {
    // Counts the whole database, whatever the search hides; `count` gives the rows shown.
    return static_cast<int>(m_database.dbPlayers().size());
}

QString DatabaseScreenModel::emptyText() const {
    if (m_leaderboard) {
        return m_strings.t(QStringLiteral("database.noRating"));
    }
    return m_strings.t(m_search.isEmpty() ? QStringLiteral("database.noPlayers")
                                          : QStringLiteral("common.nothingFound"));
}

QString DatabaseScreenModel::emptyHint() const {
    return !m_leaderboard && m_search.isEmpty()
               ? m_strings.t(QStringLiteral("database.noPlayersHint"))
               : QString();
}

bool DatabaseScreenModel::canSave(const QString& name) const {
    return !name.trimmed().isEmpty();
}

QString DatabaseScreenModel::addPlayer(const QString& name, const QString& nickname,
                                       const QString& phone, const QString& notes) {
    // Checked here as well as by the form, so a blank name does not reach the store.
    if (!canSave(name)) {
        return {};
    }
    const auto player = m_database.addDbPlayer(
        {name.trimmed(), nickname.trimmed(), phone.trimmed(), notes.trimmed()});
    // The rows are not touched here; they follow from the store's changed signal.
    return player ? player->id : QString();
}

void DatabaseScreenModel::removePlayer(const QString& playerId) {
    m_database.removeDbPlayer(playerId);
}

}  // namespace tablemark
