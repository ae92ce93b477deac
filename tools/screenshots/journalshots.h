#pragma once

#include <QString>
#include <functional>

class QQuickWindow;

namespace tablemark {
class AppContext;
class ManualTimeSource;

// The journal tab after an evening of 40 players: registrations, rebuys, payments, knockouts,
// a side sale, an undone action and a reset of the clock.
bool shootJournal(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                  const std::function<QString(const char*)>& file,
                  const std::function<bool(QQuickWindow*, const QString&)>& shoot);

}  // namespace tablemark
