#pragma once
// The engine clock, read by game code. All values are in seconds.

namespace engine {

class Time {
  public:
    static float time();  // scaled time since start
    static double timeAsDouble();
    static float timeSinceLevelLoad();  // scaled time since the active scene loaded
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float deltaTime();  // scaled frame time; inside FixedUpdate: the step length
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    static float fixedTime();
    static float timeScale();
    static void setTimeScale(float scale);  // any value >= 0; 0 pauses scaled time and physics
    static long long frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace engine
