// Screenshots (Alt+P): the back surface as an 800x600 24-bit BMP in the resource root, with the
// date and the server's address written on it and the client's pattern in the lowest colour bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "platform/game_path.h"
#include "resources/surface_view.h"

namespace xv {

inline constexpr std::int32_t kShotWidth = 800;
inline constexpr std::int32_t kShotHeight = 600;
inline constexpr int kFirstShotNumber = 10001;
inline constexpr int kLastShotNumber = 99999;
// The server part of the GM folder and the address line while on the second server.
inline constexpr std::string_view kSecondServerName = "VIZ_UZAduzid";

// A GM battle's screenshots go to a folder of their own: GM mode in a battle of kind 6 with one
// of the staff ids.
bool UsesGmShotFolder(bool gameMaster, bool inBattle, int battleKind, std::uint32_t ownId);

struct GmShotFolder {
  int month = 0, day = 0;
  Bytes server;  // the name "server.ini" gives the connected address, or kSecondServerName
  std::int32_t battleId = 0;
};
// month "-" day "-" server "-" battle id, with the server name cut to letters, digits, '-' and
// '_'; none when nothing of the server name is left (the shot then goes to the root).
std::optional<std::string> GmShotFolderName(const GmShotFolder& folder);

struct ScreenshotRequest {
  std::optional<GmShotFolder> gmFolder;
  Bytes dateText;     // at (0, 0)
  Bytes addressLine;  // at (0, 16)
};

// The game path of the first number 10001..99999 whose file does not exist: "bmp" n ".bmp" in
// the root, or folder "\" folder "_" n ".bmp"; none when every number is taken.
std::optional<std::string> FreeShotPath(const platform::GameFiles& root, const std::string& folder);

// The pattern bit of one colour byte (0 blue, 1 green, 2 red) of the pixel at (x, y), from the
// configured "screenshot.pattern_key".
int ShotPatternBit(std::int32_t x, std::int32_t y, int channel);
// The picture (800x600 5-6-5) as a 24-bit BMP file with the pattern in its lowest bits.
std::string EncodeShotBmp(const std::vector<std::uint16_t>& pixels);

// Copies the back surface, writes the texts and saves the file. The path written, or none: all
// numbers taken (logged once per run), an empty back surface, or a failed write (logged).
std::optional<std::string> TakeScreenshot(const platform::GameFiles& root, const SurfaceView& back,
                                          const ScreenshotRequest& request);

// The date and time as the shot writes it: "2026/3/7 09:05:02".
Bytes ShotDateText(int year, int month, int day, int hour, int minute, int second);

}  // namespace xv
