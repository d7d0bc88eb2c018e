// The game cursor: the shape of the current cursor kind (from the cursor files, following the
// object under the mouse) and the state of what the player does with it: an item carried,
// target mode, an armed action, a timed mode and the steps of gathering work.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "platform/cursor.h"
#include "ui/cursor_world.h"
#include "ui/hit_object.h"

namespace xv {

// Kinds with behaviour of their own here.
inline constexpr std::int32_t kKindTimed = 103;
inline constexpr std::int32_t kKindNpcShape = 25;
inline constexpr std::uint8_t kNoHotKeySlot = 255;

class Tqe_Cursor final : public HitObjectHolder {
 public:
  // Loads the standard shapes into the device's table and shows the arrow.
  explicit Tqe_Cursor(std::unique_ptr<platform::CursorDevice> device);
  ~Tqe_Cursor();
  Tqe_Cursor(const Tqe_Cursor&) = delete;
  Tqe_Cursor& operator=(const Tqe_Cursor&) = delete;

  // Shapes. A file that is missing or cannot be read leaves the slot showing the arrow.
  void LoadCursorShapes();
  void LoadCursorFile(std::int32_t slot, std::string_view gamePath);
  void LoadToolCursors(std::uint16_t toolItemId);
  void LoadItemCursors(std::uint16_t itemId);
  void LoadNpcCursor(std::int32_t npcKind);
  void LoadTypeCursor(std::int32_t type);
  // Shows a slot's shape; slot 0 and slots without a shape show the arrow.
  void ApplyCursor(std::int32_t slot);
  // The screen cursor last shown (-1 before any).
  std::int32_t ShownSlot() const { return shownSlot_; }

  // Refused while a question is pending or when unchanged; ShapeMode 2 shows the arrow.
  void SetKind(std::int32_t kind);
  // Leaving target mode sets kind 0.
  void SetTargetMode(bool on);
  void SetCarrying(bool on) { Carrying = on; }
  void SetTimedDuration(std::int32_t ms) { TimedDuration = ms; }
  void SetCommandArgs(std::int16_t a1, std::int16_t a2, std::uint8_t a3);
  void ArmAction(ArmedAction action);
  // Loads the file into the slot, takes that kind and target mode; mode 2 also starts the
  // scene's timed work.
  void LoadTargetCursor(std::int32_t mode, std::int32_t slot, std::string_view gamePath);
  void StartTimedMode(std::int32_t durationMs, std::function<void(std::int32_t elapsedMs)> onEnd);
  void CancelAction();
  // The server refused a targeted use: reason 1 (the golden PK time) drops an armed action of
  // kinds 47, 65 and 67, reason 2 names unmet conditions; then the target use ends (its stage 2
  // only goes back, stage 1 and kind 48 stay) with the scene's action and pending click.
  void RefuseTargetUse(std::uint8_t reason);

  // Once a frame after the page flip: the timed mode, the kind by the object under the mouse,
  // the shape's animation.
  void Update();
  // Once a frame after the page flip: the carried item's icon at the mouse, or none.
  void DrawCarriedIcon();
  // What the screen cannot show by itself (software cursor, carried icon) onto the back
  // surface; the frame loop calls it right before the flip.
  void DrawOverlay(platform::BackSurface& back);

  // A left press (Armed already cleared by the caller), a right press, a right press on
  // nothing, while an action is armed.
  void FireArmedAction(std::int32_t button, platform::ShiftState shift, std::int32_t x,
                       std::int32_t y);
  void CancelArmedAction();
  void RearmLastAction();
  // Gathering: start or repeat a step; the server's result of a work or item use.
  bool BeginWork(bool repeat);
  void WorkResult(std::int32_t type);
  // While a timed scene action lasts, and once when it is over.
  void ProgressTick();
  void ActionTimeUp();

  platform::CursorDevice& Device() { return *device_; }
  bool HasShape(std::int32_t slot) const;
  void ForgetHitObject(const HitObject* object) override;

  bool Carrying = false;
  bool DrawCarried = false;
  bool TargetMode = false;
  std::int32_t LastKind = 0;
  std::int32_t Kind = 0;
  // The ring another player's offer names (a pair of rings), kept for the answer.
  std::uint16_t OfferedRing = 0;
  HitObject* CarriedObject = nullptr;
  ArmedAction OnArmedAction;
  // The point a command's pick chose on the map (going to sea).
  std::uint16_t TargetPointX = 0, TargetPointY = 0;
  std::int16_t CommandArg1 = 0;
  std::int16_t CommandArg2 = 0;
  std::uint8_t CommandArg3 = 0;
  std::int32_t TimedDuration = 0;
  std::uint8_t ShapeMode = 0;
  std::function<void(std::int32_t elapsedMs)> OnTimedEnd;
  bool Armed = false;
  std::uint32_t TimedStart = 0;
  std::uint8_t HotKeySlot = kNoHotKeySlot;
  std::uint32_t LastNoticeTick = 0;
  std::uint32_t LastThrowTick = 0;
  std::uint32_t ForcePracticeTime = 0;  // the command menu's last inner-force practice
  bool QuestionPending = false;
  std::uint8_t PkFlag = 0;
  std::uint8_t WorkStep = 0;
  std::uint8_t WorkKind = 0;
  std::uint8_t WorkSub = 0;
  std::uint16_t ItemIndex = 0;
  // The item an offer left on the cursor (the pair ring), read back by the offer's answer.
  std::uint16_t ArmedItemId = 0;
  bool TimedMode = false;
  // What the cursor was doing before a mini-game: 0 none, 1 drill, 2 work, 3 advanced skill or
  // furnace; taken up again when the game ends.
  std::uint8_t ActivityMode = 0;
  // The armed targeted action's stage and since when (frame clock).
  std::uint8_t ActionStage = 0;
  std::uint32_t ActionTime = 0;

 private:
  void ClosingStep(std::int32_t kind);
  void EndOrRepeatWork();
  void EndSceneTargetUse();
  void ClearLastKindWhenServicePending();
  std::int32_t MouseX() const;
  std::int32_t MouseY() const;

  std::unique_ptr<platform::CursorDevice> device_;
  std::map<std::int32_t, std::shared_ptr<const platform::CursorShape>> shapes_;
  std::unordered_set<std::string> badFiles_;  // logged once each
  std::int32_t shownSlot_ = -1;
};

// The one cursor, made by toolkit start-up; null before and after.
Tqe_Cursor* GameCursor();
void SetGameCursor(std::unique_ptr<Tqe_Cursor> cursor);

}  // namespace xv
