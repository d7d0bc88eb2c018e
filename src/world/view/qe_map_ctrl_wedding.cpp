// The map view's wedding show: banner pairs that rise, sweep and fan out over the screen, with a
// congratulation firework launched as the sweeping pair passes.

#include "core/gbk_text.h"
#include "screens/screen_drawing.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Plays the wedding show one step per call, in phases that start one after another and then run on
// together. Five pairs rise from the lower corners; when the flattest leaves the screen, Phase2
// starts the sweeping pair, and that pair's progress starts the fan through Phase3. Banner
// positions and phase flags carry over between calls, and only a step with WeddingOn at 0 puts
// them back, so such a step has to come before each show.
constexpr std::int32_t kW = Tqe_MapCtrl::kWindowWidth, kH = Tqe_MapCtrl::kWindowHeight;
constexpr std::int32_t kFanX = kH / 2 - 18, kFanY = kW - 100;
constexpr std::int64_t kBannerFrameMs = 100;
constexpr std::uint8_t kBannerFrames = 5;

// What one step adds to a pair's two banners, a and b; a negative y moves upwards.
struct BannerStep {
  std::int32_t ax, ay, bx, by;
};
// Pairs 1..5, (the sweep's steps are its own), pairs 6..8.
constexpr BannerStep kBannerSteps[] = {
    {2, -10, -2, -10}, {4, -8, -4, -8}, {6, -6, -6, -6}, {8, -4, -8, -4}, {10, -2, -10, -2},
    {0, 0, 0, 0},      {7, -11, -7, -11}, {4, -9, -4, -9}, {1, -7, -1, -7},
};
// The once and twice repeated shifts of the fan's pairs 6..8 once pair 8 left the top.
constexpr BannerStep kFanShifts[] = {{-500, 792, 506, 792}, {-286, 648, 290, 648}, {-70, 504, 84, 504}};

constexpr std::string_view kWeddingWishes = "荣谐伉俪百年好合"_gbk;
constexpr std::int32_t kWishRockets = 7;
constexpr std::int32_t kWishBurstPoint = 450, kWishFirePoint = 400;

}  // namespace

// While the show is off, each step restores the start state, ready for WeddingOn to become 1.
// Other values neither draw nor reset.
void Tqe_MapCtrl::StepWeddingShow() {
  if (WeddingOn == 0) {
    Phase2 = 0;
    Phase3 = 0;
    ResetWeddingShow();
  } else if (WeddingOn == 1) {
    DrawWeddingShow();
  }
}

void Tqe_MapCtrl::ResetWeddingShow() {
  for (std::size_t i = 0; i < Banners.size(); ++i) {
    if (i < kSweepPair)
      Banners[i] = {0, kH, kW - 50, kH};
    else if (i == kSweepPair)
      Banners[i] = {0, 100, kW - 50, 100};
    else
      Banners[i] = {kFanX, kFanY, kFanX, kFanY};
  }
}

void Tqe_MapCtrl::DrawWeddingShow() {
  const std::int32_t pictureA = MenuPicture("qebd002"), pictureB = MenuPicture("qebd001");
  const auto advanceFrame = [this] {
    BannerTimer.Start();
    if (!BannerTimer.Expired(kBannerFrameMs)) return;
    BannerTimer.Start();
    BannerFrame = static_cast<std::uint8_t>((BannerFrame + 1) % kBannerFrames);
    BannerRect = {kBannerSide * BannerFrame, 0, kBannerSide * BannerFrame + kBannerSide, kBannerSide};
  };
  // A negative picture index skips only the drawing; the banners still move and the phases
  // advance.
  const auto draw = [this](std::int32_t picture, std::int32_t x, std::int32_t y) {
    if (picture >= 0) DrawMenuPictureClipped(picture, BannerRect, x, y, true);
  };
  const auto drawPair = [&](const BannerPair& p, std::int32_t dax, std::int32_t day, std::int32_t dbx, std::int32_t dby) {
    draw(pictureA, p.AX + dax, p.AY + day);
    draw(pictureB, p.BX + dbx, p.BY + dby);
  };
  const auto move = [&](std::size_t i) {
    const BannerStep& s = kBannerSteps[i];
    Banners[i] = {Banners[i].AX + s.ax, Banners[i].AY + s.ay, Banners[i].BX + s.bx, Banners[i].BY + s.by};
  };

  for (std::size_t i = 0; i < kSweepPair; ++i) {
    drawPair(Banners[i], 0, 0, 0, 0);
    advanceFrame();
    move(i);
  }
  // Pair 4 climbs most slowly, 2 up for 10 across. The flag stays set, so the sweep keeps running
  // afterwards.
  if (Banners[4].AX > kW || Banners[4].AY < 0) Phase2 = 1;

  if (Phase2 == 1) {
    BannerPair& sweep = Banners[kSweepPair];
    draw(pictureA, sweep.AX, sweep.AY);
    if (sweep.AX > 60) draw(pictureA, sweep.AX - 60, sweep.AY);
    if (sweep.AX > 120) draw(pictureA, sweep.AX - 120, sweep.AY);
    draw(pictureB, sweep.BX, sweep.BY);
    // The trailing copies wait until there is room behind the banner: this one appears once BX is
    // below kW - 120, the next below kW - 240.
    if (sweep.BX + 60 < kW - 60) draw(pictureB, sweep.BX + 60, sweep.BY);
    if (sweep.BX + 120 < kW - 120) draw(pictureB, sweep.BX + 120, sweep.BY);
    advanceFrame();
    // The pair dips towards the middle and climbs away from it.
    const auto bend = [](std::int32_t x) {
      constexpr std::int32_t kMiddle = kW / 2, kReach = 150;
      if (x >= kMiddle - kReach && x < kMiddle) return 2;
      if (x >= kMiddle && x <= kMiddle + kReach) return -2;
      return 0;
    };
    sweep.AX += 7;
    sweep.AY += bend(sweep.AX);
    sweep.BX -= 7;
    sweep.BY += bend(sweep.BX);
    // Launches once per show: AX moves in steps of 7 from 0, and of 119, 126 and 133 only 126 lies
    // in this range of six values. Another step width or start needs another range.
    if (sweep.AX >= 121 && sweep.AX <= 126) LaunchWeddingText();
    if (sweep.AX > 600) Phase3 = 1;
  }

  if (Phase3 == 1) {
    // Read before any pair moves, so all three pairs gain their copies in the same step.
    const std::int32_t lastY = Banners[8].AY;
    for (std::size_t i = 6; i < Banners.size(); ++i) {
      // The downward shifts equal 72 steps of each pair's climb, 72 * 11 = 792, 72 * 9 = 648 and
      // 72 * 7 = 504, so the copies follow about 72 steps behind. A changed step in kBannerSteps
      // needs a matching shift.
      const BannerStep& shift = kFanShifts[i - 6];
      drawPair(Banners[i], 0, 0, 0, 0);
      if (lastY < 0) drawPair(Banners[i], shift.ax, shift.ay, shift.bx, shift.by);
      if (lastY < -500) drawPair(Banners[i], 2 * shift.ax, 2 * shift.ay, 2 * shift.bx, 2 * shift.by);
    }
    advanceFrame();
    for (std::size_t i = 6; i < Banners.size(); ++i) move(i);
  }
}

void Tqe_MapCtrl::LaunchWeddingText() {
  if (const auto& launch = MapViewLinkSet().launchWeddingText)
    launch(kWishBurstPoint, kWishBurstPoint, kWishFirePoint, kWishFirePoint, kWeddingWishes, kWishRockets);
}

}  // namespace xv
