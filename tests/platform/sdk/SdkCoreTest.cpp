#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SdkFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST(SdkCoreTest, KeysAndIdsAreMaskedToTheirLastFourCharacters) {
    EXPECT_EQ(engine::maskSecret("a148faa8d76b100a"), "****0718");
    EXPECT_EQ(engine::maskSecret("abc"), "****");
    EXPECT_EQ(engine::maskSecret(""), "(empty)");
    engine::clearSecrets();
    engine::addSecret("a148faa8d76b100a");
    // This key begins with the other one, so the longer must be replaced first; otherwise the text
    // would read "****0718ffff" and show eight characters of it.
    engine::addSecret("a12afcaf7f32bac388b2");
    EXPECT_EQ(engine::redactSecrets("unit a12afcaf7f32bac388b2 and a148faa8d76b100a."),
              "unit ****ffff and ****0718.");
    engine::clearSecrets();
}

TEST_F(SdkFixture, AnswersNeverArriveInsideTheRequestAndComeInDueOrder) {
    std::vector<int> order;
    auto& d = e.module<engine::SdkDispatcher>();
    d.after(0.5, [&] { order.push_back(2); });
    d.after(0.2, [&] { order.push_back(1); });
    d.after(0.0, [&] { order.push_back(0); });
    // Due at the same time as the callback numbered 2 but requested later, so it runs after it.
    d.after(0.5, [&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    e.step();
    EXPECT_EQ(order, std::vector<int>{0});
    e.runFor(0.6);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SdkFixture, AHandlerMayRemoveItselfWhileTheEventIsDispatched) {
    engine::SdkEvent<int> ev;
    auto& owner = e.createObject("Owner");
    int once = 0, always = 0;
    // add() returns the id only after the handler exists, so both share a slot that is filled
    // afterwards.
    auto id = std::make_shared<engine::SdkEvent<int>::Id>();
    *id = ev.add(owner, [&, id](int) {
        ++once;
        ev.remove(*id);
    });
    ev.add(owner, [&](int) { ++always; });
    ev.dispatch(1);
    ev.dispatch(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    e.destroy(owner);
    e.step();
    ev.dispatch(3);
    EXPECT_EQ(always, 2);  // an owner that is gone hears nothing
}

}  // namespace
