#pragma once

#include <QString>
#include <functional>

class QQuickWindow;

namespace tablemark {
class AppContext;
class ManualTimeSource;

// The database and staff tabs: a club with thirty regulars and their games, the leaderboard, a
// player's detail; staff with an open shift and a closed one with its pay.
bool shootRecords(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                  const std::function<QString(const char*)>& file,
                  const std::function<bool(QQuickWindow*, const QString&)>& shoot);

}  // namespace tablemark
