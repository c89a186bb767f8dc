#pragma once
// The state machine an Animator runs: parameters with defaults, and layers of states (each with a clip or
// a plain length) joined by transitions on parameters, triggers and exit times. Built by content once;
// controllers live for the whole process (identity is the pointer) so animators can swap them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // "" : from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // cross-fade length, recorded only: headless switches are immediate
    float offset = 0.0f;               // normalised start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float length = 1.0f;  // used when there is no clip
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed ("" : none)
    bool loop = false;           // used when there is no clip
    int nameHash = 0;

    float duration() const { return clip ? clip->length() : length; }
    bool looping() const { return clip ? clip->isLooping() : loop; }
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // "" : the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* findState(std::string_view stateName) const;
    int stateIndex(std::string_view stateName) const;
};

class AnimatorController {
  public:
    static AnimatorController& create(std::string name);

    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    // ---- building (content) --------------------------------------------------------------------------
    AnimatorController& addFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& addInt(std::string name, int defaultValue = 0);
    AnimatorController& addBool(std::string name, bool defaultValue = false);
    AnimatorController& addTrigger(std::string name);
    // A new layer; layer 0 ("Base Layer") exists from the start.
    int addLayer(std::string name, float defaultWeight = 0.0f);
    // A state on a layer, with a clip (its length and wrap mode) or a plain length.
    AnimatorState& addState(std::string name, AnimationClip* clip, int layer = 0);
    AnimatorState& addState(std::string name, float length, bool loop = false, int layer = 0);
    AnimatorTransition& addTransition(std::string from, std::string to,
                                      std::vector<AnimatorCondition> conditions = {}, int layer = 0);
    void setDefaultState(std::string name, int layer = 0);

    // ---- reading -------------------------------------------------------------------------------------
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const AnimatorParameter* findParameter(std::string_view name) const;
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    // Every clip used by a state, in state order.
    std::vector<AnimationClip*> animationClips() const;

  private:
    explicit AnimatorController(std::string name);
    friend struct AnimatorControllerStore;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
