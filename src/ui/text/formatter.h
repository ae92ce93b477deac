/*
 * Gives QML thin wrappers over the format functions. Times and blinds arrive as double, the type
 * of QML's numbers, and are cut to whole qint64 values before formatting, while number() and
 * money() pass the double on.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/text/format.h"

namespace tablemark {

// The formatting helpers for QML: the same texts the projector and the export use.
class Formatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON
public:
    using QObject::QObject;
    // The cast drops the fraction toward zero, so 59.9 seconds are formatted as 59.
    Q_INVOKABLE QString clockText(double seconds) const {
        return format::clockText(static_cast<qint64>(seconds));
    }
    Q_INVOKABLE QString remainingText(double ms) const {
        return format::remainingText(static_cast<qint64>(ms));
    }
    Q_INVOKABLE QString elapsedText(double ms) const {
        return format::elapsedText(static_cast<qint64>(ms));
    }
    Q_INVOKABLE QString number(double value) const { return format::number(value); }
    Q_INVOKABLE QString money(double amount) const { return format::money(amount); }
    Q_INVOKABLE QString money(double amount, const QString& currency) const {
        return format::money(amount, currency);
    }
    // Left out in QML, the ante is passed on as 0.
    Q_INVOKABLE QString blinds(double smallBlind, double bigBlind, double ante = 0) const {
        return format::blinds(static_cast<qint64>(smallBlind), static_cast<qint64>(bigBlind),
                              static_cast<qint64>(ante));
    }
};

}  // namespace tablemark
