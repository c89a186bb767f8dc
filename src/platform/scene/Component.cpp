/*
 * Handles a component's enabled state, its copying and the table of names it answers. Routines and
 * delayed calls are not kept here: they are passed to the running Engine with this component as
 * host, and Engine::get throws when there is none. The expose and answer methods fill the table
 * that startRoutine by name, invokeRepeating without a function and receiveMessage read, so a name
 * must be registered before it is used.
 */
#include "platform/scene/Component.h"

#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Engine.h"

namespace engine {

// frameHooks_ and copier_ describe the type, so they hold for the copy too, and a clone can itself
// be cloned. Members not listed start from their defaults, gameObject_ as null.
Component::Component(const Component& other)
    : enabled_(other.enabled_), frameHooks_(other.frameHooks_), copier_(other.copier_) {}

Component::~Component() {
    life_.kill();
}

std::unique_ptr<Component> Component::clone() const {
    return copier_ ? copier_(*this) : nullptr;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
std::string Component::typeName() const {
    // typeid of a polymorphic object gives its most derived type, so a subclass reports its own
    // name without overriding anything.
    return simpleTypeName(typeid(*this));
}
std::string Component::qualifiedTypeName() const {
    return engine::qualifiedTypeName(typeid(*this));
}

void Component::setEnabled(bool value) {
    // Setting the same value again stops here, so the engine hears only of real changes.
    if (value == enabled_) return;
    enabled_ = value;
    // Uses current() and not get(), which would throw: without an engine the flag is still stored.
    Engine* e = Engine::current();
    if (!e) return;
    if (value) {
        e->enableComponent(*this);
    } else {
        e->disableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // gameObject_ is tested before it is used, so an unattached component gives false.
    return enabled_ && !destroyRequested_ && gameObject_ && gameObject_->activeInHierarchy();
}

// ---- routines -------------------------------------------------------------------------------------

RoutineHandle Component::startRoutine(Routine routine) {
    return Engine::get().startRoutine(*this, {}, std::move(routine));
}

RoutineHandle Component::startRoutine(std::string_view name, Routine routine) {
    return Engine::get().startRoutine(*this, std::string(name), std::move(routine));
}

RoutineHandle Component::startRoutine(std::string_view name) {
    const Named* n = findNamed(name);
    if (!n || !n->routine) {
        Log::warning("{0}.startRoutine: no routine named \"{1}\" on {2}", typeName(), name, this->name());
        return {};
    }
    // The factory runs at each start, so every run gets a Routine of its own.
    return Engine::get().startRoutine(*this, std::string(name), n->routine());
}

void Component::stopRoutine(const RoutineHandle& handle) {
    Engine::get().stopRoutine(handle);
}
void Component::stopRoutine(std::string_view name) {
    Engine::get().stopRoutines(*this, name);
}
void Component::stopAllRoutines() {
    Engine::get().stopAllRoutines(*this);
}
int Component::runningRoutineCount() const {
    return Engine::get().routineCount(*this);
}

// ---- delayed calls --------------------------------------------------------------------------------

void Component::invoke(std::string_view name, float delay, std::function<void()> fn) {
    invokeRepeating(name, delay, -1.0f, std::move(fn));
}

void Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    if (!fn) {
        const Named* n = findNamed(name);
        if (!n || !n->method) {
            Log::warning("{0}.invoke: no method named \"{1}\" on {2}", typeName(), name, this->name());
            return;
        }
        // This is a copy, so exposing another method under the name later does not change a call
        // already scheduled.
        fn = n->method;
    }
    Engine::get().invoke(*this, std::string(name), delay, period, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
    Engine::get().cancelInvoke(*this, name);
}
void Component::cancelInvoke() {
    Engine::get().cancelInvoke(*this, {});
}
bool Component::isInvoking(std::string_view name) const {
    return Engine::get().isInvoking(*this, name);
}

// ---- names ----------------------------------------------------------------------------------------

const Component::Named* Component::findNamed(std::string_view name) const {
    // The result points into named_, so it must not be kept across a call that may register a
    // name, since growth moves the entries.
    for (const auto& n : named_) {
        if (n.name == name) return &n;
    }
    return nullptr;
}

void Component::exposeRoutine(std::string name, std::function<Routine()> factory) {
    for (auto& n : named_) {
        // One name has one entry with separate places for method, routine and message. Exposing a
        // method "Fire" and then answering the message "Fire" fills two places of the same entry.
        if (n.name == name) {
            n.routine = std::move(factory);
            return;
        }
    }
    named_.push_back({std::move(name), {}, std::move(factory), {}});
}

void Component::exposeMethod(std::string name, std::function<void()> fn) {
    for (auto& n : named_) {
        if (n.name == name) {
            n.method = std::move(fn);
            return;
        }
    }
    named_.push_back({std::move(name), std::move(fn), {}, {}});
}

void Component::answerMessage(std::string name, std::function<void(const MessageArg&)> fn) {
    for (auto& n : named_) {
        if (n.name == name) {
            n.message = std::move(fn);
            return;
        }
    }
    named_.push_back({std::move(name), {}, {}, std::move(fn)});
}

bool Component::receiveMessage(std::string_view name, const MessageArg& arg) {
    const Named* n = findNamed(name);
    if (!n) return false;
    if (n->message) {
        // The handler is copied before it runs because it may register names itself, which could
        // replace this function or move the table under it.
        auto fn = n->message;
        fn(arg);
        return true;
    }
    if (n->method) {
        auto fn = n->method;
        fn();
        return true;
    }
    // Neither a method nor a routine receives the argument; only a message handler does.
    if (n->routine) {
        startRoutine(name);
        return true;
    }
    return false;
}

}  // namespace engine
