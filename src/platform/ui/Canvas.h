#pragma once
// The root of an interface tree. A root canvas in a screen mode covers the screen: its node sits at the
// screen centre with its scale factor as scale, so every node below it has its screen position in pixels
// as world position. A canvas below another canvas is a nested one (sorting and grouping only).

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    int sortingOrder = 0;
    float referencePixelsPerUnit = 100.0f;
    // The camera of a camera-mode canvas (recorded; headless it does not change the layout).
    Ref<Component> worldCamera;
    float planeDistance = 100.0f;

    // Pixels per canvas unit. Set by a CanvasScaler when there is one. Values of 0 or less read as 1.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f);

    // ---- hierarchy -----------------------------------------------------------------------------------
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Fits a root screen canvas to the screen (on enable, scale factor, mode and screen changes).
    void fitToScreen();

  protected:
    void engineAwake() override;
    void engineEnable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
};

// Marks a canvas as taking pointer input: Ui::raycast only hits graphics under a canvas that has one.
class GraphicRaycaster : public Component {
  public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
