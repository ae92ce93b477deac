/*
 * Keeps a flat list of offers, each a floor action with its arguments or a window command, and
 * shows the ones matching the typed words. Data flows from the stores through buildOffers() into
 * m_offers, and through filter() into m_listed, whose rows hold positions in m_offers. Changes in
 * the stores only mark the offers stale; the next filter() rebuilds them, so the two lists always
 * change together. run() takes a listed row back to its offer and either calls the window's
 * command or asks the floor to perform the action.
 */
#include "ui/palette/commandpalette.h"

#include <QRegularExpression>
#include <algorithm>

#include "engine/cash/cashstore.h"
#include "engine/clock/clockview.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// The actions the palette offers: the game's, and the ones done to one player. Resetting the
// clock and clearing the list are left to their screens, which ask first.
constexpr FloorAction kGameActions[] = {FloorAction::StartPause,       FloorAction::NextLevel,
                                        FloorAction::PreviousLevel,    FloorAction::QuickRegister,
                                        FloorAction::UnfinalizePrizes, FloorAction::ConfirmMoves,
                                        FloorAction::DrawSeats};
// The order here is also the order of the offers, action by action: a player's name alone finds
// Rebuy first and RemovePlayer last among that player's lines.
constexpr FloorAction kPlayerActions[] = {FloorAction::Rebuy,     FloorAction::Addon,
                                          FloorAction::Bounty,    FloorAction::Eliminate,
                                          FloorAction::Reinstate, FloorAction::RemovePlayer};

// The keys that do the same from any screen (the game's) or on the player's row in the list,
// shown beside the offer.
QString shortcutOf(FloorAction action) {
    switch (action) {
        case FloorAction::StartPause:
            return QStringLiteral("Ctrl+Space");
        case FloorAction::NextLevel:
            return QStringLiteral("Ctrl+→");
        case FloorAction::PreviousLevel:
            return QStringLiteral("Ctrl+←");
        case FloorAction::Rebuy:
            return QStringLiteral("R");
        case FloorAction::Addon:
            return QStringLiteral("A");
        case FloorAction::Bounty:
            return QStringLiteral("K");
        case FloorAction::Eliminate:
            return QStringLiteral("E");
        case FloorAction::Reinstate:
            return QStringLiteral("Shift+E");
        case FloorAction::RemovePlayer:
            return QStringLiteral("Del");
        default:
            return {};
    }
}

// A word typed: a number must be a whole word of the offer, other words begin one.
struct TypedWord {
    QString text;
    bool number;

    explicit TypedWord(const QString& word)
        : text(word),
          number(std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); })) {}
    // Typed "7" fits the word "7" but neither "17" nor "70", while "ива" fits "иван". A mix such
    // as "7a" counts as a word, not a number.
    bool fits(const QString& own) const { return number ? own == text : own.startsWith(text); }
};

// Offers and the query are both split and lowered here, which is why they can be compared exactly
// later. "Ребай: Иван 1/2" gives "ребай", "иван", "1" and "2"; empty parts are dropped, so
// punctuation alone makes no word.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s/,.:;()«»“”„\"-]+"));
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

}  // namespace

CommandPalette::CommandPalette(Floor& floor, const PlayersStore& players,
                               const StringLookup& strings, QObject* parent)
    : QAbstractListModel(parent), m_floor(floor), m_players(players), m_strings(strings) {
    // Only the flag is set. Rebuilding here would shift m_offers under the positions that m_listed
    // still holds, and a burst of changes would cost a rebuild each time.
    connect(&m_players, &PlayersStore::changed, this, [this] { m_offersStale = true; });
    connect(&m_strings, &StringLookup::langChanged, this, [this] { m_offersStale = true; });
    connect(&m_floor.stores().cash, &CashStore::changed, this, [this] { m_offersStale = true; });
}

void CommandPalette::setWindowCommands(WindowCommands windowCommands) {
    m_windowCommands = std::move(windowCommands);
    m_offersStale = true;
}

void CommandPalette::setQuery(const QString& query) {
    if (query == m_query) {
        return;
    }
    m_query = query;
    emit queryChanged();
    filter();
}

// Forces a rebuild even if no signal came. Saved templates and window commands have no connection
// in the constructor, so this is how their changes get in.
void CommandPalette::refresh() {
    m_offersStale = true;
    filter();
}

// To be called from filter() alone, which replaces m_listed straight afterwards; until then the
// old rows point into a list that no longer exists.
void CommandPalette::buildOffers() {
    m_offers.clear();
    const auto add = [this](FloorAction action, int command, const QString& playerId,
                            const QString& title, const QString& player) {
        Offer offer{action, command, playerId, {}, title, player, {}};
        offer.words = wordsOf(title) + wordsOf(player);
        m_offers.push_back(std::move(offer));
    };
    const auto titleOf = [this](FloorAction action) {
        return m_strings.t(QString::fromLatin1(floorActionRow(action).titleKey));
    };
    for (const FloorAction action : kGameActions) {
        add(action, -1, {}, titleOf(action), {});
    }
    // The club's templates; loading one when a game is under way is left to the tournament
    // tab, which asks first.
    const QString loadTemplate = m_strings.t(QStringLiteral("palette.loadTemplate"));
    for (const CustomTemplate& saved : m_floor.stores().tournament.state().customTemplates) {
        add(FloorAction::LoadTemplate, -1, {}, loadTemplate.arg(saved.name), {});
        // add() has no parameter for the template, nor for the cash table below, so these are set
        // on the offer it has just appended.
        m_offers.back().templateId = saved.id;
    }
    // Calling the next one from a cash table's waiting list, table by table.
    const QString callNext = titleOf(FloorAction::CallNextWaiting);
    for (const CashTable& t : m_floor.stores().cash.state().tables) {
        if (!t.closedAt) {
            add(FloorAction::CallNextWaiting, -1, {},
                callNext + QStringLiteral(" · ") +
                    m_strings.t(QStringLiteral("cashFloor.tableTitle"))
                        .arg(QString::number(t.number), cashGameLabel(t.game, t.stakes)),
                {});
            m_offers.back().table = t.number;
        }
    }
    // The check matters because calling an empty std::function throws. The commands are stored so
    // that an offer can name one by its position.
    m_commands = m_windowCommands ? m_windowCommands() : std::vector<WindowCommand>{};
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        // StartPause only fills the field. A command of 0 or more marks a window command, and
        // filter(), data() and run() test for that before they use the action.
        add(FloorAction::StartPause, static_cast<int>(i), {}, m_commands[i].title, {});
    }
    const std::vector<Player>& players = m_players.players();
    // Players multiply the list: 50 players with 6 actions add 300 offers, so the room is made
    // once. They come last, which leaves the short general offers ahead of them under the display
    // limit.
    m_offers.reserve(m_offers.size() + players.size() * std::size(kPlayerActions));
    for (const FloorAction action : kPlayerActions) {
        const QString title = titleOf(action);
        for (const Player& p : players) {
            add(action, -1, p.id, title, p.name);
        }
    }
    m_offersStale = false;
}

// Fills in only what the offer carries; an empty id or a table of 0 means none and leaves that
// argument unset.
ActionArgs CommandPalette::argsOf(const Offer& offer) {
    ActionArgs args;
    if (!offer.playerId.isEmpty()) {
        args.playerId = offer.playerId;
    }
    if (!offer.templateId.isEmpty()) {
        args.templateId = offer.templateId;
    }
    if (offer.table > 0) {
        args.table = offer.table;
    }
    return args;
}

Refusal CommandPalette::ownRefusal(const Offer& offer) const {
    if (offer.action != FloorAction::LoadTemplate) {
        return nullptr;
    }
    const FloorStores& stores = m_floor.stores();
    // Answers with the key of the reason, or null when the palette has no objection of its own.
    return gameUnderway(stores.timer.state(), stores.players.players()) ? "palette.templateUnderway"
                                                                        : nullptr;
}

// The palette's own reason wins, and the floor is then not asked.
Refusal CommandPalette::refusalOf(const Offer& offer) const {
    const Refusal own = ownRefusal(offer);
    return own ? own : m_floor.check(offer.action, argsOf(offer));
}

void CommandPalette::filter() {
    if (m_offersStale) {
        buildOffers();
    }
    std::vector<TypedWord> typed;
    for (const QString& word : wordsOf(m_query)) {
        typed.emplace_back(word);
    }
    std::vector<Listed> listed;
    // The limit counts matches in offer order, before the allowed ones are moved up. It also
    // bounds the number of floor checks made for each keystroke.
    for (std::size_t i = 0; i < m_offers.size() && listed.size() < kMaxShown; ++i) {
        const Offer& offer = m_offers[i];
        // Each typed word needs some word of the offer, in any order, so "7 выбыл" finds the same
        // as "выбыл 7". An empty query has no words to fail on and lists the first 40 offers.
        const bool matches = std::all_of(typed.begin(), typed.end(), [&](const TypedWord& word) {
            return std::any_of(offer.words.begin(), offer.words.end(),
                               [&](const QString& own) { return word.fits(own); });
        });
        if (!matches) {
            continue;
        }
        if (offer.command >= 0) {
            // Window commands are not checked with the floor; their empty refusal makes them count
            // as allowed.
            listed.push_back({i, {}});
            continue;
        }
        const Refusal refusal = refusalOf(offer);
        listed.push_back({i, refusal ? m_strings.t(QString::fromLatin1(refusal)) : QString()});
    }
    // What may be done now comes first; the rest keeps its order.
    std::stable_partition(listed.begin(), listed.end(),
                          [](const Listed& l) { return l.refusal.isEmpty(); });
    beginResetModel();
    m_listed = std::move(listed);
    endResetModel();
}

int CommandPalette::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_listed.size());
}

QVariant CommandPalette::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_listed.size())) {
        return {};
    }
    const Listed& listed = m_listed[static_cast<std::size_t>(index.row())];
    const Offer& offer = m_offers[listed.offer];
    switch (role) {
        case TitleRole:
            return offer.title;
        case PlayerRole:
            return offer.player;
        case ShortcutRole:
            // A window command brings its own shortcut text; a floor action's comes from the fixed
            // table, which gives "" for those without a key.
            return offer.command >= 0 ? m_commands[static_cast<std::size_t>(offer.command)].shortcut
                                      : shortcutOf(offer.action);
        case RefusalRole:
            return listed.refusal;
        case AllowedRole:
            return listed.refusal.isEmpty();
        default:
            return {};
    }
}

QHash<int, QByteArray> CommandPalette::roleNames() const {
    return {{TitleRole, "title"},
            {PlayerRole, "player"},
            {ShortcutRole, "shortcut"},
            {RefusalRole, "refusal"},
            {AllowedRole, "allowed"}};
}

bool CommandPalette::run(int row) {
    if (row < 0 || row >= static_cast<int>(m_listed.size())) {
        return false;
    }
    const Offer offer = m_offers[m_listed[static_cast<std::size_t>(row)].offer];
    if (offer.command >= 0) {
        // A copy: running it may rebuild the offers.
        const WindowCommand command = m_commands[static_cast<std::size_t>(offer.command)];
        if (command.run) {
            command.run();
        }
        // Emitted after run(), so a command that both acts and asks has finished acting before a
        // screen hears of it.
        if (!command.ask.isEmpty()) {
            emit asked(command.ask);
        }
        return true;
    }
    // The floor tells the operator why it refuses; the palette's own rule only greys the offer.
    if (ownRefusal(offer)) {
        return false;
    }
    const bool done =
        m_floor.perform(offer.action, argsOf(offer), {ActionSource::Kind::Keyboard, {}}).done;
    // Done after a refusal as well: the attempt may have changed what is allowed, and filter()
    // works out each listed reason anew.
    refresh();
    return done;
}

}  // namespace tablemark
