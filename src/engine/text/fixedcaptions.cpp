/*
 * Looks up the fixed texts of the projector and the announcements in one static table and fills in
 * their numbers. text() is the base of the rest: the speech builders and minutesShort() choose a
 * key, fetch its template through text() and then put digits in place of the braces or in front of
 * the word. A language code other than "ru" or "en" ends in Ukrainian everywhere, so callers get a
 * usable text without first passing the code through roomLanguage(). Nothing here is changed at
 * run time.
 */
#include "engine/text/fixedcaptions.h"

#include "engine/text/plural.h"

namespace tablemark::fixedcaptions {

namespace {

// One row of the table: the dotted key and its text in each room language. The pointers refer to
// string literals, so a row owns nothing.
struct Caption {
    const char* key;
    const char* uk;
    const char* ru;
    const char* en;
};

// Keys must be unique, because text() returns the first match and a second row with the same key
// would never be reached. Row order is what keys() reports. Names in braces are placeholders and
// must be spelt alike in all three languages: the replacement looks for the exact token, so a
// misspelt one would be shown or spoken as it stands. The three breakStart rows differ in the word
// for minutes and are chosen by breakSpeech().
const Caption kCaptions[] = {
    {"brand.title", "Stackwatch", "Stackwatch", "Stackwatch"},
    {"prizes.guarantee", "Гарант", "Гарантия", "Guarantee"},
    {"speech.newLevel", "Новий рівень: блайнди {sb} на {bb}, анте {ante}",
     "Новый уровень: блайнды {sb} на {bb}, анте {ante}",
     "New level: blinds {sb} and {bb}, ante {ante}"},
    {"speech.newLevelNoAnte", "Новий рівень: блайнди {sb} на {bb}",
     "Новый уровень: блайнды {sb} на {bb}", "New level: blinds {sb} and {bb}"},
    {"speech.breakStart", "Перерва {minutes} хвилин", "Перерыв {minutes} минут",
     "Break, {minutes} minutes"},
    {"speech.breakStartOne", "Перерва {minutes} хвилина", "Перерыв {minutes} минута",
     "Break, {minutes} minute"},
    {"speech.breakStartFew", "Перерва {minutes} хвилини", "Перерыв {minutes} минуты",
     "Break, {minutes} minutes"},
    {"speech.warning60", "Увага! Залишилась одна хвилина", "Внимание! Осталась одна минута",
     "Attention! One minute left"},
    {"speech.warning30", "Увага! Залишилось тридцять секунд", "Внимание! Осталось тридцать секунд",
     "Attention! Thirty seconds left"},
    {"projector.round", "Раунд", "Раунд", "Round"},
    {"projector.break", "ПЕРЕРВА", "ПЕРЕРЫВ", "BREAK"},
    {"projector.blinds", "Блайнди", "Блайнды", "Blinds"},
    {"projector.ante", "Анте", "Анте", "Ante"},
    {"projector.totalPlayers", "Всього гравців", "Всего игроков", "Entries"},
    {"projector.playersIn", "В грі", "В игре", "Playing"},
    {"projector.rebuys", "Ребаї", "Ребаи", "Rebuys"},
    {"projector.addons", "Адд-они", "Аддоны", "Add-ons"},
    {"projector.nextBreak", "Перерва", "Перерыв", "Break"},
    {"projector.avgStack", "Серед. стек", "Средний стек", "Average stack"},
    {"projector.chipCount", "Фішки", "Фишки", "Chips"},
    {"projector.totalPot", "Призовий фонд", "Призовой фонд", "Prize pool"},
    {"projector.prizes", "Призи", "Призы", "Prizes"},
    {"projector.place", "місце", "место", "place"},
    {"projector.next", "Далі", "Далее", "Next"},
    {"projector.lateReg", "Пізня реєстрація", "Поздняя регистрация", "Late registration"},
    {"projector.regClose", "ЗАКРИТТЯ РЕЄСТРАЦІЇ", "ЗАКРЫТИЕ РЕГИСТРАЦИИ", "REGISTRATION CLOSES"},
    {"projector.addonsAvailable", "Адд-они доступні", "Аддоны доступны", "Add-ons available"},
    {"projector.breakMin", "хв", "мин", "min"},
    {"projector.noLevels", "Додайте рівні блайндів", "Добавьте уровни блайндов",
     "Add blind levels"},
    {"projector.regClosed", "РЕЄСТРАЦІЮ ЗАКРИТО", "РЕГИСТРАЦИЯ ЗАКРЫТА", "REGISTRATION CLOSED"},
    {"projector.cashGame", "Кеш-гра", "Кеш-игра", "Cash game"},
    {"projector.sessionTime", "Час сесії", "Время сессии", "Session time"},
    {"projector.nextBreakIn", "До перерви", "До перерыва", "Next break"},
    {"projector.players", "Гравців", "Игроков", "Players"},
    {"projector.paused", "ПАУЗА", "ПАУЗА", "PAUSED"},
    {"projector.level", "Рівень", "Уровень", "Level"},
    {"projector.playersLeft", "Гравці", "Игроки", "Players"},
    {"projector.payouts", "Виплати", "Выплаты", "Payouts"},
    {"projector.estimated", "прогноз", "прогноз", "estimate"},
    {"projector.bigBlinds", "BB", "BB", "BB"},
    {"projector.seatPlace", "стіл {table}, місце {seat}", "стол {table}, место {seat}",
     "table {table}, seat {seat}"},
    {"projector.seatNews", "Пересадки", "Пересадки", "Seat changes"},
    {"projector.seatList", "Розсадка", "Рассадка", "Seats"},
    {"projector.seasonStandings", "Рейтинг сезону", "Рейтинг сезона", "Season standings"},
    {"projector.cashCall", "{name}, стіл {table} {game}", "{name}, стол {table} {game}",
     "{name}, table {table} {game}"},
    {"projector.waitingList", "Лист очікування", "Лист ожидания", "Waiting list"},
    {"speech.cashCall", "{name}, стіл {table}, {game}", "{name}, стол {table}, {game}",
     "{name}, table {table}, {game}"},
    {"speech.seat", "{name}, стіл {table}, місце {seat}", "{name}, стол {table}, место {seat}",
     "{name}, table {table}, seat {seat}"},
    {"speech.tableBreaks", "Стіл {table} закривається", "Стол {table} закрывается",
     "Table {table} is breaking"},
    {"speech.finalTable", "Фінальний стіл", "Финальный стол", "Final table"},
    {"projector.connectionLost", "Зв'язок втрачено — підключаємося знову",
     "Связь потеряна — подключаемся снова", "Connection lost — reconnecting"},
};

}  // namespace

QStringList languages() {
    return {QStringLiteral("uk"), QStringLiteral("ru"), QStringLiteral("en")};
}

QString roomLanguage(const QString& language) {
    // The match is exact and case-sensitive: "en" is kept, while "EN" or "en-US" gives "uk".
    return languages().contains(language) ? language : QStringLiteral("uk");
}

QString text(const QString& dottedKey, const QString& language) {
    for (const Caption& c : kCaptions) {
        if (dottedKey == QLatin1String(c.key)) {
            // Ukrainian is the last branch rather than a tested one, so an empty or unknown code
            // lands there, in line with roomLanguage().
            const char* chosen = language == QLatin1String("ru")   ? c.ru
                                 : language == QLatin1String("en") ? c.en
                                                                   : c.uk;
            // The literals hold Cyrillic letters, so they are read as UTF-8; the keys are plain
            // ASCII, for which Latin-1 is enough.
            return QString::fromUtf8(chosen);
        }
    }
    // An unknown key gives an empty string, not the key itself, so a mistyped key shows up as a
    // blank caption.
    return {};
}

QStringList keys() {
    QStringList out;
    for (const Caption& c : kCaptions) {
        out << QString::fromLatin1(c.key);
    }
    return out;
}

QString newLevelSpeech(qint64 smallBlind, qint64 bigBlind, qint64 ante, const QString& language) {
    // An ante of 0 or less picks the text that doesn't mention one. That text has no {ante} token,
    // so the last replacement below finds nothing and changes nothing.
    QString speech =
        text(ante > 0 ? QStringLiteral("speech.newLevel") : QStringLiteral("speech.newLevelNoAnte"),
             language);
    // Blinds of 100 and 200 with an ante of 25 give "New level: blinds 100 and 200, ante 25". The
    // inserted digits contain no braces, so no replacement can disturb a later one.
    speech.replace(QStringLiteral("{sb}"), QString::number(smallBlind));
    speech.replace(QStringLiteral("{bb}"), QString::number(bigBlind));
    speech.replace(QStringLiteral("{ante}"), QString::number(ante));
    return speech;
}

QString breakSpeech(qint64 minutes, const QString& language) {
    // The minutes' word agrees with the number: "1 хвилина", "3 хвилини", "15 хвилин".
    const char* const slavic[] = {"speech.breakStartOne", "speech.breakStartFew",
                                  "speech.breakStart"};
    // slavicForm() returns 0, 1 or 2 and is used directly as the index, so the array above must
    // stay in the order one, few, many. For 21 minutes it returns 0 and the Ukrainian text is
    // "Перерва 21 хвилина", while English has a singular for exactly 1 and says "21 minutes".
    // Unknown codes take the Slavic branch, which fits the Ukrainian text they receive.
    const char* key = language == QLatin1String("en")
                          ? (minutes == 1 ? "speech.breakStartOne" : "speech.breakStart")
                          : slavic[plural::slavicForm(minutes)];
    return text(QString::fromLatin1(key), language)
        .replace(QStringLiteral("{minutes}"), QString::number(minutes));
}

QString minutesShort(qint64 minutes, const QString& language) {
    // The short word is an abbreviation that is the same for every number, so no plural form is
    // chosen here.
    return QString::number(minutes) + QLatin1Char(' ') +
           text(QStringLiteral("projector.breakMin"), language);
}

}  // namespace tablemark::fixedcaptions
