#pragma once

#include <array>
#include <vector>

#include "printing/printdocument.h"

namespace tablemark::printing {

// A season's standings as printed, each text already in the window's language.
struct StandingsTable {
    using Row = std::array<QString, 7>;  // rank, player, games, points, best, wins, prize

    QString title;     // "Рейтинг сезона · Зима 2026"
    QString subtitle;  // "01.01.2026 – 31.03.2026 · лучшие 10 игр"
    Row heads;
    std::vector<Row> rows;
    QString page;  // "Страница %1 из %2"
};

// The standings on A4 sheets, forty players a sheet, the heads repeated and each sheet
// numbered.
class StandingsSheet : public PrintDocument {
public:
    static constexpr int kRowsPerPage = 40;

    explicit StandingsSheet(StandingsTable table) : m_table(std::move(table)) {}

    QString title() const override { return m_table.title; }
    int pageCount() const override;
    void paintPage(QPainter& painter, int page) const override;

private:
    StandingsTable m_table;
};

}  // namespace tablemark::printing
