#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <optional>

#include "alerts/speechlistener.h"

namespace tablemark {

class AudioOutput;
class Mixer;

// Speaks announcements with espeak-ng, run as a process that writes the speech as WAV to its
// standard output; the speech plays through the mixer at the announcement's volume. A new
// announcement cuts off the one before it. The voice is the first one of the announcement's
// language, else the first Ukrainian one, else the first Russian one, else the first listed,
// else espeak-ng's default.
class Speaker : public QObject {
    Q_OBJECT
public:
    // `program` is the espeak-ng to run.
    Speaker(Mixer& mixer, AudioOutput& output, const QString& program = QStringLiteral("espeak-ng"),
            QObject* parent = nullptr);
    ~Speaker() override;

    void say(const tablemark::Utterance& utterance);

    // The voice for a language ("uk", "ru", "en") from a voice list as `espeak-ng --voices`
    // prints it; "" for none.
    static QString chooseVoice(const QString& voiceList,
                               const QString& language = QStringLiteral("uk"));
    // espeak-ng's words per minute at 0.9 of its normal rate.
    static constexpr int kWordsPerMinute = 158;

signals:
    // Speech could not be made: the reason.
    void failed(const QString& reason);
    // Speech for the announcement has been handed to the output.
    void speaking(const QString& text);

private:
    void listVoices();
    void speakNow(const Utterance& utterance);
    void finishSpeech(QProcess* process, const Utterance& utterance);

    Mixer& m_mixer;
    AudioOutput& m_output;
    QString m_program;
    std::optional<QString> m_voices;  // the voice list; none until it has been read
    QProcess* m_lister = nullptr;
    QProcess* m_speech = nullptr;
    std::optional<Utterance> m_waiting;  // said before the voices were known
};

}  // namespace tablemark
