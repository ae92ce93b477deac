#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QStringList>
#include <vector>

#include "engine/floor/floortable.h"

namespace tablemark {

class Floor;
class PlayersStore;
class StringLookup;

// The command palette (Ctrl+K): the floor's actions that need nothing or one player, offered for
// every player they fit and filtered by what is typed ("ребай иван", "выбыл", "след уровень"):
// each word typed must begin a word of the action's title or of the player's name. The titles
// are the action table's own. An action the floor would refuse now stays in the list with its
// reason, greyed, and is not run.
class CommandPalette : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        PlayerRole,
        ShortcutRole,
        RefusalRole,
        AllowedRole,
    };
    Q_ENUM(Role)

    // At most this many offers are listed; typing more narrows them.
    static constexpr int kMaxShown = 40;

    CommandPalette(Floor& floor, const PlayersStore& players, const StringLookup& strings,
                   QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Runs the listed offer `row` as typed from the keyboard; false when the floor refused it
    // (and told the operator why).
    Q_INVOKABLE bool run(int row);
    // The list again from the current players and floor (the palette opens).
    Q_INVOKABLE void refresh();

signals:
    void queryChanged();

private:
    struct Offer {
        FloorAction action;
        QString playerId;
        QString title;
        QString player;
        QStringList words;  // lower case, the title's and the player's
    };
    struct Listed {
        std::size_t offer;
        QString refusal;  // words, or "" when the floor would take it now
    };

    void buildOffers();
    void filter();

    Floor& m_floor;
    const PlayersStore& m_players;
    const StringLookup& m_strings;
    QString m_query;
    std::vector<Offer> m_offers;
    bool m_offersStale = true;
    std::vector<Listed> m_listed;
};

}  // namespace tablemark
