#include <gtest/gtest.h>

#include <QSignalSpy>

#include "alerts/seatingspeech.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class SeatingSpeechTest : public StoreTest {
protected:
    QString add(const char* name) {
        ActionArgs a;
        a.name = QString::fromUtf8(name);
        EXPECT_TRUE(s().floor.perform(FloorAction::RegisterPlayer, a).done);
        return s().players.players().back().id;
    }
    void act(FloorAction action, const ActionArgs& args = {}) {
        ASSERT_TRUE(s().floor.perform(action, args).done) << s().notices.text().toStdString();
    }
    QStringList said(QSignalSpy& spy) {
        QStringList out;
        for (const QList<QVariant>& call : spy) {
            out << call.at(0).value<Utterance>().text;
        }
        spy.clear();
        return out;
    }
};

// A move is told by name, table and seat with the numbers as words, and the final table's draw
// as one announcement; undoing tells nothing, and the switch silences it all.
TEST_F(SeatingSpeechTest, TheRoomHearsMovesAndTheFinalTable) {
    SeatingSpeech speech(s().tournament, s().players, s().settings, time);
    QSignalSpy spy(&speech, &SeatingSpeech::say);
    const QString ivan = add("Іван Петров");
    const QString maria = add("Марія");
    add("Олег");
    add("Ганна");
    ActionArgs tables;
    tables.count = 2;
    tables.seats = 3;
    act(FloorAction::SetTables, tables);
    EXPECT_TRUE(said(spy).isEmpty()) << "the draw before the start is read, not spoken";

    act(FloorAction::StartPause);
    const Seating& room = *s().tournament.state().seating;
    const int other = seating::seatOf(room, ivan)->table == 1 ? 2 : 1;
    ActionArgs move;
    move.playerId = ivan;
    move.table = other;
    move.seat = seating::freeSeats(room, other).front();
    act(FloorAction::MovePlayer, move);
    ASSERT_EQ(spy.count(), 1);
    const Utterance told = spy.at(0).at(0).value<Utterance>();
    EXPECT_EQ(told.text,
              QStringLiteral("Іван Петров, стіл %1, місце %2").arg(other).arg(*move.seat));
    EXPECT_FALSE(told.spoken.contains(QString::number(other))) << told.spoken.toStdString();
    spy.clear();
    ASSERT_TRUE(s().floor.undo().done);
    ASSERT_TRUE(s().floor.redo().done);
    EXPECT_TRUE(said(spy).isEmpty()) << "undone and redone, told once";

    // One table now has three and the other one: the balancing move is told.
    act(FloorAction::ConfirmMoves);
    EXPECT_EQ(said(spy).size(), 1);

    // Three left fit at one table of three: its draw is told as the final table.
    ActionArgs out;
    out.playerId = maria;
    act(FloorAction::Eliminate, out);
    ASSERT_TRUE(s().tournament.state().seating->pending.finalTable);
    act(FloorAction::ConfirmMoves);
    const QStringList final = said(spy);
    ASSERT_EQ(final.size(), 1);
    EXPECT_TRUE(final[0].startsWith(QStringLiteral("Фінальний стіл"))) << final[0].toStdString();

    s().settings.toggleAnnounceSeating();
    out.playerId = ivan;
    act(FloorAction::Eliminate, out);
    act(FloorAction::Reinstate, out);
    EXPECT_TRUE(said(spy).isEmpty()) << "switched off";
}

// A table about to break is told when the floor is first shown its moves.
TEST_F(SeatingSpeechTest, ATableBreakingIsTold) {
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
        add(name);
    }
    ActionArgs tables;
    tables.count = 3;
    tables.seats = 4;
    act(FloorAction::SetTables, tables);
    act(FloorAction::StartPause);
    SeatingSpeech speech(s().tournament, s().players, s().settings, time);
    QSignalSpy spy(&speech, &SeatingSpeech::say);
    // Ten at three tables of four; one out at table 1 and one at table 2: the eight left fit at
    // two tables, and table 3 breaks first.
    for (const int table : {1, 2}) {
        const std::vector<SeatedPlayer> seated = s().tournament.state().seating->players;
        for (const SeatedPlayer& p : seated) {
            if (p.table == table) {
                ActionArgs out;
                out.playerId = p.playerId;
                act(FloorAction::Eliminate, out);
                break;
            }
        }
    }
    const auto broken = s().tournament.state().seating->pending.brokenTable;
    ASSERT_TRUE(broken);
    const QStringList told = said(spy);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], QStringLiteral("Стіл %1 закривається").arg(*broken));
}

}  // namespace
}  // namespace tablemark::test
