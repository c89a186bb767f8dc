/*
 * Holds an object's own state and passes lifecycle work to the engine: creation, waking, component
 * removal and scene searches all go through Engine. Activity and persistence are worked out by
 * walking up the Transform parents. Messages are delivered here, over lists of Refs collected
 * beforehand, so handlers may change the hierarchy while a message is under way.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    life_.kill();
}

GameObject& GameObject::create(std::string name) {
    return Engine::get().createObject(std::move(name));
}

GameObject& GameObject::create(std::string name, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject& go = Engine::get().createObject(std::move(name), parent);
    go.transform().setPosition(position);
    go.transform().setRotation(rotation);
    return go;
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warning("GameObject {0}: layer {1} out of range 0..31, kept {2}", name_, layer, layer_);
        return;
    }
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool value) {
    if (value == activeSelf_) return;
    Engine* e = Engine::current();
    if (!value) {
        // Asked before the flag changes, since afterwards the answer is false in any case. Under
        // an inactive parent only the flag changes, and the engine is not called.
        const bool was = activeInHierarchy();
        activeSelf_ = false;
        if (was && e) e->deactivate(*this);
    } else {
        activeSelf_ = true;
        // Asked after the flag is set; an inactive ancestor still holds the object back.
        if (activeInHierarchy() && e) e->activate(*this);
    }
}

bool GameObject::isPersistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

// The owner and hook mask are set, and the component stored, before the engine hears of it, so the
// engine sees it complete.
void GameObject::attach(std::unique_ptr<Component> c, std::uint8_t frameHooks) {
    c->gameObject_ = this;
    c->frameHooks_ = frameHooks;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (Engine* e = Engine::current()) e->onComponentAttached(ref);
}

bool GameObject::isGone(const Component& c) {
    return c.removed_;
}

void GameObject::removeComponent(Component& c) {
    if (Engine* e = Engine::current()) e->destroy(c);
}

void GameObject::sendMessage(std::string_view message, const MessageArg& arg) {
    // Snapshot: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) {
        if (!c->destroyRequested_) targets.emplace_back(c.get());
    }
    for (auto& t : targets) {
        // An earlier handler may have destroyed this target, in which case its Ref reads empty and
        // it is skipped.
        if (Component* c = t.get()) c->receiveMessage(message, arg);
    }
}

void GameObject::sendMessageUpwards(std::string_view message, const MessageArg& arg) {
    std::vector<Ref<GameObject>> chain;
    // The chain is fixed before any handler runs, so reparenting midway does not change who
    // receives the message.
    for (Transform* t = &transform_; t; t = t->parent()) chain.emplace_back(&t->gameObject());
    for (auto& g : chain) {
        if (GameObject* go = g.get()) go->sendMessage(message, arg);
    }
}

void GameObject::broadcastMessage(std::string_view message, const MessageArg& arg) {
    std::vector<Ref<GameObject>> all;
    visitDepthFirst(false, [&](const GameObject& go) {
        all.emplace_back(const_cast<GameObject*>(&go));
        // Returning false keeps the walk going; true would end it at the first object.
        return false;
    });
    for (auto& g : all) {
        if (GameObject* go = g.get()) go->sendMessage(message, arg);
    }
}

GameObject* GameObject::find(std::string_view name) {
    return Engine::get().findObject(name);
}
GameObject* GameObject::findWithTag(std::string_view tag) {
    return Engine::get().findObjectWithTag(tag);
}
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return Engine::get().findObjectsWithTag(tag);
}

}  // namespace engine
