#pragma once
// A live picture of a dinosaur in its indicator's marker: a small orthographic camera beside the
// dinosaur renders into a temporary texture that an image under the marker shows.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace engine
class IndicatorPanel;
class IndicatorTarget;

class IndicatorTargetCamera : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::Vector3 CameraPositionOffset{0.0f, 0.0f, -2.0f};
    engine::Vector3 CameraRotationOffset;  // degrees
    int CameraFarclipDistance = 4;
    float CameraViewSize = 1.5f;
    int TargetResolution = 128;
    int TargetLayer = 1;  // layer mask: the first layer

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<IndicatorTarget> ITarget;
    engine::Ref<IndicatorPanel> IPanel;
    engine::Ref<engine::GameObject> targetCamGO;
    engine::Ref<engine::RawImage> targetCameraIndicator;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::RenderTexture* renderTexture() const { return texture_; }

  private:
    engine::Routine CreateCamera();

    engine::RenderTexture* texture_ = nullptr;  // a pooled temporary, given back when this goes
};
