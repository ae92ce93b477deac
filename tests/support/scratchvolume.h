#pragma once

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tablemark::test {

// A small tmpfs on a temporary folder, for a full or read-only disk. Mounting needs root (or the
// mount capability); without it `usable()` is false and the test skips itself.
class ScratchVolume {
public:
    explicit ScratchVolume(int sizeKb) : m_options("size=" + std::to_string(sizeKb) + "k") {
        m_mounted = m_base.isValid() && ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs",
                                                0, m_options.c_str()) == 0;
    }
    ~ScratchVolume() {
        if (m_mounted) {
            ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    ScratchVolume(const ScratchVolume&) = delete;
    ScratchVolume& operator=(const ScratchVolume&) = delete;

    bool usable() const { return m_mounted; }
    QString path() const { return m_base.path(); }

    bool setReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, path().toLocal8Bit().constData(), nullptr, flags,
                       m_options.c_str()) == 0;
    }

    // Takes every free byte with a filler file.
    void fill() {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::Append)) {
            return;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // A last partial block may still fit.
        filler.write(QByteArray(1, 'x'));
        filler.flush();
    }
    void freeSpace() { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return path() + "/filler"; }

    QTemporaryDir m_base;
    std::string m_options;
    bool m_mounted = false;
};

}  // namespace tablemark::test
