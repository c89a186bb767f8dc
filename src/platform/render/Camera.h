#pragma once
// A view into the scene: projection settings, culling, and the projections from world space to the
// viewport (0..1) and to the screen (pixels). The camera looks along its transform's +z, with +x right
// and +y up. Post effects on the camera's object run after it renders (see PostEffect).

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = -1;  // every layer
    // Per-layer far distances; 0 means the far plane.
    std::array<float, 32> layerCullDistances{};
    bool layerCullSpherical = false;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    RenderTexture* targetTexture = nullptr;
    float depth = 0.0f;  // render order, lower first

    // ---- look-ups ------------------------------------------------------------------------------------
    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, by depth then creation order.
    static std::vector<Camera*> allCameras();

    // ---- size ------------------------------------------------------------------------------------------
    // The target texture's size, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // ---- projections ------------------------------------------------------------------------------
    // x and y in 0..1 across the view (0.5, 0.5 the centre), z the distance in front of the camera along
    // its forward axis (negative behind it).
    Vector3 worldToViewportPoint(const Vector3& world) const;
    // The same in pixels, (0, 0) lower left.
    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    // Distance at which a layer is culled: its cull distance, or the far plane when that is 0.
    float cullDistance(int layer) const;
    // Whether an object on `layer` at `world` would be drawn: in the culling mask, within the layer's
    // distance, and inside the view.
    bool wouldRender(int layer, const Vector3& world) const;

    // ---- recorded rendering ------------------------------------------------------------------------
    long long renderedFrames() const { return renderedFrames_; }

  protected:
    void engineAwake() override;  // makes sure the rendering phase runs

  private:
    friend class RenderSystem;
    Vector3 toCameraSpace(const Vector3& world) const;
    long long renderedFrames_ = 0;
};

}  // namespace engine
