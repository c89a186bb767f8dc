#pragma once
// A picture for the interface: a region of a texture with a native size in pixels. Sprites made by
// content live for the whole process; images compare them by identity.

#include <string>
#include <string_view>

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

class Sprite {
  public:
    // A sprite covering a region of `texture` (size in pixels, offset from the texture's lower left).
    // A null texture is allowed (a placeholder sprite).
    static Sprite& create(std::string name, Texture* texture, Vector2 size, Vector2 offset = Vector2::zero(),
                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A sprite with its own texture of that size.
    static Sprite& create(std::string name, int width, int height);
    static Sprite* find(std::string_view name);

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    // Size in pixels of the region: what "set native size" gives an image.
    Vector2 nativeSize() const { return size_; }
    Vector2 offset() const { return offset_; }
    Vector2 pivot() const { return pivot_; }  // normalised, (0.5, 0.5) centre
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units (pixels / pixels per unit).
    Vector2 bounds() const { return size_ / pixelsPerUnit_; }

  private:
    Sprite() = default;
    friend struct SpriteStore;

    std::string name_;
    Texture* texture_ = nullptr;
    Vector2 size_ = Vector2::zero();
    Vector2 offset_ = Vector2::zero();
    Vector2 pivot_ = {0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
