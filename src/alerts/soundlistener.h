#pragma once

#include <QObject>
#include <QString>

#include "alerts/alertlistener.h"
#include "engine/kinds.h"

namespace tablemark {

class SettingsStore;

// Which alert sound to play, and how loud.
struct SoundRequest {
    enum class Kind { LevelChange, Break, Warning60, Warning30 };
    Kind kind = Kind::LevelChange;
    SoundPreset preset = SoundPreset::Chime;  // for a level change
    QString customDataUrl;                    // the uploaded sound, when there is one
    double volume = 0;
    bool operator==(const SoundRequest& o) const {
        return kind == o.kind && preset == o.preset && customDataUrl == o.customDataUrl &&
               volume == o.volume;
    }
};

// Decides which sound the clock's events call for under the sound settings of that moment.
// It plays nothing itself: it asks with `play`.
class SoundListener : public QObject {
    Q_OBJECT
public:
    SoundListener(const SettingsStore& settings, Bridge& bridge, QObject* parent = nullptr);

    void onLevelChange(const Json& payload);
    void onWarning(const Json& payload);

signals:
    void play(const tablemark::SoundRequest& request);

private:
    const SettingsStore& m_settings;
    AlertSubscription m_subscription;
};

}  // namespace tablemark
