#pragma once
// The four pools of ready-made HUD popups (damage numbers, kill coins, head-shot and body-shot badges).
// An item is free while its object is inactive; no popup is created during play.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

class ObjectPoolManager : public engine::Component {
  public:
    static engine::Ref<ObjectPoolManager> objectPoolManager;  // the last one to wake

    // ---- editor -------------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> uiDamageTextPoolObject;
    std::vector<engine::Ref<engine::GameObject>> uiKillTextPoolObject;
    std::vector<engine::Ref<engine::GameObject>> uiHeadshotImagePoolObject;
    std::vector<engine::Ref<engine::GameObject>> uiBodyshotImagePoolObject;
    int AmountToPool = 0;
    const engine::ObjectTemplate* uiDamageTextObject = nullptr;
    const engine::ObjectTemplate* uiKillTextObject = nullptr;
    const engine::ObjectTemplate* uiHeadshotImageObject = nullptr;
    const engine::ObjectTemplate* uiBodyshotImageObject = nullptr;

    // ---- a free item of each list, or null when all are in use ---------------------------------------
    engine::GameObject* getuiDamageTextPoolObject();
    engine::GameObject* getuiKillTextPoolObject();
    engine::GameObject* getuiHeadshotImagePoolObject();
    engine::GameObject* getuiBodyshotImagePoolObject();

    void Awake() override;

  private:
    static engine::GameObject* firstFree(const std::vector<engine::Ref<engine::GameObject>>& list);
};
