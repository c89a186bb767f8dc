// The HUD readouts, the wave texts and the pause panel's sound switch.

#include <gtest/gtest.h>

#include "missions/AmmoText.h"
#include "missions/HealthText.h"
#include "missions/HungerText.h"
#include "missions/PausePanelSoundHandler.h"
#include "missions/ThirstText.h"
#include "missions/WarmupText.h"
#include "missions/WaveText.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

// Each test puts readouts on objects of their own, writes their public values as the game would,
// steps a frame and reads the text or fill that results.
class ReadoutsTest : public ::testing::Test {
  protected:
    ReadoutsTest() { engine::Log::setConsoleEnabled(false); }
    // Makes an object with a Text and the readout T on it. The Text is added first, so it is there
    // whenever T looks for one on its own object, and it is handed back through the parameter for
    // the checks.
    template <class T>
    T& readout(engine::Text*& text) {
        engine::GameObject& o = engine::Ui::createObject("Readout");
        text = &o.addComponent<engine::Text>();
        return o.addComponent<T>();
    }
    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
};

TEST_F(ReadoutsTest, HealthShowsAsANumberOrABarAndAnEmptyBarBelowZero) {
    struct Case {
        float health, total;
        bool negativeShown;
        float fill;
        const char* text;  // a text beside the bar shows "0" when the value is cut off
    };
    // The fill is health over total, held between 0 and 1: 75 / 100 gives 0.75, 150 / 100 is cut
    // to 1 and -5 / 100 to 0. Only a negative value with showNegativeHP off writes "0" beside the
    // bar; the other cases leave the text empty.
    const Case cases[] = {
        {75.0f, 100.0f, false, 0.75f, ""}, {150.0f, 100.0f, false, 1.0f, ""},
        {-5.0f, 100.0f, false, 0.0f, "0"}, {-5.0f, 100.0f, true, 0.0f, ""},
        {40.0f, 0.0f, false, 0.0f, ""},  // no total written yet: an empty bar, not a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        engine::GameObject& o = engine::Ui::createObject("Health");
        auto& image = o.addComponent<engine::Image>();
        auto& text = o.addComponent<engine::Text>();
        auto& h = o.addComponent<HealthText>();
        h.componentType = HealthText::ComponentType::Image;
        h.guiImageComponent = &image;
        h.guiTextComponent = &text;
        h.showNegativeHP = c.negativeShown;
        // Lets the component start before the values are written, so the next step has to pick
        // them up as a change during play.
        e.step();
        h.healthGui = c.health;
        h.totalHelathGui = c.total;
        e.step();
        EXPECT_FLOAT_EQ(image.fillAmount(), c.fill);
        EXPECT_EQ(text.text(), c.text);
    }

    engine::Text* text = nullptr;
    // A readout with its default settings shows the number as text, with its fraction, and cuts a
    // negative value to "0".
    HealthText& number = readout<HealthText>(text);
    number.guiTextComponent = text;
    e.step();
    number.healthGui = 62.5f;
    e.step();
    EXPECT_EQ(text->text(), "62.5");
    number.healthGui = -3.0f;
    e.step();
    EXPECT_EQ(text->text(), "0");
}

TEST_F(ReadoutsTest, AmmunitionShowsClipAndReserveOrTheReserveAlone) {
    engine::Text* text = nullptr;
    AmmoText& a = readout<AmmoText>(text);
    e.step();
    a.ammoGui = 12;
    a.ammoGui2 = 96;
    e.step();
    EXPECT_EQ(text->text(), "12 / 96");
    // Without showMags the clip count drops out of the line. It changes to 11 in the same frame,
    // yet only the reserve of 96 may appear.
    a.showMags = false;
    a.ammoGui = 11;
    e.step();
    EXPECT_EQ(text->text(), "96");
}

TEST_F(ReadoutsTest, HungerThirstWaveAndWarmupLines) {
    engine::Text* hungerText = nullptr;
    engine::Text* thirstText = nullptr;
    engine::Text* waveText = nullptr;
    engine::Text* warmupText = nullptr;
    HungerText& hunger = readout<HungerText>(hungerText);
    ThirstText& thirst = readout<ThirstText>(thirstText);
    WaveText& wave = readout<WaveText>(waveText);
    WarmupText& warmup = readout<WarmupText>(warmupText);
    e.step();
    hunger.hungerGui = 40.0f;
    thirst.thirstGui = 12.0f;
    wave.waveGui = 2;
    wave.waveGui2 = 7;
    warmup.warmupGui = 12.5f;
    e.step();
    EXPECT_EQ(hungerText->text(), "Hunger : 40");
    EXPECT_EQ(thirstText->text(), "Thirst : 12");
    EXPECT_EQ(waveText->text(), "Wave 2 - Remaining : 7");
    EXPECT_EQ(warmupText->text(), "Warmup Time : 12");  // half to even
    warmup.warmupGui = 11.0f;
    // The flag replaces the countdown text, even though time is still left on it.
    warmup.waveBegins = true;
    e.step();
    EXPECT_EQ(warmupText->text(), "INCOMING WAVE");
    warmup.warmupGui = 10.0f;
    // waveBegins is still true here, so this also fixes the order: the completed text wins when
    // both flags are set.
    warmup.waveComplete = true;
    e.step();
    EXPECT_EQ(warmupText->text(), "WAVE COMPLETE");
}

TEST_F(ReadoutsTest, ThePauseSwitchResumesWhatItPausedOnceAndSkipsSourcesThatWent) {
    // The clip lasts 30 s, far longer than the test, so a source that is silent was paused and did
    // not simply run out.
    engine::AudioClip& clip = engine::AudioClip::create("test/loop", 30.0f);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = e.createObject("Source" + std::to_string(i));
        auto& s = o.addComponent<engine::AudioSource>();
        s.setClip(&clip);
        sources.push_back(&s);
    }
    sources[0]->play();
    sources[1]->play();
    auto& handler = e.createObject("GameManager").addComponent<PausePanelSoundHandler>();
    // Records the two playing sources and pauses them. The third is silent, so it must not be
    // recorded, or resuming would start a sound that was not playing.
    handler.TurnSoundOnOff(false);
    sources[2]->play();
    handler.TurnSoundOnOff(false);  // a second pause adds only what plays now
    // Two from the first pause and one from the second. Recording the first two again would give
    // 5.
    EXPECT_EQ(handler.enabled, 3);
    for (auto* s : sources) EXPECT_FALSE(s->isPlaying());

    // The handler still lists this source. The step lets the destruction finish, so resuming meets
    // an entry whose object is gone.
    e.destroy(sources[1]->gameObject());
    e.step();
    handler.TurnSoundOnOff(true);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[2]->isPlaying());
    // Count and list are emptied on resuming, so the next pause starts afresh and does not bring
    // back old sources.
    EXPECT_EQ(handler.enabled, 0);
    EXPECT_TRUE(handler.EnabledAudioSources.empty());
}

}  // namespace
