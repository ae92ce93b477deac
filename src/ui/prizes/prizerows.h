#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A number of paid places on offer.
struct PlaceChoice {
    Q_GADGET
    QML_VALUE_TYPE(placeChoice)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString text MEMBER text)
public:
    int value = 0;
    QString text;
};

// A paid place with its share and the amount the structure suggests.
struct PayoutSuggestion {
    Q_GADGET
    QML_VALUE_TYPE(payoutSuggestion)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(QString suggested MEMBER suggested)
public:
    int place = 0;
    int percent = 0;
    QString suggested;
};

}  // namespace tablemark
