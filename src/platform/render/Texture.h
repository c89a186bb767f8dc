#pragma once
// Image assets. Headless there are no pixels: a texture is a name and a size. Textures made by content
// live for the whole process (pointers stay valid; identity is the pointer). Render textures are the
// camera targets and post-effect images, taken from a temporary pool and given back.

#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture {
  public:
    // A new texture asset (fresh identity even when the name repeats).
    static Texture& create(std::string name, int width, int height);
    // The most recently created texture of that name, or nullptr.
    static Texture* find(std::string_view name);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  protected:
    Texture(std::string name, int width, int height);
    friend struct TextureStore;

    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

class RenderTexture : public Texture {
  public:
    // A temporary image of that size from the pool (a released one of the same size is reused).
    static RenderTexture* getTemporary(int width, int height, int depthBits = 0);
    // Gives it back to the pool; nullptr is fine.
    static void releaseTemporary(RenderTexture* texture);
    // Temporaries handed out and not yet released (tests check for leaks).
    static int temporaryInUse();

    int depthBits() const { return depthBits_; }
    bool inUse() const { return inUse_; }

  private:
    RenderTexture(std::string name, int width, int height, int depthBits);
    friend struct TextureStore;

    int depthBits_ = 0;
    bool inUse_ = false;
};

}  // namespace engine
