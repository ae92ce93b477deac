#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace tablemark {

// How the projector's window is shown; typed in C++ and QML (`ProjectorMode.Half`), text only
// in the commands to the host ("fullscreen", "half", "pip"; "window" is read as "pip"). Only a
// holder of the enumeration: never made.
class ProjectorMode : public QObject {
    Q_OBJECT
public:
    enum class Mode { Fullscreen, Half, Pip };
    Q_ENUM(Mode)

    ProjectorMode() = delete;

    static const char* text(Mode mode);
    // Nothing for a text that names no mode.
    static std::optional<Mode> fromText(const QString& text);
};

}  // namespace tablemark
