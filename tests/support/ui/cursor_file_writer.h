// Writes ".cur" and ".ani" cursor files for tests: 32-bit or 1-bit images with their hot spot,
// and animations of such files with rates and a sequence. Header-only so that the platform
// tests and the fuzz target can use it without linking the toolkit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xv::test {

struct CursorImageSpec {
  int width = 2;
  int height = 2;
  int hotX = 0;
  int hotY = 0;
  // Row by row from the top, 0xAARRGGBB. With bits 1, alpha 0 becomes a kept screen pixel and
  // any other pixel white (colour 1 of the palette) or black when its colour is 0.
  std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(4, 0xFFFF0000u);
  int bits = 32;
};

inline void PutU16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}

inline void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// The bitmap of one directory entry: header, palette (1-bit only), colour rows, mask rows.
inline std::string CursorDib(const CursorImageSpec& s) {
  std::string dib;
  PutU32(dib, 40);
  PutU32(dib, static_cast<std::uint32_t>(s.width));
  PutU32(dib, static_cast<std::uint32_t>(2 * s.height));
  PutU16(dib, 1);
  PutU16(dib, static_cast<std::uint32_t>(s.bits));
  for (int i = 0; i < 6; ++i) PutU32(dib, 0);
  if (s.bits == 1) {
    PutU32(dib, 0x00000000);
    PutU32(dib, 0x00FFFFFF);
  }
  const auto w = static_cast<std::size_t>(s.width);
  const std::size_t colourStride = (w * static_cast<std::size_t>(s.bits) + 31) / 32 * 4;
  const std::size_t maskStride = (w + 31) / 32 * 4;
  for (int row = s.height - 1; row >= 0; --row) {
    std::string line(colourStride, '\0');
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t p = s.argb[static_cast<std::size_t>(row) * w + x];
      if (s.bits == 32) {
        for (int b = 0; b < 4; ++b) line[4 * x + b] = static_cast<char>(p >> (8 * b) & 0xFF);
      } else if ((p >> 24) != 0 && (p & 0xFFFFFF) != 0) {
        line[x / 8] = static_cast<char>(line[x / 8] | 0x80 >> (x % 8));
      }
    }
    dib += line;
  }
  for (int row = s.height - 1; row >= 0; --row) {
    std::string line(maskStride, '\0');
    for (std::size_t x = 0; x < w; ++x) {
      if ((s.argb[static_cast<std::size_t>(row) * w + x] >> 24) == 0) {
        line[x / 8] = static_cast<char>(line[x / 8] | 0x80 >> (x % 8));
      }
    }
    dib += line;
  }
  return dib;
}

inline std::string CurFileBytes(const std::vector<CursorImageSpec>& images) {
  std::string out;
  PutU16(out, 0);
  PutU16(out, 2);
  PutU16(out, static_cast<std::uint32_t>(images.size()));
  std::vector<std::string> dibs;
  for (const auto& s : images) dibs.push_back(CursorDib(s));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out += static_cast<char>(images[i].width & 0xFF);
    out += static_cast<char>(images[i].height & 0xFF);
    out += '\0';
    out += '\0';
    PutU16(out, static_cast<std::uint32_t>(images[i].hotX));
    PutU16(out, static_cast<std::uint32_t>(images[i].hotY));
    PutU32(out, static_cast<std::uint32_t>(dibs[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const auto& d : dibs) out += d;
  return out;
}

inline std::string CurFileBytes(const CursorImageSpec& image = {}) {
  return CurFileBytes(std::vector<CursorImageSpec>{image});
}

struct AniSpec {
  std::vector<std::string> frames;      // each a whole .cur file
  std::uint32_t steps = 0;              // 0: as many as frames
  std::uint32_t jiffies = 6;            // default step length
  std::vector<std::uint32_t> rates;     // per step, optional
  std::vector<std::uint32_t> sequence;  // per step, optional
  std::uint32_t flags = 1;              // 1: frames are icon files
};

inline void PutChunk(std::string& out, const char* tag, const std::string& data) {
  out.append(tag, 4);
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  if (data.size() % 2 != 0) out += '\0';
}

inline std::string AniFileBytes(const AniSpec& s) {
  std::string body = "ACON";
  std::string header;
  PutU32(header, 36);
  PutU32(header, static_cast<std::uint32_t>(s.frames.size()));
  PutU32(header, s.steps);
  for (int i = 0; i < 4; ++i) PutU32(header, 0);
  PutU32(header, s.jiffies);
  PutU32(header, s.flags | (s.sequence.empty() ? 0u : 2u));
  PutChunk(body, "anih", header);
  if (!s.rates.empty()) {
    std::string rate;
    for (auto r : s.rates) PutU32(rate, r);
    PutChunk(body, "rate", rate);
  }
  if (!s.sequence.empty()) {
    std::string seq;
    for (auto q : s.sequence) PutU32(seq, q);
    PutChunk(body, "seq ", seq);
  }
  std::string list = "fram";
  for (const auto& f : s.frames) PutChunk(list, "icon", f);
  PutChunk(body, "LIST", list);
  std::string out = "RIFF";
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

}  // namespace xv::test
