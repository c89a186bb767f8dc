#pragma once
// The gift boxes of the menu: loads them when created, claims one (the random reward, its popup, the
// cooldown) and saves them all when the application pauses or quits and when the manager is disabled.

#include <string>
#include <vector>

#include "menu/GiftBox.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GiftBoxManager : public engine::Component {
  public:
    static engine::Ref<GiftBoxManager> Instance;

    std::vector<GiftBox> boxes;  // editor-set

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;  // claims Instance (a second copy removes its object), then LoadBoxes
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    // ---- boxes -----------------------------------------------------------------------------------------
    void ClaimBox(const std::string& boxID);
    void LoadBoxes();
    void SaveAllBoxes();
    // The first box with that id, or nullptr.
    GiftBox* findBox(const std::string& boxID);
};
