/*
 * Converts points between world, viewport and screen space, and decides from the same projection
 * whether a point would be drawn. World points first pass into camera space, where z is the depth;
 * that depth is returned unscaled in the result's z, which is what lets the inverse functions
 * recover the point. Pixel sizes come from the target texture or the screen, so the aspect follows
 * whichever is in use.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"

namespace engine {

void Camera::engineAwake() {
    Engine::get().module<RenderSystem>();
}

Camera* Camera::main() {
    for (Camera* c : Engine::get().findObjectsOfType<Camera>()) {
        if (c->enabled() && c->gameObject().compareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Engine::get().findObjectsOfType<Camera>()) {
        if (c->enabled()) out.push_back(c);
    }
    // A stable sort keeps cameras of equal depth in the order the search returned them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
    const int h = pixelHeight();
    // A view without height gets a square aspect, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::toCameraSpace(const Vector3& world) const {
    const Transform& t = transform();
    // Only position and rotation are undone, so scale on the transform does not affect depth or
    // projection.
    return Quaternion::inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    const Vector3 c = toCameraSpace(world);
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * aspect();
        // With size 5 and aspect 2 the half width is 10, so a point 5 to the right lands at x =
        // 0.75.
        return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Perspective divide by the depth; a point on the camera's plane lands at infinity.
    const float halfH = c.z * tanHalf;
    const float halfW = halfH * aspect();
    return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const Vector3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const {
    float halfH = orthographicSize;
    if (!orthographic) halfH = viewport.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfW = halfH * aspect();
    const Vector3 c{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * c;
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    // At least one pixel, so an empty view cannot divide by zero.
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    return viewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

float Camera::cullDistance(int layer) const {
    if (layer < 0 || layer >= 32) return farClipPlane;
    const float d = layerCullDistances[static_cast<std::size_t>(layer)];
    // A layer distance can only shorten the view: 1500 with a far plane of 1000 still gives 1000.
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

bool Camera::wouldRender(int layer, const Vector3& world) const {
    if (layer < 0 || layer >= 32 || (cullingMask & (1 << layer)) == 0) return false;
    const Vector3 v = worldToViewportPoint(world);
    // Points behind the camera can also project into 0..1, because the divide flips both signs, so
    // the depth test is needed beside the bounds test.
    if (v.z < nearClipPlane) return false;
    // Camera-space (3, 0, 4) is 5 away spherically but 4 by depth, so a cull distance of 4.5 drops
    // it only in spherical mode.
    const float dist = layerCullSpherical ? Vector3::distance(transform().position(), world) : v.z;
    if (dist > cullDistance(layer)) return false;
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

}  // namespace engine
