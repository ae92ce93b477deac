#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tablemark {

class SettingsStore;

// The save dialog's backend: the folder being looked at with its subfolders and matching files,
// the name typed, and the checks before a file is written (a name, an existing folder, asking
// before an existing file is replaced). The folder saved into last is kept in the settings, so
// the next save starts there.
class SaveFileForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    // The file's extension without the dot ("xlsx", "json"); added to a name typed without it.
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged)
    // The folder shown, as a local path.
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    // The folder's subfolders, then its files with the suffix, by name; `entries` is both.
    Q_PROPERTY(QStringList folders READ folders NOTIFY folderChanged)
    Q_PROPERTY(QStringList files READ files NOTIFY folderChanged)
    Q_PROPERTY(QStringList entries READ entries NOTIFY folderChanged)
    // The file the last taken choice names.
    Q_PROPERTY(QUrl chosenFile READ chosenFile NOTIFY chosenFileChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    // The string key of why the last choice was refused ("" when it was not).
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The chosen file exists: the dialog asks before replacing it.
    Q_PROPERTY(bool askingToReplace READ askingToReplace NOTIFY askingToReplaceChanged)
public:
    explicit SaveFileForm(SettingsStore& settings, QObject* parent = nullptr);

    QString suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix);
    QString folder() const { return m_folder; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name);
    QStringList folders() const { return m_folders; }
    QStringList files() const { return m_files; }
    QStringList entries() const { return m_folders + m_files; }
    QUrl chosenFile() const { return m_chosenFile; }
    bool canGoUp() const;
    QString error() const { return m_error; }
    bool askingToReplace() const { return m_askingToReplace; }

    // Starts a choice: the folder saved into last (the documents folder the first time, or
    // when that folder is gone) and `suggestedName` in the name field.
    Q_INVOKABLE void start(const QString& suggestedName);
    // Shows a subfolder of the folder shown.
    Q_INVOKABLE void enter(const QString& name);
    Q_INVOKABLE void goUp();
    // Shows the folder typed; false, with the reason, when it is not a folder.
    Q_INVOKABLE bool goTo(const QString& path);
    // Takes the choice and sets `chosenFile`; false when it cannot be taken yet: `error` says
    // why, or `askingToReplace` asks first (call again with `replace` true to go on). A taken
    // choice remembers its folder for the next save.
    Q_INVOKABLE bool choose(bool replace = false);
    Q_INVOKABLE void cancelReplace();

signals:
    void suffixChanged();
    void folderChanged();
    void fileNameChanged();
    void errorChanged();
    void askingToReplaceChanged();
    void chosenFileChanged();

private:
    void show(const QString& folder);
    void setError(const QString& key);
    void setAskingToReplace(bool on);

    SettingsStore& m_settings;
    QString m_suffix;
    QString m_folder;
    QString m_fileName;
    QStringList m_folders;
    QStringList m_files;
    QString m_error;
    bool m_askingToReplace = false;
    QUrl m_chosenFile;
};

}  // namespace tablemark
