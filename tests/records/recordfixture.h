#pragma once

#include <gtest/gtest.h>

#include "bridge/fakebridge.h"
#include "engine/idgenerator.h"
#include "engine/timesource.h"
#include "records/database/playerdatabasestore.h"
#include "records/staff/staffstore.h"
#include "support/waitfor.h"

namespace tablemark::test {

// Both record stores over a fake host whose loads answer with the given documents.
class RecordTest : public ::testing::Test {
protected:
    FakeBridge bridge;
    SequenceIdGenerator ids;
    ManualTimeSource time{1'750'000'000'000};
    PlayerDatabaseStore database{bridge, ids, time};
    StaffStore staff{bridge, ids, time};

    // Loads both stores from these document texts.
    void load(const std::string& databaseText = R"({"dbPlayers":[],"gameHistory":{}})",
              const std::string& staffText = R"({"staff":[],"shifts":[]})") {
        database.loadFromDisk();
        bridge.answer(bridge.calls().size() - 1, databaseText);
        staff.loadFromDisk();
        bridge.answer(bridge.calls().size() - 1, staffText);
        bridge.clear();
    }

    // The documents sent to the host so far under `command`, as parsed JSON, oldest first.
    std::vector<Json> saved(const char* command) {
        database.flushSaves();
        staff.flushSaves();
        std::vector<Json> documents;
        for (const auto& call : bridge.calls()) {
            if (call.command == QLatin1String(command)) {
                documents.push_back(Json::parse(call.args.at("data").get<std::string>()));
            }
        }
        return documents;
    }
};

}  // namespace tablemark::test
