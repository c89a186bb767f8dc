#pragma once
// A small world for the skin shops: the menu hub (as a reference holder, not started), its notice
// template, a panel of skin buttons, the two buy holders, shared mission materials and preview materials
// with an emission map.

#include <gtest/gtest.h>

#include <string>

#include "menu/Evaporation.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SharedMaterials.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace skins_test {

class SkinShopWorld : public ::testing::Test {
  protected:
    SkinShopWorld() {
        engine::Log::setConsoleEnabled(false);
        engine::SharedMaterials::clear();
        engine::Shader::add("Test/Emissive", {"_Color", "_MainTex", "_EmissionMap"});
        engine::Engine::BuildScope scope(e);
        engine::GameObject& menu = e.createObject("MainMenu");
        hub = &menu.addComponent<MainMenuManager>();
        hub->setEnabled(false);  // holds the fields the shops read; its own start is not under test
        hub->EvaporationPanel = &notice;
        next = &engine::Ui::createObject("SkinSelectionNext");
        hub->skinSelectionNext = next;
        panel = &engine::Ui::createObject("Panel");
        closebtn = &engine::Ui::createObject("CloseButton");
        holder = &engine::Ui::createObject("BuyHolder");
        textHolder = &engine::Ui::createObject("BuyTextHolder");
    }
    ~SkinShopWorld() override { engine::SharedMaterials::clear(); }

    engine::MaterialPtr preview(const std::string& name) {
        return engine::Material::create(name, "Test/Emissive");
    }
    engine::Texture* texture(const std::string& name) { return &engine::Texture::create(name, 256, 256); }
    int gold() { return e.store().getInt("Gold", 0); }
    int gems() { return e.store().getInt("GemCount", 0); }

    // The text of the live notice, or "" when none shows.
    std::string notice_text() {
        auto* shown = e.findObjectOfType<Evaporation>();
        return shown && shown->EvaporationText ? shown->EvaporationText->text() : std::string{};
    }

    engine::Engine e{engine::EngineOptions::atFrameTime(0.25)};
    engine::ObjectTemplate notice{
        "UI/Evaporation", true, [](engine::GameObject& root) {
            auto& text =
                engine::Ui::createObject("EvaporationText", &root.transform()).addComponent<engine::Text>();
            root.addComponent<Evaporation>().EvaporationText = text;
        }};
    MainMenuManager* hub = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* closebtn = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* textHolder = nullptr;
};

}  // namespace skins_test
