#include "ui/seating/seatingprint.h"

#include <QBuffer>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "bridge/userfiles.h"
#include "engine/notices.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seating.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "printing/seatcards.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// The preview's width in pixels: a sheet readable in the dialog.
constexpr int kPreviewWidth = 620;

}  // namespace

SeatingPrint::SeatingPrint(const TournamentStore& tournament, const PlayersStore& players,
                           const StringLookup& strings, const TimeSource& time, UserFiles& files,
                           Notices& notices, QObject* parent)
    : QObject(parent),
      m_tournament(tournament),
      m_players(players),
      m_strings(strings),
      m_time(time),
      m_files(files),
      m_notices(notices) {}

SeatingPrint::~SeatingPrint() = default;

QString SeatingPrint::title() const {
    return m_strings.t(m_kind == MovesSlip ? QStringLiteral("seating.printMoves")
                                           : QStringLiteral("seating.printCards"));
}

int SeatingPrint::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

QString SeatingPrint::pageText() const {
    return m_strings.t(QStringLiteral("seating.pageOf")).arg(m_page + 1).arg(pageCount());
}

QString SeatingPrint::fileName() const {
    return m_kind == MovesSlip ? QStringLiteral("moves.pdf") : QStringLiteral("seat-cards.pdf");
}

void SeatingPrint::setPage(int page) {
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (page != m_page) {
        m_page = page;
        drawPage();
    }
}

void SeatingPrint::drawPage() {
    m_pageImage.clear();
    if (m_document) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        printing::pageImage(*m_document, m_page, kPreviewWidth).save(&buffer, "PNG");
        m_pageImage =
            QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }
    emit pageChanged();
}

bool SeatingPrint::prepare(int kind) {
    m_kind = kind == MovesSlip ? MovesSlip : SeatCards;
    m_document.reset();
    m_page = 0;
    const auto& seating = m_tournament.state().seating;
    const auto nameOf = [&](const QString& id) {
        const int row = m_players.indexOf(id);
        return row >= 0 ? m_players.players()[static_cast<std::size_t>(row)].name : QString();
    };
    printing::SeatWords words;
    words.event = m_tournament.state().config.name;
    if (words.event.isEmpty()) {
        words.event = m_strings.t(QStringLiteral("seating.title"));
    }
    words.time =
        QDateTime::fromMSecsSinceEpoch(m_time.now()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    words.table = m_strings.t(QStringLiteral("seating.cardTable"));
    words.seat = m_strings.t(QStringLiteral("seating.cardSeat"));
    words.movesTitle = m_strings.t(QStringLiteral("seating.moves"));
    words.from = m_strings.t(QStringLiteral("seating.from"));
    words.to = m_strings.t(QStringLiteral("seating.to"));
    words.player = m_strings.t(QStringLiteral("seating.player"));
    words.page = m_strings.t(QStringLiteral("seating.pageOf"));
    if (seating && m_kind == SeatCards && !seating->players.empty()) {
        std::vector<printing::SeatCard> cards;
        for (const SeatedPlayer& p : seating->players) {
            cards.push_back({nameOf(p.playerId), p.table, p.seat});
        }
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
            return std::pair(a.table, a.seat) < std::pair(b.table, b.seat);
        });
        m_document = std::make_unique<printing::SeatCards>(std::move(cards), words);
    } else if (seating && m_kind == MovesSlip && !seating->pending.moves.empty()) {
        std::vector<printing::SlipMove> moves;
        for (const SeatMove& m : seating->pending.moves) {
            moves.push_back({nameOf(m.playerId), m.fromTable, m.fromSeat, m.toTable, m.toSeat});
        }
        m_document = std::make_unique<printing::MovesSlip>(std::move(moves), words);
    }
    emit documentChanged();
    drawPage();
    if (!m_document) {
        m_notices.post(m_strings.t(QStringLiteral("seating.nothingToPrint")));
    }
    return m_document != nullptr;
}

void SeatingPrint::print() {
    if (!m_document) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document->title());
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (printing::paintAll(*m_document, printer)) {
        m_notices.post(m_strings.t(QStringLiteral("seating.printed")).arg(title()));
    } else {
        m_notices.post(
            m_strings.t(QStringLiteral("seating.printFailed")).arg(printer.printerName()));
    }
}

void SeatingPrint::saveTo(const QUrl& file) {
    const QString path = file.toLocalFile();
    if (!m_document || m_saving) {
        return;
    }
    if (path.isEmpty()) {
        m_notices.post(m_strings.t(textKey("fileDialog.nothingChosen")));
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes = printing::pdfBytes(*m_document);
    if (bytes.isEmpty()) {
        m_notices.post(m_strings.t(textKey("setup.exportFailed"))
                           .arg(shown, m_strings.t(QStringLiteral("seating.pdfFailed"))));
        return;
    }
    m_saving = true;
    emit savingChanged();
    m_files.write(
        path, std::move(bytes),
        [self = QPointer<SeatingPrint>(this), shown](const QString& failure) {
            if (!self) {
                return;
            }
            self->m_saving = false;
            emit self->savingChanged();
            self->m_notices.post(
                failure.isEmpty()
                    ? self->m_strings.t(textKey("seating.saved")).arg(shown)
                    : self->m_strings.t(textKey("setup.exportFailed")).arg(shown, failure));
        });
}

}  // namespace tablemark
