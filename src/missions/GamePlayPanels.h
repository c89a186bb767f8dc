#pragma once
// Small helpers the gameplay manager's two sources share: the settings store, a text or an object that
// may be missing (content may leave a panel out), and the remote switches.

#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/FbAnalytics.h"

namespace gameplay_panels {

inline engine::SettingsStore& store() {
    return engine::Engine::get().store();
}

inline void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

inline void setText(const engine::Ref<engine::Text>& text, int value) {
    setText(text, std::to_string(value));
}

inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// A remote switch; off while the analytics service is not there.
inline bool remoteSwitch(const char* key) {
    FbAnalytics* analytics = FbAnalytics::Instance.get();
    return analytics && analytics->GetBool(key, false);
}

}  // namespace gameplay_panels
