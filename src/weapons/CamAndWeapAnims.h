#pragma once
// On the look pivot: four offset vectors written only by the clips of the camera-and-weapon animator.
// The camera rig bobs the view with the first two, the weapon view bobs the gun with the others.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class CamAndWeapAnims : public engine::Component {
  public:
    engine::Vector3 camPosAnim;
    engine::Vector3 camAngleAnim;
    engine::Vector3 weapPosAnim;
    engine::Vector3 weapAngleAnim;
};
