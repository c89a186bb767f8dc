#pragma once
// The engine and camera helper the render tests share, and a post effect that counts its frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/PostEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"

namespace engine::render_test {

class RenderFixture : public ::testing::Test {
  protected:
    Engine engine;

    Camera& makeCamera(const char* name, const char* tag = "MainCamera") {
        GameObject& go = engine.createObject(name);
        go.setTag(tag);
        return go.addComponent<Camera>();
    }
};

// A full-screen effect that copies through its material and counts its frames.
class Tint : public PostEffect {
  public:
    MaterialPtr material = Material::create("TintFx", "Unlit/Color");
    int frames = 0;
    int lastWidth = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++frames;
        lastWidth = source.width();
        Graphics::blit(source, destination, material.get());
    }
};

}  // namespace engine::render_test
