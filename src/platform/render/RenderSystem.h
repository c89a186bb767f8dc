#pragma once
// The rendering phase, headless: each enabled camera in depth order "draws" (its frame count goes up)
// and runs the post effects on its object, chained through temporary images; every image copy is
// recorded. Also holds the engine's global render settings and screen size.

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/EngineModule.h"

namespace engine {

class Camera;

// One image copy, as a post effect asked for it.
struct BlitRecord {
    long long frame = 0;
    std::string source;
    std::string destination;
    std::string material;  // "" : a plain copy
    std::string shader;
};

class Graphics {
  public:
    // Copies `source` into `destination`, through `material` when given. Recorded.
    static void blit(RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
};

class SystemInfo {
  public:
    // Whether full-screen effects run; tests may turn it off.
    static bool supportsImageEffects();
    static void setSupportsImageEffects(bool v);
};

class RenderSystem : public EngineModule {
  public:
    RenderSettings settings;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool imageEffectsSupported = true;

    const std::vector<BlitRecord>& blits() const { return blits_; }
    void clearBlits() { blits_.clear(); }
    // The latest kMaxBlits copies are kept (the older half goes once it is full).
    static constexpr std::size_t kMaxBlits = 4096;
    void recordBlit(BlitRecord r);
    long long framesRendered() const { return frames_; }

    void render() override;
    int moduleOrder() const override { return 100; }

  private:
    std::vector<BlitRecord> blits_;
    long long frames_ = 0;
};

}  // namespace engine
