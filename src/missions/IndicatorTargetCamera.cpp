/*
 * Films a target with a small camera of its own and shows the picture inside the indicator's
 * marker. CreateCamera waits for the target's panel, then makes the camera and the image, which
 * share texture_: one renders into it and the other displays it. LateUpdate afterwards keeps the
 * camera in step with the target and its marker, and OnDestroy takes all of it down.
 */
#include "missions/IndicatorTargetCamera.h"

#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Ui.h"

namespace {
constexpr int kInterfaceLayer = 16;
}

void IndicatorTargetCamera::Start() {
    ITarget = getComponent<IndicatorTarget>();
    startRoutine(CreateCamera());
}

engine::Routine IndicatorTargetCamera::CreateCamera() {
    while (ITarget && !ITarget->indicatorPanel()) co_await engine::NextFrame{};
    if (!ITarget || !ITarget->indicatorPanel()->OnScreen) co_return;
    IPanel = ITarget->indicatorPanel();

    engine::GameObject& camGO = engine::Engine::get().createObject("Indicator_TargetCam", &transform());
    camGO.transform().setLocalPosition(CameraPositionOffset);
    camGO.transform().setLocalRotation(engine::Quaternion::euler(CameraRotationOffset));
    texture_ = engine::RenderTexture::getTemporary(TargetResolution, TargetResolution);
    texture_->setName("TargetCamRenderTexture");
    auto& cam = camGO.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = CameraViewSize;
    // With the default offset of -2 on z and a distance of 4, the view ends 2 units past the
    // target's origin.
    cam.farClipPlane = float(CameraFarclipDistance);
    cam.cullingMask = TargetLayer;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.targetTexture = texture_;
    targetCamGO = &camGO;

    engine::GameObject& image = engine::Ui::createObject("TargetCameraImage", &IPanel->OnScreen->transform());
    image.setLayer(kInterfaceLayer);
    auto& raw = image.addComponent<engine::RawImage>();
    raw.setTexture(texture_);
    targetCameraIndicator = &raw;
}

void IndicatorTargetCamera::LateUpdate() {
    if (!targetCamGO || !ITarget) return;
    const bool shown = ITarget->isOnScreenEnabled;
    // An inactive camera renders nothing, so the extra pass is spared while the marker is hidden.
    if (targetCamGO->activeSelf() != shown) targetCamGO->setActive(shown);
    if (!shown) return;
    // Set in world space: the offset turns with the target but isn't multiplied by its scale, as a
    // local position would be.
    targetCamGO->transform().setPosition(transform().position() +
                                         transform().rotation() * CameraPositionOffset);
    targetCamGO->transform().setRotation(transform().rotation() *
                                         engine::Quaternion::euler(CameraRotationOffset));
}

void IndicatorTargetCamera::OnDestroy() {
    if (targetCamGO) engine::destroy(*targetCamGO);
    if (targetCameraIndicator) engine::destroy(targetCameraIndicator->gameObject());
    // Handed back last, after the camera and the image that use it have been given up.
    engine::RenderTexture::releaseTemporary(texture_);
    texture_ = nullptr;
}
