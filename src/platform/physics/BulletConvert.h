#pragma once
// Conversions between the engine's vectors and quaternions and Bullet's, for the physics folder's sources.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

inline btVector3 bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 toV(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion toQ(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine
