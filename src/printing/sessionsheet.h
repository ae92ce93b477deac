#pragma once

#include <array>
#include <vector>

#include "printing/printdocument.h"

namespace tablemark::printing {

// A finished tournament on one A4 page, each text already in the window's language: the name,
// the date and length, the money, the payouts (a deal among them said in a line), every player's
// result by place, and the club's profit.
struct SessionSheet {
    using Line = std::pair<QString, QString>;  // label, value
    using ResultRow = std::array<QString, 5>;  // place, player, paid in, won, balance

    QString event;
    QString subtitle;  // "18.12.2026 · 3:45 · 24 игрока"
    QString moneyTitle;
    std::vector<Line> money;
    QString payoutsTitle;
    QString deal;  // "Сделка: ICM · на игру 500 ₴", or ""
    std::vector<std::array<QString, 3>> payouts;  // place, player, amount
    QString resultsTitle;
    ResultRow resultHeads;
    std::vector<ResultRow> results;
    QString moreResults;  // "… и ещё %1"
    Line profit;
    QString printed;  // "Напечатано 18.12.2026 21:40"
};

// The session summary as a document of one page.
class SessionSummarySheet : public PrintDocument {
public:
    explicit SessionSummarySheet(SessionSheet sheet) : m_sheet(std::move(sheet)) {}

    QString title() const override { return m_sheet.event; }
    int pageCount() const override { return 1; }
    void paintPage(QPainter& painter, int page) const override;

private:
    SessionSheet m_sheet;
};

}  // namespace tablemark::printing
