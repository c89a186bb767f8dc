/*
 * Reads and sets the engine's clock for game code, switching time() and deltaTime() to the
 * fixed-step values while a fixed step runs.
 */
#include "platform/scene/Time.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace engine {

namespace {
const Engine::Clock& clk() {
    return Engine::get().clock();
}
Engine::Clock& clkMut() {
    return Engine::get().clock();
}
}  // namespace

float Time::time() {
    return static_cast<float>(clk().inFixedStep ? clk().fixedTime : clk().scaledTime);
}
double Time::timeAsDouble() {
    // Stays on scaled time even inside a fixed step, unlike time().
    return clk().scaledTime;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(clk().scaledTime - clk().sceneLoadTime);
}
float Time::unscaledTime() {
    return static_cast<float>(clk().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clk().unscaledTime);
}
float Time::deltaTime() {
    return clk().inFixedStep ? clk().fixedDeltaTime : clk().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clk().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return clk().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return clk().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float step) {
    // The floor keeps the step above zero: a request for 0 stores 0.0001.
    clkMut().fixedDeltaTime = std::max(step, 0.0001f);
}
float Time::fixedTime() {
    return static_cast<float>(clk().fixedTime);
}
float Time::timeScale() {
    return clk().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative values become 0, and so does NaN, because its comparison with 0 is false.
    clkMut().timeScale = scale > 0.0f ? scale : 0.0f;
}
long long Time::frameCount() {
    return clk().frame;
}
int Time::targetFrameRate() {
    return clk().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    clkMut().targetFrameRate = fps;
}

}  // namespace engine
