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

QVariantMap contentOf(const ProjectorFace& f) {
    QVariantList types;
    for (const ProjectorFace::TypeRow& t : f.types) {
        types.append(QVariantMap{{QStringLiteral("isAddon"), t.isAddon},
                                 {QStringLiteral("name"), t.name},
                                 {QStringLiteral("price"), t.price},
                                 {QStringLiteral("chips"), t.chips}});
    }
    QVariantList prizes;
    for (const ProjectorFace::PrizeRow& p : f.prizes) {
        prizes.append(QVariantMap{{QStringLiteral("place"), p.place},
                                  {QStringLiteral("amount"), p.amount},
                                  {QStringLiteral("rank"), p.rank}});
    }
    return {{QStringLiteral("empty"), f.empty},
            {QStringLiteral("cash"), f.cash},
            {QStringLiteral("accent"), f.accent},
            {QStringLiteral("title"), f.title},
            {QStringLiteral("round"), f.round},
            {QStringLiteral("totalEntries"), f.totalEntries},
            {QStringLiteral("playersIn"), f.playersIn},
            {QStringLiteral("rebuys"), f.rebuys},
            {QStringLiteral("addons"), f.addons},
            {QStringLiteral("lateReg"), f.lateReg},
            {QStringLiteral("registrationClosed"), f.registrationClosed},
            {QStringLiteral("types"), types},
            {QStringLiteral("centre"), static_cast<int>(f.centre)},
            {QStringLiteral("blinds"), f.blinds},
            {QStringLiteral("ante"), f.ante},
            {QStringLiteral("next"), f.next},
            {QStringLiteral("nextAnte"), f.nextAnte},
            {QStringLiteral("prizesShown"), f.prizesShown},
            {QStringLiteral("prizes"), prizes},
            {QStringLiteral("nextBreak"), f.nextBreak},
            {QStringLiteral("avgStack"), f.avgStack},
            {QStringLiteral("chips"), f.chips},
            {QStringLiteral("potCaption"), f.potCaption},
            {QStringLiteral("pot"), f.pot},
            {QStringLiteral("sessionTime"), f.sessionTime},
            {QStringLiteral("cashBlinds"), f.cashBlinds},
            {QStringLiteral("onBreak"), f.onBreak},
            {QStringLiteral("toBreak"), f.toBreak},
            {QStringLiteral("breakLeft"), f.breakLeft}};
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
    const QVariantMap content = contentOf(face);
    if (content != m_content) {
        m_content = content;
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
