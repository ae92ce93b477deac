/*
 * Turns timer snapshots into the values QML draws, and announces only those that changed. A
 * snapshot becomes a face that is kept, so the page timer and the minute timer can rebuild the
 * content from it without new data. Everything that alters the content goes through `showContent`,
 * which picks the page, builds a `ProjectorContent` and compares it with the last one. Backgrounds
 * take a separate path: a worker thread prepares the picture, and the result returns to the
 * application's thread before the view is touched.
 */
#include "ui/projector/projectorview.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>
#include <QTime>
#include <algorithm>

#include "bridge/commands.h"
#include "bridge/events.h"
#include "bridge/jsontext.h"
#include "engine/persist/jsonvalues.h"
#include "projector/projectorface.h"
#include "ui/projector/projectorpictures.h"

namespace tablemark {

namespace {

// Copies at most `count` rows, so the last page may be short, and a start past the end gives an
// empty list.
template <class Row, class Make>
QVariantList linesOf(const std::vector<Row>& rows, std::size_t from, std::size_t count, Make make) {
    QVariantList out;
    for (std::size_t i = from; i < rows.size() && i < from + count; ++i) {
        out.append(QVariant::fromValue(make(rows[i])));
    }
    return out;
}

// Rounds up: 7 rows at 3 a page give (7 + 2) / 3 = 3 pages, and no rows give 0.
int pagesOf(std::size_t rows, int perPage) {
    return static_cast<int>((rows + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
}

// "5–8 / 12": the rows a page shows, when there is more than one page.
QString pageText(int page, int perPage, std::size_t rows) {
    if (static_cast<int>(rows) <= perPage) {
        return {};
    }
    // Pages count from 0 but the text counts rows from 1: page 1 of 5 rows at 3 a page gives "4–5
    // / 5", the end being cut from 6 to 5.
    const int first = page * perPage + 1;
    const int last = std::min(static_cast<int>(rows), first + perPage - 1);
    return QStringLiteral("%1–%2 / %3").arg(first).arg(last).arg(rows);
}

// The face as QML reads it, with the bottom panel at `page` (counted over the payouts' pages,
// then the purchase types').
ProjectorContent contentOf(const ProjectorFace& f, int page, const QString& timeOfDay) {
    ProjectorContent c;
    constexpr int places = ProjectorView::kRowsPerPage;
    const int prizePages = pagesOf(f.prizes.size(), places);
    const int typePages = pagesOf(f.types.size(), ProjectorView::kTypesPerPage);
    c.panelShown = prizePages + typePages > 0;
    if (c.panelShown) {
        // The caller's counter only grows, so it is wrapped here. With 4 prizes and 3 types there
        // are 2 + 2 pages, and page 5 becomes 1, the second page of prizes. The check above keeps
        // the divisor from being 0.
        page %= prizePages + typePages;
        c.panel = page < prizePages ? 0 : 1;
        if (c.panel == 0) {
            const auto first = static_cast<std::size_t>(page * places);
            c.prizes = linesOf(f.prizes, first, static_cast<std::size_t>(places),
                               [](const ProjectorFace::PrizeRow& p) {
                                   return ProjectorPrizeLine{p.place, p.amount, p.rank};
                               });
            c.pageText = pageText(page, places, f.prizes.size());
        } else {
            // The types' pages follow the prizes': with 2 prize pages, page 3 is types page 1 and
            // starts at row 2.
            const int typePage = page - prizePages;
            const auto first = static_cast<std::size_t>(typePage * ProjectorView::kTypesPerPage);
            c.types = linesOf(f.types, first, ProjectorView::kTypesPerPage,
                              [](const ProjectorFace::TypeRow& t) {
                                  return ProjectorTypeLine{t.isAddon, t.name, t.price, t.chips};
                              });
            c.pageText = pageText(typePage, ProjectorView::kTypesPerPage, f.types.size());
        }
    }
    const auto seatLine = [](const ProjectorFace::SeatRow& r) {
        return ProjectorSeatLine{r.name, r.place};
    };
    constexpr int seatsPerPage = ProjectorView::kSeatsPerPage;
    // The order of these branches is the priority: news hides the seat list, which hides the
    // standings. News has a single page, so rows past `kSeatsPerPage` are not drawn and no page
    // text is set.
    if (!f.seatNews.empty()) {
        c.seatPanel = 1;
        c.seatRows = linesOf(f.seatNews, 0, static_cast<std::size_t>(seatsPerPage), seatLine);
    } else if (!f.seatList.empty()) {
        c.seatPanel = 2;
        const int seatPage = page % pagesOf(f.seatList.size(), seatsPerPage);
        c.seatRows = linesOf(f.seatList, static_cast<std::size_t>(seatPage * seatsPerPage),
                             static_cast<std::size_t>(seatsPerPage), seatLine);
        c.seatPageText = pageText(seatPage, seatsPerPage, f.seatList.size());
    } else if (!f.standings.empty()) {
        c.seatPanel = 3;
        const int standingsPage = page % pagesOf(f.standings.size(), seatsPerPage);
        c.seatRows = linesOf(f.standings, static_cast<std::size_t>(standingsPage * seatsPerPage),
                             static_cast<std::size_t>(seatsPerPage), seatLine);
        c.seatPageText = pageText(standingsPage, seatsPerPage, f.standings.size());
        c.seasonName = f.seasonName;
    }
    c.nextRows = linesOf(f.nextRows, 0, f.nextRows.size(), [](const ProjectorFace::NextRow& r) {
        return ProjectorNextLine{r.blinds, r.ante, r.duration, r.pause};
    });
    c.empty = f.empty;
    c.cash = f.cash;
    c.language = f.language;
    c.accent = f.accent;
    c.currency = f.currency;
    c.paused = f.paused;
    c.timeOfDay = timeOfDay;
    c.title = f.title;
    c.status = f.status;
    c.playersLeft = f.playersLeft;
    c.playersIn = f.playersIn;
    c.rebuys = f.rebuys;
    c.addons = f.addons;
    c.lateReg = f.lateReg;
    c.registrationClosed = f.registrationClosed;
    c.centre = static_cast<int>(f.centre);
    c.blinds = f.blinds;
    c.ante = f.ante;
    c.prizesShown = f.prizesShown;
    c.prizesEstimated = f.prizesEstimated;
    c.nextBreak = f.nextBreak;
    c.avgStack = f.avgStack;
    c.avgStackBlinds = f.avgStackBlinds;
    c.chips = f.chips;
    c.potCaption = f.potCaption;
    c.pot = f.pot;
    c.message = f.message;
    c.sessionTime = f.sessionTime;
    c.cashBlinds = f.cashBlinds;
    c.onBreak = f.onBreak;
    c.toBreak = f.toBreak;
    c.breakLeft = f.breakLeft;
    for (const QString& call : f.cashCalls) {
        c.cashCalls << call;
    }
    for (const ProjectorFace::WaitRow& w : f.waiting) {
        // Each waiting list goes to QML as a plain map, read there by the keys `game` and `names`.
        c.waitLists.append(
            QVariantMap{{QStringLiteral("game"), w.game}, {QStringLiteral("names"), w.names}});
    }
    return c;
}

// Milliseconds until the wall clock's next minute, and a little after it.
int untilNextMinute() {
    // At 10 seconds into a minute this gives 60000 - 10000 + 50 = 50050 ms. The extra 50 ms keep
    // the timer from firing just before the minute turns and showing the old time again.
    constexpr int kMinute = 60'000;
    const int intoMinute = QTime::currentTime().msecsSinceStartOfDay() % kMinute;
    return kMinute - intoMinute + 50;
}

}  // namespace

ProjectorView::ProjectorView(Bridge* bridge, QObject* parent) : QObject(parent) {
    m_pages.setInterval(kPageSeconds * 1000);
    connect(&m_pages, &QTimer::timeout, this, &ProjectorView::nextPage);
    m_minute.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &ProjectorView::showTimeOfDay);
    // Set before the first snapshot is shown, because the content built there includes it.
    m_timeOfDay = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m_minute.start(untilNextMinute());
    // A default snapshot gives the view a face and valid content before the first event, and also
    // when there is no bridge.
    showSnapshot(ProjectorSnapshot{});
    if (!bridge) {
        return;  // drawn from what it is given
    }
    // The listener captures `this`, so it must be removed before the view is gone; the destructor
    // does that with the returned function.
    m_stopSync = bridge->listen(events::kTimerSync, [this](const Json& payload) {
        showSnapshot(fieldio::fromJson<ProjectorSnapshot>(payload));
    });
    m_stopBackground = bridge->listen(events::kProjectorBg, [this](const Json& payload) {
        QString picture;
        // A payload without the field leaves the string empty, which clears the background.
        if (const Json* field = jsonvalues::field(payload, "background")) {
            jsonvalues::read(*field, picture);
        }
        showBackground(picture);
    });
    // The answer may come after the view is destroyed, and unlike the listeners it is not
    // cancelled, hence the `QPointer`.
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
    // Both functions are empty when the view was made without a bridge, and calling an empty one
    // would fail.
    if (m_stopSync) {
        m_stopSync();
    }
    if (m_stopBackground) {
        m_stopBackground();
    }
}

void ProjectorView::show(const QVariantMap& snapshot) {
    // Goes through JSON text so that the map is read by the same `fromJson` as a `timer-sync`
    // payload. Text that does not parse leaves the present face in place.
    const QByteArray json = QJsonDocument::fromVariant(snapshot).toJson(QJsonDocument::Compact);
    const Json parsed =
        parseJson(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
    if (!parsed.is_discarded()) {
        showSnapshot(fieldio::fromJson<ProjectorSnapshot>(parsed));
    }
}

void ProjectorView::showSnapshot(const ProjectorSnapshot& snapshot) {
    m_face = std::make_unique<ProjectorFace>(faceOf(snapshot));
    const ProjectorFace& face = *m_face;
    showContent();
    const int tone = static_cast<int>(face.tone);
    // The three values share one signal, so a change in one makes QML read all of them again.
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

void ProjectorView::showContent() {
    if (!m_face) {
        return;
    }
    // Takes the larger page count of the bottom panel and the seat lists. News counts as 0 because
    // it does not turn pages.
    const int pages = std::max(
        pagesOf(m_face->prizes.size(), kRowsPerPage) + pagesOf(m_face->types.size(), kTypesPerPage),
        m_face->seatNews.empty()
            ? pagesOf(std::max(m_face->seatList.size(), m_face->standings.size()), kSeatsPerPage)
            : 0);
    // A running timer is left alone: restarting it with every snapshot would keep its interval
    // from ever running out.
    if (pages > 1 && !m_pages.isActive()) {
        m_pages.start();
    } else if (pages <= 1) {
        m_pages.stop();
        // A later rotation then begins at its first page.
        m_page = 0;
    }
    ProjectorContent content = contentOf(*m_face, m_page, m_timeOfDay);
    if (content != m_content) {
        m_content = std::move(content);
        emit contentChanged();
    }
}

void ProjectorView::nextPage() {
    ++m_page;
    showContent();
}

void ProjectorView::showTimeOfDay() {
    m_timeOfDay = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // The timer is single-shot and set anew from the clock each time, so delays do not add up.
    m_minute.start(untilNextMinute());
    showContent();
}

void ProjectorView::showBackground(const QString& background) {
    if (background == m_background) {
        return;
    }
    // Stored before the work starts, because the result is checked against it on return.
    m_background = background;
    emit backgroundChanged();
    if (background.isEmpty()) {
        m_picture.clear();
        emit pictureChanged();
        return;
    }
    // Decoded and paled away from the windows' thread; only the latest picture is shown.
    QPointer<ProjectorView> self(this);
    // The worker only carries `self` along and does not look into it. Until the result arrives,
    // the previous picture stays on show.
    QThreadPool::globalInstance()->start([self, background] {
        const QImage prepared = ProjectorPictures::prepare(background);
        QMetaObject::invokeMethod(
            qApp,
            [self, background, prepared] {
                // If A is replaced by B while A is being decoded, A's result finds B here and is
                // dropped. Calling `keep` for it would also throw out B's picture if that was
                // already stored.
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
