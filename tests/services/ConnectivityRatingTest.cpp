/*
 * Exercises the offline dialog, the signal icon and the rating and no-internet prompts against a
 * simulated device and dialog service. Tests set the reachability or press a button and then step
 * the engine, since the components react in a frame and not inside the setter. The time scale is
 * shared state: the connectivity watch holds it at 0 while its dialog is up and then puts back the
 * value it found. The popup tracks the network on its own, so its message works with or without
 * the watch.
 */
#include "ServicesFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "services/AppTracking.h"
#include "services/AppstoreHandler.h"
#include "services/InternetCheck.h"
#include "services/PopupView.h"
#include "services/WifiSignalAnimation.h"

using engine::DialogKind;
using engine::NetworkReachability;
using services_test::ServicesFixture;

namespace {

class InternetCheckTest : public ServicesFixture {
  protected:
    // Empty scenes, so that a dialog found after a load can only come from the watch.
    InternetCheckTest() {
        engine::SceneManager::addScene("SvcNetA", [] {});
        engine::SceneManager::addScene("SvcNetB", [] {});
    }
    // Dialogs are recognised by object name. Those already marked destroyed are skipped, so a
    // dialog that has just been closed does not count.
    int dialogCount() const {
        int n = 0;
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
    // Many more offline frames must not stack a second dialog on the first.
    e.runFor(1.0);
    EXPECT_EQ(dialogCount(), 1);

    for (auto back : {NetworkReachability::ReachableViaCarrierDataNetwork,
                      NetworkReachability::ReachableViaLocalAreaNetwork}) {
        // In the first round the device is already offline and this changes nothing. In the second
        // it starts a fresh offline spell, which shows that the watch still works after a
        // recovery.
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

    // The scale to restore is taken anew in each spell: 0.5 drops to 0 and returns to 0.5, neither
    // to the 0 kept from the spell before nor to a fixed 1.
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
    // The dialog belongs to the scene and goes with it, while the watch survives the load and puts
    // up a new dialog in the next frame.
    e.loadSceneNow("SvcNetB");
    EXPECT_EQ(dialogCount(), 0);
    e.step();
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_TRUE(watch.isDialogShown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    device().setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    e.step();
    EXPECT_EQ(dialogCount(), 0);
    // The value from before the first dialog has to come back. Had the second dialog saved the 0
    // set by the first, the game would stay frozen here.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InternetCheckTest, AWatchSwitchedOffNeverTouchesTheGameAndALaterCopyGoes) {
    auto& first = *createInternetCheck(false).getComponent<InternetCheck>();
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(1.0);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Even a watch that is switched off holds the instance, which is why the later copy has to go.
    EXPECT_EQ(InternetCheck::Instance.get(), &first);

    // A Ref turns false once its object is destroyed, so the copy can still be asked about after
    // it has gone.
    engine::Ref<engine::GameObject> second(createInternetCheck(true));
    e.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(InternetCheck::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().isPersistent());
}

TEST_F(InternetCheckTest, TwoWatchesInTheSameFirstSceneBothGo) {
    engine::Ref<engine::GameObject> first, second;
    {
        // One scope builds both copies together, unlike the test above where the second came
        // later. Neither wins, and the instance ends up empty.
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
    // With no template there is no dialog to show, so the watch disables itself and the scale
    // stays at 1. A freeze here would leave the player stuck with nothing on screen.
    watch.noInternetDialog = nullptr;
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(0.5);
    EXPECT_FALSE(watch.enabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.containsSubstring("noInternetDialog is not set"));
}

TEST_F(InternetCheckTest, TheSignalIconFillsPerFrameAndRestsAtEachFullCycle) {
    auto& object = e.createObject("Icon");
    auto& image = object.addComponent<engine::Image>();
    engine::Time::setTimeScale(0.0f);  // the dialog freezes the game; the icon runs on
    auto& anim = object.addComponent<WifiSignalAnimation>();
    anim.wifiSprite = &image;
    // The component was added before it had its image, so it is switched off and on to run the
    // enable step again with the image in place.
    anim.setEnabled(false);
    anim.setEnabled(true);
    EXPECT_TRUE(log.contains("Started"));
    EXPECT_NEAR(image.fillAmount(), 0.03f, 1e-6f);  // the first step runs inside the enable
    // Each step adds 0.03: one in the enable and 32 here give 33 * 0.03 = 0.99. The next would
    // reach 1.02, past full, so the fill goes back to 0.
    for (int i = 0; i < 32; ++i) e.step();
    EXPECT_NEAR(image.fillAmount(), 0.99f, 1e-4f);
    e.step();
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);  // wrapped after 34 steps
    // The rest at empty ends between 0.45 and 0.55 s later, counted in real time because the scale
    // is still 0.
    e.runFor(0.45);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    e.runFor(0.1);
    EXPECT_GT(image.fillAmount(), 0.0f);
    anim.setEnabled(false);
    EXPECT_FALSE(anim.isPlayAnimation);
}

class PopupViewTest : public ServicesFixture {
  protected:
    PopupView& makePopup() { return addPopupView(e.createObject("PopupView")); }
};

TEST_F(PopupViewTest, TheRatingPromptComesFromTheSecondStartThreeSecondsIn) {
    engine::Ref<engine::GameObject> firstStart(makePopup().gameObject());
    // This runs past the prompt's three-second delay, so its absence is due to the first start and
    // not to the wait.
    e.runFor(3.5);
    EXPECT_EQ(dialogs().count(DialogKind::RatingPrompt), 0);
    EXPECT_EQ(store().getInt("CanShowRate", 0), 1);
    e.destroy(*firstStart);
    e.step();

    // The stored flag outlives the destroyed popup, so a new popup in the same run plays the part
    // of the second start.
    makePopup();
    e.runFor(2.9);
    EXPECT_EQ(dialogs().count(DialogKind::RatingPrompt), 0);
    e.runFor(0.2);
    const auto* prompt = dialogs().lastRequest(DialogKind::RatingPrompt);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title, "Like this game?");
    EXPECT_EQ(prompt->message, "Please take a moment to rate it. Thanks for your support!");
    EXPECT_EQ(prompt->buttons, (std::vector<std::string>{"Rate Now", "Later", ""}));
    EXPECT_EQ(prompt->link, "https://store.example.com/app?id=com.example.test");
}

TEST_F(PopupViewTest, DialogResultsAreLoggedAndRateNowOpensTheLink) {
    makePopup();
    e.step();
    // In this mode the prompt stays open until the test presses a button, so each answer can be
    // chosen by index.
    dialogs().setPolicy(DialogKind::RatingPrompt, {engine::DialogPolicy::Mode::Wait});
    const std::pair<int, const char*> cases[] = {
        {0, "Rate Button pressed"}, {1, "Remind Button pressed"}, {2, "Declined Button pressed"}};
    for (const auto& [button, line] : cases) {
        PopupView::Instance->ShowNativeRating();
        ASSERT_TRUE(dialogs().press(button));
        e.step();
        EXPECT_TRUE(log.contains(line)) << line;
    }
    // Three answers but one opened URL: Later and the decline leave the store page alone.
    ASSERT_EQ(device().openedUrls().size(), 1u);
    EXPECT_EQ(device().openedUrls()[0], "https://store.example.com/app?id=com.example.test");

    // Here the policy itself presses button 1, which is "No", so the test makes no press call.
    dialogs().setPolicy(DialogKind::YesNo, {engine::DialogPolicy::Mode::Press, 1, 0.0});
    dialogs().showDialog("Quit?", "Really?", "Yes", "No");
    e.step();
    e.step();
    EXPECT_TRUE(log.contains("No button pressed"));

    // A dialog service that cannot show the prompt is swallowed.
    dialogs().setPolicy(DialogKind::RatingPrompt, {engine::DialogPolicy::Mode::Fail});
    EXPECT_NO_THROW(PopupView::Instance->ShowNativeRating());
    // Through the facade as well.
    AddsCalling& ads = makeAds();
    e.step();
    EXPECT_NO_THROW(ads.ShowNativeRating());
}

TEST_F(PopupViewTest, TheNoInternetMessageShowsBesideTheDialogAndAgainAfterEachRetry) {
    createInternetCheck(true);
    makePopup();
    dialogs().setPolicy(DialogKind::Message, {engine::DialogPolicy::Mode::Wait});
    e.step();
    device().setReachability(NetworkReachability::NotReachable);
    e.step();
    EXPECT_EQ(dialogs().count(DialogKind::Message), 1);
    EXPECT_TRUE(InternetCheck::Instance->isDialogShown);
    const auto* msg = dialogs().lastRequest(DialogKind::Message);
    EXPECT_EQ(msg->title, "No Internet!");
    EXPECT_EQ(msg->message, "Please connect to internet and try again.");
    EXPECT_EQ(msg->buttons, (std::vector<std::string>{"Retry"}));
    e.runFor(1.0);
    EXPECT_EQ(dialogs().count(DialogKind::Message), 1);  // once per offline spell

    // Retry while still offline closes this message and brings up the next, so the count goes from
    // 1 to 2.
    ASSERT_TRUE(dialogs().press(0));
    e.step();
    EXPECT_TRUE(log.contains("Ok button Clicked"));
    EXPECT_EQ(dialogs().count(DialogKind::Message), 2);  // still offline: shown again
    // The network is back before the second press, so this Retry ends the spell and the count
    // stays at 2.
    device().setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(dialogs().press(0));
    e.runFor(0.5);
    EXPECT_EQ(dialogs().count(DialogKind::Message), 2);
    EXPECT_TRUE(PopupView::internet);
}

TEST_F(PopupViewTest, AMessageThatCouldNotBeShownIsTriedAgainInTheNextOfflineSpell) {
    makePopup();
    dialogs().setPolicy(DialogKind::Message, {engine::DialogPolicy::Mode::Fail});
    // Matches only the start of the line, so any text after it does not matter.
    const auto failures = [this] {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text.rfind("PopupView: the no-internet message could not be shown", 0) == 0;
        return n;
    };
    e.step();
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(1.0);
    // A failed attempt still uses up the spell's one try; otherwise every frame of this second
    // would log another failure. Going online sets the flag back to true, and the next loss brings
    // the total to 2.
    EXPECT_EQ(failures(), 1) << "tried once per offline spell";
    EXPECT_FALSE(PopupView::internet);
    device().setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    e.step();
    EXPECT_TRUE(PopupView::internet);
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(0.5);
    EXPECT_EQ(failures(), 2);
}

TEST_F(PopupViewTest, TheStoreHooksDoNothingHere) {
    auto& tracking = createAppTracking();
    e.step();
    EXPECT_EQ(AppTracking::Instance.get(), tracking.getComponent<AppTracking>());
    AppstoreHandler* handler = AppstoreHandler::Instance();
    // An ASSERT, because the lines below dereference the handler.
    ASSERT_NE(handler, nullptr);
    handler->openAppInStore("com.example.test");
    EXPECT_TRUE(device().openedUrls().empty());
    handler->appstoreClosed();
    EXPECT_TRUE(log.contains("AppstoreHandler:: Appstore closed."));
}

}  // namespace
