#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/prizes/deal.h"

namespace tablemark {

class Floor;
class PlayersStore;
class StringLookup;
class TournamentStore;

// The deal dialog's backend: one row per player still in, with the stack the deal is made on
// (the chip estimate until typed) and each method's amount side by side, plus custom amounts
// typed by the operator. The chosen method's amounts are what confirming records.
class DealMaker : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(int method READ method WRITE setMethod NOTIFY resultChanged)
    Q_PROPERTY(QString saveText READ saveText NOTIFY resultChanged)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY resultChanged)
    Q_PROPERTY(QStringList unitChoices READ unitChoices CONSTANT)
    // The prizes of the places in play, and what the deal shares once the save is kept back.
    Q_PROPERTY(QString prizesText READ prizesText NOTIFY resultChanged)
    Q_PROPERTY(QString poolText READ poolText NOTIFY resultChanged)
    Q_PROPERTY(QString customSumText READ customSumText NOTIFY resultChanged)
    // Why the chosen amounts cannot be confirmed, in words; "" when they can.
    Q_PROPERTY(QString problem READ problem NOTIFY resultChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY resultChanged)
public:
    enum Role {
        PlayerIdRole = Qt::UserRole + 1,
        NameRole,
        StackRole,
        IcmRole,
        ChipChopRole,
        EvenRole,
        CustomRole
    };
    // The methods as the dialog numbers them: ICM, chip chop, even split, custom.
    enum Method { Icm = 0, ChipChop = 1, Even = 2, Custom = 3 };
    Q_ENUM(Method)

    DealMaker(const PlayersStore& players, const TournamentStore& tournament, Floor& floor,
              const StringLookup& strings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int method() const { return m_method; }
    void setMethod(int method);
    QString saveText() const { return m_saveText; }
    int unitIndex() const { return m_unitIndex; }
    void setUnitIndex(int index);
    QStringList unitChoices() const;
    QString prizesText() const;
    QString poolText() const;
    QString customSumText() const;
    QString problem() const { return m_problem; }
    bool canConfirm() const { return m_problem.isEmpty(); }

    // Takes the players still in; a stack not typed yet starts at the chip estimate.
    Q_INVOKABLE void open();
    Q_INVOKABLE void setStack(int row, const QString& text);
    Q_INVOKABLE void setCustom(int row, const QString& text);
    Q_INVOKABLE void setSave(const QString& text);
    // Each player's amount by the chosen method as custom amounts, to adjust from there.
    Q_INVOKABLE void copyToCustom();
    // Records the deal by the chosen method; false (said in a notice) when it is refused.
    Q_INVOKABLE bool confirm();

signals:
    void resultChanged();

private:
    void recompute();
    DealInputs inputs() const;
    QString money(qint64 amount) const;
    std::vector<qint64> customAmounts() const;

    const PlayersStore& m_players;
    const TournamentStore& m_tournament;
    Floor& m_floor;
    const StringLookup& m_strings;
    std::vector<QString> m_rows;  // player ids, list order
    QHash<QString, QString> m_stacks;
    QHash<QString, QString> m_custom;
    std::vector<qint64> m_prizes;
    QString m_saveText = QStringLiteral("0");
    int m_unitIndex = 0;
    int m_method = Icm;
    // Each method's amounts, by row; none when the method cannot split these stacks.
    std::optional<std::vector<qint64>> m_split[3];
    QString m_problem;
};

}  // namespace tablemark
