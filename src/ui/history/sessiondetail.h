#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace tablemark {

class HistoryStore;
class Notices;
struct SessionRecord;
class StringLookup;
class UserFiles;

// One finished tournament as the history's detail shows it. It follows the store, so payment
// marks and notes show at once; marking payments, saving notes and deleting happen here.
class SessionDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QString playersText READ playersText NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(bool unpaid READ unpaid NOTIFY changed)
    // "Не рассчитано: 300₴" or "Все рассчитались".
    Q_PROPERTY(QString settlementText READ settlementText NOTIFY changed)
    // The ledger's payments by method, as the reports and the workbook count them.
    Q_PROPERTY(QString cashTotalText READ cashTotalText NOTIFY changed)
    Q_PROPERTY(QString cardTotalText READ cardTotalText NOTIFY changed)
    // {label, value, tone ("", "red", "accent", "yellow"), bold} per line of the summary.
    Q_PROPERTY(QVariantList summaryLines READ summaryLines NOTIFY changed)
    // What the club kept, item by item, ending in the profit: {label, value, tone, bold}.
    Q_PROPERTY(QVariantList profitLines READ profitLines NOTIFY changed)
    Q_PROPERTY(QString profitText READ profitText NOTIFY changed)
    Q_PROPERTY(bool profitable READ profitable NOTIFY changed)
    // {placeText, name, amountText} per payout; under a deal, each of its players with the
    // amount agreed (the winner's with the save).
    Q_PROPERTY(QVariantList payouts READ payouts NOTIFY changed)
    // "Сделка: ICM · на игру 500 ₴", or "" when the players made none.
    Q_PROPERTY(QString dealText READ dealText NOTIFY changed)
    Q_PROPERTY(bool bountyColumn READ bountyColumn NOTIFY changed)
    // {rowId, name, comment, placeText, rebuys, addons, bounty, owedText, wonText, balanceText,
    // balanceTone, method} per player, by place.
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    // {name, roleKey, roleLabel, hoursText, earningsText} per staff record.
    Q_PROPERTY(QVariantList staffLines READ staffLines NOTIFY changed)
    // "Итого ЗП: 2 250₴", or "" when nobody earned anything.
    Q_PROPERTY(QString staffTotalText READ staffTotalText NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    // The workbook's file name, offered in the save dialog.
    Q_PROPERTY(QString exportFileName READ exportFileName NOTIFY changed)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    SessionDetail(HistoryStore& history, const StringLookup& strings, UserFiles& files,
                  Notices& notices, QObject* parent = nullptr);

    QString sessionId() const { return m_sessionId; }
    void setSessionId(const QString& id);
    bool exists() const;
    QString name() const;
    QString dateText() const;
    QString durationText() const;
    QString playersText() const;
    QString levelText() const;
    bool unpaid() const;
    QString settlementText() const;
    QString cashTotalText() const;
    QString cardTotalText() const;
    QVariantList summaryLines() const;
    QVariantList profitLines() const;
    QString profitText() const;
    bool profitable() const;
    QVariantList payouts() const;
    bool bountyColumn() const;
    QVariantList results() const;
    QVariantList staffLines() const;
    QString staffTotalText() const;
    QString notes() const;
    QString dealText() const;
    QString exportFileName() const;
    bool exporting() const { return m_exporting; }

    // Pressing a payment button: the inactive method marks the player so, the active one
    // unmarks them.
    Q_INVOKABLE void pressPayment(const QString& rowId, const QString& method);
    // Stores the notes when they differ from the stored ones.
    Q_INVOKABLE void saveNotes(const QString& text);
    Q_INVOKABLE void deleteSession();
    // Writes the session's workbook to the file the operator chose; the outcome is a notice.
    Q_INVOKABLE void exportTo(const QUrl& file);

signals:
    void sessionIdChanged();
    void changed();
    void exportingChanged();

private:
    const SessionRecord* session() const;
    QString ledgerMoney(double amount) const;

    void setExporting(bool on);

    HistoryStore& m_history;
    const StringLookup& m_strings;
    UserFiles& m_files;
    Notices& m_notices;
    QString m_sessionId;
    bool m_exporting = false;
};

}  // namespace tablemark
