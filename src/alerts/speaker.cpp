/*
 * Speaks announcements by running an external speech program and playing the sound it writes to
 * its standard output. The first say() has to wait for listVoices(), whose result is kept in
 * m_voices; after that speakNow() picks a voice, starts the program, and finishSpeech() decodes
 * its output and hands it to the mixer's speech lane. One announcement is current at a time:
 * m_speech names the process making it, and a newer one replaces it. Everything runs on process
 * signals, so say() returns without waiting for the speech.
 */
#include "alerts/speaker.h"

#include <QDebug>
#include <QRegularExpression>

#include "alerts/audiooutput.h"
#include "alerts/mixer.h"
#include "alerts/sounddecoder.h"

namespace tablemark {

Speaker::Speaker(Mixer& mixer, AudioOutput& output, const QString& program, QObject* parent)
    : QObject(parent), m_mixer(mixer), m_output(output), m_program(program) {}

Speaker::~Speaker() {
    // Disconnected before the kill, because waiting for the end emits finished, and its handlers
    // would then work on a speaker that is being destroyed. The wait is limited to one second for
    // each process.
    for (QProcess* process : {m_lister, m_speech}) {
        if (process) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

QString Speaker::chooseVoice(const QString& voiceList, const QString& language) {
    // Lines after the heading: priority, language tag, age/gender, name, file, ...
    QStringList tags;
    const QStringList lines = voiceList.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        // Dropping empty parts also drops the one that leading spaces would give, so the tag is at
        // index 1 however the line is indented.
        const QStringList columns =
            lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (columns.size() >= 2) {
            tags << columns[1];
        }
    }
    // The language's own tag first ("ru", not "ru-lv"); English as spoken in Britain before the
    // regional variants listed ahead of it ("en-029").
    const QString own = language == QLatin1String("en") ? QStringLiteral("en-gb") : language;
    for (const QString& exact : {own, language}) {
        if (!exact.isEmpty() && tags.contains(exact)) {
            return exact;
        }
    }
    // With no exact tag, the first voice whose tag starts with the language will do, then a
    // Ukrainian one, then a Russian one. For "en" with neither "en-gb" nor "en" listed, "en-029"
    // is taken here.
    for (const QString& prefix : {language, QStringLiteral("uk"), QStringLiteral("ru")}) {
        for (const QString& tag : tags) {
            if (!prefix.isEmpty() && tag.startsWith(prefix)) {
                return tag;
            }
        }
    }
    // An empty result means no voice was listed, and speakNow() then leaves the choice to the
    // program.
    return tags.isEmpty() ? QString() : tags.first();
}

void Speaker::listVoices() {
    // A lister that exists is still running, and its end will serve whatever is waiting by then.
    if (m_lister) {
        return;
    }
    m_lister = new QProcess(this);
    connect(m_lister, &QProcess::finished, this, [this] {
        // Set even when the output is empty, so the list is asked for once and later announcements
        // go straight to speakNow().
        m_voices = QString::fromUtf8(m_lister->readAllStandardOutput());
        m_lister->deleteLater();
        m_lister = nullptr;
        if (m_waiting) {
            const Utterance next = *m_waiting;
            m_waiting.reset();
            speakNow(next);
        }
    });
    connect(m_lister, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that never started sends no finished signal, so the cleaning up is done here;
        // a crash does send it and is left to the handler above. m_voices stays unset, so the next
        // say() tries again.
        if (error != QProcess::FailedToStart) {
            return;
        }
        m_lister->deleteLater();
        m_lister = nullptr;
        m_waiting.reset();
        emit failed(QStringLiteral("%1 could not be started").arg(m_program));
    });
    m_lister->start(m_program, {QStringLiteral("--voices")});
}

void Speaker::say(const Utterance& utterance) {
    if (!m_voices) {
        // The voice is chosen once the list is known; only the latest announcement waits.
        m_waiting = utterance;
        listVoices();
        return;
    }
    speakNow(utterance);
}

void Speaker::speakNow(const Utterance& utterance) {
    // A new announcement cuts off the one before it, in the making or playing.
    if (m_speech) {
        // It goes once it has ended, even if the speaker goes first.
        QProcess* old = m_speech;
        m_speech = nullptr;
        // Cut loose first, so that the killed process neither reaches finishSpeech() nor reports a
        // failure. Without a parent it is not deleted while still running if the speaker is
        // destroyed.
        old->disconnect(this);
        old->setParent(nullptr);
        connect(old, &QProcess::finished, old, &QObject::deleteLater);
        old->kill();
    }
    // Covers an announcement whose process has already ended and which is now playing; the alert
    // sounds are not in this lane.
    m_mixer.stop(Mixer::Lane::Speech);
    QStringList arguments{QStringLiteral("--stdout"), QStringLiteral("-s"),
                          QString::number(kWordsPerMinute)};
    const QString voice = chooseVoice(*m_voices, utterance.language);
    if (!voice.isEmpty()) {
        arguments << QStringLiteral("-v") << voice;
    }
    // The double dash ends the options, so a text that begins with a hyphen is not read as one.
    arguments << QStringLiteral("--") << utterance.spoken;
    auto* process = new QProcess(this);
    // Set before the start, because the failure handler below compares against it and a failed
    // start can be reported early.
    m_speech = process;
    // The utterance is captured by copy, since the caller's object may be gone when the process
    // ends.
    connect(process, &QProcess::finished, this,
            [this, process, utterance] { finishSpeech(process, utterance); });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart && m_speech == process) {
            m_speech = nullptr;
            process->deleteLater();
            emit failed(QStringLiteral("%1 could not be started").arg(m_program));
        }
    });
    process->start(m_program, arguments);
}

void Speaker::finishSpeech(QProcess* process, const Utterance& utterance) {
    // Only the current process may speak; the result of a replaced one is dropped.
    if (m_speech != process) {
        return;
    }
    m_speech = nullptr;
    process->deleteLater();
    // Still readable after deleteLater(), which deletes the process only once control is back in
    // the event loop.
    const QByteArray wav = process->readAllStandardOutput();
    const std::optional<tones::Samples> samples = sounddecoder::decode(wav);
    // Sound that decodes is still refused if the program crashed or returned an error, as it may
    // be incomplete. Empty output has no samples and fails here too.
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0 || !samples) {
        emit failed(QStringLiteral("%1 made no speech for \"%2\": %3")
                        .arg(m_program, utterance.text,
                             QString::fromUtf8(process->readAllStandardError()).trimmed()));
        return;
    }
    m_output.wake();
    m_mixer.play(std::make_shared<const tones::Samples>(*samples),
                 static_cast<float>(utterance.volume), Mixer::Lane::Speech);
    emit speaking(utterance.text);
}

}  // namespace tablemark
