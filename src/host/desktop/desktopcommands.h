#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "bridge/projectormode.h"
#include "host/storagecontext.h"

namespace tablemark {

// The projector window commands, carried out on the GUI thread.
class ProjectorWindows {
public:
    virtual ~ProjectorWindows() = default;
    virtual CallResult openProjector(ProjectorMode::Mode mode) = 0;
    virtual CallResult setProjectorMode(ProjectorMode::Mode mode) = 0;
    virtual CallResult closeProjector() = 0;
};

// What the program asks of the desktop: the data folder in the file manager, a web link in the
// browser, and the projector's window.
namespace desktopcommands {

// Storage commands: they may wait for the desktop's opener, so they run on the storage worker.
const std::vector<StorageCommandRow>& rows();

using WindowHandler = CallResult (*)(ProjectorWindows& windows, const Json& args);
struct WindowCommandRow {
    Command command;
    WindowHandler run;
};
// Window commands, run on the GUI thread.
const std::vector<WindowCommandRow>& windowRows();

// Opens links with the desktop's default opener (xdg-open) and waits for its verdict; an opener
// still running after a few seconds has taken the link.
QString openWithDesktop(const QString& url);

}  // namespace desktopcommands
}  // namespace tablemark
