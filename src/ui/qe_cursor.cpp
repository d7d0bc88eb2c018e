/*
 * Decides which cursor shape is on show and what a press does while an action is armed. Kind is
 * both the current mode and the slot of the shape to show, and SetKind is the usual way to change
 * it. Update runs the timers and then, unless a target mode, an armed action or a carried object
 * holds the cursor, lets the object under the mouse choose the shape. Firing or cancelling an
 * armed action branches on Kind and remembers it in LastKind for a later re-arm. Effects on the
 * game go through the CursorWorld interface, and work steps report back through WorkResult and
 * ActionTimeUp.
 */
#include "ui/qe_cursor.h"

#include <span>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/game_surfaces.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/resource_root.h"
#include "ui/cursor_shapes.h"
#include "ui/game_clock.h"
#include "ui/qe_gr_basic.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kKindGathering = 22;
constexpr std::int32_t kKindAdvancedWork = 63;
constexpr std::int32_t kKindCrafting = 48;
constexpr std::uint32_t kThrowIntervalMs = 1000;
constexpr std::uint32_t kPracticeNoticeMs = 5000;
constexpr std::uint32_t kTypeArmedMs = 5000;
constexpr std::int32_t kLastPracticeEntry = 5;

std::unique_ptr<Tqe_Cursor>& CursorInstance() {
  static std::unique_ptr<Tqe_Cursor> cursor;
  return cursor;
}

CursorWorld*& WorldPointer() {
  static CursorWorld* world = nullptr;
  return world;
}

CursorWorld& World() { return CursorWorldOf(); }

// The armed kind a later right press arms again.
std::int32_t RememberedKind(std::int32_t kind) {
  if (kind >= 20 && kind <= 22) return 20;
  if (kind == 24) return 23;
  return kind;
}

bool IsPracticeKind(std::int32_t kind) { return kind == 47 || kind == 65 || kind == 67; }

bool HasNpcShape(std::int32_t npcKind) {
  switch (npcKind) {
    case 41003: case 41006: case 41027: case 42001: case 42002: case 42003: case 42115:
    case 42116:
      return true;
    default:
      return false;
  }
}

// Practice text entries 1..5 by the quotient of the counter and 12.
std::int32_t PracticeEntry(std::int32_t kind, std::int32_t quotient) {
  const std::int32_t span = kind == 65 ? 4 : 3;
  // Rounds the quotient up in steps of span: quotient 4 gives entry 1 for kind 65 and entry 2 for
  // the others. The result is held within 1 to 5.
  const std::int32_t entry = (quotient + span - 1) / span;
  return entry < 1 ? 1 : entry > kLastPracticeEntry ? kLastPracticeEntry : entry;
}

}  // namespace

void SetCursorWorld(CursorWorld* world) { WorldPointer() = world; }

// Without a world set, a default CursorWorld answers, so callers need no null test. The pointer is
// not owned, so the world must outlive its use or be replaced by null.
CursorWorld& CursorWorldOf() {
  static CursorWorld none;
  return WorldPointer() != nullptr ? *WorldPointer() : none;
}

Tqe_Cursor::Tqe_Cursor(std::unique_ptr<platform::CursorDevice> device)
    : device_(std::move(device)) {
  WatchHitObjects(this);
  // The carried icon leaves the item cache for the screen through the platform's cursor.
  SetCarriedIconPresenter([this](const Tqe_PlainPic& work, std::int32_t x, std::int32_t y) {
    std::vector<std::uint16_t> icon;
    icon.reserve(static_cast<std::size_t>(kIconSide) * kIconSide);
    for (std::int32_t j = 0; j < kIconSide && j < work.Height(); ++j) {
      for (std::int32_t i = 0; i < kIconSide; ++i) icon.push_back(i < work.Width() ? work.Pixel(i, j) : 0);
    }
    device_->SetCarriedIcon(icon, kIconSide, kIconSide, x, y);
  });
  TimedDuration = 0;
  TimedMode = false;
  LoadCursorShapes();
  ApplyCursor(0);
}

Tqe_Cursor::~Tqe_Cursor() {
  // The presenter captured `this`, so it must be gone before the cursor is.
  SetCarriedIconPresenter(nullptr);
  UnwatchHitObjects(this);
}

void Tqe_Cursor::LoadCursorShapes() {
  for (const CursorFileSlot& f : StandardCursorFiles()) LoadCursorFile(f.slot, f.path);
}

// A file that fails to load still replaces the slot's shape, with null, so a stale shape is not
// shown for it. Each path is logged once, however often it is tried.
void Tqe_Cursor::LoadCursorFile(std::int32_t slot, std::string_view gamePath) {
  const std::string path(gamePath);
  auto logOnce = [&](const std::string& why) {
    if (badFiles_.insert(path).second) LogError("cursor file " + path + ": " + why + "; the arrow is shown");
  };
  std::shared_ptr<const platform::CursorShape> shape;
  if (auto bytes = ResourceFiles().ReadWholeFile(path, platform::kMaxCursorFileBytes)) {
    std::string error;
    auto parsed = platform::ParseCursorFile(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error);
    if (parsed) {
      shape = std::make_shared<const platform::CursorShape>(std::move(*parsed));
    } else {
      logOnce(error);
    }
  } else {
    logOnce("missing, unreadable or too large");
  }
  shapes_[slot] = std::move(shape);
  // The slot may be on show already, and SetKind would ignore an unchanged kind, so the new shape
  // is applied here.
  if (slot == shownSlot_) ApplyCursor(slot);
}

void Tqe_Cursor::LoadToolCursors(std::uint16_t toolItemId) {
  for (const CursorFileSlot& f : ToolCursorFiles(toolItemId)) LoadCursorFile(f.slot, f.path);
}

void Tqe_Cursor::LoadItemCursors(std::uint16_t itemId) {
  for (const CursorFileSlot& f : ItemCursorFiles(itemId)) LoadCursorFile(f.slot, f.path);
}

void Tqe_Cursor::LoadNpcCursor(std::int32_t npcKind) {
  if (const auto f = NpcCursorFile(npcKind)) LoadCursorFile(f->slot, f->path);
}

void Tqe_Cursor::LoadTypeCursor(std::int32_t type) {
  if (const auto f = TypeCursorFile(type)) LoadCursorFile(f->slot, f->path);
}

// An entry can exist and hold null after a failed load; that counts as no shape.
bool Tqe_Cursor::HasShape(std::int32_t slot) const {
  const auto found = shapes_.find(slot);
  return found != shapes_.end() && found->second != nullptr;
}

// Slot 0, an unknown slot and a failed load all pass null to the device. The slot is recorded even
// then, so a later load into it shows at once.
void Tqe_Cursor::ApplyCursor(std::int32_t slot) {
  const auto found = shapes_.find(slot);
  device_->Show(slot != 0 && found != shapes_.end() ? found->second : nullptr, FrameClock);
  shownSlot_ = slot;
}

void Tqe_Cursor::SetKind(std::int32_t kind) {
  // A pending question freezes the kind, and callers get no sign that their change was dropped.
  if (QuestionPending || kind == Kind) return;
  Kind = kind;
  // In shape mode 2 the kind still changes, but the picture stays that of slot 0.
  ApplyCursor(ShapeMode == 2 ? 0 : kind);
}

// Leaving the mode also resets the kind; entering it leaves the kind to the caller.
void Tqe_Cursor::SetTargetMode(bool on) {
  if (on == TargetMode) return;
  TargetMode = on;
  if (!on) SetKind(0);
}

void Tqe_Cursor::SetCommandArgs(std::int16_t a1, std::int16_t a2, std::uint8_t a3) {
  CommandArg1 = a1;
  CommandArg2 = a2;
  CommandArg3 = a3;
}

void Tqe_Cursor::ArmAction(ArmedAction action) {
  Armed = true;
  OnArmedAction = std::move(action);
  // Forgets the hot key slot of an earlier action, so a caller that arms from a slot must set
  // HotKeySlot after this call.
  HotKeySlot = kNoHotKeySlot;
}

void Tqe_Cursor::LoadTargetCursor(std::int32_t mode, std::int32_t slot, std::string_view gamePath) {
  LoadCursorFile(slot, gamePath);
  SetKind(slot);
  SetTargetMode(true);
  if (mode == 2) World().SetSceneWorkPending(true, FrameClock);
}

void Tqe_Cursor::StartTimedMode(std::int32_t durationMs,
                                std::function<void(std::int32_t elapsedMs)> onEnd) {
  // A duration of 0 starts nothing, while a negative one ends at the next Update.
  if (durationMs == 0) return;
  TimedMode = true;
  SetTargetMode(true);
  OnTimedEnd = std::move(onEnd);
  TimedDuration = durationMs;
  TimedStart = FrameClock;
  SetKind(kKindTimed);
  World().FocusChatInput();
}

void Tqe_Cursor::RefuseTargetUse(std::uint8_t reason) {
  const bool goldenPkKind = Kind == 47 || Kind == 65 || Kind == 67;
  if (reason == 1 && goldenPkKind) {
    World().Notice("黄金PK时间不能使用"_gbk);
    Armed = false;
    OnArmedAction = nullptr;
    ActionStage = 0;
  }
  if (reason == 2) World().Notice("条件不符，使用失败"_gbk);
  // Stage 2 is only reset here and the target mode goes on. Stage 1 and crafting also keep it; the
  // rest end the scene's action. The reset to stage 0 above makes a refused practice kind take
  // that last path.
  if (ActionStage == 2) {
    ActionStage = 0;
    return;
  }
  if (ActionStage == 1 || Kind == kKindCrafting) return;
  EndSceneTargetUse();
}

void Tqe_Cursor::EndSceneTargetUse() {
  // The scene's timed action stops and the effect that waited for the click is over.
  World().EndSceneAction();
  SetTargetMode(false);
}

void Tqe_Cursor::CancelAction() {
  if (QuestionPending) return;
  // What is carried is handed back while the carrying fields are still set; they are cleared
  // below. The dragging widget then gets the release it is waiting for, left for 1 and right for
  // 2, at the current mouse place.
  if (Carrying) {
    if (CarriedObject != nullptr) World().DropCarried(CarriedObject, MouseX(), MouseY());
    Tqe_MenuHandler* handler = MenuHandler();
    if (Tqe_GrBasic* drag = handler != nullptr ? handler->DragWidget : nullptr) {
      const std::int32_t release = World().DragReleaseOf(*drag);
      if (release == 1) drag->MouseLeftUp(0, MouseX(), MouseY());
      if (release == 2) drag->MouseRightUp(0, MouseX(), MouseY());
    }
  }
  // With LastKind at 0, RearmLastAction has nothing to bring back.
  LastKind = 0;
  SetKind(0);
  Armed = false;
  SetTargetMode(false);
  Carrying = false;
  DrawCarried = false;
  OnArmedAction = nullptr;
  CarriedObject = nullptr;
}

void Tqe_Cursor::Update() {
  device_->Animate(FrameClock);
  if (TimedMode) {
    const std::uint32_t elapsed = FrameClock - TimedStart;
    if (TimedDuration < 0 || elapsed > static_cast<std::uint32_t>(TimedDuration)) {
      // The handler runs before the two modes go off, so it still sees them set.
      if (OnTimedEnd) OnTimedEnd(static_cast<std::int32_t>(elapsed));
      TimedMode = false;
      SetTargetMode(false);
    }
  }
  if (TargetMode) return;
  // The pair follows the NPC under the mouse even while armed, so it is handled before the armed
  // test below.
  if (Kind == 23 || Kind == 24) {
    const bool over = World().IsOverUsableNpc();
    if (Kind == 23 && over) SetKind(24);
    if (Kind == 24 && !over) SetKind(23);
    return;
  }
  // The arming lapses after 5000 ms, and from then on the object under the mouse may change the
  // shape again.
  if (Kind == kCursorTypeSlot && FrameClock - TimedStart > kTypeArmedMs) Armed = false;
  if (Armed || Carrying || Kind == kKindGathering || Kind == kKindAdvancedWork) return;
  Tqe_MenuHandler* handler = MenuHandler();
  HitObject* hit = handler != nullptr ? handler->Hit : nullptr;
  if (hit == nullptr) {
    if (Kind != 0 && Kind != 4) SetKind(0);
    return;
  }
  if (auto* widget = dynamic_cast<Tqe_GrBasic*>(hit)) {
    SetKind(widget->GetCursor());
    return;
  }
  // Only kind 0 gets here, so once the NPC shape is set its file is not loaded again every frame.
  if (Kind == 0) {
    if (const auto npcKind = World().NpcKindOf(hit); npcKind && HasNpcShape(*npcKind)) {
      LoadNpcCursor(*npcKind);
      SetKind(kKindNpcShape);
    }
  }
}

void Tqe_Cursor::DrawCarriedIcon() {
  if (Carrying && DrawCarried) {
    xv::DrawCarriedIcon(MouseX() - kIconSide / 2, MouseY() - kIconSide / 2);
  } else {
    device_->ClearCarriedIcon();
  }
}

void Tqe_Cursor::DrawOverlay(platform::BackSurface& back) {
  device_->DrawOverlay(back, MouseX(), MouseY());
}

void Tqe_Cursor::FireArmedAction(std::int32_t button, platform::ShiftState shift, std::int32_t x,
                                 std::int32_t y) {
  // The handler runs before Kind is read, so a kind it sets decides the branch below. Branches
  // that return skip ClosingStep.
  if (OnArmedAction) OnArmedAction(button, shift);
  const std::int32_t kind = Kind;
  LastKind = RememberedKind(kind);
  CursorWorld& world = World();
  // Screen to map: x 50 with a map origin of 300 gives 350.
  const std::int32_t mapX = x + world.MapOriginX();
  const std::int32_t mapY = y + world.MapOriginY();
  HitObject* hit = MenuHandler() != nullptr ? MenuHandler()->Hit : nullptr;
  // For actions that are used up: a later right press must not arm them again.
  auto completed = [this] {
    SetKind(0);
    LastKind = 0;
  };
  switch (kind) {
    case kKindGathering:
      // A click that was taken keeps gathering going. A miss goes to ClosingStep, which leaves
      // this kind in place too.
      if (world.ClickItemNpc(hit)) return;
      break;
    case 44:
      completed();
      world.UseFireworkItem(CommandArg1, CommandArg2, CommandArg3);
      break;
    case 46:
      completed();
      world.FireShipCannon(mapX, mapY);
      break;
    case 52: {
      completed();
      const auto distance = world.OwnManDistance(mapX, mapY);
      if (distance && *distance <= 100) {
        world.TendCampfire(hit);
      } else {
        world.Notice("距离太远"_gbk);
      }
      break;
    }
    case 56:
    case 58:
    case kKindAdvancedWork:
      world.ClickItemNpc(hit);
      if (kind == kKindAdvancedWork) return;
      completed();
      break;
    case 57:
      // A press 999 ms after the last throw is ignored and keeps the cursor as it is; at 1000 ms
      // it throws.
      if (FrameClock - LastThrowTick < kThrowIntervalMs) return;
      world.ThrowShot(mapX, mapY);
      completed();
      LastThrowTick = FrameClock;
      break;
    case 59:
    case 102: {
      const std::int32_t figure = kind == 59 ? 4 : 6;
      // A new figure is placed only if the click hit none and none of its kind is standing.
      if (!world.ClickItemNpc(hit) && !world.HasPlacedItemNpcOfKind(figure)) {
        world.PlaceItemNpc(figure, x, y);
      }
      completed();
      return;
    }
    case 61:
    case 101:
      // The kind stays the same, so SetKind has no effect by itself; loading into the slot on show
      // is what changes the picture. A second action is armed for the next press.
      LoadCursorFile(kind, kind == 61 ? "cursor\\Cur25_02.ani" : "cursor\\Cur24_02.ani");
      SetKind(kind);
      if (kind == 101) ItemIndex = 101;
      ArmAction(world.CommandMenuAction(kind));
      return;
    case 64:
      CancelAction();
      world.ClearTilePlacing();
      break;
    case 70:
    case 71:
      completed();
      world.UseItemOnCharacter(hit, ItemIndex, kind == 70 ? 11 : 18);
      return;
    default:
      break;
  }
  ClosingStep(kind);
}

// Gathering and advanced work outlast a press, so they keep their kind and pending use. Kind 24
// keeps its pending use but loses the shape.
void Tqe_Cursor::ClosingStep(std::int32_t kind) {
  CursorWorld& world = World();
  if (kind != kKindGathering && kind != 24 && kind != kKindAdvancedWork) world.ClearPendingUse();
  if (kind != kKindGathering && kind != kKindAdvancedWork) {
    SetKind(0);
    world.RefreshHotKeySlot(HotKeySlot);
  }
  ClearLastKindWhenServicePending();
}

void Tqe_Cursor::ClearLastKindWhenServicePending() {
  if (World().ServiceListPending()) LastKind = 0;
}

void Tqe_Cursor::CancelArmedAction() {
  CursorWorld& world = World();
  // Stored before the switch, so the kinds that must not be armed again can set it back to 0
  // there.
  LastKind = Kind;
  world.RefreshHotKeySlotIfPlaced(HotKeySlot);
  switch (Kind) {
    case 20: case 21: world.CancelToolUse(); break;
    case 23: case 24: world.CancelItemUse(); break;
    case 6: world.ShowShipInvitation(); break;
    case 44:
      world.UseFireworkItem(CommandArg1, CommandArg2, CommandArg3);
      LastKind = 0;
      break;
    case 46:
      world.ClearShipAiming();
      LastKind = 0;
      break;
    case 50: world.AskCombinedArtPartner(); break;
    case 61:
      world.SendCmd163(11);
      LastKind = 0;
      break;
    case 64:
      world.ClearTilePlacing();
      LastKind = 0;
      break;
    case 101: LastKind = 0; break;
    default: break;
  }
  SetKind(0);
  world.ClearPendingUse();
  ClearLastKindWhenServicePending();
}

// Restores the kind and the armed flag only; OnArmedAction is whatever was left from before.
void Tqe_Cursor::RearmLastAction() {
  if (LastKind == 0) return;
  CursorWorld& world = World();
  SetKind(LastKind);
  Armed = true;
  world.EmptyHotKeySlotOnCurrentPage(HotKeySlot);
  if (Kind == 20) world.SetTileWorkFlag();
  if (Kind != kKindAdvancedWork) world.ResetToolKind();
}

bool Tqe_Cursor::BeginWork(bool repeat) {
  CursorWorld& world = World();
  world.SetSceneStartTick(FrameClock);
  const bool energy = world.HasWorkEnergy();
  // Without energy the tool is not checked at all. WorkKind 4 may start even when the tool check
  // fails.
  if (energy && (world.ToolCheck() || WorkKind == 4)) {
    if (repeat) {
      world.SendWorkAction(1);
      world.SetSceneWorkPending(true, FrameClock);
      SetKind(kKindGathering);
      WorkStep = 1;
    } else {
      world.SendWorkAction(2);
    }
    return true;
  }
  world.Notice(energy ? "取消做技能"_gbk : "(精力不足)无法工作"_gbk);
  world.SendWorkAction(3);
  WorkStep = 0;
  world.ClearWorkFlag();
  CancelAction();
  return false;
}

void Tqe_Cursor::EndOrRepeatWork() {
  // Step 2 asks for another round, step 1 is left running, and any other step ends the target use
  // unless crafting.
  if (WorkStep == 2) {
    BeginWork(false);
  } else if (WorkStep != 1 && Kind != kKindCrafting) {
    EndSceneTargetUse();
  }
}

void Tqe_Cursor::WorkResult(std::int32_t type) {
  if (type == 1 && IsPracticeKind(Kind)) {
    World().Notice("黄金PK时间不能使用"_gbk);
    TimedDuration = 0;
    PkFlag = 0;
  } else if (type == 2) {
    World().Notice("条件不符，使用失败"_gbk);
  }
  EndOrRepeatWork();
}

void Tqe_Cursor::ProgressTick() {
  if (!IsPracticeKind(Kind) || FrameClock - LastNoticeTick < kPracticeNoticeMs) return;
  // TimedDuration serves as a tick counter here, one tick per 5000 ms at most.
  ++TimedDuration;
  const std::int32_t every = Kind == 47 ? 4 : 12;
  if (TimedDuration % every != 0) {
    World().Notice("修练中........"_gbk);
  } else if (Kind == 47) {
    // For kind 47, ticks 4 and 8 show nothing and tick 12 shows entry 1. The other kinds show text
    // at each twelfth tick: tick 60 has quotient 5, which is entry 2.
    if (TimedDuration >= 12) World().ShowPracticeText(TimedDuration / 12);
  } else {
    World().ShowPracticeText(PracticeEntry(Kind, TimedDuration / 12));
  }
  LastNoticeTick = FrameClock;
}

void Tqe_Cursor::ActionTimeUp() {
  CursorWorld& world = World();
  switch (Kind) {
    case 15: world.HideItemWindow(); break;
    case 40: world.SendCmd148(11); break;
    case 41: world.SendCmd148(22); break;
    case 60: world.SendCmd148(7); break;
    case 66: world.SendCmd148(5); break;
    case 45:
      if (world.SelfPracticeRunning()) world.PressSelfPractice();
      break;
    case 47: case 65: case 67:
      world.ShowPracticeText(6);
      world.SendTableGameCommand(6);
      TimedDuration = 0;
      PkFlag = 0;
      break;
    case kKindCrafting:
      // EndOrRepeatWork passes over crafting, so this case ends the action itself when no
      // synthesis was waiting.
      if (!world.SynthesizeIfWaiting()) {
        world.EndSceneAction();
        SetTargetMode(false);
      }
      break;
    case kKindAdvancedWork:
      if (world.HasWorkEnergy()) {
        world.ContinueAdvancedWork();
      } else {
        world.EndAdvancedWork();
        SetKind(0);
        Armed = false;
        world.SetSceneWorkPending(false, FrameClock);
        world.Notice("(精力不足)好..累..喔...."_gbk);
      }
      break;
    case 78: world.SendInvitationTimeUp(); break;
    default:
      if (world.SelfPracticeRunning() && ShapeMode == 0 && Kind == 0) world.PressSelfPractice();
      break;
  }
  EndOrRepeatWork();
}

std::int32_t Tqe_Cursor::MouseX() const { return MenuHandler() != nullptr ? MenuHandler()->MouseX : 0; }

std::int32_t Tqe_Cursor::MouseY() const { return MenuHandler() != nullptr ? MenuHandler()->MouseY : 0; }

void Tqe_Cursor::ForgetHitObject(const HitObject* object) {
  // Drops the pointer to an object that is going, so CancelAction does not pass it to DropCarried.
  if (CarriedObject == object) CarriedObject = nullptr;
}

// Null until SetGameCursor has handed one over. The pointer is borrowed and becomes invalid when
// the cursor is replaced.
Tqe_Cursor* GameCursor() { return CursorInstance().get(); }

void SetGameCursor(std::unique_ptr<Tqe_Cursor> cursor) { CursorInstance() = std::move(cursor); }

}  // namespace xv
