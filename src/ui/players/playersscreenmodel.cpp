/*
 * Turns what QML sends, mostly ids and typed text, into action arguments for the floor, which
 * decides whether an action is taken. `check` asks without acting and gives null when the action
 * would be taken, else the key of a text; `perform` acts and reports `done`. Properties are read
 * from the stores on demand, and three signals tell QML when to read again. The table filter and
 * sort flag live in the roster model. The registration state last announced is remembered here, to
 * keep clock changes quiet.
 */
#include "ui/players/playersscreenmodel.h"

#include <algorithm>
#include <limits>

#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/floor/playeractions.h"
#include "engine/notices.h"
#include "engine/players/playerdirectory.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/players/playerrows.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/rostermodel.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

ActionArgs on(const QString& playerId) {
    ActionArgs args;
    args.playerId = playerId;
    return args;
}

}  // namespace

// The roster becomes a child of this object, so QObject deletes it and the destructor has nothing
// to do.
PlayersScreenModel::PlayersScreenModel(PlayersStore& players, PlayersListModel& list,
                                       TournamentStore& tournament, TimerStore& timer, Floor& floor,
                                       PlayerDirectory& directory, Notices& notices,
                                       const StringLookup& strings, QObject* parent)
    : QObject(parent),
      m_players(players),
      m_list(list),
      m_tournament(tournament),
      m_timer(timer),
      m_floor(floor),
      m_directory(directory),
      m_notices(notices),
      m_strings(strings),
      m_roster(new RosterModel(list, this)) {
    connect(&players, &PlayersStore::changed, this, &PlayersScreenModel::countsChanged);
    m_registrationShownClosed = registrationClosed();
    // The list model connected to this signal earlier, in its own constructor, and Qt runs slots
    // in connection order, so its seats are already fresh when `seatingChanged` makes QML read
    // again.
    connect(&tournament, &TournamentStore::changed, this, [this] {
        // Noted here because `purchasesChanged` also announces the registration state; otherwise
        // the next clock change could announce it a second time.
        m_registrationShownClosed = registrationClosed();
        emit purchasesChanged();
        // A table no longer in the room narrows the list to nobody: show them all.
        if (tableFilter() > 0 && !m_tournament.state().seating) {
            setTableFilter(0);
        }
        emit seatingChanged();
    });
    // The clock changes often; the screen hears of it only when registration opens or closes.
    connect(&timer, &TimerStore::changed, this, [this] {
        if (registrationClosed() != m_registrationShownClosed) {
            m_registrationShownClosed = registrationClosed();
            emit purchasesChanged();
        }
    });
}

PlayersScreenModel::~PlayersScreenModel() = default;

QAbstractItemModel* PlayersScreenModel::roster() const {
    return m_roster;
}

bool PlayersScreenModel::seatingOn() const {
    return m_tournament.state().seating.has_value();
}

// Value 0 leads the list, the same 0 that the roster's filter takes as all rows. Tables not in
// play are left out, and without seating the first entry stands alone.
QVariantList PlayersScreenModel::tableChoices() const {
    QVariantList out{
        QVariantMap{{QStringLiteral("value"), 0},
                    {QStringLiteral("text"), m_strings.t(QStringLiteral("players.allTables"))}}};
    if (const auto& seating = m_tournament.state().seating) {
        for (const SeatTable& t : seating->tables) {
            if (t.inPlay) {
                // The number goes in before the name: `arg` fills the lowest marker left and does
                // not search the text put in last, so a name holding "%1" stays as typed.
                out.push_back(QVariantMap{
                    {QStringLiteral("value"), t.number},
                    {QStringLiteral("text"),
                     t.name.isEmpty() ? m_strings.t(QStringLiteral("seating.table")).arg(t.number)
                                      : m_strings.t(QStringLiteral("seating.tableNamed"))
                                            .arg(t.number)
                                            .arg(t.name)}});
            }
        }
    }
    return out;
}

int PlayersScreenModel::tableFilter() const {
    return m_roster->tableFilter();
}

void PlayersScreenModel::setTableFilter(int table) {
    // Setting the same value again is silent, so a control writing back what it has just read
    // starts no round of signals.
    if (table != m_roster->tableFilter()) {
        m_roster->setTableFilter(table);
        emit seatingChanged();
    }
}

bool PlayersScreenModel::sortByTable() const {
    return m_roster->sortByTable();
}

void PlayersScreenModel::setSortByTable(bool byTable) {
    if (byTable != m_roster->sortByTable()) {
        m_roster->setSortByTable(byTable);
        emit seatingChanged();
    }
}

int PlayersScreenModel::total() const {
    return static_cast<int>(m_players.players().size());
}

int PlayersScreenModel::remaining() const {
    return playersStillIn(m_players.players());
}

bool PlayersScreenModel::registrationClosed() const {
    // Registering is refused only once registration has closed.
    return m_floor.check(FloorAction::QuickRegister) != nullptr;
}

bool PlayersScreenModel::bountyEnabled() const {
    return m_tournament.state().config.bountyEnabled;
}

bool PlayersScreenModel::hasPurchaseTypes() const {
    return !m_tournament.state().config.rebuyTypes.empty();
}

QVariantList PlayersScreenModel::purchaseTypes() const {
    const TournamentConfig& config = m_tournament.state().config;
    QVariantList list;
    for (const RebuyType& type : config.rebuyTypes) {
        // QML hands this key back to `buy`, which passes it on as `typeKey`, so it has to be the
        // one `purchaseKey` makes.
        const QString key = playeractions::purchaseKey(type);
        list.append(QVariant::fromValue(PurchaseType{
            key, type.name, type.isAddon,
            format::money(static_cast<double>(type.price), config.currency) +
                QStringLiteral(" / ") + format::number(static_cast<double>(type.chips)),
            m_floor.checkOnSale(key) == nullptr}));
    }
    return list;
}

bool PlayersScreenModel::purchaseMenuEnabled() const {
    const auto& types = m_tournament.state().config.rebuyTypes;
    // One type on sale is enough; with no types at all `any_of` is false and the menu stays shut.
    return std::any_of(types.begin(), types.end(), [this](const RebuyType& t) {
        return m_floor.checkOnSale(playeractions::purchaseKey(t)) == nullptr;
    });
}

QVariantList PlayersScreenModel::suggestions(const QString& text) const {
    const QString query = text.trimmed();
    QVariantList list;
    if (query.isEmpty() || registrationClosed()) {
        return list;
    }
    // Only those the register-from-database action would take: not yet in the list.
    for (const DirectoryPlayer& found : m_directory.searchPlayers(query)) {
        // The trial uses the same name and id that `addFromDatabase` would perform with, so a
        // suggestion shown is one the floor would take at that moment.
        ActionArgs args;
        args.name = found.name;
        args.dbPlayerId = found.id;
        if (m_floor.check(FloorAction::RegisterFromDatabase, args) == nullptr) {
            list.append(QVariant::fromValue(PlayerSuggestion{found.id, found.name,
                                                             found.nickname.value_or(QString()),
                                                             found.name.left(1).toUpper()}));
        }
    }
    return list;
}

void PlayersScreenModel::addPlayer(const QString& name) {
    ActionArgs args;
    args.name = name;
    m_floor.perform(FloorAction::RegisterPlayer, args);
}

void PlayersScreenModel::addFromDatabase(const QString& name, const QString& dbPlayerId) {
    ActionArgs args;
    args.name = name;
    args.dbPlayerId = dbPlayerId;
    m_floor.perform(FloorAction::RegisterFromDatabase, args);
}

void PlayersScreenModel::quickAdd() {
    m_floor.perform(FloorAction::QuickRegister);
}

int PlayersScreenModel::bulkCountFor(const QString& text) const {
    // The clamp works on 64 bits and comes before the cast, so int only gets a number from 1 to
    // `kMaxBulk`: "0" gives 1 and "12" gives 12.
    return static_cast<int>(
        std::clamp<qint64>(typed::wholeNumber(text), 1, playeractions::kMaxBulk));
}

void PlayersScreenModel::bulkAdd(int count) {
    ActionArgs args;
    args.count = count;
    m_floor.perform(FloorAction::BulkRegister, args);
}

void PlayersScreenModel::clearAll() {
    m_floor.perform(FloorAction::ClearPlayers);
}

void PlayersScreenModel::removePlayer(const QString& playerId) {
    const int row = m_players.indexOf(playerId);
    // Copied before the removal, because afterwards the entry can no longer be looked up for the
    // notice. An unknown id gives a negative row, which must not be used as an index.
    const QString name =
        row < 0 ? QString() : m_players.players()[static_cast<std::size_t>(row)].name;
    if (!m_floor.perform(FloorAction::RemovePlayer, on(playerId)).done) {
        return;
    }
    // The journal's last entry is this removal only because it has just been done; that is why a
    // refusal returns above.
    const qint64 seq = m_floor.journal().back().seq;
    Floor* floor = &m_floor;
    // The undo holds the entry's number, so later actions cannot change which entry it asks for.
    // It captures the floor and not this model, so the floor must outlive the notice.
    m_notices.post(m_strings.t(textKey("players.removedNotice")).arg(name), Notices::Kind::Passing,
                   m_strings.t(textKey("players.undo")), [floor, seq] { floor->undoEntry(seq); });
}

void PlayersScreenModel::pay(const QString& playerId, const QString& method) {
    ActionArgs args = on(playerId);
    args.method = fieldio::enumFromText<PaymentMethod>(method.toStdString());
    m_floor.perform(FloorAction::Pay, args);
}

void PlayersScreenModel::rebuy(const QString& playerId) {
    m_floor.perform(FloorAction::Rebuy, on(playerId));
}

void PlayersScreenModel::addon(const QString& playerId) {
    m_floor.perform(FloorAction::Addon, on(playerId));
}

void PlayersScreenModel::buy(const QString& playerId, const QString& key) {
    ActionArgs args = on(playerId);
    args.typeKey = key;
    m_floor.perform(FloorAction::BuyType, args);
}

void PlayersScreenModel::bounty(const QString& playerId) {
    m_floor.perform(FloorAction::Bounty, on(playerId));
}

bool PlayersScreenModel::setBountyWins(const QString& playerId, const QString& text) {
    const auto count = typed::signedWholeNumber(text);
    // The range is tested before narrowing: "3000000000" is over int's 2147483647 and is refused
    // rather than wrapped. "-1" and text that is no number are refused too, while 0 goes on to the
    // floor, whose verdict is returned.
    if (!count || *count < 0 || *count > std::numeric_limits<int>::max()) {
        return false;
    }
    ActionArgs args = on(playerId);
    args.count = static_cast<int>(*count);
    return m_floor.perform(FloorAction::SetBountyWins, args).done;
}

void PlayersScreenModel::setBonus(const QString& playerId, const QString& text) {
    ActionArgs args = on(playerId);
    // Nothing is refused here, unlike in `setBountyWins`: a result below 0 is raised to 0 and
    // still performed.
    args.chips = std::max<qint64>(0, typed::wholeNumber(text));
    m_floor.perform(FloorAction::SetBonusChips, args);
}

bool PlayersScreenModel::addExtra(const QString& playerId, SideSaleCategory category,
                                  const QString& text) {
    const auto amount = typed::decimalNumber(text);
    // Only text that is no number stops here; whether the amount will do is left to the floor and
    // comes back as `done`.
    if (!amount) {
        return false;
    }
    ActionArgs args = on(playerId);
    args.category = category;
    args.amount = *amount;
    return m_floor.perform(FloorAction::SideSale, args).done;
}

void PlayersScreenModel::setComment(const QString& playerId, const QString& comment) {
    ActionArgs args = on(playerId);
    args.text = comment;
    m_floor.perform(FloorAction::SetComment, args);
}

QString PlayersScreenModel::rename(const QString& playerId, const QString& name) {
    ActionArgs args = on(playerId);
    args.name = name;
    // Asked first because the caller wants the reason: the refusal is a text key, put into words
    // here. An empty string tells QML that the check passed.
    if (const Refusal refusal = m_floor.check(FloorAction::RenamePlayer, args)) {
        return m_strings.t(QString::fromLatin1(refusal));
    }
    m_floor.perform(FloorAction::RenamePlayer, args);
    return {};
}

// Works in three steps: ask whether this entry may be linked, get the regular from the directory,
// then link with that regular's id. The question comes first because `enrol` can change the
// directory.
void PlayersScreenModel::addToDatabase(const QString& playerId) {
    const int row = m_players.indexOf(playerId);
    if (row < 0) {
        return;
    }
    const QString name = m_players.players()[static_cast<std::size_t>(row)].name;
    ActionArgs args = on(playerId);
    args.dbPlayerId = QString();  // checked for the entry first, before anything is enrolled
    if (const Refusal refusal = m_floor.check(FloorAction::LinkToDatabase, args)) {
        m_notices.post(m_strings.t(QString::fromLatin1(refusal)));
        return;
    }
    const std::optional<DirectoryPlayer> regular = m_directory.enrol(name);
    if (!regular) {
        m_notices.post(m_strings.t(QStringLiteral("players.enrolFailed")).arg(name));
        return;
    }
    args.dbPlayerId = regular->id;
    // The regular's id is known only now, so the floor judges the link again with it, and the
    // success notice waits for that verdict.
    if (m_floor.perform(FloorAction::LinkToDatabase, args).done) {
        m_notices.post(m_strings.t(QStringLiteral("players.enrolled")).arg(name));
    }
}

// Searches the roster, not the store, so the row fits the order on screen; a player hidden by the
// table filter is not found.
int PlayersScreenModel::findRow(const QString& text) const {
    const QString wanted = text.trimmed();
    // Every name contains the empty text, so without this the first row would match.
    if (wanted.isEmpty()) {
        return -1;
    }
    // Looked up by name, since role numbers shift with the record's fields, and before the loop,
    // since `roleNames` builds a hash on each call.
    const int nameRole = m_roster->roleNames().key(QByteArrayLiteral("name"), -1);
    for (int row = 0; row < m_roster->rowCount(); ++row) {
        if (m_roster->index(row, 0).data(nameRole).toString().contains(wanted,
                                                                       Qt::CaseInsensitive)) {
            return row;
        }
    }
    return -1;
}

void PlayersScreenModel::eliminate(const QString& playerId) {
    m_floor.perform(FloorAction::Eliminate, on(playerId));
}

void PlayersScreenModel::restore(const QString& playerId) {
    m_floor.perform(FloorAction::Reinstate, on(playerId));
}

QString PlayersScreenModel::currency() const {
    return m_tournament.state().config.currency;
}

QString PlayersScreenModel::money(double amount) const {
    return format::money(amount, m_tournament.state().config.currency);
}

QString PlayersScreenModel::chips(double amount) const {
    return format::number(amount);
}

PlayersScreenModel* PlayersScreenForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::playersScreen, engine);
}

}  // namespace tablemark
