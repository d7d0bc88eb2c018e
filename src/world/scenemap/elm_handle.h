// Scene elements: one placed picture of a picture scene (a tree, a torch, a piece of furniture),
// where it stands, how it animates and how it is drawn; and the stopwatch that paces its frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "resources/qe_mem8bit.h"

namespace xv {

class Tqe_MrgFile;
class Tqe_PlainPic;

// Milliseconds of a monotonic clock, 64 bits wide so that it never wraps while the client runs.
// Tests set a source of their own (none restores the clock).
std::int64_t ElementTick();
void SetElementTickSource(std::function<std::int64_t()> source);

class TLFTime {
 public:
  // Takes the start tick unless already running.
  void Start();
  // False while fewer than n ms have passed since the start; otherwise stops and gives true.
  bool Expired(std::int64_t n);
  bool Idle() const { return idle_; }

 private:
  std::int64_t start_ = 0;
  bool idle_ = true;
};

// The settings of the scene that an element's draw reads.
struct ElementDrawMode {
  std::uint8_t partMark = 0;
  std::uint8_t tintKind = 0;
  std::int32_t ownMapId = 0;
};

class TElmHandle {
 public:
  static constexpr std::size_t kMaxNameLength = 50;

  TElmHandle();
  // An empty picture in place of the old one.
  void ClearPicture();
  // Looks the name up in the scene picture archives, newest first, then the base archive; the
  // first that holds it decodes into the picture. A name no archive holds leaves the picture.
  void LoadPicture(std::string_view name);
  // Draws at the screen point and advances an animation (the timer runs only while drawn).
  void Draw(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, const ElementDrawMode& mode);

  const Tqe_Mem8bit& Picture() const { return *picture_; }
  Tqe_Mem8bit& Picture() { return *picture_; }

  TLFTime Timer;
  std::int32_t Frame = 0;
  std::uint16_t Interval = 0;
  std::string Name;
  std::uint16_t FrameWidth = 0;
  std::uint16_t FrameHeight = 0;
  std::uint16_t PartHeight = 0;
  std::uint8_t State = 0;
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::int16_t DepthRow = 0;
  std::uint8_t Kind = 0;
  std::uint8_t FrameCount = 0;
  std::uint8_t W = 1;
  std::uint8_t H = 1;

 private:
  void DrawAnimated(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, bool additive);
  void DrawStill(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, const ElementDrawMode& mode);

  std::unique_ptr<Tqe_Mem8bit> picture_;
};

// The scene picture archives that elements search: newest ("pic\Scene12.mrg") to oldest
// ("pic\Scene2.mrg"), then the base archive "pic\ScenePic.mrg". Opened with the scene, freed
// with the last scene; none while no scene exists.
void OpenScenePictureArchives();
// An archive of the picture scenes; a broken one is logged and counts as missing (none).
std::unique_ptr<Tqe_MrgFile> OpenSceneArchive(const std::string& path);
void CloseScenePictureArchives();

// The colour added per channel by the tint kinds 1..9 (0 for any other kind).
std::uint16_t ElementTintColour(std::uint8_t kind);

}  // namespace xv
