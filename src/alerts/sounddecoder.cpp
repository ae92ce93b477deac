#include "alerts/sounddecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tablemark::sounddecoder {

namespace {

// libsndfile reading from memory.
struct Memory {
    const QByteArray& bytes;
    sf_count_t position = 0;
};

sf_count_t length(void* data) {
    return static_cast<Memory*>(data)->bytes.size();
}

sf_count_t seek(sf_count_t offset, int whence, void* data) {
    auto* m = static_cast<Memory*>(data);
    const sf_count_t base = whence == SEEK_CUR   ? m->position
                            : whence == SEEK_END ? m->bytes.size()
                                                 : 0;
    m->position = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    return m->position;
}

sf_count_t read(void* out, sf_count_t count, void* data) {
    auto* m = static_cast<Memory*>(data);
    const sf_count_t n = std::min<sf_count_t>(count, m->bytes.size() - m->position);
    std::memcpy(out, m->bytes.constData() + m->position, static_cast<std::size_t>(n));
    m->position += n;
    return n;
}

sf_count_t write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tell(void* data) {
    return static_cast<Memory*>(data)->position;
}

// The longest sound kept: ten minutes.
constexpr sf_count_t kMaxFrames = sf_count_t{10} * 60 * 192000;

}  // namespace

std::optional<tones::Samples> decode(const QByteArray& file) {
    Memory memory{file};
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!sound) {
        return std::nullopt;
    }
    std::optional<tones::Samples> result;
    if (info.channels > 0 && info.samplerate > 0 && info.frames > 0 && info.frames < kMaxFrames) {
        std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t got = sf_readf_float(sound, interleaved.data(), info.frames);
        if (got > 0) {
            // Mono: the mean of the channels.
            std::vector<float> mono(static_cast<std::size_t>(got));
            for (sf_count_t f = 0; f < got; ++f) {
                float sum = 0;
                for (int c = 0; c < info.channels; ++c) {
                    sum += interleaved[static_cast<std::size_t>(f * info.channels + c)];
                }
                mono[static_cast<std::size_t>(f)] = sum / static_cast<float>(info.channels);
            }
            // Linear resampling to the output rate.
            const double ratio = static_cast<double>(info.samplerate) / tones::kSampleRate;
            const auto outFrames = static_cast<std::size_t>(std::floor(got / ratio));
            tones::Samples out(outFrames);
            for (std::size_t i = 0; i < outFrames; ++i) {
                const double at = static_cast<double>(i) * ratio;
                const auto left = static_cast<std::size_t>(at);
                const std::size_t right = std::min(left + 1, mono.size() - 1);
                const double weight = at - static_cast<double>(left);
                out[i] = static_cast<float>(mono[left] * (1 - weight) + mono[right] * weight);
            }
            result = std::move(out);
        }
    }
    sf_close(sound);
    return result;
}

std::optional<tones::Samples> decodeDataUrl(const QString& dataUrl) {
    const int comma = dataUrl.indexOf(QLatin1Char(','));
    if (!dataUrl.startsWith(QLatin1String("data:")) || comma < 0 ||
        !dataUrl.left(comma).endsWith(QLatin1String(";base64"))) {
        return std::nullopt;
    }
    return decode(QByteArray::fromBase64(dataUrl.mid(comma + 1).toLatin1()));
}

}  // namespace tablemark::sounddecoder
