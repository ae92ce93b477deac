#pragma once

#include <QObject>
#include <QThread>

namespace tablemark {

class Mixer;
class SinkRunner;

// The one audio output of the main window: a Qt Multimedia sink that pulls the mixer's sum on
// a thread of its own. It opens on the first sound and closes after a few quiet seconds, so a
// resting clock keeps no audio stream awake. Without an audio device it stays silent and tries
// again with the next sound (a speaker plugged in mid-evening is found).
class AudioOutput : public QObject {
    Q_OBJECT
public:
    explicit AudioOutput(Mixer& mixer, QObject* parent = nullptr);
    ~AudioOutput() override;

    // Something is about to play: opens the output if it is not open. Returns at once.
    void wake();

signals:
    // The output could not be opened: the reason, for the log.
    void unavailable(const QString& reason);

private:
    QThread m_thread;
    SinkRunner* m_runner;  // lives on m_thread
};

}  // namespace tablemark
