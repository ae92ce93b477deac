#pragma once

#include <QString>
#include <vector>

#include "projector/projectorsnapshot.h"

namespace tablemark {

// What the projector window draws from one snapshot: every text and colour, worked out once so
// the view only lays them out.
struct ProjectorFace {
    enum class Centre { Blinds, Break, RegistrationClose };
    struct TypeRow {
        bool isAddon = false;
        QString name;
        QString price;
        QString chips;
    };
    struct PrizeRow {
        QString place;  // "1 місце"
        QString amount;
        int rank = 3;  // 1 gold, 2 silver, 3 the rest
    };

    bool empty = true;  // no current level: the empty-structure screen
    bool cash = false;
    QString accent;  // "#22c55e"
    QString ringColor;
    CountdownTone tone = CountdownTone::Normal;
    QString clockText;
    double progress = 0;

    QString title;
    QString round;
    QString totalEntries;
    QString playersIn;
    QString rebuys;   // "" hides the block
    QString addons;   // "" hides the block
    QString lateReg;  // "" hides the block
    bool registrationClosed = false;
    std::vector<TypeRow> types;

    Centre centre = Centre::Blinds;
    QString blinds;
    QString ante;      // "Анте: 100", or ""
    QString next;      // "Далі: 200 / 400", or ""
    QString nextAnte;  // "Анте: 50", or ""

    bool prizesShown = false;
    std::vector<PrizeRow> prizes;
    QString nextBreak;
    QString avgStack;
    QString chips;
    QString potCaption;  // "Гарант" or "Призовий фонд"
    QString pot;

    QString sessionTime;
    QString cashBlinds;
    bool onBreak = false;
    QString toBreak;    // while playing, "" when there is none
    QString breakLeft;  // on a break, "" when there is none
};

// The accent's colour on the projector.
QString projectorAccent(Accent accent);
ProjectorFace faceOf(const ProjectorSnapshot& snapshot);

}  // namespace tablemark
