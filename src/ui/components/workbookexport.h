#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

#include "reports/export/workbook.h"

namespace tablemark {

class Notices;
class StringLookup;
class UserFiles;

// Writes a workbook to the file the operator chose and tells them how it went (`savedKey` says
// what was saved where). `finished` is called once the host has answered (not when nothing was
// written), while `context` lives. Returns whether a write was started.
bool exportWorkbook(const workbook::Workbook& book, const QUrl& file, UserFiles& files,
                    Notices& notices, const StringLookup& strings, QObject* context,
                    std::function<void()> finished, const char* savedKey = "history.exported");

}  // namespace tablemark
