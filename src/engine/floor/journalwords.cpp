/*
 * A journal entry becomes one line of text: its action name selects a branch, the branch selects a
 * key under "journal.", and the placeholders are filled from what the entry recorded and from the
 * action's arguments. Absent arguments fall back to a default, so an incomplete entry still gives
 * a line. Starting and pausing share one action, so a helper tells them apart by the clock's state
 * before and after. The device's name, if there is one, is wrapped around the finished words.
 */
#include "engine/floor/journalwords.h"

#include <QDateTime>
#include <QStringList>

#include "bridge/actions.h"
#include "engine/cash/cashrecords.h"
#include "engine/floor/journalentry.h"
#include "engine/text/format.h"
#include "engine/text/stringtable.h"

namespace tablemark::journalwords {

namespace {

// One action covers three wordings. An entry that kept no clock change is worded as a start.
QString clockWords(const JournalEntry& e, const StringTable& t) {
    if (!e.clock) {
        return t.text(QStringLiteral("journal.clockStarted"));
    }
    const ClockMoment& before = e.clock->before;
    const ClockMoment& after = e.clock->after;
    // A first start needs all four signs: a clock that goes from stopped to running, no elapsed
    // time and no start time before. A stopped clock with 600,000 ms elapsed is therefore resumed,
    // and so is one at 0 ms that already has a start time.
    if (after.running && !before.running && before.elapsedMs == 0 && !before.tournamentStartedAt) {
        return t.text(QStringLiteral("journal.clockStarted"));
    }
    return t.text(after.running ? QStringLiteral("journal.clockResumed")
                                : QStringLiteral("journal.clockPaused"));
}

}  // namespace

// The stamp is in milliseconds since the epoch and is shown in the machine's local time zone.
QString timeOf(const JournalEntry& entry) {
    return QDateTime::fromMSecsSinceEpoch(entry.at).toString(QStringLiteral("HH:mm"));
}

// Recorded names and sums are used instead of a lookup in the stores, so an entry about a player
// since renamed or removed still reads as it did at the time.
QString describe(const JournalEntry& e, const StringTable& t, const QString& currency) {
    const auto key = [&](const char* name) { return t.text(QStringLiteral("journal.") + name); };
    // Takes a double because a side sale's amount comes straight from the arguments; the entry's
    // whole-number sums are cast at each call.
    const auto money = [&](double amount) { return format::money(amount, currency); };
    // As a std::string the action compares with the names by content.
    const std::string name = e.action.toStdString();
    const ActionArgs& a = e.args;
    QString words;
    if (name == actions::kRegisterPlayer || name == actions::kQuickRegister) {
        // Several values given to one arg() call are filled in a single pass, so a player's name
        // that contains "%2" stays as typed. Chained calls would search the inserted name again.
        words = key("registerPlayer").arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kRegisterFromDatabase) {
        words = key("registerFromDatabase").arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kBulkRegister) {
        words = key("bulkRegister").arg(e.count);
    } else if (name == actions::kRemovePlayer) {
        words = key("removePlayer").arg(e.subject);
    } else if (name == actions::kClearPlayers) {
        words = key("clearPlayers").arg(e.count);
    } else if (name == actions::kRebuy) {
        // An absent count means one rebuy, as in the action itself. The sum covers the whole
        // action: with a count of 2 the line shows the total of both rebuys, not the price of one.
        const int times = a.count.value_or(1);
        words = times > 1 ? key("rebuyTimes")
                                .arg(e.subject, QString::number(times),
                                     money(static_cast<double>(e.money)))
                          : key("rebuy").arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kAddon) {
        words = key("addon").arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kBuyType) {
        words = key("buyType").arg(e.subject, e.other, money(static_cast<double>(e.money)));
    } else if (name == actions::kBounty) {
        words = key("bounty").arg(e.subject);
    } else if (name == actions::kSetBountyWins) {
        words = key("setBountyWins").arg(e.subject, QString::number(a.count.value_or(0)));
    } else if (name == actions::kEliminate) {
        // An entry without a recorded place shows a dash. The knockout wording is used only when
        // the other name was recorded.
        const QString place = e.place ? QString::number(*e.place) : QStringLiteral("—");
        words = e.other.isEmpty() ? key("eliminate").arg(e.subject, place)
                                  : key("eliminateKnockout").arg(e.subject, place, e.other);
    } else if (name == actions::kReinstate) {
        words = key("reinstate").arg(e.subject);
    } else if (name == actions::kSideSale) {
        // The category's word is looked up under "players." plus the enum's text, so a new
        // category needs a text there. The amount is the one asked for, not the entry's recorded
        // sum.
        words = key("sideSale")
                    .arg(e.subject,
                         t.text(QStringLiteral("players.") +
                                QLatin1String(fieldio::enumToText(
                                    a.category.value_or(SideSaleCategory::Other)))),
                         money(a.amount.value_or(0)));
    } else if (name == actions::kPay) {
        // Only Card selects the card wording; any other method, or none, reads as cash.
        words = key(a.method == PaymentMethod::Card ? "payCard" : "payCash")
                    .arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kSetBonusChips) {
        words = key("setBonusChips")
                    .arg(e.subject, format::number(static_cast<double>(a.chips.value_or(0))));
    } else if (name == actions::kSetComment) {
        words = key("setComment").arg(e.subject);
    } else if (name == actions::kLinkToDatabase) {
        words = key("linkToDatabase").arg(e.subject);
    } else if (name == actions::kRenamePlayer) {
        // Shows the old name from the entry and the new one trimmed, just as the rename stores it.
        words = key("renamePlayer").arg(e.subject, a.name.value_or(QString()).trimmed());
    } else if (name == actions::kStartPause) {
        words = clockWords(e, t);
    } else if (name == actions::kNextLevel) {
        words = key("nextLevel");
    } else if (name == actions::kPreviousLevel) {
        words = key("previousLevel");
    } else if (name == actions::kResetClock) {
        words = key("resetClock");
    } else if (name == actions::kSwitchMode) {
        // An absent mode compares unequal to Cash and so reads as tournament.
        words = key("switchMode")
                    .arg(t.text(a.mode == GameMode::Cash ? QStringLiteral("gameMode.cash")
                                                         : QStringLiteral("gameMode.tournament")));
    } else if (name == actions::kLoadTemplate) {
        words = key("loadTemplate").arg(e.subject);
    } else if (name == actions::kChoosePayoutPlaces) {
        words = key("choosePayoutPlaces")
                    .arg(a.percentages ? static_cast<int>(a.percentages->size()) : 0);
    } else if (name == actions::kFinalizePrizes) {
        words = key("finalizePrizes").arg(money(static_cast<double>(e.money)));
    } else if (name == actions::kUnfinalizePrizes) {
        words = key("unfinalizePrizes");
    } else if (name == actions::kSetTables) {
        // A count of 0, or no count, is worded as seating switched off; otherwise the line gives
        // tables and then seats.
        words = a.count.value_or(0) == 0
                    ? key("seatingOff")
                    : key("setTables").arg(a.count.value_or(0)).arg(a.seats.value_or(0));
    } else if (name == actions::kDrawSeats) {
        words = key("drawSeats");
    } else if (name == actions::kConfirmMove || name == actions::kMovePlayer) {
        // Confirming a suggested move and moving by hand read alike. The numbers are the
        // destination given in the arguments.
        words = key("movePlayer")
                    .arg(e.subject, QString::number(a.table.value_or(0)),
                         QString::number(a.seat.value_or(0)));
    } else if (name == actions::kSetButton) {
        // Seat 0, or no seat, means that the table's button was cleared.
        words = a.seat.value_or(0) > 0
                    ? key("setButton").arg(a.table.value_or(0)).arg(a.seat.value_or(0))
                    : key("clearButton").arg(a.table.value_or(0));
    } else if (name == actions::kSetBreakOrder) {
        // An order of 3, 1, 2 is shown as "3, 1, 2"; an absent order gives an empty list.
        QStringList numbers;
        for (const int n : a.order.value_or(std::vector<int>{})) {
            numbers << QString::number(n);
        }
        words = key("setBreakOrder").arg(numbers.join(QStringLiteral(", ")));
    } else if (name == actions::kNameTable) {
        // An empty text removes the name. The typed text goes into the last arg() call, so a "%1"
        // inside it is not taken for a placeholder.
        words = a.text.value_or(QString()).isEmpty()
                    ? key("unnameTable").arg(a.table.value_or(0))
                    : key("nameTable").arg(a.table.value_or(0)).arg(*a.text);
    } else if (name == actions::kSetTolerance) {
        words = key("setTolerance").arg(a.count.value_or(0));
    } else if (name == actions::kHandForHand) {
        // Follows the same switch as the action: 1 is on, and anything else reads as off.
        words = key(a.count.value_or(0) == 1 ? "handForHandOn" : "handForHandOff");
    } else if (name == actions::kDeal) {
        words = key("deal");
    } else if (name == actions::kMakeDeal) {
        // Without deal details the method falls back to Custom, so the key is still complete.
        const DealMethod method = a.deal ? a.deal->method : DealMethod::Custom;
        words =
            key("makeDeal")
                .arg(t.text(QStringLiteral("deal.") + QLatin1String(fieldio::enumToText(method))),
                     QString::number(e.count), money(static_cast<double>(e.money)));
    } else if (name == actions::kCancelDeal) {
        words = key("cancelDeal");
    } else if (name == actions::kHandOver) {
        words = key("handOver");
    } else if (name == actions::kSetHandMinutes) {
        words = key("setHandMinutes").arg(a.count.value_or(0));
    } else if (name == actions::kConfirmMoves) {
        words = key("confirmMoves").arg(e.count);
    } else if (name == actions::kFinishTournament) {
        words = key("finishTournament");
    } else if (name == actions::kOpenCashTable) {
        // The game and stakes are trimmed before they are joined into a label; the waiting list
        // builds its label the same way.
        words = key("openCashTable")
                    .arg(QString::number(a.table.value_or(0)),
                         cashGameLabel(a.game.value_or(QString()).trimmed(),
                                       a.stakes.value_or(QString()).trimmed()));
    } else if (name == actions::kCloseCashTable) {
        words = key("closeCashTable").arg(a.table.value_or(0));
    } else if (name == actions::kAddToWaitingList) {
        words = key("addToWaitingList")
                    .arg(e.subject, cashGameLabel(a.game.value_or(QString()).trimmed(),
                                                  a.stakes.value_or(QString()).trimmed()));
    } else if (name == actions::kRemoveFromWaitingList) {
        words = key("removeFromWaitingList").arg(e.subject);
    } else if (name == actions::kCallNextWaiting) {
        words = key("callNextWaiting").arg(e.subject, QString::number(a.table.value_or(0)));
    } else if (name == actions::kMarkNoShow) {
        words = key("markNoShow").arg(e.subject);
    } else if (name == actions::kSeatCashPlayer) {
        // Seating with money recorded names the buy-in; a sum of 0 gives the plain wording.
        words = e.money > 0
                    ? key("seatCashPlayerBuyIn")
                          .arg(e.subject, QString::number(a.table.value_or(0)),
                               money(static_cast<double>(e.money)))
                    : key("seatCashPlayer").arg(e.subject, QString::number(a.table.value_or(0)));
    } else if (name == actions::kCashBuyIn) {
        words = key(a.method == PaymentMethod::Card ? "cashBuyInCard" : "cashBuyInCash")
                    .arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kCashOut) {
        words = key("cashOut").arg(e.subject, money(static_cast<double>(e.money)));
    } else if (name == actions::kMoveCashPlayer) {
        words = key("moveCashPlayer").arg(e.subject, QString::number(a.table.value_or(0)));
    } else if (name == actions::kSetTableRake) {
        words = key("setTableRake")
                    .arg(QString::number(a.table.value_or(0)), money(static_cast<double>(e.money)));
    } else if (name == actions::kEndCashNight) {
        words = key("endCashNight");
    } else {
        // An action without a branch is shown by its stored name rather than as a blank line, so a
        // new action needs a branch here to get words.
        words = e.action;
    }
    // Done last, so every wording above, even the bare action name, can carry the device. A remote
    // entry with an empty device name stays unwrapped.
    if (e.source.kind == ActionSource::Kind::Remote && !e.source.device.isEmpty()) {
        words = key("fromDevice").arg(words, e.source.device);
    }
    return words;
}

}  // namespace tablemark::journalwords
