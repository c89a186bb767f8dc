/*
 * Holds all images in two process-wide lists, one for named textures and one for the pool of
 * temporary render textures. getTemporary marks a free pool image as in use or adds a new one, and
 * releaseTemporary only clears that mark, so the pool never shrinks. Texture::find searches the
 * first list alone, so temporaries are not found by name.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace engine {

struct TextureStore {
    static std::deque<std::unique_ptr<Texture>>& textures() {
        static std::deque<std::unique_ptr<Texture>> store;
        return store;
    }
    // Temporary render textures; released ones are reused by size.
    static std::deque<std::unique_ptr<RenderTexture>>& temporaries() {
        static std::deque<std::unique_ptr<RenderTexture>> store;
        return store;
    }
    static RenderTexture* makeTemporary(int w, int h, int depth) {
        // The number is the pool size before the push: the first image is "TempBuffer 0", and
        // numbers do not repeat because nothing leaves the pool.
        const std::string name = "TempBuffer " + std::to_string(temporaries().size());
        temporaries().push_back(std::unique_ptr<RenderTexture>(new RenderTexture(name, w, h, depth)));
        return temporaries().back().get();
    }
    static void setInUse(RenderTexture& t, bool v) { t.inUse_ = v; }
};

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

Texture& Texture::create(std::string name, int width, int height) {
    auto& all = TextureStore::textures();
    all.push_back(std::unique_ptr<Texture>(new Texture(std::move(name), width, height)));
    return *all.back();
}

Texture* Texture::find(std::string_view name) {
    auto& all = TextureStore::textures();
    // Goes from newest to oldest and compares current names, so a texture renamed with setName is
    // found under its new name only.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
    }
    return nullptr;
}

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits)
    : Texture(std::move(name), width, height), depthBits_(depthBits) {}

RenderTexture* RenderTexture::getTemporary(int width, int height, int depthBits) {
    for (auto& t : TextureStore::temporaries()) {
        // Width, height and depth must all match: a free 256x256 image with depth 0 does not serve
        // a request for depth 24.
        if (!t->inUse() && t->width() == width && t->height() == height && t->depthBits() == depthBits) {
            TextureStore::setInUse(*t, true);
            return t.get();
        }
    }
    RenderTexture* t = TextureStore::makeTemporary(width, height, depthBits);
    TextureStore::setInUse(*t, true);
    return t;
}

void RenderTexture::releaseTemporary(RenderTexture* texture) {
    // The image stays allocated, so the old pointer still points to it, but the next matching
    // getTemporary may hand the same image to another user.
    if (texture) TextureStore::setInUse(*texture, false);
}

int RenderTexture::temporaryInUse() {
    int n = 0;
    for (auto& t : TextureStore::temporaries()) n += t->inUse() ? 1 : 0;
    return n;
}

}  // namespace engine
