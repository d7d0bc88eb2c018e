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
//   FRAME keydown VK      a key pressed and held ("keyup VK" releases it)
//   FRAME text CHARS      printable characters typed (UTF-8), one character event per byte
//                         of the locale's typed-text code page
//   FRAME click X Y       left button pressed and released at back-surface X Y
//   FRAME move X Y        the mouse moved to X Y
//   FRAME down X Y        left button pressed at X Y (a drag starts; "up" ends it)
//   FRAME up X Y          left button released at X Y
//   FRAME rclick X Y      right button pressed and released at X Y
//   FRAME dblclick X Y    left button pressed and released twice at X Y
// A scripted run's mini-games draw from a generator of fixed seed.
// FRAME is a frame number from 1, or "kindK+N": N frames (from 1) after the first frame that
// shows a scene of kind K (a battle is kind 2). When the server's answers arrive depends on the
// machine, so steps meant for a scene count from its entry rather than from the start.
struct ScriptTimeline {
  std::map<std::uint64_t, std::vector<platform::InputEvent>> byFrame;
};
struct InputScript : ScriptTimeline {
  // Steps counted from the first frame showing a scene kind, keyed by the kind; they join the
  // timeline above once that frame is known.
  std::map<int, ScriptTimeline> afterKind;
  // The first frame showing a scene of KIND is FRAME: its steps move to FRAME + N.
  void AnchorKind(int kind, std::uint64_t frame);
};

// Reads a script; an error text names the line that makes no sense.
std::optional<std::string> ParseInputScript(const std::string& text, InputScript& script);

struct FrameSave {
  std::uint64_t frame = 0;
  // Counted from the frame in which the scene shown was entered, rather than from the start:
  // when the server's messages arrive depends on how busy the machine is, so a picture of the
  // world is taken a fixed number of frames after its map was entered.
  bool afterSceneEntry = false;
  // Counted instead from the first frame that shows a scene of this kind (a battle is kind 2),
  // so that a short scene between two others is caught however late its message came.
  std::optional<int> afterKindEntry;
  // Counted from the frame in which the first scene of this kind gave way to another kind: the
  // map a battle goes back to, whenever the battle ended.
  std::optional<int> afterKindLeft;
  std::filesystem::path path;
};

// "N:path" (frame N from 1), "scene+N:path" (N frames after the scene shown was entered, from 0)
// "kindK+N:path" (N frames after a scene of kind K was first shown) or "leftK+N:path" (N frames
// after the first scene of kind K was left), or several of them separated by commas
// ("N:path,scene+M:path"); nothing when the text is not of that form.
std::optional<std::vector<FrameSave>> ParseFrameSaves(const std::string& text);

// Writes the surface as a binary PPM, each RGB565 channel widened by repeating its top bits,
// so that the 16-bit picture can be recovered exactly.
bool WritePpm(const platform::BackSurface& surface, const std::filesystem::path& path);

}  // namespace xv::app
