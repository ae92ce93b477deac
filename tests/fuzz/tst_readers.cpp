// Every reader of outside input fed damaged, random, truncated, deeply nested and oversized
// inputs from a fixed seed: none may crash, hold on to unbounded memory or write over the file it
// could not read. The count of inputs is fixed, so the run is bounded.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "alerts/sounddecoder.h"
#include "bridge/fakebridge.h"
#include "bridge/jsontext.h"
#include "engine/clock/timerstore.h"
#include "engine/idgenerator.h"
#include "engine/persist/keyvaluestorage.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/customtemplate.h"
#include "engine/structure/levelsfile.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "host/backups/backupfolder.h"
#include "records/database/playerdatabasestore.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/setup/backgroundpicker.h"

namespace tablemark {
namespace {

// The inputs each reader is fed.
constexpr int kInputsPerReader = 120;
// The most the whole run may take at its peak, the test program itself included.
constexpr long kPeakMemoryKb = 768 * 1024;

// Inputs made from a fixed seed: sample documents damaged in the ways files are.
class Inputs {
public:
    explicit Inputs(std::vector<QByteArray> samples) : m_samples(std::move(samples)) {}

    QByteArray next() {
        const QByteArray& sample = m_samples[pick(static_cast<qint64>(m_samples.size()))];
        switch (pick(7)) {
            case 0:  // cut off anywhere
                return sample.left(static_cast<qsizetype>(pick(sample.size() + 1)));
            case 1: {  // bytes changed
                QByteArray bytes = sample;
                for (std::size_t n = 1 + pick(8); n > 0 && !bytes.isEmpty(); --n) {
                    bytes[static_cast<qsizetype>(pick(bytes.size()))] = static_cast<char>(pick(256));
                }
                return bytes;
            }
            case 2:  // noise
                return randomBytes(pick(4096));
            case 3: {  // nested far deeper than any document
                const std::size_t depth = 1000 + pick(100'000);
                return QByteArray(static_cast<qsizetype>(depth), pick(2) ? '[' : '{') + "1";
            }
            case 4: {  // a nested member inside a sample document
                QByteArray bytes = sample;
                const qsizetype brace = bytes.indexOf('{');
                if (brace >= 0) {
                    bytes.insert(brace + 1, R"("deep":)" + QByteArray(50'000, '[') +
                                                QByteArray(50'000, ']') + ",");
                }
                return bytes;
            }
            case 5:  // oversized: the sample many times over
                return sample.repeated(static_cast<qsizetype>(1 + pick(2000)));
            default:  // random JSON of every type
                return QByteArray::fromStdString(randomJson(0).dump());
        }
    }

    // A number from 0 to below − 1 (0 when below is 0).
    std::size_t pick(qint64 below) {
        return below <= 0 ? 0
                          : std::uniform_int_distribution<std::size_t>(
                                0, static_cast<std::size_t>(below) - 1)(m_random);
    }

    QByteArray randomBytes(std::size_t size) {
        QByteArray bytes(static_cast<qsizetype>(size), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(pick(256));
        }
        return bytes;
    }

private:
    Json randomJson(int depth) {
        switch (depth > 4 ? pick(5) : pick(8)) {
            case 0:
                return nullptr;
            case 1:
                return pick(2) == 1;
            case 2:
                return static_cast<qint64>(pick(1'000'000)) - 500'000;
            case 3:
                return std::ldexp(1.0, static_cast<int>(pick(2000)) - 1000);
            case 4:
                return randomBytes(pick(16)).toBase64().toStdString();
            case 5:
            case 6: {
                Json object = Json::object();
                const char* keys[] = {"id",      "name",  "players", "levels", "sessions",
                                      "staff",   "state", "buyIn",   "config", "dbPlayers",
                                      "version", "files", "path",    "amount", "createdAt"};
                for (std::size_t n = pick(6); n > 0; --n) {
                    object[keys[pick(static_cast<qint64>(std::size(keys)))]] = randomJson(depth + 1);
                }
                return object;
            }
            default: {
                Json array = Json::array();
                for (std::size_t n = pick(6); n > 0; --n) {
                    array.push_back(randomJson(depth + 1));
                }
                return array;
            }
        }
    }

    std::vector<QByteArray> m_samples;
    std::mt19937_64 m_random{20261216};
};

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int savesIn(const FakeBridge& bridge) {
    return static_cast<int>(std::count_if(bridge.calls().begin(), bridge.calls().end(),
                                          [](const auto& c) { return c.command.startsWith("save"); }));
}

// A record read from a damaged file is either read or refused as unreadable; it is never saved
// back over the file it came from.
TEST(ReadersFuzzTest, RecordDocuments) {
    Inputs inputs({R"({"sessions":[{"id":"s1","players":[{"id":"p","name":"A","totalOwed":100}],
                     "summary":{"grossPool":100},"levels":[{"id":"l","smallBlind":50}]}]})",
                   R"({"dbPlayers":[{"id":"d1","name":"Anna","phone":"+380"}],
                     "gameHistory":{"d1":[{"id":"g","placement":1,"prize":500}]}})",
                   R"({"staff":[{"id":"m","name":"Dana","role":"dealer","rate":150}],
                     "shifts":[{"id":"h","staffId":"m","startedAt":1,"endedAt":null}]})"});
    for (int i = 0; i < kInputsPerReader; ++i) {
        const std::string text = inputs.next().toStdString();
        FakeBridge bridge;
        SequenceIdGenerator ids;
        ManualTimeSource time{1'750'000'000'000};
        HistoryStore history(bridge, time);
        PlayerDatabaseStore database(bridge, ids, time);
        StaffStore staff(bridge, ids, time);
        for (RecordDocumentStore* store :
             std::initializer_list<RecordDocumentStore*>{&history, &database, &staff}) {
            store->loadFromDisk();
            bridge.answer(bridge.calls().size() - 1, text);
            store->flushSaves();
            EXPECT_NE(store->status(), RecordDocumentStore::Status::Loading) << i;
        }
        EXPECT_EQ(savesIn(bridge), 0) << "input " << i << " was written back";
    }
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

// The stored items of the floor, however damaged, start the stores.
TEST(ReadersFuzzTest, StateItems) {
    Inputs inputs({R"({"state":{"players":[{"id":"p","name":"A","rebuys":1,"payments":[]}]},"version":0})",
                   R"({"state":{"config":{"buyIn":1000},"levels":[{"id":"l","type":"level","smallBlind":50,"bigBlind":100,"duration":600}]},"version":0})",
                   R"({"state":{"currentLevelIndex":3,"timeRemainingMs":9000,"isRunning":true},"version":0})",
                   R"({"state":{"soundEnabled":true,"voiceVolume":0.5},"version":0})"});
    for (int i = 0; i < kInputsPerReader; ++i) {
        MemoryStorage storage;
        for (const char* key : {PlayersStore::kKey, TournamentStore::kKey, TimerStore::kKey,
                                SettingsStore::kKey, LanguageStore::kKey}) {
            storage.items()[key] = inputs.next().toStdString();
        }
        FakeBridge bridge;
        SequenceIdGenerator ids;
        ManualTimeSource time{1'750'000'000'000};
        TimerStore timer(storage, time);
        PlayersStore players(storage, ids, time);
        TournamentStore tournament(storage, bridge, ids, time);
        SettingsStore settings(storage);
        LanguageStore language(storage);
        EXPECT_LE(tournament.levels().size(), kMaxLevels) << i;
    }
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

// Template files and structure imports.
TEST(ReadersFuzzTest, TemplatesAndStructureImports) {
    Inputs inputs({R"({"id":"t","name":"Turbo","levels":[{"id":"a","smallBlind":25,"bigBlind":50,"duration":600}],"config":{"buyIn":500}})",
                   R"([{"type":"level","smallBlind":25,"bigBlind":50,"ante":0,"duration":600},{"type":"break","duration":300}])"});
    SequenceIdGenerator ids;
    for (int i = 0; i < kInputsPerReader; ++i) {
        const QByteArray text = inputs.next();
        const Json parsed = parseJson(text.toStdString());
        if (parsed.is_object()) {
            const CustomTemplate tpl = fieldio::fromJson<CustomTemplate>(parsed);
            EXPECT_TRUE(tpl.levels.size() < 1'000'000u);
        }
        const levelsfile::Import imported = levelsfile::importLevels(text, ids);
        EXPECT_LE(imported.levels.size(), kMaxLevels) << i;
    }
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

// A backups folder whose lists and files were edited: listing and checking read them, and the
// records in the data folder stay as they were.
TEST(ReadersFuzzTest, BackupLists) {
    Inputs inputs({R"({"createdAt":1797400800000,"fingerprint":"f","sessions":1,"files":[{"path":"game-history.json","sha256":"00"}]})",
                   R"({"createdAt":1,"files":[{"path":"templates/a.json","sha256":"x"},{"path":"../../etc/passwd"}]})"});
    QTemporaryDir temp;
    const QDir dir(temp.path());
    {
        QFile history(dir.filePath("game-history.json"));
        ASSERT_TRUE(history.open(QIODevice::WriteOnly));
        history.write(R"({"sessions":[]})");
    }
    const BackupFolder backups(temp.path());
    for (int i = 0; i < kInputsPerReader; ++i) {
        const QString copy = QStringLiteral("backups/2026-12-16_07-00-%1").arg(i % 10);
        dir.mkpath(copy);
        QFile manifest(dir.filePath(copy + "/backup.json"));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write(inputs.next());
        manifest.close();
        for (const BackupSummary& listed : backups.list()) {
            backups.check(listed.name);
        }
    }
    QFile history(dir.filePath("game-history.json"));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), R"({"sessions":[]})");
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

// A WAV header as a sound file begins, with the rate, channels and length it claims.
QByteArray wavHeader(quint32 rate, quint16 channels, quint32 dataBytes) {
    QByteArray h;
    const auto u32 = [&h](quint32 v) {
        for (int b = 0; b < 4; ++b) {
            h.append(static_cast<char>((v >> (8 * b)) & 0xff));
        }
    };
    const auto u16 = [&h](quint16 v) {
        h.append(static_cast<char>(v & 0xff));
        h.append(static_cast<char>(v >> 8));
    };
    h += "RIFF";
    u32(36 + dataBytes);
    h += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<quint16>(channels * 2));
    u16(16);
    h += "data";
    u32(dataBytes);
    return h;
}

// Sounds: what a decoded file may grow to is bounded by its length at the output rate, whatever
// rate, channel count or length the file claims.
TEST(ReadersFuzzTest, Sounds) {
    Inputs inputs({wavHeader(48000, 2, 4000) + QByteArray(4000, '\x10'),
                   wavHeader(1, 1, 200'000) + QByteArray(200'000, '\x7f'),
                   wavHeader(8000, 8, 64'000) + QByteArray(64'000, '\x01')});
    constexpr std::size_t kMostSamples = 2 * 60 * 48'000;
    for (int i = 0; i < kInputsPerReader; ++i) {
        QByteArray file = inputs.next();
        if (inputs.pick(3) == 0) {
            // A header claiming any rate and channel count in front of some data.
            file = wavHeader(static_cast<quint32>(inputs.pick(qint64{1} << 31)),
                             static_cast<quint16>(inputs.pick(64)),
                             static_cast<quint32>(inputs.pick(qint64{1} << 31))) +
                   inputs.randomBytes(inputs.pick(100'000));
        }
        const std::optional<tones::Samples> decoded = sounddecoder::decode(file);
        if (decoded) {
            EXPECT_LE(decoded->size(), kMostSamples) << i;
        }
    }
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

// Pictures: anything that is no picture is told apart by its header, without decoding it whole.
TEST(ReadersFuzzTest, Pictures) {
    QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
    Inputs inputs({png, "GIF89a\x01\x00\x01\x00", "\xff\xd8\xff\xe0"});
    int pictures = 0;
    for (int i = 0; i < kInputsPerReader; ++i) {
        const QByteArray url = "data:image/png;base64," + inputs.next().toBase64();
        pictures += BackgroundPicker::isPicture(url) ? 1 : 0;
    }
    EXPECT_TRUE(BackgroundPicker::isPicture("data:image/png;base64," + png.toBase64()));
    EXPECT_LT(pictures, kInputsPerReader) << "noise is no picture";
    EXPECT_LT(peakMemoryKb(), kPeakMemoryKb);
}

}  // namespace
}  // namespace tablemark
