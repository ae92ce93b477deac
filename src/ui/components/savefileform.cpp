/*
 * Keeps a folder listing, a typed name and an unanswered replace question in step while the
 * operator picks where to save. Folder moves end in show(), which reads the disk again and drops
 * the question, since it concerned a file in the earlier listing. choose() runs its checks in
 * order and stops at the first that refuses; once they pass, it stores the folder in the settings
 * and publishes the file's URL. Writing the file is left to whoever reads that URL.
 */
#include "ui/components/savefileform.h"

#include <QDir>
#include <QFileInfo>

#include "engine/settings/settingsstore.h"
#include "ui/components/savedialogs.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

SaveFileForm::SaveFileForm(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {}

void SaveFileForm::setSuffix(const QString& suffix) {
    if (m_suffix != suffix) {
        m_suffix = suffix;
        emit suffixChanged();
        // The file list is filtered by suffix, so the same folder has to be read again.
        show(m_folder);
    }
}

void SaveFileForm::setFileName(const QString& name) {
    if (m_fileName != name) {
        m_fileName = name;
        emit fileNameChanged();
        // The question was about the previous name, so a new name has to be checked afresh.
        setAskingToReplace(false);
    }
}

bool SaveFileForm::canGoUp() const {
    // An empty path is tested first because QDir takes it as the current directory, which would
    // offer a parent.
    return !m_folder.isEmpty() && !QDir(m_folder).isRoot();
}

void SaveFileForm::start(const QString& suggestedName) {
    const QString kept = m_settings.state().saveFolder;
    const QString folder = !kept.isEmpty() && QFileInfo(kept).isDir()
                               ? kept
                               : savedialogs::documentsFolder().toLocalFile();
    setError(QString());
    setAskingToReplace(false);
    setFileName(suggestedName);
    show(folder);
}

void SaveFileForm::enter(const QString& name) {
    goTo(QDir(m_folder).filePath(name));
}

void SaveFileForm::goUp() {
    if (canGoUp()) {
        QDir up(m_folder);
        up.cdUp();
        show(up.absolutePath());
    }
}

bool SaveFileForm::goTo(const QString& path) {
    const QString expanded = path.trimmed().startsWith(QLatin1Char('~'))
                                 ? QDir::homePath() + path.trimmed().mid(1)
                                 : path.trimmed();
    // A relative path is resolved against the folder shown and an absolute one is kept: with
    // /home/a shown, "b" gives /home/a/b.
    const QFileInfo info(QDir(m_folder).absoluteFilePath(expanded));
    // Empty text needs its own test: resolved against the folder shown it would name that folder
    // and pass.
    if (expanded.isEmpty() || !info.isDir()) {
        setError(QString::fromLatin1(textKey("fileDialog.noSuchFolder")));
        emit folderChanged();  // the field shows the folder again
        return false;
    }
    setError(QString());
    show(info.absoluteFilePath());
    return true;
}

bool SaveFileForm::choose(bool replace) {
    QString name = m_fileName.trimmed();
    if (name.isEmpty()) {
        setError(QString::fromLatin1(textKey("fileDialog.noName")));
        return false;
    }
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        setError(QString::fromLatin1(textKey("fileDialog.badName")));
        return false;
    }
    const QString dotted = QLatin1Char('.') + m_suffix;
    // The comparison ignores case: with suffix xlsx, "cup" becomes "cup.xlsx" while "Cup.XLSX"
    // stays as typed.
    if (!m_suffix.isEmpty() && !name.endsWith(dotted, Qt::CaseInsensitive)) {
        name += dotted;
    }
    // The folder may have been removed since it was listed, so the disk is asked again.
    const QFileInfo folder(m_folder);
    if (m_folder.isEmpty() || !folder.isDir()) {
        setError(QString::fromLatin1(textKey("fileDialog.noSuchFolder")));
        return false;
    }
    const QFileInfo target(QDir(m_folder).filePath(name));
    // Tested before exists(), which is also true for a folder, so `replace` cannot get past it.
    if (target.isDir()) {
        setError(QString::fromLatin1(textKey("fileDialog.isFolder")));
        return false;
    }
    if (target.exists() && !replace) {
        setError(QString());
        setAskingToReplace(true);
        return false;
    }
    setError(QString());
    setAskingToReplace(false);
    if (m_settings.state().saveFolder != m_folder) {
        m_settings.setSaveFolder(m_folder);
    }
    // Set last, so a refused choice leaves the previous URL in place.
    m_chosenFile = QUrl::fromLocalFile(target.absoluteFilePath());
    emit chosenFileChanged();
    return true;
}

void SaveFileForm::cancelReplace() {
    setAskingToReplace(false);
}

void SaveFileForm::show(const QString& folder) {
    m_folder = folder.isEmpty() ? folder : QDir::cleanPath(folder);
    m_folders.clear();
    m_files.clear();
    if (!m_folder.isEmpty()) {
        const QDir dir(m_folder);
        m_folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        if (!m_suffix.isEmpty()) {
            m_files = dir.entryList({QStringLiteral("*.") + m_suffix}, QDir::Files,
                                    QDir::Name | QDir::IgnoreCase);
        }
    }
    setAskingToReplace(false);
    // Emitted even for an unchanged path, after both lists are filled, because the lists and
    // canGoUp share this signal.
    emit folderChanged();
}

void SaveFileForm::setError(const QString& key) {
    if (m_error != key) {
        m_error = key;
        emit errorChanged();
    }
}

void SaveFileForm::setAskingToReplace(bool on) {
    if (m_askingToReplace != on) {
        m_askingToReplace = on;
        emit askingToReplaceChanged();
    }
}

}  // namespace tablemark
