#pragma once

#include <QString>
#include <QStringList>

// The captions of the projector window and the texts of the spoken announcements, in the room's
// language (Ukrainian, Russian or English). They never follow the main window's language.
namespace tablemark::fixedcaptions {

// The room's languages: "uk" (the default), "ru", "en".
QStringList languages();
// The language itself when it is a room language, else "uk".
QString roomLanguage(const QString& language);

// The caption at a dotted key ("projector.round", "speech.warning60", "brand.title") in the
// room's language (Ukrainian when it is not one), or "".
QString text(const QString& dottedKey, const QString& language = QStringLiteral("uk"));
// Every dotted key, in a fixed order.
QStringList keys();

// The spoken texts with their numbers filled in, in plain digits.
QString newLevelSpeech(qint64 smallBlind, qint64 bigBlind, qint64 ante,
                       const QString& language = QStringLiteral("uk"));
QString breakSpeech(qint64 minutes, const QString& language = QStringLiteral("uk"));
// "20 хв", "20 мин", "20 min".
QString minutesShort(qint64 minutes, const QString& language);

}  // namespace tablemark::fixedcaptions
