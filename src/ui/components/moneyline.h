#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

namespace tablemark {

// The colour a money line's amount is drawn in; the theme picks the shade (Theme.moneyTone).
// Only a holder of the enumeration: never made.
class MoneyTone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MoneyTone only names colours")
public:
    enum Tone { Plain, Accent, Green, Blue, Red, Pink, Yellow };
    Q_ENUM(Tone)

    MoneyTone() = delete;
};

// One line of a money card: a label and an amount, the amount in its tone; bold for a total,
// indented for a part of the line above, with a rule above it where a new group begins.
struct MoneyLine {
    Q_GADGET
    QML_VALUE_TYPE(moneyLine)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(tablemark::MoneyTone::Tone tone MEMBER tone)
    Q_PROPERTY(bool bold MEMBER bold)
    Q_PROPERTY(bool indent MEMBER indent)
    Q_PROPERTY(bool ruleAbove MEMBER ruleAbove)
public:
    QString label;
    QString value;
    tablemark::MoneyTone::Tone tone = MoneyTone::Plain;
    bool bold = false;
    bool indent = false;
    bool ruleAbove = false;
};

}  // namespace tablemark
