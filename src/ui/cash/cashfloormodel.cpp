/*
 * Turns the stores' state into ready lists and texts for QML, and typed input into floor actions.
 * A change in the cash or tournament store, or of the language, runs refresh(), which rebuilds
 * tables, waiting lists and summary together and then the drawer; the minute timer redoes only the
 * drawer and raises a counter. Actions leave the cached lists alone: they fill an ActionArgs, hand
 * it to the floor and return its `done`, and the lists follow once a store signals a change. The
 * stores are held by reference, so they must outlive the model.
 */
#include "ui/cash/cashfloormodel.h"

#include <cmath>
#include <limits>

#include "engine/cash/cashmoney.h"
#include "engine/cash/cashstore.h"
#include "engine/floor/floor.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "engine/timesource.h"
#include "records/cash/cashnightender.h"
#include "records/database/playerdatabasestore.h"
#include "ui/components/moneyline.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

constexpr int kMinuteMs = 60'000;

// "NLH 1/2" back into its game and stakes: the stakes are the last word.
std::pair<QString, QString> splitGame(const QString& label) {
    // Trimmed first, or a trailing space would be taken for the separator and the stakes would
    // come out empty. "NLH 1/2" has its last space at 3, giving "NLH" and "1/2"; a game name with
    // spaces of its own stays whole.
    const QString trimmed = label.trimmed();
    const int space = trimmed.lastIndexOf(QLatin1Char(' '));
    if (space < 0) {
        // A label of one word is all game with empty stakes; an empty label gives two empty
        // strings.
        return {trimmed, QString()};
    }
    return {trimmed.left(space).trimmed(), trimmed.mid(space + 1)};
}

}  // namespace

CashFloorModel::CashFloorModel(Stores stores, const StringLookup& strings, const TimeSource& time,
                               QObject* parent)
    : QObject(parent), m_stores(stores), m_strings(strings), m_time(time) {
    connect(&m_stores.cash, &CashStore::changed, this, &CashFloorModel::refresh);
    // The currency and the hourly charge come from the tournament store's cashConfig, so its
    // changes alter the cached money texts too.
    connect(&m_stores.tournament, &TournamentStore::changed, this, &CashFloorModel::refresh);
    // The lists hold finished translated strings, so a new language needs a full rebuild.
    connect(&m_strings, &StringLookup::langChanged, this, &CashFloorModel::refresh);
    connect(&m_stores.ender, &CashNightEnder::busyChanged, this, &CashFloorModel::endingChanged);
    m_minute.setInterval(kMinuteMs);
    // The drawer is computed for a moment in time, so it is redone each minute even when no store
    // has changed. The counter is raised before its signal, so that bindings read the new value.
    connect(&m_minute, &QTimer::timeout, this, [this] {
        ++m_minuteCount;
        emit minuteChanged();
        refreshDrawer();
    });
    m_minute.start();
    // Fills the lists at once; otherwise they would stay empty until the first change signal.
    refresh();
}

bool CashFloorModel::nightStarted() const {
    return m_stores.cash.state().startedAt.has_value();
}

bool CashFloorModel::ending() const {
    return m_stores.ender.isBusy();
}

QString CashFloorModel::currency() const {
    return m_stores.tournament.state().cashConfig.currency;
}

QString CashFloorModel::money(qint64 amount) const {
    return format::money(static_cast<double>(amount), currency());
}

QString CashFloorModel::timeChargeText() const {
    const qint64 rate = m_stores.tournament.state().cashConfig.timeChargePerHour;
    return rate > 0 ? m_strings.t(QStringLiteral("cashFloor.perHour")).arg(money(rate)) : QString();
}

void CashFloorModel::refresh() {
    const CashState& night = m_stores.cash.state();
    m_tables.clear();
    m_openNumbers.clear();
    int seated = 0;
    for (const CashTable& t : night.tables) {
        // Closed tables remain in the night's list. Skipping them here keeps m_tables and
        // m_openNumbers matched entry for entry.
        if (t.closedAt) {
            continue;
        }
        QVariantList players;
        for (const CashPlayer* p : seatedAt(night, t.id)) {
            players.append(QVariantMap{
                {QStringLiteral("id"), p->id},
                {QStringLiteral("name"), p->name},
                {QStringLiteral("seat"), p->seat},
                {QStringLiteral("inText"), money(boughtInOf(*p))},
                {QStringLiteral("buyIns"), static_cast<int>(p->buyIns.size())},
            });
        }
        seated += players.size();
        // Those the call button would call: waiting, not already called.
        int waiting = 0;
        // Looked up by game and stakes, not by table, so two open tables with the same game and
        // stakes show the same people as waiting.
        for (const CashWaiting* w : waitingFor(night, t.game, t.stakes)) {
            waiting += w->state == CashWaitState::Waiting ? 1 : 0;
        }
        // With 9 players on 9 seats countText is "9/9" and full is true; full also holds if more
        // are seated than there are seats. A table with no rake gets an empty rakeText rather than
        // a zero amount.
        m_tables.append(QVariantMap{
            {QStringLiteral("number"), t.number},
            {QStringLiteral("title"),
             m_strings.t(QStringLiteral("cashFloor.tableTitle"))
                 .arg(QString::number(t.number), cashGameLabel(t.game, t.stakes))},
            {QStringLiteral("countText"),
             QString::number(players.size()) + QLatin1Char('/') + QString::number(t.seats)},
            {QStringLiteral("full"), players.size() >= t.seats},
            {QStringLiteral("waiting"), waiting},
            {QStringLiteral("rakeText"), t.rake > 0 ? money(t.rake) : QString()},
            {QStringLiteral("players"), players},
        });
        m_openNumbers.append(t.number);
    }
    // Finds the lowest number without an open table: with 1, 2 and 4 open it stops at 3. It starts
    // from 1 each time, so a closed table's number is offered again.
    m_nextTable = 1;
    while (m_stores.cash.openTable(m_nextTable)) {
        ++m_nextTable;
    }

    m_waiting.clear();
    m_games.clear();
    int waitingCount = 0;
    for (const CashGame& g : cashGames(night)) {
        // Listed even when nobody waits for it, while m_waiting below takes only games with
        // people.
        m_games << g.label();
        QVariantList people;
        // Places count called people as well: if the first has been called, the next one still
        // shows place 2.
        int place = 0;
        for (const CashWaiting* w : waitingFor(night, g.game, g.stakes)) {
            people.append(QVariantMap{
                {QStringLiteral("id"), w->id},
                {QStringLiteral("name"), w->name},
                {QStringLiteral("place"), ++place},
                {QStringLiteral("called"), w->state == CashWaitState::Called},
                {QStringLiteral("calledTable"), w->calledTable},
            });
        }
        // Includes those already called, unlike the tables' waiting count. Of four people with one
        // called, the summary says 4 and a table of that game 3.
        waitingCount += people.size();
        if (!people.isEmpty()) {
            m_waiting.append(QVariantMap{{QStringLiteral("game"), g.label()},
                                         {QStringLiteral("count"), people.size()},
                                         {QStringLiteral("people"), people}});
        }
    }

    const StringTable& table = m_strings.current();
    QStringList parts;
    parts << table.count(QStringLiteral("counts.tables"), static_cast<qint64>(m_tables.size()))
          << table.count(QStringLiteral("counts.players"), seated)
          << m_strings.t(QStringLiteral("cashFloor.waitingCount")).arg(waitingCount);
    m_summary = parts.join(QStringLiteral(" · "));
    // Sent only after the lists, numbers and summary are all set, since they share this signal and
    // QML may read them back at once.
    emit changed();
    // Needed here as well as on the timer, because the drawer's labels and amounts depend on the
    // same stores and language.
    refreshDrawer();
}

void CashFloorModel::refreshDrawer() {
    const CashState& night = m_stores.cash.state();
    const qint64 now = m_time.now();
    const CashDrawer d = cashDrawer(night, now);
    m_drawer.clear();
    const auto line = [&](const char* key, qint64 amount, MoneyTone::Tone tone = MoneyTone::Plain,
                          bool indent = false, bool bold = false, bool rule = false) {
        // MoneyLine is filled in field order, with bold before indent, while this helper takes
        // indent before bold. Keep the two orders apart when adding a line.
        m_drawer.append(QVariant::fromValue(
            MoneyLine{m_strings.t(QStringLiteral("cashFloor.") + QLatin1String(key)), money(amount),
                      tone, bold, indent, rule}));
    };
    line("cashIn", d.cashIn, MoneyTone::Green);
    line("cardIn", d.cardIn, MoneyTone::Blue);
    line("cashOut", d.cashOut);
    line("cashInBox", d.cashInBox, MoneyTone::Plain, false, true);
    line("timeCharge", d.timeCharge, MoneyTone::Plain, true, false, true);
    line("rake", d.rake, MoneyTone::Plain, true);
    line("take", d.take, MoneyTone::Accent, false, true);
    line("onTables", d.onTables, MoneyTone::Plain, false, false, true);
    // Only an exact zero is green; a surplus is red just like a shortage.
    line("difference", d.difference, d.difference == 0 ? MoneyTone::Green : MoneyTone::Red, false,
         true);

    emit drawerChanged();
}

QString CashFloorModel::sittingText(const QString& playerId) const {
    const CashPlayer* p = m_stores.cash.player(playerId);
    if (!p) {
        return {};
    }
    // Read once, so the time seated and the charge are worked out for the same moment.
    const qint64 now = m_time.now();
    QString text =
        sittingTimeText(minutesSeated(*p, now)) + QStringLiteral(" · ") + money(boughtInOf(*p));
    // Depends on the player's own rate, not on the configured one, so a player without a rate gets
    // no third part.
    if (p->ratePerHour > 0) {
        text += QStringLiteral(" · ") + money(timeChargeOf(*p, now));
    }
    return text;
}

QString CashFloorModel::waitingText(const QString& waitId) const {
    const CashWaiting* w = m_stores.cash.waiting(waitId);
    if (!w) {
        return {};
    }
    // Both the state and the call time are required. Without a call time the text falls back to
    // waiting, counted from when the person was added.
    const bool called = w->state == CashWaitState::Called && w->calledAt;
    const qint64 since = called ? *w->calledAt : w->addedAt;
    // Whole minutes, rounded down: 119,999 ms gives 1. The floor of zero keeps a clock set back
    // from showing negative minutes.
    const QString minutes = m_strings.t(QStringLiteral("cashFloor.minutes"))
                                .arg(std::max<qint64>(0, (m_time.now() - since) / kMinuteMs));
    return called ? m_strings.t(QStringLiteral("cashFloor.calledTo"))
                        .arg(QString::number(w->calledTable), minutes)
                  : m_strings.t(QStringLiteral("cashFloor.waitsFor")).arg(minutes);
}

// Has three outcomes: nothing for blank text, NaN for text that is no number, otherwise the
// number. Callers rely on the difference between nothing and NaN.
std::optional<double> CashFloorModel::typedMoney(const QString& text) const {
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Anything that is not a number is refused by the floor as a wrong amount.
    return typed::decimalNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

bool CashFloorModel::openTable(int number, const QString& game, const QString& stakes, int seats) {
    ActionArgs a;
    a.table = number;
    a.game = game;
    a.stakes = stakes;
    a.seats = seats;
    return m_stores.floor.perform(FloorAction::OpenCashTable, a).done;
}

bool CashFloorModel::closeTable(int number) {
    ActionArgs a;
    a.table = number;
    return m_stores.floor.perform(FloorAction::CloseCashTable, a).done;
}

bool CashFloorModel::addWaiting(const QString& name, const QString& game,
                                const QString& dbPlayerId) {
    // The screen passes one label, but the floor takes game and stakes separately, as waiting
    // people are looked up by both.
    const auto [gameName, stakes] = splitGame(game);
    ActionArgs a;
    a.name = name;
    a.game = gameName;
    a.stakes = stakes;
    // Left unset rather than set to an empty id when no regular is linked.
    if (!dbPlayerId.isEmpty()) {
        a.dbPlayerId = dbPlayerId;
    }
    return m_stores.floor.perform(FloorAction::AddToWaitingList, a).done;
}

bool CashFloorModel::removeWaiting(const QString& waitId) {
    ActionArgs a;
    a.waitId = waitId;
    return m_stores.floor.perform(FloorAction::RemoveFromWaitingList, a).done;
}

bool CashFloorModel::callNext(int table) {
    ActionArgs a;
    a.table = table;
    return m_stores.floor.perform(FloorAction::CallNextWaiting, a).done;
}

bool CashFloorModel::noShow(const QString& waitId) {
    ActionArgs a;
    a.waitId = waitId;
    return m_stores.floor.perform(FloorAction::MarkNoShow, a).done;
}

bool CashFloorModel::seat(const QString& waitId, const QString& name, int table,
                          const QString& amount, bool byCard) {
    ActionArgs a;
    a.table = table;
    // A waiting id takes precedence: the name is then left out of the action altogether.
    if (!waitId.isEmpty()) {
        a.waitId = waitId;
    } else {
        a.name = name;
    }
    a.amount = typedMoney(amount);
    // NaN counts as an amount here, so a mistyped sum still reaches the floor with its method and
    // is not taken for seating without a buy-in. Blank text sends neither amount nor method.
    if (a.amount) {
        a.method = byCard ? PaymentMethod::Card : PaymentMethod::Cash;
    }
    return m_stores.floor.perform(FloorAction::SeatCashPlayer, a).done;
}

bool CashFloorModel::buyIn(const QString& playerId, const QString& amount, bool byCard) {
    ActionArgs a;
    a.playerId = playerId;
    // Unlike in seat(), a blank amount becomes NaN too, since a buy-in without a sum has no
    // meaning.
    a.amount = typedMoney(amount).value_or(std::numeric_limits<double>::quiet_NaN());
    a.method = byCard ? PaymentMethod::Card : PaymentMethod::Cash;
    return m_stores.floor.perform(FloorAction::CashBuyIn, a).done;
}

bool CashFloorModel::cashOut(const QString& playerId, const QString& amount) {
    ActionArgs a;
    a.playerId = playerId;
    a.amount = typedMoney(amount).value_or(std::numeric_limits<double>::quiet_NaN());
    return m_stores.floor.perform(FloorAction::CashOut, a).done;
}

bool CashFloorModel::move(const QString& playerId, int table) {
    ActionArgs a;
    a.playerId = playerId;
    a.table = table;
    return m_stores.floor.perform(FloorAction::MoveCashPlayer, a).done;
}

bool CashFloorModel::setRake(int table, const QString& amount) {
    ActionArgs a;
    a.table = table;
    // A blank field is sent as NaN, not as zero, so emptying it does not clear the rake.
    a.amount = typedMoney(amount).value_or(std::numeric_limits<double>::quiet_NaN());
    return m_stores.floor.perform(FloorAction::SetTableRake, a).done;
}

QString CashFloorModel::rakeOf(int table) const {
    const CashTable* t = m_stores.cash.openTable(table);
    // Plain digits without currency, unlike rakeText, so the value can go back into an input
    // field. No open table and no rake both give an empty string.
    return t && t->rake > 0 ? QString::number(t->rake) : QString();
}

bool CashFloorModel::endNight() {
    return m_stores.ender.end();
}

QVariantList CashFloorModel::regulars(const QString& text) const {
    QVariantList list;
    // Blank text lists no one and skips the database search.
    if (text.trimmed().isEmpty()) {
        return list;
    }
    for (const DbPlayer* p : m_stores.database.searchDbPlayers(text.trimmed())) {
        // Checked before appending, so the list stops at five and keeps the search's order.
        if (list.size() == 5) {
            break;
        }
        list.append(QVariantMap{{QStringLiteral("id"), p->id}, {QStringLiteral("name"), p->name}});
    }
    return list;
}

}  // namespace tablemark
