/*
 * Checks the native dialogs that PopupView raises: the rating prompt and the no-internet message.
 * A scripted dialog service decides whether a dialog waits for a press, answers itself or fails,
 * and it records each request. Tests create the view, run simulated time or change the network,
 * then inspect the requests, the log and the opened links. The step after a press lets the result
 * reach the view. The rating prompt also depends on a stored value that outlives the view, and the
 * message on the static online flag.
 */
#include "ServicesFixture.h"
#include "services/InternetCheck.h"
#include "services/PopupView.h"

using engine::DialogKind;
using engine::NetworkReachability;
using services_test::ServicesFixture;

namespace {

class PopupViewTest : public ServicesFixture {
  protected:
    PopupView& makePopup() { return addPopupView(e.createObject("PopupView")); }
};

// The first start only stores CanShowRate as 1 and shows nothing. A later start finds the value
// and prompts after 3 s.
TEST_F(PopupViewTest, TheRatingPromptComesFromTheSecondStartThreeSecondsIn) {
    engine::Ref<engine::GameObject> firstStart(makePopup().gameObject());
    e.runFor(3.5);
    EXPECT_EQ(dialogs().count(DialogKind::RatingPrompt), 0);
    EXPECT_EQ(store().getInt("CanShowRate", 0), 1);
    // Destroying the view and creating another plays the part of a restart. The store keeps its
    // value in between, which is what makes the second view prompt.
    e.destroy(*firstStart);
    e.step();

    makePopup();
    // 2.9 s and 3.1 s bracket the three-second delay.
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
    // In Wait mode the prompt stays open until press() answers it, so the loop can choose the
    // button itself.
    dialogs().setPolicy(DialogKind::RatingPrompt, {engine::DialogPolicy::Mode::Wait});
    const std::pair<int, const char*> cases[] = {
        {0, "Rate Button pressed"}, {1, "Remind Button pressed"}, {2, "Declined Button pressed"}};
    for (const auto& [button, line] : cases) {
        PopupView::Instance->ShowNativeRating();
        ASSERT_TRUE(dialogs().press(button));
        e.step();
        EXPECT_TRUE(log.contains(line)) << line;
    }
    // Three buttons were pressed but only one link was opened, so Later and Declined open nothing.
    ASSERT_EQ(device().openedUrls().size(), 1u);
    EXPECT_EQ(device().openedUrls()[0], "https://store.example.com/app?id=com.example.test");

    // Here the dialog answers itself with button 1, the second one, which is "No".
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

// InternetCheck and PopupView watch the network separately, so both its dialog object and this
// native message appear for the same loss.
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

    ASSERT_TRUE(dialogs().press(0));
    e.step();
    EXPECT_TRUE(log.contains("Ok button Clicked"));
    EXPECT_EQ(dialogs().count(DialogKind::Message), 2);  // still offline: shown again
    // The network returns before Retry is pressed, so this press must not bring up a third
    // message.
    device().setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(dialogs().press(0));
    e.runFor(0.5);
    EXPECT_EQ(dialogs().count(DialogKind::Message), 2);
    EXPECT_TRUE(PopupView::internet);
}

TEST_F(PopupViewTest, AMessageThatCouldNotBeShownIsTriedAgainInTheNextOfflineSpell) {
    makePopup();
    dialogs().setPolicy(DialogKind::Message, {engine::DialogPolicy::Mode::Fail});
    const auto failures = [this] {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text.rfind("PopupView: the no-internet message could not be shown", 0) == 0;
        return n;
    };
    e.step();
    device().setReachability(NetworkReachability::NotReachable);
    // One second covers many frames, yet a failed attempt is not repeated on each of them.
    e.runFor(1.0);
    EXPECT_EQ(failures(), 1) << "tried once per offline spell";
    EXPECT_FALSE(PopupView::internet);
    device().setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Coming back online ends the offline spell. Without this step the next loss would not count
    // as new and no second attempt would follow.
    e.step();
    EXPECT_TRUE(PopupView::internet);
    device().setReachability(NetworkReachability::NotReachable);
    e.runFor(0.5);
    EXPECT_EQ(failures(), 2);
}

}  // namespace
