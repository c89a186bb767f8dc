#pragma once
// An engine on the virtual clock with a log capture, for the SDK stand-ins' tests.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceStandIn.h"
#include "platform/sdk/DialogsStandIn.h"
#include "platform/sdk/MediationStandIn.h"
#include "platform/sdk/SdkCore.h"

namespace sdk_test {

class SdkFixture : public ::testing::Test {
  protected:
    SdkFixture() { engine::Log::setConsoleEnabled(false); }

    engine::MediationStandIn& sdk() { return e.module<engine::MediationStandIn>(); }
    engine::DeviceStandIn& device() { return e.module<engine::DeviceStandIn>(); }
    engine::DialogsStandIn& dialogs() { return e.module<engine::DialogsStandIn>(); }

    engine::Engine e{engine::EngineOptions{}};
    engine::LogCapture log;
};

}  // namespace sdk_test
