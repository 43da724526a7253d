#pragma once
// Writes RGBA pixels as a PNG file (zlib-compressed, no other library).
#include <cstdint>
#include <string>
#include <vector>

namespace sc::gl {

// `rgba` holds `height` rows of `width` pixels; with `bottomUp` the first row is
// the bottom of the picture (as OpenGL reads it). False with a log line on error.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, bool bottomUp);
// The encoded file in memory (what WritePng writes).
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba, bool bottomUp);

}  // namespace sc::gl
