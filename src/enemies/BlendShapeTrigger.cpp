/*
 * Raises a blend shape's weight to its maximum and lets it sink back, one pulse at a time. BlendA
 * and BlendB only set the blend flag; Update moves the weight and clears the flag at the top,
 * which starts the descent. With useTimer on, these methods and the timer routines start each
 * other in turn, so the pulses go on.
 */
#include "enemies/BlendShapeTrigger.h"

#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

void BlendShapeTrigger::Awake() {
    if (!targetMesh) targetMesh = getComponent<engine::SkinnedMeshRenderer>();
    if (!targetMesh) {
        engine::Log::warning("BlendShapeTrigger '{0}': no mesh on '{1}'", title, gameObject().name());
    } else {
        targetMesh->setBlendShapeWeight(shapeIndex, static_cast<float>(shapeMinWeight));
    }
    blend = false;
    if (useTimer) startRoutine(BlendTimerA());
}

engine::Routine BlendShapeTrigger::BlendTimerA() {
    co_await engine::WaitForSeconds(shapeTimer);
    BlendA(useTimer);
}

engine::Routine BlendShapeTrigger::BlendTimerB() {
    co_await engine::WaitForSeconds(shapeTimer * 0.25f);
    BlendB(useTimer);
}

void BlendShapeTrigger::BlendA(bool repeat) {
    blend = true;
    if (!repeat) return;
    // Draws 0, 1 or 2, so about one pulse in three is followed by another after a quarter of
    // shapeTimer, 0.75 s instead of 3.
    if (engine::Random::range(0, 3) == 0) {
        startRoutine(BlendTimerB());
    } else {
        startRoutine(BlendTimerA());
    }
}

void BlendShapeTrigger::BlendB(bool repeat) {
    blend = true;
    if (repeat) startRoutine(BlendTimerA());
}

void BlendShapeTrigger::Update() {
    engine::SkinnedMeshRenderer* mesh = targetMesh.get();
    if (!mesh) return;
    const float step = blendSpeed * engine::Time::deltaTime();
    const float weight = mesh->getBlendShapeWeight(shapeIndex);
    if (blend) {
        // At speed 1600 and 0.02 s per frame the weight goes 0, 32, 64, 96, then is held at 100.
        const float next = weight + step;
        if (next >= static_cast<float>(shapeMaxWeight)) {
            mesh->setBlendShapeWeight(shapeIndex, static_cast<float>(shapeMaxWeight));
            blend = false;
        } else {
            mesh->setBlendShapeWeight(shapeIndex, next);
        }
    } else if (weight > static_cast<float>(shapeMinWeight)) {
        const float next = weight - step;
        mesh->setBlendShapeWeight(shapeIndex, next <= static_cast<float>(shapeMinWeight)
                                                  ? static_cast<float>(shapeMinWeight)
                                                  : next);
    }
}
