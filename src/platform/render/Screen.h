#pragma once
// The output surface: its size in pixels (headless default 1920x1080), set by options or tests.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void setResolution(int width, int height);
    static float dpi() { return 160.0f; }
};

}  // namespace engine
