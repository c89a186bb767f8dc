#pragma once
// An interface image that shows a whole texture (a render texture, a downloaded picture).

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    Texture* texture() const { return texture_; }
    void setTexture(Texture* t) { texture_ = t; }
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the node to the texture's size in pixels; nothing without a texture or node.
    void setNativeSize();

  private:
    Texture* texture_ = nullptr;
};

}  // namespace engine
