#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "engine/cash/cashstore.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floorjournal.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "records/database/dbplayer.h"
#include "records/document/documentshape.h"
#include "records/history/historystore.h"
#include "records/staff/staffmember.h"

namespace tablemark::test {
namespace {

// Files and stored items written by this version during a whole evening (the screenshot tool's
// evening: records, templates, the live state and the journal), kept as samples of the formats.
std::string sample(const char* name) {
    QFile file(QStringLiteral(TABLEMARK_STORED_SAMPLES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().trimmed().toStdString();
}

template <class Document>
std::string documentBack(const std::string& text) {
    Document read{};
    const QString error = documentshape::read(Json::parse(text), read);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return fieldio::toJson(read).dump();
}

template <class State>
std::string itemBack(const std::string& text) {
    const Json envelope = Json::parse(text);
    const State state = fieldio::fromJson<State>(envelope.at("state"));
    return Json{{"state", fieldio::toJson(state)}, {"version", 0}}.dump();
}

// Read by this version and written back, every stored file and item comes out byte for byte as
// it was: no field is lost, renamed, reordered or reformatted.
TEST(StoredFormats, FilesWrittenByThisVersionComeBackUnchanged) {
    const std::pair<const char*, std::function<std::string(const std::string&)>> documents[] = {
        {"player-database.json", documentBack<PlayerDatabase>},
        {"game-history.json", documentBack<GameHistory>},
        {"staff-database.json", documentBack<StaffDatabase>},
        {"template-deepstack.json",
         [](const std::string& text) {
             return fieldio::toJson(fieldio::fromJson<CustomTemplate>(Json::parse(text))).dump();
         }},
    };
    for (const auto& [name, back] : documents) {
        const std::string text = sample(name);
        EXPECT_EQ(back(text), text) << name;
    }

    const Json items = Json::parse(sample("ui-state-items.json"));
    const std::pair<const char*, std::function<std::string(const std::string&)>> stores[] = {
        {LanguageStore::kKey, itemBack<LanguageState>},
        {SettingsStore::kKey, itemBack<SettingsState>},
        {TimerStore::kKey, itemBack<TimerState>},
        {PlayersStore::kKey, itemBack<PlayersState>},
        {TournamentStore::kKey, itemBack<TournamentState>},
        {CashStore::kKey, itemBack<CashState>},
    };
    for (const auto& [key, back] : stores) {
        const std::string text = items.at(key).get<std::string>();
        EXPECT_EQ(back(text), text) << key;
    }

    // The journal's page, read and written again by the journal itself.
    MemoryStorage storage;
    const std::string page = items.at("floor-journal-0").get<std::string>();
    storage.items()["floor-journal-0"] = page;
    FloorJournal journal(storage);
    journal.restore();
    ASSERT_GT(journal.size(), 10);
    journal.setUndone(journal.size() - 1, journal.back().undone);
    EXPECT_EQ(storage.items().at("floor-journal-0"), page);
}

}  // namespace
}  // namespace tablemark::test
