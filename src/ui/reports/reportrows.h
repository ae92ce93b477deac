#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A staff member's shifts and pay over the period.
struct StaffPayLine {
    Q_GADGET
    QML_VALUE_TYPE(staffPayLine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString roleKey MEMBER roleKey)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString payText MEMBER payText)
public:
    QString name;
    QString roleKey;
    QString roleLabel;
    QString text;
    QString payText;
};

// A place in a rating: the rank (a medal for the first three), the player, games and points.
struct RatingRow {
    Q_GADGET
    QML_VALUE_TYPE(ratingRow)
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString rankText MEMBER rankText)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString gamesText MEMBER gamesText)
    Q_PROPERTY(qint64 points MEMBER points)
public:
    int rank = 0;
    QString rankText;
    QString name;
    QString gamesText;
    qint64 points = 0;
};

// A game of the period with its money.
struct PeriodGameRow {
    Q_GADGET
    QML_VALUE_TYPE(periodGameRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subText MEMBER subText)
    Q_PROPERTY(QString poolText MEMBER poolText)
    Q_PROPERTY(QString feeText MEMBER feeText)
    Q_PROPERTY(QString staffText MEMBER staffText)
    Q_PROPERTY(QString salesText MEMBER salesText)
public:
    QString name;
    QString subText;
    QString poolText;
    QString feeText;
    QString staffText;
    QString salesText;
};

// One bar of a chart: its caption, its height as a figure and the figure in words.
struct BarValue {
    Q_GADGET
    QML_VALUE_TYPE(barValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QString text MEMBER text)
public:
    QString label;
    double value = 0;
    QString text;
};

}  // namespace tablemark
