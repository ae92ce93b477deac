#pragma once

#include <QByteArray>
#include <QString>

#include "reports/export/workbook.h"

// Writes a workbook as an XLSX file. Every text is written as a text cell, so "=1+1" or "@cmd"
// typed into a name never becomes a formula; a text longer than a cell holds (32 767
// characters) is cut and ends with "…". One format is made per distinct style.
namespace tablemark::xlsxfile {

constexpr int kMaxCellCharacters = 32'767;

// Writes the file at `path`; answers the error, or "".
QString write(const workbook::Workbook& book, const QString& path);
// The file's bytes, made in a temporary folder of their own; answers the error, or "".
QString bytes(const workbook::Workbook& book, QByteArray& out);
// A text as a cell can hold it.
QString fitToCell(const QString& text);

}  // namespace tablemark::xlsxfile
