#include <gtest/gtest.h>

#include "bridge/jsontext.h"

namespace tablemark::test {
namespace {

std::string nested(int depth, const char* inside = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Text from files and stored items is refused, not copied, once it nests too deep; brackets
// inside strings, escaped quotes among them, are text.
TEST(JsonTextTest, DeepNestingIsRefusedBeforeItIsRead) {
    EXPECT_EQ(parseJson(nested(kMaxJsonDepth)).is_array(), true);
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth + 1)).is_discarded());
    EXPECT_TRUE(parseJson(nested(100'000)).is_discarded()) << "no stack overflow";
    EXPECT_TRUE(jsonNestedTooDeep(std::string(200'000, '{')));

    const std::string brackets =
        "\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"";
    const Json text = parseJson("[" + brackets + "]");
    ASSERT_TRUE(text.is_array());
    EXPECT_EQ(text[0].get<std::string>().size(), 2001u);
    EXPECT_TRUE(parseJson("{\"a\": ").is_discarded()) << "a cut text is no value";
}

}  // namespace
}  // namespace tablemark::test
