/*
 * Checks that key names are read in any case and that a key gives its name back.
 */
#include "platform/input/KeyCode.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(KeyCodeTest, ParseIgnoringCaseWithBackAsEscape) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // Unknown and empty names give no key, and "back" yields Escape, not a key of its own.
    const Case cases[] = {
        {"Escape", KeyCode::Escape}, {"back", KeyCode::Escape},   {"K", KeyCode::K},      {"f1", KeyCode::F1},
        {"Alpha3", KeyCode::Alpha3}, {"Mouse0", KeyCode::Mouse0}, {"Nope", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(keyCodeFromName(c.name), c.key) << c.name;
    EXPECT_EQ(keyCodeName(KeyCode::K), "K");
}
