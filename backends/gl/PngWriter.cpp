/*
 * Packs RGBA rows top to bottom, deflates them in one pass and wraps the result in checksummed
 * chunks, all in memory. The file is opened only after encoding succeeds, so bad input leaves an
 * existing file untouched. An empty vector is the encoder's failure signal.
 */
#include "backends/gl/PngWriter.h"

#include <zlib.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace sc::gl {
namespace {
// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void Be32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the CRC covers type and data; hence start is taken
  // after the length.
  Be32(out, uint32_t(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
  Be32(out, uint32_t(crc));
}
}  // namespace

std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint8_t>& rgba, bool bottomUp) {
  if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return {};
  // Each row starts with filter type 0 (none).
  std::vector<uint8_t> raw;
  raw.reserve((size_t(w) * 4 + 1) * size_t(h));
  for (int y = 0; y < h; ++y) {
    // With h = 3 and bottomUp, source rows are read 2, 1, 0.
    int src = bottomUp ? h - 1 - y : y;
    raw.push_back(0);
    const uint8_t* row = rgba.data() + size_t(src) * size_t(w) * 4;
    raw.insert(raw.end(), row, row + size_t(w) * 4);
  }
  // Worst-case size going in; compress2 overwrites zlen with the actual size, to which z is then
  // trimmed.
  uLongf zlen = compressBound(uLong(raw.size()));
  std::vector<uint8_t> z(zlen);
  if (compress2(z.data(), &zlen, raw.data(), uLong(raw.size()), 6) != Z_OK) return {};
  z.resize(zlen);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Be32(ihdr, uint32_t(w));
  Be32(ihdr, uint32_t(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, bool bottomUp) {
  std::vector<uint8_t> png = EncodePng(w, h, rgba, bottomUp);
  if (png.empty()) {
    Log::Error("screenshot {}: nothing to write ({}x{})", path, w, h);
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    Log::Error("screenshot {}: cannot open the file for writing", path);
    return false;
  }
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing comes first in the expression so it runs even after a short write; it can also fail
  // while flushing buffered bytes.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) Log::Error("screenshot {}: write failed", path);
  return ok;
}

}  // namespace sc::gl
