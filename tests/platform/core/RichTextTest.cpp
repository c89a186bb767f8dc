/*
 * Checks which tags stripMarkup removes and which text it must leave alone.
 */
#include "platform/core/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct FormatCase {
    std::string got;
    std::string want;
};

TEST(RichTextTest, StripMarkupRemovesRichTextTagsOnly) {
    // Tag names match in any case, while unknown or unclosed tags stay as text. Removing the quad
    // tag keeps the space on both sides of it, hence the two spaces in "icon  m".
    const std::vector<FormatCase> cases = {
        {stripMarkup("<color=red>a</color> <b>b</b> <i>c</i>"), "a b c"},
        {stripMarkup("<size=40>Big</size><COLOR=Red>x</COLOR>"), "Bigx"},
        {stripMarkup("1 < 2 > 0 <tag>"), "1 < 2 > 0 <tag>"},
        {stripMarkup("unclosed <color=red"), "unclosed <color=red"},
        {stripMarkup("<b>Wave</b> <color=#FF0000>2</color> <size=20>x</size>"), "Wave 2 x"},
        {stripMarkup("a < b > c <unknown>"), "a < b > c <unknown>"},
        {stripMarkup("icon <quad material=1 size=20> <material=2>m</material>"), "icon  m"},
        {stripMarkup("Spinne \xc3\xbc <b>\xe2\x9c\x93</b>"), "Spinne \xc3\xbc \xe2\x9c\x93"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace engine
