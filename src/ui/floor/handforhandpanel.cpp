/*
 * Presents hand-for-hand play without keeping a copy of it. The getters read the tournament state
 * on each call, and a tournament or language change is passed on as changed so that QML reads them
 * again. The commands go through Floor::perform and return its done flag, so false means the
 * action was not carried out.
 */
#include "ui/floor/handforhandpanel.h"

#include "engine/floor/floor.h"
#include "engine/floor/handactions.h"
#include "engine/structure/tournamentstore.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

HandForHandPanel::HandForHandPanel(Floor& floor, const TournamentStore& tournament,
                                   const StringLookup& strings, QObject* parent)
    : QObject(parent), m_floor(floor), m_tournament(tournament), m_strings(strings) {
    connect(&tournament, &TournamentStore::changed, this, &HandForHandPanel::changed);
    connect(&strings, &StringLookup::langChanged, this, &HandForHandPanel::changed);
}

bool HandForHandPanel::on() const {
    const auto& h = m_tournament.state().handForHand;
    // The state is optional; having none counts as off.
    return h && h->on;
}

bool HandForHandPanel::dealt() const {
    const auto& h = m_tournament.state().handForHand;
    // A dealt flag left set after the mode is switched off does not count.
    return h && h->on && h->dealt;
}

QString HandForHandPanel::stateText() const {
    const auto& h = m_tournament.state().handForHand;
    if (!h || !h->on) {
        return {};
    }
    return h->dealt ? m_strings.t(QStringLiteral("timer.handDealt")).arg(h->hand)
                    : m_strings.t(QStringLiteral("timer.betweenHands")).arg(h->hand);
}

int HandForHandPanel::minutesPerHand() const {
    // Not tied to the switch: the stored length shows while the mode is off too, and the struct's
    // default stands in when there is no state.
    return m_tournament.state().handForHand.value_or(HandForHand{}).minutesPerHand;
}

QVariantList HandForHandPanel::minuteChoices() const {
    QVariantList out;
    // The upper bound is included, so a limit of 5 would give six choices, 0 to 5.
    for (int m = 0; m <= handactions::kMostMinutesPerHand; ++m) {
        out.push_back(QVariantMap{
            {QStringLiteral("value"), m},
            {QStringLiteral("text"), m_strings.t(QStringLiteral("timer.minutesPerHand")).arg(m)}});
    }
    return out;
}

bool HandForHandPanel::setOn(bool on) {
    ActionArgs args;
    // The switch travels in the action's count: 1 for on, 0 for off.
    args.count = on ? 1 : 0;
    return m_floor.perform(FloorAction::HandForHand, args).done;
}

bool HandForHandPanel::deal() {
    return m_floor.perform(FloorAction::Deal).done;
}

bool HandForHandPanel::handOver() {
    return m_floor.perform(FloorAction::HandOver).done;
}

bool HandForHandPanel::setMinutes(int minutes) {
    ActionArgs args;
    args.count = minutes;
    return m_floor.perform(FloorAction::SetHandMinutes, args).done;
}

}  // namespace tablemark
