// Scripted runs for tests on the null platform: timed input events read from a file
// (XV_INPUT_SCRIPT) and presented frames saved as lossless pictures (XV_SAVE_FRAME=N:path,...).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"

namespace xv::app {

// One line per step, "FRAME WHAT ARGS", '#' starts a comment. The events are handed to the
// game at the start of frame FRAME (counted from 1):
//   FRAME key VK          a key pressed and released (Windows virtual-key code, decimal)
//   FRAME text CHARS      printable characters typed (UTF-8), one character event per byte
//                         of the locale's typed-text code page
//   FRAME click X Y       left button pressed and released at back-surface X Y
//   FRAME move X Y        the mouse moved to X Y
//   FRAME list K S        the shared service list of kind K, sub-kind S opened without data,
//                         as the menus and item uses that open it do (at the end of FRAME)
//   FRAME fight ID        a battle with the NPC of id ID asked for on the own map, as the NPC
//                         battles of map effects ask for it (at the end of FRAME)
//   FRAME item OP ARGS    the own character's item request as the inventory window makes it
//                         (at the end of FRAME): use MODE INDEX, equip SLOT LIST INDEX,
//                         unequip SLOT, drop LIST INDEX
//   FRAME option N V      settings option byte N (0..255) set to V (0..255) at the end of
//                         FRAME, as the settings window sets it
struct ItemStep {
  std::string op;
  std::vector<int> args;
};
struct InputScript {
  std::map<std::uint64_t, std::vector<platform::InputEvent>> byFrame;
  std::map<std::uint64_t, std::vector<std::pair<std::uint8_t, std::uint8_t>>> listsByFrame;
  std::map<std::uint64_t, std::vector<std::uint32_t>> fightsByFrame;
  std::map<std::uint64_t, std::vector<ItemStep>> itemsByFrame;
  std::map<std::uint64_t, std::vector<std::pair<std::uint8_t, std::uint8_t>>> optionsByFrame;
};

// Runs one item step on the own character; nothing without one.
void RunItemStep(const ItemStep& step);

// Reads a script; an error text names the line that makes no sense.
std::optional<std::string> ParseInputScript(const std::string& text, InputScript& script);

struct FrameSave {
  std::uint64_t frame = 0;
  std::filesystem::path path;
};

// "N:path", or several of them separated by commas ("N:path,M:path"); nothing when the text
// is not of that form.
std::optional<std::vector<FrameSave>> ParseFrameSaves(const std::string& text);

// Writes the surface as a binary PPM, each RGB565 channel widened by repeating its top bits,
// so that the 16-bit picture can be recovered exactly.
bool WritePpm(const platform::BackSurface& surface, const std::filesystem::path& path);

}  // namespace xv::app
