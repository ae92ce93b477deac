#pragma once

#include <QByteArray>
#include <QString>

#include "bridge/bridge.h"

namespace tablemark::roommessages {

struct Face {
    // "" when the snapshot cannot be read.
    QByteArray message;
    // The room's language the face is worked out in.
    QString language;
};

// The message a display page draws from one `timer-sync` snapshot: the face the projector draws
// (every text worked out, in the room's language), whether the clock runs and its time at
// `serverTime` (wall-clock ms), so the page counts down by itself between messages.
Face faceMessage(const Json& snapshot, qint64 serverTime);
// The captions a page labels the face with, in the room's `language`: sent once, and again when
// the language changes.
QByteArray captionsMessage(const QString& language);
// What keeps a quiet connection known to be alive (a paused clock sends nothing else).
QByteArray keepAliveMessage(qint64 serverTime);

}  // namespace tablemark::roommessages
