#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include "ui/setup/templaterows.h"

namespace tablemark {

class IdGenerator;
class Notices;
class StringLookup;
class Floor;
class TournamentStore;
class UserFiles;
struct CustomTemplate;

// The template panel's backend: the saved templates as cards, saving, updating, loading and
// deleting them, and the level list's export to and import from a JSON file the operator picks.
class TemplateLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    // {templateId, name, summary, blindRange, buyIn} per template, in saving order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // What was typed in the save dialog when it was last left without saving.
    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY draftNameChanged)
    // Where the import's file dialog starts.
    Q_PROPERTY(QUrl documentsFolder READ documentsFolder CONSTANT)
    // The name the export's save dialog offers.
    Q_PROPERTY(QString exportFileName READ exportFileName CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr const char* kExportFileName = "blind-structure.json";
    // Larger files are no level list.
    static constexpr qint64 kImportMaxBytes = 10 * 1024 * 1024;

    // Works on the application's stores.
    TemplateLibrary(TournamentStore& tournament, const StringLookup& strings, IdGenerator& ids,
                    UserFiles& files, Notices& notices, Floor& floor, QObject* parent = nullptr);

    QVariantList cards() const;
    QString draftName() const { return m_draftName; }
    void setDraftName(const QString& name);
    QUrl documentsFolder() const;
    QString exportFileName() const { return QLatin1String(kExportFileName); }
    bool busy() const { return m_busy > 0; }

    // Whether the typed name can be saved: something besides blanks.
    Q_INVOKABLE bool canSave(const QString& name) const;
    // Saves the current setup under the trimmed name and empties the draft; false for a blank name.
    Q_INVOKABLE bool save(const QString& name);
    Q_INVOKABLE void update(const QString& templateId);
    // Deletes the template at once; the notice that says so can put it back.
    Q_INVOKABLE void remove(const QString& templateId);
    // What the load confirmation shows: {name, summary, settings} ("" where there is nothing).
    Q_INVOKABLE tablemark::TemplatePreview preview(const QString& templateId) const;
    Q_INVOKABLE void load(const QString& templateId);

    // The current level list as a file at the picked place.
    Q_INVOKABLE void exportTo(const QUrl& file);
    // Replaces the level list by a file's, when it holds a valid one.
    Q_INVOKABLE void importFrom(const QUrl& file);

    // Tells the operator when a template could not be written to its file.
    static void announceSaveFailures(TournamentStore& tournament, Notices& notices,
                                     const StringLookup& strings);

signals:
    void cardsChanged();
    void draftNameChanged();
    void busyChanged();

private:
    const CustomTemplate* find(const QString& templateId) const;
    QString summaryLine(const CustomTemplate& tpl) const;
    QString buyInText(const CustomTemplate& tpl) const;
    void setBusy(bool on);

    TournamentStore& m_tournament;
    Floor& m_floor;
    const StringLookup& m_strings;
    IdGenerator& m_ids;
    UserFiles& m_files;
    Notices& m_notices;
    QString m_draftName;
    int m_busy = 0;
};

}  // namespace tablemark
