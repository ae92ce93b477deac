/*
 * Turns a stored session into a document to print and hands it to the inherited preview. The
 * requested kind picks between payout slips, built from the session's players directly, and a
 * summary sheet filled from a temporary SessionDetail. Each builder looks the session up again by
 * id and returns null when it has nothing to lay out; the preview then receives that null along
 * with the title, the file name and the key of the message for this case.
 */
#include "ui/history/sessionprint.h"

#include <QDateTime>

#include "engine/prizes/tiedplaces.h"
#include "engine/text/format.h"
#include "engine/timesource.h"
#include "printing/amountwords.h"
#include "printing/payoutslips.h"
#include "printing/sessionsheet.h"
#include "records/history/historystore.h"
#include "records/session/sessionrecord.h"
#include "reports/export/sessionworkbook.h"
#include "ui/components/moneyline.h"
#include "ui/history/sessiondetail.h"
#include "ui/history/sessionrows.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

SessionPrint::SessionPrint(HistoryStore& history, const StringLookup& strings,
                           const TimeSource& time, UserFiles& files, Notices& notices,
                           QObject* parent)
    : PrintPreview(strings, files, notices, parent), m_history(history), m_time(time) {}

// The kind arrives as a plain int from QML. Summary and SlipsRoll are matched by value, and any
// other number ends up as A4 slips.
bool SessionPrint::prepare(const QString& sessionId, int kind) {
    // The session is needed here only for the file name, so a missing one isn't refused yet: a
    // fallback name is used, and the null document from the builder decides the result.
    const SessionRecord* s = m_history.session(sessionId);
    // The workbook's name, letters, digits and the date only: "Friday 2026-12-18".
    QString name = s ? sessionworkbook::fileName(*s) : QStringLiteral("session.xlsx");
    // Five characters are the length of ".xlsx", so "session.xlsx" becomes "session" and the PDF
    // "session.pdf". A workbook name with an extension of another length would be cut in the wrong
    // place.
    name.chop(5);
    if (kind == Summary) {
        return show(summary(sessionId), m_strings.t(QStringLiteral("print.summary")),
                    name + QStringLiteral(".pdf"), QStringLiteral("print.noSession"));
    }
    const bool roll = kind == SlipsRoll;
    return show(
        slips(sessionId, roll),
        m_strings.t(roll ? QStringLiteral("print.slipsRoll") : QStringLiteral("print.slipsA4")),
        name + QStringLiteral(" payouts.pdf"), QStringLiteral("print.noPayouts"));
}

// Null stands for both an unknown session and one where nobody won money; prepare reports the two
// with the same message.
std::unique_ptr<printing::PrintDocument> SessionPrint::slips(const QString& sessionId,
                                                             bool roll) const {
    const SessionRecord* s = m_history.session(sessionId);
    if (!s) {
        return nullptr;
    }
    // The currency comes from the configuration recorded with the session, so old slips don't
    // follow a later change of settings.
    const QString currency = recordedConfig(*s).currency;
    const QHash<QString, PlaceShare> shares = placeSharesOf(*s);
    std::vector<printing::PayoutSlip> slips;
    for (const SessionPlayer* row : playersByPlace(*s)) {
        // Players without winnings get no slip, even when they have a place.
        if (row->totalWon <= 0) {
            continue;
        }
        const auto share = shares.constFind(row->player.id);
        // A winner with no entry in the shares still gets a slip, with a dash for the place. The
        // last field marks a payout by deal: it needs both a deal and a share in it for this
        // player, and the deal is tested first because it may be absent.
        slips.push_back({share != shares.cend() ? placeText(*share) : QStringLiteral("—"),
                         row->player.name,
                         format::money(static_cast<double>(row->totalWon), currency),
                         printing::amountInWords(row->totalWon, m_strings.lang()),
                         s->deal && s->deal->shareOf(row->player.id) != nullptr});
    }
    // Checked before the vector is moved into the document below.
    if (slips.empty()) {
        return nullptr;
    }
    const auto t = [&](const char* key) { return m_strings.t(QString::fromLatin1(key)); };
    printing::SlipWords words;
    words.event = sessionName(*s);
    words.date =
        QDateTime::fromMSecsSinceEpoch(s->finishedAt).toString(QStringLiteral("dd.MM.yyyy"));
    words.title = t("print.slipTitle");
    words.place = t("print.place");
    words.player = t("print.player");
    words.amount = t("print.amount");
    words.inWords = t("print.inWords");
    words.byDeal = t("print.byDeal");
    words.paidBy = t("print.paidBy");
    words.received = t("print.received");
    return std::make_unique<printing::PayoutSlips>(
        std::move(slips), words, roll ? printing::Paper::Roll80 : printing::Paper::A4);
}

std::unique_ptr<printing::PrintDocument> SessionPrint::summary(const QString& sessionId) const {
    const SessionRecord* s = m_history.session(sessionId);
    if (!s) {
        return nullptr;
    }
    // The detail's own texts, so the sheet says what the screen says.
    SessionDetail detail(m_history, m_strings, m_files, m_notices);
    // The id has to be set before any text is read, since it selects the session the detail
    // describes. The object lives only for this call, and the sheet keeps its own copies of the
    // texts.
    detail.setSessionId(sessionId);
    const auto t = [&](const char* key) { return m_strings.t(QString::fromLatin1(key)); };
    printing::SessionSheet sheet;
    sheet.event = detail.name();
    // The three texts fill %1, %2 and %3 in one call, so a percent sign inside one of them is not
    // taken for another placeholder.
    sheet.subtitle = t("print.subtitle")
                         .arg(QDateTime::fromMSecsSinceEpoch(s->finishedAt)
                                  .toString(QStringLiteral("dd.MM.yyyy")),
                              detail.durationText(), detail.playersText());
    sheet.moneyTitle = t("print.money");
    // Only the label and value are carried over; tone and bold stay with the screen.
    for (const QVariant& line : detail.summaryLines()) {
        const auto money = line.value<MoneyLine>();
        sheet.money.emplace_back(money.label, money.value);
    }
    sheet.payoutsTitle = t("print.payouts");
    sheet.deal = detail.dealText();
    for (const QVariant& line : detail.payouts()) {
        const auto payout = line.value<PayoutLine>();
        sheet.payouts.push_back({payout.placeText, payout.name, payout.amountText});
    }
    sheet.resultsTitle = t("print.results");
    // The headings must keep the order of the five cells pushed for each result below: place,
    // player, owed, won, balance.
    sheet.resultHeads = {t("print.place"), t("print.player"), t("print.owed"), t("print.won"),
                         t("print.balance")};
    for (const QVariant& line : detail.results()) {
        const auto r = line.value<ResultRow>();
        sheet.results.push_back({r.placeText, r.name, r.owedText, r.wonText, r.balanceText});
    }
    sheet.moreResults = t("print.more");
    // The detail's profit list ends with the profit itself, so the last line alone gives the total
    // and the items before it are left out. The empty check guards back().
    const QVariantList profit = detail.profitLines();
    if (!profit.isEmpty()) {
        const auto last = profit.back().value<MoneyLine>();
        sheet.profit = {last.label, last.value};
    }
    // The print time comes from the injected time source, unlike the date above, which is when the
    // session finished.
    sheet.printed = t("print.printed")
                        .arg(QDateTime::fromMSecsSinceEpoch(m_time.now())
                                 .toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    return std::make_unique<printing::SessionSummarySheet>(std::move(sheet));
}

}  // namespace tablemark
