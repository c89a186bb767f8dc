#pragma once
// The process-wide random source. Deterministic for a given seed on every platform: the bits
// come from a 32-bit Mersenne Twister and are mapped to numbers here, not by the standard
// distributions (whose output differs between library implementations).
//
// Tests can script the exact [0, 1] values that the next value()/range() calls return.

#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

class Random {
  public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    // ---- seeding
    static void initState(uint32_t seed);
    // Back to the start of the last seed's sequence; called when the application starts.
    // A pending script is kept.
    static void reset();
    static uint32_t seed();

    // ---- numbers
    // Uniform in [0, 1]; both 0 and 1 can come out.
    static float value();
    // Uniform in [min, max], both ends included: min + value() * (max - min).
    static float range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    static int range(int min, int maxExclusive);

    // ---- geometry
    static Vector3 insideUnitSphere();  // uniform in the ball, three draws
    static Vector2 insideUnitCircle();  // uniform in the disc, two draws
    static Vector3 onUnitSphere();      // uniform on the sphere, two draws
    static Quaternion rotation();       // uniform orientation, three draws

    // ---- scripting for tests
    // The next draws take these values in order (clamped to [0, 1]), replacing any earlier script;
    // int ranges map a value v to min + floor(v * (max - min)), at most max - 1. When the script runs out the
    // generator resumes.
    static void script(std::vector<float> values);
    static void clearScript();
    static int scriptedRemaining();

  private:
    Random() = delete;
};

}  // namespace engine
