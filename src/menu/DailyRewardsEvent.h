#pragma once
// A list of listeners of the daily rewards (a claim, the end of initialisation), each bound to a
// component: a listener whose component has gone is skipped, and a component can take its own back.

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Mirelo {

template <class... Args>
class DailyRewardsEvent {
  public:
    void AddListener(engine::Component& owner, std::function<void(Args...)> fn) {
        listeners_.push_back({engine::Ref<engine::Component>(owner), std::move(fn)});
    }
    void RemoveListener(engine::Component& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner.get() == &owner || !l.owner; });
    }
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l.owner && l.fn) l.fn(args...);
        }
    }
    std::size_t size() const { return listeners_.size(); }

  private:
    struct Listener {
        engine::Ref<engine::Component> owner;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace Mirelo
