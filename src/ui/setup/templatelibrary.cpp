/*
 * Turns the tournament store's custom templates into display text and passes the panel's actions
 * on to the store, the floor, the file service and the notices. Cards and previews are worked out
 * from the store at each call, so no template is cached here and cardsChanged has to follow the
 * store and the language. Export and import finish in callbacks; both raise the busy count before
 * handing over the path and lower it when the answer arrives. An import is parsed before the
 * store's levels are replaced, so a refused file leaves them as they were.
 */
#include "ui/setup/templatelibrary.h"

#include <QDebug>
#include <QDir>
#include <QPointer>
#include <algorithm>

#include "bridge/userfiles.h"
#include "engine/floor/floor.h"
#include "engine/notices.h"
#include "engine/persist/jsonvalues.h"
#include "engine/structure/levelsfile.h"
#include "engine/structure/structuresummary.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "ui/components/savedialogs.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

TemplateLibrary::TemplateLibrary(TournamentStore& tournament, const StringLookup& strings,
                                 IdGenerator& ids, UserFiles& files, Notices& notices, Floor& floor,
                                 QObject* parent)
    : QObject(parent),
      m_tournament(tournament),
      m_floor(floor),
      m_strings(strings),
      m_ids(ids),
      m_files(files),
      m_notices(notices) {
    connect(&tournament, &TournamentStore::changed, this, &TemplateLibrary::cardsChanged);
    // Level counts, units and labels are translated while a card is built, so a new language makes
    // the cards already shown stale.
    connect(&strings, &StringLookup::langChanged, this, &TemplateLibrary::cardsChanged);
}

// The pointer leads into the store's own list: use it within the call and don't keep it across a
// change of the templates. An unknown id gives nullptr.
const CustomTemplate* TemplateLibrary::find(const QString& templateId) const {
    for (const CustomTemplate& tpl : m_tournament.state().customTemplates) {
        if (tpl.id == templateId) {
            return &tpl;
        }
    }
    return nullptr;
}

QString TemplateLibrary::summaryLine(const CustomTemplate& tpl) const {
    const StructureSummary s = summarize(tpl);
    return m_strings.current().count(QStringLiteral("counts.levels"), s.levelCount) +
           QStringLiteral(" | ") +
           durationText(s.totalDurationMinutes, m_strings.t(textKey("blindStructure.hours")),
                        m_strings.t(textKey("blindStructure.minutes")));
}

// Empty when the template has no config, no buyIn field or a value that can't be read as an
// integer. A buy-in of 0 still gets its text.
QString TemplateLibrary::buyInText(const CustomTemplate& tpl) const {
    qint64 buyIn = 0;
    const Json* value = tpl.config ? jsonvalues::field(*tpl.config, "buyIn") : nullptr;
    if (!value || !jsonvalues::read(*value, buyIn)) {
        return {};
    }
    QString currency;
    const Json* symbol = jsonvalues::field(*tpl.config, "currency");
    // A missing, unreadable or empty currency falls back to ₴. config can be dereferenced here
    // because value was found in it.
    if (!symbol || !jsonvalues::read(*symbol, currency) || currency.isEmpty()) {
        currency = QStringLiteral("₴");
    }
    return m_strings.t(textKey("prizes.buyIn")) + QStringLiteral(": ") +
           format::money(static_cast<double>(buyIn), currency);
}

QVariantList TemplateLibrary::cards() const {
    QVariantList list;
    for (const CustomTemplate& tpl : m_tournament.state().customTemplates) {
        // The braces fill TemplateCard in the order of its fields. All five are strings, so a
        // swapped pair would still compile.
        list.append(QVariant::fromValue(TemplateCard{tpl.id, tpl.name, summaryLine(tpl),
                                                     summarize(tpl).blindRange, buyInText(tpl)}));
    }
    return list;
}

void TemplateLibrary::setDraftName(const QString& name) {
    if (name != m_draftName) {
        m_draftName = name;
        emit draftNameChanged();
    }
}

QUrl TemplateLibrary::documentsFolder() const {
    return savedialogs::documentsFolder();
}

bool TemplateLibrary::canSave(const QString& name) const {
    return !name.trimmed().isEmpty();
}

bool TemplateLibrary::save(const QString& name) {
    if (!canSave(name)) {
        return false;
    }
    m_tournament.saveCustomTemplate(name.trimmed());
    setDraftName(QString());
    return true;
}

void TemplateLibrary::update(const QString& templateId) {
    m_tournament.updateCustomTemplate(templateId);
}

void TemplateLibrary::remove(const QString& templateId) {
    const auto& list = m_tournament.state().customTemplates;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const CustomTemplate& t) { return t.id == templateId; });
    if (it == list.end()) {
        return;
    }
    // Position and copy are taken before the deletion, which may leave the iterator invalid. For
    // the second of three templates index is 1, and undo hands that 1 back so the template can
    // return to its place.
    const int index = static_cast<int>(it - list.begin());
    const CustomTemplate removed = *it;
    m_tournament.deleteCustomTemplate(templateId);
    TournamentStore* tournament = &m_tournament;
    // The undo step holds the store's address and its own copy of the template, not this object,
    // so it needs only the store to be alive when it runs.
    m_notices.post(
        m_strings.t(textKey("setup.templateRemoved")).arg(removed.name), Notices::Kind::Passing,
        m_strings.t(textKey("players.undo")),
        [tournament, index, removed] { tournament->restoreCustomTemplate(index, removed); });
}

TemplatePreview TemplateLibrary::preview(const QString& templateId) const {
    const CustomTemplate* tpl = find(templateId);
    if (!tpl) {
        return {};
    }
    QStringList settings;
    // buyInText() checks config itself, but the startingChips lookup below dereferences it and
    // depends on this condition.
    if (summarize(*tpl).hasConfig) {
        const QString buyIn = buyInText(*tpl);
        if (!buyIn.isEmpty()) {
            settings << buyIn;
        }
        qint64 chips = 0;
        const Json* value = jsonvalues::field(*tpl->config, "startingChips");
        if (value && jsonvalues::read(*value, chips)) {
            settings << m_strings.t(textKey("prizes.startingChips")) + QStringLiteral(": ") +
                            format::number(static_cast<double>(chips));
        }
    }
    return {tpl->name, summaryLine(*tpl) + QStringLiteral(" | ") + summarize(*tpl).blindRange,
            settings.join(QStringLiteral("   "))};
}

void TemplateLibrary::load(const QString& templateId) {
    ActionArgs args;
    args.templateId = templateId;
    m_floor.perform(FloorAction::LoadTemplate, args);
}

// Counts running file jobs, so overlapping ones stay busy until the last ends: an export going 0
// to 1 signals, an import going 1 to 2 doesn't, the first end (2 to 1) doesn't, the second (1 to
// 0) does. Each true needs exactly one false.
void TemplateLibrary::setBusy(bool on) {
    const bool was = busy();
    m_busy += on ? 1 : -1;
    if (busy() != was) {
        emit busyChanged();
    }
}

void TemplateLibrary::exportTo(const QUrl& file) {
    const QString path = file.toLocalFile();
    // An empty URL, or one that isn't a file URL, has no local path. This returns before
    // setBusy(true), since no callback would come to lower the count.
    if (path.isEmpty()) {
        m_notices.post(m_strings.t(textKey("fileDialog.nothingChosen")));
        return;
    }
    setBusy(true);
    // The content is built from the levels at this moment, before write() starts. The answer may
    // come after this object is gone, hence the QPointers: the notice needs only notices and
    // strings, so it can still be posted then.
    m_files.write(
        path, levelsfile::exportLevels(m_tournament.levels()),
        [self = QPointer<TemplateLibrary>(this), path, notices = QPointer<Notices>(&m_notices),
         strings = QPointer<const StringLookup>(&m_strings)](const QString& error) {
            if (self) {
                self->setBusy(false);
            }
            if (!notices || !strings) {
                return;
            }
            const QString shown = QDir::toNativeSeparators(path);
            // An empty error means success. The two-argument arg() fills both places in one pass,
            // so a percent sign and digit inside the path isn't taken for a place marker.
            notices->post(error.isEmpty()
                              ? strings->t(textKey("setup.exported")).arg(shown)
                              : strings->t(textKey("setup.exportFailed")).arg(shown, error));
        });
}

void TemplateLibrary::importFrom(const QUrl& file) {
    const QString path = file.toLocalFile();
    if (path.isEmpty()) {
        m_notices.post(m_strings.t(textKey("fileDialog.nothingOpened")));
        return;
    }
    setBusy(true);
    m_files.read(
        path, kImportMaxBytes, UserFiles::Encoding::Bytes,
        [self = QPointer<TemplateLibrary>(this), path](const UserFiles::ReadResult& result) {
            // Unlike after an export, nothing is left to do without this object: the store, ids
            // and notices are reached through it.
            if (!self) {
                return;
            }
            // Lowered before the checks below, so that each early return leaves the count
            // balanced.
            self->setBusy(false);
            const QString shown = QDir::toNativeSeparators(path);
            Notices& notices = self->m_notices;
            const StringLookup& strings = self->m_strings;
            if (result.status == UserFiles::ReadResult::Status::TooLarge) {
                notices.post(strings.t(textKey("setup.importTooLarge")).arg(shown));
                return;
            }
            if (result.status == UserFiles::ReadResult::Status::Unreadable) {
                notices.post(strings.t(textKey("setup.importUnreadable")).arg(shown, result.error));
                return;
            }
            levelsfile::Import imported = levelsfile::importLevels(result.content, self->m_ids);
            using Outcome = levelsfile::Import::Outcome;
            switch (imported.outcome) {
                case Outcome::Levels:
                    self->m_tournament.setLevels(std::move(imported.levels));
                    break;
                // The levels stay as they are and no notice is posted.
                case Outcome::NothingToImport:
                    break;
                case Outcome::InvalidJson:
                    qWarning().noquote() << "Invalid JSON file";
                    notices.post(strings.t(textKey("setup.importRefused"))
                                     .arg(QStringLiteral("Invalid JSON file")));
                    break;
                case Outcome::TooManyRows:
                    qWarning().noquote() << "The structure file has too many rows:" << shown;
                    notices.post(strings.t(textKey("setup.importTooManyRows"))
                                     .arg(shown)
                                     .arg(static_cast<int>(kMaxLevels)));
                    break;
                case Outcome::InvalidStructure:
                    qWarning().noquote() << "Invalid blind level structure in JSON";
                    notices.post(strings.t(textKey("setup.importRefused"))
                                     .arg(QStringLiteral("Invalid blind level structure in JSON")));
                    break;
            }
        });
}

void TemplateLibrary::announceSaveFailures(TournamentStore& tournament, Notices& notices,
                                           const StringLookup& strings) {
    // notices is the context object, so the connection ends with it. strings is held by plain
    // reference and has to live as long as the connection can fire.
    QObject::connect(
        &tournament, &TournamentStore::templateSaveFailed, &notices,
        [&notices, &strings](const QString& name, const QString& error) {
            notices.post(strings.t(textKey("notice.templateNotSaved")).arg(name, error));
        });
}

}  // namespace tablemark
