/*
 * Turns the back surface into a BMP file under the first free numbered name. TakeScreenshot leads
 * the work: it settles folder and path, copies the pixels, draws the two text lines on the copy,
 * then encodes and writes it. The encoder replaces the lowest bit of each colour byte with a bit
 * of the configured key, and ShotPatternBit computes the same bit for a single byte.
 */
#include "client/screenshot.h"

#include <algorithm>
#include <cstdio>

#include "core/constants_config.h"
#include "core/xv_log.h"
#include "resources/qe_chinese.h"

namespace xv {
namespace {

constexpr std::uint32_t kDefaultPatternKey = 0x5A3C96E1;
constexpr std::int32_t kShotTextColour = 0x001F;  // blue
constexpr std::int32_t kShotLineHeight = 16;
constexpr std::uint32_t kGmShotIds[] = {341, 342, 345, 347, 1069, 1020};
constexpr int kGmShotBattleKind = 6;
// The 14-byte file header and the 40-byte info header of a BMP, and so also the offset of the
// pixel data.
constexpr std::size_t kBmpHeaderBytes = 54;

bool FolderNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Lowest byte first, as BMP fields need it: 54 in four bytes becomes 36 00 00 00 in hexadecimal.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t PatternKey() {
  return static_cast<std::uint32_t>(ConstantInt("screenshot.pattern_key", kDefaultPatternKey));
}

// Each byte takes one bit of the key, walking the key along rows and down columns.
std::uint32_t PatternBitOf(std::uint32_t key, std::int32_t x, std::int32_t y, int channel) {
  // For x 1, y 2 and channel 1 the sum is 1 + 14 + 11 = 26, so bit 26 of the key is taken. The
  // mask keeps the shift within 0 to 31.
  return (key >> (static_cast<std::uint32_t>(x + 7 * y + 11 * channel) & 31u)) & 1u;
}

std::string ShotFileName(const std::string& folder, int n) {
  return folder.empty() ? "bmp" + std::to_string(n) + ".bmp" : folder + "\\" + folder + "_" + std::to_string(n) + ".bmp";
}

}  // namespace

// All of the conditions must hold together; a listed id in a battle of another kind still uses the
// root.
bool UsesGmShotFolder(bool gameMaster, bool inBattle, int battleKind, std::uint32_t ownId) {
  if (!gameMaster || !inBattle || battleKind != kGmShotBattleKind) return false;
  for (std::uint32_t id : kGmShotIds)
    if (id == ownId) return true;
  return false;
}

std::optional<std::string> GmShotFolderName(const GmShotFolder& folder) {
  std::string server;
  // Works on single bytes, so no path separator or dot of the server name gets into the folder
  // name: month 3, day 7, server "Srv 1" and battle 12 give "3-7-Srv1-12".
  for (char c : folder.server)
    if (FolderNameCharacter(c)) server += c;
  if (server.empty()) return std::nullopt;
  return std::to_string(folder.month) + "-" + std::to_string(folder.day) + "-" + server + "-" +
         std::to_string(folder.battleId);
}

// Searches from the first number on each call, so a gap left by a deleted file is filled before
// higher numbers are used.
std::optional<std::string> FreeShotPath(const platform::GameFiles& root, const std::string& folder) {
  for (int n = kFirstShotNumber; n <= kLastShotNumber; ++n) {
    std::string path = ShotFileName(folder, n);
    if (!root.FileExists(path)) return path;
  }
  return std::nullopt;
}

int ShotPatternBit(std::int32_t x, std::int32_t y, int channel) {
  return static_cast<int>(PatternBitOf(PatternKey(), x, y, channel));
}

// The caller must pass at least 800 x 600 = 480,000 pixels, row by row from the top; the size is
// not checked here.
std::string EncodeShotBmp(const std::vector<std::uint16_t>& pixels) {
  constexpr std::uint32_t rowBytes = kShotWidth * 3;  // already a multiple of 4
  constexpr std::uint32_t dataBytes = rowBytes * kShotHeight;
  std::string out;
  out.reserve(kBmpHeaderBytes + dataBytes);
  out += "BM";
  // The whole file size: 54 + 2400 * 600 = 1,440,054 bytes.
  PutLittle(out, static_cast<std::uint32_t>(kBmpHeaderBytes) + dataBytes, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, kBmpHeaderBytes, 4);
  PutLittle(out, 40, 4);
  PutLittle(out, kShotWidth, 4);
  PutLittle(out, kShotHeight, 4);
  PutLittle(out, 1, 2);
  PutLittle(out, 24, 2);
  PutLittle(out, 0, 4);
  PutLittle(out, dataBytes, 4);
  PutLittle(out, 2835, 4);
  PutLittle(out, 2835, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0, 4);
  // Read once for the whole picture instead of once for each colour byte.
  const std::uint32_t key = PatternKey();
  // A BMP with a positive height stores its bottom row first. The pattern still uses y as counted
  // from the top of the picture.
  for (std::int32_t y = kShotHeight - 1; y >= 0; --y) {
    for (std::int32_t x = 0; x < kShotWidth; ++x) {
      const std::uint16_t p = pixels[static_cast<std::size_t>(y) * kShotWidth + static_cast<std::size_t>(x)];
      const int r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
      // Stored blue, green, red. The high bits are repeated in the low ones so that the full range
      // is reached: 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
      const int channels[3] = {(b5 << 3) | (b5 >> 2), (g6 << 2) | (g6 >> 4), (r5 << 3) | (r5 >> 2)};
      for (int c = 0; c < 3; ++c)
        out += static_cast<char>((static_cast<std::uint32_t>(channels[c]) & ~1u) | PatternBitOf(key, x, y, c));
    }
  }
  return out;
}

Bytes ShotDateText(int year, int month, int day, int hour, int minute, int second) {
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

std::optional<std::string> TakeScreenshot(const platform::GameFiles& root, const SurfaceView& back,
                                          const ScreenshotRequest& request) {
  // A larger surface is accepted, and its upper left 800x600 part is taken.
  if (back.pixels == nullptr || back.width < kShotWidth || back.height < kShotHeight) return std::nullopt;
  std::string folder;
  if (request.gmFolder) {
    const std::optional<std::string> name = GmShotFolderName(*request.gmFolder);
    // When the name is empty or the folder cannot be made, folder stays empty and the shot goes to
    // the root.
    if (name && (root.FolderExists(*name) || root.CreateFolders(*name))) folder = *name;
  }
  const std::optional<std::string> path = FreeShotPath(root, folder);
  if (!path) {
    static bool logged = false;
    if (!logged) LogError("screenshot: every file name from " + ShotFileName(folder, kFirstShotNumber) + " on is taken");
    logged = true;
    return std::nullopt;
  }
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(kShotWidth) * kShotHeight);
  for (std::int32_t y = 0; y < kShotHeight; ++y) {
    // The pitch counts bytes and may exceed the visible row, so each row's start is computed in
    // bytes before the cast.
    const auto* row = reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(back.pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * back.pitch);
    std::copy(row, row + kShotWidth, pixels.begin() + static_cast<std::ptrdiff_t>(y) * kShotWidth);
  }
  // The texts go on the copy, so the back surface stays unchanged. Without the glyphs the shot is
  // saved without them.
  if (ChineseExists()) {
    const SurfaceView copy{pixels.data(), kShotWidth, kShotHeight, kShotWidth * 2};
    Tqe_Chinese& glyphs = Chinese();
    glyphs.DrawStringOnSurface(GlyphSize::Small, 0, 0, kStyleBox, kShotTextColour, 0, kShotWidth, kShotLineHeight,
                               request.dateText, copy, 1);
    glyphs.DrawStringOnSurface(GlyphSize::Small, 0, kShotLineHeight, kStyleBox, kShotTextColour, 0, kShotWidth,
                               kShotLineHeight, request.addressLine, copy, 1);
  }
  // Encoding comes after the texts, so the pattern runs through their pixels too.
  if (!root.WriteFileAtomically(*path, EncodeShotBmp(pixels))) {
    LogError("screenshot: cannot write " + *path);
    return std::nullopt;
  }
  return path;
}

}  // namespace xv
