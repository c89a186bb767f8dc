/*
 * Runs an AnimatorController's state machine for one object and applies the resulting clips to it.
 * Setters store values in params_; update then takes the layers in turn, advancing time, firing
 * clip events, testing transitions against those values and sampling whichever state is current
 * afterwards. The controller is only read here, while params_ and layers_ hold this animator's own
 * progress and are rebuilt together by resetToDefaults. An empty layers_ means nothing has been
 * set up, and update and play return early on it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace engine {

// Bytes are read as unsigned char so that values above 127 are not sign-extended before the XOR.
// AnimatorController::addState fills nameHash with this result.
int Animator::stringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::setController(AnimatorController* controller) {
    controller_ = controller;
    resetToDefaults();
}

// ---- parameters --------------------------------------------------------------------------------------

void Animator::warnMissing(std::string_view name) const {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    Log::warning("Parameter '{0}' does not exist on the animator of {1}", std::string(name),
                 gameObject().name());
}

// An existing entry is returned whatever its type, since `type` counts only on creation: setBool
// on a Float parameter writes b and leaves f and the Float type alone. With create true the result
// is not null, so the setters dereference it directly.
Animator::Param* Animator::param(std::string_view name, AnimatorParameterType type, bool create) {
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    if (!create) return nullptr;
    // Without a declaration the value is still kept, so code and tests read back what was set.
    if (controller_) warnMissing(name);
    Param p;
    p.type = type;
    return &params_.emplace(std::string(name), p).first->second;
}

const Animator::Param* Animator::findParam(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::logChange(std::string_view name, AnimatorParameterType type, float value) {
    // Counted apart from the log, so the total survives trimming; a reset arrives with value 0 and
    // is not counted.
    if (type == AnimatorParameterType::Trigger && value != 0.0f) {
        auto it = triggerCounts_.find(name);
        if (it == triggerCounts_.end()) it = triggerCounts_.emplace(std::string(name), 0).first;
        ++it->second;
    }
    // At 1024 entries the oldest 512 go in one erase, leaving 513 after the push, so the vector is
    // not shifted on every later call.
    if (log_.size() >= kMaxLog)
        log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kMaxLog / 2));
    log_.push_back(
        {Engine::current() ? Engine::current()->clock().frame : 0, std::string(name), type, value});
}

void Animator::setFloat(std::string_view name, float value) {
    param(name, AnimatorParameterType::Float, true)->f = value;
    logChange(name, AnimatorParameterType::Float, value);
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Param* p = param(name, AnimatorParameterType::Float, true);
    // The spring's velocity stays in the Param between calls, so easing carries on from frame to
    // frame; resetToDefaults puts it back to 0.
    p->f = Mathf::smoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
}

float Animator::getFloat(std::string_view name) const {
    const Param* p = findParam(name);
    if (!p) return 0.0f;
    return p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
}

void Animator::setInteger(std::string_view name, int value) {
    param(name, AnimatorParameterType::Int, true)->i = value;
    logChange(name, AnimatorParameterType::Int, static_cast<float>(value));
}

int Animator::getInteger(std::string_view name) const {
    const Param* p = findParam(name);
    if (!p) return 0;
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return p->type == AnimatorParameterType::Float ? Mathf::toIntSaturated(std::trunc(p->f)) : p->i;
}

void Animator::setBool(std::string_view name, bool value) {
    param(name, AnimatorParameterType::Bool, true)->b = value;
    logChange(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

bool Animator::getBool(std::string_view name) const {
    const Param* p = findParam(name);
    return p && p->b;
}

void Animator::setTrigger(std::string_view name) {
    param(name, AnimatorParameterType::Trigger, true)->b = true;
    logChange(name, AnimatorParameterType::Trigger, 1.0f);
}

void Animator::resetTrigger(std::string_view name) {
    param(name, AnimatorParameterType::Trigger, true)->b = false;
    logChange(name, AnimatorParameterType::Trigger, 0.0f);
}

bool Animator::isTriggerSet(std::string_view name) const {
    return getBool(name);
}

// Asks the controller's declarations rather than params_, so a name that was set without being
// declared gives false.
bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->findParameter(name) != nullptr;
}

int Animator::triggerCount(std::string_view name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

// ---- states ----------------------------------------------------------------------------------------

bool Animator::isInitialized() const {
    return controller_ && awake_ && gameObject().activeInHierarchy();
}

// Rebuilds params_ and layers_ from the controller, or leaves both empty without one. The log,
// trigger counts and warned names are kept. LayerState objects are replaced, so no reference to
// one may be held across this call.
void Animator::resetToDefaults() {
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        Param v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        params_[p.name] = v;
    }
    const auto& layers = controller_->layers();
    layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers_[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        // Picks the start state: no default name means index 0, and a name that is not found (-1)
        // also falls back to 0. A layer without states gets -1, which currentState turns into
        // nullptr.
        int s = layers[i].defaultState.empty() ? 0 : layers[i].stateIndex(layers[i].defaultState);
        if (s < 0 || layers[i].states.empty()) s = layers[i].states.empty() ? -1 : 0;
        enterState(static_cast<int>(i), s, 0.0f);
    }
}

void Animator::rebind() {
    resetToDefaults();
}

// The state index must be written before the currentState call, which reads it to find the
// duration. Normalised time becomes seconds: 0.25 into a 2 second state stores 0.5. With an index
// of -1 the time stays 0.
void Animator::enterState(int layer, int state, float normalizedTime) {
    LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    ls.state = state;
    ls.entered = true;
    ls.time = 0.0;
    if (const AnimatorState* s = currentState(layer))
        ls.time = static_cast<double>(normalizedTime) * s->duration();
}

// Covers a null controller, a layer out of range and a state index of -1, so callers need only
// test for nullptr.
const AnimatorState* Animator::currentState(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    const auto& states = controller_->layers()[static_cast<std::size_t>(layer)].states;
    const int s = layers_[static_cast<std::size_t>(layer)].state;
    return (s >= 0 && s < static_cast<int>(states.size())) ? &states[static_cast<std::size_t>(s)] : nullptr;
}

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;
    layers_[static_cast<std::size_t>(layer)].weight = Mathf::clamp01(weight);
}

// A speedParameter that has no entry in params_ reads as 0 through getFloat and freezes the state.
float Animator::stateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty()) v *= getFloat(s.speedParameter);
    return v;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = currentState(layer);
    if (!s) return info;
    const double dur = s->duration();
    const double t = layers_[static_cast<std::size_t>(layer)].time;
    info.name = s->name;
    info.nameHash = s->nameHash;
    // 3 seconds into a 2 second state gives 1.5. A state of zero length reads 0 until time has
    // advanced and 1 after that, so an exit time of 1 can still be reached.
    info.normalizedTime = static_cast<float>(dur > 0.0 ? t / dur : (t > 0.0 ? 1.0 : 0.0));
    info.length = static_cast<float>(dur);
    info.speed = stateSpeed(*s);
    info.loop = s->looping();
    return info;
}

bool Animator::hasState(int layer, std::string_view state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return false;
    return controller_->layers()[static_cast<std::size_t>(layer)].findState(state) != nullptr;
}

void Animator::play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!controller_ || layers_.empty()) {
        Log::warning("Animator of {0} has no controller: cannot play state {1}", gameObject().name(),
                     std::string(state));
        return;
    }
    int l = -1;
    int idx = -1;
    const auto& layers = controller_->layers();
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        idx = layers[static_cast<std::size_t>(i)].stateIndex(state);
        if (idx >= 0) {
            l = i;
            break;
        }
    }
    if (l < 0) {
        Log::warning("Animator of {0} has no state {1} (layer {2})", gameObject().name(), std::string(state),
                     layer);
        return;
    }
    if (normalizedTime) {
        enterState(l, idx, *normalizedTime);
    } else if (layers_[static_cast<std::size_t>(l)].state != idx) {
        enterState(l, idx, 0.0f);
    }
}

// The offset is passed as a present value even when defaulted, so unlike a plain play this
// restarts a state that is already current.
void Animator::crossFade(std::string_view state, float /*duration*/, int layer, float normalizedOffset) {
    play(state, layer, normalizedOffset);
}

// Every condition must hold; an empty list holds at once, leaving the exit time as the only gate.
// A parameter without an entry fails the transition in all modes, IfNot and NotEqual included.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = findParam(c.parameter);
        if (!p) return false;
        const float v = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called once the destination is known to exist, so a failed attempt leaves its triggers set.
// Layers share params_ and are evaluated in order: a trigger used up on layer 0 is already down
// when layer 1 is tested.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
    }
}

void Animator::evaluateTransitions(int layer) {
    const AnimatorState* cur = currentState(layer);
    const AnimatorLayer& def = controller_->layers()[static_cast<std::size_t>(layer)];
    const float normalized = getCurrentAnimatorStateInfo(layer).normalizedTime;
    auto tryTransition = [&](const AnimatorTransition& t) {
        // Normalised time is not wrapped, so with exitTime 0.9 a looping state passes at 1.2 as
        // well as at 0.95.
        if (t.hasExitTime && normalized < t.exitTime) return false;
        if (!conditionsHold(t)) return false;
        const int to = def.stateIndex(t.to);
        if (to < 0) {
            Log::warning("Animator transition of {0} leads to an unknown state {1}", gameObject().name(),
                         t.to);
            return false;
        }
        consumeTriggers(t);
        enterState(layer, to, t.offset);
        return true;
    };
    // Transitions from any state take priority over the current state's own.
    for (const auto& t : def.transitions) {
        if (!t.from.empty()) continue;
        // Without this check an any-state transition whose conditions stay true would re-enter its
        // own destination on each update and hold it at the offset.
        if (cur && t.to == cur->name && !t.canTransitionToSelf) continue;
        if (tryTransition(t)) return;
    }
    if (!cur) return;
    for (const auto& t : def.transitions) {
        if (t.from == cur->name && tryTransition(t)) return;
    }
}

void Animator::update(float dt) {
    if (!controller_ || layers_.empty()) return;
    // Must come before sampling, so that clips write over the restored poses instead of being
    // undone by them.
    if (human_) restoreBonePoses();
    const AnimatorController* ctrl = controller_;
    const Ref<Animator> self(this);
    const float step = dt * speed;
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorState* s = currentState(i);
        if (s) {
            LayerState& ls = layers_[static_cast<std::size_t>(i)];
            // With dt 0.02, speed 2 and a state speed of 0.5, time moves by 0.02 seconds. A zero
            // or negative step fires no events and leaves `entered` set for the first forward
            // step.
            const double delta = static_cast<double>(step) * stateSpeed(*s);
            const double from = ls.time;
            ls.time += delta;
            if (delta > 0.0) {
                const bool first = ls.entered;
                ls.entered = false;
                // Neither ls nor s is used past this call: a handler may rebind, which replaces
                // the LayerState objects, or play another state.
                if (s->clip) s->clip->fireEvents(gameObject(), from, ls.time, first);
                // An event handler may have swapped the controller or removed this animator.
                if (!self || controller_ != ctrl || layers_.empty()) return;
            }
        }
        evaluateTransitions(i);
        // Reads the state again so that a transition taken just now shows in this update's pose.
        // The stored time keeps growing; it is wrapped for sampling only.
        if (const AnimatorState* now = currentState(i); now && now->clip) {
            const float w = i == 0 ? 1.0f : layers_[static_cast<std::size_t>(i)].weight;
            now->clip->sample(gameObject(), now->clip->wrapTime(layers_[static_cast<std::size_t>(i)].time),
                              w);
        }
    }
}

// ---- humanoid ------------------------------------------------------------------------------------------

void Animator::setBonePath(HumanBodyBones bone, std::string path) {
    const auto i = static_cast<std::size_t>(bone);
    if (i >= bonePaths_.size()) return;
    bonePaths_[i] = std::move(path);
    boneMapped_[i] = true;
    bonePoses_[i] = {};
}

// The first visit stores a bone's local pose and later visits write it back. A mapped child that
// cannot be found is looked up again on the next update, so it may appear later.
void Animator::restoreBonePoses() {
    for (std::size_t i = 0; i < bonePoses_.size(); ++i) {
        if (!boneMapped_[i]) continue;
        BonePose& pose = bonePoses_[i];
        if (GameObject* bone = pose.bone.get()) {
            // A bone already in its pose is left alone: each write refreshes the bone's whole subtree.
            Transform& t = bone->transform();
            if (t.localPosition() != pose.localPosition) t.setLocalPosition(pose.localPosition);
            if (t.localRotation() != pose.localRotation) t.setLocalRotation(pose.localRotation);
            continue;
        }
        if (Transform* t = getBoneTransform(static_cast<HumanBodyBones>(i))) {
            pose = {Ref<GameObject>(&t->gameObject()), t->localPosition(), t->localRotation()};
        }
    }
}

Transform* Animator::getBoneTransform(HumanBodyBones bone) const {
    const auto i = static_cast<std::size_t>(bone);
    if (!human_ || i >= bonePaths_.size() || !boneMapped_[i]) return nullptr;
    if (bonePaths_[i].empty()) return &transform();
    return transform().find(bonePaths_[i]);
}

std::unique_ptr<Component> Animator::clone() const {
    // Copies all members, then drops the run-time ones; the empty layers_ is what makes
    // engineAwake build the defaults for the copy.
    auto copy = std::make_unique<Animator>(*this);
    copy->params_.clear();
    copy->layers_.clear();
    copy->log_.clear();
    copy->triggerCounts_.clear();
    copy->warned_.clear();
    // The copied Refs point at the source's bones, and restoring through them would move the
    // original instead of the copy.
    copy->bonePoses_.assign(bonePoses_.size(), BonePose{});
    copy->awake_ = false;
    copy->wasDisabled_ = false;
    return copy;
}

// ---- engine hooks --------------------------------------------------------------------------------------

void Animator::engineAwake() {
    awake_ = true;
    Engine::get().module<AnimationSystem>().add(*this);
    // Layers already built by setController are kept, so a play or parameter set made before
    // waking is not lost.
    if (controller_ && layers_.empty()) resetToDefaults();
}

void Animator::engineEnable() {
    // The reset waits for the next enable, so values stay readable while the object is off, but
    // those set meanwhile are dropped unless keepStateOnDisable is true. An enable with no disable
    // before it resets nothing.
    if (wasDisabled_ && !keepStateOnDisable) resetToDefaults();
    wasDisabled_ = false;
}

void Animator::engineDisable() {
    wasDisabled_ = true;
}

}  // namespace engine
