/*
 * Keeps one off-screen framebuffer that a picture is drawn into and then blitted out of.
 * LetterboxFor picks the area, Begin creates or reuses a target of that size and binds it, and End
 * or CopyTo transfers the result. Destroy needs the GL context to be current still.
 */
#include "backends/gl/GlLetterbox.h"

#include <algorithm>

#include "backends/gl/GlApi.h"

namespace sc::gl {

// A square window counts as landscape. A 600 x 1000 window gives a strip 450 high starting at y =
// 275; the clamps keep both sides at least 1.
ViewBox LetterboxFor(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (w >= h) return {0, 0, w, h};
  const int vh = std::max(1, w * 3 / 4);
  return {0, (h - vh) / 2, w, vh};
}

void Letterbox::Destroy() {
  if (fbo_) DeleteFramebuffers(1, &fbo_);
  if (color_) DeleteTextures(1, &color_);
  if (depth_) DeleteTextures(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool Letterbox::Begin(const ViewBox& box) {
  // Storage is rebuilt only when the size changes or no target exists, so steady frames just bind
  // it.
  if (box.width != width_ || box.height != height_ || !fbo_) {
    Destroy();
    GenTextures(1, &color_);
    BindTexture(GL_TEXTURE_2D, color_);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, box.width, box.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has a single level.
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (withDepth_) {
      GenTextures(1, &depth_);
      BindTexture(GL_TEXTURE_2D, depth_);
      TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, box.width, box.height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
      TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    BindTexture(GL_TEXTURE_2D, 0);
    GenFramebuffers(1, &fbo_);
    BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth_) FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const bool complete = CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      // Clearing the handles makes the next Begin try again from scratch.
      Destroy();
      return false;
    }
    width_ = box.width;
    height_ = box.height;
  }
  BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void Letterbox::End(const ViewBox& box, int windowWidth, int windowHeight) {
  BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Scissoring would clip both the clear and the blit, leaving parts of the window unpainted.
  Disable(GL_SCISSOR_TEST);
  Viewport(0, 0, windowWidth, windowHeight);
  ClearColor(0, 0, 0, 1);
  Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Source and destination have equal size, so nearest filtering copies pixel for pixel.
  BlitFramebuffer(0, 0, box.width, box.height, box.x, box.y, box.x + box.width, box.y + box.height, GL_COLOR_BUFFER_BIT,
                  GL_NEAREST);
  BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Unlike End, this clears nothing outside the destination and leaves the scissor test as it is, so
// the caller must have it off. The target framebuffer stays bound for further drawing.
void Letterbox::CopyTo(unsigned targetFbo, const ViewBox& dst, bool smooth) const {
  if (!fbo_) return;
  BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  BindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFbo);
  BlitFramebuffer(0, 0, width_, height_, dst.x, dst.y, dst.x + dst.width, dst.y + dst.height, GL_COLOR_BUFFER_BIT,
                  smooth ? GL_LINEAR : GL_NEAREST);
  BindFramebuffer(GL_FRAMEBUFFER, targetFbo);
}

}  // namespace sc::gl
