/*
 * Draws the battle as an ordered table of layer slots, advances it by one step per update, and
 * forwards the mouse to it. ResetBattleFrameLayers fills the slots with small callbacks that look
 * up the controller and its pictures when they are drawn, and DrawBattleFrame then calls the
 * filled slots from first to last. BattleUpdate runs the setup, the step and then the one-time
 * field setup, in that order. Work that belongs to other units goes through the callbacks in
 * BattlePortSet, and without a battle state the drawing and mouse entry points return without
 * effect.
 */
#include "battle/battle_frame.h"

#include <algorithm>
#include <vector>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// The position in this table is the slot number, so the constants below must agree with it:
// DrawDepthSorted is the ninth name and its constant is 8. Moving a name without its constant
// would label a slot with another layer's name.
constexpr std::array<std::string_view, kBattleFrameLayerCount> kFrameLayerNames = {
    "DrawSceneGround",   "DrawWallPicture", "DrawCellHighlights", "DrawFieldDecorations", "DrawCellPictures",
    "BuildDrawList",     "DrawGateMarks",   "DrawAreaMarks",      "DrawDepthSorted",      "DrawCellMarks",
    "DrawFighterOverlays", "DrawHallObjects", "DrawSceneCanopy",  "DrawBossEffect",       "DrawCursorCell",
    "DrawStatusTexts",   "DrawSkillEffects", "DrawFog"};
constexpr int kFrameSceneGroundLayer = 0;
constexpr int kFrameDrawListLayer = 5;
constexpr int kFrameDepthSortedLayer = 8;
constexpr int kFrameOverlaysLayer = 10;
// Slot 2 bears the name DrawCellHighlights in the table although its callback calls DrawCellMarks;
// the slot named DrawCellMarks is number 9.
constexpr int kFrameCellMarksLayer = 2;
constexpr int kFrameBuildingsLayer = 11;
constexpr int kFrameCanopyLayer = 12;
constexpr int kFrameEventFireLayer = 13;
constexpr int kFrameCursorLayer = 14;
constexpr int kFrameStatusLayer = 15;
constexpr int kFrameSkillEffectsLayer = 16;
constexpr int kFrameFogLayer = 17;

// The view origin handed to the scene: the battle view offset less the map's place in the scene.
void FrameSceneOrigin(const TGU_Fight& f, std::int32_t& vx, std::int32_t& vy) {
  // The signs are turned because the scene wants a position in the map, not a shift of it: ViewX
  // -1400 with MapOffsetX 100 gives 1300.
  vx = -f.ViewX - f.MapOffsetX;
  vy = -f.ViewY - f.MapOffsetY;
}

void FrameDrawFog() {
  TGU_Fight* f = BattleState();
  const auto& fog = BattlePortSet().drawFog;
  // The fog receives the raw view offset, unlike the scene layers, which take the negated origin
  // from FrameSceneOrigin.
  if (f && fog && BattleCtrl().FogShown) fog(f->ViewX, f->ViewY);
}

}  // namespace

void TGU::DrawSceneBack() {
  TGU_Fight* f = BattleState();
  TLF_SceneHandle* scene = SceneMap();
  if (!f || !scene) return;
  std::int32_t vx = 0, vy = 0;
  FrameSceneOrigin(*f, vx, vy);
  // Refills the controller's VisibleObjects and VisibleCount for the current view. It sits in slot
  // 0, so the later slots of the same frame find them up to date.
  scene->CollectVisible(vx, vy, VisibleObjects, VisibleCount);
}

void TGU::DrawSceneFront() {
  TGU_Fight* f = BattleState();
  TLF_SceneHandle* scene = SceneMap();
  if (!f || !scene) return;
  const std::uint8_t k = f->BattleKind;
  // In these kinds the overhead port replaces the scene's top layer; the function returns here
  // even when that port is empty.
  if (k == 5 || k == 11 || k == 13 || k == 15) {
    if (const auto& overhead = BattlePortSet().drawHallOverhead) overhead();
    return;
  }
  const auto& own = BattlePortSet().ownCharacterId;
  if (f->CtrlHeld && own && IsStaffCharacter(own())) return;  // staff look under the roofs
  std::int32_t vx = 0, vy = 0;
  FrameSceneOrigin(*f, vx, vy);
  scene->DrawTopLayer(vx, vy);
}

void TGU::DrawShakingBuildings() {
  TGU_Fight* f = BattleState();
  const BattlePorts& ports = BattlePortSet();
  if (!f || (f->BattleKind != 5 && f->BattleKind != 15) || !ports.zoneBuildings) return;
  const std::vector<std::int32_t> buildings = ports.zoneBuildings();
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    // Two numbers are in play: i is the position in the zone's building list and b is the field
    // object slot. The draw and shake frame ports take i, while DrawObjectCells and
    // setBuildingState take b.
    const std::int32_t b = buildings[i];
    if (b < 0 || b >= kFieldObjectSlots) continue;
    FieldObject& o = f->FieldObjects[static_cast<std::size_t>(b)];
    if (o.Shake != 2 || o.State != 0) continue;
    if (ports.drawZoneBuilding) ports.drawZoneBuilding(static_cast<int>(i), -f->ViewX, -f->ViewY);
    DrawObjectCells(b);
    ++o.ShakeFrames;
    if (ports.setZoneShakeFrame) ports.setZoneShakeFrame(static_cast<int>(i), o.ShakeFrames);
    // The shake is counted in drawn frames, not in time: starting from 0 the counter reaches 21 on
    // the twenty-first drawing and the shake ends. A building without hit points goes to state 2
    // only now, so it is seen shaking first, and that state keeps it out of this loop afterwards.
    if (o.ShakeFrames > 20) {
      if (o.Hp <= 0) {
        o.State = 2;
        if (ports.setBuildingState) ports.setBuildingState(b, 2);
      }
      o.Shake = 0;
    }
  }
}

void TGU::DrawObjectCells(std::int32_t object) {
  TGU_Fight* f = BattleState();
  const BattlePorts& ports = BattlePortSet();
  if (!f || object < 0 || object > 1500 || !ports.isBuildingCell || !ports.drawZoneCell) return;
  const FieldObject& o = f->FieldObjects[static_cast<std::size_t>(object)];
  const int x = o.AnchorCol, y = o.AnchorRow;
  const int last = f->GridMax;
  // Looks at the block of up to 7 by 7 cells around the anchor, cut off at the grid's edges: an
  // anchor column of 1 gives columns 0 to 4. The port decides which of these cells belong to the
  // object.
  for (int row = std::max(y - 3, 0); row <= std::min(y + 3, last); ++row)
    for (int col = std::max(x - 3, 0); col <= std::min(x + 3, last); ++col)
      if (ports.isBuildingCell(object, row, col)) ports.drawZoneCell(row, col, -f->ViewX, -f->ViewY);
}

std::array<BattleFrameLayer, kBattleFrameLayerCount>& BattleFrameLayers() {
  // Built once, on first use, with names but no callbacks. The reference handed out is to this
  // single table, so a slot filled by another unit is seen by DrawBattleFrame.
  static std::array<BattleFrameLayer, kBattleFrameLayerCount> layers = [] {
    std::array<BattleFrameLayer, kBattleFrameLayerCount> l;
    for (std::size_t i = 0; i < l.size(); ++i) l[i].name = kFrameLayerNames[i];
    return l;
  }();
  return layers;
}

void ResetBattleFrameLayers() {
  auto& layers = BattleFrameLayers();
  // Emptying everything first means a repeated call leaves no old callback behind. It also wipes
  // slots filled by other units, so they must register after this; the field marks are registered
  // again at the end for that reason.
  for (BattleFrameLayer& layer : layers) layer.draw = nullptr;
  layers[kFrameSceneGroundLayer].draw = [] { BattleCtrl().DrawSceneBack(); };
  layers[kFrameCellMarksLayer].draw = [] {
    // The picture is fetched at each drawing, so a missing one skips the layer and a replaced one
    // is picked up.
    if (TMyImage* chip = BattleCtrl().ChipPicture.get()) chip->DrawCellMarks();
  };
  layers[kFrameBuildingsLayer].draw = [] { BattleCtrl().DrawShakingBuildings(); };
  layers[kFrameCanopyLayer].draw = [] { BattleCtrl().DrawSceneFront(); };
  layers[kFrameEventFireLayer].draw = [] { BattleCtrl().DrawEventFire(); };
  layers[kFrameCursorLayer].draw = [] {
    if (TMyImage* chip = BattleCtrl().ChipPicture.get()) chip->DrawCursorCell();
  };
  layers[kFrameStatusLayer].draw = [] {
    if (TMyImage* chip = BattleCtrl().ChipPicture.get()) chip->DrawStatusTexts();
  };
  layers[kFrameDrawListLayer].draw = [] { BattleCtrl().BuildDrawList(); };
  layers[kFrameDepthSortedLayer].draw = [] { BattleCtrl().DrawDepthSorted(); };
  layers[kFrameOverlaysLayer].draw = [] { BattleCtrl().DrawFighterOverlays(); };
  layers[kFrameSkillEffectsLayer].draw = [] { BattleCtrl().DrawSkillEffects(); };
  layers[kFrameFogLayer].draw = FrameDrawFog;
  RegisterFieldMarkLayers();
}

void TGU::DrawBattleFrame() {
  if (!BattleState()) return;
  for (const BattleFrameLayer& layer : BattleFrameLayers())
    if (layer.draw) layer.draw();
}

bool TGU::BattleUpdate() {
  RunBattleSetup();
  const auto& step = BattlePortSet().battleStep;
  // The step is called only with both a port and a battle state; otherwise the result is false.
  // The state is tested after RunBattleSetup has had its turn.
  const bool ended = step && BattleState() && step();
  RunPendingFieldSetup();
  return ended;
}

void TGU::RunPendingFieldSetup() {
  if (!FirstStepPending) return;
  // Cleared before the state is tested, so a pending setup is used up by this call even when no
  // battle exists.
  FirstStepPending = 0;
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  const std::uint8_t kind = f->BattleKind;
  if (kind == 14 && f->BattleArg == 1739900) {
    KeyedList& list = f->List1;
    // Six rows by six columns add up to 36 records, each with a random value. The break at full
    // capacity leaves just the inner loop, but the remaining rows then stop at their first column
    // too.
    for (std::int32_t row = 37; row <= 42; ++row)
      for (std::int32_t col = 40; col <= 45; ++col) {
        if (list.Count >= kListCapacity) break;
        ListRecord& r = list.Records[static_cast<std::size_t>(list.Count)];
        r.InUse = 1;
        r.Key1 = col;
        r.Key2 = row;
        r.Value = Random(42);
        ++list.Count;
      }
    if (!(ports.eventPicturesLoaded && ports.eventPicturesLoaded())) RunBattlePort(ports.loadEventPictures);
  } else if (kind == 14 && f->BattleArg == 1739700) {
    KeyedList& list = f->List2;
    for (const auto& [col, row] : {std::pair{35, 32}, {52, 53}, {51, 37}, {38, 51}}) {
      if (list.Count >= kListCapacity) break;
      ListRecord& r = list.Records[static_cast<std::size_t>(list.Count)];
      r.InUse = 1;
      r.Value = 1;
      r.Key1 = col;
      r.Key2 = row;
      ++list.Count;
    }
  } else if (kind == 27 || kind == 28 || kind == 29 || kind == 31) {
    if (ports.centerViewOnSelf) ports.centerViewOnSelf(f->Side1[0].PixelX, f->Side1[0].PixelY);
  }
}

void TGU::DrawTalkBoxLayer() {
  if (!BattleState()) return;
  if (TalkPicture) TalkPicture->DrawTalk();
  RunBattlePort(BattlePortSet().drawTalkBox);
}

void TGU::DrawBattlePanels() {
  if (BattleState() && TablePicture) TablePicture->DrawCommandPanels();
}

int TGU::OwnUnitSlot() {
  const TGU_Fight* f = BattleState();
  if (!f) return -1;
  // FollowerIndex is a slot of side 2. A value out of range becomes -1, so callers may index Side2
  // with a non-negative result directly.
  const std::int32_t slot = f->Side1[0].FollowerIndex;
  return slot >= 0 && slot < kSideSlots ? slot : -1;
}

void TGU::BattleDblClick() {
  TGU_Fight* f = BattleState();
  const int slot = OwnUnitSlot();
  if (!f || slot < 0) return;
  const Human& unit = f->Side2[static_cast<std::size_t>(slot)];
  // The double click counts only when the cursor cell is the one the own unit stands on.
  if (unit.CellX != f->CursorCellX || unit.CellY != f->CursorCellY) return;
  // Only a mercenary window that exists opens its list; the list is then asked for afresh.
  const auto& open = BattlePortSet().openMercenaryList;
  if (!open || !open()) return;
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendMercenaryListRequest();
}

void TGU::BattleMouseDown(int x, int y, int button) {
  TGU_Fight* f = BattleState();
  // A martial art chosen with a function key this step takes the press.
  if (!f || f->HotKeyArtChoice[0] || f->HotKeyArtChoice[1]) return;
  if (const auto& click = BattlePortSet().handleClick) click(x, y, button);
}

void TGU::BattleMouseUp(int x, int y, int button) {
  if (!BattleState()) return;
  if (const auto& up = BattlePortSet().handleMouseUp) up(x, y, button);
}

void TGU::BattleMouseMove(int x, int y) {
  if (!BattleState()) return;
  if (const auto& move = BattlePortSet().handleMouseMove) move(x, y);
}

void TGU::BattleCharInput() {}

namespace {
// An id in a configured comma-separated list (empty by default: nobody).
bool FrameIdListed(std::string_view key, std::int32_t id) { return ConstantListHas(key, id); }
}  // namespace

bool IsListedBattleId(std::string_view key, std::int32_t id) { return FrameIdListed(key, id); }
bool IsBattleStaff(std::int32_t id) { return FrameIdListed("battle.staff_ids", id); }
bool IsDebugViewer(std::int32_t id) { return FrameIdListed("battle.debug_viewer_ids", id); }
// A fixed range of character ids, independent of the configured lists used by the functions above.
bool IsStaffCharacter(std::int32_t id) { return id >= 90 && id <= 400; }

}  // namespace xv
