/*
 * Presents one recorded tournament to QML, chosen by m_sessionId. Getters look the record up again
 * on each read and turn it into texts or line lists, giving an empty or default value when it is
 * not found. Edits run the other way: payments, notes and deletion go to the history store by id,
 * and the store's changed signal then makes QML read everything again. Money figures come partly
 * from the recorded summary and partly from ledgerOf(), which works on the whole record. Exporting
 * keeps its own flag so that one export runs at a time.
 */
#include "ui/history/sessiondetail.h"

#include <algorithm>

#include "bridge/userfiles.h"
#include "engine/notices.h"
#include "engine/prizes/dealwords.h"
#include "engine/text/format.h"
#include "records/history/historystore.h"
#include "records/session/sessionledger.h"
#include "reports/export/sessionworkbook.h"
#include "ui/components/moneyline.h"
#include "ui/history/sessionrows.h"
#include "ui/history/sessiontexts.h"
#include "ui/components/workbookexport.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

SessionDetail::SessionDetail(HistoryStore& history, const StringLookup& strings, UserFiles& files,
                             Notices& notices, QObject* parent)
    : QObject(parent), m_history(history), m_strings(strings), m_files(files), m_notices(notices) {
    // Nothing is cached here, so passing the store's and the language's signals on is enough to
    // refresh the view.
    connect(&m_history, &RecordDocumentStore::changed, this, &SessionDetail::changed);
    connect(&m_strings, &StringLookup::langChanged, this, &SessionDetail::changed);
}

// Both signals are needed: the first announces the id itself, the second the values that depend on
// the chosen record.
void SessionDetail::setSessionId(const QString& id) {
    if (m_sessionId != id) {
        m_sessionId = id;
        emit sessionIdChanged();
        emit changed();
    }
}

// Don't keep the returned pointer beyond the current call. It belongs to the store, and the record
// may be deleted or changed; a fresh lookup then gives null or the current data.
const SessionRecord* SessionDetail::session() const {
    return m_sessionId.isEmpty() ? nullptr : m_history.session(m_sessionId);
}

bool SessionDetail::exists() const {
    return session() != nullptr;
}

QString SessionDetail::name() const {
    const SessionRecord* s = session();
    return s ? sessionName(*s) : QString();
}

QString SessionDetail::dateText() const {
    const SessionRecord* s = session();
    return s ? s->date : QString();
}

QString SessionDetail::durationText() const {
    const SessionRecord* s = session();
    return s ? format::elapsedText(s->totalDurationMs) : QString();
}

QString SessionDetail::playersText() const {
    const SessionRecord* s = session();
    return s ? QString::number(s->summary.totalPlayers) : QString();
}

QString SessionDetail::levelText() const {
    const SessionRecord* s = session();
    return s ? QString::number(finalBlindLevel(*s)) : QString();
}

bool SessionDetail::unpaid() const {
    const SessionRecord* s = session();
    return s && ledgerOf(*s).unpaid > 0;
}

QString SessionDetail::settlementText() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    // Taken from the ledger, as in unpaid(), so this text and that flag agree.
    const qint64 unpaid = ledgerOf(*s).unpaid;
    if (unpaid > 0) {
        return m_strings.t(textKey("history.unpaidAmount")) + QStringLiteral(": ") +
               sessiontexts::money(*s, static_cast<double>(unpaid));
    }
    return m_strings.t(textKey("history.allPaid"));
}

QString SessionDetail::ledgerMoney(double amount) const {
    const SessionRecord* s = session();
    return s ? sessiontexts::money(*s, amount) : QString();
}

QString SessionDetail::cashTotalText() const {
    const SessionRecord* s = session();
    return s ? ledgerMoney(static_cast<double>(ledgerOf(*s).cashIn)) : QString();
}

QString SessionDetail::cardTotalText() const {
    const SessionRecord* s = session();
    return s ? ledgerMoney(static_cast<double>(ledgerOf(*s).cardIn)) : QString();
}

// Breaking even counts as profitable, and so does having no record, which keeps an empty view from
// showing a loss.
bool SessionDetail::profitable() const {
    const SessionRecord* s = session();
    return !s || ledgerOf(*s).profit >= 0;
}

QString SessionDetail::profitText() const {
    const SessionRecord* s = session();
    return s ? ledgerMoney(ledgerOf(*s).profit) : QString();
}

// Lists how the profit comes about. The club fee and the profit itself are shown even at zero; the
// lines between them appear only when they have an amount.
QVariantList SessionDetail::profitLines() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    const SessionLedger l = ledgerOf(*s);
    QVariantList lines;
    const auto line = [&](const char* key, double amount, MoneyTone::Tone tone = MoneyTone::Plain,
                          bool bold = false) {
        lines.append(QVariant::fromValue(
            MoneyLine{m_strings.t(QLatin1String(key)), ledgerMoney(amount), tone, bold}));
    };
    line(textKey("history.clubFee"), static_cast<double>(l.clubFee), MoneyTone::Accent);
    if (l.sideSales.total() > 0) {
        line(textKey("history.sideSales"), l.sideSales.total());
    }
    // Tested against zero rather than for a positive amount, so a negative value gets its line
    // too.
    if (l.unclaimedBounties != 0) {
        line(textKey("history.unclaimedBounties"), static_cast<double>(l.unclaimedBounties));
    }
    if (l.prizeRemainder > 0) {
        line(textKey("history.prizeRemainder"), static_cast<double>(l.prizeRemainder));
    }
    // The overlay and the staff pay are positive amounts in the ledger that reduce the profit, so
    // they are negated for display: an overlay of 500 is shown as -500 in red.
    if (l.overlay > 0) {
        line(textKey("history.overlay"), -static_cast<double>(l.overlay), MoneyTone::Red);
    }
    if (l.staffPay > 0) {
        line(textKey("history.staffPay"), -l.staffPay, MoneyTone::Red);
    }
    line(textKey("history.profit"), l.profit, l.profit >= 0 ? MoneyTone::Green : MoneyTone::Red,
         true);
    return lines;
}

QVariantList SessionDetail::summaryLines() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    const SessionSummary& sum = s->summary;
    QVariantList lines;
    const auto line = [&](const char* key, const QString& value,
                          MoneyTone::Tone tone = MoneyTone::Plain, bool bold = false) {
        lines.append(
            QVariant::fromValue(MoneyLine{m_strings.t(QLatin1String(key)), value, tone, bold}));
    };
    const auto money = [&](qint64 amount) {
        return sessiontexts::money(*s, static_cast<double>(amount));
    };
    line(textKey("history.grossPool"), money(sum.grossPool));
    if (sum.clubFee > 0) {
        // The minus is put in front of the finished text. This works because the branch is entered
        // only for a fee above zero, so two signs cannot meet.
        line(textKey("history.clubFee"), QStringLiteral("-") + money(sum.clubFee), MoneyTone::Red);
    }
    line(textKey("history.netPool"), money(sum.netPool));
    if (sum.bountyPool > 0) {
        line(textKey("history.bountyPool"), money(sum.bountyPool));
    }
    line(textKey("history.mainPool"), money(sum.mainPool));
    if (sum.guarantee > 0) {
        line(textKey("prizes.guarantee"), money(sum.guarantee));
        if (sum.overlay > 0) {
            line(textKey("prizes.overlay"), money(sum.overlay), MoneyTone::Yellow);
        }
    }
    // Adds the overlay to the main pool: 9000 collected with an overlay of 1000 gives a prize pool
    // of 10000.
    line(textKey("prizes.prizePool"), money(sum.mainPool + sum.overlay), MoneyTone::Accent, true);
    // How the entries were settled besides the cash and card tiles.
    const SessionLedger l = ledgerOf(*s);
    if (l.keptFromWinnings > 0) {
        line(textKey("history.keptFromWinnings"), money(l.keptFromWinnings));
    }
    if (l.otherIn > 0) {
        line(textKey("history.markedPaid"), money(l.otherIn));
    }
    return lines;
}

// Merges two sources. Places outside a deal show the amount from the final payouts, while players
// in a deal show what they actually won. With a deal between places 1 and 2 and a third paid
// place, only #3 comes from the payouts; the other two lines come from the players.
QVariantList SessionDetail::payouts() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    const auto inDeal = [&](const SessionPlayer& row) {
        return s->deal && s->deal->shareOf(row.player.id) != nullptr;
    };
    std::vector<std::pair<int, PayoutLine>> lines;
    for (const FinalPayout& p : s->finalPayouts) {
        // A player without a finish position matches no place. If nobody holds the paid place, its
        // line is still listed, with a dash for the name.
        const auto holder = std::find_if(
            s->players.begin(), s->players.end(),
            [&](const SessionPlayer& row) { return row.player.finishPosition == p.place; });
        if (holder != s->players.end() && inDeal(*holder)) {
            continue;
        }
        lines.emplace_back(
            p.place,
            PayoutLine{QStringLiteral("#%1").arg(p.place),
                       holder != s->players.end() ? holder->player.name : QStringLiteral("—"),
                       sessiontexts::money(*s, static_cast<double>(p.amount))});
    }
    for (const SessionPlayer& row : s->players) {
        if (inDeal(row)) {
            // A deal player without a recorded place gets 0, which shows as a dash and sorts ahead
            // of place 1.
            const int place = row.player.finishPosition.value_or(0);
            lines.emplace_back(
                place,
                PayoutLine{place > 0 ? QStringLiteral("#%1").arg(place) : QStringLiteral("—"),
                           row.player.name,
                           sessiontexts::money(*s, static_cast<double>(row.totalWon))});
        }
    }
    // The lines were collected in two groups, so they have to be put in place order here. Lines
    // with an equal place keep the order in which they were added.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QVariantList list;
    for (auto& [place, line] : lines) {
        list.append(QVariant::fromValue(line));
    }
    return list;
}

bool SessionDetail::bountyColumn() const {
    const SessionRecord* s = session();
    return s && recordedConfig(*s).bountyEnabled;
}

QVariantList SessionDetail::results() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    const std::vector<const SessionPlayer*> rows = playersByPlace(*s);
    const QHash<QString, PlaceShare> shares = placeSharesOf(*s);
    QVariantList list;
    for (const SessionPlayer* row : rows) {
        const Player& p = row->player;
        const qint64 balance = row->netBalance;
        ResultRow result;
        result.rowId = p.id;
        result.name = p.name;
        result.comment = p.comment;
        const auto share = shares.constFind(p.id);
        // Players missing from the shares have no place to show and get a dash.
        result.placeText =
            share != shares.cend() ? QStringLiteral("#") + placeText(*share) : QStringLiteral("—");
        result.rebuys = p.rebuys;
        result.addons = p.addons;
        result.bounty = p.bountyWins;
        result.owedText = sessiontexts::money(*s, static_cast<double>(row->totalOwed));
        // Bounties are included in the won amount: a prize of 1000 with 200 in bounties shows
        // 1200.
        result.wonText =
            sessiontexts::money(*s, static_cast<double>(row->totalWon + row->bountyEarnings));
        // Zero counts as positive, both for the plus sign and for the tone below. A negative
        // balance gets no sign here and relies on the money text for its minus.
        result.balanceText = (balance >= 0 ? QStringLiteral("+") : QString()) +
                             sessiontexts::money(*s, static_cast<double>(balance));
        result.balanceTone = balance >= 0 ? 1 : -1;
        // A method stored for an unpaid player is not passed on, so the row reads as unsettled
        // until isPaid is set.
        result.method = row->isPaid ? p.paymentMethod : QStringLiteral("none");
        list.append(QVariant::fromValue(result));
    }
    return list;
}

QVariantList SessionDetail::staffLines() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    QVariantList list;
    for (const StaffRecord& r : s->staffRecords) {
        list.append(QVariant::fromValue(StaffWorkLine{
            r.name, stafftexts::roleKey(r.role), stafftexts::roleLabel(m_strings, r.role),
            stafftexts::hours(m_strings, r.hours),
            r.earnings > 0 ? sessiontexts::money(*s, r.earnings) : QString()}));
    }
    return list;
}

// Gives an empty text when no pay was recorded, so the label never stands beside a zero.
QString SessionDetail::staffTotalText() const {
    const SessionRecord* s = session();
    if (!s) {
        return {};
    }
    double total = 0;
    for (const StaffRecord& r : s->staffRecords) {
        total += r.earnings;
    }
    return total > 0 ? m_strings.t(textKey("ui.totalSalary")) + QStringLiteral(": ") +
                           sessiontexts::money(*s, total)
                     : QString();
}

QString SessionDetail::dealText() const {
    const SessionRecord* s = session();
    if (!s || !s->deal) {
        return {};
    }
    return m_strings.t(QStringLiteral("deal.recorded"))
        .arg(dealSummary(*s->deal, m_strings.current(), recordedConfig(*s).currency));
}

QString SessionDetail::notes() const {
    const SessionRecord* s = session();
    return s ? s->notes : QString();
}

// The payment buttons work as switches. For a player who paid in cash, "cash" takes the payment
// back and "card" changes it to card. A method other than these two also clears the payment. An
// unknown row id is ignored.
void SessionDetail::pressPayment(const QString& rowId, const QString& method) {
    const SessionRecord* s = session();
    if (!s) {
        return;
    }
    const auto row = std::find_if(s->players.begin(), s->players.end(),
                                  [&](const SessionPlayer& r) { return r.player.id == rowId; });
    if (row == s->players.end()) {
        return;
    }
    PaymentMethod next = method == QLatin1String("cash")   ? PaymentMethod::Cash
                         : method == QLatin1String("card") ? PaymentMethod::Card
                                                           : PaymentMethod::None;
    // isPaid must be checked as well: an unpaid player may still have "cash" stored, and pressing
    // "cash" should then record the payment, not clear it.
    if (row->isPaid && row->player.paymentMethod == method) {
        next = PaymentMethod::None;
    }
    m_history.setPlayerPayment(m_sessionId, rowId, next);
}

void SessionDetail::saveNotes(const QString& text) {
    if (exists()) {
        m_history.updateNotes(m_sessionId, text);
    }
}

// The id is kept after the deletion; from then on session() finds nothing and the getters fall
// back to their empty values.
void SessionDetail::deleteSession() {
    if (exists()) {
        m_history.deleteSession(m_sessionId);
    }
}

QString SessionDetail::exportFileName() const {
    const SessionRecord* s = session();
    return s ? sessionworkbook::fileName(*s) : QString();
}

void SessionDetail::setExporting(bool on) {
    if (m_exporting != on) {
        m_exporting = on;
        emit exportingChanged();
    }
}

// Ignored while an export is running or when there is no record. The flag is raised before the
// export starts, so a callback that runs early still finds it set and can clear it.
void SessionDetail::exportTo(const QUrl& file) {
    const SessionRecord* s = session();
    if (!s || m_exporting) {
        return;
    }
    setExporting(true);
    if (!exportWorkbook(sessionworkbook::build(*s), file, m_files, m_notices, m_strings, this,
                        [this] { setExporting(false); })) {
        // A false result means the export did not start, so the flag is cleared here rather than
        // left to the callback. Clearing it twice does no harm, because setExporting() signals
        // only a real change.
        setExporting(false);
    }
}

}  // namespace tablemark
