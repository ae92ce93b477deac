#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>
#include <vector>

#include "records/database/playerfigures.h"
#include "ui/components/rowsyncmodel.h"

namespace tablemark {

class PlayerDatabaseStore;
class StringLookup;

// The database tab's list: the players matching the search in database order, or the
// leaderboard; the player count; adding and removing players. A change to one player changes
// one row.
// (The base is named in full: the QML type registrar finds it only so.)
class DatabaseScreenModel : public tablemark::RowSyncModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool leaderboard READ leaderboard WRITE setLeaderboard NOTIFY leaderboardChanged)
    Q_PROPERTY(int totalPlayers READ totalPlayers NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // The words shown when the list is empty, and under them a hint ("" for none).
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY rowsChanged)
public:
    enum Role {
        PlayerIdRole = Qt::UserRole + 1,
        NameRole,
        NicknameRole,
        PhoneRole,
        InitialRole,
        RatingRole,
        GamesTextRole,
        NetTextRole,
        NetToneRole,
        RankRole,
        RankTextRole,
    };

    DatabaseScreenModel(PlayerDatabaseStore& database, const StringLookup& strings,
                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const { return m_search; }
    void setSearchText(const QString& text);
    bool leaderboard() const { return m_leaderboard; }
    void setLeaderboard(bool on);
    int totalPlayers() const;
    int count() const { return static_cast<int>(m_rows.size()); }
    QString emptyText() const;
    QString emptyHint() const;

    // Whether a name can be saved: something besides blanks.
    Q_INVOKABLE bool canSave(const QString& name) const;
    // Adds a player with the trimmed texts; answers the new id, or "" when nothing was added.
    Q_INVOKABLE QString addPlayer(const QString& name, const QString& nickname,
                                  const QString& phone, const QString& notes);
    Q_INVOKABLE void removePlayer(const QString& playerId);

signals:
    void searchTextChanged();
    void leaderboardChanged();
    void rowsChanged();

private:
    struct Row {
        QString id;
        QString name;
        QString nickname;
        QString phone;
        qint64 rating = 0;
        qint64 games = 0;
        qint64 net = 0;
        int rank = 0;
        bool operator==(const Row& o) const {
            return id == o.id && name == o.name && nickname == o.nickname && phone == o.phone &&
                   rating == o.rating && games == o.games && net == o.net && rank == o.rank;
        }
    };
    // Every row with its texts as the search compares them.
    struct SearchableRow {
        Row row;
        playerfigures::SearchText text;
    };
    std::vector<Row> buildRows() const;
    // Every player's row with its figures, in database order: made again when the database
    // changes, so a keystroke in the search only filters it.
    const std::vector<SearchableRow>& everyRow() const;
    void refresh();

    PlayerDatabaseStore& m_database;
    const StringLookup& m_strings;
    QString m_search;
    bool m_leaderboard = false;
    std::vector<Row> m_rows;
    mutable std::optional<std::vector<SearchableRow>> m_everyRow;
};

}  // namespace tablemark
