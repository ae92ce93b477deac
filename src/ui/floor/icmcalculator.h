#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <vector>

namespace tablemark {

class PlayersStore;
class TournamentStore;

// The ICM dialog's backend: one row per player still in with the typed stack and the resulting
// equity, the prizes it splits and the summary lines. The dialog makes it and it lives as long as
// the dialog, so typed stacks are kept between openings while the timer screen lives.
class IcmCalculator : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString prizePoolText READ prizePoolText NOTIFY resultChanged)
    Q_PROPERTY(int prizeCount READ prizeCount NOTIFY resultChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QString totalChipsText READ totalChipsText NOTIFY resultChanged)
    Q_PROPERTY(QString distributedText READ distributedText NOTIFY resultChanged)
    Q_PROPERTY(QString remainderText READ remainderText NOTIFY resultChanged)
public:
    enum Role { PlayerIdRole = Qt::UserRole + 1, NameRole, StackRole, EquityRole, PercentRole };

    // Works on the application's stores.
    IcmCalculator(PlayersStore& players, TournamentStore& tournament, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString prizePoolText() const { return m_prizePoolText; }
    int prizeCount() const { return static_cast<int>(m_prizes.size()); }
    bool hasResult() const { return !m_equities.empty(); }
    QString totalChipsText() const { return m_totalChipsText; }
    QString distributedText() const { return m_distributedText; }
    // "+" and what rounding leaves to the club, or "" when nothing is left.
    QString remainderText() const { return m_remainderText; }

    // Takes the players still in and gives each one without a typed stack the estimate of
    // starting chips, rebuys at the starting stack and the bonus.
    Q_INVOKABLE void open();
    Q_INVOKABLE void setStack(int row, const QString& text);

signals:
    void resultChanged();

private:
    void recompute();

    PlayersStore& m_players;
    TournamentStore& m_tournament;
    std::vector<QString> m_rows;  // player ids, registration order
    QHash<QString, QString> m_stacks;
    std::vector<qint64> m_prizes;
    std::vector<qint64> m_equities;
    std::vector<double> m_percentages;
    QString m_currency;
    QString m_prizePoolText;
    QString m_totalChipsText;
    QString m_distributedText;
    QString m_remainderText;
};

}  // namespace tablemark
