/*
 * Writes a workbook model to an XLSX file through libxlsxwriter, or to bytes by way of a temporary
 * file. Each sheet gets its page setup, column widths and row heights first, then its cells, with
 * library formats shared between equal styles. Failures travel as text: an empty string means
 * success, and the first error stops the remaining sheets. The library workbook is closed on
 * either path, because closing both writes the file and frees the memory.
 */
#include "reports/export/xlsxfile.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

namespace tablemark::xlsxfile {

using namespace workbook;

namespace {

constexpr unsigned kThinBorderColour = 0xBDBDBD;
constexpr unsigned kMediumBorderColour = 0x9E9E9E;

// One format per distinct style, made when first asked for.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : m_book(book) {}

    // Styles are matched by their whole key, so cells that look alike share one format instead of
    // adding one each. The formats belong to the workbook and are gone once it is closed, so
    // nothing may be asked for after that.
    lxw_format* operator()(const Style& style) {
        const auto found = m_made.find(style);
        if (found != m_made.end()) {
            return found->second;
        }
        lxw_format* f = workbook_add_format(m_book);
        format_set_font_name(f, kFontName);
        format_set_font_size(f, style.font.size);
        format_set_font_color(f, style.font.color);
        if (style.font.bold) {
            format_set_bold(f);
        }
        if (style.font.italic) {
            format_set_italic(f);
        }
        if (style.fill) {
            // The background colour shows only with a pattern set; solid makes it cover the cell.
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, *style.fill);
        }
        if (style.border != Border::None) {
            const bool thin = style.border == Border::Thin;
            format_set_border(f, thin ? LXW_BORDER_THIN : LXW_BORDER_MEDIUM);
            format_set_border_color(f, thin ? kThinBorderColour : kMediumBorderColour);
        }
        if (style.align == Align::Center) {
            format_set_align(f, LXW_ALIGN_CENTER);
        } else if (style.align == Align::Right) {
            format_set_align(f, LXW_ALIGN_RIGHT);
        }
        // The library keeps horizontal and vertical alignment apart, so this second call doesn't
        // undo the first.
        if (style.middle) {
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        m_made.emplace(style, f);
        return f;
    }
    // A format without any property, for the blank cell that marks the used range.
    lxw_format* plain() {
        if (!m_plain) {
            m_plain = workbook_add_format(m_book);
        }
        return m_plain;
    }

private:
    lxw_workbook* m_book;
    std::map<Style, lxw_format*> m_made;
    lxw_format* m_plain = nullptr;
};

// Matches only the top-left cell of a range. On a match, range points into sheet.merges and holds
// while that list is unchanged; otherwise it is left as it was.
bool isMergeCorner(const Sheet& sheet, int row, int column, const Range** range) {
    for (const Range& r : sheet.merges) {
        if (r.firstRow == row && r.firstColumn == column) {
            *range = &r;
            return true;
        }
    }
    return false;
}

lxw_error writeCell(lxw_worksheet* ws, int row, int column, const Cell& cell, lxw_format* f) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    if (const double* number = std::get_if<double>(&cell.value)) {
        return worksheet_write_number(ws, r, c, *number, f);
    }
    // The writer takes a C string: a NUL typed into a name would end the cell there, so it is
    // written as the replacement character and the rest of the text follows.
    QString shown = fitToCell(std::get<QString>(cell.value));
    // One character replaces one, so the length fitted above still holds.
    shown.replace(QChar(0), QChar(0xFFFD));
    const QByteArray text = shown.toUtf8();
    return worksheet_write_string(ws, r, c, text.constData(), f);
}

QString writeSheet(lxw_workbook* book, Formats& formats, const Sheet& sheet) {
    const QByteArray name = sheet.name.toUtf8();
    // The library refuses a name that is too long, repeated or contains characters such as "/" or
    // "?", and returns null.
    lxw_worksheet* ws = workbook_add_worksheet(book, name.constData());
    if (!ws) {
        return QStringLiteral("the sheet \"%1\" could not be added").arg(sheet.name);
    }
    // Printed on A4, one page wide, as a club would file it.
    constexpr uint8_t kA4 = 9;
    worksheet_set_paper(ws, kA4);
    // One page across and, with 0, as many pages down as the rows need.
    worksheet_fit_to_pages(ws, 1, 0);
    if (sheet.landscape) {
        worksheet_set_landscape(ws);
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        worksheet_set_column(ws, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                             width, nullptr);
    }
    for (const auto& [row, height] : sheet.rowHeights) {
        worksheet_set_row(ws, static_cast<lxw_row_t>(row), height, nullptr);
    }
    // The map is ordered by row, then column, so cells are written left to right and top to
    // bottom. A cell stored inside a merged range, other than its corner, would be written after
    // the merge and replace the blank put there.
    for (const auto& [at, cell] : sheet.cells) {
        const auto [row, column] = at;
        lxw_format* f = formats(cell.style);
        const Range* merge = nullptr;
        lxw_error error = LXW_NO_ERROR;
        if (isMergeCorner(sheet, row, column, &merge)) {
            // The merge writes the corner's value and lays its format over the whole range.
            const QByteArray text = fitToCell(std::holds_alternative<QString>(cell.value)
                                                  ? std::get<QString>(cell.value)
                                                  : QString())
                                        .toUtf8();
            error = worksheet_merge_range(
                ws, static_cast<lxw_row_t>(merge->firstRow),
                static_cast<lxw_col_t>(merge->firstColumn), static_cast<lxw_row_t>(merge->lastRow),
                static_cast<lxw_col_t>(merge->lastColumn), text.constData(), f);
        } else {
            error = writeCell(ws, row, column, cell, f);
        }
        if (error != LXW_NO_ERROR) {
            return QString::fromUtf8(lxw_strerror(error));
        }
    }
    // The used range reaches its corner even where that cell is empty.
    if (!sheet.at(sheet.lastRow, sheet.lastColumn)) {
        // The library skips a blank cell that has no format, hence the plain one.
        worksheet_write_blank(ws, static_cast<lxw_row_t>(sheet.lastRow),
                              static_cast<lxw_col_t>(sheet.lastColumn), formats.plain());
    }
    return {};
}

}  // namespace

// Counts whole code points rather than UTF-16 units, so a cut never splits an emoji in half. Text
// up to the limit is returned as it is; longer text keeps one character less than the limit, and
// the ellipsis takes the last place.
QString fitToCell(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= kMaxCellCharacters) {
        return text;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             kMaxCellCharacters - 1) +
           QChar(0x2026);
}

QString write(const Workbook& content, const QString& path) {
    // Holds the library's working files and is deleted on return, so it has to live until the
    // workbook is closed.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return QStringLiteral("no temporary folder: ") + scratch.errorString();
    }
    const QByteArray file = QFile::encodeName(path);
    const QByteArray tmpdir = QFile::encodeName(scratch.path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    // The option is a non-const char*, hence the cast; tmpdir stays in scope for the whole call.
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) {
        return QStringLiteral("the workbook could not be made");
    }
    Formats formats(book);
    QString error;
    for (const Sheet& sheet : content.sheets) {
        error = writeSheet(book, formats, sheet);
        if (!error.isEmpty()) {
            break;
        }
    }
    // Runs after a failed sheet too. A file may therefore exist at the path even when an error is
    // returned.
    const lxw_error closed = workbook_close(book);
    // An error from a sheet came first and explains more, so a closing error doesn't replace it.
    if (error.isEmpty() && closed != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(closed));
    }
    return error;
}

// Leaves out untouched when an error is returned.
QString bytes(const Workbook& book, QByteArray& out) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return QStringLiteral("no temporary folder: ") + folder.errorString();
    }
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    const QString error = write(book, path);
    if (!error.isEmpty()) {
        return error;
    }
    // Declared after the folder and so closed before it, which lets the folder be removed on
    // systems that won't delete an open file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    out = file.readAll();
    return {};
}

}  // namespace tablemark::xlsxfile
