#pragma once

#include <QtQml/qqml.h>
#include <QString>
#include <QStringList>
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

// A level still to come as the room sees it.
struct ProjectorNextLine {
    Q_GADGET
    QML_VALUE_TYPE(projectorNextLine)
    Q_PROPERTY(QString blinds MEMBER blinds)
    Q_PROPERTY(QString ante MEMBER ante)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(bool pause MEMBER pause)
public:
    QString blinds;
    QString ante;
    QString duration;
    bool pause = false;

    friend bool operator==(const ProjectorNextLine& a, const ProjectorNextLine& b) {
        return std::tie(a.blinds, a.ante, a.duration, a.pause) ==
               std::tie(b.blinds, b.ante, b.duration, b.pause);
    }
    friend bool operator!=(const ProjectorNextLine& a, const ProjectorNextLine& b) {
        return !(a == b);
    }
};

// A player's seat as the room sees it: "Іван Петров", "стіл 3, місце 7".
struct ProjectorSeatLine {
    Q_GADGET
    QML_VALUE_TYPE(projectorSeatLine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString place MEMBER place)
public:
    QString name;
    QString place;

    friend bool operator==(const ProjectorSeatLine& a, const ProjectorSeatLine& b) {
        return a.name == b.name && a.place == b.place;
    }
    friend bool operator!=(const ProjectorSeatLine& a, const ProjectorSeatLine& b) {
        return !(a == b);
    }
};

// The projector's face apart from the clock: its texts and flags (see ProjectorFace); the
// lists hold ProjectorTypeLine, ProjectorPrizeLine and ProjectorNextLine; centre is a
// ProjectorFace::Centre. The panel at the bottom right shows one page at a time: `panel` is 0
// for payouts (`prizes`, three a page) and 1 for the purchase types (`types`, two a page). The
// seats take the bottom third instead while there are any to show: `seatPanel` 1 for the latest
// moves, 2 for everyone's seat before the start, 3 for the season's standings between
// tournaments (under `seasonName`), a page at a time (`seatRows` hold ProjectorSeatLine).
struct ProjectorContent {
    Q_GADGET
    QML_VALUE_TYPE(projectorContent)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(bool cash MEMBER cash)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(bool paused MEMBER paused)
    Q_PROPERTY(QString timeOfDay MEMBER timeOfDay)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString playersLeft MEMBER playersLeft)
    Q_PROPERTY(QString playersIn MEMBER playersIn)
    Q_PROPERTY(QString rebuys MEMBER rebuys)
    Q_PROPERTY(QString addons MEMBER addons)
    Q_PROPERTY(QString lateReg MEMBER lateReg)
    Q_PROPERTY(bool registrationClosed MEMBER registrationClosed)
    Q_PROPERTY(int centre MEMBER centre)
    Q_PROPERTY(QString blinds MEMBER blinds)
    Q_PROPERTY(QString ante MEMBER ante)
    Q_PROPERTY(QVariantList nextRows MEMBER nextRows)
    Q_PROPERTY(int panel MEMBER panel)
    Q_PROPERTY(bool panelShown MEMBER panelShown)
    Q_PROPERTY(QString pageText MEMBER pageText)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(bool prizesShown MEMBER prizesShown)
    Q_PROPERTY(bool prizesEstimated MEMBER prizesEstimated)
    Q_PROPERTY(QVariantList prizes MEMBER prizes)
    Q_PROPERTY(QVariantList types MEMBER types)
    Q_PROPERTY(QString nextBreak MEMBER nextBreak)
    Q_PROPERTY(QString avgStack MEMBER avgStack)
    Q_PROPERTY(QString avgStackBlinds MEMBER avgStackBlinds)
    Q_PROPERTY(QString chips MEMBER chips)
    Q_PROPERTY(QString potCaption MEMBER potCaption)
    Q_PROPERTY(QString pot MEMBER pot)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString sessionTime MEMBER sessionTime)
    Q_PROPERTY(QString cashBlinds MEMBER cashBlinds)
    Q_PROPERTY(bool onBreak MEMBER onBreak)
    Q_PROPERTY(QString toBreak MEMBER toBreak)
    Q_PROPERTY(QString breakLeft MEMBER breakLeft)
    Q_PROPERTY(int seatPanel MEMBER seatPanel)
    Q_PROPERTY(QVariantList seatRows MEMBER seatRows)
    Q_PROPERTY(QString seatPageText MEMBER seatPageText)
    Q_PROPERTY(QString seasonName MEMBER seasonName)
    Q_PROPERTY(QStringList cashCalls MEMBER cashCalls)
    Q_PROPERTY(QVariantList waitLists MEMBER waitLists)
public:
    bool empty = true;
    bool cash = false;
    QString language;
    QString accent;
    bool paused = false;
    QString timeOfDay;
    QString title;
    QString status;
    QString playersLeft;
    QString playersIn;
    QString rebuys;
    QString addons;
    QString lateReg;
    bool registrationClosed = false;
    int centre = 0;
    QString blinds;
    QString ante;
    QVariantList nextRows;
    int panel = 0;
    bool panelShown = false;
    QString pageText;  // "1–4 / 12" when there are more pages, else ""
    QString currency;
    bool prizesShown = false;
    bool prizesEstimated = false;
    QVariantList prizes;
    QVariantList types;
    QString nextBreak;
    QString avgStack;
    QString avgStackBlinds;
    QString chips;
    QString potCaption;
    QString pot;
    QString message;
    QString sessionTime;
    QString cashBlinds;
    bool onBreak = false;
    QString toBreak;
    QString breakLeft;
    int seatPanel = 0;
    QVariantList seatRows;
    QString seatPageText;
    QString seasonName;
    // A cash night: who is called to a table now, and each game's waiting list (game, names).
    QStringList cashCalls;
    QVariantList waitLists;

    auto tied() const {
        return std::tie(empty, cash, language, accent, paused, timeOfDay, title, status,
                        playersLeft, playersIn, rebuys, addons, lateReg, registrationClosed, centre,
                        blinds, ante, nextRows, panel, panelShown, pageText, currency, prizesShown,
                        prizesEstimated, prizes, types, nextBreak, avgStack, avgStackBlinds, chips,
                        potCaption, pot, message, sessionTime, cashBlinds, onBreak, toBreak,
                        breakLeft, seatPanel, seatRows, seatPageText, seasonName, cashCalls,
                        waitLists);
    }
    friend bool operator==(const ProjectorContent& a, const ProjectorContent& b) {
        return a.tied() == b.tied();
    }
    friend bool operator!=(const ProjectorContent& a, const ProjectorContent& b) {
        return !(a == b);
    }
};

}  // namespace tablemark
