#pragma once

#include <QUrl>

// What the file dialogs of the windows share.
namespace tablemark::savedialogs {

// The operator's documents folder (the home folder when there is none).
QUrl documentsFolder();

}  // namespace tablemark::savedialogs
