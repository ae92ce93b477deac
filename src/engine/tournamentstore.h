#pragma once

#include <vector>

#include "engine/idgenerator.h"
#include "engine/persistedstore.h"
#include "engine/records.h"
#include "engine/timesource.h"

namespace tablemark {

class Bridge;
class TimerStore;

struct TournamentState {
    std::vector<Level> levels;
    std::vector<CustomTemplate> customTemplates;
    TournamentConfig config;
    CashConfig cashConfig;
    PayoutStructure payoutStructure;
    PayoutFinalization payoutFinalization;
};

// Everything that describes the tournament before and while it is played: the blind structure,
// the settings, the cash settings, the saved templates, the payout structure and the finalised
// payouts.
class TournamentStore : public PersistedStore {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-tournament";

    TournamentStore(KeyValueStorage& storage, TimerStore& timer, Bridge& bridge, IdGenerator& ids,
                    const TimeSource& time, QObject* parent = nullptr);

    const TournamentState& state() const { return m_state; }
    const std::vector<Level>& levels() const { return m_state.levels; }
    const std::vector<Level>& defaultStructure() const { return m_defaultStructure; }

    void setLevels(std::vector<Level> levels);
    void addLevel(const Level& level);
    // Merges the fields given in `partial` into the row with that id.
    void updateLevel(const QString& id, const Json& partial);
    void removeLevel(const QString& id);
    void moveLevel(int from, int to);

    // Takes the template's rows (with fresh ids), its settings over the defaults (keeping the
    // projector picture) and its payouts, clears the finalisation and resets the clock.
    void loadTemplate(const CustomTemplate& tpl);
    void saveCustomTemplate(const QString& name);
    void updateCustomTemplate(const QString& templateId);
    void deleteCustomTemplate(const QString& templateId);

    // Merges the given fields one level deep (a given `rebuyTypes` replaces the whole list).
    void updateConfig(const Json& partial);
    void updateCashConfig(const Json& partial);
    void setPayoutStructure(const PayoutStructure& payouts);
    void setFinalPayouts(std::vector<FinalPayout> payouts);
    void finalizePrizes();
    void unfinalizePrizes();

protected:
    void applyStored(const Json& state) override;
    bool repair() override;
    Json persistedState() const override;

private:
    CustomTemplate templateFromCurrent(const QString& id, const QString& name) const;
    void sendTemplate(const CustomTemplate& tpl);

    TimerStore& m_timer;
    Bridge& m_bridge;
    IdGenerator& m_ids;
    const TimeSource& m_time;
    std::vector<Level> m_defaultStructure;
    TournamentState m_state;
};

}  // namespace tablemark
