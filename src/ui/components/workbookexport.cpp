/*
 * Turns a workbook into bytes in memory, hands them to the file writer and reports the outcome as
 * a notice. A missing path or a failed conversion is reported at once and returns false; after
 * that, the result arrives in the callback.
 */
#include "ui/components/workbookexport.h"

#include <QDir>
#include <QPointer>

#include "bridge/userfiles.h"
#include "engine/notices.h"
#include "reports/export/xlsxfile.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

bool exportWorkbook(const workbook::Workbook& book, const QUrl& file, UserFiles& files,
                    Notices& notices, const StringLookup& strings, QObject* context,
                    std::function<void()> finished, const char* savedKey) {
    const QString path = file.toLocalFile();
    if (path.isEmpty()) {
        notices.post(strings.t(textKey("fileDialog.nothingChosen")));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes;
    const QString error = xlsxfile::bytes(book, bytes);
    if (!error.isEmpty()) {
        // The two-argument arg() fills both places in one pass, so a "%1" inside the path is not
        // replaced.
        notices.post(strings.t(textKey("setup.exportFailed")).arg(shown, error));
        return false;
    }
    // The file is replaced whole or left as it was; the answer comes back here.
    files.write(
        path, std::move(bytes),
        [context = QPointer<QObject>(context), finished = std::move(finished), shown,
         notices = QPointer<Notices>(&notices), strings = QPointer<const StringLookup>(&strings),
         savedKey](const QString& failure) {
            // `finished` runs on failure too, before the notice is posted.
            if (context) {
                finished();
            }
            if (!notices || !strings) {
                return;
            }
            notices->post(failure.isEmpty()
                              ? strings->t(QString::fromLatin1(savedKey)).arg(shown)
                              : strings->t(textKey("setup.exportFailed")).arg(shown, failure));
        });
    return true;
}

}  // namespace tablemark
