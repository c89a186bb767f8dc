// The small menu widgets: the slide, the spinning model, the panel toggle, the notice, the sound trigger
// and the diagnostic logger.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MenuSoundController.h"
#include "menu/Evaporation.h"
#include "menu/GunSoundNew.h"
#include "menu/Movemen2D.h"
#include "menu/SwitchPanels.h"
#include "menu/Test.h"
#include "menu/WeaponRotation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace {

class MenuWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setConsoleEnabled(false); }
    // A frame of 1/64 s is exact in binary, so frame times add up without rounding: 32 frames are
    // exactly 0.5 s. The pause test depends on that.
    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
};

}  // namespace

// The speed is added per frame, not per second, so x goes 1, 2, 3, 4. At 3 it has reached endPos
// but not passed it, which is why a fourth step follows before the pause begins.
TEST_F(MenuWidgetsTest, Movemen2DSlidesPerFramePausesAndStartsAgain) {
    auto& slide = e.createObject("Slide").addComponent<Movemen2D>();
    slide.X = true;
    slide.speed = 1.0f;
    slide.startPos = 0.0f;
    slide.endPos = 3.0f;
    slide.time = 0.5f;
    e.step();  // start puts it at (0, 0, 0), then the first step
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 1.0f);
    e.runFrames(3);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 4.0f);  // past the end after four steps
    e.runFrames(32);                                             // 0.5 s: not yet more than the pause
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 4.0f);
    // The 33rd frame takes the pause beyond 0.5 s. The slide jumps back to startPos and its timer
    // is cleared, ready for the next round.
    e.runFrames(1);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(slide.localtime, 0.0f);

    auto& still = e.createObject("Still").addComponent<Movemen2D>();
    still.Y = true;
    still.startPos = -2.0f;
    still.endPos = 5.0f;
    // With no speed set, the object has to stay at its start of -2 however many frames pass.
    e.runFrames(100);  // speed 0 never reaches the end
    EXPECT_FLOAT_EQ(still.transform().localPosition().y, -2.0f);
}

TEST_F(MenuWidgetsTest, WeaponRotationTurnsAboutItsUpAxisPerSecond) {
    auto& model = e.createObject("Model").addComponent<WeaponRotation>();
    e.runFor(1.0);
    const float y = model.transform().localEulerAngles().y;
    // An angle may be reported as -10 or as 350. Adding 360 and taking the remainder turns both
    // into 350, and the tolerance allows for the sum of many small turns.
    EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f), 350.0f, 0.2f);  // -10 degrees after one second
}

TEST_F(MenuWidgetsTest, SwitchPanelsLeavesExactlyOneShown) {
    engine::GameObject& o = engine::Ui::createObject("Toggle");
    auto& toggle = o.addComponent<engine::Toggle>();
    auto& sw = o.addComponent<SwitchPanels>();
    engine::GameObject& menu = e.createObject("Menu");
    engine::GameObject& panel = e.createObject("Panel");
    sw.Menu = menu;
    sw.Panel = panel;
    // Menu follows the toggle and Panel takes the opposite. No frame runs between the change and
    // the checks, so the switch has to happen at once.
    for (bool on : {false, true, false}) {
        toggle.setIsOn(on);
        EXPECT_EQ(menu.activeSelf(), on);
        EXPECT_NE(menu.activeSelf(), panel.activeSelf());
    }
}

TEST_F(MenuWidgetsTest, EvaporationCopyShowsItsTextForTwoSeconds) {
    // The builder makes the text child and hands it to the component, which needs that link to
    // show the message it is given.
    const engine::ObjectTemplate notice{
        "UI/Evaporation", true, [](engine::GameObject& root) {
            auto& text = engine::Ui::createObject("Text", &root.transform()).addComponent<engine::Text>();
            root.addComponent<Evaporation>().EvaporationText = text;
        }};
    Evaporation::ShowCopy(&notice, "Not enough Coins!");
    auto* copy = e.findObjectOfType<Evaporation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->EvaporationText->text(), "Not enough Coins!");
    // The two runs bracket the lifetime: the copy still exists after 1.9 s and is gone after 2.1
    // s.
    e.runFor(1.9);
    EXPECT_NE(e.findObjectOfType<Evaporation>(), nullptr);
    e.runFor(0.2);
    EXPECT_EQ(e.findObjectOfType<Evaporation>(), nullptr);
    Evaporation::ShowCopy(nullptr, "Not enough Gems!");  // no template: nothing
    EXPECT_EQ(e.findObjectOfType<Evaporation>(), nullptr);
}

TEST_F(MenuWidgetsTest, GunSoundPlaysTheMergeSoundAndAMissingControllerIsLogged) {
    engine::GameObject& soundObject = e.createObject("Sound");
    soundObject.addComponent<engine::AudioSource>();
    auto& sounds = soundObject.addComponent<MenuSoundController>();
    engine::AudioClip& merge = engine::AudioClip::create("GunMerge", 0.5f);
    sounds.GunMergeSound = &merge;
    auto& trigger = e.createObject("Gun").addComponent<GunSoundNew>();
    trigger.menuSoundController = sounds;
    trigger.GunSound();
    bool played = false;
    // Looks for the source by its clip instead of asking the controller, so it doesn't matter
    // which object ends up playing the sound.
    for (engine::GameObject* o : e.allObjects()) {
        if (auto* s = o->getComponent<engine::AudioSource>(); s && s->clip() == &merge)
            played = s->isPlaying();
    }
    EXPECT_TRUE(played);

    trigger.menuSoundController = nullptr;
    // The capture has to exist before the call it is to record. With the controller cleared, the
    // call must report an error and return.
    engine::LogCapture log;
    trigger.GunSound();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GunSoundNew: menuSoundController is missing"));
}

TEST_F(MenuWidgetsTest, TestLogsHelloAndTheBlendShapesOfItsSkinnedMeshes) {
    engine::LogCapture log;
    {
        // The scope closes before the first step, so the root and both mesh children are complete
        // when the frame runs.
        engine::Engine::BuildScope scope(e);
        engine::GameObject& root = e.createObject("Rex");
        root.addComponent<::Test>();  // the game's diagnostic component, not the test base
        engine::GameObject& body = e.createObject("Body", &root.transform());
        body.addComponent<engine::SkinnedMeshRenderer>().setSharedMesh(
            engine::Mesh::create("RexBody", 10, {"JawOpen", "Blink"}));
        // This renderer gets no mesh, so the log must hold its name with no shapes below it and
        // must not fail on the gap.
        e.createObject("Eyes", &root.transform()).addComponent<engine::SkinnedMeshRenderer>();
    }
    e.step();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "hello"));
    // The list is one message: each renderer's object name on a line, its shapes below, indented
    // by four spaces, in child order.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Body\n    JawOpen\n    Blink\nEyes\n"));
}
