/*
 * Shows a message dialog and checks who hears its result once the engine has run on.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST_F(SdkFixture, DialogResultsReachOnlyTheSubscribersPresentAtDelivery) {
    auto& d = dialogs();
    d.setPolicy(engine::DialogKind::Message, {engine::DialogPolicy::Mode::Press, 0, 0.5});
    auto& a = e.createObject("A");
    auto& b = e.createObject("B");
    int heardA = 0, heardB = 0;
    d.subscribe(a, [&](engine::DialogKind, engine::DialogResult) { ++heardA; });
    auto idB = d.subscribe(b, [&](engine::DialogKind, engine::DialogResult) { ++heardB; });
    d.showMessage("T", "M", "OK");
    // B was subscribed when the dialog was shown, so its count of 0 proves that receivers are
    // chosen at delivery and not at the request.
    d.unsubscribe(idB);
    e.runFor(1.0);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 0);
    EXPECT_FALSE(d.press(0));  // already answered
}

}  // namespace
