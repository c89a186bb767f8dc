#pragma once
// Rich-text markup of log lines and interface texts: <b>, <i>, <color=…>, <size=…>, <material=…>, <quad …>.

#include <string>
#include <string_view>

namespace engine {

// The text without its markup tags (names matched in any letter case); anything else in angle brackets,
// and a tag that is never closed by '>', stays as written.
std::string stripMarkup(std::string_view text);

}  // namespace engine
