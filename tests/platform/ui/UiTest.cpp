#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

using namespace engine;

namespace {

// A handler component the way content binds one: calls with a constant argument are recorded.
class Menu : public Component {
  public:
    std::vector<std::string> calls;
    void Setting_Press(const std::string& what) { calls.push_back(what); }
};

// Canvas/MainPanel/{PlayButton, SoundToggle, MusicSlider, Title} on a 1000 × 500 screen.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        Ui::setScreenSize({1000.0f, 500.0f});
        canvasObject = &Ui::createObject("Canvas");
        canvas = &canvasObject->addComponent<Canvas>();
        canvasObject->addComponent<GraphicRaycaster>();
        menu = &canvasObject->addComponent<Menu>();
        panel = &Ui::createObject("MainPanel", &canvasObject->transform());
        panel->getComponent<RectTransform>()->setSizeDelta({400.0f, 300.0f});

        GameObject& play = Ui::createObject("PlayButton", &panel->transform());
        play.addComponent<Image>();
        button = &play.addComponent<Button>();
        button->onClick.add(
            *menu, [m = menu] { m->Setting_Press("Play"); }, "Setting_Press(Play)");

        toggle = &Ui::createObject("SoundToggle", &panel->transform()).addComponent<Toggle>();
        slider = &Ui::createObject("MusicSlider", &panel->transform()).addComponent<Slider>();
        title = &Ui::createObject("Title", &panel->transform()).addComponent<Text>();
    }

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Menu* menu = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Text* title = nullptr;
};

void expectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

// ---- buttons, found by path ---------------------------------------------------------------------------

TEST_F(UiTest, PressByPathReachesTheBoundHandler) {
    EXPECT_EQ(Ui::find("Canvas/MainPanel/PlayButton"), &button->gameObject());
    EXPECT_EQ(Ui::pathOf(button->gameObject()), "Canvas/MainPanel/PlayButton");
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play", "Play"}));
    EXPECT_EQ(button->onClick.label(0), "Setting_Press(Play)");
    EXPECT_EQ(button->image(), button->getComponent<Image>());
}

TEST_F(UiTest, ControlsThatCannotAnswerRefuseWithAWarning) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* path;
    };
    auto& group = panel->addComponent<CanvasGroup>();
    const std::vector<Case> cases = {
        {"missing object", [] {}, "Canvas/MainPanel/Nope"},
        {"not a control", [] {}, "Canvas/MainPanel/Title"},
        {"not interactable", [&] { button->interactable = false; }, "Canvas/MainPanel/PlayButton"},
        {"panel inactive", [&] { panel->setActive(false); }, "Canvas/MainPanel/PlayButton"},
        {"button disabled", [&] { button->setEnabled(false); }, "Canvas/MainPanel/PlayButton"},
        {"group not interactable", [&] { group.interactable = false; }, "Canvas/MainPanel/PlayButton"},
    };
    for (const auto& c : cases) {
        button->interactable = true;
        button->setEnabled(true);
        panel->setActive(true);
        group.interactable = true;
        c.arrange();
        LogCapture log;
        EXPECT_FALSE(Ui::press(c.path)) << c.what;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << c.what;
    }
    EXPECT_TRUE(menu->calls.empty());
}

TEST_F(UiTest, ClickBoundToADestroyedOwnerIsSkipped) {
    GameObject& other = engine.createObject("Other");
    Menu& otherMenu = other.addComponent<Menu>();
    int calls = 0;
    button->onClick.add(otherMenu, [&calls] { ++calls; });
    engine.destroy(other);
    engine.step();
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(menu->calls.size(), 1u);
}

TEST_F(UiTest, PointerDownAndUpIgnoreInteractableButNotActivity) {
    std::vector<std::string> events;
    button->onPointerDown.add([&] { events.push_back("down"); });
    button->onPointerUp.add([&] { events.push_back("up"); });
    button->interactable = false;
    EXPECT_TRUE(Ui::pointerDown("Canvas/MainPanel/PlayButton"));
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(Ui::pointerUp("Canvas/MainPanel/PlayButton"));
    panel->setActive(false);
    LogCapture log;
    EXPECT_FALSE(Ui::pointerDown("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

// ---- toggles and sliders --------------------------------------------------------------------------

TEST_F(UiTest, ToggleReportsOnlyRealChanges) {
    std::vector<bool> seen;
    toggle->onValueChanged.add([&](bool on) { seen.push_back(on); });
    toggle->setIsOn(true);  // already on
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/SoundToggle"));
    EXPECT_TRUE(Ui::setToggle("Canvas/MainPanel/SoundToggle", false));
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(Ui::setToggle("Canvas/MainPanel/SoundToggle", false));
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
    std::vector<float> seen;
    slider->onValueChanged.add([&](float v) { seen.push_back(v); });
    EXPECT_TRUE(Ui::setSlider("Canvas/MainPanel/MusicSlider", 0.5f));
    slider->setValue(0.5f);                                     // unchanged: no call
    slider->setValue(7.0f);                                     // clamped to 1
    slider->setValue(std::numeric_limits<float>::quiet_NaN());  // to the minimum
    slider->setRange(0.0f, 10.0f);
    slider->setWholeNumbers(true);
    slider->setValue(2.5f);  // to even
    slider->setNormalizedValue(0.36f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f, 2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

// ---- layout ------------------------------------------------------------------------------------------

TEST_F(UiTest, RootCanvasCoversTheScreenSoWorldPositionIsScreenPixels) {
    RectTransform* play = button->getComponent<RectTransform>();
    expectNear(play->screenPosition(), {500.0f, 250.0f});
    canvas->setScaleFactor(2.0f);
    expectNear(canvasObject->getComponent<RectTransform>()->size(), {500.0f, 250.0f});
    play->setAnchoredPosition({100.0f, 50.0f});
    expectNear(play->screenPosition(), {700.0f, 350.0f});
    Ui::setScreenSize({2000.0f, 1000.0f});
    expectNear(play->screenPosition(), {1200.0f, 600.0f});
}

TEST_F(UiTest, CanvasScalerFollowsTheScreen) {
    auto& scaler = canvasObject->addComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {500.0f, 500.0f};
    scaler.matchWidthOrHeight = 0.5f;  // width ×2, height ×1: the geometric mean
    scaler.apply();
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5f);
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3.0f;
    scaler.apply();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
}

TEST_F(UiTest, AnchoredPositionFollowsAnchorsAndPivotInTheParentRect) {
    // MainPanel is 400 × 300 with a centred pivot: its rect runs from (-200, -150) to (200, 150).
    RectTransform* node = title->rectTransform();
    node->setSizeDelta({40.0f, 20.0f});
    node->setAnchorMin({0.0f, 1.0f});
    node->setAnchorMax({0.0f, 1.0f});
    node->setPivot({0.0f, 1.0f});
    node->setAnchoredPosition({10.0f, -5.0f});
    EXPECT_FLOAT_EQ(node->localPosition().x, -190.0f);  // the panel's upper left, moved in by 10, 5
    EXPECT_FLOAT_EQ(node->localPosition().y, 145.0f);
    node->setLocalPosition({0.0f, 0.0f, 0.0f});  // a tween moving the local position
    expectNear(node->anchoredPosition(), {200.0f, -150.0f});

    // Stretched across the panel: the size adds the parent's.
    node->setAnchorMin({0.0f, 0.0f});
    node->setAnchorMax({1.0f, 1.0f});
    expectNear(node->size(), {440.0f, 320.0f});
}

TEST_F(UiTest, OffsetsStayConsistentWithThePivot) {
    struct Case {
        Vector2 pivot;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {400.0f, 0.0f}, {10.0f, 20.0f}},
        {{0.0f, 0.0f}, {-30.0f, 15.0f}, {50.0f, 60.0f}},
        {{1.0f, 0.25f}, {5.0f, -5.0f}, {-20.0f, 40.0f}},
    };
    RectTransform* node = title->rectTransform();
    for (const auto& c : cases) {
        node->setAnchorMin({0.0f, 0.0f});
        node->setAnchorMax({1.0f, 1.0f});
        node->setPivot(c.pivot);
        node->setOffsetMin(c.offsetMin);
        node->setOffsetMax(c.offsetMax);
        expectNear(node->offsetMin(), c.offsetMin);
        expectNear(node->offsetMax(), c.offsetMax);
        expectNear(node->sizeDelta(), c.offsetMax - c.offsetMin);
    }
}

// ---- groups, graphics and hit-testing -----------------------------------------------------------------

TEST_F(UiTest, CanvasGroupsMultiplyUntilOneIgnoresItsParents) {
    canvasObject->addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& panelGroup = panel->addComponent<CanvasGroup>();
    panelGroup.setAlpha(0.5f);
    title->setColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
    EXPECT_FLOAT_EQ(title->effectiveAlpha(), 0.2f);
    panelGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(title->effectiveAlpha(), 0.4f);
    panelGroup.setAlpha(0.0f);
    EXPECT_FALSE(Ui::isVisible(title->gameObject()));
    EXPECT_TRUE(Ui::isVisible(*canvasObject));
}

TEST_F(UiTest, CrossFadeIsARendererAlphaSeparateFromTheColour) {
    title->setColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    title->crossFadeAlpha(0.0f, 0.5f, false);
    engine.runFor(0.25);
    EXPECT_NEAR(title->rendererAlpha(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(title->color().a, 0.5f);
    Time::setTimeScale(0.0f);
    engine.runFor(1.0);  // scaled fades hold at time scale 0
    EXPECT_NEAR(title->rendererAlpha(), 0.5f, 0.02f);
    Time::setTimeScale(1.0f);
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(title->rendererAlpha(), 0.0f);
    EXPECT_FALSE(title->crossFading());
    EXPECT_FALSE(title->isVisible());
}

TEST_F(UiTest, RaycastFindsTheTopMostTargetAndClickAtPressesItsButton) {
    title->raycastTarget = false;
    RectTransform* play = button->getComponent<RectTransform>();
    play->setSizeDelta({100.0f, 40.0f});
    // A label drawn over the button's left half, later in the tree, with no pointer target.
    GameObject& label = Ui::createObject("Label", &panel->transform());
    label.getComponent<RectTransform>()->setSizeDelta({50.0f, 40.0f});
    label.getComponent<RectTransform>()->setAnchoredPosition({-25.0f, 0.0f});
    Text& labelText = label.addComponent<Text>();
    labelText.raycastTarget = false;

    EXPECT_EQ(Ui::raycast({480.0f, 250.0f}), (std::vector<Graphic*>{button->image()}));
    EXPECT_TRUE(Ui::raycast({560.0f, 250.0f}).empty());
    labelText.raycastTarget = true;
    EXPECT_EQ(Ui::raycast({480.0f, 250.0f}), (std::vector<Graphic*>{&labelText, button->image()}));
    EXPECT_FALSE(Ui::clickAt({480.0f, 250.0f}));  // the label takes the pointer
    EXPECT_TRUE(Ui::clickAt({530.0f, 250.0f}));
    EXPECT_EQ(menu->calls.size(), 1u);

    // Rotated a quarter turn, the button stands upright; scaled flat it has no area.
    play->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(play->containsScreenPoint({500.0f, 290.0f}));
    EXPECT_FALSE(play->containsScreenPoint({540.0f, 250.0f}));
    play->setLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(play->containsScreenPoint({500.0f, 250.0f}));
}

TEST_F(UiTest, ImageFillIsClampedAndNativeSizeComesFromTheSprite) {
    Image* image = button->image();
    const float fills[][2] = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& f : fills) {
        image->setFillAmount(f[0]);
        EXPECT_FLOAT_EQ(image->fillAmount(), f[1]) << f[0];
    }
    Sprite& sprite = Sprite::create("ui-test-coin", nullptr, {64.0f, 32.0f});
    image->setSprite(&sprite);
    image->setNativeSize();
    expectNear(image->rectTransform()->sizeDelta(), {64.0f, 32.0f});
    EXPECT_EQ(image->sprite(), &sprite);
}

// ---- immediate-mode recorder and overlays --------------------------------------------------------------

namespace {
class DebugMenu : public Component {
  public:
    int given = 0;
    void Update() override {
        Gui::label({10, 10, 200, 30}, "Debug");
        if (Gui::button({10, 50, 200, 30}, "Give All Weapons")) ++given;
    }
};
}  // namespace

TEST(UiGui, ATestPressesAnImmediateButtonByItsLabel) {
    Engine engine;
    auto& menu = engine.createObject("menu").addComponent<DebugMenu>();
    engine.step();
    ASSERT_EQ(Gui::items().size(), 2u);
    EXPECT_EQ(Gui::findItem("Give All Weapons")->kind, Gui::Item::Kind::Button);
    Gui::press("Give All Weapons");
    engine.step();
    EXPECT_EQ(menu.given, 1);
    EXPECT_TRUE(Gui::findItem("Give All Weapons")->pressed);
    engine.step();
    EXPECT_EQ(menu.given, 1);
    EXPECT_EQ(Gui::items().size(), 2u);  // only this frame's calls
}

TEST(UiOverlay, MarkersOfDestroyedObjectsDropOut) {
    Engine engine;
    auto& hud = Ui::createObject("HUD").addComponent<HudNavigationOverlay>();
    GameObject& raptor = engine.createObject("Raptor");
    GameObject& rex = engine.createObject("Rex");
    hud.addMarker(raptor, "Raptor");
    hud.addMarker(rex);
    hud.addMarker(raptor, "Raptor again");  // replaces
    EXPECT_EQ(hud.markerCount(), 2);
    EXPECT_EQ(hud.findMarker(raptor)->label, "Raptor again");
    EXPECT_EQ(engine.findObjectOfType<HudNavigationOverlay>(), &hud);
    engine.destroy(raptor);
    engine.step();
    EXPECT_EQ(hud.markerCount(), 1);
    EXPECT_TRUE(hud.hasMarker(rex));
    EXPECT_TRUE(hud.removeMarker(rex));
    EXPECT_EQ(hud.markerCount(), 0);
}
