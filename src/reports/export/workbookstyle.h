/*
 * Gives the workbooks one palette, one set of fonts and ready-made cell styles, and a writer that
 * fills a sheet downwards. Small functions pair a value with a style to make a cell, and the
 * writer puts such cells on its current row and moves on. Colours are plain 0xRRGGBB numbers, the
 * form the XLSX library takes.
 */
#pragma once

#include <QString>

#include "records/staff/staffpay.h"
#include "reports/export/workbook.h"

// The colours, fonts and cell styles the club's workbooks share.
namespace tablemark::workbookstyle {

using namespace workbook;

// Colours.
constexpr unsigned kDark = 0x16213E;
constexpr unsigned kHeaderBlue = 0x0F3460;
constexpr unsigned kGreen = 0x1B5E20;
constexpr unsigned kLightGreen = 0xC8E6C9;
constexpr unsigned kRed = 0xB71C1C;
constexpr unsigned kLightRed = 0xFFCDD2;
constexpr unsigned kBlue = 0x0D47A1;
constexpr unsigned kLightBlue = 0xBBDEFB;
constexpr unsigned kAmber = 0xF57F17;
constexpr unsigned kLightGrey = 0xECEFF1;
constexpr unsigned kZebraOdd = 0xF5F5F5;
constexpr unsigned kZebraEven = 0xFAFAFA;

// Fonts.
inline const Font kTitle{16, true, false, 0xFFFFFF};
inline const Font kSubtitle{11, false, false, 0xB0BEC5};
inline const Font kSection{12, true, false, 0xFFFFFF};
inline const Font kHeader{10, true, false, 0xFFFFFF};
inline const Font kNormal{10, false, false, 0x212121};
inline const Font kBold{10, true, false, 0x212121};
inline const Font kAccent{10, true, false, 0xE94560};
inline const Font kGreenFont{10, true, false, 0x2E7D32};
inline const Font kRedFont{10, true, false, 0xC62828};
inline const Font kBlueFont{10, true, false, 0x1565C0};
inline const Font kBigGreen{14, true, false, 0x2E7D32};
inline const Font kBigRed{14, true, false, 0xC62828};

// The QString picks the text side of the cell's variant, so digits passed here stay text. Use
// number() for a value the spreadsheet should calculate with.
inline Cell text(const QString& value, Style style) {
    return {value, style};
}
inline Cell number(double value, Style style) {
    return {value, style};
}

// No fill is set, so a caller can add its own, as the standings do for their stripes.
inline Style label() {
    return {kNormal, std::nullopt, Border::Thin, Align::General, true};
}
inline Style value(const Font& font = kBold) {
    return {font, std::nullopt, Border::Thin, Align::Right, true};
}
inline Style columnHeader() {
    return {kHeader, kHeaderBlue, Border::Medium, Align::Center, true};
}
// The section font is white, so the fill has to be dark enough to read it on.
inline Style sectionHeader(unsigned fill) {
    return {kSection, fill, Border::Medium, Align::General, true};
}

// Money as the digits without grouping followed by the currency: "15000₴".
inline QString amount(double money, const QString& currency) {
    return staffpay::plainNumber(money) + currency;
}

// The report sheet, written row by row.
class ReportWriter {
public:
    // Keeps a reference, so the sheet must outlive the writer. Only cells and merges are touched:
    // the sheet's lastRow and lastColumn are left to the caller.
    explicit ReportWriter(Sheet& sheet) : m_sheet(sheet) {}

    // The next row to be written, counted from 0, not the last one filled.
    int row() const { return m_row; }
    void skip() { ++m_row; }
    // A line of its own over A to E.
    void banner(const QString& value, Style style) {
        m_sheet.put(m_row, 0, text(value, style));
        m_sheet.merges.push_back({m_row, 0, m_row, 4});
        ++m_row;
    }
    void section(const QString& title, unsigned fill) { banner(title, sectionHeader(fill)); }
    // Caption in column A and value in column B; the cell brings its own style.
    void line(const QString& caption, Cell cell) {
        m_sheet.put(m_row, 0, text(caption, label()));
        m_sheet.put(m_row, 1, std::move(cell));
        ++m_row;
    }
    // The sign is put in front of the digits as given, so "+" with 15000 and "₴" reads "+15000₴".
    // It doesn't change the number itself.
    void money(const QString& caption, double money, const QString& currency,
               const Font& font = kBold, const QString& sign = {}) {
        line(caption, text(sign + amount(money, currency), value(font)));
    }

private:
    Sheet& m_sheet;
    int m_row = 0;
};

}  // namespace tablemark::workbookstyle
