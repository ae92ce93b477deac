/*
 * Keeps one laid-out document and turns its current page into a picture for QML, while printing
 * and PDF output work from the document itself. show() replaces the document and returns to the
 * first page; setPage() redraws only when the page really changes. print() runs to its end within
 * the call, but saveTo() finishes in a callback, with m_saving set in between to hold off a second
 * save.
 */
#include "ui/components/printpreview.h"

#include <QBuffer>
#include <QDir>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "bridge/userfiles.h"
#include "engine/notices.h"
#include "printing/printdocument.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// The preview's width in pixels: a sheet readable in the dialog.
constexpr int kPreviewWidth = 620;

}  // namespace

PrintPreview::PrintPreview(const StringLookup& strings, UserFiles& files, Notices& notices,
                           QObject* parent)
    : QObject(parent), m_strings(strings), m_files(files), m_notices(notices) {}

// Defined here because the unique_ptr needs the complete PrintDocument to delete it, and the
// header only declares that class.
PrintPreview::~PrintPreview() = default;

int PrintPreview::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

double PrintPreview::pageAspect() const {
    // Without a document the default sheet size stands in, so the ratio stays usable.
    const QSizeF size = m_document ? m_document->pageSize()
                                   : QSizeF(printing::PrintDocument::kPageWidth,
                                            printing::PrintDocument::kPageHeight);
    return size.height() / size.width();
}

QString PrintPreview::pageText() const {
    return m_strings.t(QStringLiteral("seating.pageOf")).arg(m_page + 1).arg(pageCount());
}

void PrintPreview::setPage(int page) {
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs its
    // bounds in order. With three pages, 7 becomes 2.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (page != m_page) {
        m_page = page;
        drawPage();
    }
}

bool PrintPreview::show(std::unique_ptr<printing::PrintDocument> document, const QString& title,
                        const QString& fileName, const QString& emptyKey) {
    m_document = std::move(document);
    m_title = title;
    m_fileName = fileName;
    m_page = 0;
    emit documentChanged();
    // Called directly, since setPage(0) would skip the redraw when the old document was already on
    // its first page.
    drawPage();
    if (!m_document) {
        m_notices.post(m_strings.t(emptyKey));
    }
    return m_document != nullptr;
}

void PrintPreview::drawPage() {
    // Cleared first, so that losing the document also removes its last picture.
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

void PrintPreview::print() {
    if (!m_document) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document->title());
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(m_title);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (printing::paintAll(*m_document, printer)) {
        m_notices.post(m_strings.t(QStringLiteral("seating.printed")).arg(m_title));
    } else {
        m_notices.post(
            m_strings.t(QStringLiteral("seating.printFailed")).arg(printer.printerName()));
    }
}

void PrintPreview::saveTo(const QUrl& file) {
    const QString path = file.toLocalFile();
    if (!m_document || m_saving) {
        return;
    }
    if (path.isEmpty()) {
        m_notices.post(m_strings.t(textKey("fileDialog.nothingChosen")));
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // The bytes are complete before writing begins, so showing another document meanwhile does not
    // alter the file.
    QByteArray bytes = printing::pdfBytes(*m_document);
    if (bytes.isEmpty()) {
        m_notices.post(m_strings.t(textKey("setup.exportFailed"))
                           .arg(shown, m_strings.t(QStringLiteral("seating.pdfFailed"))));
        return;
    }
    // Raised before the write starts, so the callback's reset comes after it even if it runs at
    // once.
    m_saving = true;
    emit savingChanged();
    // The preview may be destroyed before the write ends; the QPointer then turns null and the
    // callback leaves without touching it.
    m_files.write(
        path, std::move(bytes),
        [self = QPointer<PrintPreview>(this), shown](const QString& failure) {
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
