#include "content/rig/RigBob.h"

#include <cmath>

#include "content/rig/RigAssets.h"
#include "platform/math/Mathf.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/WeaponPivot.h"

using engine::AnimationClip;
using engine::Vector3;
using engine::Vector3Curve;

namespace {

constexpr int kKeysPerLoop = 32;

// One offset vector over a loop: a sine with one cycle per loop (the stride's side-to-side sway, or a
// breath) plus a raised cosine that peaks at each of the two footsteps.
struct Wave {
    Vector3 perStride;
    Vector3 perStep;
};

Vector3Curve loopCurve(float length, float firstStep, const Wave& w) {
    Vector3Curve curve;
    for (int i = 0; i <= kKeysPerLoop; ++i) {
        const float t = length * static_cast<float>(i) / kKeysPerLoop;
        const float stride = std::sin(2.0f * engine::Mathf::PI * t / length);
        const float step =
            0.5f + 0.5f * std::cos(2.0f * engine::Mathf::PI * (t - firstStep) / (0.5f * length));
        curve.addKey(t, w.perStride * stride + w.perStep * step);
    }
    return curve;
}

struct BobSet {
    Wave camPos, camAngle, weapPos, weapAngle;
};

void addBob(AnimationClip& clip, float firstStep, const BobSet& set) {
    const float length = clip.length();
    clip.setFieldCurve<CamAndWeapAnims>("", "camPosAnim", &CamAndWeapAnims::camPosAnim,
                                        loopCurve(length, firstStep, set.camPos));
    clip.setFieldCurve<CamAndWeapAnims>("", "camAngleAnim", &CamAndWeapAnims::camAngleAnim,
                                        loopCurve(length, firstStep, set.camAngle));
    clip.setFieldCurve<CamAndWeapAnims>("", "weapPosAnim", &CamAndWeapAnims::weapPosAnim,
                                        loopCurve(length, firstStep, set.weapPos));
    clip.setFieldCurve<CamAndWeapAnims>("", "weapAngleAnim", &CamAndWeapAnims::weapAngleAnim,
                                        loopCurve(length, firstStep, set.weapAngle));
}

// Camera angles are added to the view every frame and ease back, so they are small rates; the weapon's
// angles turn the gun (and with it the shot line) by a few tenths of a degree at most.
const BobSet kWalk{
    {{0.025f, 0.0f, 0.0f}, {0.0f, -0.035f, 0.0f}},
    {{0.008f, 0.0f, 0.02f}, {0.0f, -0.012f, 0.0f}},
    {{0.004f, 0.0f, 0.0f}, {0.0f, -0.005f, 0.002f}},
    {{0.05f, 0.0f, 0.3f}, {0.0f, 0.04f, 0.0f}},
};
const BobSet kSprint{
    {{0.045f, 0.0f, 0.0f}, {0.0f, -0.06f, 0.0f}},
    {{0.014f, 0.0f, 0.035f}, {0.0f, -0.02f, 0.0f}},
    {{0.009f, 0.0f, 0.0f}, {0.0f, -0.01f, 0.004f}},
    {{0.08f, 0.0f, 0.6f}, {0.0f, 0.06f, 0.0f}},
};
const BobSet kIdle{
    {{0.0f, 0.004f, 0.0f}, {}},
    {{0.0f, 0.002f, 0.0f}, {}},
    {{0.0f, 0.0015f, 0.0f}, {}},
    {{0.0f, 0.02f, 0.0f}, {}},
};

}  // namespace

void addIdleBob(AnimationClip& clip) {
    addBob(clip, 0.0f, kIdle);
}

void addWalkBob(AnimationClip& clip, float firstStep) {
    addBob(clip, firstStep, kWalk);
}

void addSprintBob(AnimationClip& clip, float firstStep) {
    addBob(clip, firstStep, kSprint);
}

engine::AnimatorController& weaponPivotController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("WeaponPivot");
        // The gun tips up as the jump starts and dips as the player lands; at rest the offset is zero.
        const auto pitchClip = [](const char* name, float length, float peak,
                                  engine::WrapMode mode) -> AnimationClip& {
            auto& clip = AnimationClip::create(name, length, mode);
            Vector3Curve curve{{0.0f, Vector3::zero()}, {length, Vector3::zero()}};
            if (peak != 0.0f) curve.addKey(0.12f, {peak, 0.0f, 0.0f});
            clip.setFieldCurve<WeaponPivot>("", "animOffsetTarg", &WeaponPivot::animOffsetTarg, curve);
            return clip;
        };
        c.addState("Rest", &pitchClip("pivot/rest", 1.0f, 0.0f, engine::WrapMode::Loop));
        c.addState("WeaponJump", &pitchClip("pivot/weapon_jump", 0.35f, -0.4f, engine::WrapMode::Once));
        c.addState("WeaponLand", &pitchClip("pivot/weapon_land", 0.35f, 0.5f, engine::WrapMode::Once));
        for (const char* state : {"WeaponJump", "WeaponLand"}) addTriggeredOnce(c, state, "Rest");
        c.setDefaultState("Rest");
        return c;
    }();
    return controller;
}
