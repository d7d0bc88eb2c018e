/*
 * Puts the objects and fighters of a battle into one list, sorts it by screen y and draws it from
 * the smallest y up, so that what stands lower on the screen covers what is behind it.
 * BuildDrawList fills DrawList with the listed objects first and the fighters after them, and
 * DrawDepthSorted then orders and draws it, so building has to come first. An entry's id tells the
 * two apart: fighters carry their number, objects kDrawListObjectBase plus theirs. That object
 * number leads back to DecorationList, VisibleObjects or the hall components, depending on the
 * battle kind. ListedObjectCount and DrawListLength, kept in the fight state, link the two steps.
 */
#include "battle/depth_list.h"

#include <string>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/xv_log.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

bool DepthEventIn(std::int32_t event, std::int32_t low, std::int32_t high) { return event >= low && event <= high; }

// The kinds whose listed objects come from VisibleObjects. BuildDrawList and DrawListedObject both
// ask here, so a kind added or removed changes both together.
bool DepthObjectSetKind(std::uint8_t kind) {
  switch (kind) {
    case 1: case 3: case 6: case 7: case 8: case 10: case 12: case 13: case 14: case 29: case 31: case 32:
      return true;
    default:
      return kind >= 17 && kind <= 27;
  }
}

bool DepthEventCellEvent(std::int32_t event) { return event == 1736603 || event == 1739700 || event == 1739900; }

// The objects the depth list starts with in hall kinds (and with the hall events), as step 1 of
// building and drawing counts them; -1 for the other kinds.
std::int32_t DepthHallObjectCount(const TGU_Fight& f) {
  // 0 and -1 mean different things to the callers: 0 is a hall without objects, while -1 leaves
  // the count to be found another way.
  const std::uint8_t k = f.BattleKind;
  // With this 0 BuildDrawList takes neither the visible objects nor the hall components, so only
  // fighters are listed.
  if (k == 13 && f.BattleArg == 136) return 0;
  if (k == 5 || k == 11 || k == 13 || k == 15 || DepthEventIn(f.BattleArg, 9601, 9603)) {
    const auto& components = BattlePortSet().hallComponents;
    const std::size_t n = components ? components().size() : 0;
    // Clipped to the size of the list, so a long component list cannot lead to slots past its end.
    return static_cast<std::int32_t>(n < static_cast<std::size_t>(kDrawListSlots) ? n : kDrawListSlots);
  }
  return -1;
}

// Appends entries; the first append beyond the list ends it for the frame.
class DepthAppender {
 public:
  explicit DepthAppender(TGU_Fight& f) : f_(f) {}
  bool Full() const { return full_; }
  // Writes to the slot the caller names rather than to the next free one. The length becomes the
  // highest written slot plus 1: writing slot 5 at length 3 makes it 6. Once a slot outside the
  // list was asked for, every later call returns false.
  bool Put(std::int32_t at, std::int32_t x, std::int32_t y, std::int32_t id) {
    if (full_) return false;
    if (at < 0 || at >= kDrawListSlots) {
      full_ = true;
      // Static, so the message is logged once while the program runs and not again in each frame.
      static bool logged = false;
      if (!logged) LogError("battle depth list: more than 2751 entries; the rest of this frame's list is left out");
      logged = true;
      return false;
    }
    DrawListEntry& e = f_.DrawList[static_cast<std::size_t>(at)];
    e.X = x;
    e.Y = y;
    e.Id = id;
    if (at + 1 > f_.DrawListLength) f_.DrawListLength = at + 1;
    return true;
  }

 private:
  TGU_Fight& f_;
  bool full_ = false;
};

// The scene takes its origin with the opposite sign: ViewX -300 and MapOffsetX -20 give vx 320.
// BuildDrawList adds the same offsets to an object's depth, so the two must change together.
void DepthSceneOrigin(const TGU_Fight& f, std::int32_t& vx, std::int32_t& vy) {
  vx = -f.ViewX - f.MapOffsetX;
  vy = -f.ViewY - f.MapOffsetY;
}

// Kind 8's scene objects: the frame and colour of code c in its state, false when not drawn.
bool DepthKindEightLook(const TGU_Fight& f, std::int32_t code, const SceneObjectState& st, std::int32_t seaMap,
                        std::int32_t& frame, std::uint8_t& colour) {
  // Flag8 wins when both flags are set.
  colour = st.Flag8 ? 8 : st.Flag6 ? 6 : 0;
  const bool band100 = code >= 100 && code <= 199;
  // State 2 hides an object unless its code is 100 to 199, a range that includes 107.
  if (st.State == 2 && code != 107 && !band100) return false;
  std::int32_t d = 0;
  // Codes 100 to 199 show their state as frame state + 1, so state 2 gives frame 3. Code 107
  // stands apart with frame 7 in state 2 and frame 6 otherwise.
  if (band100 && code != 107) d = st.State;
  if (code == 107 && st.State == 2) d = 1;
  if (code == 107) {
    frame = d + 6;
    return true;
  }
  if (band100) {
    frame = d + 1;
    return true;
  }
  frame = 0;
  if (code >= 200 && code <= 299) return true;
  // Code 0 is drawn with frame 0; negative codes and those from 300 on are not drawn.
  if (code > 299 || code < 1) return code == 0;
  if ((code == 8 || code == 9) && f.BoatFlag == 1) return false;
  // True for maps 9800 to 9899. There the codes named below appear only in their own event and at
  // their own BoatLevel; on other maps they are drawn without that test.
  if (seaMap / 100 == 98) {
    const std::uint8_t level = f.BoatLevel;
    const bool e2 = f.BattleArg == 990200, e3 = f.BattleArg == 990300;
    switch (code) {
      case 6: return e2 && level == 3;
      case 7: return e2 && level == 4;
      case 18: return e2 && level == 5;
      case 19: return e2 && level == 6;
      case 25: return e2 && (level == 5 || level == 6);
      case 1: case 2: return e3 && level == 2;
      default: return true;
    }
  }
  return true;
}

// Follows the component to its field object and on to the object's anchor cell, which gives the
// place on the screen. An index out of range at one of these steps draws nothing.
void DepthDrawHallComponent(TGU& gu, TGU_Fight& f, std::int32_t component) {
  const BattlePorts& ports = BattlePortSet();
  if (!ports.hallComponents || component < 0 || component >= 2500) return;
  const std::vector<HallComponent> list = ports.hallComponents();
  if (component >= static_cast<std::int32_t>(list.size())) return;
  const std::int32_t rec = list[static_cast<std::size_t>(component)].Record;
  if (rec < 0 || rec >= kFieldObjectSlots) return;
  const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(rec)];
  if (o.AnchorRow > kCellHighest || o.AnchorCol > kCellHighest) return;
  const FightCell& cell = f.Cell(o.AnchorRow, o.AnchorCol);
  std::int32_t x = cell.ScreenX, y = cell.ScreenY + 20;
  const std::uint16_t k = o.Kind;
  if (k == 45019) x -= 80;
  if (k == 45006) x -= 20;
  if (k == 45001) y = cell.ScreenY + 20;
  if (k == 45002) y = cell.ScreenY + 50;
  // 44008 is not in these ranges and is still drawn.
  if ((k >= 44003 && k <= 44007) || (k >= 44009 && k <= 44999) || (k >= 41391 && k <= 41399)) return;
  FighterCanvas& canvas = TheFighterCanvas();
  // An object in state 2 shows a ruin picture in place of the component and gets no gauge. It is
  // placed from the cell itself, so the shifts of x and y above do not touch it.
  if (o.State == 2) {
    TMyImage* ruin = gu.BreakPicture.get();
    std::int32_t w = 108, h = 57;
    if (k == 45001) {
      ruin = gu.CountPictures[0].get();
      w = 96;
      h = 48;
    } else if (k == 45023 || k == 45024 || k == 45026 || k == 45027 || k == 45028) {
      ruin = gu.CountPictures[1].get();
      w = 190;
      h = 97;
    } else if (k == 45025 || k == 45029) {
      ruin = gu.TwelvePictures[0].get();
      w = 190;
      h = 96;
    }
    canvas.Cell(ruin, 0, o.Variant, 0, 0, w, h, cell.ScreenX, cell.ScreenY - 20, 0);
    return;
  }
  std::uint8_t colour = 0;
  const std::uint8_t command = f.Current.ActionCode;
  const bool locked = ports.ownActionLocked && ports.ownActionLocked();
  // The first match decides: a component near the core and also area-marked gets colour 8, not 10.
  // A target mark counts only during commands 2 to 6 or 27 and while the player's action is not
  // locked.
  if (o.NearCore)
    colour = 8;
  else if (o.TargetMarked && ((command >= 2 && command <= 6) || command == 27) && !locked)
    colour = 6;
  else if (o.AreaMarked == 1)
    colour = 10;
  if (ports.drawHallComponent) ports.drawHallComponent(component, x, y, o.SeeThrough, colour);
  if (!(o.UnderCursor || f.CtrlHeld)) return;
  // This port takes column before row, the reverse of f.Cell.
  if (ports.isSafeZone && ports.isSafeZone(o.AnchorCol, o.AnchorRow)) return;
  // These numbered objects show no gauge in events 9606 to 9613 of kind 5.
  if (f.BattleKind == 5 && DepthEventIn(f.BattleArg, 9606, 9613) &&
      (o.Number == 42 || (o.Number >= 105 && o.Number <= 154)))
    return;
  // The gauge rises 16 pixels for each unit of Depth, so a Depth of 3 puts it 48 above y.
  canvas.Gauge(35, 2, x + 48, y - 16 * o.Depth, o.Hp);
}

// Frame f of the animated event cells: 0..11, 12..21 and 22..41 from "twelve_" 5, 6 and 7.
void DepthDrawEventCellFrame(TGU& gu, std::int32_t frame, std::int32_t x, std::int32_t y) {
  // The higher range is tested first and its start subtracted: frame 25 becomes frame 3 of slot
  // 45, and frame 12 becomes frame 0 of slot 44.
  std::size_t slot = 43;
  if (frame >= 22) {
    slot = 45;
    frame -= 22;
  } else if (frame >= 12) {
    slot = 44;
    frame -= 12;
  }
  if (frame < 0) return;
  TheFighterCanvas().Cell(gu.EventPictures[slot].get(), 0, frame, 0, 0, 194, 410, x, y, 0);
}

}  // namespace

void DepthOrder(std::span<const DrawListEntry> entries, std::vector<std::int32_t>& order,
                std::vector<std::int32_t>& scratch) {
  // Bottom-up merge sort of entry numbers: stable, and n log n for the 2,751 entries of a full
  // list where the neighbour swaps it replaces are quadratic.
  const std::size_t n = entries.size();
  // Resizing keeps the memory of earlier frames, so a list no longer than before needs no new
  // allocation.
  order.resize(n);
  scratch.resize(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::int32_t>(i);
  auto y = [&entries](std::int32_t i) { return entries[static_cast<std::size_t>(i)].Y; };
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      // Both ends are clipped to n. With 5 entries and width 2 the last run starts at 4, its right
      // half is empty and it is only copied.
      const std::size_t mid = lo + width < n ? lo + width : n;
      const std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      // The right entry goes first only when its y is strictly smaller; a tie takes the left one,
      // which is what keeps the sort stable. With y of 30, 10, 20 the passes give 1, 0, 2 and then
      // 1, 2, 0.
      std::size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) scratch[out++] = y(order[b]) < y(order[a]) ? order[b++] : order[a++];
      while (a < mid) scratch[out++] = order[a++];
      while (b < hi) scratch[out++] = order[b++];
    }
    // The merged runs become the input of the next pass, so the result ends in order however many
    // passes there were.
    order.swap(scratch);
  }
}

// Narrower than DepthHallObjectCount, which counts components for kind 13 whatever its event. Here
// kinds 12 and 13 need events 9601 to 9603.
bool TGU::IsHallKind(std::uint8_t kind, std::int32_t event) {
  return kind == 5 || kind == 11 || kind == 15 || ((kind == 12 || kind == 13) && DepthEventIn(event, 9601, 9603));
}

void TGU::BuildDrawList() {
  TGU_Fight* fp = BattleState();
  if (!fp) return;
  TGU_Fight& f = *fp;
  const std::uint8_t kind = f.BattleKind;
  const std::int32_t hall = DepthHallObjectCount(f);
  f.ListedObjectCount = hall < 0 ? 0 : hall;
  const std::int32_t fighters = f.FighterCount;
  // Clears the slots expected to be used and one more: 20 fighters and 30 components clear 51.
  // Both lists are cleared together because they share their numbering.
  const std::int32_t reset = std::min<std::int32_t>(fighters + f.ListedObjectCount + 1, kDrawListSlots);
  for (std::int32_t i = 0; i < reset; ++i) {
    f.DrawList[static_cast<std::size_t>(i)] = DrawListEntry{};
    f.DecorationList[static_cast<std::size_t>(i)] = DecorationEntry{};
  }
  // Put only ever raises the length, so it has to start again from 0.
  f.DrawListLength = 0;
  DepthAppender add(f);
  const bool hallKind = IsHallKind(kind, f.BattleArg);
  if (kind == 4 || kind == 9) {
    f.ListedObjectCount = 0;
    for (int row = 0; row <= f.GridMax && !add.Full(); ++row)
      for (int col = 0; col <= f.GridMax && !add.Full(); ++col) {
        if (!f.Ground(row, col).OnField) continue;
        const FightCell& c = f.Cell(row, col);
        if (!c.Visible || c.AreaType[1] != 2) continue;
        const std::int32_t n = f.ListedObjectCount;
        const std::int32_t x = c.BaseX + f.ViewX, y = c.BaseY + f.ViewY;
        // The y for sorting lies 16 below the cell's own; the decoration is kept at the unshifted
        // place, from which it is drawn. When the list is full, break leaves this row and the loop
        // condition ends the rest.
        if (!add.Put(n, x, y + 16, kDrawListObjectBase + n)) break;
        f.DecorationList[static_cast<std::size_t>(n)] = {x, y, c.AreaType[0], c.AreaType[1]};
        // Counted only after a successful Put, so the fighters follow directly behind the last
        // decoration.
        ++f.ListedObjectCount;
      }
  } else if (DepthObjectSetKind(kind) && !DepthEventIn(f.BattleArg, 9601, 9603) && hall != 0) {
    std::int32_t n = 0;
    const std::int32_t visible = std::min<std::int32_t>(VisibleCount, static_cast<std::int32_t>(VisibleObjects.size()));
    // Here the object number is also the index into VisibleObjects. The x is left at 0 because
    // only y is sorted and the scene places the object by itself.
    for (std::int32_t i = 0; i < visible && !add.Full(); ++i, ++n)
      add.Put(n, 0, VisibleObjects[static_cast<std::size_t>(i)].Depth + f.ViewY + f.MapOffsetY,
              kDrawListObjectBase + n);
    if (DepthEventCellEvent(f.BattleArg))
      for (int row = 0; row <= f.GridMax && !add.Full(); ++row)
        for (int col = 0; col <= f.GridMax && !add.Full(); ++col) {
          const FightCell& c = f.Cell(row, col);
          if (!f.Ground(row, col).OnField || !c.Visible || f.FindListEntry(1, col, row) < 0) continue;
          if (!add.Put(n, c.ScreenX, c.ScreenY + 24, kDrawListObjectBase + n)) break;
          // Column and row are kept in the last two fields so that DrawDepthSorted can look the
          // cell up in the list again.
          f.DecorationList[static_cast<std::size_t>(n)] = {c.ScreenX, c.ScreenY, static_cast<std::uint8_t>(col),
                                                           static_cast<std::uint8_t>(row)};
          ++n;
        }
    f.ListedObjectCount = std::min<std::int32_t>(n, kDrawListSlots);
  } else if (hallKind && hall > 0) {
    // A count above 0 is possible only when this port is set, so it is called without a test.
    const std::vector<HallComponent> list = BattlePortSet().hallComponents();
    for (std::int32_t i = 0; i < hall && !add.Full(); ++i) {
      const HallComponent& c = list[static_cast<std::size_t>(i)];
      add.Put(i, c.X + f.ViewX, c.Y + f.ViewY, kDrawListObjectBase + i);
    }
  }
  // Added to a fighter's y and so decides which objects it passes in front of. With PixelY 400,
  // ViewY -50 and lift 143 the fighter sorts at 493.
  const std::int32_t lift = (kind == 4 || kind == 9) ? 100 : hallKind ? 90 : 143;
  for (std::int32_t i = 0; i < fighters && !add.Full(); ++i) {
    const Human& h = f.AllFighters[static_cast<std::size_t>(i)];
    add.Put(f.ListedObjectCount + i, h.PixelX + f.ViewX, h.PixelY + f.ViewY + lift, i);
  }
  // Entries past the last appended one stay empty for the drawing.
  f.DrawListLength = std::max(f.DrawListLength, std::min<std::int32_t>(f.ListedObjectCount + fighters, kDrawListSlots));
}

void TGU::DrawDepthSorted() {
  TGU_Fight* fp = BattleState();
  if (!fp) return;
  TGU_Fight& f = *fp;
  const std::int32_t hall = DepthHallObjectCount(f);
  if (hall >= 0) f.ListedObjectCount = hall;
  // Also limited by the built length, so a larger component count at this point does not read past
  // what BuildDrawList prepared.
  const std::int32_t count =
      std::min<std::int32_t>(f.ListedObjectCount + f.FighterCount, std::min(f.DrawListLength, kDrawListSlots));
  // Static to keep their memory between frames; two calls must therefore not overlap.
  static std::vector<std::int32_t> order, scratch;
  DepthOrder(std::span<const DrawListEntry>(f.DrawList.data(), static_cast<std::size_t>(std::max(count, 0))), order,
             scratch);
  const bool eventCells = f.BattleKind == 14 && DepthEventCellEvent(f.BattleArg);
  const auto& clock = BattlePortSet().frameClockMs;
  // Frames advance only in draws whose clock value divides by 3, and without a clock they stand
  // still.
  const bool frameStep = clock && clock() % 3 == 0;
  for (const std::int32_t n : order) {
    const DrawListEntry e = f.DrawList[static_cast<std::size_t>(n)];
    // A negative id marks a slot with nothing to draw.
    if (e.Id < 0) continue;
    if (e.Id < kDrawListObjectBase) {
      DrawFighter(n);
      continue;
    }
    if (!eventCells) {
      // Takes the list slot, not the object number; the callee works that out from the entry's id.
      DrawListedObject(n);
      continue;
    }
    const std::int32_t d = e.Id - kDrawListObjectBase;
    if (d < 0 || d >= kDrawListSlots) continue;
    const DecorationEntry& cell = f.DecorationList[static_cast<std::size_t>(d)];
    // The cell may have left the list since building, and is then passed over.
    const int at = f.FindListEntry(1, cell.A, cell.B);
    if (at < 0) continue;
    ListRecord& r = f.List1.Records[static_cast<std::size_t>(at)];
    if (f.BattleArg == 1739700) {
      TheFighterCanvas().Figure(r.Value, 1, 0, 0, e.X + 48, e.Y + 12, 0, false);
      continue;
    }
    // Value 41 steps to 42 and returns to 0. It is stored in the record itself, so each cell keeps
    // its own place in the animation.
    if (frameStep && ++r.Value > 41) r.Value = 0;
    DepthDrawEventCellFrame(*this, r.Value, e.X - 50, e.Y - 380);
  }
}

void TGU::DrawListedObject(std::int32_t entry) {
  TGU_Fight* fp = BattleState();
  if (!fp || entry < 0 || entry >= kDrawListSlots) return;
  TGU_Fight& f = *fp;
  const BattlePorts& ports = BattlePortSet();
  // Holding Ctrl hides the listed objects from a staff character.
  if (f.CtrlHeld && ports.ownCharacterId && IsStaffCharacter(ports.ownCharacterId())) return;
  const DrawListEntry e = f.DrawList[static_cast<std::size_t>(entry)];
  const std::int32_t n = e.Id - kDrawListObjectBase;
  if (n < 0 || n >= kDrawListSlots) return;
  const std::uint8_t kind = f.BattleKind;
  FighterCanvas& canvas = TheFighterCanvas();
  if (kind == 4 || kind == 9) {
    const DecorationEntry& d = f.DecorationList[static_cast<std::size_t>(n)];
    const std::int32_t x = d.X, y = d.Y;
    // Set 3 gets both this picture and one of the object pictures; set 4 gets only the object
    // picture.
    if (f.DecorationSet <= 3) canvas.Cell(TitlePicture.get(), 0, 0, 0, 0, 366, 353, x - 133, y - 331, 0);
    if (f.DecorationSet == 3)
      canvas.Cell(ObjectPicture.get(), 0, f.RandomByte(2 + d.A, 2) == 1 ? 3 : 0, 0, 350, 150, 100, x - 25, y - 38, 0);
    else if (f.DecorationSet == 4)
      canvas.Cell(ObjectPicture.get(), 0, d.A, 0, 650, 100, 200, x - 2, y - 175, 0);
    return;
  }
  if (IsHallKind(kind, f.BattleArg) || DepthEventIn(f.BattleArg, 9601, 9603)) {
    DepthDrawHallComponent(*this, f, n);
    return;
  }
  // Tested again at drawing time, since VisibleCount may have shrunk after the list was built.
  if (!DepthObjectSetKind(kind) || n >= VisibleCount || n >= static_cast<std::int32_t>(VisibleObjects.size())) return;
  TLF_SceneHandle* scene = SceneMap();
  if (!scene) return;
  std::int32_t vx = 0, vy = 0;
  DepthSceneOrigin(f, vx, vy);
  const std::int32_t index = VisibleObjects[static_cast<std::size_t>(n)].Index;
  if (kind != 8) {
    scene->DrawElement(vx, vy, index, 0, 0);
    return;
  }
  std::int32_t ox = 0, oy = 0, code = 0;
  std::int16_t objects = 0;
  if (!SceneObjectAt(index, ox, oy, code, objects)) return;
  // Without the port a default state is used, and the object is judged by that.
  const SceneObjectState st = ports.sceneObjectState ? ports.sceneObjectState(index) : SceneObjectState{};
  std::int32_t frame = 0;
  std::uint8_t colour = 0;
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  if (DepthKindEightLook(f, code, st, map, frame, colour)) scene->DrawElement(vx, vy, index, static_cast<std::uint8_t>(frame), colour);
}

}  // namespace xv
