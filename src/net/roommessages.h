#pragma once

#include <QByteArray>
#include <QString>

#include "bridge/bridge.h"

namespace tablemark::roommessages {

// The message a display page draws from one `timer-sync` snapshot: the face the projector draws
// (every text worked out, in the room's language), the captions it labels them with, whether
// the clock runs and its time at `serverTime` (wall-clock ms), so the page counts down by itself
// between messages. "" when the snapshot cannot be read.
QByteArray faceMessage(const Json& snapshot, qint64 serverTime);
// What keeps a quiet connection known to be alive (a paused clock sends nothing else).
QByteArray keepAliveMessage(qint64 serverTime);

}  // namespace tablemark::roommessages
