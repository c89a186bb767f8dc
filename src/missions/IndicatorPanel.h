#pragma once
// The panel of one target indicator: the marker shown while the target is on screen, the arrow shown
// while it is off screen, and the timed show and hide transitions run on them.

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class IndicatorPanel : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> OffScreen;  // the arrow
    engine::Ref<engine::GameObject> OnScreen;   // the marker

    void Start() override;

    // ---- transitions (scaled time; a new one on a part replaces the one running on it) ---------------
    void SlideTransition(engine::Transform& target, const engine::Vector3& start, const engine::Vector3& end,
                         float duration, bool disableOnFinish);
    // alpha 0 or 1: fades every graphic under the part in (1) or out (0).
    void FadeTransition(engine::Transform& target, float alpha, float duration, bool disableOnFinish);
    void ScaleTransition(engine::Transform& target, const engine::Vector3& start, const engine::Vector3& end,
                         float duration, bool disableOnFinish);
    void RotateTransition(engine::Transform& target, const engine::Quaternion& start,
                          const engine::Quaternion& end, float duration, bool disableOnFinish);

    // ---- timed routines ------------------------------------------------------------------------------
    engine::Routine CoSlideTransition(engine::Ref<engine::GameObject> target, engine::Vector3 start,
                                      engine::Vector3 end, float duration, bool disableOnFinish);
    engine::Routine CoFadeTransition(engine::Ref<engine::GameObject> target, float alpha, float duration,
                                     bool disableOnFinish);
    engine::Routine CoScaleTransition(engine::Ref<engine::GameObject> target, engine::Vector3 start,
                                      engine::Vector3 end, float duration, bool disableOnFinish);
    engine::Routine CoRotateTransition(engine::Ref<engine::GameObject> target, engine::Quaternion start,
                                       engine::Quaternion end, float duration, bool disableOnFinish);

  private:
    // Stops the transition running on that part, then starts this one for it.
    void run(engine::Transform& target, engine::Routine routine);

    struct Running {
        engine::Ref<engine::GameObject> target;
        engine::RoutineHandle routine;
    };
    std::vector<Running> running_;
};
