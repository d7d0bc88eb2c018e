// Drawing a running effect each frame: opening pages in place, then the motion class's path,
// page timing on the page stopwatch scaled by the effect speed, and the pages' sounds.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "world/martial/effect_player.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

constexpr int kEffectStepPixels = 70;
constexpr std::int32_t kEffectMostPage = 79;

void PlayEffectSound(std::string_view name) {
  if (name.empty()) return;
  const EffectPlayerLinks& links = EffectPlayerLinkSet();
  if (links.playSound) links.playSound(name);
  else PlaySoundOnce(name, 1);
}

int EffectRandom(int m) {
  const EffectPlayerLinks& links = EffectPlayerLinkSet();
  if (links.random) return links.random(m);
  static std::minstd_rand generator{std::random_device{}()};
  return static_cast<int>(generator() % static_cast<unsigned>(m));
}

bool StraightClass(int c) { return c == 1 || c == 2 || c == 9; }
bool MirroredClass(int c) { return c == 3 || c == 4 || c == 5 || c == 10; }
bool SpreadClass(int c) { return c == 5 || c == 9 || c == 10; }

// The form the own fighter uses belongs to arts 5523..5526: no spread path in battle.
bool OwnArtStopsSpread() {
  const MartialBattleLink& links = MartialBattleLinks();
  if (!links.battleRunning || !links.battleRunning() || !links.ownFighterArt) return false;
  const std::int64_t art = links.ownFighterArt() / 100;
  return art >= 5523 && art <= 5526;
}

}  // namespace

Tqe_PlainPic* EffectDrawTarget() {
  const EffectPlayerLinks& links = EffectPlayerLinkSet();
  if (links.target) return links.target();
  return ScreenPicturesExist() ? &ScreenPic() : nullptr;
}

// Moves the point one step of its class, in offsets from the source. Distance and StepCount
// describe the stretch before the move. Classes neither straight nor mirrored change nothing.
void TLF_KFHandle::StepPath(int& cx, int& cy, int tx, int ty) {
  const int c = Definition.MotionClass;
  auto moveToward = [&](int targetX, int targetY) {
    const double dx = targetX - cx;
    const double dy = targetY - cy;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) d = 1;
    Distance = static_cast<float>(d);
    cx = static_cast<int>(kEffectStepPixels * dx / d + cx);
    cy = static_cast<int>(kEffectStepPixels * dy / d + cy);
    // Whole steps that fitted before this move: from (0, 0) to (300, 400) the distance is 500, the
    // point goes to (42, 56) and the result is 7.
    return static_cast<int>(d) / kEffectStepPixels;
  };
  if (StraightClass(c)) {
    StepCount = moveToward(tx, ty);
    return;
  }
  if (!MirroredClass(c)) return;
  // Only phase 0 advances; the others mirror the point, so one advance yields (a, b), (a, -b),
  // (-a, -b) and (-a, b). The flip of cx in phase 0 undoes the last mirroring before the next
  // advance.
  switch (Phase) {
    case 0: {
      cx = -cx;
      const int mx = cx > tx ? -tx : tx;
      const int my = cy < ty ? -ty : ty;
      const int steps = moveToward(mx, my) * 4;
      StepCount = steps == 0 ? 4 : steps;
      break;
    }
    case 1: cy = -cy; break;
    case 2: cx = -cx; break;
    default: cy = -cy; break;
  }
  Phase = (Phase + 1) % 4;
}

// Rewrites the path in blocks of six: four flight points in order, then a pair above and below the
// start, each pair s further out. With 8 points and WholeDistance 500, s is 650 / 4 = 162, the new
// length is 9 and the pair lies at y -162 and 162.
void TLF_KFHandle::SpreadPath() {
  const std::size_t p = PathX.size();
  // Fewer than two points leave no room to space the side points.
  if (p < 2) return;
  const std::size_t groups = p / 4;
  const int s = (WholeDistance + 150) / static_cast<int>(p / 2);
  std::vector<int> xs, ys;
  const std::size_t length = p + groups / 2;
  std::size_t old = 0;
  int j = 0;
  for (std::size_t pos = 0; pos < length; ++pos) {
    switch (pos % 6) {
      case 4:
        xs.push_back(StartX);
        ys.push_back(StartY - s - s * j);
        break;
      case 5:
        xs.push_back(StartX);
        ys.push_back(StartY + s + s * j);
        ++j;
        break;
      default:
        xs.push_back(old < p ? PathX[old] : 0);
        ys.push_back(old < p ? PathY[old] : 0);
        ++old;
        break;
    }
  }
  PathX = std::move(xs);
  PathY = std::move(ys);
}

// Lays out the whole flight in advance as offsets from the source, which DrawPathClass adds to the
// caller's x and y. A target that moves later does not bend the path until BuildPath is set again.
void TLF_KFHandle::BuildFlightPath(int tx, int ty, bool keyed) {
  const int c = Definition.MotionClass;
  CurX = CurY = 0;
  StartX = StartY = 0;
  const int ox = tx - SourceX;
  const int oy = ty - SourceY;
  Step = 0;
  StepPath(CurX, CurY, ox, oy);
  // Distance and StepCount are saved right after the first step, because the steps in the loop
  // below overwrite them.
  WholeDistance = static_cast<int>(Distance);
  int n = StepCount;
  std::size_t storage = 0;
  std::size_t written = 0;
  if (c == 1) {
    if (n == 0) n = 1;
    // For a target 500 pixels off, n is 7 and the path has 9 points: the eighth overshoots to 560
    // pixels and the ninth turns back. DrawPathClass ends the cycle on reaching the last one,
    // without drawing it.
    storage = written = static_cast<std::size_t>(n > 1 ? n + 2 : n + 1);
  } else if (c == 2 || c == 3 || c == 4) {
    storage = static_cast<std::size_t>(n > 4 ? n + 4 : std::max(n, 1));
    // An n of 0, possible for class 2, writes nothing and leaves the single stored point at the
    // source.
    written = n > 4 ? storage : static_cast<std::size_t>(std::max(n, 0));
  } else if (SpreadClass(c)) {
    // Sized before n may drop to 0 below, so the path keeps its length while its flight points
    // stay at offset 0.
    storage = static_cast<std::size_t>(keyed ? std::max(n + 1, 1) : std::max(n, 1));
    if (!keyed && OwnArtStopsSpread()) n = 0;
    written = static_cast<std::size_t>(std::max(n, 0));
  }
  StepCount = n;
  PathX.assign(storage, 0);
  PathY.assign(storage, 0);
  for (std::size_t i = 0; i < written && i < storage; ++i) {
    PathX[i] = CurX;
    PathY[i] = CurY;
    StepPath(CurX, CurY, ox, oy);
  }
  if (SpreadClass(c)) SpreadPath();
  BuildPath = false;
}

// Readies the next cycle with a new path and the opening pages in place. ResetCycle does not
// restore InPlace, so a flight depends on this to show its opening again.
void TLF_KFHandle::Restart() {
  BuildPath = true;
  Phase = 0;
  InPlace = true;
}

// Draws the points the motion class shows this frame and returns true when the cycle is over. A
// drawn point reports true once the pages have run through; for the classes that use Step, that
// moves it on, so the loop pages play out before the flight advances.
bool TLF_KFHandle::DrawPathClass(int x, int y, int tx, int ty, bool keyed) {
  const int c = Definition.MotionClass;
  const int length = static_cast<int>(PathX.size());
  auto at = [&](int i) { return DrawAny(x + PathX[static_cast<std::size_t>(i)], y + PathY[static_cast<std::size_t>(i)], tx, ty, keyed); };
  auto restart = [&] {
    Restart();
    return true;
  };
  switch (c) {
    case 0:
    case 8:
      return DrawAny(x, y, tx, ty, keyed) ? restart() : false;
    case 1:
      // A path walked to its end (or none) ends the cycle.
      if (Step >= length) return restart();
      if (at(Step)) {
        ++Step;
        if (Step >= length - 1) return restart();
      }
      return false;
    case 2:
    case 4:
      // The whole trail is drawn in one frame, and a page turned at one point already shows at the
      // points after it.
      for (int i = 0; i < length; ++i)
        if (at(i)) return restart();
      return false;
    case 3:
      if (4 * Step >= length) return restart();
      for (int i = 0; i < 4; ++i) {
        if (4 * Step + i >= length) break;
        if (at(4 * Step + i)) {
          ++Step;
          if (4 * Step + i >= length - 1) return restart();
        }
      }
      return false;
    case 5:
    case 9:
    case 10: {
      const int m = keyed || length > 4 ? 6 : 4;
      // With stride 3 and a window of 6, successive steps overlap: Step 0 covers points 0 to 5 and
      // Step 1 points 3 to 8.
      const int stride = keyed ? 6 : 3;
      if (stride * Step >= length) return restart();
      for (int i = 0; i < m; ++i) {
        // Points past the path's end are not drawn.
        if (stride * Step + i >= length) break;
        if (at(stride * Step + i)) {
          ++Step;
          if (6 * Step + i >= length - 1) return restart();
        }
      }
      return false;
    }
    case 6:
    case 11:
    case 98:
    case 99:
      return DrawAny(tx, ty, tx, ty, keyed) ? restart() : false;
    default:
      return false;
  }
}

// Pages up to LoopPage play in place, the rest along the path. InPlace goes false on leaving the
// opening and also selects the timing in AdvancePage. A page whose first picture is 160 skips the
// opening and takes the path at once.
bool TLF_KFHandle::Draw(int x, int y, int tx, int ty) {
  const int c = Definition.MotionClass;
  if (Page <= Definition.LoopPage && InPlace && !FirstNameIs(PageAt(Page), "160")) {
    if (c == 98 || c == 99) return DrawPage(tx, ty, tx, ty);
    return DrawPage(x, y, x, y);
  }
  InPlace = false;
  SourceX = x;
  SourceY = y;
  if (BuildPath && c != 0 && c != 6) BuildFlightPath(tx, ty, false);
  return DrawPathClass(x, y, tx, ty, false);
}

bool TLF_KFHandle::DrawKeyed(int x, int y, int tx, int ty) {
  const int c = Definition.MotionClass;
  if (Page <= Definition.LoopPage && InPlace) return DrawPageKeyed(x, y, x, y);
  InPlace = false;
  SourceX = x;
  SourceY = y;
  if (BuildPath && c != 0 && c != 6 && c != 8) BuildFlightPath(tx, ty, true);
  return DrawPathClass(x, y, tx, ty, true);
}

// Runs on each draw, not on each page turn, so a page that stays up can ask for its sound
// repeatedly. Names from 1000 up are held to one request per cycle by SoundPlayed.
void TLF_KFHandle::PlayPageSounds(const EffectPage* page, bool visible) {
  const EffectDefinition& d = Definition;
  if (!page || page->Pictures.empty() || page->Pictures[0].Name.empty()) {
    if (!visible) return;
    if (Page == d.Sound1Page) PlayEffectSound(d.Sound1);
    if (Page == d.Sound2Page) PlayEffectSound(d.Sound2);
    return;
  }
  const Bytes& name = page->Pictures[0].Name;
  if (EffectNameValue(name) >= 1000) {
    if (!SoundPlayed) PlayEffectSound(d.Sound1);
    SoundPlayed = true;
    return;
  }
  if (name == "990" || name == "991") {
    if (visible && EffectRandom(8) == 0) PlayEffectSound(d.Sound1);
    return;
  }
  if (Page <= 0) SoundGiven = false;
  if (visible && !SoundPlayed) {
    if (Page == d.Sound1Page) {
      PlayEffectSound(d.Sound1);
      SoundGiven = true;
    }
    if (Page == d.Sound2Page) {
      PlayEffectSound(d.Sound2);
      SoundGiven = true;
    }
  }
  // If nothing was given yet, a sound starts one page early, even off screen: with Sound1Page 5 it
  // is requested on page 4. With both sounds empty, 801201 stands in.
  if (SoundGiven) return;
  if (Page == d.Sound1Page - 1 && !d.Sound1.empty()) {
    PlayEffectSound(d.Sound1);
    SoundGiven = true;
  } else if (Page == d.Sound2Page - 1 && !d.Sound2.empty()) {
    PlayEffectSound(d.Sound2);
    SoundGiven = true;
  } else if (d.Sound1.empty() && d.Sound2.empty()) {
    PlayEffectSound("801201");
    SoundGiven = true;
  }
}

bool TLF_KFHandle::DrawPage(int px, int py, int lx, int ly) {
  if (TROV_CooperateLight* light = CooperateLight(); light && light->Playing) {
    light->X = lx;
    light->Y = ly;
  }
  const EffectPage* page = PageAt(Page);
  // Stays true while the display setting hides the pictures, so a hidden effect can still be
  // heard.
  bool visible = true;
  if (page && (EffectsShownNow() || FirstNameIs(page, "160")))
    visible = DrawItems(*page, px, py, false);
  PlayPageSounds(page, visible);
  return AdvancePage();
}

// Draws whatever the display setting says, and plays the page's sounds even when its items lie off
// screen.
bool TLF_KFHandle::DrawPageKeyed(int px, int py, int /*lx*/, int /*ly*/) {
  const EffectPage* page = PageAt(Page);
  if (page) DrawItems(*page, px, py, true);
  if (Page == Definition.Sound1Page) PlayEffectSound(Definition.Sound1);
  if (Page == Definition.Sound2Page) PlayEffectSound(Definition.Sound2);
  return AdvancePage();
}

bool TLF_KFHandle::DrawItems(const EffectPage& page, int px, int py, bool keyed) {
  bool visible = true;
  Tqe_PlainPic* target = EffectDrawTarget();
  Tqe_CachePictures* cache = CachePictures();
  for (const EffectPictureItem& item : page.Pictures) {
    const bool known = item.Slot < PictureList.size();
    if (item.Flag != 0 && !known) break;
    // An item passed over when the pictures were resolved keeps the slot of the file.
    if (!known || (item.Name.empty() && item.Flag == 0)) continue;
    EffectPictureRecord& record = PictureList[item.Slot];
    if (record.Empty()) continue;
    // Centred by the picture's full width but by the height of the item's rectangle, since frames
    // can be stacked in one tall picture: rows 350 to 699 lift y by 349 / 2 = 174.
    const int x = px + item.X - record.Width / 2;
    const int y = py + item.Y - (item.Bottom - item.Top) / 2;
    // Tested ahead of the cache, so an off-screen picture is not requested. One such item makes
    // the result false, but the others are still drawn.
    if (!TLF_KFManager::IsOnScreen(x, y)) {
      visible = false;
      continue;
    }
    Tqe_Mem8bit* picture = cache ? cache->GetPicture(record) : nullptr;
    if (!picture || !target || !target->Allocated()) continue;
    const PixelRect rect{item.Left, item.Top, item.Right, item.Bottom};
    if (keyed) {
      picture->SetKeyMask(1);
      target->DrawClipped(x, y, *picture, rect, 1);
    } else {
      target->DrawAdditiveClipped(x, y, *picture, rect, 1);
    }
  }
  return visible;
}

bool TLF_KFHandle::AdvancePage() {
  PageClock.Start();
  const int speed = owner_.EffectSpeed;
  std::uint32_t interval = 0;
  if (InPlace) {
    const bool quickSelfMade = SelfMade && Definition.TotalFrames >= 25;
    interval = quickSelfMade ? 0 : static_cast<std::uint32_t>(std::min(speed * 30 / 10, 255));
  } else {
    // |F - 20| is held in a byte: a frame time beyond it is capped rather than wrapped.
    const int held = std::min(std::abs(FrameInterval - 20), 255);
    // FrameInterval 15 gives 5 at speed 10, 2 at speed 4 and 0 at speed 0.
    interval = static_cast<std::uint32_t>(held * speed / 10);
  }
  if (PageClock.Expired(interval)) ++Page;
  // Reaching the last page ends the run before that page is drawn: with LoopPage 3 and LastPage
  // 10, pages 4 to 9 repeat. SoundPlayed is cleared so that the next run can be heard.
  if (Page >= Definition.LastPage) {
    SoundPlayed = false;
    Page = Definition.LoopPage + 1;
    Page = std::min(Page, kEffectMostPage);
    return true;
  }
  Page = std::min(Page, kEffectMostPage);
  return false;
}

bool TLF_KFManager::DrawEffect(int x, int y, int tx, int ty, int n) {
  TLF_KFHandle* effect = Effect(n);
  // An effect that no longer exists (cleared since it was started) has ended.
  if (!effect) return true;
  const bool ended = effect->Draw(x, y, tx, ty);
  // Rewinds Page and Step, so the next draw of this number starts the effect over.
  if (ended) effect->ResetCycle();
  return ended;
}

bool TLF_KFManager::DrawEffectKeyed(int x, int y, int tx, int ty, int n, std::uint8_t /*flag*/) {
  TLF_KFHandle* effect = Effect(n);
  if (!effect) return true;
  const bool ended = effect->DrawKeyed(x, y, tx, ty);
  if (ended) effect->ResetCycle();
  return ended;
}

}  // namespace xv
