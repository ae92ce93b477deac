/*
 * Plays a tournament evening through the floor's actions on a hand-driven clock, then photographs
 * the journal tab that results. Players and clock are changed through floor.perform and
 * floor.undo, with time.advance between steps so that they fall at different moments. After the
 * shot it goes back to the timer tab and clears the players and the clock for whatever is drawn
 * next.
 */
#include "journalshots.h"

#include <QQuickWindow>

#include "app/appcontext.h"
#include "engine/floor/floor.h"
#include "engine/players/playersstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "ui/frame/framemodel.h"

namespace tablemark {

bool shootJournal(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                  const std::function<QString(const char*)>& file,
                  const std::function<bool(QQuickWindow*, const QString&)>& shoot) {
    Floor& floor = context.floor();
    context.tournament().updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });
    const auto id = [&](int index) {
        ActionArgs args;
        args.playerId = context.players().players()[static_cast<std::size_t>(index)].id;
        return args;
    };
    floor.perform(FloorAction::ResetClock);
    // Players already in the store come before the new ones, so the new ones are reached by
    // counting from here. With 12 there already, id(before + 1) is index 13, Олег.
    const int before = static_cast<int>(context.players().players().size());
    const char* names[] = {"Иван Петров", "Олег", "Мария", "Андрей", "Светлана"};
    for (int i = 0; i < 40; ++i) {
        ActionArgs args;
        args.name = i < 5 ? QString::fromUtf8(names[i]) : QStringLiteral("Игрок %1").arg(i + 1);
        floor.perform(FloorAction::RegisterPlayer, args);
        time.advance(20'000);
    }
    floor.perform(FloorAction::StartPause);
    time.advance(14 * 60'000);
    ActionArgs twice = id(before);
    twice.count = 2;
    floor.perform(FloorAction::Rebuy, twice);
    ActionArgs card = id(before);
    card.method = PaymentMethod::Card;
    floor.perform(FloorAction::Pay, card);
    time.advance(3 * 60'000);
    ActionArgs drink = id(before + 2);
    drink.category = SideSaleCategory::Drinks;
    drink.amount = 120;
    floor.perform(FloorAction::SideSale, drink);
    time.advance(3 * 60'000);
    ActionArgs out = id(before + 1);
    out.knockedOutBy = id(before).playerId;
    floor.perform(FloorAction::Eliminate, out);
    floor.perform(FloorAction::Addon, id(before + 3));
    floor.undo();
    time.advance(60'000);
    floor.perform(FloorAction::Eliminate, id(before + 4));
    context.frame().setActiveTab(Tab::Journal);
    // Kept rather than returned at once, so the clean-up below runs after a failed shot too.
    const bool ok = shoot(window, file("journal"));
    context.frame().setActiveTab(Tab::Timer);
    floor.perform(FloorAction::ClearPlayers);
    floor.perform(FloorAction::ResetClock);
    return ok;
}

}  // namespace tablemark
