#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "alerts/soundlistener.h"
#include "alerts/tones.h"

namespace tablemark {

class AudioOutput;
class Mixer;

// Plays what the sound listener and the settings screen's previews ask for: synthesised tones,
// or the uploaded sound, decoded once per distinct sound (away from the window's thread) and
// kept. A sound that cannot be decoded plays the chime.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    SoundPlayer(Mixer& mixer, AudioOutput& output, QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(const tablemark::SoundRequest& request);
    // The level-change sound of a preset, as the previews play it.
    void playPreset(SoundPreset preset, double volume, const QString& customDataUrl);

signals:
    // The uploaded sound is no sound this program can read; the chime played instead.
    void customSoundUndecodable();

private:
    void playTones(const tones::Sound& sound);
    void playCustom(const QString& dataUrl, double volume);

    Mixer& m_mixer;
    AudioOutput& m_output;
    QString m_cachedUrl;
    std::shared_ptr<const tones::Samples> m_cached;
    QString m_decoding;  // the data URL being decoded, if any
};

}  // namespace tablemark
