/*
 * Plays the mixer's sum through an audio sink that lives on its own thread. A wake looks up the
 * default device on the caller's thread and queues the rest to the runner, which opens the sink on
 * a source that calls Mixer::mix whenever the sink pulls. A one-second timer on the runner closes
 * the sink after a quiet spell or an error, and the next wake opens it again. After the move to
 * the thread, the runner is to be reached only through queued calls.
 */
#include "alerts/audiooutput.h"

#include <QAudioSink>
#include <QDebug>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "alerts/mixer.h"

namespace tablemark {

namespace {

// The mixer's sum in the sink's format: mono or stereo, float or 16-bit. Never runs dry, so the
// sink never goes idle while it is open.
class MixerSource : public QIODevice {
public:
    MixerSource(Mixer& mixer, const QAudioFormat& format) : m_mixer(mixer), m_format(format) {}
    bool isSequential() const override { return true; }
    // A constant amount, whatever is playing: the source can fill any request, with silence if
    // need be.
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const int frameBytes = m_format.bytesPerFrame();
        // Only whole frames are delivered: 10 bytes asked for at 4 bytes a frame give 2 frames and
        // a return value of 8.
        const int frames = static_cast<int>(maxlen / frameBytes);
        if (frames <= 0) {
            return 0;
        }
        m_buffer.resize(static_cast<std::size_t>(frames));
        m_mixer.mix(m_buffer.data(), frames);
        const int channels = m_format.channelCount();
        if (m_format.sampleFormat() == QAudioFormat::Float) {
            auto* out = reinterpret_cast<float*>(data);
            for (int f = 0; f < frames; ++f) {
                // The mono sample is repeated for each channel of the frame: in stereo, frame 3
                // fills out[6] and out[7].
                std::fill(out + f * channels, out + (f + 1) * channels, m_buffer[f]);
            }
        } else {
            auto* out = reinterpret_cast<qint16*>(data);
            for (int f = 0; f < frames; ++f) {
                // The mixer clamps to ±1, so the product stays within ±32767 and fits 16 bits.
                const auto value = static_cast<qint16>(std::lround(m_buffer[f] * 32767.0f));
                std::fill(out + f * channels, out + (f + 1) * channels, value);
            }
        }
        return static_cast<qint64>(frames) * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer& m_mixer;
    QAudioFormat m_format;
    std::vector<float> m_buffer;
};

// Tries float before 16-bit, and mono before stereo within each. The last resort is returned
// unchecked; if the device refuses it, wake finds out from the sink's error. Any format added here
// needs a branch in readData, which treats everything but float as 16-bit.
QAudioFormat formatFor(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(tones::kSampleRate);
    for (const auto& [channels, sample] :
         {std::pair{1, QAudioFormat::Float}, std::pair{2, QAudioFormat::Float},
          std::pair{1, QAudioFormat::Int16}, std::pair{2, QAudioFormat::Int16}}) {
        format.setChannelCount(channels);
        format.setSampleFormat(sample);
        if (device.isFormatSupported(format)) {
            return format;
        }
    }
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

// Owns the sink on the output thread.
class SinkRunner : public QObject {
    Q_OBJECT
public:
    explicit SinkRunner(Mixer& mixer) : m_mixer(mixer), m_quiet(this) {
        m_quiet.setInterval(1000);
        connect(&m_quiet, &QTimer::timeout, this, &SinkRunner::checkQuiet);
    }
    ~SinkRunner() override { close(); }

    // Opens the output on `device` (the system's default, looked up on the GUI thread, where Qt's
    // media backend lives), or keeps the open one.
    void wake(const QAudioDevice& device) {
        m_quietSeconds = 0;
        // A sink that has failed is not kept, even on the same device, so the next sound gets a
        // fresh one.
        if (m_sink && device.id() == m_device.id() && m_sink->error() == QAudio::NoError) {
            return;
        }
        close();
        if (device.isNull()) {
            emit unavailable(QStringLiteral("no audio output device"));
            return;
        }
        m_device = device;
        const QAudioFormat format = formatFor(device);
        m_source = std::make_unique<MixerSource>(m_mixer, format);
        m_source->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        // Short buffers: an alert starts within a few tens of milliseconds.
        m_sink->setBufferSize(format.bytesForDuration(60'000));
        m_sink->start(m_source.get());
        if (m_sink->error() != QAudio::NoError) {
            emit unavailable(QStringLiteral("the audio device %1 could not be opened")
                                 .arg(device.description()));
            close();
            return;
        }
        m_quiet.start();
    }

signals:
    void unavailable(const QString& reason);

private:
    void checkQuiet() {
        // Any sound still in the mixer puts the count back to 0, so closing takes five silent
        // checks in a row. That also lets the sink play out what it has buffered after the mixer
        // has run empty.
        m_quietSeconds = m_mixer.playing() ? 0 : m_quietSeconds + 1;
        if (m_quietSeconds >= 5 || (m_sink && m_sink->error() != QAudio::NoError)) {
            close();
        }
    }
    void close() {
        m_quiet.stop();
        // The sink pulls from the source through a plain pointer, so it is stopped and destroyed
        // before the source goes.
        if (m_sink) {
            m_sink->stop();
        }
        m_sink.reset();
        m_source.reset();
        m_device = QAudioDevice();
    }

    Mixer& m_mixer;
    QTimer m_quiet;  // a child, so it moves to the output thread with the runner
    QAudioDevice m_device;
    std::unique_ptr<QIODevice> m_source;  // a MixerSource
    std::unique_ptr<QAudioSink> m_sink;
    int m_quietSeconds = 0;
};

// The runner gets no parent, because Qt does not move an object with a parent to another thread.
AudioOutput::AudioOutput(Mixer& mixer, QObject* parent)
    : QObject(parent), m_runner(new SinkRunner(mixer)) {
    // Developer measurement: how long after it is asked for a sound reaches the output.
    if (qEnvironmentVariableIsSet("TABLEMARK_AUDIO_DELAY")) {
        mixer.setStartObserver([](double ms) {
            qInfo().noquote() << QStringLiteral(
                                     "[sound] first samples written %1 ms after the "
                                     "sound was asked for")
                                     .arg(ms, 0, 'f', 1);
        });
    }
    m_thread.setObjectName(QStringLiteral("audio output"));
    m_runner->moveToThread(&m_thread);
    // Deletion is tied to the thread's end, so the runner's destructor closes the sink and stops
    // its timer on the thread that used them.
    connect(&m_thread, &QThread::finished, m_runner, &QObject::deleteLater);
    connect(m_runner, &SinkRunner::unavailable, this, &AudioOutput::unavailable);
    m_thread.start();
}

AudioOutput::~AudioOutput() {
    // The wait is needed: a QThread must not be destroyed while running, and the runner uses the
    // mixer until the thread has ended. The mixer must therefore outlive this object.
    m_thread.quit();
    m_thread.wait();
}

void AudioOutput::wake() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    SinkRunner* runner = m_runner;
    QMetaObject::invokeMethod(
        runner, [runner, device] { runner->wake(device); }, Qt::QueuedConnection);
}

}  // namespace tablemark

#include "audiooutput.moc"
