/*
 * Times a bullet mark from InitializeDecal, which has to run on every hand-out to restore full
 * opacity and set a new deadline. Update then lowers the alpha and finally gives the parent object
 * back.
 */
#include "weapons/FadeOutDecals.h"

#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "weapons/TazmoObjectPool.h"

void FadeOutDecals::Awake() {
    RendererComponent = getComponent<engine::Renderer>();
    if (engine::Transform* parent = transform().parent()) parentObj = &parent->gameObject();
}

void FadeOutDecals::InitializeDecal() {
    // Holds the end of the fully visible time, not its beginning.
    startTime = engine::Time::time() + static_cast<float>(markDuration);
    tempColor.a = 1.0f;
    if (engine::Renderer* r = RendererComponent.get()) r->material()->setColor(tempColor);
}

void FadeOutDecals::Update() {
    const float now = engine::Time::time();
    if (now < startTime) return;
    // Alpha loses 1 per second, so the fade takes about one second.
    tempColor.a = engine::Mathf::clamp(tempColor.a - engine::Time::deltaTime(), 0.0f, 255.0f);
    if (engine::Renderer* r = RendererComponent.get()) r->material()->setColor(tempColor);
    // Counted from the fade's start: with a duration of 10, a mark made at 0 fades from 10 and is
    // returned at 20.
    if (now - startTime < static_cast<float>(markDuration)) return;
    engine::GameObject* holder = parentObj.get();
    if (!holder) return;
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (pools && poolIndex >= 0) {
        pools->RecyclePooledObj(poolIndex, holder);
    } else {
        holder->setActive(false);
    }
}
