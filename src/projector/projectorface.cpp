/*
 * Turns one projector snapshot into the finished texts, colours and flags the view lays out.
 * faceOf settles the room's language first, since the captions depend on it, then fills what both
 * modes share: the accent, message, seats or standings. A cash game then goes through fillCash and
 * returns; a tournament needs a valid current level, from which the clock, blinds, coming rows and
 * prizes are worked out. Fields that do not apply keep their defaults, and an empty text often
 * means there is nothing to show.
 */
#include "projector/projectorface.h"

#include <QStringList>

#include <algorithm>

#include "engine/text/fixedcaptions.h"
#include "engine/text/format.h"

namespace tablemark {

namespace {

const QString kWarningYellow = QStringLiteral("#eab308");
const QString kAlarmRed = QStringLiteral("#ef4444");

QString number(qint64 value) {
    return format::number(static_cast<double>(value));
}

QString pairOf(qint64 small, qint64 big) {
    return number(small) + QStringLiteral(" / ") + number(big);
}

// One snapshot's captions in the room's language.
class RoomWords {
public:
    explicit RoomWords(const QString& language) : m_language(language) {}
    QString operator()(const char* key) const {
        return fixedcaptions::text(QString::fromLatin1(key), m_language);
    }
    QString ante(qint64 ante) const {
        return ante > 0 ? (*this)("projector.ante") + QStringLiteral(": ") + number(ante)
                        : QString();
    }
    // Rounds to the nearest minute, halves up: 89 seconds give 1 and 90 give 2.
    QString minutes(qint64 seconds) const {
        return fixedcaptions::minutesShort((seconds + 30) / 60, m_language);
    }

private:
    QString m_language;
};

// The big blind the average stack is counted in: the current row's, or on a break the next
// blind row's.
qint64 bigBlindFor(const std::vector<Level>& levels, int current) {
    // A negative index starts the search at the first level instead of wrapping to a huge unsigned
    // value.
    for (std::size_t i = static_cast<std::size_t>(std::max(current, 0)); i < levels.size(); ++i) {
        if (levels[i].isBlind()) {
            return levels[i].bigBlind;
        }
    }
    // No blind level from here on; bigBlindsText answers 0 with an empty text.
    return 0;
}

// A pause puts its word where the blinds would be and leaves the ante empty, so the view can draw
// each row the same way.
ProjectorFace::NextRow nextRowOf(const Level& level, const RoomWords& words) {
    ProjectorFace::NextRow row;
    row.duration = words.minutes(level.duration);
    if (level.type == LevelType::RegistrationClose) {
        row.blinds = words("projector.regClose");
        row.pause = true;
    } else if (level.type == LevelType::Break) {
        row.blinds = words("projector.break");
        row.pause = true;
    } else {
        row.blinds = pairOf(level.smallBlind, level.bigBlind);
        row.ante = level.ante > 0 ? number(level.ante) : QString();
    }
    return row;
}

void fillCash(ProjectorFace& f, const ProjectorSnapshot& s) {
    f.sessionTime = format::elapsedText(s.sessionElapsedMs);
    f.cashBlinds = pairOf(s.cashSmallBlind, s.cashBigBlind);
    f.onBreak = s.isOnBreak;
    f.playersIn = number(s.playersIn);
    // One timer serves both fields: on a break it is the time left of it, otherwise the time until
    // it. The other field stays empty.
    if (s.timeToNextBreakMs > 0) {
        (s.isOnBreak ? f.breakLeft : f.toBreak) = format::remainingText(s.timeToNextBreakMs);
    }
    for (const RoomCall& c : s.cashCalls) {
        // The name goes in last, so a marker such as {table} inside a player's name is printed as
        // it stands.
        f.cashCalls.push_back(fixedcaptions::text(QStringLiteral("projector.cashCall"), f.language)
                                  .replace(QStringLiteral("{table}"), QString::number(c.table))
                                  .replace(QStringLiteral("{game}"), c.game)
                                  .replace(QStringLiteral("{name}"), c.name));
    }
    for (const RoomWaitList& w : s.cashWaiting) {
        QStringList names;
        for (std::size_t i = 0; i < w.names.size(); ++i) {
            names << QString::number(i + 1) + QStringLiteral(". ") + w.names[i];
        }
        f.waiting.push_back({w.game, names.join(QStringLiteral("   "))});
    }
}

void fillPrizes(ProjectorFace& f, const ProjectorSnapshot& s, const RoomWords& words) {
    // Finalised payouts come before suggested ones, and the two flags are never both true.
    f.prizesShown = s.prizesFinalized && !s.finalPayouts.empty();
    f.prizesEstimated = !f.prizesShown && !s.suggestedPayouts.empty();
    const std::vector<FinalPayout>& shown =
        f.prizesShown ? s.finalPayouts : (f.prizesEstimated ? s.suggestedPayouts : s.finalPayouts);
    for (const FinalPayout& p : shown) {
        // Places from the third down share rank 3, so place 5 is styled as place 3 is.
        f.prizes.push_back({QString::number(p.place), number(p.amount), std::min(p.place, 3)});
    }
    // A guarantee stands in the pot's place, caption and sum together, until finalised payouts are
    // shown.
    const bool guarantee = s.guarantee > 0 && !f.prizesShown;
    f.potCaption = guarantee ? words("prizes.guarantee") : words("projector.totalPot");
    f.pot = format::money(guarantee ? s.guarantee : s.totalPot, s.currency);
}

}  // namespace

QString projectorAccent(Accent accent) {
    switch (accent) {
        case Accent::Blue:
            return QStringLiteral("#3b82f6");
        case Accent::Red:
            return QStringLiteral("#ef4444");
        case Accent::Purple:
            return QStringLiteral("#a855f7");
        // Green leaves the switch for the return below, which also covers a value outside the
        // cases.
        case Accent::Green:
            break;
    }
    return QStringLiteral("#22c55e");
}

QString roomClockText(qint64 remainingMs) {
    // Rounds up to whole seconds, so 00:00 appears only when the time is really out: 1 ms still
    // reads 00:01, and 59 001 ms reads 01:00. Negative time counts as zero.
    const qint64 seconds = (std::max<qint64>(0, remainingMs) + 999) / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString bigBlindsText(qint64 stack, qint64 bigBlind, const QString& language) {
    if (bigBlind <= 0 || stack <= 0) {
        return {};
    }
    const QString unit =
        QLatin1Char(' ') + fixedcaptions::text(QStringLiteral("projector.bigBlinds"), language);
    // Tenths, halves up, with whole numbers only.
    const qint64 tenths = (stack * 20 / bigBlind + 1) / 2;
    // The limit is tested after rounding, so 9.95 blinds print as 10, not 10.0. The whole number
    // is taken from the stack again, because rounding the tenths would round twice: 10.45 would
    // become 10.5 and then 11 instead of 10.
    if (tenths >= 100) {
        return number((stack * 2 / bigBlind + 1) / 2) + unit;
    }
    const QChar comma = language == QLatin1String("en") ? QLatin1Char('.') : QLatin1Char(',');
    return QString::number(tenths / 10) + comma + QString::number(tenths % 10) + unit;
}

QString roomSeatPlace(int table, int seat, const QString& language) {
    return fixedcaptions::text(QStringLiteral("projector.seatPlace"), language)
        .replace(QStringLiteral("{table}"), QString::number(table))
        .replace(QStringLiteral("{seat}"), QString::number(seat));
}

ProjectorFace faceOf(const ProjectorSnapshot& s) {
    ProjectorFace f;
    f.language = fixedcaptions::roomLanguage(s.roomLanguage);
    const RoomWords words(f.language);
    f.accent = projectorAccent(s.accentColor);
    f.ringColor = f.accent;
    f.message = s.roomMessage;
    for (const RoomSeat& r : s.seatNews) {
        f.seatNews.push_back({r.name, roomSeatPlace(r.table, r.seat, f.language)});
    }
    for (const RoomSeat& r : s.seatList) {
        f.seatList.push_back({r.name, roomSeatPlace(r.table, r.seat, f.language)});
    }
    // The standings take the room only when there is no seat to announce, and the season's name
    // comes only with them.
    if (f.seatNews.empty() && f.seatList.empty()) {
        for (const RoomStanding& r : s.seasonStandings) {
            f.standings.push_back(
                {QStringLiteral("%1. %2").arg(r.rank).arg(r.name), QString::number(r.points)});
        }
        f.seasonName = f.standings.empty() ? QString() : s.seasonName;
    }
    f.currency = s.currency;
    f.paused = s.isPaused;
    f.cash = s.gameMode == QLatin1String("cash");
    if (f.cash) {
        f.empty = false;
        fillCash(f, s);
        return f;
    }
    const int count = static_cast<int>(s.levels.size());
    // This check guards the indexing of levels below; a face returned here keeps empty at true.
    if (s.currentLevelIndex < 0 || s.currentLevelIndex >= count) {
        return f;  // empty
    }
    f.empty = false;
    const Level& current = s.levels[static_cast<std::size_t>(s.currentLevelIndex)];

    // Rounded up just as roomClockText does, so the colour changes together with the digits: 60
    // 001 ms is still 01:01 and normal, 60 000 ms is 01:00 and a warning. At zero the tone is
    // normal again.
    const qint64 seconds = (std::max<qint64>(0, s.timeRemainingMs) + 999) / 1000;
    f.tone = seconds > 0 && seconds <= 30   ? CountdownTone::Alarm
             : seconds > 0 && seconds <= 60 ? CountdownTone::Warning
                                            : CountdownTone::Normal;
    f.ringColor = f.tone == CountdownTone::Alarm     ? kAlarmRed
                  : f.tone == CountdownTone::Warning ? kWarningYellow
                                                     : f.accent;
    f.clockText = roomClockText(s.timeRemainingMs);
    // The share of the level still left, running from 1 down to 0. The clamp holds it there when
    // the remaining time is negative or longer than the level.
    f.progress =
        current.duration > 0
            ? std::clamp(static_cast<double>(s.timeRemainingMs) / current.durationMs(), 0.0, 1.0)
            : 0.0;

    f.title = s.tournamentName.isEmpty() ? words("brand.title") : s.tournamentName;
    // Only blind levels count towards the round: after two of them and a break, the next blind
    // level is round 3.
    int round = 0;
    for (int i = 0; i <= s.currentLevelIndex; ++i) {
        round += s.levels[static_cast<std::size_t>(i)].isBlind() ? 1 : 0;
    }
    // A break or the registration's close says so in the centre; only a blind level needs it
    // here.
    f.status = current.isBlind()
                   ? words("projector.round") + QLatin1Char(' ') + QString::number(round)
                   : QString();
    f.playersIn = number(s.playersIn);
    f.playersLeft = f.playersIn + QStringLiteral(" / ") + number(s.totalEntries);
    f.rebuys = s.totalRebuys > 0 ? number(s.totalRebuys) : QString();
    // Add-ons are counted on screen only once registration is no longer open.
    f.addons = !s.registrationOpen && s.totalAddons > 0 ? number(s.totalAddons) : QString();
    f.lateReg = s.lateRegRemainingMs > 0 ? format::remainingText(s.lateRegRemainingMs) : QString();
    // Needs late registration levels to be set, so a tournament without them does not announce a
    // closing.
    f.registrationClosed =
        s.lateRegRemainingMs == 0 && !s.registrationOpen && s.lateRegistrationLevels > 0;
    for (const RebuyType& t : s.rebuyTypes) {
        // Add-ons are listed throughout, rebuys only while registration is open.
        if (t.isAddon || s.registrationOpen) {
            f.types.push_back(
                {t.isAddon, t.name, format::money(t.price, s.currency), number(t.chips)});
        }
    }

    if (current.type == LevelType::RegistrationClose) {
        f.centre = ProjectorFace::Centre::RegistrationClose;
    } else if (current.type == LevelType::Break) {
        f.centre = ProjectorFace::Centre::Break;
    } else {
        f.blinds = pairOf(current.smallBlind, current.bigBlind);
        f.ante = words.ante(current.ante);
    }
    // Breaks and the registration's close take up one of the two rows just as blind levels do.
    for (int i = s.currentLevelIndex + 1; i < count && f.nextRows.size() < 2; ++i) {
        f.nextRows.push_back(nextRowOf(s.levels[static_cast<std::size_t>(i)], words));
    }

    fillPrizes(f, s, words);
    f.nextBreak = s.nextBreakMs > 0 ? format::remainingText(s.nextBreakMs) : QStringLiteral("--");
    f.avgStack = number(s.avgStack);
    f.avgStackBlinds =
        bigBlindsText(s.avgStack, bigBlindFor(s.levels, s.currentLevelIndex), f.language);
    f.chips = number(s.chipCount);
    return f;
}

}  // namespace tablemark
