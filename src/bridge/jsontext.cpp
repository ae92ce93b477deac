/*
 * Turns text into a JSON value without exceptions. The depth scan runs first, and only text that
 * passes it reaches the parser; both refusals come back as the same discarded value, so callers
 * have one case to test.
 */
#include "bridge/jsontext.h"

namespace tablemark {

bool jsonNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped: in "a\"[" the escaped quote does not end
            // the string, so the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json parseJson(std::string_view text) {
    if (jsonNestedTooDeep(text)) {
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

}  // namespace tablemark
