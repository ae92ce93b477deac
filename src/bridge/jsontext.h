#pragma once

#include <string_view>

#include "bridge/bridge.h"

namespace tablemark {

// Arrays and objects nested deeper than this are refused: the program's own documents nest a
// handful of levels, and copying a value thousands of levels deep overflows the stack.
constexpr int kMaxJsonDepth = 128;

// Whether the text opens more than kMaxJsonDepth arrays and objects inside one another
// (brackets inside strings do not count). A linear scan that recurses into nothing.
bool jsonNestedTooDeep(std::string_view text);

// The JSON value the text holds; a discarded value when it holds none or nests too deep.
Json parseJson(std::string_view text);

}  // namespace tablemark
