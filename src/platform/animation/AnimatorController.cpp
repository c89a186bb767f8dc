/*
 * Builds and stores the controllers that animators read. Content calls create, then adds
 * parameters, layers, states and transitions; these refer to each other by name, and the names are
 * resolved only when an Animator looks them up. Adding a state or transition returns a reference
 * into a vector, so its remaining fields must be set before the next one of that kind is added to
 * the same layer.
 */
#include "platform/animation/AnimatorController.h"

#include <deque>
#include <memory>

#include "platform/animation/Animator.h"

namespace engine {

// Owns the controllers through unique_ptr, so growth of the deque moves no controller and the
// references from create stay valid.
struct AnimatorControllerStore {
    static std::deque<std::unique_ptr<AnimatorController>>& all() {
        static std::deque<std::unique_ptr<AnimatorController>> store;
        return store;
    }
};

const AnimatorState* AnimatorLayer::findState(std::string_view stateName) const {
    const int i = stateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

// The first match wins, so of two states sharing a name only the earlier is found. Returns -1 when
// there is none.
int AnimatorLayer::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.push_back(AnimatorLayer{"Base Layer", 1.0f, {}, {}, {}});
}

AnimatorController& AnimatorController::create(std::string name) {
    auto& all = AnimatorControllerStore::all();
    all.push_back(std::unique_ptr<AnimatorController>(new AnimatorController(std::move(name))));
    return *all.back();
}

AnimatorController& AnimatorController::addFloat(std::string name, float defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Float, defaultValue, 0, false});
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Int, 0.0f, defaultValue, false});
    return *this;
}
AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, 0.0f, 0, defaultValue});
    return *this;
}
AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f, 0, false});
    return *this;
}

int AnimatorController::addLayer(std::string name, float defaultWeight) {
    layers_.push_back(AnimatorLayer{std::move(name), defaultWeight, {}, {}, {}});
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorState& AnimatorController::addState(std::string name, AnimationClip* clip, int layer) {
    // `at` throws std::out_of_range for a bad index; -1 becomes a huge size_t and is caught the
    // same way.
    auto& l = layers_.at(static_cast<std::size_t>(layer));
    AnimatorState s;
    // Hashed before the move below takes the contents of name.
    s.nameHash = Animator::stringToHash(name);
    s.name = std::move(name);
    s.clip = clip;
    l.states.push_back(std::move(s));
    return l.states.back();
}

AnimatorState& AnimatorController::addState(std::string name, float length, bool loop, int layer) {
    AnimatorState& s = addState(std::move(name), nullptr, layer);
    // A length of -1 becomes 0, which getCurrentAnimatorStateInfo handles without dividing.
    s.length = length > 0.0f ? length : 0.0f;
    s.loop = loop;
    return s;
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions, int layer) {
    auto& l = layers_.at(static_cast<std::size_t>(layer));
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    // Order of addition is priority: evaluateTransitions takes the first that passes, trying those
    // with an empty `from` before the rest.
    l.transitions.push_back(std::move(t));
    return l.transitions.back();
}

// Stores the name alone, so it may be called before the state is added; resetToDefaults looks it
// up.
void AnimatorController::setDefaultState(std::string name, int layer) {
    layers_.at(static_cast<std::size_t>(layer)).defaultState = std::move(name);
}

const AnimatorParameter* AnimatorController::findParameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// A clip used by two states appears twice, and states with a plain length add nothing.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (const auto& l : layers_) {
        for (const auto& s : l.states) {
            if (s.clip) out.push_back(s.clip);
        }
    }
    return out;
}

}  // namespace engine
