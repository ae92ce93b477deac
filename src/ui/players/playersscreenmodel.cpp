#include "ui/players/playersscreenmodel.h"

#include <algorithm>

#include "engine/clock/timerstore.h"
#include "engine/notices.h"
#include "engine/players/playerdirectory.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/rostermodel.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

constexpr int kMaxBulk = 100;

}  // namespace

PlayersScreenModel::PlayersScreenModel(PlayersStore& players, PlayersListModel& list,
                                       TournamentStore& tournament, TimerStore& timer,
                                       const PlayerDirectory& directory, Notices& notices,
                                       const StringLookup& strings, QObject* parent)
    : QObject(parent),
      m_players(players),
      m_list(list),
      m_tournament(tournament),
      m_timer(timer),
      m_directory(directory),
      m_notices(notices),
      m_strings(strings),
      m_roster(new RosterModel(list, this)) {
    connect(&players, &PlayersStore::changed, this, &PlayersScreenModel::countsChanged);
    m_registrationShownClosed = registrationClosed();
    connect(&tournament, &TournamentStore::changed, this, [this] {
        m_registrationShownClosed = registrationClosed();
        emit purchasesChanged();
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

int PlayersScreenModel::total() const {
    return static_cast<int>(m_players.players().size());
}

int PlayersScreenModel::remaining() const {
    return playersStillIn(m_players.players());
}

bool PlayersScreenModel::registrationClosed() const {
    return tablemark::registrationClosed(m_tournament.levels(), m_timer.state().currentLevelIndex);
}

bool PlayersScreenModel::bountyEnabled() const {
    return m_tournament.state().config.bountyEnabled;
}

bool PlayersScreenModel::hasPurchaseTypes() const {
    return !m_tournament.state().config.rebuyTypes.empty();
}

QVariantList PlayersScreenModel::purchaseTypes() const {
    const TournamentConfig& config = m_tournament.state().config;
    const bool closed = registrationClosed();
    QVariantList list;
    for (const RebuyType& type : config.rebuyTypes) {
        list.append(QVariantMap{
            {QStringLiteral("key"),
             (type.isAddon ? QStringLiteral("addon_") : QStringLiteral("rebuy_")) + type.id},
            {QStringLiteral("name"), type.name},
            {QStringLiteral("isAddon"), type.isAddon},
            {QStringLiteral("priceText"),
             format::money(static_cast<double>(type.price), config.currency) +
                 QStringLiteral(" / ") + format::number(static_cast<double>(type.chips))},
            {QStringLiteral("enabled"), type.isAddon || !closed}});
    }
    return list;
}

bool PlayersScreenModel::purchaseMenuEnabled() const {
    if (!registrationClosed()) {
        return true;
    }
    const auto& types = m_tournament.state().config.rebuyTypes;
    return std::any_of(types.begin(), types.end(), [](const RebuyType& t) { return t.isAddon; });
}

QVariantList PlayersScreenModel::suggestions(const QString& text) const {
    const QString query = text.trimmed();
    QVariantList list;
    if (query.isEmpty() || registrationClosed()) {
        return list;
    }
    const auto& players = m_players.players();
    for (const DirectoryPlayer& found : m_directory.searchPlayers(query)) {
        const bool registered = std::any_of(players.begin(), players.end(), [&](const Player& p) {
            return p.dbPlayerId && *p.dbPlayerId == found.id;
        });
        if (!registered) {
            list.append(
                QVariantMap{{QStringLiteral("id"), found.id},
                            {QStringLiteral("name"), found.name},
                            {QStringLiteral("nickname"), found.nickname.value_or(QString())},
                            {QStringLiteral("initial"), found.name.left(1).toUpper()}});
        }
    }
    return list;
}

void PlayersScreenModel::addPlayer(const QString& name) {
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty() && !registrationClosed()) {
        m_players.addPlayer(trimmed);
    }
}

void PlayersScreenModel::addFromDatabase(const QString& name, const QString& dbPlayerId) {
    const auto& players = m_players.players();
    const bool registered = std::any_of(players.begin(), players.end(), [&](const Player& p) {
        return p.dbPlayerId && *p.dbPlayerId == dbPlayerId;
    });
    if (!registered && !registrationClosed() && !name.trimmed().isEmpty()) {
        m_players.addPlayer(name.trimmed(), dbPlayerId);
    }
}

void PlayersScreenModel::quickAdd() {
    bulkAdd(1);
}

void PlayersScreenModel::bulkAdd(int count) {
    if (registrationClosed()) {
        return;
    }
    const QString base = m_strings.t(textKey("players.defaultName"));
    for (int i = 0; i < std::clamp(count, 1, kMaxBulk); ++i) {
        m_players.addPlayer(nextDefaultPlayerName(m_players.players(), base));
    }
}

void PlayersScreenModel::clearAll() {
    m_players.resetPlayers();
}

void PlayersScreenModel::removePlayer(const QString& playerId) {
    const int row = m_players.indexOf(playerId);
    if (row < 0) {
        return;
    }
    const Player removed = m_players.players()[static_cast<std::size_t>(row)];
    m_players.removePlayer(playerId);
    PlayersStore* players = &m_players;
    m_notices.post(m_strings.t(textKey("players.removedNotice")).arg(removed.name),
                   Notices::Kind::Passing, m_strings.t(textKey("players.undo")),
                   [players, row, removed] { players->reinstatePlayer(row, removed); });
}

void PlayersScreenModel::pay(const QString& playerId, const QString& method) {
    const int row = m_players.indexOf(playerId);
    if (row < 0 || (method != QLatin1String("cash") && method != QLatin1String("card"))) {
        return;
    }
    const Player& player = m_players.players()[static_cast<std::size_t>(row)];
    const TournamentConfig& config = m_tournament.state().config;
    if (amountDue(player, config) > 0) {
        m_players.addPayment(playerId, amountDue(player, config), method);
    }
}

void PlayersScreenModel::rebuy(const QString& playerId) {
    if (!registrationClosed()) {
        m_players.addRebuy(playerId);
    }
}

void PlayersScreenModel::addon(const QString& playerId) {
    m_players.addAddon(playerId);
}

void PlayersScreenModel::buy(const QString& playerId, const QString& key) {
    for (const RebuyType& type : m_tournament.state().config.rebuyTypes) {
        const QString typeKey =
            (type.isAddon ? QStringLiteral("addon_") : QStringLiteral("rebuy_")) + type.id;
        if (typeKey == key && (type.isAddon || !registrationClosed())) {
            m_players.addRebuyTyped(playerId, RebuyEntry{typeKey, type.price, type.chips});
            return;
        }
    }
}

void PlayersScreenModel::bounty(const QString& playerId) {
    if (bountyEnabled()) {
        m_players.addBountyWin(playerId);
    }
}

bool PlayersScreenModel::setBountyWins(const QString& playerId, const QString& text) {
    const auto count = typed::signedWholeNumber(text);
    qint64 entries = 0;
    for (const Player& p : m_players.players()) {
        entries += 1 + p.rebuys;
    }
    if (!bountyEnabled() || !count || *count < 0 || *count > entries ||
        m_players.indexOf(playerId) < 0) {
        return false;
    }
    m_players.setBountyWins(playerId, static_cast<int>(*count));
    return true;
}

void PlayersScreenModel::setBonus(const QString& playerId, const QString& text) {
    m_players.setBonusChips(playerId, std::max<qint64>(0, typed::wholeNumber(text)));
}

bool PlayersScreenModel::addExtra(const QString& playerId, const QString& category,
                                  const QString& text) {
    const auto amount = typed::decimalNumber(text);
    if (!amount || *amount <= 0 || m_players.indexOf(playerId) < 0) {
        return false;
    }
    m_players.addExtra(playerId, Extra{category, *amount});
    return true;
}

void PlayersScreenModel::setComment(const QString& playerId, const QString& comment) {
    m_players.setComment(playerId, comment.trimmed());
}

void PlayersScreenModel::eliminate(const QString& playerId) {
    m_players.eliminatePlayer(playerId);
}

void PlayersScreenModel::restore(const QString& playerId) {
    m_players.restorePlayer(playerId);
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
