#pragma once
// Runs an AnimatorController on an object: parameters (int, float, bool, trigger; a damped float set), one
// current state per layer with its normalised time, layer weights and speed, humanoid bones mapped to
// child transforms, clip events and clip curves. Advanced by the AnimationSystem module in the animation
// phase with scaled frame time (or unscaled, by update mode).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/StringMap.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class Transform;

enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Count
};
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;  // whole part: completed passes; keeps growing past 1 for any state
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;
    bool isName(std::string_view n) const { return name == n; }
};

// One parameter set, kept for tests (damped float sets are not kept: they come every frame).
struct AnimatorParameterChange {
    long long frame = 0;
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0.0f;  // ints, bools (0/1) and triggers (1 set, 0 reset) as floats
};

class Animator : public Component {
  public:
    static int stringToHash(std::string_view name);

    // ---- editor values -----------------------------------------------------------------------------
    AnimatorController* runtimeAnimatorController() const { return controller_; }
    // Swapping the controller resets states and parameters to its defaults.
    void setController(AnimatorController* controller);
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Keep states and parameters when the object is switched off and on (off: they reset, as on a fresh
    // animator).
    bool keepStateOnDisable = false;

    // ---- parameters -------------------------------------------------------------------------------
    void setFloat(std::string_view name, float value);
    // Eases the parameter toward `value` with a critically damped spring of `dampTime` over `deltaTime`.
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    // The latest kMaxLog sets (the older half goes once it is full).
    static constexpr std::size_t kMaxLog = 1024;
    const std::vector<AnimatorParameterChange>& parameterLog() const { return log_; }
    // Times the trigger was set since creation (consumed or not).
    int triggerCount(std::string_view name) const;

    // ---- states and layers -------------------------------------------------------------------------
    // A controller is set and the object has woken.
    bool isInitialized() const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);  // the base layer stays at 1
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    bool isInTransition(int /*layer*/) const { return false; }  // cross-fades are immediate headless
    bool hasState(int layer, std::string_view state) const;
    // Jumps to a state; without a normalised time a state already current keeps its time. Layer -1: the
    // first layer holding that state. An unknown state logs a warning and changes nothing.
    void play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Cross-fades are immediate: like play from `normalizedOffset`.
    void crossFade(std::string_view state, float duration, int layer = -1, float normalizedOffset = 0.0f);
    // States and parameters back to the controller's defaults.
    void rebind();
    // Advances by dt seconds now (the module calls this each frame with the frame time).
    void update(float dt);

    // ---- humanoid skeleton ----------------------------------------------------------------------------
    bool isHuman() const { return human_; }
    void setHuman(bool human) { human_ = human; }
    // Content maps a bone to a child path (or "" for the animated object itself). Each mapped bone's
    // local pose, as found at its first evaluation, is restored at the start of every evaluation, so an
    // offset added on top of a frame's animation (in LateUpdate) lasts that frame only.
    void setBonePath(HumanBodyBones bone, std::string path);
    // The transform of a mapped bone, or nullptr (not humanoid, unmapped, or the child is missing).
    Transform* getBoneTransform(HumanBodyBones bone) const;

    // The copy keeps the editor values (controller, speed, modes, humanoid mapping) and starts from the
    // controller's defaults, as a fresh animator does.
    std::unique_ptr<Component> clone() const override;

  protected:
    void engineAwake() override;
    void engineEnable() override;
    void engineDisable() override;

  private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // damped sets
    };
    struct LayerState {
        int state = -1;       // index into the controller layer's states
        double time = 0.0;    // seconds into the state (unwrapped)
        bool entered = true;  // no frame advanced since entering: an event at 0 still fires
        float weight = 1.0f;
    };

    Param* param(std::string_view name, AnimatorParameterType type, bool create);
    const Param* findParam(std::string_view name) const;
    void warnMissing(std::string_view name) const;
    void resetToDefaults();
    void enterState(int layer, int state, float normalizedTime);
    bool conditionsHold(const AnimatorTransition& t) const;
    void consumeTriggers(const AnimatorTransition& t);
    void evaluateTransitions(int layer);
    float stateSpeed(const AnimatorState& s) const;
    const AnimatorState* currentState(int layer) const;
    void logChange(std::string_view name, AnimatorParameterType type, float value);
    void restoreBonePoses();

    AnimatorController* controller_ = nullptr;
    StringMap<Param> params_;
    std::vector<LayerState> layers_;
    std::vector<AnimatorParameterChange> log_;
    StringMap<int> triggerCounts_;
    mutable std::vector<std::string> warned_;
    bool human_ = false;
    std::vector<std::string> bonePaths_ = std::vector<std::string>(static_cast<int>(HumanBodyBones::Count));
    std::vector<bool> boneMapped_ = std::vector<bool>(static_cast<int>(HumanBodyBones::Count), false);
    struct BonePose {
        Ref<GameObject> bone;  // empty until the bone's first evaluation
        Vector3 localPosition;
        Quaternion localRotation;
    };
    std::vector<BonePose> bonePoses_ = std::vector<BonePose>(static_cast<int>(HumanBodyBones::Count));
    bool awake_ = false;
    bool wasDisabled_ = false;
};

}  // namespace engine
