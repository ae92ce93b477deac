#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QVariantList>
#include <optional>

#include "reports/period/periodfigures.h"

namespace tablemark {

class HistoryStore;
class PlayerDatabaseStore;
class StaffStore;
class StringLookup;
class TimeSource;

// The reports tab: the period chosen (week, month, two dates or all time) and its figures,
// lists and charts. It only reads the records; the period is not kept when the tab is left.
class ReportsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(Period kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    // The chosen dates at local midnight, in ms (0 while not chosen).
    Q_PROPERTY(double customStartMs READ customStartMs NOTIFY changed)
    Q_PROPERTY(double customEndMs READ customEndMs NOTIFY changed)
    Q_PROPERTY(QString customStartText READ customStartText NOTIFY changed)
    Q_PROPERTY(QString customEndText READ customEndText NOTIFY changed)
    Q_PROPERTY(int gameCount READ gameCount NOTIFY changed)
    Q_PROPERTY(QString playersText READ playersText NOTIFY changed)
    Q_PROPERTY(QString profitText READ profitText NOTIFY changed)
    Q_PROPERTY(bool profitable READ profitable NOTIFY changed)
    Q_PROPERTY(QString clubFeeText READ clubFeeText NOTIFY changed)
    // {label, value, tone ("", "accent", "green", "blue", "red", "pink"), indent, ruleAbove,
    // bold} per line of the money card.
    Q_PROPERTY(QVariantList financeLines READ financeLines NOTIFY changed)
    // "3 смен · 7.5ч"; "" when no shift ended in the period.
    Q_PROPERTY(QString staffSummary READ staffSummary NOTIFY changed)
    Q_PROPERTY(QVariantList staffLines READ staffLines NOTIFY changed)
    Q_PROPERTY(QString staffTotalText READ staffTotalText NOTIFY changed)
    Q_PROPERTY(QString ratingTitle READ ratingTitle NOTIFY changed)
    // {rank, rankText, name, gamesText, points}
    Q_PROPERTY(QVariantList ratingLines READ ratingLines NOTIFY changed)
    Q_PROPERTY(QVariantList overallLines READ overallLines NOTIFY changed)
    // {name, subText, poolText, feeText, staffText, salesText}, newest first.
    Q_PROPERTY(QVariantList games READ games NOTIFY changed)
    // The profit per week (a period of up to five weeks) or per month: {label, value, text}.
    Q_PROPERTY(QVariantList profitBars READ profitBars NOTIFY changed)
    // The players of each game, oldest first: {label, value, text}.
    Q_PROPERTY(QVariantList playerBars READ playerBars NOTIFY changed)
public:
    // The kinds of period the tab adds up.
    enum class Period { Week, Month, Custom, AllTime };
    Q_ENUM(Period)

    ReportsScreenModel(HistoryStore& history, StaffStore& staff, PlayerDatabaseStore& database,
                       const StringLookup& strings, const TimeSource& time,
                       QObject* parent = nullptr);

    Period kind() const { return m_kind; }
    void setKind(Period kind);
    QString label() const;
    bool canGoForward() const;
    double customStartMs() const;
    double customEndMs() const;
    QString customStartText() const;
    QString customEndText() const;
    int gameCount() const {
        return static_cast<int>(m_figures.records.size() + m_figures.cashRecords.size());
    }
    QString playersText() const;
    QString profitText() const;
    bool profitable() const { return m_figures.profit() >= 0; }
    QString clubFeeText() const;
    QVariantList financeLines() const;
    QString staffSummary() const;
    QVariantList staffLines() const;
    QString staffTotalText() const;
    QString ratingTitle() const;
    QVariantList ratingLines() const;
    QVariantList overallLines() const;
    QVariantList games() const;
    QVariantList profitBars() const;
    QVariantList playerBars() const;

    const periodfigures::Figures& figures() const { return m_figures; }
    const period::Span& span() const { return m_span; }

    // The arrows: a week or a month back or forward.
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();
    Q_INVOKABLE void setCustomStart(const QDate& date);
    Q_INVOKABLE void setCustomEnd(const QDate& date);

signals:
    void changed();

private:
    // The period afresh (when the choice changed).
    void choose();
    // The figures afresh from the records.
    void refresh();
    QString money(double amount) const;
    // The reports section's text at `key`.
    QString text(const char* key) const;
    QDate today() const;

    HistoryStore& m_history;
    StaffStore& m_staff;
    PlayerDatabaseStore& m_database;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    Period m_kind = Period::Month;
    int m_weekOffset = 0;
    int m_year = 0;
    int m_month = 0;
    std::optional<QDate> m_from;
    std::optional<QDate> m_to;
    period::Span m_span;
    periodfigures::Figures m_figures;
};

}  // namespace tablemark
