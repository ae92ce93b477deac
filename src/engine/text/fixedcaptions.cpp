#include "engine/text/fixedcaptions.h"

#include <QStringList>
#include <utility>

namespace tablemark::fixedcaptions {

namespace {

const std::pair<const char*, const char*> kCaptions[] = {
    {"brand.title", "Stackwatch"},
    {"prizes.guarantee", "Гарант"},
    {"speech.newLevel", "Новий рівень: блайнди {sb} на {bb}, анте {ante}"},
    {"speech.newLevelNoAnte", "Новий рівень: блайнди {sb} на {bb}"},
    {"speech.breakStart", "Перерва {minutes} хвилин"},
    {"speech.warning60", "Увага! Залишилась одна хвилина"},
    {"speech.warning30", "Увага! Залишилось тридцять секунд"},
    {"projector.round", "Раунд"},
    {"projector.break", "ПЕРЕРВА"},
    {"projector.blinds", "Блайнди"},
    {"projector.ante", "Анте"},
    {"projector.totalPlayers", "Всього гравців"},
    {"projector.playersIn", "В грі"},
    {"projector.rebuys", "Ребаї"},
    {"projector.addons", "Адд-они"},
    {"projector.nextBreak", "Перерва"},
    {"projector.avgStack", "Серед. стек"},
    {"projector.chipCount", "Фішки"},
    {"projector.totalPot", "Призовий фонд"},
    {"projector.prizes", "Призи"},
    {"projector.place", "місце"},
    {"projector.next", "Далі"},
    {"projector.lateReg", "Пізня реєстрація"},
    {"projector.regClose", "ЗАКРИТТЯ РЕЄСТРАЦІЇ"},
    {"projector.addonsAvailable", "Адд-они доступні"},
    {"projector.breakMin", "хв"},
    {"projector.noLevels", "Додайте рівні блайндів"},
    {"projector.regClosed", "РЕЄСТРАЦІЮ ЗАКРИТО"},
    {"projector.cashGame", "Кеш-гра"},
    {"projector.sessionTime", "Час сесії"},
    {"projector.nextBreakIn", "До перерви"},
    {"projector.players", "Гравців"},
};

}  // namespace

QString text(const QString& dottedKey) {
    for (const auto& [key, caption] : kCaptions) {
        if (dottedKey == QLatin1String(key)) {
            return QString::fromUtf8(caption);
        }
    }
    return {};
}

QStringList keys() {
    QStringList out;
    for (const auto& entry : kCaptions) {
        out << QString::fromLatin1(entry.first);
    }
    return out;
}

QString newLevelSpeech(qint64 smallBlind, qint64 bigBlind, qint64 ante) {
    QString speech = text(ante > 0 ? QStringLiteral("speech.newLevel")
                                   : QStringLiteral("speech.newLevelNoAnte"));
    speech.replace(QStringLiteral("{sb}"), QString::number(smallBlind));
    speech.replace(QStringLiteral("{bb}"), QString::number(bigBlind));
    speech.replace(QStringLiteral("{ante}"), QString::number(ante));
    return speech;
}

QString breakSpeech(qint64 minutes) {
    return text(QStringLiteral("speech.breakStart"))
        .replace(QStringLiteral("{minutes}"), QString::number(minutes));
}

}  // namespace tablemark::fixedcaptions
