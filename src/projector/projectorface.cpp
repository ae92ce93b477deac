#include "projector/projectorface.h"

#include <algorithm>

#include "engine/text/fixedcaptions.h"
#include "engine/text/format.h"

namespace tablemark {

namespace {

const QString kWarningYellow = QStringLiteral("#eab308");
const QString kAlarmRed = QStringLiteral("#ef4444");

QString caption(const char* key) {
    return fixedcaptions::text(QString::fromLatin1(key));
}

QString number(qint64 value) {
    return format::number(static_cast<double>(value));
}

QString pairOf(qint64 small, qint64 big) {
    return number(small) + QStringLiteral(" / ") + number(big);
}

QString anteLine(qint64 ante) {
    return ante > 0 ? caption("projector.ante") + QStringLiteral(": ") + number(ante) : QString();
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
        case Accent::Green:
            break;
    }
    return QStringLiteral("#22c55e");
}

ProjectorFace faceOf(const ProjectorSnapshot& s) {
    ProjectorFace f;
    f.accent = projectorAccent(s.accentColor);
    f.ringColor = f.accent;
    f.cash = s.gameMode == QLatin1String("cash");
    if (f.cash) {
        f.empty = false;
        f.sessionTime = format::elapsedText(s.sessionElapsedMs);
        f.cashBlinds = pairOf(s.cashSmallBlind, s.cashBigBlind);
        f.onBreak = s.isOnBreak;
        f.playersIn = number(s.playersIn);
        if (s.timeToNextBreakMs > 0) {
            (s.isOnBreak ? f.breakLeft : f.toBreak) = format::remainingText(s.timeToNextBreakMs);
        }
        return f;
    }
    const int count = static_cast<int>(s.levels.size());
    if (s.currentLevelIndex < 0 || s.currentLevelIndex >= count) {
        return f;  // empty
    }
    f.empty = false;
    const Level& current = s.levels[static_cast<std::size_t>(s.currentLevelIndex)];

    const qint64 seconds = (std::max<qint64>(0, s.timeRemainingMs) + 999) / 1000;
    f.tone = seconds > 0 && seconds <= 30   ? CountdownTone::Alarm
             : seconds > 0 && seconds <= 60 ? CountdownTone::Warning
                                            : CountdownTone::Normal;
    f.ringColor = f.tone == CountdownTone::Alarm     ? kAlarmRed
                  : f.tone == CountdownTone::Warning ? kWarningYellow
                                                     : f.accent;
    f.clockText = format::remainingText(s.timeRemainingMs);
    f.progress =
        current.duration > 0
            ? std::clamp(static_cast<double>(s.timeRemainingMs) / current.durationMs(), 0.0, 1.0)
            : 0.0;

    f.title = s.tournamentName.isEmpty() ? caption("brand.title") : s.tournamentName;
    int round = 0;
    for (int i = 0; i <= s.currentLevelIndex; ++i) {
        round += s.levels[static_cast<std::size_t>(i)].isBlind() ? 1 : 0;
    }
    f.round =
        current.type == LevelType::Break ? caption("projector.break") : QString::number(round);
    f.totalEntries = number(s.totalEntries);
    f.playersIn = number(s.playersIn);
    f.rebuys = s.totalRebuys > 0 ? number(s.totalRebuys) : QString();
    f.addons = !s.registrationOpen && s.totalAddons > 0 ? number(s.totalAddons) : QString();
    f.lateReg = s.lateRegRemainingMs > 0 ? format::remainingText(s.lateRegRemainingMs) : QString();
    f.registrationClosed =
        s.lateRegRemainingMs == 0 && !s.registrationOpen && s.lateRegistrationLevels > 0;
    for (const RebuyType& t : s.rebuyTypes) {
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
        f.ante = anteLine(current.ante);
    }
    if (s.currentLevelIndex + 1 < count) {
        const Level& next = s.levels[static_cast<std::size_t>(s.currentLevelIndex + 1)];
        const QString lead = caption("projector.next") + QStringLiteral(": ");
        if (next.type == LevelType::RegistrationClose) {
            f.next = lead + caption("projector.regClose");
        } else if (next.type == LevelType::Break) {
            f.next = lead + caption("projector.break") + QStringLiteral(" (") +
                     QString::number((next.duration + 30) / 60) + QLatin1Char(' ') +
                     caption("projector.breakMin") + QLatin1Char(')');
        } else {
            f.next = lead + pairOf(next.smallBlind, next.bigBlind);
            f.nextAnte = anteLine(next.ante);
        }
    }

    f.prizesShown = s.prizesFinalized && !s.finalPayouts.empty();
    for (const FinalPayout& p : s.finalPayouts) {
        f.prizes.push_back(
            {QString::number(p.place) + QLatin1Char(' ') + caption("projector.place"),
             format::money(p.amount, s.currency), std::min(p.place, 3)});
    }
    f.nextBreak = s.nextBreakMs > 0 ? format::remainingText(s.nextBreakMs) : QStringLiteral("--");
    f.avgStack = number(s.avgStack);
    f.chips = number(s.chipCount);
    const bool guarantee = s.guarantee > 0 && !f.prizesShown;
    f.potCaption = guarantee ? fixedcaptions::text(QStringLiteral("prizes.guarantee"))
                             : caption("projector.totalPot");
    f.pot = format::money(guarantee ? s.guarantee : s.totalPot, s.currency);
    return f;
}

}  // namespace tablemark
