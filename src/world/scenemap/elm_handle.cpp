/*
 * Finds the picture of a scene element by name in a list of archives shared by all elements, then
 * draws it as a still or as a timed strip of frames. LoadPicture fills the picture, and Draw
 * chooses between the still and the animated path by Kind. The archive list exists only between
 * the first OpenScenePictureArchives and the CloseScenePictureArchives that matches it, and
 * outside that span LoadPicture changes nothing. Frame timing goes through ElementTick, so a
 * replaced tick source drives the animations too.
 */
#include "world/scenemap/elm_handle.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/xv_log.h"
#include "platform/clock.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"

namespace xv {
namespace {

std::function<std::int64_t()>& TickSource() {
  static std::function<std::int64_t()> source;
  return source;
}

// Newest first; the base archive last. A plain pointer, so that a scene freed at program exit
// never meets archives already destroyed.
using PictureArchiveList = std::vector<std::unique_ptr<Tqe_MrgFile>>;
PictureArchiveList* g_pictureArchives = nullptr;
// Opens not yet matched by a close: the list is built on the step from 0 to 1 and freed on the
// step back to 0.
int g_pictureArchiveUsers = 0;

constexpr std::string_view kBasePictureArchive = "pic\\ScenePic.mrg";

// Some numbered pictures always have frames of a fixed width, whatever their record says.
std::int32_t FixedFrameWidth(std::string_view name) {
  if (name == "21031") return 120;
  if (name == "21032") return 76;
  if (name == "21033" || name == "21034") return 68;
  if (name == "21035" || name == "21036") return 72;
  return -1;
}

// Furniture of the home maps stands a little off its placed point.
std::pair<std::int32_t, std::int32_t> HomeFurnitureShift(std::string_view name) {
  std::int32_t n = 0;
  for (char c : name) {
    // The size test comes before the multiplication, so n is at most 100000000 there and 100000000
    // * 10 + 9 still fits in 32 bits.
    if (c < '0' || c > '9' || n > 100000000) return {0, 0};
    n = n * 10 + (c - '0');
  }
  switch (n) {
    case 2100602: return {5, 2};
    case 2100603:
    case 2100604:
    case 2100606:
    case 2200608: return {10, 0};
    case 2100605: return {34, -6};
    case 2200607: return {18, 0};
    case 2200609: return {17, -8};
    default: return {0, 0};
  }
}

bool HomeMap(std::int32_t mapId) {
  // The division drops the last three digits, so 21000 to 24999 pass, while 25000 gives 25 and
  // fails.
  const std::int32_t k = mapId / 1000;
  return k >= 21 && k <= 24;
}

constexpr std::array<std::uint16_t, 10> kTintColours = {0,      0x5000, 0x0640, 0x0014, 0x5640,
                                                        0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
constexpr std::uint8_t kHidden = 5;

}  // namespace

std::int64_t ElementTick() {
  if (const auto& source = TickSource()) return source();
  // The platform's clock, which a run on the null platform makes its frames' virtual time.
  return static_cast<std::int64_t>(platform::MonotonicMs());
}

void SetElementTickSource(std::function<std::int64_t()> source) { TickSource() = std::move(source); }

std::uint16_t ElementTintColour(std::uint8_t kind) {
  return kind < kTintColours.size() ? kTintColours[kind] : std::uint16_t{0};
}

void TLFTime::Start() {
  // Every drawn frame calls this, so a running timer must keep its first tick; restarting it each
  // time would hold the animation on one frame.
  if (!idle_) return;
  start_ = ElementTick();
  idle_ = false;
}

bool TLFTime::Expired(std::int64_t n) {
  if (ElementTick() - start_ < n) return false;
  // The next Start takes a fresh tick, so lateness is not carried over: with n 100 and a start at
  // 1000, a draw at 1130 expires and the next interval begins at the following draw.
  idle_ = true;
  return true;
}

std::unique_ptr<Tqe_MrgFile> OpenSceneArchive(const std::string& path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const ArchiveError& e) {
    LogError(std::string("picture scene: ") + e.what());
    return nullptr;
  }
}

void OpenScenePictureArchives() {
  if (g_pictureArchiveUsers++ > 0) return;
  auto list = std::make_unique<PictureArchiveList>();
  // The order is the search order, and LoadPicture takes the last slot for the base archive. An
  // archive that fails to open keeps its slot as null.
  for (int n = 12; n >= 2; --n) list->push_back(OpenSceneArchive("pic\\Scene" + std::to_string(n) + ".mrg"));
  list->push_back(OpenSceneArchive(std::string(kBasePictureArchive)));
  g_pictureArchives = list.release();
}

void CloseScenePictureArchives() {
  // The test for zero comes first, so a close without an open cannot take the count below zero.
  if (g_pictureArchiveUsers == 0 || --g_pictureArchiveUsers > 0) return;
  delete g_pictureArchives;
  g_pictureArchives = nullptr;
}

TElmHandle::TElmHandle() : picture_(std::make_unique<Tqe_Mem8bit>()) {}

void TElmHandle::ClearPicture() { picture_ = std::make_unique<Tqe_Mem8bit>(); }

void TElmHandle::LoadPicture(std::string_view name) {
  if (!g_pictureArchives) return;
  PictureArchiveList& archives = *g_pictureArchives;
  for (std::size_t i = 0; i < archives.size(); ++i) {
    Tqe_MrgFile* archive = archives[i].get();
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    archive->MrgSeek(entry, 0);
    // A bad picture in the newer archives leaves whatever the decoder left; one in the base
    // archive stops the scene load.
    if (!picture_->LoadFromMrg(*archive, entry) && i + 1 == archives.size())
      throw GameError("bad scene picture \"" + std::string(name) + "\" in " + std::string(kBasePictureArchive));
    // The first archive holding the name ends the search even if its picture did not decode; older
    // copies are not tried.
    return;
  }
}

void TElmHandle::Draw(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, const ElementDrawMode& mode) {
  picture_->SetKeyMask(1);
  if (Kind == 1 || Kind == 2) {
    DrawAnimated(screen, x, y, Kind == 2);
    return;
  }
  if (Kind == 0) DrawStill(screen, x, y, mode);
}

void TElmHandle::DrawAnimated(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, bool additive) {
  if (State == kHidden) return;
  // Loading a scene does not reset Frame, so it can exceed the new FrameCount: frame 5 of a
  // 3-frame element starts again at 0.
  if (FrameCount <= Frame) Frame = 0;
  if (!additive)
    if (const std::int32_t w = FixedFrameWidth(Name); w > 0) FrameWidth = static_cast<std::uint16_t>(w);
  // Frames are stacked downwards: frame 2 of height 40 covers rows 80 to 120.
  const std::int32_t top = Frame * FrameHeight;
  const PixelRect source{0, top, FrameWidth, top + FrameHeight};
  if (picture_->Width() > 0 && screen.Width() > 0) {
    if (additive)
      screen.DrawAdditiveClipped(x, y, *picture_, source, 1);
    else
      screen.DrawClipped(x, y, *picture_, source, 1);
  }
  Timer.Start();
  if (Timer.Expired(Interval)) {
    ++Frame;
    if (FrameCount <= Frame) Frame = 0;
  }
}

void TElmHandle::DrawStill(Tqe_PlainPic& screen, std::int32_t x, std::int32_t y, const ElementDrawMode& mode) {
  const bool drawable = picture_->Width() > 0 && screen.Width() > 0;
  // Marks 1 to 4 pick one strip of PartHeight, so mark 3 with height 30 gives rows 60 to 90; 6 is
  // the first strip and 7 all below it. This branch returns before the test of State, so State
  // does not affect parts.
  if (mode.partMark != 0) {
    const std::int32_t ph = PartHeight;
    PixelRect source;
    if (mode.partMark >= 1 && mode.partMark <= 4)
      source = {0, (mode.partMark - 1) * ph, FrameWidth, mode.partMark * ph};
    else if (mode.partMark == 6)
      source = {0, 0, FrameWidth, ph};
    else if (mode.partMark == 7)
      source = {0, ph, FrameWidth, FrameHeight};
    else
      return;
    if (!drawable) return;
    if (mode.tintKind == 0)
      screen.DrawClipped(x, y, *picture_, source, 1);
    else if (mode.tintKind <= 9)
      screen.DrawTintedClipped(x, y, *picture_, source, ElementTintColour(mode.tintKind));
    return;
  }
  if (State == kHidden || !drawable) return;
  // Home maps take this way out before the tint is looked at, so tintKind has no effect there.
  if (HomeMap(mode.ownMapId)) {
    const auto [dx, dy] = HomeFurnitureShift(Name);
    screen.DrawTo(x + dx, y + dy, *picture_, 1);
    return;
  }
  if (mode.tintKind == 0)
    screen.DrawTo(x, y, *picture_, 1);
  else if (mode.tintKind <= 9)
    screen.DrawTinted(x, y, *picture_, ElementTintColour(mode.tintKind));
}

}  // namespace xv
