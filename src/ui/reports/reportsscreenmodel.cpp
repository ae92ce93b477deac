/*
 * Works out the figures of a chosen period and words them as rows, labels and chart bars for the
 * reports screen. A change of period goes through `choose`, which settles the time span and then
 * calls `refresh`; a change in a store calls `refresh` alone, for the same span. `refresh`
 * replaces the shared figures and emits `changed`. The getters build their texts from those
 * figures on every call and cache nothing.
 */
#include "ui/reports/reportsscreenmodel.h"

#include <limits>

#include <QDateTime>
#include <cmath>
#include <map>

#include "engine/text/format.h"
#include "engine/timesource.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/components/moneyline.h"
#include "ui/reports/reportrows.h"
#include "ui/text/stafftexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

ReportsScreenModel::ReportsScreenModel(HistoryStore& history, StaffStore& staff,
                                       PlayerDatabaseStore& database, const StringLookup& strings,
                                       const TimeSource& time, QObject* parent)
    : QObject(parent),
      m_history(history),
      m_staff(staff),
      m_database(database),
      m_strings(strings),
      m_time(time) {
    // The month view opens on the current month; both values must be set before `choose` runs
    // below.
    m_year = today().year();
    m_month = today().month();
    // The figures draw on three stores, so a change in one of them has to renew the whole set.
    for (RecordDocumentStore* store :
         std::initializer_list<RecordDocumentStore*>{&m_history, &m_staff, &m_database}) {
        connect(store, &RecordDocumentStore::changed, this, &ReportsScreenModel::refresh);
    }
    // A new language needs no new figures: the getters look up their strings when called, so it is
    // enough to have them read again.
    connect(&m_strings, &StringLookup::langChanged, this, &ReportsScreenModel::changed);
    choose();
}

QDate ReportsScreenModel::today() const {
    // Takes the date from the injected time source, in local time, so weeks and months follow the
    // same clock as the rest of the model.
    return QDateTime::fromMSecsSinceEpoch(m_time.now()).date();
}

void ReportsScreenModel::choose() {
    if (m_kind == Period::Week) {
        m_span = period::week(today(), m_weekOffset);
    } else if (m_kind == Period::Month) {
        m_span = period::month(m_year, m_month);
    } else if (m_kind == Period::Custom) {
        // One or both dates may still be unset here, so they are passed on as optionals.
        m_span = period::custom(m_from, m_to, m_time.now());
    } else {
        m_span = period::allTime(m_time.now());
    }
    refresh();
}

void ReportsScreenModel::refresh() {
    // The figures hold pointers to session records, which `games` and the bars read later. They
    // must therefore be computed again before `changed` tells QML to read them.
    m_figures = periodfigures::compute(m_history.sessions(), m_staff.state(), m_database.state(),
                                       m_span, m_history.cashSessions());
    emit changed();
}

void ReportsScreenModel::setKind(Period kind) {
    // Choosing the present kind again does nothing, which also spares a full computation.
    if (kind == m_kind) {
        return;
    }
    m_kind = kind;
    choose();
}

void ReportsScreenModel::back() {
    if (m_kind == Period::Week) {
        --m_weekOffset;
    } else if (m_kind == Period::Month) {
        // Counting from the first of the month lets the date carry the year: January 2025 goes
        // back to December 2024. There is no lower limit.
        const QDate previous = QDate(m_year, m_month, 1).addMonths(-1);
        m_year = previous.year();
        m_month = previous.month();
    } else {
        // Custom and all-time periods have no neighbour to step to.
        return;
    }
    choose();
}

bool ReportsScreenModel::canGoForward() const {
    if (m_kind == Period::Week) {
        // Offset 0 is the present week and past weeks are negative, so stepping forward ends at 0.
        return m_weekOffset < 0;
    }
    if (m_kind == Period::Month) {
        // Comparing first days leaves the day of the month out of it. If today is 14 May, April
        // may step forward (1 April < 1 May), but May may not.
        return QDate(m_year, m_month, 1) < QDate(today().year(), today().month(), 1);
    }
    return false;
}

void ReportsScreenModel::forward() {
    if (!canGoForward()) {
        return;
    }
    if (m_kind == Period::Week) {
        ++m_weekOffset;
    } else {
        // Only a week or a month gets past `canGoForward`, so this branch is the month.
        const QDate next = QDate(m_year, m_month, 1).addMonths(1);
        m_year = next.year();
        m_month = next.month();
    }
    choose();
}

void ReportsScreenModel::setCustomStart(const QDate& date) {
    // An invalid date clears this end of the period. The other end is kept, and the span is worked
    // out again either way.
    m_from = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    choose();
}

void ReportsScreenModel::setCustomEnd(const QDate& date) {
    m_to = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    choose();
}

namespace {
QString dayMonth(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM"));
}
QString dayMonthOf(qint64 ms) {
    return dayMonth(QDateTime::fromMSecsSinceEpoch(ms).date());
}
}  // namespace

QString ReportsScreenModel::label() const {
    if (m_kind == Period::Week) {
        return dayMonthOf(m_span.start) + QStringLiteral(" — ") + dayMonthOf(m_span.end);
    }
    if (m_kind == Period::Month) {
        const QStringList months = m_strings.list(QStringLiteral("reports.months"));
        // Months run from 1 to 12 and the list from 0, so May is entry 4. `value` gives an empty
        // string if the list is too short.
        return months.value(m_month - 1) + QLatin1Char(' ') + QString::number(m_year);
    }
    // Both dates are dereferenced below, so `customIsSet` may hold only when both are present. An
    // incomplete custom period falls through to the all-time label.
    if (m_kind == Period::Custom && period::customIsSet(m_from, m_to)) {
        return dayMonth(*m_from) + QStringLiteral(" — ") + dayMonth(*m_to);
    }
    return m_strings.t(textKey("reports.allTimeLabel"));
}

double ReportsScreenModel::customStartMs() const {
    // Local midnight at the start of the chosen day, as a double because QML numbers are doubles;
    // 0 stands for no date.
    return m_from ? static_cast<double>(QDateTime(*m_from, QTime(0, 0)).toMSecsSinceEpoch()) : 0;
}

double ReportsScreenModel::customEndMs() const {
    return m_to ? static_cast<double>(QDateTime(*m_to, QTime(0, 0)).toMSecsSinceEpoch()) : 0;
}

QString ReportsScreenModel::customStartText() const {
    return m_from ? m_from->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString ReportsScreenModel::customEndText() const {
    return m_to ? m_to->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString ReportsScreenModel::money(double amount) const {
    // As the history and the workbook write it, so the same figure reads the same everywhere.
    return format::money(amount, m_figures.currency);
}

QString ReportsScreenModel::playersText() const {
    // Tournament entries and cash sittings alike.
    return QString::number(m_figures.players + static_cast<double>(m_figures.cash.sittings));
}

QString ReportsScreenModel::profitText() const {
    return money(m_figures.profit());
}

QString ReportsScreenModel::clubFeeText() const {
    return money(m_figures.clubFee);
}

QString ReportsScreenModel::text(const char* key) const {
    // Adds the "reports." prefix, so callers pass only the last part of the key. Strings from
    // other groups must go through `m_strings` directly.
    return m_strings.t(QStringLiteral("reports.") + QLatin1String(key));
}

QVariantList ReportsScreenModel::financeLines() const {
    const periodfigures::Figures& f = m_figures;
    QVariantList lines;
    // A one-shot mark: setting it flags the next line only, since `line` reads and resets it in
    // one step. Set it just before a line that is sure to follow, or it lands on a later group.
    bool rule = false;
    const auto line = [&](const QString& label, const QString& value,
                          MoneyTone::Tone tone = MoneyTone::Plain, bool indent = false,
                          bool bold = false) {
        lines.append(QVariant::fromValue(
            MoneyLine{label, value, tone, bold, indent, std::exchange(rule, false)}));
    };
    const SessionLedger& l = f.ledger;
    // Puts the sign in front of a positive amount; both uses below first check that the amount is
    // above 0.
    const auto minus = [&](double amount) { return QStringLiteral("-") + money(amount); };
    line(text("grossPool"), money(f.grossPool));
    line(text("prizesPaid"), money(f.prizesPaid));
    if (l.bountiesPaid > 0) {
        line(text("bountiesPaid"), money(static_cast<double>(l.bountiesPaid)));
    }
    line(text("rebuysAddons"),
         QString::number(f.rebuys) + QStringLiteral(" / ") + QString::number(f.addons));

    // What came in, how, and what is still owed.
    rule = true;
    line(text("cashIn"), money(static_cast<double>(l.cashIn)), MoneyTone::Green);
    line(text("cardIn"), money(static_cast<double>(l.cardIn)), MoneyTone::Blue);
    if (l.otherIn > 0) {
        line(text("otherIn"), money(static_cast<double>(l.otherIn)));
    }
    if (l.keptFromWinnings > 0) {
        line(text("keptFromWinnings"), money(static_cast<double>(l.keptFromWinnings)));
    }
    // Shown even at 0, unlike the optional lines above, and red only when something is owed.
    line(text("unpaid"), money(static_cast<double>(l.unpaid)),
         l.unpaid > 0 ? MoneyTone::Red : MoneyTone::Plain);

    // The mark is set inside the condition, so a period without sales leaves no stray mark for the
    // next group.
    if (l.sideSales.total() > 0) {
        rule = true;
        line(text("sideSales"), money(l.sideSales.total()), MoneyTone::Pink);
        // These captions belong to the "players." group, so they skip `text`. Categories with no
        // sales are left out.
        const std::pair<const char*, double> categories[] = {{"players.drinks", l.sideSales.drinks},
                                                             {"players.food", l.sideSales.food},
                                                             {"players.hookah", l.sideSales.hookah},
                                                             {"players.other", l.sideSales.other}};
        for (const auto& [caption, amount] : categories) {
            if (amount > 0) {
                line(m_strings.t(QString::fromLatin1(caption)), money(amount), MoneyTone::Plain,
                     true);
            }
        }
    }

    // The cash nights: what came in and went out, and the club's take.
    const periodfigures::CashFigures& c = f.cash;
    // The whole group depends on the number of nights, so a night without money still shows its
    // lines.
    if (c.nights > 0) {
        rule = true;
        line(text("cashNights"), QString::number(c.nights));
        line(text("cashBuyIns"), money(static_cast<double>(c.cashIn + c.cardIn)), MoneyTone::Plain,
             true);
        line(text("cashCashOuts"), money(static_cast<double>(c.cashOut)), MoneyTone::Plain, true);
        // A difference in either direction is shown, and both are red.
        if (c.difference != 0) {
            line(text("cashDifference"), money(static_cast<double>(c.difference)), MoneyTone::Red,
                 true);
        }
    }

    // What the club kept, item by item, as the history and the workbook show it.
    rule = true;
    line(text("clubFee"), money(static_cast<double>(l.clubFee)), MoneyTone::Accent);
    if (l.sideSales.total() > 0) {
        line(text("plusSideSales"), money(l.sideSales.total()), MoneyTone::Plain, true);
    }
    // Tested against 0 rather than for being positive, so a negative amount also gets its line.
    if (l.unclaimedBounties != 0) {
        line(text("plusUnclaimedBounties"), money(static_cast<double>(l.unclaimedBounties)),
             MoneyTone::Plain, true);
    }
    if (l.prizeRemainder > 0) {
        line(text("plusPrizeRemainder"), money(static_cast<double>(l.prizeRemainder)),
             MoneyTone::Plain, true);
    }
    if (l.overlay > 0) {
        line(text("minusOverlay"), minus(static_cast<double>(l.overlay)), MoneyTone::Red, true);
    }
    if (l.staffPay > 0) {
        line(text("minusStaff"), minus(l.staffPay), MoneyTone::Red, true);
    }
    if (c.timeCharge > 0) {
        line(text("plusCashTimeCharge"), money(static_cast<double>(c.timeCharge)), MoneyTone::Plain,
             true);
    }
    if (c.rake > 0) {
        line(text("plusCashRake"), money(static_cast<double>(c.rake)), MoneyTone::Plain, true);
    }
    const double profit = f.profit();
    // A profit of 0 counts as a gain and gets "+" and green. A loss gets no prefix here; its sign
    // is left to `money`.
    line(text("totalProfit"), (profit >= 0 ? QStringLiteral("+") : QString()) + money(profit),
         profit >= 0 ? MoneyTone::Green : MoneyTone::Red, false, true);
    return lines;
}

namespace {
QString hoursText(const StringLookup& strings, double hours) {
    // Rounds to one decimal, halves upwards: 7.25 hours give floor(72.5 + 0.5) / 10 = 7.3. The
    // tiny addend lifts products that floating point leaves just below the half.
    return strings.t(QStringLiteral("common.hoursShort"))
        .arg(format::number(std::floor(hours * 10 + 0.5 + 1e-9) / 10));
}
}  // namespace

QString ReportsScreenModel::staffSummary() const {
    // An empty text when the period has no shifts, instead of a count of zero.
    if (m_figures.shifts == 0) {
        return {};
    }
    return m_strings.current().count(QStringLiteral("counts.shifts"), m_figures.shifts) +
           QStringLiteral(" · ") + hoursText(m_strings, m_figures.shiftHours);
}

QVariantList ReportsScreenModel::staffLines() const {
    QVariantList lines;
    for (const auto& s : m_figures.staff) {
        // The values follow the order of the fields in `StaffPayLine`, four of them strings in a
        // row, so a swap would still compile.
        lines.append(QVariant::fromValue(StaffPayLine{
            s.name, stafftexts::roleKey(s.role), stafftexts::roleLabel(m_strings, s.role),
            m_strings.current().count(QStringLiteral("counts.shifts"), s.shifts) +
                QStringLiteral(" · ") + hoursText(m_strings, s.hours),
            money(s.pay)}));
    }
    return lines;
}

QString ReportsScreenModel::staffTotalText() const {
    return text("staffTotal").arg(money(m_figures.shiftPay));
}

QString ReportsScreenModel::ratingTitle() const {
    return text("ratingOf").arg(label().toLower());
}

namespace {
QVariantList ratingRows(const StringLookup& strings,
                        const std::vector<periodfigures::RatingLine>& lines) {
    // Three medals for ranks 1 to 3. The rank check below keeps the index inside the array: rank 3
    // takes entry 2, rank 4 becomes "#4".
    static const char* const medals[] = {"🥇", "🥈", "🥉"};
    QVariantList rows;
    int rank = 0;
    for (const auto& line : lines) {
        // Rank is the position in the list as given, so players with equal points still get
        // different ranks.
        ++rank;
        rows.append(QVariant::fromValue(RatingRow{
            rank, rank <= 3 ? QString::fromUtf8(medals[rank - 1]) : QStringLiteral("#%1").arg(rank),
            line.name, strings.current().count(QStringLiteral("counts.games"), line.games),
            line.points}));
    }
    return rows;
}
}  // namespace

QVariantList ReportsScreenModel::ratingLines() const {
    return ratingRows(m_strings, m_figures.rating);
}

QVariantList ReportsScreenModel::overallLines() const {
    // Nothing is listed for the all-time period. For the others the rating comes straight from the
    // database at each call and does not depend on the span.
    if (m_kind == Period::AllTime) {
        return {};
    }
    return ratingRows(m_strings, periodfigures::overallRating(m_database.state()));
}

QVariantList ReportsScreenModel::games() const {
    QVariantList rows;
    for (const SessionRecord* r : m_figures.records) {
        // Pay and sales come from the ledger, worked out anew for each record, while pool and fee
        // are read from the stored summary. Pay or sales of 0 give an empty text.
        const SessionLedger ledger = ledgerOf(*r);
        const double staffPay = ledger.staffPay;
        const double sales = ledger.sideSales.total();
        rows.append(QVariant::fromValue(
            PeriodGameRow{sessionName(*r),
                          r->date + QStringLiteral(" · ") +
                              m_strings.current().count(QStringLiteral("counts.players"),
                                                        r->summary.totalPlayers),
                          money(static_cast<double>(r->summary.grossPool)),
                          money(static_cast<double>(r->summary.clubFee)),
                          staffPay > 0 ? QStringLiteral("-") + money(staffPay) : QString(),
                          sales > 0 ? money(sales) : QString()}));
    }
    // Cash nights come after the tournaments and reuse their columns: money taken in stands as the
    // pool and the drawer's take as the fee. Staff and sales stay empty.
    for (const CashSessionRecord* r : m_figures.cashRecords) {
        rows.append(QVariant::fromValue(
            PeriodGameRow{text("cashNight").arg(cashSessionGames(*r)),
                          r->date + QStringLiteral(" · ") +
                              m_strings.current().count(QStringLiteral("counts.players"),
                                                        static_cast<qint64>(r->players.size())),
                          money(static_cast<double>(r->drawer.cashIn + r->drawer.cardIn)),
                          money(static_cast<double>(r->drawer.take)), QString(), QString()}));
    }
    return rows;
}

QVariantList ReportsScreenModel::profitBars() const {
    // Needed for more than speed: without a record, `first` and `last` would keep their extreme
    // start values and the subtraction below would overflow.
    if (m_figures.records.empty() && m_figures.cashRecords.empty()) {
        return {};
    }
    // Weeks for a period of up to five weeks, else calendar months; oldest first.
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (const SessionRecord* r : m_figures.records) {
        first = std::min(first, r->finishedAt);
        last = std::max(last, r->finishedAt);
    }
    for (const CashSessionRecord* r : m_figures.cashRecords) {
        first = std::min(first, r->finishedAt);
        last = std::max(last, r->finishedAt);
    }
    // Measured between the first and last finish, not over the chosen period, so a long period
    // with few close games still shows weeks. The limit is 3,024,000,000 ms, too large for 32
    // bits, hence the `LL`; exactly 35 days still counts as weeks.
    const bool byWeek = last - first <= 35LL * 24 * 3'600'000;
    // The map keeps its keys sorted, which puts the oldest bar first. A week or month without
    // games gets no entry and so no bar.
    std::map<QDate, double> profit;
    const auto add = [&](qint64 finishedAt, double amount) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(finishedAt).date();
        // Wednesday 14 May 2025 falls under Monday 12 May by week, or under 1 May by month.
        const QDate bucket = byWeek ? period::mondayOf(day) : QDate(day.year(), day.month(), 1);
        profit[bucket] += amount;
    };
    for (const SessionRecord* r : m_figures.records) {
        add(r->finishedAt, ledgerOf(*r).profit);
    }
    for (const CashSessionRecord* r : m_figures.cashRecords) {
        add(r->finishedAt, static_cast<double>(r->drawer.take));
    }
    const QStringList months = m_strings.list(QStringLiteral("reports.months"));
    QVariantList bars;
    for (const auto& [bucket, value] : profit) {
        // A week is named by its Monday, as "12.05". A month takes the first three letters of its
        // name and the year's last two digits, 2025 % 100 = 25.
        bars.append(QVariant::fromValue(BarValue{byWeek ? dayMonth(bucket)
                                                        : months.value(bucket.month() - 1).left(3) +
                                                              QLatin1Char(' ') +
                                                              QString::number(bucket.year() % 100),
                                                 value, money(value)}));
    }
    return bars;
}

QVariantList ReportsScreenModel::playerBars() const {
    QVariantList bars;
    // Walks the records backwards, so the bars run opposite to the rows of `games`. Each
    // tournament has its own bar, and cash nights are not drawn.
    for (auto it = m_figures.records.rbegin(); it != m_figures.records.rend(); ++it) {
        const SessionRecord* r = *it;
        bars.append(QVariant::fromValue(BarValue{dayMonthOf(r->finishedAt),
                                                 static_cast<double>(r->summary.totalPlayers),
                                                 QString::number(r->summary.totalPlayers)}));
    }
    return bars;
}

}  // namespace tablemark
