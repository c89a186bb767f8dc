#pragma once
// A quiet console at the default level for each test of the log, and the settings put back afterwards.

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace engine::test_support {

class LogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setLevel(LogLevel::Info);
        Log::setConsoleEnabled(false);
    }
    void TearDown() override {
        Log::setLevel(LogLevel::Info);
        Log::setConsoleEnabled(true);
        Log::setTimeSource({});
    }
};

}  // namespace engine::test_support
