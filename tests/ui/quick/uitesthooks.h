/*
 * Gives QML tests a handle on the application's stores: some calls put them into a known state,
 * others read them back as values QML can use. Nothing is cached here; each call goes through the
 * application context to the store concerned, so a read shows the state at that moment. Most calls
 * write to the stores directly and so pass by the floor's rules, while act() goes through the
 * floor and can be refused. A test starts from reset(), with resetSettings() and clearRecords()
 * for what reset() leaves alone, then builds up its own situation.
 */
#pragma once

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include "app/appcontext.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/remotepairing.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/defaultstructure.h"
#include "engine/structure/tournamentstore.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/frame/framemodel.h"

namespace tablemark {

// Lets the QML tests put the stores into a known state and read them back.
class UiTestHooks : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running)
    Q_PROPERTY(int levelIndex READ levelIndex)
    Q_PROPERTY(int playerCount READ playerCount)
public:
    // The context is kept by reference, so it has to outlive this object.
    explicit UiTestHooks(AppContext& app) : m_app(app) {}

    bool running() const { return m_app.timer().state().isRunning; }
    int levelIndex() const { return m_app.timer().state().currentLevelIndex; }
    int playerCount() const { return static_cast<int>(m_app.players().players().size()); }

    // A fresh evening: default structure, clock reset, no players, tournament mode, Russian,
    // timer tab.
    Q_INVOKABLE void reset() {
        m_app.language().setLang(QStringLiteral("ru"));
        // The mode comes before the tab because a change of mode can move the active tab, and a
        // tab hidden in the current mode cannot be chosen.
        m_app.frame().setGameMode(GameMode::Tournament);
        m_app.frame().setActiveTab(Tab::Timer);
        // Dismissing one notice may bring up another, so this goes on until none is showing.
        while (m_app.notices().showing()) {
            m_app.notices().dismiss();
        }
        m_app.players().resetPlayers();
        m_app.tournament().setSeating(std::nullopt);
        m_app.tournament().setHandForHand(std::nullopt);
        m_app.cash().clearNight();
        // The structure is put back before the closing ResetClock, so the clock is reset on the
        // default rows and not on those of the test before.
        m_app.tournament().setLevels(m_app.tournament().defaultStructure());
        // The finalization is lifted before the payouts are emptied, so the list is not cleared
        // under prizes still marked as final.
        m_app.tournament().unfinalizePrizes();
        m_app.tournament().setFinalPayouts({});
        // Assigning a default-built config returns every field at once, including fields added to
        // the struct later.
        m_app.tournament().updateConfig([](TournamentConfig& c) { c = TournamentConfig{}; });
        m_app.tournament().setPayoutStructure(PayoutStructure{});
        m_app.tournament().updateCashConfig([](CashConfig& c) { c = CashConfig{}; });
        // Each deletion changes the list, so the first template is looked up afresh on every pass
        // until none is left.
        while (!m_app.tournament().state().customTemplates.empty()) {
            m_app.tournament().deleteCustomTemplate(
                m_app.tournament().state().customTemplates.front().id);
        }
        // Undo does not reach back into the test before.
        m_app.floor().perform(FloorAction::ResetClock, {}, {ActionSource::Kind::Program, {}});
    }
    // The structure's rows: {id, type ("blind", "break", "registration_close"), sb, bb, ante,
    // duration in seconds}.
    Q_INVOKABLE QVariantList levels() const {
        // Blinds, ante and duration are handed over as doubles, the number type of QML's
        // JavaScript.
        QVariantList rows;
        for (const Level& l : m_app.tournament().levels()) {
            rows.append(QVariantMap{
                {QStringLiteral("id"), l.id},
                {QStringLiteral("type"), QString::fromUtf8(fieldio::enumToText(l.type))},
                {QStringLiteral("sb"), static_cast<double>(l.smallBlind)},
                {QStringLiteral("bb"), static_cast<double>(l.bigBlind)},
                {QStringLiteral("ante"), static_cast<double>(l.ante)},
                {QStringLiteral("duration"), static_cast<double>(l.duration)}});
        }
        return rows;
    }
    Q_INVOKABLE QStringList levelIds() const {
        QStringList ids;
        for (const Level& l : m_app.tournament().levels()) {
            ids.append(l.id);
        }
        return ids;
    }
    // Saves a template of `blinds` playing levels of `levelMinutes` and `breaks` breaks of
    // `breakMinutes`, with the given buy-in and currency.
    Q_INVOKABLE void saveTemplate(const QString& name, int blinds, int levelMinutes, int breaks,
                                  int breakMinutes, double buyIn, const QString& currency) {
        // A template is saved from the tournament as it stands, so the wanted rows and config are
        // put in for a moment and then replaced. These two must be copies, since the stores' own
        // values are overwritten before they are needed again.
        const std::vector<Level> current = m_app.tournament().levels();
        const TournamentConfig config = m_app.tournament().state().config;
        std::vector<Level> rows;
        // Blinds grow evenly with the index: the first level is 100/200, the second 200/400, the
        // third 300/600, all without an ante. Minutes become seconds, so 20 gives 1200.
        for (int i = 0; i < blinds; ++i) {
            rows.push_back({QStringLiteral("t%1").arg(i), LevelType::Blind, 100 * (i + 1),
                            200 * (i + 1), 0, levelMinutes * 60, std::nullopt});
        }
        // The breaks all follow the last blind level instead of being spread between the levels.
        for (int i = 0; i < breaks; ++i) {
            rows.push_back({QStringLiteral("p%1").arg(i), LevelType::Break, 0, 0, 0,
                            breakMinutes * 60, QStringLiteral("Перерыв")});
        }
        m_app.tournament().setLevels(rows);
        m_app.tournament().updateConfig([&](TournamentConfig& c) {
            c.buyIn = static_cast<qint64>(buyIn);
            c.currency = currency;
        });
        m_app.tournament().saveCustomTemplate(name);
        // Brings back the tournament the test had. Only rows and config are restored, as only they
        // were changed.
        m_app.tournament().setLevels(current);
        m_app.tournament().updateConfig([&](TournamentConfig& c) { c = config; });
    }
    Q_INVOKABLE QStringList templateNames() const {
        QStringList names;
        for (const CustomTemplate& t : m_app.tournament().state().customTemplates) {
            names.append(t.name);
        }
        return names;
    }
    Q_INVOKABLE bool clockRunning() const { return m_app.timer().state().isRunning; }
    Q_INVOKABLE double timeRemaining() const {
        return static_cast<double>(m_app.timer().state().timeRemainingMs);
    }
    Q_INVOKABLE QString configJson() const {
        return QString::fromStdString(fieldio::toJson(m_app.tournament().state().config).dump());
    }
    // The deal the players left made, as stored; "" when none.
    Q_INVOKABLE QString dealJson() const {
        // The deal is optional, so its absence is told by an empty string and a stored deal by its
        // JSON text.
        const auto& deal = m_app.tournament().state().payoutFinalization.deal;
        return deal ? QString::fromStdString(fieldio::toJson(*deal).dump()) : QString();
    }
    Q_INVOKABLE QString cashJson() const {
        return QString::fromStdString(
            fieldio::toJson(m_app.tournament().state().cashConfig).dump());
    }
    Q_INVOKABLE void setCashMode(bool cash) {
        m_app.frame().setGameMode(cash ? GameMode::Cash : GameMode::Tournament);
    }
    // A file of `size` bytes (or the given text) in a scratch folder; returns its URL.
    Q_INVOKABLE QUrl writeFile(const QString& name, const QString& text, double size = 0) {
        const QString path = m_scratch.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            // A positive size wins over the text and fills the file with that many letters x; with
            // 0, the default, the text is written as UTF-8. Writing to a name used before replaces
            // its content.
            file.write(size > 0 ? QByteArray(static_cast<qsizetype>(size), 'x') : text.toUtf8());
        }
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE QString readFile(const QUrl& url) const {
        QFile file(url.toLocalFile());
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Only names a place in the scratch folder and creates nothing there, which suits a test that
    // lets the application write the file.
    Q_INVOKABLE QUrl scratchFile(const QString& name) const {
        return QUrl::fromLocalFile(m_scratch.filePath(name));
    }
    Q_INVOKABLE QString noticeText() const { return m_app.notices().text(); }
    // The settings of a first start.
    Q_INVOKABLE void resetSettings() {
        SettingsStore& s = m_app.settings();
        s.setAccentColor(Accent::Green);
        s.setCurrency(QStringLiteral("$"));
        s.setSoundEnabled(true);
        s.setSoundVolume(0.7);
        s.setSoundPreset(SoundPreset::Chime);
        // This sound has a toggle and no setter here, so it is flipped only when off; an
        // unconditional call would switch it off on every second reset.
        if (!s.state().sound.levelChangeSound) {
            s.toggleLevelChangeSound();
        }
        s.setSpeechEnabled(true);
        s.setSpeechVolume(0.8);
        s.setServer(false, 8080);
        s.setRoomLanguage(QStringLiteral("uk"));
        s.setRoomMessage(QString());
        m_app.pairing().cancelPairing();
        // Revoking shortens the list of remotes, so the first one is read again each time until
        // the list is empty.
        while (!s.state().remotes.empty()) {
            m_app.pairing().revoke(s.state().remotes.front().id);
        }
    }
    // A phone types the code the network card shows and names itself `name`.
    Q_INVOKABLE void pairPhone(const QString& name) {
        // The code is taken from the settings at the moment of the call, so the test need not read
        // it off the card.
        m_app.pairing().pair(m_app.settings().state().pairingCode, QStringLiteral("10.0.0.7"),
                             name);
    }
    // The number is cast without a check, so it must be the value of an existing tab.
    Q_INVOKABLE void openTab(int tab) { m_app.frame().setActiveTab(static_cast<Tab>(tab)); }
    // Settings for one test: buyIn, clubPercent, guarantee, bountyEnabled, and purchase types
    // ("rebuy", "addon" or "both": a type of each kind, rebuy first).
    Q_INVOKABLE void configure(const QVariantMap& settings) {
        // Each value falls back to the one already in the config, so a test names only what it
        // wants to change: passing just a guarantee leaves buy-in, club percentage and bounty as
        // they were.
        m_app.tournament().updateConfig([&](TournamentConfig& c) {
            c.buyIn = settings.value(QStringLiteral("buyIn"), qint64{c.buyIn}).toLongLong();
            c.clubPercent = settings.value(QStringLiteral("clubPercent"), c.clubPercent).toInt();
            c.guarantee =
                settings.value(QStringLiteral("guarantee"), qint64{c.guarantee}).toLongLong();
            c.bountyEnabled =
                settings.value(QStringLiteral("bountyEnabled"), c.bountyEnabled).toBool();
            // Without this key the text is empty and neither branch runs. The types are appended,
            // so a second call with "both" adds two more rows; reset() clears them.
            const QString types = settings.value(QStringLiteral("types")).toString();
            if (types == QLatin1String("rebuy") || types == QLatin1String("both")) {
                c.rebuyTypes.push_back(
                    {QStringLiteral("r1"), QStringLiteral("Двойной ребай"), 400, 30000, false});
            }
            if (types == QLatin1String("addon") || types == QLatin1String("both")) {
                c.rebuyTypes.push_back(
                    {QStringLiteral("a1"), QStringLiteral("Адд-он"), 300, 20000, true});
            }
        });
    }
    // Puts a registration-close row at `position` of the structure.
    Q_INVOKABLE void addRegistrationClose(int position) {
        std::vector<Level> levels = m_app.tournament().levels();
        Level marker;
        marker.id = QStringLiteral("reg-close");
        marker.type = LevelType::RegistrationClose;
        // The position may run from 0 to the number of rows, where the last value appends the
        // marker at the end. Rows from that position on move down by one.
        levels.insert(levels.begin() + position, marker);
        m_app.tournament().setLevels(levels);
    }
    Q_INVOKABLE void goToLevel(int index) {
        // The clock gets the row's full duration, in milliseconds. An index outside the structure
        // throws from at().
        m_app.timer().skipToLevel(
            index, m_app.tournament().levels().at(static_cast<std::size_t>(index)).durationMs());
    }
    Q_INVOKABLE void clearLevels() { m_app.tournament().setLevels({}); }
    // A structure of `count` blind levels, 100/200 rising by 100.
    Q_INVOKABLE void setBlindLevels(int count) {
        // Level i has blinds of 100 and 200 times i + 1 and lasts 600 seconds, so a count of 3
        // ends with 300/600. A count of 0 leaves an empty structure.
        std::vector<Level> levels;
        for (int i = 0; i < count; ++i) {
            Level level;
            level.id = QStringLiteral("lv%1").arg(i);
            level.smallBlind = 100 * (i + 1);
            level.bigBlind = 200 * (i + 1);
            level.duration = 600;
            levels.push_back(level);
        }
        m_app.tournament().setLevels(levels);
    }
    Q_INVOKABLE void setDuration(int index, int seconds) {
        std::vector<Level> levels = m_app.tournament().levels();
        // Only the structure's row is edited here, in seconds; setRemaining() is the call that
        // sets the clock's own time, in milliseconds.
        levels.at(static_cast<std::size_t>(index)).duration = seconds;
        m_app.tournament().setLevels(levels);
    }
    // Pauses on the current row with exactly `ms` left.
    Q_INVOKABLE void setRemaining(double ms) {
        // The clock is stopped before the time is set; left running, it would count down from the
        // new value and the test could not rely on it.
        if (running()) {
            m_app.timer().pauseTimer();
        }
        m_app.timer().skipToLevel(levelIndex(), static_cast<qint64>(ms));
    }
    Q_INVOKABLE void startClock() { m_app.startClock(); }
    Q_INVOKABLE void pauseClock() { m_app.timer().pauseTimer(); }
    Q_INVOKABLE void addPlayer(const QString& name, int rebuys = 0, double bonusChips = 0) {
        m_app.players().addPlayer(name);
        // A new player is added at the end of the list, so the id is that of the last entry.
        // Rebuys are then made one at a time through the store, as real ones are, so their cost
        // and chips are counted.
        const QString id = m_app.players().players().back().id;
        for (int i = 0; i < rebuys; ++i) {
            m_app.players().addRebuy(id);
        }
        m_app.players().setBonusChips(id, static_cast<qint64>(bonusChips));
    }
    // A floor action by name, as the window would call it; "" when done, else the refusal's key.
    Q_INVOKABLE QString act(const QString& name, const QVariantMap& args) {
        // The map is written out as JSON text and parsed again because the floor takes its
        // arguments in another JSON type than Qt's. A test can thus write act("rebuy", {playerId:
        // id}) and check that the answer is an empty string.
        const Json json = Json::parse(QJsonDocument(QJsonObject::fromVariantMap(args))
                                          .toJson(QJsonDocument::Compact)
                                          .toStdString());
        return m_app.floor().perform(name, json, {}).refusal;
    }
    // Who sits where: {playerId: "table/seat"}, and the moves waiting as "name→table/seat".
    Q_INVOKABLE QVariantMap seats() const {
        // A player at table 2, seat 5 appears as "2/5" under their id. Without a seating the map
        // is empty. Moves still waiting are not part of it; movesWaiting() counts them.
        QVariantMap out;
        if (const auto& seating = m_app.tournament().state().seating) {
            for (const SeatedPlayer& p : seating->players) {
                out.insert(p.playerId, QStringLiteral("%1/%2").arg(p.table).arg(p.seat));
            }
        }
        return out;
    }
    Q_INVOKABLE QString environment(const QString& name) const {
        return qEnvironmentVariable(name.toUtf8().constData());
    }
    Q_INVOKABLE int movesWaiting() const {
        const auto& seating = m_app.tournament().state().seating;
        return seating ? static_cast<int>(seating->pending.moves.size()) : 0;
    }
    Q_INVOKABLE void eliminate(int index) {
        m_app.players().eliminatePlayer(m_app.players().players().at(index).id);
    }
    Q_INVOKABLE void postNotice(const QString& text, bool lasting, const QString& action) {
        // The callback counts its own runs, so noticeActions() shows whether pressing the notice's
        // button reached it. It holds this object's pointer, so the hooks must still exist when
        // the button is pressed.
        m_app.notices().post(text, lasting ? Notices::Kind::Lasting : Notices::Kind::Passing,
                             action, [this] { ++m_noticeActions; });
    }
    Q_INVOKABLE int noticeActions() const { return m_noticeActions; }
    Q_INVOKABLE QString playerName(int index) const {
        return m_app.players().players().at(index).name;
    }
    static QVariantList paymentAmounts(const Player& p) {
        QVariantList amounts;
        for (const Payment& payment : p.payments) {
            amounts.append(static_cast<double>(payment.amount));
        }
        return amounts;
    }
    Q_INVOKABLE QVariantMap player(int index) const {
        // Works on a reference into the store's list, which is good only for this call; the map
        // returned is a snapshot and does not follow later changes.
        const Player& p = m_app.players().players().at(static_cast<std::size_t>(index));
        return {{QStringLiteral("name"), p.name},
                {QStringLiteral("rebuys"), p.rebuys},
                {QStringLiteral("addons"), p.addons},
                {QStringLiteral("paidAmount"), static_cast<double>(p.paidAmount)},
                {QStringLiteral("paymentMethod"), p.paymentMethod},
                {QStringLiteral("payments"), paymentAmounts(p)},
                {QStringLiteral("extrasCount"), static_cast<int>(p.extras.size())},
                {QStringLiteral("extrasTotal"), p.extrasTotal()},
                {QStringLiteral("comment"), p.comment},
                {QStringLiteral("bonusChips"), static_cast<double>(p.bonusChips)},
                {QStringLiteral("bountyWins"), p.bountyWins},
                {QStringLiteral("isEliminated"), p.isEliminated},
                {QStringLiteral("finishPosition"),
                 p.finishPosition ? QVariant(*p.finishPosition) : QVariant()},
                {QStringLiteral("typedEntries"), static_cast<int>(p.rebuyEntries.size())}};
    }
    Q_INVOKABLE QStringList playerNames() const {
        QStringList names;
        for (const Player& p : m_app.players().players()) {
            names.append(p.name);
        }
        return names;
    }
    Q_INVOKABLE bool finalized() const {
        return m_app.tournament().state().payoutFinalization.isFinalized;
    }
    Q_INVOKABLE QVariantList finalPayouts() const {
        QVariantList amounts;
        for (const FinalPayout& p : m_app.tournament().state().payoutFinalization.finalPayouts) {
            amounts.append(static_cast<double>(p.amount));
        }
        return amounts;
    }
    // The position in the list is the place: [500, 300] pays 500 to first and 300 to second.
    // Fractions are cut off. The payouts are stored before the prizes are finalized, so it is this
    // list that becomes final.
    Q_INVOKABLE void finalizePayouts(const QVariantList& amounts) {
        std::vector<FinalPayout> payouts;
        for (int i = 0; i < amounts.size(); ++i) {
            payouts.push_back({i + 1, static_cast<qint64>(amounts[i].toDouble())});
        }
        m_app.tournament().setFinalPayouts(payouts);
        m_app.tournament().finalizePrizes();
    }

    // The club's records emptied (once their documents have loaded).
    Q_INVOKABLE bool clearRecords() {
        // Until all three stores have loaded, nothing is deleted and the answer is false, so a
        // test repeats the call until it gets true. Emptying them sooner could be undone by the
        // documents still arriving.
        if (!m_app.database().isReady() || !m_app.staff().isReady() || !m_app.history().isReady()) {
            return false;
        }
        // In each of these loops the list shrinks under the deletion, so the first record is
        // fetched again every time instead of iterating over the list.
        while (!m_app.history().sessions().empty()) {
            m_app.history().deleteSession(m_app.history().sessions().front().id);
        }
        while (!m_app.history().cashSessions().empty()) {
            m_app.history().deleteCashSession(m_app.history().cashSessions().front().id);
        }
        while (!m_app.database().dbPlayers().empty()) {
            m_app.database().removeDbPlayer(m_app.database().dbPlayers().front().id);
        }
        while (!m_app.staff().staff().empty()) {
            m_app.staff().removeStaff(m_app.staff().staff().front().id);
        }
        return true;
    }
    // A dealer paid by the hour.
    Q_INVOKABLE void addStaffMember(const QString& name) {
        // Only the name and the rate are given; role and payment type stay at the defaults of the
        // input.
        StaffInput input;
        input.name = name;
        input.rate = 100;
        m_app.staff().addStaff(input);
    }
    // A finished game of two in the history; answers its id.
    // A finished game of Anna and Boris, first place paid `prize`.
    Q_INVOKABLE QString addSession(const QString& name, double prize = 0) {
        SessionInputs in;
        in.config.name = name;
        // With no prize the session has no payouts at all, not a payout of 0.
        if (prize > 0) {
            in.finalPayouts = {{1, static_cast<qint64>(prize)}};
        }
        for (const char* player : {"Anna", "Boris"}) {
            Player p;
            p.id = QString::fromLatin1(player);
            p.name = p.id;
            p.isEliminated = true;
            // The place is counted before the player is added, so Anna gets 1 and Boris 2. Both
            // are marked as eliminated, the winner too, because the game is over.
            p.finishPosition = static_cast<int>(in.players.size()) + 1;
            in.players.push_back(p);
        }
        const QString id = QStringLiteral("session-") + name;
        // The finishing time is a fixed one, so what the history shows does not depend on the day
        // of the run. The id is built from the name, so each session in a test needs a name of its
        // own.
        m_app.history().addSession(buildSessionRecord(in, 1'750'000'000'000, id));
        return id;
    }
    // A game finished now by these regulars of the player database, in this order of places.
    Q_INVOKABLE void addSessionOfRegulars(const QString& name, const QStringList& dbPlayerIds) {
        SessionInputs in;
        in.config.name = name;
        for (const QString& dbId : dbPlayerIds) {
            Player p;
            p.id = QStringLiteral("p-") + dbId;
            p.name = dbId;
            // This link is what ties the result to a regular of the database; the id also serves
            // as the displayed name. Places follow the order of the list, the first id being the
            // winner.
            p.dbPlayerId = dbId;
            p.isEliminated = true;
            p.finishPosition = static_cast<int>(in.players.size()) + 1;
            in.players.push_back(p);
        }
        // Dated at the moment of the call, unlike addSession(), so the game counts as recent
        // wherever the current date matters.
        m_app.history().addSession(buildSessionRecord(in, QDateTime::currentMSecsSinceEpoch(),
                                                      QStringLiteral("session-") + name));
    }
    Q_INVOKABLE QString sessionNotes(const QString& id) const {
        const SessionRecord* s = m_app.history().session(id);
        // An unknown id answers with an empty string, just like a session without notes.
        return s ? s->notes : QString();
    }
    Q_INVOKABLE int cashNightCount() const {
        return static_cast<int>(m_app.history().cashSessions().size());
    }
    // The cash night on the floor, as stored.
    Q_INVOKABLE QVariantMap cashNight() const {
        // The state passes through JSON text to become a plain map, so QML can read nested fields
        // by their stored names.
        return QJsonDocument::fromJson(
                   QByteArray::fromStdString(fieldio::toJson(m_app.cash().state()).dump()))
            .object()
            .toVariantMap();
    }
    Q_INVOKABLE int sessionCount() const {
        return static_cast<int>(m_app.history().sessions().size());
    }
    Q_INVOKABLE QString addDbPlayer(const QString& name, const QString& phone = {}) {
        // The new record's id is taken straight from the result, so the name must be one the
        // database accepts.
        return m_app.database().addDbPlayer({name, {}, phone, {}})->id;
    }
    Q_INVOKABLE void addGame(const QString& playerId, int placement, int points,
                             double date = 0) {
        GameRecord r;
        r.tournamentName = QStringLiteral("Friday");
        // Milliseconds since the epoch, passed as a double from QML; a call without a date leaves
        // it at 0, far in the past.
        r.date = static_cast<qint64>(date);
        r.placement = placement;
        r.ratingPoints = points;
        m_app.database().addGameRecord(playerId, r);
    }
    Q_INVOKABLE QStringList dbPlayerNames() const {
        QStringList names;
        for (const DbPlayer& p : m_app.database().dbPlayers()) {
            names << p.name;
        }
        return names;
    }
    Q_INVOKABLE double rating(const QString& playerId) const {
        return static_cast<double>(m_app.database().getPlayerRating(playerId));
    }
    // The staff members as {name, role, paymentType, rate}.
    Q_INVOKABLE QVariantList staffMembers() const {
        QVariantList list;
        for (const StaffMember& m : m_app.staff().staff()) {
            list.append(QVariantMap{
                {QStringLiteral("name"), m.name},
                {QStringLiteral("role"), QString::fromLatin1(fieldio::enumToText(m.role))},
                {QStringLiteral("paymentType"),
                 QString::fromLatin1(fieldio::enumToText(m.paymentType))},
                {QStringLiteral("rate"), m.rate}});
        }
        return list;
    }
    // The shifts as {open, earnings, manualHours (-1 for none)}.
    Q_INVOKABLE QVariantList shifts() const {
        QVariantList list;
        for (const Shift& s : m_app.staff().shifts()) {
            // Hours are a number in every row: -1 can stand for a missing value because real hours
            // are not negative.
            list.append(QVariantMap{{QStringLiteral("open"), s.isOpen()},
                                    {QStringLiteral("earnings"), s.earnings},
                                    {QStringLiteral("manualHours"), s.manualHours.value_or(-1)}});
        }
        return list;
    }

private:
    AppContext& m_app;
    // The folder and the files written into it are removed when this object is destroyed, so they
    // last across the tests that share it.
    QTemporaryDir m_scratch;
    int m_noticeActions = 0;
};

}  // namespace tablemark
