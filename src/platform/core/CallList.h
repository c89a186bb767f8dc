#pragma once
// Calls bound in content and invoked in order: button clicks, component events, animation events.
// A call bound to an owner (a component or object) is skipped once that owner has been destroyed.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallList {
  public:
    using Fn = std::function<void(Args...)>;

    // An unowned call (content-level glue that lives for the whole run).
    void add(Fn fn, std::string label = {}) {
        entries_.push_back({std::move(fn), {}, false, std::move(label)});
    }
    // A call that lives only as long as its owner (anything with a lifeToken(): Component, GameObject).
    template <class Owner>
    void add(Owner& owner, Fn fn, std::string label = {}) {
        entries_.push_back({std::move(fn), owner.lifeToken().watch(), true, std::move(label)});
    }
    void removeAll() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::string& label(std::size_t i) const { return entries_.at(i).label; }

    // Calls every live entry in the order added. Entries added during the call run from the next call on.
    void invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e.owned) {
                auto alive = e.owner.lock();
                if (!alive || !*alive) continue;
            }
            if (e.fn) e.fn(args...);
        }
    }

  private:
    struct Entry {
        Fn fn;
        std::weak_ptr<bool> owner;
        bool owned;
        std::string label;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
