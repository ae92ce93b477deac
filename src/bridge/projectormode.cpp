/*
 * Converts between the projector's modes and their texts. Reading compares against what `text`
 * returns for each mode, so each spelling is written once.
 */
#include "bridge/projectormode.h"

namespace tablemark {

const char* ProjectorMode::text(Mode mode) {
    switch (mode) {
        case Mode::Half:
            return "half";
        case Mode::Pip:
            return "pip";
        case Mode::Fullscreen:
            // Leaves the switch so the return below also covers a value outside the enumeration.
            break;
    }
    return "fullscreen";
}

std::optional<ProjectorMode::Mode> ProjectorMode::fromText(const QString& text) {
    for (const Mode mode : {Mode::Fullscreen, Mode::Half, Mode::Pip}) {
        if (text == QLatin1String(ProjectorMode::text(mode))) {
            return mode;
        }
    }
    if (text == QLatin1String("window")) {
        return Mode::Pip;
    }
    return std::nullopt;
}

}  // namespace tablemark
