/*
 * Checks how a list of levels travels to JSON text and back through exportLevels and importLevels.
 * Export writes a bare array of rows; import parses the text, validates the rows and returns an
 * outcome together with the levels, which stay empty unless the outcome is Levels. The identifier
 * generator handed to import is shared state: rows without a usable id draw the next number from
 * it, so the order of the rows decides which fresh id each one gets.
 */
#include <gtest/gtest.h>

#include "engine/structure/defaultstructure.h"
#include "engine/structure/levelsfile.h"

namespace tablemark {
namespace {

using Outcome = levelsfile::Import::Outcome;

TEST(LevelsFileTest, ExportIsPrettyUtf8AndImportsBackWithItsIdentifiers) {
    SequenceIdGenerator ids;
    std::vector<Level> levels = makeDefaultStructure(ids);
    // This id does not come from the generator and the label is not ASCII, so the round trip
    // covers foreign identifiers and text encoding as well.
    levels.push_back(Level{"marker", LevelType::RegistrationClose, 0, 0, 0, 60,
                           QStringLiteral("Закрытие регистрации")});
    const QByteArray text = levelsfile::exportLevels(levels);

    EXPECT_TRUE(text.startsWith("[\n  {\n    \"id\": \"id-1\",\n    \"type\": \"blind\",\n"))
        << text.left(80).constData();
    EXPECT_TRUE(text.contains("\"label\": \"Закрытие регистрации\"")) << "UTF-8 as it is";
    EXPECT_FALSE(text.contains("\\u"));
    // Only rows: no name, settings or payouts.
    EXPECT_FALSE(text.contains("config"));

    const levelsfile::Import back = levelsfile::importLevels(text, ids);
    ASSERT_EQ(back.outcome, Outcome::Levels);
    // The generator has already moved on while building the default rows, so a row given a new id
    // on import would differ here.
    EXPECT_EQ(back.levels, levels);
}

TEST(LevelsFileTest, RefusedAndIgnoredFiles) {
    // Text that does not parse is InvalidJson, and valid JSON other than a non-empty array is
    // NothingToImport. After that one bad row refuses the whole file: a good break of 600 seconds
    // is lost when a blind row without its blinds follows it. Amounts have to be JSON numbers, so
    // "1" in quotes fails too.
    const std::pair<const char*, Outcome> cases[] = {
        {"null", Outcome::NothingToImport},
        {"[]", Outcome::NothingToImport},
        {R"({"type":"blind","smallBlind":1,"bigBlind":2,"ante":0,"duration":60})",
         Outcome::NothingToImport},
        {"\"text\"", Outcome::NothingToImport},
        {"not json at all", Outcome::InvalidJson},
        {"[{\"type\":\"blind\"", Outcome::InvalidJson},
        {"", Outcome::InvalidJson},
        {R"([{"type":"blind","smallBlind":1,"bigBlind":2,"ante":-1,"duration":60}])",
         Outcome::InvalidStructure},
        {R"([{"type":"break","duration":0}])", Outcome::InvalidStructure},
        {R"([{"type":"pause","duration":60}])", Outcome::InvalidStructure},
        {R"([null])", Outcome::InvalidStructure},
        {R"([{"type":"blind","smallBlind":1,"bigBlind":2,"duration":60}])",
         Outcome::InvalidStructure},
        {R"([{"type":"blind","smallBlind":"1","bigBlind":2,"ante":0,"duration":60}])",
         Outcome::InvalidStructure},
        {R"([{"type":"blind","smallBlind":1e30,"bigBlind":2,"ante":0,"duration":60}])",
         Outcome::InvalidStructure},
        {R"([{"type":"break","duration":9e99}])", Outcome::InvalidStructure},
        {R"([{"type":"break","duration":86401}])", Outcome::InvalidStructure},
        {R"([{"type":"break","duration":600},{"type":"blind","duration":60}])",
         Outcome::InvalidStructure},
        {R"([{"type":"break","duration":600}])", Outcome::Levels},
    };
    SequenceIdGenerator ids;
    QByteArray tooMany = "[";
    // The inclusive bound builds kMaxLevels + 1 rows, just one more than the cap allows.
    for (std::size_t i = 0; i <= kMaxLevels; ++i) {
        tooMany += QByteArray(i ? "," : "") + R"({"type":"break","duration":60})";
    }
    tooMany += "]";
    EXPECT_EQ(levelsfile::importLevels(tooMany, ids).outcome, Outcome::TooManyRows)
        << "a file beyond the row cap changes nothing";
    for (const auto& [text, outcome] : cases) {
        const levelsfile::Import result = levelsfile::importLevels(QByteArray(text), ids);
        EXPECT_EQ(result.outcome, outcome) << text;
        EXPECT_EQ(result.levels.empty(), outcome != Outcome::Levels) << text;
    }
}

TEST(LevelsFileTest, RowsWithoutOrWithRepeatedIdentifiersGetFreshOnes) {
    SequenceIdGenerator ids(QStringLiteral("new-"));
    const QByteArray text = R"([
        {"id":"a","type":"blind","smallBlind":100,"bigBlind":200,"ante":25,"duration":900},
        {"type":"break","duration":600,"label":"Кава"},
        {"id":"a","type":"blind","smallBlind":200,"bigBlind":400,"ante":50,"duration":900.4},
        {"id":"","type":"registration_close","duration":60,"smallBlind":5}
    ])";
    const levelsfile::Import result = levelsfile::importLevels(text, ids);
    ASSERT_EQ(result.outcome, Outcome::Levels);
    ASSERT_EQ(result.levels.size(), 4u);
    // The first row to use "a" keeps it. The row without an id, the second "a" and the empty id
    // then take new-1, new-2 and new-3 in file order.
    EXPECT_EQ(result.levels[0].id, "a");
    EXPECT_EQ(result.levels[1].id, "new-1");
    EXPECT_EQ(result.levels[1].label, QStringLiteral("Кава"));
    EXPECT_EQ(result.levels[2].id, "new-2");
    // A fractional length is accepted and becomes whole seconds: 900.4 gives 900.
    EXPECT_EQ(result.levels[2].duration, 900);
    EXPECT_EQ(result.levels[3].id, "new-3");
    // Breaks and markers carry no blinds.
    EXPECT_EQ(result.levels[3].smallBlind, 0);
}

}  // namespace
}  // namespace tablemark
