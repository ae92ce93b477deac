#pragma once

#include <QtQml/qqml.h>
#include <QString>
#include <QVariantList>
#include <tuple>

namespace tablemark {

// A rebuy or add-on type as the room sees it.
struct ProjectorTypeLine {
    Q_GADGET
    QML_VALUE_TYPE(projectorTypeLine)
    Q_PROPERTY(bool isAddon MEMBER isAddon)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString chips MEMBER chips)
public:
    bool isAddon = false;
    QString name;
    QString price;
    QString chips;

    friend bool operator==(const ProjectorTypeLine& a, const ProjectorTypeLine& b) {
        return std::tie(a.isAddon, a.name, a.price, a.chips) ==
               std::tie(b.isAddon, b.name, b.price, b.chips);
    }
    friend bool operator!=(const ProjectorTypeLine& a, const ProjectorTypeLine& b) {
        return !(a == b);
    }
};

// A paid place as the room sees it (rank: 1 gold, 2 silver, 3 the rest).
struct ProjectorPrizeLine {
    Q_GADGET
    QML_VALUE_TYPE(projectorPrizeLine)
    Q_PROPERTY(QString place MEMBER place)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(int rank MEMBER rank)
public:
    QString place;
    QString amount;
    int rank = 0;

    friend bool operator==(const ProjectorPrizeLine& a, const ProjectorPrizeLine& b) {
        return std::tie(a.place, a.amount, a.rank) == std::tie(b.place, b.amount, b.rank);
    }
    friend bool operator!=(const ProjectorPrizeLine& a, const ProjectorPrizeLine& b) {
        return !(a == b);
    }
};

// The projector's face apart from the clock: its texts and flags (see ProjectorFace); the
// types and prizes are lists of ProjectorTypeLine and ProjectorPrizeLine; centre is a
// ProjectorFace::Centre.
struct ProjectorContent {
    Q_GADGET
    QML_VALUE_TYPE(projectorContent)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(bool cash MEMBER cash)
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString round MEMBER round)
    Q_PROPERTY(QString totalEntries MEMBER totalEntries)
    Q_PROPERTY(QString playersIn MEMBER playersIn)
    Q_PROPERTY(QString rebuys MEMBER rebuys)
    Q_PROPERTY(QString addons MEMBER addons)
    Q_PROPERTY(QString lateReg MEMBER lateReg)
    Q_PROPERTY(bool registrationClosed MEMBER registrationClosed)
    Q_PROPERTY(QVariantList types MEMBER types)
    Q_PROPERTY(int centre MEMBER centre)
    Q_PROPERTY(QString blinds MEMBER blinds)
    Q_PROPERTY(QString ante MEMBER ante)
    Q_PROPERTY(QString next MEMBER next)
    Q_PROPERTY(QString nextAnte MEMBER nextAnte)
    Q_PROPERTY(bool prizesShown MEMBER prizesShown)
    Q_PROPERTY(QVariantList prizes MEMBER prizes)
    Q_PROPERTY(QString nextBreak MEMBER nextBreak)
    Q_PROPERTY(QString avgStack MEMBER avgStack)
    Q_PROPERTY(QString chips MEMBER chips)
    Q_PROPERTY(QString potCaption MEMBER potCaption)
    Q_PROPERTY(QString pot MEMBER pot)
    Q_PROPERTY(QString sessionTime MEMBER sessionTime)
    Q_PROPERTY(QString cashBlinds MEMBER cashBlinds)
    Q_PROPERTY(bool onBreak MEMBER onBreak)
    Q_PROPERTY(QString toBreak MEMBER toBreak)
    Q_PROPERTY(QString breakLeft MEMBER breakLeft)
public:
    bool empty = true;
    bool cash = false;
    QString accent;
    QString title;
    QString round;
    QString totalEntries;
    QString playersIn;
    QString rebuys;
    QString addons;
    QString lateReg;
    bool registrationClosed = false;
    QVariantList types;
    int centre = 0;
    QString blinds;
    QString ante;
    QString next;
    QString nextAnte;
    bool prizesShown = false;
    QVariantList prizes;
    QString nextBreak;
    QString avgStack;
    QString chips;
    QString potCaption;
    QString pot;
    QString sessionTime;
    QString cashBlinds;
    bool onBreak = false;
    QString toBreak;
    QString breakLeft;

    friend bool operator==(const ProjectorContent& a, const ProjectorContent& b) {
        return std::tie(a.empty, a.cash, a.accent, a.title, a.round, a.totalEntries, a.playersIn,
                        a.rebuys, a.addons, a.lateReg, a.registrationClosed, a.types, a.centre,
                        a.blinds, a.ante, a.next, a.nextAnte, a.prizesShown, a.prizes, a.nextBreak,
                        a.avgStack, a.chips, a.potCaption, a.pot, a.sessionTime, a.cashBlinds,
                        a.onBreak, a.toBreak, a.breakLeft) ==
               std::tie(b.empty, b.cash, b.accent, b.title, b.round, b.totalEntries, b.playersIn,
                        b.rebuys, b.addons, b.lateReg, b.registrationClosed, b.types, b.centre,
                        b.blinds, b.ante, b.next, b.nextAnte, b.prizesShown, b.prizes, b.nextBreak,
                        b.avgStack, b.chips, b.potCaption, b.pot, b.sessionTime, b.cashBlinds,
                        b.onBreak, b.toBreak, b.breakLeft);
    }
    friend bool operator!=(const ProjectorContent& a, const ProjectorContent& b) {
        return !(a == b);
    }
};

}  // namespace tablemark
