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

// The longest sound played, at the output rate: two minutes (23 MB of samples). A longer file
// plays its first two minutes; only as much of it is read.
constexpr std::size_t kMaxOutputFrames = std::size_t{2} * 60 * tones::kSampleRate;
// Sample rates a sound file may sensibly have; others are refused (a 1 Hz file would stretch
// into hours at the output rate).
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 768000;
constexpr int kMaxChannels = 64;
// Frames read at a time: the file is decoded in pieces, so only the output is kept whole.
constexpr sf_count_t kChunkFrames = 8192;

// Resamples to the output rate by linear interpolation while the mono input arrives in pieces.
class Resampler {
public:
    explicit Resampler(int inputRate)
        : m_ratio(static_cast<double>(inputRate) / tones::kSampleRate) {}

    // Takes the next input samples; false once the output is full.
    bool take(const float* mono, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            m_window[0] = m_window[1];
            m_window[1] = mono[k];
            ++m_seen;
            // Every output sample whose right neighbour is now in: input index m_seen - 1.
            while (m_out.size() < kMaxOutputFrames) {
                const double at = static_cast<double>(m_out.size()) * m_ratio;
                const auto left = static_cast<std::size_t>(at);
                if (left + 1 >= m_seen) {
                    break;
                }
                const double weight = at - static_cast<double>(left);
                m_out.push_back(
                    static_cast<float>(m_window[0] * (1 - weight) + m_window[1] * weight));
            }
            if (m_out.size() >= kMaxOutputFrames) {
                return false;
            }
        }
        return true;
    }

    // The output once the input has ended: the last input sample holds to the end.
    tones::Samples finish() {
        const auto total =
            std::min(kMaxOutputFrames, static_cast<std::size_t>(std::floor(m_seen / m_ratio)));
        while (m_out.size() < total) {
            m_out.push_back(m_window[1]);
        }
        return std::move(m_out);
    }

    std::size_t inputNeeded() const {
        return static_cast<std::size_t>(std::ceil(kMaxOutputFrames * m_ratio)) + 2;
    }

private:
    double m_ratio;
    float m_window[2] = {0, 0};  // input samples m_seen - 2 and m_seen - 1
    std::size_t m_seen = 0;
    tones::Samples m_out;
};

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
    if (info.channels > 0 && info.channels <= kMaxChannels && info.samplerate >= kMinSampleRate &&
        info.samplerate <= kMaxSampleRate) {
        Resampler resampler(info.samplerate);
        std::vector<float> interleaved(static_cast<std::size_t>(kChunkFrames * info.channels));
        std::vector<float> mono(static_cast<std::size_t>(kChunkFrames));
        std::size_t read = 0;
        bool more = true;
        while (more && read < resampler.inputNeeded()) {
            const sf_count_t got = sf_readf_float(sound, interleaved.data(), kChunkFrames);
            if (got <= 0) {
                break;
            }
            read += static_cast<std::size_t>(got);
            // Mono: the mean of the channels.
            for (sf_count_t f = 0; f < got; ++f) {
                float sum = 0;
                for (int c = 0; c < info.channels; ++c) {
                    sum += interleaved[static_cast<std::size_t>(f * info.channels + c)];
                }
                mono[static_cast<std::size_t>(f)] = sum / static_cast<float>(info.channels);
            }
            more = resampler.take(mono.data(), static_cast<std::size_t>(got));
        }
        tones::Samples out = resampler.finish();
        if (!out.empty()) {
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
