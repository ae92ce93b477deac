#include "ui/projector/projectorview.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>

#include "bridge/commands.h"
#include "bridge/events.h"
#include "bridge/jsontext.h"
#include "engine/persist/jsonvalues.h"
#include "projector/projectorface.h"
#include "ui/projector/projectorpictures.h"

namespace tablemark {

namespace {

ProjectorContent contentOf(const ProjectorFace& f) {
    ProjectorContent c;
    for (const ProjectorFace::TypeRow& t : f.types) {
        c.types.append(QVariant::fromValue(ProjectorTypeLine{t.isAddon, t.name, t.price, t.chips}));
    }
    for (const ProjectorFace::PrizeRow& p : f.prizes) {
        c.prizes.append(QVariant::fromValue(ProjectorPrizeLine{p.place, p.amount, p.rank}));
    }
    c.empty = f.empty;
    c.cash = f.cash;
    c.accent = f.accent;
    c.title = f.title;
    c.round = f.round;
    c.totalEntries = f.totalEntries;
    c.playersIn = f.playersIn;
    c.rebuys = f.rebuys;
    c.addons = f.addons;
    c.lateReg = f.lateReg;
    c.registrationClosed = f.registrationClosed;
    c.centre = static_cast<int>(f.centre);
    c.blinds = f.blinds;
    c.ante = f.ante;
    c.next = f.next;
    c.nextAnte = f.nextAnte;
    c.prizesShown = f.prizesShown;
    c.nextBreak = f.nextBreak;
    c.avgStack = f.avgStack;
    c.chips = f.chips;
    c.potCaption = f.potCaption;
    c.pot = f.pot;
    c.sessionTime = f.sessionTime;
    c.cashBlinds = f.cashBlinds;
    c.onBreak = f.onBreak;
    c.toBreak = f.toBreak;
    c.breakLeft = f.breakLeft;
    return c;
}

}  // namespace

ProjectorView::ProjectorView(Bridge* bridge, QObject* parent) : QObject(parent) {
    showSnapshot(ProjectorSnapshot{});
    if (!bridge) {
        return;  // drawn from what it is given
    }
    m_stopSync = bridge->listen(events::kTimerSync, [this](const Json& payload) {
        showSnapshot(fieldio::fromJson<ProjectorSnapshot>(payload));
    });
    m_stopBackground = bridge->listen(events::kProjectorBg, [this](const Json& payload) {
        QString picture;
        if (const Json* field = jsonvalues::field(payload, "background")) {
            jsonvalues::read(*field, picture);
        }
        showBackground(picture);
    });
    bridge->call(
        commands::name(Command::LoadProjectorBackground), Json::object(),
        [self = QPointer<ProjectorView>(this)](const CallResult& result) {
            // A failed load leaves the window without a picture, silently.
            if (self && result.ok && result.value.is_string() &&
                !result.value.get<std::string>().empty()) {
                self->showBackground(QString::fromStdString(result.value.get<std::string>()));
            }
        });
}

ProjectorView::~ProjectorView() {
    if (m_stopSync) {
        m_stopSync();
    }
    if (m_stopBackground) {
        m_stopBackground();
    }
}

void ProjectorView::show(const QVariantMap& snapshot) {
    const QByteArray json = QJsonDocument::fromVariant(snapshot).toJson(QJsonDocument::Compact);
    const Json parsed =
        parseJson(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
    if (!parsed.is_discarded()) {
        showSnapshot(fieldio::fromJson<ProjectorSnapshot>(parsed));
    }
}

void ProjectorView::showSnapshot(const ProjectorSnapshot& snapshot) {
    const ProjectorFace face = faceOf(snapshot);
    ProjectorContent content = contentOf(face);
    if (content != m_content) {
        m_content = std::move(content);
        emit contentChanged();
    }
    const int tone = static_cast<int>(face.tone);
    if (face.clockText != m_clockText || tone != m_tone || face.ringColor != m_ringColor) {
        m_clockText = face.clockText;
        m_tone = tone;
        m_ringColor = face.ringColor;
        emit clockChanged();
    }
    if (face.progress != m_progress) {
        m_progress = face.progress;
        emit progressChanged();
    }
}

void ProjectorView::showBackground(const QString& background) {
    if (background == m_background) {
        return;
    }
    m_background = background;
    emit backgroundChanged();
    if (background.isEmpty()) {
        m_picture.clear();
        emit pictureChanged();
        return;
    }
    // Decoded and paled away from the windows' thread; only the latest picture is shown.
    QPointer<ProjectorView> self(this);
    QThreadPool::globalInstance()->start([self, background] {
        const QImage prepared = ProjectorPictures::prepare(background);
        QMetaObject::invokeMethod(
            qApp,
            [self, background, prepared] {
                if (!self || self->m_background != background) {
                    return;
                }
                self->m_picture = prepared.isNull() ? QString() : ProjectorPictures::keep(prepared);
                emit self->pictureChanged();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tablemark
