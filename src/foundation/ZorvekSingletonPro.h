#pragma once
// The run-long single-instance base on top of ROL (see RunLongInstance).

#include "foundation/ZorvekROL.h"
#include "foundation/ZorvekRunLongInstance.h"

namespace Zorvek {

template <class T>
class SingletonPro : public RunLongInstance<T, ROL> {
  protected:
    SingletonPro() = default;
};

}  // namespace Zorvek
