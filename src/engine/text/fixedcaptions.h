#pragma once

#include <QString>

// The Ukrainian captions of the projector window and the texts of the spoken announcements. They
// never follow the main window's language.
namespace tablemark::fixedcaptions {

// The caption at a dotted key ("projector.round", "speech.warning60", "brand.title"), or "".
QString text(const QString& dottedKey);
// Every dotted key, in a fixed order.
QStringList keys();

// The spoken texts with their numbers filled in, in plain digits.
QString newLevelSpeech(qint64 smallBlind, qint64 bigBlind, qint64 ante);
QString breakSpeech(qint64 minutes);

}  // namespace tablemark::fixedcaptions
