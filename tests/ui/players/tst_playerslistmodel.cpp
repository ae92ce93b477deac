/*
 * Checks that the players list model turns store edits into the narrowest row signals and exposes
 * the whole player record through roles. The test edits the store, never the model, and reads the
 * effect from signal spies and from data().
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "support/storefixture.h"
#include "ui/players/playerslistmodel.h"

namespace tablemark::test {
namespace {

class PlayersListModelTest : public StoreTest {
protected:
    QString add(const char* name) {
        s().players.addPlayer(QString::fromUtf8(name));
        return s().players.players().back().id;
    }
};

TEST_F(PlayersListModelTest, SignalsOnlyTheChangedRowAndServesEveryField) {
    add("A");
    add("B");
    PlayersListModel model(s().players, s().tournament);
    // Fatal mode aborts the run as soon as the model breaks the item model contract, for example
    // by a wrong row count during an insert.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    const QString c = add("C");
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: after A and B, C lands on row 2.
    EXPECT_EQ(inserted[0][1].toInt(), 2);

    s().players.addRebuy(c);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(model.data(model.index(2), model.role("rebuys")).toInt(), 1);
    EXPECT_EQ(model.data(model.index(2), model.role("totalSpent")).toLongLong(), 400);

    s().players.removePlayer(s().players.players()[0].id);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), model.role("name")).toString(), "B");

    // Every field of the record has its role, the id under `playerId`.
    const QHash<int, QByteArray> roles = model.roleNames();
    const Json fields = toJson(s().players.players()[0]);
    for (const auto& [key, value] : fields.items()) {
        // `id` is a reserved word in QML, so that one field goes by another role name.
        const QByteArray role = key == "id" ? "playerId" : QByteArray::fromStdString(key);
        EXPECT_GE(model.role(role), 0) << key;
    }
    EXPECT_EQ(model.data(model.index(0), model.role("playerId")).toString(),
              s().players.players()[0].id);
    EXPECT_FALSE(model.data(model.index(0), model.role("dbPlayerId")).isValid());
    // With A removed, C has moved from row 2 to row 1, and its entry and rebuy are still unpaid.
    EXPECT_EQ(model.data(model.index(1), model.role("amountDue")).toLongLong(), 400);
}

}  // namespace
}  // namespace tablemark::test
