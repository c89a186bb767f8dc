#pragma once
// An interface image: a sprite (compared by identity), a colour and, for filled images, the filled part.

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // ---- editor values -------------------------------------------------------------------------------
    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* s) { sprite_ = s; }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The filled part, 0..1 (values outside are clamped; not-a-number reads as 0).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

    // Sizes the node to the sprite's own size in pixels; nothing without a sprite or node.
    void setNativeSize();

  private:
    Sprite* sprite_ = nullptr;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
