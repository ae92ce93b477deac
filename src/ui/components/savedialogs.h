#pragma once

#include <QString>
#include <QUrl>

class QObject;

// What the save dialogs of the windows share.
namespace tablemark::savedialogs {

// The operator's documents folder (the home folder when there is none).
QUrl documentsFolder();
// Fills the name field of an open save dialog with `name`. Qt draws a dialog of its own in the
// window when the platform has none; its name field shows the dialog's `fileName`, which is
// what it saves under, and a preselected file would have to exist already.
void offerFileName(QObject* dialog, const QString& name);

}  // namespace tablemark::savedialogs
