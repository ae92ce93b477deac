#include <gtest/gtest.h>

#include <QSignalSpy>

#include "alerts/cashspeech.h"
#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class CashSpeechTest : public StoreTest {
protected:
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

// A call from the waiting list is told by name, table and game, with the numbers as words; an
// undo and a redo do not tell it again, a call already made before a restart is not told, and
// the seating announcements' switch silences it.
TEST_F(CashSpeechTest, TheRoomHearsWhoIsCalledToWhichTable) {
    ActionArgs mode;
    mode.mode = GameMode::Cash;
    act(FloorAction::SwitchMode, mode);
    ActionArgs table;
    table.table = 2;
    table.game = QStringLiteral("NLH");
    table.stakes = QStringLiteral("1/2");
    table.seats = 9;
    act(FloorAction::OpenCashTable, table);
    for (const char* name : {"Іван", "Ольга"}) {
        ActionArgs wait;
        wait.name = QString::fromUtf8(name);
        wait.game = QStringLiteral("NLH");
        wait.stakes = QStringLiteral("1/2");
        act(FloorAction::AddToWaitingList, wait);
    }

    auto speech = std::make_unique<CashSpeech>(s().cash, s().settings, time);
    QSignalSpy spy(speech.get(), &CashSpeech::say);
    ActionArgs call;
    call.table = 2;
    act(FloorAction::CallNextWaiting, call);
    ASSERT_EQ(spy.count(), 1);
    const Utterance told = spy.at(0).at(0).value<Utterance>();
    EXPECT_EQ(told.text, QStringLiteral("Іван, стіл 2, NLH 1/2"));
    EXPECT_FALSE(told.spoken.contains(QLatin1Char('2'))) << told.spoken.toStdString();
    spy.clear();
    ASSERT_TRUE(s().floor.undo().done);
    ASSERT_TRUE(s().floor.redo().done);
    EXPECT_TRUE(said(spy).isEmpty()) << "undone and redone, told once";

    // A new start: the call already made is not told again.
    speech = std::make_unique<CashSpeech>(s().cash, s().settings, time);
    QSignalSpy again(speech.get(), &CashSpeech::say);
    act(FloorAction::CallNextWaiting, call);
    EXPECT_EQ(said(again), QStringList{QStringLiteral("Ольга, стіл 2, NLH 1/2")});

    s().settings.toggleAnnounceSeating();
    ActionArgs noShow;
    noShow.waitId = s().cash.state().waiting.back().id;
    act(FloorAction::MarkNoShow, noShow);
    ActionArgs wait;
    wait.name = QStringLiteral("Марта");
    wait.game = QStringLiteral("NLH");
    wait.stakes = QStringLiteral("1/2");
    act(FloorAction::AddToWaitingList, wait);
    act(FloorAction::CallNextWaiting, call);
    EXPECT_TRUE(said(again).isEmpty()) << "switched off";
}

}  // namespace
}  // namespace tablemark::test
