/*
 * Implements the frame's camera pass and the static accessors for fog, screen size and image
 * effect support, which all read or write the one RenderSystem module of the running engine.
 * render() counts a frame for each camera and passes temporary images through the post effects on
 * its object. An effect that calls Graphics::blit() leaves a record of names in a bounded list; no
 * pixels are copied here.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PostEffect.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
RenderSystem& system() {
    return Engine::get().module<RenderSystem>();
}
}  // namespace

// ---- global settings ------------------------------------------------------------------------------------

RenderSettings& RenderSettings::current() {
    return system().settings;
}

float RenderSettings::fogFactor(float distance) const {
    if (!fog) return 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // An empty or reversed range would divide by zero or flip the ramp, so it becomes a
            // hard edge at fogEndDistance.
            if (span <= 0.0f) return distance >= fogEndDistance ? 0.0f : 1.0f;
            // With start 0 and end 300, a distance of 75 gives 225 / 300 = 0.75.
            return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
        }
        case FogMode::Exponential:
            return std::clamp(std::exp(-fogDensity * distance), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            // With density 0.01, a distance of 100 gives x = 1 and a factor of about 0.37.
            const float x = fogDensity * distance;
            return std::clamp(std::exp(-x * x), 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

int Screen::width() {
    return system().screenWidth;
}
int Screen::height() {
    return system().screenHeight;
}
void Screen::setResolution(int width, int height) {
    // Sizes are kept at 1 or more, so zero or negative input cannot produce an empty screen.
    system().screenWidth = std::max(width, 1);
    system().screenHeight = std::max(height, 1);
}

bool SystemInfo::supportsImageEffects() {
    return system().imageEffectsSupported;
}
void SystemInfo::setSupportsImageEffects(bool v) {
    system().imageEffectsSupported = v;
}

void Graphics::blit(RenderTexture& source, RenderTexture& destination, const Material* material) {
    BlitRecord r;
    r.frame = Engine::get().clock().frame;
    // The record owns copies of the names, so it stays readable after the textures are released.
    r.source = source.name();
    r.destination = destination.name();
    if (material) {
        r.material = material->name();
        r.shader = material->shaderName();
    }
    system().recordBlit(std::move(r));
}

void RenderSystem::recordBlit(BlitRecord r) {
    if (blits_.size() >= kMaxBlits) {
        // Dropping 2048 of the 4096 records at once means the costly shift of the vector happens
        // only once in 2048 further copies.
        blits_.erase(blits_.begin(), blits_.begin() + static_cast<std::ptrdiff_t>(kMaxBlits / 2));
    }
    blits_.push_back(std::move(r));
}

// ---- the frame's rendering ------------------------------------------------------------------------------

void RenderSystem::render() {
    ++frames_;
    for (Camera* cam : Camera::allCameras()) {
        // An effect may destroy its own camera; this reference lets the loop notice that and stop
        // before running another effect.
        const Ref<Camera> alive(cam);
        ++cam->renderedFrames_;
        // The effects are held by reference object too, so one that is destroyed by an earlier
        // effect reads as null below.
        std::vector<Ref<PostEffect>> effects;
        for (PostEffect* e : cam->gameObject().getComponents<PostEffect>()) effects.emplace_back(e);
        if (effects.empty()) continue;
        // Each effect reads the previous one's output; the last writes the camera's target.
        const int w = cam->pixelWidth();
        const int h = cam->pixelHeight();
        RenderTexture* src = RenderTexture::getTemporary(w, h, 24);
        for (std::size_t i = 0; i < effects.size(); ++i) {
            PostEffect* e = effects[i].get();
            // A skipped effect leaves src unchanged, so the next one reads the image the skipped
            // one would have read.
            if (!e || !e->isActiveAndEnabled() || e->isDestroyed()) continue;
            RenderTexture* dst = RenderTexture::getTemporary(w, h, 24);
            try {
                e->OnRenderImage(*src, *dst);
            } catch (const std::exception& ex) {
                Log::error("Exception in the post effect {0} on {1}: {2}", e->typeName(),
                           e->gameObject().name(), ex.what());
            }
            // The input is released as soon as it has been read, so a camera holds at most two
            // temporaries at a time.
            RenderTexture::releaseTemporary(src);
            src = dst;
            if (!alive) break;
        }
        // One temporary is left on each path, whether the effects ran, were all skipped or the
        // loop broke off early.
        RenderTexture::releaseTemporary(src);
    }
}

}  // namespace engine
