/*
 * Holds the tournament's settings, rows, templates and payouts in one record, m_state, and edits
 * it through the inherited update(). Each setter hands update() a small callback; edits that look
 * up a row or template by id first check that it exists and leave without calling update() when it
 * doesn't. Templates make a round trip: templateFromCurrent() snapshots the state, sendTemplate()
 * passes the snapshot to the host over the bridge, and loadTemplate() writes a template back over
 * the state. repair() corrects restored data, and persistedState() builds the form that is stored.
 */
#include "engine/structure/tournamentstore.h"

#include <QPointer>
#include <algorithm>

#include "bridge/bridge.h"
#include "bridge/commands.h"
#include "engine/persist/jsonvalues.h"
#include "engine/structure/defaultstructure.h"

namespace tablemark {

TournamentStore::TournamentStore(KeyValueStorage& storage, Bridge& bridge, IdGenerator& ids,
                                 const TimeSource& time, QObject* parent)
    : RecordStore(storage, kKey, parent),
      m_bridge(bridge),
      m_ids(ids),
      m_time(time),
      m_defaultStructure(makeDefaultStructure(ids)) {
    // The built-in rows are made once, so their ids stay the same for the life of this store;
    // repair() copies these same rows when a restored structure is empty.
    m_state.levels = m_defaultStructure;
}

void TournamentStore::setLevels(std::vector<Level> levels) {
    // Rows past the cap are dropped from the end without notice; the first kMaxLevels stay in
    // order.
    if (levels.size() > kMaxLevels) {
        levels.resize(kMaxLevels);
    }
    update([&](TournamentState& s) { s.levels = std::move(levels); });
}

void TournamentStore::addLevel(const Level& level) {
    if (m_state.levels.size() >= kMaxLevels) {
        return;
    }
    update([&](TournamentState& s) { s.levels.push_back(level); });
}

void TournamentStore::updateLevel(const QString& id, const std::function<void(Level&)>& change) {
    auto it = std::find_if(m_state.levels.begin(), m_state.levels.end(),
                           [&](const Level& l) { return l.id == id; });
    if (it == m_state.levels.end()) {
        return;
    }
    // The callback ignores its argument and writes through the iterator, which points into
    // m_state.levels, so nothing may resize that list between the search and this line.
    update([&](TournamentState&) { change(*it); });
}

void TournamentStore::removeLevel(const QString& id) {
    auto& levels = m_state.levels;
    // remove_if already shifts the kept rows forward, so the erase below must follow to drop the
    // leftover tail. With no match nothing has moved and the list can be left as it is.
    const auto end =
        std::remove_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == id; });
    if (end == levels.end()) {
        return;
    }
    update([&](TournamentState&) { levels.erase(end, levels.end()); });
}

void TournamentStore::insertLevel(int index, const Level& level) {
    update([&](TournamentState& s) {
        const int at = std::clamp(index, 0, static_cast<int>(s.levels.size()));
        s.levels.insert(s.levels.begin() + at, level);
    });
}

void TournamentStore::moveLevel(int from, int to) {
    auto& levels = m_state.levels;
    if (from < 0 || from >= static_cast<int>(levels.size())) {
        return;
    }
    update([&](TournamentState&) {
        Level row = levels[from];
        levels.erase(levels.begin() + from);
        // The target is held within the list as it stands after the erase, so it is the row's
        // final index. With rows A, B, C, from 0 and to 2, the erase leaves B, C and the insert at
        // 2 gives B, C, A; a target of 9 is clamped to 2 and gives the same.
        to = std::clamp(to, 0, static_cast<int>(levels.size()));
        levels.insert(levels.begin() + to, std::move(row));
    });
}

void TournamentStore::loadTemplate(const CustomTemplate& tpl) {
    std::vector<Level> rows = tpl.levels;
    for (Level& row : rows) {
        // The rows are a copy, so the template keeps its own ids, and loading it twice never puts
        // the same row ids into play again.
        row.id = m_ids.newId();
    }
    update([&](TournamentState& s) {
        s.levels = std::move(rows);
        if (tpl.config) {
            // Replacing the whole config would lose the picture, which templateFromCurrent()
            // leaves out of templates, so it is carried across by hand.
            const QString background = s.config.backgroundImage;
            s.config = fieldio::fromJson<TournamentConfig>(*tpl.config);
            s.config.backgroundImage = background;
        }
        if (tpl.payoutStructure) {
            s.payoutStructure = *tpl.payoutStructure;
        }
        // Done even when the template brings no payouts of its own: a finalisation or deal belongs
        // to the tournament being replaced.
        s.payoutFinalization = PayoutFinalization{};
    });
}

CustomTemplate TournamentStore::templateFromCurrent(const QString& id, const QString& name) const {
    Json config = fieldio::toJson(m_state.config);
    // The key is erased from the JSON copy only; the live config keeps its picture.
    config.erase(TournamentConfig::kBackgroundImage);
    return CustomTemplate{id, name, m_state.levels, std::move(config), m_state.payoutStructure};
}

void TournamentStore::sendTemplate(const CustomTemplate& tpl) {
    const QString name = tpl.name.trimmed();
    m_bridge.call(commands::name(Command::SaveTemplate),
                  Json{{"name", jsonvalues::text(name)}, {"data", fieldio::toJson(tpl).dump()}},
                  [self = QPointer<TournamentStore>(this), name](const CallResult& result) {
                      // The store may be destroyed before the reply arrives, in which case the
                      // QPointer is null and nothing is emitted. The name is captured by value for
                      // the same reason. A success is not reported.
                      if (!result.ok && self) {
                          emit self->templateSaveFailed(name, result.error);
                      }
                  });
}

void TournamentStore::saveCustomTemplate(const QString& name) {
    CustomTemplate tpl = templateFromCurrent(m_ids.newId(), name);
    // The template is kept locally before it is sent, so a failed send only raises the signal and
    // does not undo the save. Names are not compared: saving twice under one name adds two entries
    // with different ids.
    update([&](TournamentState& s) { s.customTemplates.push_back(tpl); });
    sendTemplate(tpl);
}

void TournamentStore::updateCustomTemplate(const QString& templateId) {
    auto& list = m_state.customTemplates;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const CustomTemplate& t) { return t.id == templateId; });
    if (it == list.end()) {
        return;
    }
    // Takes the current state under the old id and name. The same copy then goes into the list and
    // to the host, so both get identical contents.
    const CustomTemplate updated = templateFromCurrent(it->id, it->name);
    update([&](TournamentState&) { *it = updated; });
    sendTemplate(updated);
}

void TournamentStore::deleteCustomTemplate(const QString& templateId) {
    auto& list = m_state.customTemplates;
    const auto end = std::remove_if(list.begin(), list.end(),
                                    [&](const CustomTemplate& t) { return t.id == templateId; });
    if (end == list.end()) {
        return;
    }
    update([&](TournamentState&) { list.erase(end, list.end()); });
}

void TournamentStore::restoreCustomTemplate(int index, const CustomTemplate& tpl) {
    update([&](TournamentState& s) {
        const int at = std::clamp(index, 0, static_cast<int>(s.customTemplates.size()));
        s.customTemplates.insert(s.customTemplates.begin() + at, tpl);
    });
}

void TournamentStore::updateConfig(const std::function<void(TournamentConfig&)>& change) {
    update([&](TournamentState& s) { change(s.config); });
}

void TournamentStore::updateCashConfig(const std::function<void(CashConfig&)>& change) {
    update([&](TournamentState& s) { change(s.cashConfig); });
}

void TournamentStore::setPayoutStructure(const PayoutStructure& payouts) {
    update([&](TournamentState& s) { s.payoutStructure = payouts; });
}

void TournamentStore::setFinalPayouts(std::vector<FinalPayout> payouts) {
    update([&](TournamentState& s) { s.payoutFinalization.finalPayouts = std::move(payouts); });
}

void TournamentStore::finalizePrizes() {
    const qint64 now = m_time.now();
    update([&](TournamentState& s) {
        s.payoutFinalization.isFinalized = true;
        s.payoutFinalization.finalizedAt = now;
    });
}

void TournamentStore::unfinalizePrizes() {
    // The finalPayouts list is left alone; only the flag, the time and the deal are cleared.
    update([](TournamentState& s) {
        s.payoutFinalization.isFinalized = false;
        s.payoutFinalization.finalizedAt.reset();
        s.payoutFinalization.deal.reset();
    });
}

void TournamentStore::setDeal(std::optional<Deal> deal) {
    update([&](TournamentState& s) { s.payoutFinalization.deal = std::move(deal); });
}

void TournamentStore::setSeating(std::optional<Seating> seating) {
    update([&](TournamentState& s) { s.seating = std::move(seating); });
}

void TournamentStore::setHandForHand(std::optional<HandForHand> handForHand) {
    update([&](TournamentState& s) { s.handForHand = std::move(handForHand); });
}

void TournamentStore::restorePayouts(const PayoutStructure& payouts,
                                     const PayoutFinalization& finalization) {
    update([&](TournamentState& s) {
        s.payoutStructure = payouts;
        s.payoutFinalization = finalization;
    });
}

namespace {

// A row's length held within a day; returns whether it changed.
bool fitDuration(Level& level) {
    const qint64 fitted = std::clamp<qint64>(level.duration, 0, kMaxLevelSeconds);
    const bool changed = fitted != level.duration;
    level.duration = fitted;
    return changed;
}

}  // namespace

bool TournamentStore::repair() {
    // Stored records are read over the defaults, so missing config fields already have their
    // defaults. An emptied structure comes back as the built-in one, and absurd row lengths
    // (stored numbers are outside input) are held within a day.
    bool changed = false;
    for (Level& level : m_state.levels) {
        // fitDuration() must stand first: with the operands swapped, || would skip it once changed
        // is true and later rows would stay unfitted.
        changed = fitDuration(level) || changed;
    }
    for (CustomTemplate& saved : m_state.customTemplates) {
        for (Level& level : saved.levels) {
            changed = fitDuration(level) || changed;
        }
    }
    // Only the live structure is refilled; a saved template without rows stays empty.
    if (m_state.levels.empty()) {
        m_state.levels = m_defaultStructure;
        changed = true;
    }
    // A structure stored beyond the cap (an older version took any file) is cut to it.
    m_levelsCut = m_state.levels.size() > kMaxLevels;
    // m_levelsCut records a cut of the live structure only. The templates cut below set changed
    // but not this flag.
    if (m_levelsCut) {
        m_state.levels.resize(kMaxLevels);
        changed = true;
    }
    for (CustomTemplate& saved : m_state.customTemplates) {
        if (saved.levels.size() > kMaxLevels) {
            saved.levels.resize(kMaxLevels);
            changed = true;
        }
    }
    return changed;
}

Json TournamentStore::persistedState() const {
    TournamentState stored = m_state;
    // Cleared in a copy, so the picture in use stays in m_state.
    stored.config.backgroundImage.clear();  // the host keeps the picture
    return fieldio::toJson(stored);
}

}  // namespace tablemark
