#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "alerts/tones.h"

namespace tablemark::sounddecoder {

// A sound file's samples (WAV, FLAC, OGG, MP3 and whatever else libsndfile reads), mixed down to
// mono and resampled to 48 kHz; nothing when it is no sound.
std::optional<tones::Samples> decode(const QByteArray& file);
// The same for a data URL ("data:audio/mpeg;base64,...").
std::optional<tones::Samples> decodeDataUrl(const QString& dataUrl);

}  // namespace tablemark::sounddecoder
