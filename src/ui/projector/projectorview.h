#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <memory>

#include "bridge/bridge.h"
#include "projector/projectorsnapshot.h"
#include "ui/projector/projectorrows.h"

namespace tablemark {

struct ProjectorFace;

// The projector window's view model: it holds only the latest snapshot and background, from the
// `timer-sync` and `projector-bg` events and one background load at start, and hands QML the
// face to draw. It reads no store. What did not change is not announced: the clock text and the
// progress once a second, the time of day once a minute, the payouts' page every
// `kPageSeconds` when they take more than one, the rest only when it differs.
class ProjectorView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    // The face's texts and flags by name (see ProjectorFace).
    Q_PROPERTY(tablemark::ProjectorContent content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged)
    Q_PROPERTY(int tone READ tone NOTIFY clockChanged)
    Q_PROPERTY(QString ringColor READ ringColor NOTIFY clockChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
    // The background as the room sees it (paled and dimmed), or "" for none.
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged)
public:
    static constexpr int kPageSeconds = 8;
    // Places, or purchase types, on one page of the bottom panel.
    static constexpr int kRowsPerPage = 3;
    static constexpr int kTypesPerPage = 2;
    // The seats in the bottom third: three columns of five.
    static constexpr int kSeatsPerPage = 15;

    // Listens on the application's bridge.
    explicit ProjectorView(Bridge* bridge, QObject* parent = nullptr);
    ~ProjectorView() override;

    const ProjectorContent& content() const { return m_content; }
    QString clockText() const { return m_clockText; }
    int tone() const { return m_tone; }
    QString ringColor() const { return m_ringColor; }
    double progress() const { return m_progress; }
    QString background() const { return m_background; }
    QString picture() const { return m_picture; }

    // A snapshot as `timer-sync` carries it (tests feed the view directly).
    Q_INVOKABLE void show(const QVariantMap& snapshot);
    void showSnapshot(const ProjectorSnapshot& snapshot);
    Q_INVOKABLE void showBackground(const QString& background);
    // The panel's next page (the rotation's step; tests call it directly).
    Q_INVOKABLE void nextPage();

signals:
    void contentChanged();
    void clockChanged();
    void progressChanged();
    void backgroundChanged();
    void pictureChanged();

private:
    void showContent();
    void showTimeOfDay();

    RemoveListener m_stopSync;
    std::unique_ptr<ProjectorFace> m_face;
    int m_page = 0;
    QTimer m_pages;
    QTimer m_minute;
    QString m_timeOfDay;
    RemoveListener m_stopBackground;
    ProjectorContent m_content;
    QString m_clockText;
    int m_tone = -1;
    QString m_ringColor;
    double m_progress = -1;
    QString m_background;
    QString m_picture;
};

}  // namespace tablemark
