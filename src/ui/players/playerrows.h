#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// A rebuy or add-on type on sale, and whether its action would be taken now.
struct PurchaseType {
    Q_GADGET
    QML_VALUE_TYPE(purchaseType)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isAddon MEMBER isAddon)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(bool enabled MEMBER enabled)
public:
    QString key;
    QString name;
    bool isAddon = false;
    QString priceText;
    bool enabled = false;
};

// A database player the typed name may mean.
struct PlayerSuggestion {
    Q_GADGET
    QML_VALUE_TYPE(playerSuggestion)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString initial MEMBER initial)
public:
    QString id;
    QString name;
    QString nickname;
    QString initial;
};

}  // namespace tablemark
