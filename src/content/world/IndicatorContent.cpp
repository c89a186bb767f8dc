/*
 * Builds the default indicator panel, a marker and an arrow under one root, and hooks a viewer to
 * a camera. registerIndicatorTemplates binds buildPanel to the panel's path, and
 * addIndicatorViewer looks the panel up by that same path, so registration has to come first.
 */
#include "content/world/IndicatorContent.h"

#include <string>

#include "content/Layers.h"
#include "missions/IndicatorPanel.h"
#include "missions/IndicatorViewer.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace {

// Looks the sprite up by name and creates it only when absent, so repeated panels share one;
// `size` counts only on that first creation.
engine::Sprite* sprite(std::string_view name, int size) {
    if (engine::Sprite* found = engine::Sprite::find(name)) return found;
    return &engine::Sprite::create(std::string(name), size, size);
}

engine::GameObject& part(engine::GameObject& root, const char* name, const char* art, int size) {
    engine::GameObject& go = engine::Ui::createObject(name, &root.transform());
    go.setLayer(Layers::Indicators);
    go.getComponent<engine::RectTransform>()->setSizeDelta({float(size), float(size)});
    auto& image = go.addComponent<engine::Image>();
    image.setSprite(sprite(art, size));
    // The image takes no part in UI raycasts, so touches pass through it.
    image.raycastTarget = false;
    return go;
}

void buildPanel(engine::GameObject& root) {
    root.setLayer(Layers::Indicators);
    root.addComponent<engine::RectTransform>().setSizeDelta({64.0f, 64.0f});
    auto& panel = root.addComponent<IndicatorPanel>();
    panel.OnScreen = &part(root, "OnScreen", "Indicator/Marker", 64);
    panel.OffScreen = &part(root, "OffScreen", "Indicator/Arrow", 48);
}

}  // namespace

void registerIndicatorTemplates() {
    engine::Resources::add({std::string(kIndicatorPanelPath), true, &buildPanel});
}

void addIndicatorViewer(engine::Camera& camera) {
    auto& viewer = camera.gameObject().addComponent<IndicatorViewer>();
    viewer.ViewerCamera = &camera;
    viewer.DefaultIndicatorPanel = engine::Resources::load(kIndicatorPanelPath);
}
