// The driver in a mission, on a small stand-in: a camera that turns and walks by the look and move axes
// the driver feeds, and dinosaurs made of a few boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "autoplay/PlayThroughDriver.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kDegreesPerLook = 4.0f;  // the game's look sensitivity
constexpr float kWalkSpeed = 4.0f;       // metres a second at full stick

// Turns and walks as the game's look and movement do, from the same axes.
class StandInPlayer : public engine::Component {
  public:
    float yaw = 0.0f;
    float turned = 0.0f;  // degrees turned in all
    void Update() override {
        const float look = engine::Input::getAxisRaw("Mouse X") * kDegreesPerLook;
        yaw += look;
        turned += std::abs(look);
        transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
        const float walk = engine::Input::getAxis("Joystick Move Y");
        transform().setPosition(transform().position() +
                                transform().forward() * (walk * kWalkSpeed * engine::Time::deltaTime()));
    }
};

// The stand-in player, its camera and the driver, in an engine of their own.
struct Stage {
    Stage() {
        engine::GameObject& eye = engine.createObject("Eye");
        eye.setTag("MainCamera");
        eye.addComponent<engine::Camera>();
        eye.transform().setPosition({0.0f, 1.35f, 0.0f});
        player = &eye.addComponent<StandInPlayer>();
        driver = &engine.createObject("PlayThrough").addComponent<autoplay::PlayThroughDriver>();
        // The driver plays whatever scene is running as the mission.
        driver->plan.missionScene = engine.activeSceneName();
        driver->plan.menuScene = "Menu";
    }

    // A box on the dinosaurs' layer, under `parent`.
    engine::GameObject& part(engine::GameObject& parent, const char* name, const engine::Vector3& at,
                             const engine::Vector3& size) {
        engine::GameObject& o = engine.createObject(name, &parent.transform());
        o.setLayer(13);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().setSize(size);
        return o;
    }
    engine::GameObject& creature(const char* name, bool alive) {
        engine::GameObject& root = engine.createObject(name);
        root.setLayer(13);
        if (alive) engine.createObject("HealthBar", &root.transform());
        return root;
    }

    // The HUD's hit points as a player reads them.
    void showHealth(const char* shown) {
        engine::GameObject& text = engine::Ui::createObject("HealthText");
        text.addComponent<engine::Text>().setText(shown);
        driver->plan.play.healthText = "HealthText";
    }
    // A health pack lying ahead, tagged and named as the level's pickups are.
    engine::GameObject& healthPack(const engine::Vector3& at) {
        engine::GameObject& pack = engine.createObject("Health");
        pack.setTag("Usable");
        pack.transform().setPosition(at);
        pack.addComponent<engine::BoxCollider>().setSize({0.5f, 0.4f, 0.5f});
        driver->plan.play.healthPickups = {"Health"};
        return pack;
    }
    float flatDistanceTo(const engine::Vector3& at) const {
        engine::Vector3 d = at - player->transform().position();
        d.y = 0.0f;
        return d.magnitude();
    }

    engine::Engine engine;
    StandInPlayer* player = nullptr;
    autoplay::PlayThroughDriver* driver = nullptr;
};

class PlayThroughFightTest : public ::testing::Test, protected Stage {};

// A body lying in front of a living dinosaur hides its chest, not its head: the head is in sight and
// is what the driver aims at. The body itself is no target.
TEST_F(PlayThroughFightTest, ADinosaurBehindABodyIsSeenByThePartThatShows) {
    engine::GameObject& raptor = creature("Raptor", true);
    part(raptor, "Chest", {0.0f, 0.75f, 20.0f}, {0.8f, 0.6f, 1.2f});
    part(raptor, "Head", {0.0f, 1.3f, 20.6f}, {0.3f, 0.3f, 0.4f});
    engine::GameObject& corpse = creature("Horned", false);
    part(corpse, "Chest", {0.0f, 0.6f, 10.0f}, {2.0f, 1.2f, 2.0f});
    engine.step();

    const std::vector<autoplay::SeenTarget> seen = autoplay::PlayThroughDriver::visibleTargets({});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].root, &raptor);
    EXPECT_NEAR(seen[0].aimPoint.y, 1.3f, 1e-3f);

    // Hidden whole, it is not seen.
    part(corpse, "Hump", {0.0f, 1.3f, 10.0f}, {2.0f, 1.0f, 2.0f});
    engine.step();
    EXPECT_TRUE(autoplay::PlayThroughDriver::visibleTargets({}).empty());
}

// With nothing in view the driver looks all round, then walks off in a straight line to look from
// elsewhere, and again: it does not turn on the spot or circle round it for ever.
TEST_F(PlayThroughFightTest, WithNothingInViewTheDriverLooksRoundThenWalksOn) {
    const engine::Vector3 start = player->transform().position();
    float farthest = 0.0f;
    bool walkedBeforeLookingRound = false;
    while (engine.clock().unscaledTime < 30.0) {
        engine.step();
        const float away = (player->transform().position() - start).magnitude();
        if (away > 0.5f && player->turned < 360.0f) walkedBeforeLookingRound = true;
        farthest = std::max(farthest, away);
    }
    EXPECT_FALSE(walkedBeforeLookingRound);
    EXPECT_GT(player->turned, 720.0f);
    EXPECT_GT(farthest, 8.0f);
}

// The grenade throw as the game takes it: with the grenade button held and no shot for a moment, the
// grenade leaves and the HUD's count drops, once a hold.
class StandInThrow : public engine::Component {
  public:
    engine::Text* count = nullptr;
    int grenades = 0, holds = 0, pulls = 0;
    bool held = false, thrownThisHold = false;
    float lastFireAt = -1000.0f;
    void Update() override {
        const float now = engine::Time::unscaledTime();
        if (engine::Input::getButtonDown("Fire")) {
            lastFireAt = now;
            ++pulls;
        }
        if (held && !thrownThisHold && grenades > 0 && now - lastFireAt > 0.3f) {
            thrownThisHold = true;
            count->setText(std::to_string(--grenades));
        }
    }
};

// A pack close by earns a grenade. The game throws only while the weapon is not firing, so the driver
// stops pulling the trigger and keeps its finger on the grenade button until the HUD's count drops,
// then lets go and fires on: one hold, one grenade.
TEST_F(PlayThroughFightTest, AGrenadeIsThrownOnTheFirstHoldOfItsButton) {
    for (const float side : {0.0f, 1.5f}) {
        engine::GameObject& raptor = creature("Raptor", true);
        part(raptor, "Chest", {side, 1.35f, 10.0f + side}, {0.8f, 0.6f, 1.2f});
    }
    engine::Text& count = engine::Ui::createObject("GrenadesCount").addComponent<engine::Text>();
    count.setText("0");
    driver->plan.play.grenadeText = "GrenadesCount";
    driver->plan.play.grenadeButton = "GrenadeButton";
    auto& hand = engine.createObject("Hand").addComponent<StandInThrow>();
    hand.count = &count;
    engine::Button& button = engine::Ui::createObject("GrenadeButton").addComponent<engine::Button>();
    button.onPointerDown.add([&hand] {
        hand.held = true;
        hand.thrownThisHold = false;
        ++hand.holds;
    });
    button.onPointerUp.add([&hand] { hand.held = false; });

    // Firing at the pack (the chests at eye height: the stand-in does not look up or down), then grenades
    // come to hand.
    engine.runFor(1.0);
    ASSERT_GT(hand.pulls, 3);
    hand.grenades = 3;
    count.setText("3");
    engine.runFor(1.0);
    const int pullsAfterThrow = hand.pulls;
    EXPECT_EQ(hand.holds, 1);
    EXPECT_EQ(hand.grenades, 2);
    EXPECT_FALSE(hand.held);
    engine.runFor(1.0);
    EXPECT_GT(hand.pulls, pullsAfterThrow + 3);  // the trigger is pulled again after the throw
}

// Hurt and with no dinosaur close, the driver walks up to a health pack in sight (the game hands it over
// to a player looking at it from close by); unhurt, or with a dinosaur close, it leaves it lying.
TEST(PlayThroughPickupTest, AHurtDriverWalksToAHealthPackWhenNothingThreatens) {
    struct Case {
        const char* health;
        bool dinosaurClose;
        bool walks;
    };
    for (const Case& c : {Case{"40", false, true}, Case{"95", false, false}, Case{"40", true, false}}) {
        SCOPED_TRACE(std::string(c.health) + (c.dinosaurClose ? " with a dinosaur close" : ""));
        Stage stage;
        engine::GameObject& pack = stage.healthPack({1.0f, 0.5f, 8.0f});
        stage.showHealth(c.health);
        if (c.dinosaurClose) {
            engine::GameObject& raptor = stage.creature("Raptor", true);
            stage.part(raptor, "Chest", {-6.0f, 0.75f, 10.0f}, {0.8f, 0.6f, 1.2f});
        }
        stage.engine.runFor(3.0);
        const float left = stage.flatDistanceTo(pack.transform().position());
        EXPECT_EQ(left < 2.0f, c.walks) << left;
    }
}

// On the fail panel the driver tries the mission again while it has retries left, and then goes home.
TEST(PlayThroughRetryTest, ALostMissionIsTriedAgainWhileRetriesAreLeft) {
    for (const int retries : {2, 0}) {
        SCOPED_TRACE(retries);
        Stage stage;
        autoplay::MissionControls& c = stage.driver->plan.play;
        c.failPanel = "Fail";
        c.failRestartButton = "Fail/Restart";
        c.failHomeButton = "Fail/Home";
        stage.driver->plan.retries = retries;
        engine::GameObject& panel = engine::Ui::createObject("Fail");
        std::string pressed;
        for (const char* name : {"Restart", "Home"}) {
            engine::Ui::createObject(name, &panel.transform())
                .addComponent<engine::Button>()
                .onClick.add([&pressed, name] { pressed += name; });
        }
        stage.engine.runFor(3.0);
        EXPECT_EQ(pressed, retries > 0 ? "Restart" : "Home");
    }
}

// Free play has no win: once nothing has shown for a while the driver leaves it through the pause panel.
TEST(PlayThroughFreePlayTest, FreePlayIsLeftThroughThePausePanelOnceNothingShowsForAWhile) {
    Stage stage;
    autoplay::PlayThroughPlan& plan = stage.driver->plan;
    plan.mission.freePlay = true;
    plan.play.pauseButton = "Pause";
    plan.play.pausePanel = "PausePanel";
    plan.play.pauseHomeButton = "PausePanel/Home";
    std::string pressed;
    engine::GameObject& panel = engine::Ui::createObject("PausePanel");
    panel.setActive(false);
    engine::Ui::createObject("Pause").addComponent<engine::Button>().onClick.add([&pressed, &panel] {
        pressed += "Pause";
        panel.setActive(true);
    });
    engine::Ui::createObject("Home", &panel.transform())
        .addComponent<engine::Button>()
        .onClick.add([&pressed] { pressed += "Home"; });
    stage.engine.runFor(autoplay::PlayThroughDriver::kFreePlayIdle - 5.0);
    EXPECT_EQ(pressed, "");  // still looking round
    stage.engine.runFor(10.0);
    EXPECT_EQ(pressed, "PauseHome");
}

}  // namespace
