/*
 * Builds the gameplay interface as one object tree and returns links to the parts that the player
 * rig is wired to. Touch input leaves it by two routes: the stick, the pad and the hold buttons
 * write named axes and buttons into the input system, while the fire, zoom and pick-up buttons
 * call the player's input record directly. The second route is missing when that record is null,
 * but the buttons are still built, so the links are the same either way. The scene owns the
 * objects, and the returned structure only points at them.
 */
#include "content/ui/Hud.h"

#include <string>

#include "content/Layers.h"
#include "content/ui/HudControls.h"
#include "missions/AmmoText.h"
#include "missions/HealthText.h"
#include "missions/LevelLoadFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "player/InputControl.h"
#include "player/PainFade.h"

using engine::GameObject;

namespace {

// Creates a child of the given parent; the name is taken by value and moved on, so a temporary
// string is not copied again.
GameObject& node(std::string name, GameObject& parent) {
    return engine::Ui::createObject(std::move(name), &parent.transform());
}

// Returns the Button instead of its object, so callers can attach handlers at once and reach the
// object through gameObject().
engine::Button& button(std::string name, GameObject& parent) {
    GameObject& go = node(std::move(name), parent);
    go.addComponent<engine::Image>();
    return go.addComponent<engine::Button>();
}

// A button that holds an input button while the finger is down.
void holdButton(std::string name, std::string inputButton, GameObject& parent) {
    // This kind of button needs no InputControl, so it works even when buildHud is given null.
    engine::Button& b = button(std::move(name), parent);
    auto& hold = b.gameObject().addComponent<HudHoldButton>();
    hold.buttonName = std::move(inputButton);
    // Both handlers capture the HudHoldButton by reference. It sits on the same object as the
    // button that calls it, so the two go away together.
    b.onPointerDown.add(
        hold, [&hold] { hold.press(); }, "HudHoldButton.press");
    b.onPointerUp.add(
        hold, [&hold] { hold.release(); }, "HudHoldButton.release");
}

// A button whose pointer down and up call two handlers of the input record.
void handlerButton(std::string name, GameObject& parent, InputControl* input, void (InputControl::*down)(),
                   void (InputControl::*up)(), const char* downLabel, const char* upLabel) {
    engine::Button& b = button(std::move(name), parent);
    // Without an input record the button stays in the layout but does nothing when pressed.
    if (!input) return;
    b.onPointerDown.add(
        *input, [input, down] { (input->*down)(); }, downLabel);
    // The release handler is optional: passing null for it leaves pointer up unconnected.
    if (up)
        b.onPointerUp.add(
            *input, [input, up] { (input->*up)(); }, upLabel);
}

}  // namespace

// The pointers in the result stay valid only as long as the HUD objects exist. The caller uses the
// links to wire the rig, so the object names matter less than filling each link here.
Hud buildHud(InputControl* input) {
    Hud hud;
    GameObject& root = engine::Ui::createObject("HUD");
    root.addComponent<engine::Canvas>();
    hud.root = &root;
    hud.links.canvas = &root;

    // The controls and the readouts are the interface groups that an opening cut-scene hides.
    GameObject& controls = node("Controls", root);
    controls.addComponent<engine::CanvasGroup>();
    GameObject& stick = node("JoyStick", controls);
    stick.addComponent<engine::Image>();
    stick.addComponent<HudJoystick>();
    hud.links.joyStick = &stick;
    GameObject& pad = node("trackPad", controls);
    pad.addComponent<engine::Image>();
    pad.addComponent<HudTrackPad>();
    holdButton("RunBtn", "Sprint", controls);
    // holdButton returns nothing, so the new button is looked up by name. The two strings must
    // stay equal, since the result is dereferenced at once; the same holds for "GunChangeButton"
    // below.
    hud.links.runButton = &controls.transform().find("RunBtn")->gameObject();
    // Both fire buttons call the same pair of handlers, so the input record is not told which of
    // the two was pressed.
    handlerButton("Firebutton01", controls, input, &InputControl::FirepressDown, &InputControl::FirepressUp,
                  "InputControl.FirepressDown", "InputControl.FirepressUp");
    handlerButton("Firebutton02", controls, input, &InputControl::FirepressDown, &InputControl::FirepressUp,
                  "InputControl.FirepressDown", "InputControl.FirepressUp");
    engine::Button& zoom = button("SniperZoomButton", controls);
    // Zoom is a toggle and listens to the click, not to pointer down and up. The link is set below
    // even when no handler is attached.
    if (input)
        zoom.onClick.add(
            *input, [input] { input->ZoomInOutToggle(); }, "InputControl.ZoomInOutToggle");
    hud.links.sniperZoomButton = &zoom.gameObject();
    holdButton("ReloadButton", "Reload", controls);
    holdButton("GrenadeButton", "Throw Grenade", controls);
    holdButton("GunChangeButton", "Select Next Weapon", controls);
    hud.links.gunChangeButton = &controls.transform().find("GunChangeButton")->gameObject();
    // Pointer down starts the pick-up and pointer up reports it as used, so the two handlers have
    // to stay in this order.
    handlerButton("PickUpButton", controls, input, &InputControl::PixckUpObject,
                  &InputControl::pickUpObjectUsed, "InputControl.PixckUpObject",
                  "InputControl.pickUpObjectUsed");

    GameObject& readouts = node("Readouts", root);
    readouts.addComponent<engine::CanvasGroup>();
    // The health readout as a number and as a bar, both written by the player.
    GameObject& health = node("HealthText", readouts);
    auto& healthText = health.addComponent<engine::Text>();
    // A starting text, shown until the readout writes a value.
    healthText.setText("100");
    auto& textReadout = health.addComponent<HealthText>();
    textReadout.guiTextComponent = &healthText;
    textReadout.showNegativeHP = true;  // a hit past death shows the negative value
    // The bar is a child of the number, so switching off the number's object hides the bar too.
    GameObject& bar = node("HealthBar", health);
    auto& barImage = bar.addComponent<engine::Image>();
    barImage.type = engine::Image::Type::Filled;
    auto& barReadout = bar.addComponent<HealthText>();
    // The same component type serves both readouts. This one is switched to Image and given an
    // image target, while the number above keeps the default type and gets a text target.
    barReadout.componentType = HealthText::ComponentType::Image;
    barReadout.guiImageComponent = &barImage;
    hud.links.healthText = &health;
    hud.links.healthBar = &bar;
    GameObject& ammo = node("AmmoText", readouts);
    ammo.addComponent<engine::Text>();
    ammo.addComponent<AmmoText>();
    hud.links.ammoText = &ammo;
    node("GrenadesCount", readouts).addComponent<engine::Text>();
    GameObject& crosshair = node("Crosshair", readouts);
    crosshair.addComponent<engine::Image>();
    hud.links.crosshair = &crosshair;
    GameObject& marker = node("HitMarker", readouts);
    marker.addComponent<engine::Image>();
    hud.links.hitmarker = &marker;

    // This effect and the fades hang directly under the root, outside the two interface groups, so
    // they can still be seen while those groups are hidden.
    GameObject& healthEffect = node("HealthEffect", root);
    healthEffect.addComponent<engine::Image>();
    healthEffect.setActive(false);
    hud.links.healthEffect = &healthEffect;

    GameObject& fade = node("Fade", root);
    // The layer is set on the parent and again on each child.
    fade.setLayer(Layers::Fades);
    GameObject& pain = node("PainFade", fade);
    pain.setLayer(Layers::Fades);
    // Red at 45 percent opacity. It would tint the screen from the start, so the object is
    // switched off below until something activates it.
    pain.addComponent<engine::Image>().setColor({1.0f, 0.0f, 0.0f, 0.45f});
    pain.addComponent<PainFade>();
    pain.setActive(false);
    hud.links.painFade = &pain;
    GameObject& level = node("LevelFade", fade);
    level.setLayer(Layers::Fades);
    // Black with zero alpha: unlike the pain fade this object stays active, but it is invisible
    // until its alpha is raised.
    level.addComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    level.addComponent<LevelLoadFade>();
    hud.links.levelFade = &level;
    return hud;
}
