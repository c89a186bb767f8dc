#include <gtest/gtest.h>

#include <utility>

#include "SdkFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST_F(SdkFixture, OnlyPlainWebAddressesAreOpened) {
    // The scheme is matched without regard to case, a host is required, and a line break inside
    // the address rejects it.
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example.com/app?id=x", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/\n; rm -rf /", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(device().openUrl(url), ok) << url;
    EXPECT_EQ(device().openedUrls().size(), 2u);
}

TEST_F(SdkFixture, ReachabilityFollowsItsTimeline) {
    device().setReachability(engine::NetworkReachability::NotReachable);
    device().scheduleReachability(1.0, engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // 0.9 s is still before the change at 1.0 s; the next run passes it at 1.1 s.
    e.runFor(0.9);
    EXPECT_FALSE(device().reachable());
    e.runFor(0.2);
    EXPECT_EQ(device().reachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
