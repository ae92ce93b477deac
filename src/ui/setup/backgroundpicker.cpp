/*
 * Takes a picture file through an asynchronous chain and mirrors the tournament's background for
 * QML. A chosen file is read as a data URL, checked to be a picture, handed to the host, and
 * written into the tournament config only after the host reports success. The image shown comes
 * back through the store's change signal, not from the chain itself. The busy flag spans a whole
 * chain and turns away a second one. Callbacks hold guarded pointers, because the picker or the
 * store may be gone when an answer arrives.
 */
#include "ui/setup/backgroundpicker.h"

#include <QBuffer>
#include <QImageReader>

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "bridge/userfiles.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

BackgroundPicker::BackgroundPicker(TournamentStore& tournament, Bridge& bridge, UserFiles& files,
                                   const StringLookup& strings, QObject* parent)
    : QObject(parent),
      m_tournament(tournament),
      m_bridge(bridge),
      m_files(files),
      m_strings(strings),
      m_image(tournament.state().config.backgroundImage) {
    // The store's signal does not say what changed, so the picture is compared with the last one
    // seen; other edits then do not make QML reload a large data URL.
    connect(&tournament, &TournamentStore::changed, this, [this] {
        if (m_tournament.state().config.backgroundImage != m_image) {
            m_image = m_tournament.state().config.backgroundImage;
            emit imageChanged();
        }
    });
}

bool BackgroundPicker::hasImage() const {
    return !m_image.isEmpty();
}

QString BackgroundPicker::image() const {
    return m_image;
}

QUrl BackgroundPicker::picturesFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(folder.isEmpty() ? QDir::homePath() : folder);
}

// Expects base64 after the first comma; text without a comma is refused.
bool BackgroundPicker::isPicture(const QByteArray& dataUrl) {
    const qsizetype comma = dataUrl.indexOf(',');
    if (comma < 0) {
        return false;
    }
    // The default decoding skips characters that are not base64 instead of failing, so damaged
    // data is left for the image reader to refuse.
    QByteArray bytes = QByteArray::fromBase64(dataUrl.mid(comma + 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A format whose reader cannot report a size is refused too, since its size comes back
    // invalid.
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

void BackgroundPicker::setError(const QString& error) {
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}

void BackgroundPicker::setBusy(bool busy) {
    if (busy != m_busy) {
        m_busy = busy;
        emit busyChanged();
    }
}

void BackgroundPicker::choose(const QUrl& file) {
    const QString path = file.toLocalFile();
    // A URL that is not a local file gives an empty path, and such a choice is dropped without an
    // error.
    if (path.isEmpty() || m_busy) {
        return;
    }
    setError(QString());
    // Set before the read starts, so that a callback that ran at once would still be the last to
    // touch the flag; in the other order busy could stay on for good.
    setBusy(true);
    m_files.read(path, kMaxFileBytes, UserFiles::Encoding::DataUrl,
                 [self = QPointer<BackgroundPicker>(this)](const UserFiles::ReadResult& result) {
                     if (!self) {
                         return;
                     }
                     using Status = UserFiles::ReadResult::Status;
                     if (result.status != Status::Read) {
                         self->setBusy(false);
                         self->setError(self->m_strings.t(result.status == Status::TooLarge
                                                              ? textKey("ui.fileTooLarge")
                                                              : textKey("ui.fileReadError")));
                         return;
                     }
                     if (!isPicture(result.content)) {
                         self->setBusy(false);
                         self->setError(self->m_strings.t(textKey("ui.fileNotAPicture")));
                         return;
                     }
                     // Busy stays on here: the answer to the host call in store() ends it.
                     self->store(QString::fromLatin1(result.content));
                 });
}

// The data URL is captured by value because the host's answer may come after this method has
// returned. On failure the config keeps its former picture and the host's error text is shown.
void BackgroundPicker::store(const QString& dataUrl) {
    m_bridge.call(
        commands::name(Command::SaveProjectorBackground), Json{{"data", dataUrl.toStdString()}},
        [self = QPointer<BackgroundPicker>(this),
         tournament = QPointer<TournamentStore>(&m_tournament), dataUrl](const CallResult& result) {
            // The host kept it: the settings follow even if the card has gone.
            if (result.ok && tournament) {
                tournament->updateConfig([&](TournamentConfig& c) { c.backgroundImage = dataUrl; });
            }
            if (self) {
                self->setError(result.ok ? QString() : result.error);
                self->setBusy(false);
            }
        });
}

// The config is cleared only after the host has dropped its picture, so a failed call leaves the
// picture in place with the error beside it.
void BackgroundPicker::remove() {
    if (m_busy) {
        return;
    }
    setError(QString());
    setBusy(true);
    m_bridge.call(
        commands::name(Command::ClearProjectorBackground), Json::object(),
        [self = QPointer<BackgroundPicker>(this),
         tournament = QPointer<TournamentStore>(&m_tournament)](const CallResult& result) {
            if (result.ok && tournament) {
                tournament->updateConfig([](TournamentConfig& c) { c.backgroundImage.clear(); });
            }
            if (self) {
                self->setError(result.ok ? QString() : result.error);
                self->setBusy(false);
            }
        });
}

// Static, so it needs no picker: the picture goes into the config, and a picker follows through
// the store's signal. A failure is only logged, and an empty answer leaves the config as it is.
void BackgroundPicker::loadKeptPicture(Bridge& bridge, TournamentStore& tournament) {
    QPointer<TournamentStore> target(&tournament);
    bridge.call(commands::name(Command::LoadProjectorBackground), Json::object(),
                [target](const CallResult& result) {
                    if (!result.ok) {
                        qWarning().noquote() << "[projector-bg] load failed" << result.error;
                        return;
                    }
                    if (target && result.value.is_string() &&
                        !result.value.get<std::string>().empty()) {
                        const QString picture =
                            QString::fromStdString(result.value.get<std::string>());
                        target->updateConfig(
                            [&](TournamentConfig& c) { c.backgroundImage = picture; });
                    }
                });
}

}  // namespace tablemark
