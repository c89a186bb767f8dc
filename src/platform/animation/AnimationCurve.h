/*
 * Stores keys for any value type that can be added, subtracted and scaled by a float. evaluate
 * relies on the keys being sorted with distinct times, which addKey ensures for every key put in.
 */
#pragma once
// Keyframed values over time, linearly interpolated and held flat before the first and after the last key.

#include <initializer_list>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

template <class V>
struct Keyframe {
    float time = 0.0f;
    V value{};
};

template <class V>
class Curve {
  public:
    Curve() = default;
    // Keys may be listed in any order; of two at the same time, the last one stands.
    Curve(std::initializer_list<Keyframe<V>> keys) {
        for (const auto& k : keys) addKey(k.time, k.value);
    }

    // Keys stay sorted by time; a key at an existing time replaces it.
    void addKey(float time, const V& value) {
        auto it = keys_.begin();
        while (it != keys_.end() && it->time < time) ++it;
        if (it != keys_.end() && it->time == time) {
            it->value = value;
        } else {
            keys_.insert(it, Keyframe<V>{time, value});
        }
    }
    const std::vector<Keyframe<V>>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // The last key's time, not the distance between keys: keys at 1 and 3 give 3.
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    V evaluate(float time) const {
        if (keys_.empty()) return V{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const auto& b = keys_[i];
            if (time <= b.time) {
                const auto& a = keys_[i - 1];
                const float span = b.time - a.time;
                // Keys at 1 and 3 with values 10 and 20, read at 1.5, give t = 0.25 and the result
                // 12.5.
                const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
                return a.value + (b.value - a.value) * t;
            }
        }
        return keys_.back().value;
    }

  private:
    std::vector<Keyframe<V>> keys_;
};

using AnimationCurve = Curve<float>;
using Vector3Curve = Curve<Vector3>;

}  // namespace engine
