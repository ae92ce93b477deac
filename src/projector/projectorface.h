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
        QString place;   // "1"
        QString amount;  // "45 000": the currency stands in the caption
        int rank = 3;    // 1 gold, 2 silver, 3 the rest
    };
    // A level still to come: "300 / 600", "75" (the ante, or ""), "20 хв"; a break or the
    // registration's close has its word as the blinds and no ante.
    struct NextRow {
        QString blinds;
        QString ante;
        QString duration;
        bool pause = false;
    };

    // A seat as the room reads it: "Іван Петров", "стіл 3, місце 7".
    struct SeatRow {
        QString name;
        QString place;
    };

    bool empty = true;  // no current level: the empty-structure screen
    bool cash = false;
    QString language;  // the room's language of the captions
    QString accent;    // "#22c55e"
    QString currency;
    QString ringColor;
    CountdownTone tone = CountdownTone::Normal;
    QString clockText;
    double progress = 0;
    bool paused = false;

    QString title;
    QString status;  // "Раунд 5"; "" on a break and the registration's close
    QString playersIn;
    QString playersLeft;  // "37 / 120"
    QString rebuys;       // "" hides the block
    QString addons;       // "" hides the block
    QString lateReg;      // "" hides the block
    bool registrationClosed = false;
    std::vector<TypeRow> types;

    Centre centre = Centre::Blinds;
    QString blinds;
    QString ante;                   // "Анте: 100", or ""
    std::vector<NextRow> nextRows;  // the next two levels at most

    bool prizesShown = false;      // the finalised payouts
    bool prizesEstimated = false;  // the payouts shown are what the pool would pay now
    std::vector<PrizeRow> prizes;
    QString nextBreak;
    QString avgStack;
    QString avgStackBlinds;  // "81 BB", or "" when there is no big blind to count in
    QString chips;
    QString potCaption;  // "Гарант" or "Призовий фонд"
    QString pot;
    QString message;                // the floor's line, or ""
    std::vector<SeatRow> seatNews;  // the latest moves and newcomers' seats, newest first
    std::vector<SeatRow> seatList;  // before the start: everyone's seat, by name
    // Between tournaments, with no seats to tell: the season's standings ("1. Анна", "412")
    // under its name.
    std::vector<SeatRow> standings;
    QString seasonName;

    // A cash waiting list: "NLH 1/2" and its names in order, "1. Іван  2. Олег".
    struct WaitRow {
        QString game;
        QString names;
    };
    std::vector<QString> cashCalls;  // "Іван, стіл 2 NLH 1/2", in the room's language
    std::vector<WaitRow> waiting;

    QString sessionTime;
    QString cashBlinds;
    bool onBreak = false;
    QString toBreak;    // while playing, "" when there is none
    QString breakLeft;  // on a break, "" when there is none
};

// The accent's colour on the projector.
QString projectorAccent(Accent accent);
// The countdown as the room reads it: whole minutes and seconds, "07:30"; an hour or more
// stays in minutes ("75:00") so the digits keep their size.
QString roomClockText(qint64 remainingMs);
// Stacks counted in big blinds: whole from ten up ("81 BB"), one decimal below ("7,5 BB").
QString bigBlindsText(qint64 stack, qint64 bigBlind, const QString& language);
// "стіл 3, місце 7" in the room's language.
QString roomSeatPlace(int table, int seat, const QString& language);
ProjectorFace faceOf(const ProjectorSnapshot& snapshot);

}  // namespace tablemark
