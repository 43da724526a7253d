#pragma once
// Screen size in pixels. The window back end sets it; headless runs use 1280x720.
namespace sc {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int w, int h);
  // Screen sleep: the platform keeps the display awake while this is true.
  static bool keepAwake();
  static void SetKeepAwake(bool on);
};

}  // namespace sc
