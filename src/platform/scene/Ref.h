#pragma once
// Weak handles to engine objects. A Ref reads empty once its target has been destroyed, so a reference
// kept across frames can never reach freed memory.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Every GameObject and Component carries one LifeToken; Refs watch it.
class LifeToken {
  public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { kill(); }

    void kill() {
        if (alive_) {
            *alive_ = false;
            alive_.reset();
        }
    }
    std::weak_ptr<bool> watch() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        if (target) {
            life_ = target->lifeToken().watch();
        } else {
            life_.reset();
        }
    }

    // The target, or nullptr when it was never set or has been destroyed.
    T* get() const {
        if (!ptr_) return nullptr;
        auto alive = life_.lock();
        return (alive && *alive) ? ptr_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    template <class U>
    friend class Ref;

    T* checked() const {
        T* p = get();
        if (!p) throw std::logic_error("dereferenced an empty engine reference");
        return p;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<bool> life_;
};

}  // namespace engine
