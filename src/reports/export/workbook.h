#pragma once

#include <QString>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

// A workbook as cells with their styles, before any file format: what the export builds and
// what the XLSX writer writes.
namespace tablemark::workbook {

enum class Border { None, Thin, Medium };
enum class Align { General, Center, Right };

struct Font {
    double size = 10;
    bool bold = false;
    bool italic = false;
    unsigned color = 0x212121;
    auto key() const { return std::make_tuple(size, bold, italic, color); }
};

struct Style {
    Font font;
    std::optional<unsigned> fill;
    Border border = Border::None;
    Align align = Align::General;
    bool middle = false;  // vertically centred
    auto key() const {
        return std::make_tuple(font.key(), fill.value_or(0), fill.has_value(), border, align,
                               middle);
    }
    bool operator<(const Style& o) const { return key() < o.key(); }
    bool operator==(const Style& o) const { return key() == o.key(); }
};

// A cell is a number or a text; a text is never read as a formula.
struct Cell {
    std::variant<double, QString> value;
    Style style;
};

struct Range {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct Sheet {
    QString name;
    std::map<std::pair<int, int>, Cell> cells;  // (row, column) from 0
    std::vector<Range> merges;
    std::map<int, double> columnWidths;  // characters
    std::map<int, double> rowHeights;    // points
    // The bottom-right corner of the used range.
    int lastRow = 0;
    int lastColumn = 0;
    // Printed across the page (wide tables); every sheet prints one page wide on A4.
    bool landscape = false;

    void put(int row, int column, Cell cell) { cells[{row, column}] = std::move(cell); }
    const Cell* at(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
};

struct Workbook {
    std::vector<Sheet> sheets;
};

// The font every style names.
inline const char* const kFontName = "Arial";

}  // namespace tablemark::workbook
