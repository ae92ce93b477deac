/*
 * Keeps the tournament's setup in one state record and changes it through small actions that each
 * end in commit() once something has changed. Partial edits turn the current record into JSON, lay
 * the given fields over it and read the result back, so callers name only what they change.
 * Loading a template also resets the clock, and saving or updating one also sends it over the
 * bridge. Stored state comes in through applyStored(), and repair() replaces an empty structure.
 */
#include "engine/tournamentstore.h"

#include <algorithm>

#include "bridge/bridge.h"
#include "engine/defaultstructure.h"
#include "engine/jsonread.h"
#include "engine/timerstore.h"

namespace tablemark {

TournamentStore::TournamentStore(KeyValueStorage& storage, TimerStore& timer, Bridge& bridge,
                                 IdGenerator& ids, const TimeSource& time, QObject* parent)
    : PersistedStore(storage, kKey, parent),
      m_timer(timer),
      m_bridge(bridge),
      m_ids(ids),
      m_time(time),
      m_defaultStructure(makeDefaultStructure(ids)) {
    // The state gets its own copy, so edits to the rows leave `m_defaultStructure` intact for
    // repair() to fall back on.
    m_state.levels = m_defaultStructure;
}

void TournamentStore::setLevels(std::vector<Level> levels) {
    m_state.levels = std::move(levels);
    commit();
}

void TournamentStore::addLevel(const Level& level) {
    m_state.levels.push_back(level);
    commit();
}

void TournamentStore::updateLevel(const QString& id, const Json& partial) {
    auto it = std::find_if(m_state.levels.begin(), m_state.levels.end(),
                           [&](const Level& l) { return l.id == id; });
    // An unknown id changes nothing and writes nothing.
    if (it == m_state.levels.end()) {
        return;
    }
    *it = levelFromJson(overlay(toJson(*it), partial));
    commit();
}

// The clock's level index is not adjusted here, so it may point past the end afterwards.
void TournamentStore::removeLevel(const QString& id) {
    auto& levels = m_state.levels;
    const auto end = std::remove_if(levels.begin(), levels.end(),
                                    [&](const Level& l) { return l.id == id; });
    if (end == levels.end()) {
        return;
    }
    levels.erase(end, levels.end());
    commit();
}

// `to` is the row's index in the finished list: moving A in A B C D from 0 to 2 gives B C A D. A
// `from` out of range is ignored, while `to` is pulled into range.
void TournamentStore::moveLevel(int from, int to) {
    auto& levels = m_state.levels;
    if (from < 0 || from >= static_cast<int>(levels.size())) {
        return;
    }
    Level row = levels[from];
    levels.erase(levels.begin() + from);
    // Clamped after the erase, when the list is one shorter: with four rows a `to` of 9 becomes 3,
    // which is the end. With a single row the list is empty here and `to` becomes 0.
    to = std::clamp(to, 0, static_cast<int>(levels.size()));
    levels.insert(levels.begin() + to, std::move(row));
    commit();
}

void TournamentStore::loadTemplate(const CustomTemplate& tpl) {
    std::vector<Level> rows = tpl.levels;
    for (Level& row : rows) {
        // Edits and removals find rows by id, so the loaded rows must not share ids with the
        // template or with an earlier load of it.
        row.id = m_ids.newId();
    }
    m_state.levels = std::move(rows);
    if (tpl.config) {
        // Taken before the config is overwritten. Fields the template leaves out return to their
        // defaults, not to the current settings.
        const QString background = m_state.config.backgroundImage;
        m_state.config = tournamentConfigFromJson(overlay(toJson(TournamentConfig{}), *tpl.config));
        m_state.config.backgroundImage = background;
    }
    if (tpl.payoutStructure) {
        m_state.payoutStructure = *tpl.payoutStructure;
    }
    m_state.payoutFinalization = PayoutFinalization{};
    commit();
    if (!m_state.levels.empty()) {
        // Level durations are in seconds and the clock counts in ms, so 1200 becomes 1200000. A
        // template without rows leaves the clock as it was.
        m_timer.resetTimer(m_state.levels.front().duration * 1000);
    }
}

// The cash settings and the finalised payouts are not part of a template.
CustomTemplate TournamentStore::templateFromCurrent(const QString& id, const QString& name) const {
    return CustomTemplate{id, name, m_state.levels, toJson(m_state.config, false),
                          m_state.payoutStructure};
}

// The template travels as JSON text inside the arguments, not as a nested object. Only the `name`
// argument is trimmed; the name inside `data` stays as given.
void TournamentStore::sendTemplate(const CustomTemplate& tpl) {
    m_bridge.callInBackground(QStringLiteral("save_template"),
                              Json{{"name", jsonread::text(tpl.name.trimmed())},
                                   {"data", toJson(tpl).dump()}});
}

void TournamentStore::saveCustomTemplate(const QString& name) {
    // A new id each time, so saving twice under one name gives two entries.
    CustomTemplate tpl = templateFromCurrent(m_ids.newId(), name);
    m_state.customTemplates.push_back(tpl);
    commit();
    sendTemplate(tpl);
}

void TournamentStore::updateCustomTemplate(const QString& templateId) {
    auto& list = m_state.customTemplates;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const CustomTemplate& t) { return t.id == templateId; });
    if (it == list.end()) {
        return;
    }
    *it = templateFromCurrent(it->id, it->name);
    // Copied out of the list so that what is sent does not depend on the list staying unchanged
    // through commit().
    const CustomTemplate updated = *it;
    commit();
    sendTemplate(updated);
}

void TournamentStore::deleteCustomTemplate(const QString& templateId) {
    auto& list = m_state.customTemplates;
    const auto end = std::remove_if(list.begin(), list.end(),
                                    [&](const CustomTemplate& t) { return t.id == templateId; });
    if (end == list.end()) {
        return;
    }
    list.erase(end, list.end());
    commit();
}

void TournamentStore::updateConfig(const Json& partial) {
    m_state.config = tournamentConfigFromJson(overlay(toJson(m_state.config), partial));
    commit();
}

void TournamentStore::updateCashConfig(const Json& partial) {
    m_state.cashConfig = cashConfigFromJson(overlay(toJson(m_state.cashConfig), partial));
    commit();
}

void TournamentStore::setPayoutStructure(const PayoutStructure& payouts) {
    m_state.payoutStructure = payouts;
    commit();
}

// Leaves the finalised flag and its time as they are.
void TournamentStore::setFinalPayouts(std::vector<FinalPayout> payouts) {
    m_state.payoutFinalization.finalPayouts = std::move(payouts);
    commit();
}

void TournamentStore::finalizePrizes() {
    m_state.payoutFinalization.isFinalized = true;
    // Wall-clock time, since the stamp is stored and outlives the run. Finalising again moves it
    // to the later time.
    m_state.payoutFinalization.finalizedAt = m_time.now();
    commit();
}

// The final payouts themselves stay, so they can be edited and finalised again.
void TournamentStore::unfinalizePrizes() {
    m_state.payoutFinalization.isFinalized = false;
    m_state.payoutFinalization.finalizedAt.reset();
    commit();
}

// Each section is read on its own: one that is missing leaves its present value in place and does
// not stop the others from loading.
void TournamentStore::applyStored(const Json& state) {
    if (const Json* levels = jsonread::arrayAt(state, "levels")) {
        m_state.levels = levelsFromJson(*levels);
    }
    if (const Json* templates = jsonread::arrayAt(state, "customTemplates")) {
        // The stored list replaces the present one, so loading again does not double the
        // templates. Entries that are not objects are dropped.
        m_state.customTemplates.clear();
        for (const Json& t : *templates) {
            if (t.is_object()) {
                m_state.customTemplates.push_back(customTemplateFromJson(t));
            }
        }
    }
    if (const Json* config = jsonread::objectAt(state, "config")) {
        m_state.config = tournamentConfigFromJson(*config);
    }
    if (const Json* cash = jsonread::objectAt(state, "cashConfig")) {
        m_state.cashConfig = cashConfigFromJson(*cash);
    }
    if (const Json* payouts = jsonread::objectAt(state, "payoutStructure")) {
        m_state.payoutStructure = payoutStructureFromJson(*payouts);
    }
    if (const Json* finalization = jsonread::objectAt(state, "payoutFinalization")) {
        m_state.payoutFinalization = payoutFinalizationFromJson(*finalization);
    }
}

bool TournamentStore::repair() {
    // A stored config read into a record always has a type list and a background text, so only
    // an emptied structure needs mending: it comes back as the built-in one.
    if (!m_state.levels.empty()) {
        return false;
    }
    m_state.levels = m_defaultStructure;
    return true;
}

Json TournamentStore::persistedState() const {
    Json templates = Json::array();
    for (const CustomTemplate& t : m_state.customTemplates) {
        templates.push_back(toJson(t));
    }
    // A copy is cleared, so the picture stays in the live state while being left out of the stored
    // item.
    TournamentConfig config = m_state.config;
    config.backgroundImage.clear();  // the host keeps the picture
    return Json{{"levels", toJson(m_state.levels)},
                {"customTemplates", templates},
                {"config", toJson(config)},
                {"cashConfig", toJson(m_state.cashConfig)},
                {"payoutStructure", toJson(m_state.payoutStructure)},
                {"payoutFinalization", toJson(m_state.payoutFinalization)}};
}

}  // namespace tablemark
