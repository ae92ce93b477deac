/*
 * Sends alert sounds to the mixer, waking the audio output first. Synthesised tones are rendered
 * on the spot; an uploaded sound is decoded on a pool thread, and the result returns through the
 * application's event loop, where the cache is updated and the sound started. The worker does not
 * touch m_cachedUrl, m_cached or m_decoding, so they need no lock as long as the player is used
 * from the application's thread.
 */
#include "alerts/soundplayer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <new>

#include "alerts/audiooutput.h"
#include "alerts/mixer.h"
#include "alerts/sounddecoder.h"

namespace tablemark {

SoundPlayer::SoundPlayer(Mixer& mixer, AudioOutput& output, QObject* parent)
    : QObject(parent), m_mixer(mixer), m_output(output) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const SoundRequest& request) {
    switch (request.kind) {
        case SoundRequest::Kind::LevelChange:
            playPreset(request.preset, request.volume, request.customDataUrl);
            break;
        case SoundRequest::Kind::Break:
            playTones(tones::breakStart(request.volume));
            break;
        case SoundRequest::Kind::Warning60:
            playTones(tones::warning60(request.volume));
            break;
        case SoundRequest::Kind::Warning30:
            playTones(tones::warning30(request.volume));
            break;
    }
}

void SoundPlayer::playPreset(SoundPreset preset, double volume, const QString& customDataUrl) {
    // Custom with nothing uploaded goes to the tones like the other presets.
    if (preset == SoundPreset::Custom && !customDataUrl.isEmpty()) {
        playCustom(customDataUrl, volume);
        return;
    }
    playTones(tones::levelChange(preset, volume));
}

void SoundPlayer::playTones(const tones::Sound& sound) {
    m_output.wake();
    // The volume went into the sound when it was built, so the mixer gets a gain of 1. Decoded
    // uploads carry no volume and get theirs as the gain.
    m_mixer.play(std::make_shared<const tones::Samples>(tones::render(sound)), 1.0f);
}

void SoundPlayer::playCustom(const QString& dataUrl, double volume) {
    if (dataUrl == m_cachedUrl && m_cached) {
        m_output.wake();
        m_mixer.play(m_cached, static_cast<float>(volume));
        return;
    }
    // A repeat during decoding is dropped, not queued: the sound plays once, at the volume of the
    // first request.
    if (dataUrl == m_decoding) {
        return;  // on its way
    }
    m_decoding = dataUrl;
    // The player may be destroyed while the worker runs. The worker only carries this guarded
    // pointer along; it is tested and used back on the application's thread.
    QPointer<SoundPlayer> self(this);
    QThreadPool::globalInstance()->start([self, dataUrl, volume] {
        // Nothing may escape a pool thread: memory running out while decoding is a file that
        // cannot be played, as the operator is told.
        std::optional<tones::Samples> decoded;
        try {
            decoded = sounddecoder::decodeDataUrl(dataUrl);
        } catch (const std::bad_alloc&) {
            decoded.reset();
        }
        auto samples = decoded ? std::make_shared<const tones::Samples>(std::move(*decoded))
                               : std::shared_ptr<const tones::Samples>();
        // The application object is the context because the player may no longer exist by now; the
        // queued call moves the rest to the application's thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, dataUrl, volume, samples] {
                if (!self) {
                    return;
                }
                self->m_decoding.clear();
                if (!samples) {
                    // The cache keeps what it held; the room hears the chime.
                    emit self->customSoundUndecodable();
                    self->playTones(tones::levelChange(SoundPreset::Chime, volume));
                    return;
                }
                // Only a decoded sound enters the cache, so one that failed is decoded again the
                // next time it is asked for.
                self->m_cachedUrl = dataUrl;
                self->m_cached = samples;
                self->m_output.wake();
                self->m_mixer.play(samples, static_cast<float>(volume));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tablemark
