#pragma once

#include <functional>
#include <vector>

#include "engine/idgenerator.h"
#include "engine/persist/persistedstore.h"
#include "engine/prizes/payouts.h"
#include "engine/seating/handforhand.h"
#include "engine/seating/seating.h"
#include "engine/structure/customtemplate.h"
#include "engine/structure/tournamentconfig.h"
#include "engine/timesource.h"

namespace tablemark {

class Bridge;

struct TournamentState {
    std::vector<Level> levels;
    std::vector<CustomTemplate> customTemplates;
    TournamentConfig config;
    CashConfig cashConfig;
    PayoutStructure payoutStructure;
    PayoutFinalization payoutFinalization;
    // The room's tables and seats; none while the club does not seat players.
    std::optional<Seating> seating;
    // Hand-for-hand play; none until it is first switched on.
    std::optional<HandForHand> handForHand;
};

template <class V>
void fields(V& v, TournamentState& s) {
    v("levels", s.levels);
    v("customTemplates", s.customTemplates);
    v("config", s.config);
    v("cashConfig", s.cashConfig);
    v("payoutStructure", s.payoutStructure);
    v("payoutFinalization", s.payoutFinalization);
    v("seating", s.seating, fieldio::OmitWhenEmpty);
    v("handForHand", s.handForHand, fieldio::OmitWhenEmpty);
}

// Everything that describes the tournament before and while it is played: the blind structure,
// the settings, the cash settings, the saved templates, the payout structure and the finalised
// payouts.
class TournamentStore : public RecordStore<TournamentState> {
    Q_OBJECT
public:
    static constexpr const char* kKey = "poker-tournament";

    TournamentStore(KeyValueStorage& storage, Bridge& bridge, IdGenerator& ids,
                    const TimeSource& time, QObject* parent = nullptr);

    const std::vector<Level>& levels() const { return m_state.levels; }
    const std::vector<Level>& defaultStructure() const { return m_defaultStructure; }
    // Whether the stored structure was cut to kMaxLevels rows when it was restored.
    bool levelsCutOnRestore() const { return m_levelsCut; }

    void setLevels(std::vector<Level> levels);
    void addLevel(const Level& level);
    // Changes the row with that id; an unknown id changes nothing.
    void updateLevel(const QString& id, const std::function<void(Level&)>& change);
    void removeLevel(const QString& id);
    // Puts a row back at `index` (held within the list), as an undo does.
    void insertLevel(int index, const Level& level);
    void moveLevel(int from, int to);

    // Takes the template's rows (with fresh ids), its settings over the defaults (keeping the
    // projector picture) and its payouts, and clears the finalisation. The clock is reset by the
    // floor action that loads a template.
    void loadTemplate(const CustomTemplate& tpl);
    void saveCustomTemplate(const QString& name);
    void updateCustomTemplate(const QString& templateId);
    void deleteCustomTemplate(const QString& templateId);
    // Puts a deleted template back at `index` (held within the list); nothing is sent.
    void restoreCustomTemplate(int index, const CustomTemplate& tpl);

    void updateConfig(const std::function<void(TournamentConfig&)>& change);
    void updateCashConfig(const std::function<void(CashConfig&)>& change);
    void setPayoutStructure(const PayoutStructure& payouts);
    void setFinalPayouts(std::vector<FinalPayout> payouts);
    void finalizePrizes();
    // Unfreezes the payouts; a deal made on them goes with them.
    void unfinalizePrizes();
    void setDeal(std::optional<Deal> deal);
    // Puts back the payout structure and the finalisation as they were (an undo or a redo).
    void restorePayouts(const PayoutStructure& payouts, const PayoutFinalization& finalization);
    void setSeating(std::optional<Seating> seating);
    void setHandForHand(std::optional<HandForHand> handForHand);

signals:
    // A template was sent to the host and the host could not keep it.
    void templateSaveFailed(const QString& name, const QString& error);

protected:
    bool repair() override;
    Json persistedState() const override;

private:
    CustomTemplate templateFromCurrent(const QString& id, const QString& name) const;
    void sendTemplate(const CustomTemplate& tpl);

    Bridge& m_bridge;
    IdGenerator& m_ids;
    const TimeSource& m_time;
    std::vector<Level> m_defaultStructure;
    bool m_levelsCut = false;
};

}  // namespace tablemark
