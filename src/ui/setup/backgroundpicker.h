#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace tablemark {

class Bridge;
class StringLookup;
class TournamentStore;
class UserFiles;

// The projector background card's backend: picks a picture file, has the host keep it and puts
// it into the settings, or has the host drop it. The error text and the busy flag live as long
// as the card.
class BackgroundPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // The picture as a data URL, for the preview.
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)
public:
    // Larger picture files are refused before they are read.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    // Whether a data URL holds a picture Qt can read (its header is checked, not the whole
    // image): anything else would be kept and shown as an empty projector.
    static bool isPicture(const QByteArray& dataUrl);

    // Works on the application's stores.
    BackgroundPicker(TournamentStore& tournament, Bridge& bridge, UserFiles& files,
                     const StringLookup& strings, QObject* parent = nullptr);

    bool hasImage() const;
    QString image() const;
    QString error() const { return m_error; }
    bool busy() const { return m_busy; }
    QUrl picturesFolder() const;

    Q_INVOKABLE void choose(const QUrl& file);
    Q_INVOKABLE void remove();
    // The chooser opens: an old error goes.
    Q_INVOKABLE void clearError() { setError(QString()); }

    // At start: shows the kept projector picture again, once the host has read it.
    static void loadKeptPicture(Bridge& bridge, TournamentStore& tournament);

signals:
    void imageChanged();
    void errorChanged();
    void busyChanged();

private:
    void setError(const QString& error);
    void setBusy(bool busy);
    void store(const QString& dataUrl);

    TournamentStore& m_tournament;
    Bridge& m_bridge;
    UserFiles& m_files;
    const StringLookup& m_strings;
    QString m_error;
    bool m_busy = false;
    QString m_image;
};

}  // namespace tablemark
