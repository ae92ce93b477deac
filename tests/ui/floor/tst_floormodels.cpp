/*
 * Checks the timer model and the ICM calculator against real stores driven by a hand-moved time
 * source. The fixture lays down five rows of three kinds and resets the clock; each timer test
 * then builds its own model over those stores. Actions go in through the model, and results are
 * read back from the model, the timer state, the journal or the notices. Time moves only when a
 * test advances it and then calls the clock's frame, so the countdown results are exact.
 */
#include "support/storefixture.h"
#include "ui/floor/icmcalculator.h"
#include "ui/floor/timermodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

class ViewModelTest : public StoreTest {
protected:
    void SetUp() override {
        // The rows cover the cases the card texts tell apart: blinds without an ante, blinds with
        // one, a break of 570 seconds that is no whole number of minutes, a registration close,
        // and blinds large enough to need grouped digits.
        s().tournament.setLevels({
            Level{"b1", LevelType::Blind, 25, 50, 0, 900, std::nullopt},
            Level{"b2", LevelType::Blind, 100, 200, 25, 900, std::nullopt},
            Level{"br", LevelType::Break, 0, 0, 0, 570, QStringLiteral("Перерыв")},
            Level{"rc", LevelType::RegistrationClose, 0, 0, 0, 60, QStringLiteral("Reg")},
            Level{"b3", LevelType::Blind, 5000, 10000, 1000, 900, std::nullopt},
        });
        s().clock.handleReset();
    }
    StringLookup strings{s().language};
};

// The clock's buttons are offered exactly when the actions would be taken, and the journal
// tells the shortcuts' presses from the buttons'.
TEST_F(ViewModelTest, TheClockActionsGoThroughTheFloor) {
    TimerModel model(s().timer, s().tournament, s().players, s().floor, strings, time);
    EXPECT_FALSE(model.canPrev());
    EXPECT_TRUE(model.canNext());
    model.toggleStart(true);
    EXPECT_TRUE(s().timer.state().isRunning);
    EXPECT_EQ(s().journal.back().source.kind, ActionSource::Kind::Keyboard);
    // Five rows with the clock on row 0: four steps reach row 4, the last one. The default
    // argument of next() stands for a press of the window's button, so the journal's source turns
    // from Keyboard to Window.
    for (int i = 0; i < 4; ++i) {
        model.next();
    }
    EXPECT_EQ(s().journal.back().source.kind, ActionSource::Kind::Window);
    EXPECT_TRUE(model.canPrev());
    EXPECT_FALSE(model.canNext()) << "the last row";
    // A step past the end is refused with a notice instead of being silently dropped.
    model.next(true);
    EXPECT_EQ(s().notices.text(), "Это последний уровень");
}

TEST_F(ViewModelTest, TheLevelCardTexts) {
    TimerModel model(s().timer, s().tournament, s().players, s().floor, strings, time);
    struct Row {
        const char* levelTitle;
        const char* blinds;
        const char* ante;
        const char* next;
        bool canPrev, canNext;
    };
    const QString nbsp(QChar(0x00A0));
    // Row i holds the texts expected while structure row i is in play. The break of 570 seconds is
    // 9.5 minutes and is shown as 10, and the registration close is announced by its own title,
    // not by its label "Reg".
    const Row rows[] = {
        {"Уровень 01", "25/50", "", "100/200 (25)", false, true},
        {"Уровень 02", "100/200", "Анте 25", "Перерыв · 10 мин", true, true},
        {"Уровень 02", "", "", "Закрытие регистрации", true, true},
        {"Уровень 02", "", "", "", true, true},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        // Title, blinds and ante are compared on the two blind rows only; the break and the
        // registration close are checked for the next text and the buttons.
        if (i < 2) {
            EXPECT_EQ(model.levelTitle(), r.levelTitle);
            EXPECT_EQ(model.blindsText(), r.blinds);
            EXPECT_EQ(model.anteText(), r.ante);
        }
        EXPECT_EQ(model.nextText(),
                  i == 3 ? QString("5" + nbsp + "000/10" + nbsp + "000 (1" + nbsp + "000)")
                         : QString::fromUtf8(r.next));
        EXPECT_EQ(model.canPrev(), r.canPrev);
        EXPECT_EQ(model.canNext(), r.canNext);
        model.next();
    }
    EXPECT_FALSE(model.hasNext());
    EXPECT_FALSE(model.canNext());

    s().language.setLang("en");
    // Only blind rows are numbered: the clock stands on row 4, yet b3 is the third blind level.
    // The title follows the language without a new model.
    EXPECT_EQ(model.levelTitle(), "Level 03");
}

TEST_F(ViewModelTest, TheCountdownNotifiesOncePerSecond) {
    TimerModel model(s().timer, s().tournament, s().players, s().floor, strings, time);
    model.setActive(true);
    int countdownChanges = 0;
    QObject::connect(&model, &TimerModel::countdownChanged, [&] { ++countdownChanges; });
    model.toggleStart();
    for (int frame = 0; frame < 200; ++frame) {  // ten seconds at 20 frames a second
        time.advance(50);
        s().clock.frame();
    }
    // 200 frames of 50 ms make 10 000 ms, so a level of 900 seconds falls from 15:00 to 14:50 with
    // ten signals, not two hundred.
    EXPECT_EQ(countdownChanges, 10);
    EXPECT_EQ(model.countdownText(), "14:50");

    // Off screen the clock's frames cost the model nothing; shown again, it catches up at once.
    model.setActive(false);
    int viewChanges = 0;
    QObject::connect(&model, &TimerModel::viewChanged, [&] { ++viewChanges; });
    for (int frame = 0; frame < 40; ++frame) {
        time.advance(50);
        s().clock.frame();
    }
    EXPECT_EQ(countdownChanges, 10);
    EXPECT_EQ(viewChanges, 0);
    model.setActive(true);
    // The 40 hidden frames took 2 000 ms, so 14:50 has become 14:48 although no signal told of it.
    EXPECT_EQ(model.countdownText(), "14:48");
}

TEST_F(ViewModelTest, QuickAddNamesBlankEntriesByNumber) {
    TimerModel model(s().timer, s().tournament, s().players, s().floor, strings, time);
    model.quickAdd("  Анна  ");
    model.quickAdd("   ");
    model.quickAdd("");
    ASSERT_EQ(s().players.players().size(), 3u);
    EXPECT_EQ(s().players.players()[0].name, "Анна");
    // Blanks count as no name, and the number is the new player's place in the list: Анна is
    // first, so the next two are 2 and 3.
    EXPECT_EQ(s().players.players()[1].name, "Игрок 2");
    EXPECT_EQ(s().players.players()[2].name, "Игрок 3");
}

TEST_F(ViewModelTest, IcmStacksDefaultAndParse) {
    s().players.addPlayer("A");
    s().players.addPlayer("B");
    s().players.addPlayer("Out");
    const auto& players = s().players.players();
    s().players.addRebuy(players[0].id);
    s().players.addRebuy(players[0].id);
    s().players.addAddon(players[0].id);
    s().players.setBonusChips(players[0].id, 5000);
    s().players.eliminatePlayer(players[2].id);

    IcmCalculator icm(s().players, s().tournament);
    icm.open();
    ASSERT_EQ(icm.rowCount(), 2);
    // Own chips (A: 4 × 15 000 + 5 000 bonus, B: 15 000) and half each of the busted 15 000.
    EXPECT_EQ(icm.data(icm.index(0), IcmCalculator::StackRole).toString(), "72500");
    EXPECT_EQ(icm.data(icm.index(1), IcmCalculator::StackRole).toString(), "22500");
    // Six stacks of 15 000 were handed out (three entries, two rebuys, one add-on) plus 5 000
    // bonus: 95 000, the busted player's chips included.
    EXPECT_EQ(72500 + 22500, countChips(players, s().tournament.state().config).chipsInPlay)
        << "the estimates add up to the chips in play";
    EXPECT_TRUE(icm.hasResult());

    icm.setStack(0, "0");
    icm.setStack(1, "x");
    EXPECT_FALSE(icm.hasResult()) << "all stacks 0";
    icm.setStack(1, "");
    icm.open();
    EXPECT_EQ(icm.data(icm.index(1), IcmCalculator::StackRole).toString(), "22500")
        << "an emptied stack gets the estimate again";
    // A typed 0 is a value, not a gap, so opening again leaves it alone.
    EXPECT_EQ(icm.data(icm.index(0), IcmCalculator::StackRole).toString(), "0");
}

}  // namespace
}  // namespace tablemark::test
