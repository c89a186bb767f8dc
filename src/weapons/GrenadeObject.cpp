/*
 * Times the fuse from each enable, then sets off the explosive through its ordinary damage path.
 */
#include "weapons/GrenadeObject.h"

#include "platform/scene/Time.h"
#include "weapons/ExplosiveObject.h"

void GrenadeObject::OnEnable() {
    startTime = engine::Time::time();
    if (!ExplosiveObjectComponent) ExplosiveObjectComponent = getComponent<ExplosiveObject>();
}

void GrenadeObject::Update() {
    if (!ExplosiveObjectComponent || engine::Time::time() <= startTime + fuseTimeAmt) return;
    // One point more than remains: 100 points take 101 and end at -1.
    ExplosiveObjectComponent->ApplyDamage(ExplosiveObjectComponent->hitPoints + 1.0f);
}
