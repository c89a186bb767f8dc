/*
 * Keeps a root screen-mode canvas sized, scaled and centred to the screen. Enabling it or changing
 * its mode or scale factor ends in fitToScreen, which leaves nested and world-space canvases
 * untouched.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace engine {

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    fitToScreen();
}

void Canvas::setScaleFactor(float f) {
    scaleFactor_ = f > 0.0f ? f : 1.0f;
    fitToScreen();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        // Overwritten at each canvas found on the way up, so the topmost one wins.
        if (Canvas* c = p->gameObject().getComponent<Canvas>()) root = c;
    }
    return root;
}

void Canvas::fitToScreen() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const Vector2 screen = Ui::screenSize();
    if (RectTransform* rt = getComponent<RectTransform>()) {
        rt->setAnchorMin(Vector2::zero());
        rt->setAnchorMax(Vector2::zero());
        rt->setPivot({0.5f, 0.5f});
        // The size is in canvas units and the scale below turns it back into pixels: a 1920x1080
        // screen at factor 2 gives 960x540, scaled by 2 and centred at (960, 540).
        rt->setSizeDelta(screen / scaleFactor_);
    }
    Transform& t = transform();
    t.setLocalRotation(Quaternion::identity());
    t.setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    t.setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::engineAwake() {
    Engine::get().module<UiModule>();  // watches the screen size from now on
    fitToScreen();
}

void Canvas::engineEnable() {
    fitToScreen();
}

}  // namespace engine
