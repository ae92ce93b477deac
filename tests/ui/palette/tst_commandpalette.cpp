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
    EXPECT_EQ(palette.index(0).data(CommandPalette::ShortcutRole).toString(), "Space");
}

// Running an offer performs the floor's action as typed from the keyboard; a refused one is
// listed after the rest with its reason, and running it changes nothing.
TEST_F(CommandPaletteTest, RunsThroughTheFloorAndShowsRefusals) {
    listed("ребай анна");
    ASSERT_EQ(palette.rowCount(), 1);
    EXPECT_TRUE(palette.run(0));
    EXPECT_EQ(player(0).rebuys, 1);
    EXPECT_EQ(s().journal.back().source.kind, ActionSource::Kind::Keyboard);

    listed("выбыл иван");
    ASSERT_EQ(palette.rowCount(), 2);
    EXPECT_TRUE(palette.run(0));
    EXPECT_TRUE(player(1).isEliminated);
    EXPECT_EQ(listed("выбыл"), (QStringList{"Игрок выбыл · Анна Коваленко", "Игрок выбыл · Иванна",
                                            "Игрок выбыл · Иван Петров · Этот игрок уже выбыл"}));
    const int before = s().journal.size();
    EXPECT_FALSE(palette.run(2));
    EXPECT_EQ(s().journal.size(), before);
}

TEST_F(CommandPaletteTest, FollowsTheLanguageAndThePlayers) {
    s().language.setLang("en");
    EXPECT_EQ(listed("next lev"), (QStringList{"Next level"}));
    s().players.addPlayer("Oleg");
    EXPECT_EQ(listed("rebuy ol"), (QStringList{"Rebuy · Oleg"}));
}

}  // namespace
}  // namespace tablemark::test
