#pragma once

#include <QtQml/qqml.h>
#include <QString>

namespace tablemark {

// One of a database player's games: the place (a medal rank for the first three), the
// game, the points, and the net result with its tone (-1, 0, 1).
struct PlayerGameLine {
    Q_GADGET
    QML_VALUE_TYPE(playerGameLine)
    Q_PROPERTY(QString recordId MEMBER recordId)
    Q_PROPERTY(QString placeText MEMBER placeText)
    Q_PROPERTY(int placeRank MEMBER placeRank)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName)
    Q_PROPERTY(QString infoText MEMBER infoText)
    Q_PROPERTY(QString pointsText MEMBER pointsText)
    Q_PROPERTY(QString netText MEMBER netText)
    Q_PROPERTY(int netTone MEMBER netTone)
    Q_PROPERTY(QString prizeText MEMBER prizeText)
public:
    QString recordId;
    QString placeText;
    int placeRank = 0;
    QString tournamentName;
    QString infoText;
    QString pointsText;
    QString netText;
    int netTone = 0;
    QString prizeText;
};

}  // namespace tablemark
