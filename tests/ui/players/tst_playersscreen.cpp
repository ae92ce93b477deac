/*
 * Drives the players screen model the way the screen does and checks the players, notices and
 * journal it leaves behind. The fixture puts the model on top of the real stores and a small
 * in-memory player directory, which supplies the suggestions and takes in new names. The tests
 * cover linking to the directory, closed registration and the limits of adding in bulk. The last
 * one plays the same evening through a second set of stores by action name and compares both
 * outcomes field by field.
 */
#include <QSignalSpy>

#include "engine/notices.h"
#include "engine/players/playerdirectory.h"
#include "support/storefixture.h"
#include "ui/players/playerrows.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/playersscreenmodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

// A club database of two regulars, found by any part of the name without regard to case.
class TwoRegulars : public PlayerDirectory {
public:
    std::vector<DirectoryPlayer> searchPlayers(const QString& query) const override {
        std::vector<DirectoryPlayer> found;
        for (const DirectoryPlayer& p : m_players) {
            if (p.name.contains(query, Qt::CaseInsensitive)) {
                found.push_back(p);
            }
        }
        return found;
    }
    std::optional<DirectoryPlayer> enrol(const QString& name) override {
        // The id is numbered from the size before the insertion: with the two regulars in place,
        // the first new player becomes db3.
        m_players.push_back({QStringLiteral("db%1").arg(m_players.size() + 1), name, std::nullopt});
        return m_players.back();
    }

private:
    std::vector<DirectoryPlayer> m_players{{"db1", "Анна Коваленко", QStringLiteral("Ас")},
                                           {"db2", "Анатолий", std::nullopt}};
};

class PlayersScreenTest : public StoreTest {
protected:
    // Built on the first call and kept for the rest of the test, so a test that must catch a
    // signal calls this before the change it watches. The list model and the strings come first
    // because the screen model is given both.
    PlayersScreenModel& screen() {
        if (!m_screen) {
            m_list = std::make_unique<PlayersListModel>(s().players, s().tournament);
            m_strings = std::make_unique<StringLookup>(s().language);
            m_screen = std::make_unique<PlayersScreenModel>(s().players, *m_list, s().tournament,
                                                            s().timer, s().floor, m_directory,
                                                            s().notices, *m_strings);
        }
        return *m_screen;
    }
    // Each suggestion arrives as a QVariant wrapping a PlayerSuggestion; only the ids are kept, in
    // the order offered.
    QStringList suggested(const QString& text) {
        QStringList ids;
        for (const QVariant& line : screen().suggestions(text)) {
            ids.append(line.value<PlayerSuggestion>().id);
        }
        return ids;
    }
    void closeRegistration() {
        std::vector<Level> levels = s().tournament.levels();
        // The marker goes in front, so the former first row is now levels[1]. Skipping to index 1
        // puts the clock just past the marker, which is what closes registration.
        levels.insert(levels.begin(), Level{"reg", LevelType::RegistrationClose, 0, 0, 0, 60, {}});
        s().tournament.setLevels(levels);
        s().timer.skipToLevel(1, levels[1].durationMs());
    }

    // Members are destroyed in reverse order, so the screen model goes first, while the list,
    // strings and directory it was given still exist.
    TwoRegulars m_directory;
    std::unique_ptr<PlayersListModel> m_list;
    std::unique_ptr<StringLookup> m_strings;
    std::unique_ptr<PlayersScreenModel> m_screen;
};

TEST_F(PlayersScreenTest, SuggestionsLeaveOutRegisteredDatabasePlayers) {
    EXPECT_EQ(suggested("  ан "), QStringList({"db1", "db2"}));
    // The directory would match an empty query with everyone, so the screen model itself has to
    // answer blank text with nothing.
    EXPECT_TRUE(suggested("   ").isEmpty());
    const auto first = screen().suggestions("анна").at(0).value<PlayerSuggestion>();
    EXPECT_EQ(first.initial, "А");
    EXPECT_EQ(first.nickname, "Ас");

    screen().addFromDatabase("Анна Коваленко", "db1");
    EXPECT_EQ(s().players.players().back().dbPlayerId, QString("db1"));
    // "ан" still matches both names; db1 is dropped because a registered player already carries
    // that id.
    EXPECT_EQ(suggested("ан"), QStringList({"db2"}));

    // The same database player cannot come twice; a name typed by hand is never linked.
    screen().addFromDatabase("Анна Коваленко", "db1");
    EXPECT_EQ(s().players.players().size(), 1u);
    screen().addPlayer("  Анна Коваленко ");
    ASSERT_EQ(s().players.players().size(), 2u);
    EXPECT_EQ(s().players.players().back().name, "Анна Коваленко");
    EXPECT_FALSE(s().players.players().back().dbPlayerId.has_value());
}

// A player typed by name is put in the database from their row: linked once, journaled, undone.
TEST_F(PlayersScreenTest, ATypedPlayerJoinsTheDatabaseFromTheRow) {
    screen().addPlayer("Олег");
    const QString id = s().players.players().back().id;
    screen().addToDatabase(id);
    EXPECT_EQ(s().players.players().back().dbPlayerId, QString("db3"));
    EXPECT_TRUE(s().notices.text().contains("Олег")) << s().notices.text().toStdString();
    EXPECT_EQ(s().journal.back().action, "link-to-database");

    // The earlier notice is cleared so that the text checked next can only come from the refused
    // second attempt.
    s().notices.dismiss();
    screen().addToDatabase(id);
    EXPECT_EQ(s().notices.text(), "Этот игрок уже связан с базой");
    // The refused attempt left nothing to undo, so a single undo takes back the link itself.
    ASSERT_TRUE(s().floor.undo().done);
    EXPECT_FALSE(s().players.players().back().dbPlayerId.has_value());
}

TEST_F(PlayersScreenTest, ClosedRegistrationRefusesNewEntriesAndRebuysButNotAddOns) {
    screen().addPlayer("Борис");
    const QString id = s().players.players().back().id;
    closeRegistration();
    ASSERT_TRUE(screen().registrationClosed());

    EXPECT_TRUE(suggested("ан").isEmpty());
    screen().addPlayer("Вера");
    screen().quickAdd();
    screen().bulkAdd(3);
    screen().addFromDatabase("Анатолий", "db2");
    screen().rebuy(id);
    screen().addon(id);
    // Four ways of entering and a rebuy were all refused: Борис is still alone with no rebuys, and
    // only the add-on went through.
    EXPECT_EQ(s().players.players().size(), 1u);
    EXPECT_EQ(s().players.players()[0].rebuys, 0);
    EXPECT_EQ(s().players.players()[0].addons, 1);
}

TEST_F(PlayersScreenTest, TheScreenHearsOfRegistrationClosingAndOpeningAfterAStructureEdit) {
    // Builds the screen model before the clock moves, so that it is already listening when the
    // structure changes.
    screen();
    s().timer.skipToLevel(2, s().tournament.levels()[2].durationMs());
    QSignalSpy told(&screen(), &PlayersScreenModel::purchasesChanged);
    // A marker put in before the row in play closes registration at once...
    std::vector<Level> levels = s().tournament.levels();
    levels.insert(levels.begin(), Level{"reg", LevelType::RegistrationClose, 0, 0, 0, 60, {}});
    s().tournament.setLevels(levels);
    ASSERT_TRUE(screen().registrationClosed());
    ASSERT_FALSE(told.isEmpty());
    // ...and going back before it opens it again: the screen is told so.
    told.clear();
    // Row 0 is now the marker with its 60 seconds. Registration still counts as open while the
    // marker is the row in play and closes once the clock is beyond it.
    s().timer.skipToLevel(0, levels[0].durationMs());
    EXPECT_FALSE(screen().registrationClosed());
    EXPECT_FALSE(told.isEmpty());
}

// A count outside 1…100 is refused with the reason, never quietly changed.
TEST_F(PlayersScreenTest, BulkAddTakesOneToAHundred) {
    const std::pair<int, std::size_t> counts[] = {{0, 0}, {-5, 0}, {250, 0}, {1, 1}, {100, 100}};
    for (const auto& [asked, added] : counts) {
        // Players and notices are cleared for each count, so the size is exactly what this call
        // added and a notice can only be its own refusal.
        s().players.resetPlayers();
        s().notices.dismiss();
        screen().bulkAdd(asked);
        EXPECT_EQ(s().players.players().size(), added) << asked;
        EXPECT_EQ(s().notices.showing(), added == 0) << asked;
    }
    // The pair with 100 is last on purpose: after the reset numbering starts anew, so the last
    // name ends in 100.
    EXPECT_EQ(s().players.players().back().name, "Игрок 100");

    // The dialog holds what is typed to that range.
    const std::pair<const char*, int> typed[] = {
        {"", 1}, {"abc", 1}, {"0", 1}, {"7", 7}, {"250", 100}};
    for (const auto& [text, count] : typed) {
        // Text that is no number, or is below 1, gives 1, and 250 gives 100. The dialog's helper
        // clamps, whereas bulkAdd itself refuses the same 250.
        EXPECT_EQ(screen().bulkCountFor(text), count) << text;
    }
}

}  // namespace
}  // namespace tablemark::test

namespace tablemark::test {
namespace {

// The same evening played from the window and from a remote device calling the actions by name
// ends in the same players and the same journal, only the source differing.
TEST_F(PlayersScreenTest, TheWindowAndARemoteDeviceShareOneSetOfRules) {
    // The remote side has its own storage and its own time source, so nothing leaks between the
    // two evenings and every advance has to be made on both.
    MemoryStorage remoteStorage;
    ManualTimeSource remoteTime;
    Stores remote(remoteStorage, remoteTime);
    const ActionSource phone{ActionSource::Kind::Remote, QStringLiteral("Телефон")};
    const auto call = [&](const char* name, Json args) {
        return remote.floor.perform(QString::fromLatin1(name), args, phone);
    };
    s().tournament.updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });
    remote.tournament.updateConfig([](TournamentConfig& c) { c.bountyEnabled = true; });

    screen().addPlayer("  Анна ");
    call("register-player", {{"name", "  Анна "}});
    screen().addPlayer("Борис");
    call("register-player", {{"name", "Борис"}});
    screen().quickAdd();
    call("quick-register", Json::object());
    // The ids are read from the window's stores but used for the remote calls too. That works
    // because both sets of stores give the same ids to the same sequence of registrations, so the
    // order of calls must stay alike.
    const std::string anna = s().players.players()[0].id.toStdString();
    const std::string boris = s().players.players()[1].id.toStdString();
    time.advance(60'000);
    remoteTime.advance(60'000);
    screen().rebuy(QString::fromStdString(boris));
    call("rebuy", {{"playerId", boris}});
    screen().pay(QString::fromStdString(boris), "card");
    call("pay", {{"playerId", boris}, {"method", "card"}});
    // The window passes the text as typed, with a decimal comma; the remote call passes the number
    // 12.5. Both must be stored as the same amount.
    screen().addExtra(QString::fromStdString(anna), SideSaleCategory::Drinks, "12,5");
    call("side-sale", {{"playerId", anna}, {"category", "drinks"}, {"amount", 12.5}});
    screen().bounty(QString::fromStdString(boris));
    call("bounty", {{"playerId", boris}});
    screen().eliminate(QString::fromStdString(anna));
    call("eliminate", {{"playerId", anna}});
    // Refused from both alike: Anna is out already.
    screen().eliminate(QString::fromStdString(anna));
    EXPECT_EQ(call("eliminate", {{"playerId", anna}}).refusal, "refused.playerOut");
    EXPECT_EQ(s().notices.text(), remote.notices.text());
    screen().setComment(QString::fromStdString(boris), " стол 2 ");
    call("set-comment", {{"playerId", boris}, {"text", " стол 2 "}});

    EXPECT_EQ(fieldio::toJson(s().players.state()), fieldio::toJson(remote.players.state()));
    const FloorJournal& here = s().journal;
    const FloorJournal& there = remote.journal;
    ASSERT_EQ(here.size(), there.size());
    // Three registrations, a rebuy, a payment, a side sale, a bounty, an elimination and a comment
    // make nine. The second elimination was refused and left no entry.
    ASSERT_EQ(here.size(), 9);
    for (int i = 0; i < here.size(); ++i) {
        Json window = fieldio::toJson(here.at(i));
        Json device = fieldio::toJson(there.at(i));
        EXPECT_EQ(device["source"], (Json{{"kind", "remote"}, {"device", "Телефон"}}));
        // The source is the one field allowed to differ, so it is taken out before the entries are
        // compared whole.
        window.erase("source");
        device.erase("source");
        EXPECT_EQ(window, device) << i;
    }
}

}  // namespace
}  // namespace tablemark::test
