#pragma once

#include <QString>
#include <functional>

class QQuickWindow;

namespace tablemark {
class AppContext;
class ManualTimeSource;

// Finishing a tournament and the game history: the finish dialog with places to give, a clash
// and the staff on shift; the history list with two games and one game's detail.
bool shootFinishing(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                    const std::function<QString(const char*)>& file,
                    const std::function<bool(QQuickWindow*, const QString&)>& shoot);

}  // namespace tablemark
