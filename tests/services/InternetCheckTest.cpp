/*
 * Checks how InternetCheck reacts when the simulated device loses and regains its network. A test
 * creates the watch, changes the reachability and steps the engine, since the watch notices a
 * change only while frames run. It then compares three things that must move together: the shown
 * flag, the number of live dialog objects and the global time scale. The remaining tests cover
 * scene changes, duplicate watches and a missing dialog template.
 */
#include "ServicesFixture.h"
#include "platform/scene/SceneManager.h"
#include "services/InternetCheck.h"

using engine::NetworkReachability;
using services_test::ServicesFixture;

namespace {

class InternetCheckTest : public ServicesFixture {
  protected:
    // The scenes have empty builders: they exist only so that a test can load one after the other
    // and see what survives the change.
    InternetCheckTest() {
        engine::SceneManager::addScene("SvcNetA", [] {});
        engine::SceneManager::addScene("SvcNetB", [] {});
    }
    int dialogCount() const {
        int n = 0;
        // Objects already marked as destroyed can still be in the engine's list, so they are
        // skipped. Otherwise a dialog that was just closed would still count.
        for (auto* o : e.allObjects()) n += o->name() == "NoInternetDialog" && !o->isDestroyed() ? 1 : 0;
        return n;
    }
};

TEST_F(InternetCheckTest, OfflineShowsTheDialogAndFreezesUntilTheNetworkReturns) {
    auto& object = createInternetCheck(true);
    auto& watch = *object.getComponent<InternetCheck>();
    e.runFor(0.5);
    EXPECT_EQ(dialogCount(), 0);

    device().setReachability(NetworkReachability::NotReachable);
    e.step();
    EXPECT_TRUE(watch.isDialogShown);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Simulated time runs on although the time scale is 0, so this covers many offline frames. The
    // count must stay at 1 rather than grow with each frame.
    e.runFor(1.0);
    EXPECT_EQ(dialogCount(), 1);

    // Either kind of connection ends the freeze. The device is already offline in the first round,
    // and the second round goes offline afresh, which also shows that the dialog can come back.
    for (auto back : {NetworkReachability::ReachableViaCarrierDataNetwork,
                      NetworkReachability::ReachableViaLocalAreaNetwork}) {
        device().setReachability(NetworkReachability::NotReachable);
        e.step();
        device().setReachability(back);
        e.step();
        e.step();
        EXPECT_FALSE(watch.isDialogShown);
        EXPECT_EQ(dialogCount(), 0);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(InternetCheckTest, AGamePausedBeforeTheDialogStaysPausedAfterIt) {
    createInternetCheck(true);
    e.step();
    engine::Time::setTimeScale(0.0f);  // the pause panel is open
    device().setReachability(NetworkReachability::NotReachable);
    e.step();
    device().setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    e.step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    engine::Time::setTimeScale(0.5f);  // bullet time
    device().setReachability(NetworkReachability::NotReachable);
    e.step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    device().setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    e.step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(InternetCheckTest, ASceneChangeWhileOfflineShowsTheDialogInTheNewScene) {
    e.loadSceneNow("SvcNetA");
    auto& watch = *createInternetCheck(true).getComponent<InternetCheck>();
    e.step();
    device().setReachability(NetworkReachability::NotReachable);
    e.step();
    ASSERT_EQ(dialogCount(), 1);
    // The dialog goes away with the old scene while the watch lives on, so the next step has to
    // notice the loss and create a new one.
    e.loadSceneNow("SvcNetB");
    EXPECT_EQ(dialogCount(), 0);
    e.step();
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_TRUE(watch.isDialogShown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    device().setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    e.step();
    EXPECT_EQ(dialogCount(), 0);
    // The scale returns to 1, not 0: showing the dialog a second time must not record the frozen
    // scale as the one to restore.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The argument false switches the watch off, yet it still takes Instance, so a later copy goes
// even though that copy is switched on.
TEST_F(InternetCheckTest, AWatchSwitchedOffNeverTouchesTheGameAndALaterCopyGoes) {
    auto& first = *createInternetCheck(false).getComponent<InternetCheck>();
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(1.0);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(InternetCheck::Instance.get(), &first);

    engine::Ref<engine::GameObject> second(createInternetCheck(true));
    e.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(InternetCheck::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().isPersistent());
}

TEST_F(InternetCheckTest, TwoWatchesInTheSameFirstSceneBothGo) {
    engine::Ref<engine::GameObject> first, second;
    {
        // Both objects are built inside one scope and first run together in the step after it
        // closes. This differs from a later copy, where the earlier one stays: here neither
        // survives and Instance ends up empty.
        engine::Engine::BuildScope scope(e);
        first = &createInternetCheck(true);
        second = &createInternetCheck(true);
    }
    e.step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(InternetCheck::Instance);
}

TEST_F(InternetCheckTest, AMissingDialogTemplateStopsTheWatchWithAnErrorInsteadOfFreezing) {
    auto& watch = *createInternetCheck(true).getComponent<InternetCheck>();
    watch.noInternetDialog = nullptr;
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(0.5);
    // The watch disables itself before touching the time scale. A freeze without a dialog would
    // leave the player in a stopped game with nothing on screen.
    EXPECT_FALSE(watch.enabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.containsSubstring("noInternetDialog is not set"));
}

}  // namespace
