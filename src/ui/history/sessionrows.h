#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A place paid in a kept game, who took it and the amount.
struct PayoutLine {
    Q_GADGET
    QML_VALUE_TYPE(payoutLine)
    Q_PROPERTY(QString placeText MEMBER placeText)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString amountText MEMBER amountText)
public:
    QString placeText;
    QString name;
    QString amountText;
};

// A player of a kept game: place, purchases, what they owed and won, and how they paid.
struct ResultRow {
    Q_GADGET
    QML_VALUE_TYPE(resultRow)
    Q_PROPERTY(QString rowId MEMBER rowId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(QString placeText MEMBER placeText)
    Q_PROPERTY(int rebuys MEMBER rebuys)
    Q_PROPERTY(int addons MEMBER addons)
    Q_PROPERTY(int bounty MEMBER bounty)
    Q_PROPERTY(QString owedText MEMBER owedText)
    Q_PROPERTY(QString wonText MEMBER wonText)
    Q_PROPERTY(QString balanceText MEMBER balanceText)
    Q_PROPERTY(int balanceTone MEMBER balanceTone)
    Q_PROPERTY(QString method MEMBER method)
public:
    QString rowId;
    QString name;
    QString comment;
    QString placeText;
    int rebuys = 0;
    int addons = 0;
    int bounty = 0;
    QString owedText;
    QString wonText;
    QString balanceText;
    int balanceTone = 0;
    QString method;
};

// A staff member's hours and earnings in a kept game.
struct StaffWorkLine {
    Q_GADGET
    QML_VALUE_TYPE(staffWorkLine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString roleKey MEMBER roleKey)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(QString hoursText MEMBER hoursText)
    Q_PROPERTY(QString earningsText MEMBER earningsText)
public:
    QString name;
    QString roleKey;
    QString roleLabel;
    QString hoursText;
    QString earningsText;
};

// A place a finishing player can be given: 0 free, 1 theirs, 2 taken by another.
struct PlaceButton {
    Q_GADGET
    QML_VALUE_TYPE(placeButton)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(int state MEMBER state)
public:
    int place = 0;
    int state = 0;
};

// An open shift closed by the finish: who, how long, and the pay it comes to.
struct ShiftPayLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftPayLine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString roleKey MEMBER roleKey)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(QString elapsed MEMBER elapsed)
    Q_PROPERTY(QString pay MEMBER pay)
public:
    QString name;
    QString roleKey;
    QString roleLabel;
    QString elapsed;
    QString pay;
};

}  // namespace tablemark
