#pragma once
// The interface toolkit's entry points: the screen, building interface objects, finding widgets by path,
// operating controls as a pointer would, and pointer hit-testing. Tests and the headless driver press a
// button by its path in the tree:
//
//   Ui::press("Canvas/MainPanel/PlayButton");
//
// A path starts with the name of a root object (of the loaded scene or the kept set) and goes down by
// child names; inactive objects are found too, but only active controls answer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {

class Graphic;
class RectTransform;

class Ui {
  public:
    // ---- screen -------------------------------------------------------------------------------------
    // The Screen's size in pixels. Setting it here refits every root screen canvas at once; a change made
    // through Screen directly refits them at the start of the next frame.
    static Vector2 screenSize();
    static void setScreenSize(const Vector2& pixels);
    static void refitCanvases();

    // ---- building ----------------------------------------------------------------------------------
    // An object with a RectTransform, optionally under a parent (keeping local values).
    static GameObject& createObject(std::string name, Transform* parent = nullptr);

    // ---- finding -----------------------------------------------------------------------------------
    static GameObject* find(std::string_view path);
    template <class T>
    static T* find(std::string_view path) {
        GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // Full path of an object, root first ("Canvas/MainPanel/PlayButton").
    static std::string pathOf(const GameObject& object);

    // ---- operating controls (each logs a warning and returns false when it could not act) -------------
    static bool press(std::string_view path);        // a button click, or a toggle flip
    static bool pointerDown(std::string_view path);  // a button's pointer down
    static bool pointerUp(std::string_view path);
    static bool setToggle(std::string_view path, bool on);
    static bool setSlider(std::string_view path, float value);
    // A text's content ("" with a warning when there is none).
    static std::string text(std::string_view path);
    // Active in the hierarchy and not faded out by canvas groups (and, for a graphic, by its alpha).
    static bool isVisible(const GameObject& object);

    // ---- pointer hit-testing -------------------------------------------------------------------------
    // Pointer-target graphics under a screen point, top-most first (higher canvas sorting order first,
    // then later in the tree first), on canvases with a GraphicRaycaster, not blocked by canvas groups.
    static std::vector<Graphic*> raycast(const Vector2& screenPoint);
    // Clicks the top-most button or toggle under the point (the first hit that belongs to one).
    static bool clickAt(const Vector2& screenPoint);
};

// Per-engine interface state: the screen size the canvases were fitted to and the running cross-fades.
class UiModule : public EngineModule {
  public:
    void beginFrame() override;
    void animate(float dt) override;

    void addFade(Graphic& g);
    Vector2 fittedScreen;

  private:
    std::vector<Ref<Graphic>> fades_;
};

}  // namespace engine
