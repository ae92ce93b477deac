/*
 * Turns the tournament and its players into the figures, rows and deal lines of the prizes screen,
 * and keeps an editable copy of the payout amounts. A change in either store runs refresh(), which
 * computes the pool, decides whether that copy must be replaced, and signals the view. Choosing
 * places, finalising and cancelling a deal are requests to the floor; nothing is set here in
 * return, and the outcome arrives through the tournament store's change signal.
 */
#include "ui/prizes/prizesscreenmodel.h"

#include <algorithm>
#include <numeric>

#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/prizes/dealwords.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/prizes/prizerows.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

PrizesScreenModel::PrizesScreenModel(TournamentStore& tournament, const PlayersStore& players,
                                     Floor& floor, const StringLookup& strings, QObject* parent)
    : QObject(parent),
      m_tournament(tournament),
      m_floor(floor),
      m_players(players),
      m_strings(strings) {
    // Texts made from the string table, such as the place counts and the deal summary, have to be
    // read again in the new language.
    connect(&strings, &StringLookup::langChanged, this, &PrizesScreenModel::placeChoicesChanged);
    connect(&strings, &StringLookup::langChanged, this, &PrizesScreenModel::poolChanged);
    connect(&tournament, &TournamentStore::changed, this, &PrizesScreenModel::refresh);
    connect(&players, &PlayersStore::changed, this, &PrizesScreenModel::refresh);
    // An unfinalised tournament differs from the starting basis of -1, so this first run fills the
    // working amounts.
    refresh();
}

PrizesScreenModel::~PrizesScreenModel() = default;

void PrizesScreenModel::refresh() {
    const TournamentState& state = m_tournament.state();
    m_pool = computePrizePool(state.config, m_players.players(), state.payoutStructure);
    const PayoutFinalization& final = state.payoutFinalization;
    // The m_basis fields hold what the last refresh saw, so typed amounts outlive changes that
    // leave those values alone. Say the fund is 10000 for 3 places and the operator has typed
    // amounts: a player change that keeps the fund at 10000 leaves them, while one that lifts it
    // to 12000 brings the suggested ones back.
    const bool flagChanged = final.isFinalized != m_basisFinalized;
    if (final.isFinalized) {
        // Finalised with no stored payouts leaves the working amounts as they are.
        if (!final.finalPayouts.empty() && (flagChanged || final.finalPayouts != m_basisFinals)) {
            takeFinal();
        }
    } else if (flagChanged || m_pool.prizeFund != m_basisPrizeFund ||
               state.payoutStructure.places != m_basisPlaces) {
        takeSuggested();
    }
    // Updated only after the comparisons above, which need the old values.
    m_basisPrizeFund = m_pool.prizeFund;
    m_basisPlaces = state.payoutStructure.places;
    m_basisFinalized = final.isFinalized;
    m_basisFinals = final.finalPayouts;
    emit poolChanged();
}

void PrizesScreenModel::takeSuggested() {
    m_working.clear();
    for (const PayoutRow& row : m_pool.payouts) {
        m_working.push_back(row.amount);
    }
    emit workingChanged();
}

void PrizesScreenModel::takeFinal() {
    m_working.clear();
    // Put in order of place, because the working amounts are matched to places by position.
    for (const FinalPayout& payout :
         payoutsByPlace(m_tournament.state().payoutFinalization.finalPayouts)) {
        m_working.push_back(payout.amount);
    }
    emit workingChanged();
}

void PrizesScreenModel::showing() {
    const PayoutFinalization& final = m_tournament.state().payoutFinalization;
    if (!final.isFinalized) {
        // Only the sizes are compared: 3 amounts against 3 payout rows stay, whatever was typed,
        // while 3 against 5 are replaced.
        if (m_working.size() != m_pool.payouts.size()) {
            takeSuggested();
        }
    } else if (!final.finalPayouts.empty() && m_working.size() != final.finalPayouts.size()) {
        takeFinal();
    }
}

QString PrizesScreenModel::money(double amount) const {
    return format::money(amount, m_tournament.state().config.currency);
}

QString PrizesScreenModel::grossPool() const {
    return money(static_cast<double>(m_pool.grossPool));
}

int PrizesScreenModel::clubPercent() const {
    return m_tournament.state().config.clubPercent;
}

QString PrizesScreenModel::clubFee() const {
    return QStringLiteral("-") + money(static_cast<double>(m_pool.clubFee));
}

QString PrizesScreenModel::netPool() const {
    return money(static_cast<double>(m_pool.netPool));
}

bool PrizesScreenModel::bountyEnabled() const {
    return m_tournament.state().config.bountyEnabled;
}

QString PrizesScreenModel::bountyPool() const {
    return money(static_cast<double>(m_pool.bountyPool));
}

QString PrizesScreenModel::mainPool() const {
    return money(static_cast<double>(m_pool.mainPool));
}

QString PrizesScreenModel::prizeFund() const {
    return money(static_cast<double>(m_pool.prizeFund));
}

QString PrizesScreenModel::guarantee() const {
    return money(static_cast<double>(m_pool.guarantee));
}

QString PrizesScreenModel::overlay() const {
    return money(static_cast<double>(m_pool.overlay));
}

bool PrizesScreenModel::finalized() const {
    return m_tournament.state().payoutFinalization.isFinalized;
}

int PrizesScreenModel::places() const {
    return m_tournament.state().payoutStructure.places;
}

QVariantList PrizesScreenModel::placeChoices() const {
    QVariantList choices;
    for (const PayoutStructure& row : payoutPercentages()) {
        choices.append(QVariant::fromValue(PlaceChoice{
            row.places,
            m_strings.current().count(QStringLiteral("counts.paidPlaces"), row.places)}));
    }
    return choices;
}

int PrizesScreenModel::placesIndex() const {
    const auto& rows = payoutPercentages();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].places == places()) {
            return static_cast<int>(i);
        }
    }
    // No choice offers the current number of places, so there is no position to give.
    return -1;
}

QVariantList PrizesScreenModel::rows() const {
    QVariantList rows;
    for (const PayoutRow& row : m_pool.payouts) {
        rows.append(QVariant::fromValue(
            PayoutSuggestion{row.place, row.percent, money(static_cast<double>(row.amount))}));
    }
    return rows;
}

QVariantList PrizesScreenModel::workingAmounts() const {
    QVariantList amounts;
    for (qint64 amount : m_working) {
        amounts.append(static_cast<double>(amount));
    }
    return amounts;
}

QString PrizesScreenModel::workingSum() const {
    return money(
        static_cast<double>(std::accumulate(m_working.begin(), m_working.end(), qint64{0})));
}

double PrizesScreenModel::remainder() const {
    // With a fund of 10000, working amounts of 6000 and 3000 give 1000, still to be handed out;
    // 6000 and 5000 give -1000, more than the fund holds.
    return static_cast<double>(m_pool.prizeFund -
                               std::accumulate(m_working.begin(), m_working.end(), qint64{0}));
}

QString PrizesScreenModel::remainderText() const {
    const qint64 difference = static_cast<qint64>(remainder());
    // Only the plus is added here; zero gets none, and a negative amount is left to money().
    return (difference > 0 ? QStringLiteral("+") : QString()) +
           money(static_cast<double>(difference));
}

void PrizesScreenModel::choosePlaces(int index) {
    const auto& rows = payoutPercentages();
    // Turns away the -1 that placesIndex() gives when nothing matches, as well as positions past
    // the end.
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        ActionArgs args;
        args.percentages = rows[static_cast<std::size_t>(index)].percentages;
        m_floor.perform(FloorAction::ChoosePayoutPlaces, args);
    }
}

void PrizesScreenModel::setWorkingAmount(int index, const QString& text) {
    // Final amounts are frozen, so edits are dropped until the prizes are no longer finalised.
    if (finalized() || index < 0 || index >= static_cast<int>(m_working.size())) {
        return;
    }
    const qint64 amount = typed::wholeNumber(text);
    // Compared as numbers, so typing "01500" over 1500 changes nothing and sends no signal.
    if (m_working[static_cast<std::size_t>(index)] != amount) {
        m_working[static_cast<std::size_t>(index)] = amount;
        emit workingChanged();
    }
}

bool PrizesScreenModel::readsAsWorking(int index, const QString& text) const {
    return index >= 0 && index < static_cast<int>(m_working.size()) &&
           typed::wholeNumber(text) == m_working[static_cast<std::size_t>(index)];
}

void PrizesScreenModel::finalize() {
    ActionArgs args;
    // Position stands for the place: the first amount belongs to the first payout row.
    args.amounts = m_working;
    m_floor.perform(FloorAction::FinalizePrizes, args);
}

void PrizesScreenModel::editPayouts() {
    m_floor.perform(FloorAction::UnfinalizePrizes);
}

void PrizesScreenModel::cancelDeal() {
    m_floor.perform(FloorAction::CancelDeal);
}

bool PrizesScreenModel::canOfferDeal() const {
    if (hasDeal()) {
        return false;
    }
    const auto& players = m_players.players();
    const auto left = std::count_if(players.begin(), players.end(),
                                    [](const Player& p) { return !p.isEliminated; });
    // The same limits as in DealMaker::recompute(); change both together, or the screen would
    // offer a deal that the dialog refuses.
    return left >= 2 && left <= 10;
}

bool PrizesScreenModel::hasDeal() const {
    return m_tournament.state().payoutFinalization.deal.has_value();
}

QString PrizesScreenModel::dealSummary() const {
    const auto& deal = m_tournament.state().payoutFinalization.deal;
    // Qualified because the member function of the same name hides the free one.
    return deal ? tablemark::dealSummary(*deal, m_strings.current(),
                                         m_tournament.state().config.currency)
                : QString();
}

QVariantList PrizesScreenModel::dealLines() const {
    QVariantList lines;
    const auto& deal = m_tournament.state().payoutFinalization.deal;
    if (!deal) {
        return lines;
    }
    for (const DealShare& share : deal->shares) {
        // The stack counts chips and so carries no currency, unlike the amount.
        lines.append(
            QVariantMap{{QStringLiteral("name"), share.name},
                        {QStringLiteral("stack"), format::number(static_cast<double>(share.stack))},
                        {QStringLiteral("amount"), money(static_cast<double>(share.amount))}});
    }
    return lines;
}

PrizesScreenModel* PrizesScreenForeign::create(QQmlEngine*, QJSEngine* engine) {
    // The model's constructor takes references to the stores, so QML cannot build it by itself; it
    // is reached through UiContext by way of the engine.
    return singletonFor(&UiContext::prizesScreen, engine);
}

}  // namespace tablemark
