#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QStringList>
#include <functional>
#include <vector>

#include "engine/floor/floortable.h"

namespace tablemark {

class Floor;
class PlayersStore;
class StringLookup;

// A command of the window offered beside the floor's actions: a tab, the projector, a dialog.
// Running it calls `run`, then asks the window's screens for `ask` (a dialog to open) if any.
struct WindowCommand {
    QString title;
    QString shortcut;
    std::function<void()> run;
    QString ask;
};
// The window's commands as they are now (in the current mode and language).
using WindowCommands = std::function<std::vector<WindowCommand>()>;

// The command palette (Ctrl+K): the floor's actions that need nothing or one player, offered for
// every player they fit, the club's templates, the window's commands, filtered by what is typed
// ("ребай иван", "выбыл 7", "след уровень", "проектор"): each word typed must begin a word of the
// offer's title or of the player's name, and a number must be a whole number there ("7" finds
// "Игрок 7", not "Игрок 17"). The actions' titles are the action table's own. An action the floor
// would refuse now stays in the list with its reason, greyed, and is not run.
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

    // What the window offers besides the floor's actions; asked again each time the palette
    // opens.
    void setWindowCommands(WindowCommands windowCommands);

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
    // A window command asks the screens to open something ("finish").
    void asked(const QString& what);

private:
    struct Offer {
        FloorAction action;
        int command;  // in m_commands, or -1 for a floor action
        QString playerId;
        QString templateId;
        QString title;
        QString player;
        QStringList words;  // lower case, the title's and the player's
        int table = 0;      // a cash table the action is for
    };
    struct Listed {
        std::size_t offer;
        QString refusal;  // words, or "" when the floor would take it now
    };

    void buildOffers();
    static ActionArgs argsOf(const Offer& offer);
    // What the palette itself leaves to a screen that asks first (a template over a game).
    Refusal ownRefusal(const Offer& offer) const;
    Refusal refusalOf(const Offer& offer) const;
    void filter();

    Floor& m_floor;
    const PlayersStore& m_players;
    const StringLookup& m_strings;
    WindowCommands m_windowCommands;
    std::vector<WindowCommand> m_commands;
    QString m_query;
    std::vector<Offer> m_offers;
    bool m_offersStale = true;
    std::vector<Listed> m_listed;
};

}  // namespace tablemark
