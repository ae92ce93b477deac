#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QVariantList>
#include <vector>

#include "engine/prizes/prizepool.h"

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class PlayersStore;
class StringLookup;
class Floor;
class TournamentStore;

// The prizes screen's backend: how the pool is made up, the payout rows and the working amounts
// the operator edits before finalising. Working amounts are not stored; they follow the
// suggested amounts while nothing is finalised (replaced whenever the main pool, the number of
// places or the finalised flag changes) and the final payouts once they are finalised.
class PrizesScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString grossPool READ grossPool NOTIFY poolChanged)
    Q_PROPERTY(int entries READ entries NOTIFY poolChanged)
    Q_PROPERTY(int rebuys READ rebuys NOTIFY poolChanged)
    Q_PROPERTY(int addons READ addons NOTIFY poolChanged)
    Q_PROPERTY(int clubPercent READ clubPercent NOTIFY poolChanged)
    Q_PROPERTY(QString clubFee READ clubFee NOTIFY poolChanged)
    Q_PROPERTY(QString netPool READ netPool NOTIFY poolChanged)
    Q_PROPERTY(bool bountyEnabled READ bountyEnabled NOTIFY poolChanged)
    Q_PROPERTY(QString bountyPool READ bountyPool NOTIFY poolChanged)
    Q_PROPERTY(QString mainPool READ mainPool NOTIFY poolChanged)
    // The prize money the places share (the main pool and any overlay): "Призовой фонд".
    Q_PROPERTY(QString prizeFund READ prizeFund NOTIFY poolChanged)
    Q_PROPERTY(bool hasClubFee READ hasClubFee NOTIFY poolChanged)
    Q_PROPERTY(bool hasGuarantee READ hasGuarantee NOTIFY poolChanged)
    Q_PROPERTY(QString guarantee READ guarantee NOTIFY poolChanged)
    Q_PROPERTY(bool hasOverlay READ hasOverlay NOTIFY poolChanged)
    Q_PROPERTY(QString overlay READ overlay NOTIFY poolChanged)
    Q_PROPERTY(bool finalized READ finalized NOTIFY poolChanged)
    Q_PROPERTY(int places READ places NOTIFY poolChanged)
    // The numbers of places on offer: {value, text} each ("5 Призовых мест"), and the position
    // of the current one.
    Q_PROPERTY(QVariantList placeChoices READ placeChoices NOTIFY placeChoicesChanged)
    Q_PROPERTY(int placesIndex READ placesIndex NOTIFY poolChanged)
    // {place, percent, suggested} per paid place, first place first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY poolChanged)
    // The working amounts as numbers, one per row.
    Q_PROPERTY(QVariantList workingAmounts READ workingAmounts NOTIFY workingChanged)
    Q_PROPERTY(QString workingSum READ workingSum NOTIFY workingChanged)
    // The main pool minus the working amounts; "+" before a surplus.
    Q_PROPERTY(double remainder READ remainder NOTIFY workingChanged)
    Q_PROPERTY(QString remainderText READ remainderText NOTIFY workingChanged)
    // A deal may be offered: 2 to 10 players are still in and none has been made.
    Q_PROPERTY(bool canOfferDeal READ canOfferDeal NOTIFY poolChanged)
    Q_PROPERTY(bool hasDeal READ hasDeal NOTIFY poolChanged)
    // The standing deal: its method, save and unit in one line, and {name, stack, amount} per
    // player in the order of the list.
    Q_PROPERTY(QString dealSummary READ dealSummary NOTIFY poolChanged)
    Q_PROPERTY(QVariantList dealLines READ dealLines NOTIFY poolChanged)
public:
    PrizesScreenModel(TournamentStore& tournament, const PlayersStore& players, Floor& floor,
                      const StringLookup& strings, QObject* parent = nullptr);
    ~PrizesScreenModel() override;

    QString grossPool() const;
    int entries() const { return m_pool.totalEntries; }
    int rebuys() const { return m_pool.totalRebuys; }
    int addons() const { return m_pool.totalAddons; }
    int clubPercent() const;
    QString clubFee() const;
    QString netPool() const;
    bool bountyEnabled() const;
    QString bountyPool() const;
    QString mainPool() const;
    QString prizeFund() const;
    bool hasClubFee() const { return m_pool.clubFee > 0; }
    bool hasGuarantee() const { return m_pool.guarantee > 0; }
    QString guarantee() const;
    bool hasOverlay() const { return m_pool.overlay > 0; }
    QString overlay() const;
    bool finalized() const;
    int places() const;
    QVariantList placeChoices() const;
    int placesIndex() const;
    QVariantList rows() const;
    QVariantList workingAmounts() const;
    QString workingSum() const;
    double remainder() const;
    QString remainderText() const;
    bool canOfferDeal() const;
    bool hasDeal() const;
    QString dealSummary() const;
    QVariantList dealLines() const;

    // The screen came into view. The amounts typed stay as they were left on another tab (a
    // change of the pool or the places while away has already brought the suggested ones back);
    // only a list that no longer fits the places is taken afresh.
    Q_INVOKABLE void showing();
    // Pays the number of places at `index` of the choices, with that row of the percentages.
    Q_INVOKABLE void choosePlaces(int index);
    // The place's working amount: the whole number typed at the start of `typed`, or 0.
    Q_INVOKABLE void setWorkingAmount(int index, const QString& typed);
    // Whether the field's text already reads as the place's working amount (the field then
    // keeps what is being typed, such as "1500 " or "01500").
    Q_INVOKABLE bool readsAsWorking(int index, const QString& typed) const;
    // Stores the working amounts as the final payouts and freezes them.
    Q_INVOKABLE void finalize();
    Q_INVOKABLE void editPayouts();
    // Calls the standing deal off: the places' prizes are paid again.
    Q_INVOKABLE void cancelDeal();

    // Money in the tournament's currency.
    Q_INVOKABLE QString money(double amount) const;

signals:
    void poolChanged();
    void workingChanged();
    void placeChoicesChanged();

private:
    void refresh();
    void takeSuggested();
    void takeFinal();

    TournamentStore& m_tournament;
    Floor& m_floor;
    const PlayersStore& m_players;
    const StringLookup& m_strings;
    PrizePool m_pool;
    std::vector<qint64> m_working;
    // What the working amounts were last set from.
    qint64 m_basisPrizeFund = -1;
    int m_basisPlaces = -1;
    bool m_basisFinalized = false;
    std::vector<FinalPayout> m_basisFinals;
};

// QML's `PrizesScreen` singleton.
struct PrizesScreenForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::PrizesScreenModel)
    QML_NAMED_ELEMENT(PrizesScreen)
    QML_SINGLETON
public:
    static PrizesScreenModel* create(QQmlEngine*, QJSEngine* engine);
};

}  // namespace tablemark
