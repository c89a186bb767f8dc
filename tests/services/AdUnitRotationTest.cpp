/*
 * Covers the choice of the next ad unit after one has failed, and the building of the id list from
 * configured strings. Both functions are called statically with all their input as arguments, so
 * no case depends on another. An index is returned when there is a unit to move to, and an empty
 * optional when the rotation is over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/AdUnitRotation.h"

namespace {

using AtEnd = AdUnitRotation::AtEnd;

TEST(AdUnitRotationTest, TheNextUnitFollowsTheFailedOneAndTheEndStopsOrWraps) {
    const std::vector<std::string> three = {"a", "b", "c"};
    const std::vector<std::string> repeated = {"a", "a", "b"};
    const std::vector<std::string> one = {"a"};
    struct Case {
        const std::vector<std::string>* ids;
        const char* failed;
        int current;
        AtEnd atEnd;
        std::optional<int> next;
    };
    // In the repeated row "a" is found at index 0, so the answer is 1 although 1 is already in
    // use.
    const Case cases[] = {
        {&three, "a", 0, AtEnd::Stop, 1},
        {&three, "b", 1, AtEnd::Stop, 2},
        {&three, "c", 2, AtEnd::Stop, std::nullopt},
        {&three, "x", 1, AtEnd::Stop, 2},     // an id not in the list counts as the one in use
        {&repeated, "a", 1, AtEnd::Stop, 1},  // a repeated id fails at its first place
        {&three, "c", 2, AtEnd::Wrap, 0},
        {&three, "b", 1, AtEnd::Wrap, 2},
        {&three, "c", 0, AtEnd::Wrap, std::nullopt},  // back at the first while the first is in use
        {&one, "a", 0, AtEnd::Wrap, std::nullopt},
        {&one, "a", 0, AtEnd::Stop, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdUnitRotation::next(*c.ids, c.failed, c.current, c.atEnd), c.next)
            << c.failed << " current " << c.current << (c.atEnd == AtEnd::Wrap ? " wrap" : " stop");
    }
    // An empty list has no first unit to wrap to.
    EXPECT_EQ(AdUnitRotation::next({}, "a", 0, AtEnd::Wrap), std::nullopt);
}

TEST(AdUnitRotationTest, OnlyConfiguredIdsTakePartInOrderWithDuplicates) {
    const std::string a = "a", empty, b = "b";
    EXPECT_EQ(AdUnitRotation::configured({&a, &empty, &a, &b}), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_TRUE(AdUnitRotation::configured({&empty}).empty());
}

}  // namespace
