#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "engine/persist/jsonvalues.h"
#include "reports/export/xlsxfile.h"

namespace tablemark::test {

// The workbook as a spreadsheet program reads it back (openpyxl), sheet by sheet.
inline Json readBack(const workbook::Workbook& book) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    EXPECT_EQ(xlsxfile::write(book, path), "");
    QProcess python;
    python.start("/usr/bin/python3", {QStringLiteral(TABLEMARK_READ_WORKBOOK), path});
    EXPECT_TRUE(python.waitForFinished(60'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return Json::parse(python.readAllStandardOutput().toStdString());
}

}  // namespace tablemark::test
