/*
 * Keeps the camera's origin inside the map and builds the frame's draw list in depth order.
 * CenterOn derives the origin limits from the stored map size and places the window. Follow then
 * moves the origin step by step and clamps it to those stored limits, so a new map size needs a
 * CenterOn before Follow can respect it. Follow also ages the running fireworks. The list is
 * sorted on insertion, so the drawing passes can walk it from first to last.
 */
#include "world/view/qe_map_ctrl.h"

#include <algorithm>
#include <string>

#include "client/qe_gameset.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::int32_t kHalfWidth = Tqe_MapCtrl::kWindowWidth / 2;
constexpr std::int32_t kHalfHeight = Tqe_MapCtrl::kWindowHeight / 2;
constexpr std::int32_t kScrollStep = 32;
constexpr std::int32_t kMouseEdge = 5;

enum : std::uint8_t { kScrollDown = 1, kScrollRight = 2, kScrollUp = 3, kScrollLeft = 4 };

// Both comparisons are strict: equal keys are neither before nor after, which sends them to the
// binary search in AddDrawItem.
bool Before(const TDrawItem& a, std::int32_t y, std::int32_t x) { return a.Y < y || (a.Y == y && a.X < x); }
bool After(const TDrawItem& a, std::int32_t y, std::int32_t x) { return a.Y > y || (a.Y == y && a.X > x); }

bool FollowAtMargins() {
  const Tqe_GameSet* settings = GameSet();
  return settings && settings->Options[Tqe_MapCtrl::kOptionFollowAtMargins] != 0;
}

// Without a hook the answer is -1, which fails the direction tests in Follow and leaves the narrow
// margins in force.
int OwnWalkDirection() {
  const MapViewLinks& links = MapViewLinkSet();
  return links.ownWalkDirection ? links.ownWalkDirection() : -1;
}

// One axis of the limits: a map smaller than the window is centred (a negative origin).
void Limits(std::int32_t mapSize, std::int32_t window, std::int32_t& min, std::int32_t& max) {
  // A 500-pixel map in the 800-pixel window gives -150 for both limits; a 2000-pixel map gives 0
  // to 1200.
  if (mapSize < window) {
    min = max = -((window - mapSize) / 2);
  } else {
    min = 0;
    max = mapSize - window;
  }
}

}  // namespace

MapViewLinks& MapViewLinkSet() {
  static MapViewLinks links;
  return links;
}

// Assigns into the same static object, so references handed out earlier stay valid and see the
// emptied hooks.
void ResetMapViewLinks() { MapViewLinkSet() = MapViewLinks{}; }

void Tqe_MapCtrl::SetMapSize(std::int32_t width, std::int32_t height) {
  MapWidth = width;
  MapHeight = height;
}

void Tqe_MapCtrl::SetFocus(std::int32_t x, std::int32_t y) {
  FocusX = static_cast<float>(x) + 0.3f;
  FocusY = static_cast<float>(y) + 0.6f;
}

void Tqe_MapCtrl::CenterOn(std::int32_t x, std::int32_t y) {
  SetFocus(x, y);
  Limits(MapWidth, kWindowWidth, MinOriginX, MaxOriginX);
  Limits(MapHeight, kWindowHeight, MinOriginY, MaxOriginY);
  // Relies on the limits computed just above, as a small map takes its negative minimum. With a
  // 2000-pixel map and an 800-pixel window, p = 1900 gives 1200 and p = 100 gives 0.
  const auto centre = [](std::int32_t mapSize, std::int32_t window, std::int32_t half, std::int32_t p,
                         std::int32_t min) {
    if (mapSize < window) return min;
    const std::int32_t low = p - half;
    if (low < 0) return 0;
    return mapSize < p + half ? mapSize - window : low;
  };
  OriginX = centre(MapWidth, kWindowWidth, kHalfWidth, x, MinOriginX);
  OriginY = centre(MapHeight, kWindowHeight, kHalfHeight, y, MinOriginY);
}

void Tqe_MapCtrl::Follow(std::int32_t x, std::int32_t y) {
  const bool margins = FollowAtMargins();
  const int direction = OwnWalkDirection();
  const Tqe_MenuHandler* menu = MenuHandler();
  // With no menu the mouse counts as being at the window's centre, so no edge scrolling starts.
  const std::int32_t mouseX = menu ? menu->MouseX : kHalfWidth;
  const std::int32_t mouseY = menu ? menu->MouseY : kHalfHeight;

  if (MapWidth > kWindowWidth) {
    // d is the character's window column now and m the column it should have after this step.
    // Between 40 and 760 they are equal and the origin stays. With origin 500 and x 530, d is 30:
    // m = 40 moves the origin to 490, while directions 0 to 4 use m = 100 and move it to 430.
    const std::int32_t d = x - OriginX;
    std::int32_t m = d;
    if (d < 40)
      m = direction >= 0 && direction < 5 ? 100 : 40;
    else if (d > 760)
      m = direction >= 4 && direction <= 7 ? 700 : 760;
    OriginX = margins ? x - m : x - kHalfWidth;
    if (margins) {
      // The bounds on m keep a scroll step from pushing the character over a margin: 719 + 32 is
      // still below 760, and 81 - 32 is still above 40.
      if ((mouseX <= kMouseEdge || ScrollRequest == kScrollLeft) && m < 720)
        OriginX -= kScrollStep;
      else if ((mouseX >= kWindowWidth - kMouseEdge || ScrollRequest == kScrollRight) && m > 80)
        OriginX += kScrollStep;
    }
    OriginX = std::clamp(OriginX, MinOriginX, MaxOriginX);
  }
  if (MapHeight > kWindowHeight) {
    const std::int32_t d = y - OriginY;
    std::int32_t m = d;
    const bool upward = direction == 0 || direction == 1 || direction == 2 || direction == 6 || direction == 7;
    if (d < 100)
      m = upward ? 160 : 100;
    else if (d > 440)
      m = direction >= 2 && direction <= 6 ? 380 : 440;
    OriginY = margins ? y - m : y - kHalfHeight;
    if (margins) {
      if ((mouseY <= kMouseEdge || ScrollRequest == kScrollUp) && m < 400)
        OriginY -= kScrollStep;
      else if ((mouseY >= kWindowHeight - kMouseEdge || ScrollRequest == kScrollDown) && m > 140)
        OriginY += kScrollStep;
    }
    OriginY = std::clamp(OriginY, MinOriginY, MaxOriginY);
  }
  SetFocus(x, y);
  UpdateFireworks();
}

void Tqe_MapCtrl::AddDrawItem(const void* obj, DrawKind kind, std::int32_t tag, std::int32_t x, std::int32_t y) {
  if (DrawCount >= kMaxDrawItems) {
    // The flag is needed beside the tick, because a first drop at clock 0 would otherwise match
    // the initial tick and go unlogged.
    if (!droppedLogged_ || droppedLogTick_ != FrameClock) {
      LogError("Tqe_MapCtrl.AddDrawItem: the draw list is full (" + std::to_string(kMaxDrawItems) +
               " entries), drawables dropped this frame");
      droppedLogged_ = true;
      droppedLogTick_ = FrameClock;
    }
    return;
  }
  const TDrawItem item{x, y, obj, tag, kind};
  auto* items = DrawItems.data();
  std::int32_t at = DrawCount;
  if (DrawCount == 0) {
    at = 0;
  } else if (Before(item, items[0].Y, items[0].X)) {
    at = 0;
  } else if (After(item, items[DrawCount - 1].Y, items[DrawCount - 1].X)) {
    at = DrawCount;
  } else {
    // The new key lies between the first and last entries or equals one of them. The entry at high
    // is never before it, so the search ends at the first entry not before it. Inserting 20 into
    // 10, 20, 20, 30 ends with low 0 and high 1, giving place 1.
    std::int32_t low = 0;
    std::int32_t high = DrawCount - 1;
    while (low < high - 1) {
      const std::int32_t mid = (low + high) / 2;
      if (Before(items[mid], y, x))
        low = mid;
      else
        high = mid;
    }
    at = low + 1;
  }
  // Shifts the tail up by one, which needs a spare slot; the capacity check above guarantees it.
  std::move_backward(items + at, items + DrawCount, items + DrawCount + 1);
  items[at] = item;
  ++DrawCount;
}

Tqe_MapCtrl* MapView() { return GlobalInstance<Tqe_MapCtrl>::Get(); }
Tqe_MapCtrl& CreateMapView() { return GlobalInstance<Tqe_MapCtrl>::Create(); }
void DestroyMapView() { GlobalInstance<Tqe_MapCtrl>::Destroy(); }

}  // namespace xv
