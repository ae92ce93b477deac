#include "support/storefixture.h"
#include "ui/palette/commandpalette.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

class CommandPaletteTest : public StoreTest {
protected:
    void SetUp() override {
        s().tournament.setLevels({Level{"b1", LevelType::Blind, 25, 50, 0, 900, std::nullopt},
                                  Level{"b2", LevelType::Blind, 50, 100, 0, 900, std::nullopt}});
        for (const char* name : {"Анна Коваленко", "Иван Петров", "Иванна"}) {
            s().players.addPlayer(QString::fromUtf8(name));
        }
    }
    // What the palette lists for `query`, as "title · player · refusal".
    QStringList listed(const QString& query) {
        palette.setQuery(query);
        QStringList rows;
        for (int i = 0; i < palette.rowCount(); ++i) {
            const QModelIndex at = palette.index(i);
            QString row = at.data(CommandPalette::TitleRole).toString();
            if (const QString player = at.data(CommandPalette::PlayerRole).toString();
                !player.isEmpty()) {
                row += " · " + player;
            }
            if (const QString refusal = at.data(CommandPalette::RefusalRole).toString();
                !refusal.isEmpty()) {
                row += " · " + refusal;
            }
            rows << row;
        }
        return rows;
    }
    const Player& player(int index) { return s().players.players().at(index); }

    StringLookup strings{s().language};
    CommandPalette palette{s().floor, s().players, strings};
};

// Each word typed begins a word of the action's title or of the player's name, in either order.
TEST_F(CommandPaletteTest, WordsNarrowTheOffersByActionAndPlayer) {
    EXPECT_EQ(listed("ребай иван"), (QStringList{"Ребай · Иван Петров", "Ребай · Иванна"}));
    EXPECT_EQ(listed("петр ребай"), (QStringList{"Ребай · Иван Петров"}));
    EXPECT_EQ(listed("след уров"), (QStringList{"Следующий уровень"}));
    EXPECT_TRUE(listed("нет такого").isEmpty());
    // What cannot be undone or empties the list is left to the screens that ask first.
    EXPECT_TRUE(listed("сбросить").isEmpty());
    EXPECT_TRUE(listed("очистить").isEmpty());
    EXPECT_EQ(palette.index(0).data(CommandPalette::ShortcutRole), QVariant());
    listed("старт");
    EXPECT_EQ(palette.index(0).data(CommandPalette::ShortcutRole).toString(), "Ctrl+Space");
}

// A number typed is a whole word of the name: "выбыл 7" is Игрок 7, not Игрок 17.
TEST_F(CommandPaletteTest, ANumberFindsThatPlayerOnly) {
    for (int i = 1; i <= 17; ++i) {
        s().players.addPlayer(QStringLiteral("Игрок %1").arg(i));
    }
    EXPECT_EQ(listed("выбыл 7"), (QStringList{"Игрок выбыл · Игрок 7"}));
    EXPECT_EQ(listed("ребай 1").size(), 1);
    EXPECT_EQ(palette.index(0).data(CommandPalette::ShortcutRole).toString(), "R");
}

// The window's commands are offered beside the actions, asked for afresh each time the palette
// opens; running one runs it.
TEST_F(CommandPaletteTest, OffersTheWindowsCommands) {
    QStringList ran;
    QStringList tabs = {"Игроки", "Призы"};
    palette.setWindowCommands([&] {
        std::vector<WindowCommand> commands{{"Проектор", "Ctrl+P", [&] { ran << "проектор"; }, {}},
                                            {"Завершить турнир…", {}, {}, "finish"}};
        for (const QString& tab : tabs) {
            commands.push_back({"Вкладка «" + tab + "»", {}, [&ran, tab] { ran << tab; }, {}});
        }
        return commands;
    });
    EXPECT_EQ(listed("проектор"), (QStringList{"Проектор"}));
    EXPECT_EQ(palette.index(0).data(CommandPalette::ShortcutRole).toString(), "Ctrl+P");
    EXPECT_TRUE(palette.run(0));
    EXPECT_EQ(listed("вкладка игр"), (QStringList{"Вкладка «Игроки»"}));
    EXPECT_TRUE(palette.run(0));
    EXPECT_EQ(ran, (QStringList{"проектор", "Игроки"}));
    QStringList asked;
    QObject::connect(&palette, &CommandPalette::asked, [&](const QString& what) { asked << what; });
    listed("завершить");
    EXPECT_TRUE(palette.run(0));
    EXPECT_EQ(asked, QStringList{"finish"});

    tabs = {"Игроки"};
    EXPECT_EQ(listed("вкладка призы").size(), 1);
    palette.refresh();
    EXPECT_TRUE(listed("вкладка призы").isEmpty());
}

// The club's templates load from the palette while no game is under way; over a game the offer
// is greyed and left to the tournament tab, which asks first.
TEST_F(CommandPaletteTest, LoadsATemplateOnlyBeforeTheGame) {
    s().tournament.setLevels({Level{"x1", LevelType::Blind, 100, 200, 0, 600, std::nullopt}});
    s().tournament.saveCustomTemplate("Турбо");
    s().tournament.setLevels({Level{"b1", LevelType::Blind, 25, 50, 0, 900, std::nullopt}});
    s().players.resetPlayers();
    EXPECT_EQ(listed("шаблон турбо"), (QStringList{"Загрузить шаблон «Турбо»"}));
    ASSERT_TRUE(palette.run(0));
    EXPECT_EQ(s().tournament.levels().front().bigBlind, 200);

    s().players.addPlayer("Анна");
    ASSERT_TRUE(s().floor.perform(FloorAction::StartPause).done);
    s().time.advance(5000);
    ASSERT_TRUE(s().floor.perform(FloorAction::StartPause).done);
    palette.refresh();  // as the palette opens again
    const QStringList over = listed("шаблон турбо");
    ASSERT_EQ(over.size(), 1);
    EXPECT_TRUE(over.front().endsWith("с вопросом")) << over.front().toStdString();
    EXPECT_FALSE(palette.run(0));
}

TEST_F(CommandPaletteTest, FollowsTheLanguageAndThePlayers) {
    s().language.setLang("en");
    EXPECT_EQ(listed("next lev"), (QStringList{"Next level"}));
    s().players.addPlayer("Oleg");
    EXPECT_EQ(listed("rebuy ol"), (QStringList{"Rebuy · Oleg"}));
}

// Each open cash table offers calling the next one from its game's waiting list; with nobody
// waiting the offer says why it cannot be done.
TEST_F(CommandPaletteTest, CallsTheNextOneToEachCashTable) {
    ActionArgs mode;
    mode.mode = GameMode::Cash;
    ASSERT_TRUE(s().floor.perform(FloorAction::SwitchMode, mode).done);
    ActionArgs table;
    table.table = 3;
    table.game = QStringLiteral("PLO");
    table.stakes = QStringLiteral("2/5");
    table.seats = 6;
    ASSERT_TRUE(s().floor.perform(FloorAction::OpenCashTable, table).done);
    EXPECT_EQ(listed("вызвать"), (QStringList{"Вызвать следующего · Стол 3 · PLO 2/5 · "
                                              "В листе ожидания этой игры никого нет"}));
    ActionArgs wait;
    wait.name = QStringLiteral("Олег");
    wait.game = QStringLiteral("PLO");
    wait.stakes = QStringLiteral("2/5");
    ASSERT_TRUE(s().floor.perform(FloorAction::AddToWaitingList, wait).done);
    EXPECT_EQ(listed("вызвать plo"), (QStringList{"Вызвать следующего · Стол 3 · PLO 2/5"}));
    ASSERT_TRUE(palette.run(0));
    EXPECT_EQ(s().cash.state().waiting[0].state, CashWaitState::Called);
}

}  // namespace
}  // namespace tablemark::test
