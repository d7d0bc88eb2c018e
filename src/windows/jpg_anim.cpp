/*
 * Plays one of two short films, stored as single JPEG frames in an archive, in a modal window.
 * PlayJpgAnim makes the one instance, and painting drives it: each Paint calls Step, which moves
 * on at most one frame once the current delay has passed. After the last frame, or one that cannot
 * be decoded, Step calls OnFinished and then FinishJpgAnim, which may destroy the object, so
 * nothing may touch its members afterwards.
 */
#include "windows/jpg_anim.h"

#include <cstdio>
#include <utility>

#include "core/xv_log.h"
#include "resources/game_surfaces.h"
#include "resources/surface_view.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"

namespace xv {
namespace {

constexpr std::int32_t kFilmLeft = 273, kFilmTop = 130, kFilmWidth = 254, kFilmHeight = 194;
constexpr std::int32_t kFrameInset = 7;
constexpr std::size_t kFilmFrames[2] = {157, 239};
constexpr std::int32_t kFirstDelay[2] = {130, 115};

struct DelayChange {
  std::size_t index;
  std::int32_t delay;
};
// Indexes count from 0 and a delay holds until the next entry. The first film starts at 130, drops
// to 60 for frames 128 to 132, returns to 130 at 133 and holds its last frame, 156, for 1000.
constexpr DelayChange kFilmDelays0[] = {{128, 60}, {133, 130}, {156, 1000}};
constexpr DelayChange kFilmDelays1[] = {{171, 60}, {203, 115}, {234, 1500}, {235, 115}, {238, 1000}};

std::unique_ptr<TB_JPGAnim>& JpgAnimInstance() {
  static std::unique_ptr<TB_JPGAnim> instance;
  return instance;
}

// Letter T, film 1 and frame 7 give "T10007".
std::string FilmEntryName(char letter, int film, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%d%04d", letter, film, n);
  return text;
}

}  // namespace

std::vector<std::string> TB_JPGAnim::FrameNames(std::uint8_t variant, bool simplified) {
  std::vector<std::string> names;
  if (variant > 1) return names;
  const char lettered = simplified ? 'G' : 'T';
  for (int n = 1; n <= static_cast<int>(kFilmFrames[variant]); ++n) {
    // Only these frames exist in two script versions: frame 40 of the first film is G10040 in
    // simplified mode and T10040 otherwise. Here n counts from 1, so 235 is index 234 in the delay
    // table.
    const bool isLettered = variant == 0 ? (n >= 40 && n <= 48) : n == 235;
    names.push_back(FilmEntryName(isLettered ? lettered : 'T', variant + 1, n));
  }
  return names;
}

std::int32_t TB_JPGAnim::DelayFrom(std::uint8_t variant, std::size_t index, std::int32_t current) {
  if (variant == 0) {
    for (const DelayChange& c : kFilmDelays0)
      if (c.index == index) return c.delay;
  } else {
    for (const DelayChange& c : kFilmDelays1)
      if (c.index == index) return c.delay;
  }
  // No entry for this frame, so the running delay carries on.
  return current;
}

// A variant above 1 falls back to the first film, which keeps the lookup in kFirstDelay within its
// two values.
TB_JPGAnim::TB_JPGAnim(std::uint8_t variant) : Variant(variant > 1 ? 0 : variant) {
  SetBounds(kFilmLeft, kFilmTop, kFilmWidth, kFilmHeight);
  {
    // This archive is needed only for the background and closes with the block; archive_ stays
    // open because frames are decoded one at a time during play.
    Tqe_MrgFile games("pic\\OdsGame4.mrg");
    const std::int32_t entry = games.MrgIndexOf("antibg");
    if (entry >= 0) {
      games.MrgSeek(entry, 0);
      background_.LoadFromMrg(games, entry);
    }
    background_.SetKeyMask(1);
    background_.SetKeyColour(0);
  }
  archive_ = std::make_unique<Tqe_MrgFile>("pic\\smlanti.mrg");
  buffer_.assign(TIJL_JpgToBmp::RowStride(kFrameWidth) * kFrameHeight, 0);
  FramePicture.SetSize(kFrameWidth, kFrameHeight);
  FrameIndex = 0;
  FrameTick = FrameClock;
  FrameDelay = kFirstDelay[Variant];
  // Every name gets an entry, even one not found, so positions here match the frame indexes of the
  // delay tables.
  for (const std::string& name : FrameNames(Variant, IsSimplifiedMode(false)))
    FrameEntries.push_back(archive_->MrgIndexOf(name));
  DecodeFrame();
}

// On failure FramePicture keeps the frame before. A picture smaller than the frame is refused, as
// the decoded rectangle would reach beyond it.
bool TB_JPGAnim::DecodeFrame() {
  const std::int32_t entry = FrameIndex < FrameEntries.size() ? FrameEntries[FrameIndex] : -1;
  if (entry < 0) return false;
  archive_->MrgSeek(entry, 0);
  decoder_.IjlOpenEntry(entry, *archive_);
  if (!decoder_.Open() || decoder_.Width() < kFrameWidth || decoder_.Height() < kFrameHeight) return false;
  decoder_.IjlDecodeRect(buffer_, 0, 0, kFrameWidth, kFrameHeight);
  FramePicture.FromRgb24(buffer_);
  return true;
}

bool TB_JPGAnim::Step() {
  if (Finished) return false;
  const std::uint32_t now = FrameClock;
  // The unsigned difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x80 it is 144, which
  // passes a delay of 130.
  if (now - FrameTick <= static_cast<std::uint32_t>(FrameDelay)) return false;
  const bool last = FrameEntries.empty() || FrameIndex + 1 >= FrameEntries.size();
  bool ended = last;
  if (!last) {
    ++FrameIndex;
    FrameDelay = DelayFrom(Variant, FrameIndex, FrameDelay);
    // A frame the archive lacks (or cannot decode) ends the film there.
    if (!DecodeFrame()) {
      LogError("TB_JPGAnim: frame " + std::to_string(FrameIndex) + " of film " + std::to_string(Variant) + " missing");
      ended = true;
    }
    // Timing restarts from now, so a late paint lengthens the film instead of skipping frames.
    FrameTick = now;
  }
  if (!ended) return false;
  // Set before the callback, so a paint during it cannot finish the film a second time.
  Finished = true;
  // The callback may open the next window; the film closes after it. Without a window manager
  // to keep it to the frame's end, the window is gone once this returns true.
  if (OnFinished) OnFinished(FrameIndex);
  FinishJpgAnim();
  return true;
}

void TB_JPGAnim::Paint() {
  // True means this object may be gone, so leave without reading a member.
  if (Step()) return;
  // Painted with the windows, over the scene and under any window opened after it.
  const SurfaceView& back = GameBackSurface();
  if (back.pixels == nullptr) return;
  if (background_.Allocated()) DrawSurfaceRect(back, Left, Top, background_, PixelRect{0, 0, Width, Height}, true);
  DrawSurfaceRect(back, Left + kFrameInset, Top + kFrameInset, FramePicture,
                  PixelRect{0, 0, kFrameWidth, kFrameHeight}, false);
}

void TB_JPGAnim::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // Must stay the last call, since the film may end and be destroyed inside it.
  Paint();
}

// Null when no film has been started.
TB_JPGAnim* JpgAnim() { return JpgAnimInstance().get(); }

// While a film exists its variant stays and the argument is ignored; the call only gives it focus
// and the modal state again.
TB_JPGAnim& PlayJpgAnim(std::uint8_t variant) {
  auto& instance = JpgAnimInstance();
  Tqe_MenuHandler* handler = MenuHandler();
  if (!instance) {
    instance = std::make_unique<TB_JPGAnim>(variant);
    if (handler != nullptr) {
      handler->AddWindow(instance.get());
      handler->SetWindowVisible(instance.get(), true);
    } else {
      instance->SetVisible(true);
    }
  }
  if (handler != nullptr) {
    handler->SetFocusControl(instance.get());
    handler->SetModal(true, instance.get());
  }
  return *instance;
}

void FinishJpgAnim() { CloseWindowOf(JpgAnimInstance()); }

}  // namespace xv
