#pragma once
// A full-screen effect on a camera's object. After that camera renders, each enabled effect on its object
// runs in component order: it reads `source` and must write `destination` (Graphics::blit). Headless the
// images are placeholders, but the hooks run every frame with real sizes.

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {

class PostEffect : public Component {
  public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
