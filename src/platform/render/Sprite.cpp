/*
 * Makes sprites, keeps them in one process-wide list that owns them, and finds them by name. Both
 * create overloads end in the same fill step; the one that takes only a width and height first
 * makes a texture for the sprite. Nothing leaves the list, so references handed out stay valid.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace engine {

struct SpriteStore {
    static std::deque<std::unique_ptr<Sprite>>& sprites() {
        static std::deque<std::unique_ptr<Sprite>> store;
        return store;
    }
    static Sprite& make() {
        sprites().push_back(std::unique_ptr<Sprite>(new Sprite()));
        return *sprites().back();
    }
    static void fill(Sprite& s, std::string name, Texture* texture, Vector2 size, Vector2 offset,
                     Vector2 pivot, float ppu) {
        s.name_ = std::move(name);
        s.texture_ = texture;
        // Negative sizes become 0: (-4, 32) is stored as (0, 32).
        s.size_ = Vector2{std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
        s.offset_ = offset;
        s.pivot_ = pivot;
        // bounds() divides by this value, so zero or less is replaced by 100.
        s.pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f;
    }
};

Sprite& Sprite::create(std::string name, Texture* texture, Vector2 size, Vector2 offset, Vector2 pivot,
                       float pixelsPerUnit) {
    Sprite& s = SpriteStore::make();
    SpriteStore::fill(s, std::move(name), texture, size, offset, pivot, pixelsPerUnit);
    return s;
}

Sprite& Sprite::create(std::string name, int width, int height) {
    // The name is copied here because the next statement moves it. The size is read back from the
    // texture, which has already raised negative values to 0.
    Texture& t = Texture::create(name, width, height);
    return create(std::move(name), &t,
                  Vector2{static_cast<float>(t.width()), static_cast<float>(t.height())});
}

Sprite* Sprite::find(std::string_view name) {
    auto& all = SpriteStore::sprites();
    // Searched from the newest, so a repeated name gives the latest sprite.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
    }
    return nullptr;
}

}  // namespace engine
