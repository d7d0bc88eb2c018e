// What the game cursor asks of the world, the own character and the feature windows above the
// toolkit. The world stage registers its implementation at start-up; until then every question
// has the answer "no" and every request does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/input.h"
#include "ui/hit_object.h"

namespace xv {

class Tqe_GrBasic;

// A callback armed on the cursor: the mouse button and shift state of the press that fires it.
using ArmedAction = std::function<void(std::int32_t button, platform::ShiftState shift)>;

class CursorWorld {
 public:
  virtual ~CursorWorld() = default;

  // Notices on the message window's scrolling line (colour 0), and entry n (from 1) of the
  // practice text table. The table's texts are given nowhere, so the game shows no stage text.
  virtual void Notice(std::string_view) {}
  virtual void ShowPracticeText(std::int32_t) {}

  // Objects under the mouse. The NPC kind of an NPC; a placed item-NPC's click (true when the
  // object was one); dropping a carried ground item or remains at a point.
  virtual std::optional<std::int32_t> NpcKindOf(const HitObject*) { return std::nullopt; }
  virtual bool ClickItemNpc(HitObject*) { return false; }
  virtual void DropCarried(HitObject*, std::int32_t, std::int32_t) {}
  // How a drag widget is let go when an action is cancelled: 1 left release (item pictures),
  // 2 right release (tag and command buttons), 0 nothing.
  virtual std::int32_t DragReleaseOf(const Tqe_GrBasic&) { return 0; }
  // The map view's origin, added to a screen point to make a map point.
  virtual std::int32_t MapOriginX() { return 0; }
  virtual std::int32_t MapOriginY() { return 0; }

  // The own character.
  virtual bool IsOverUsableNpc() { return false; }
  // The own character's pending-use value is named without its place, and nothing sets it.
  virtual void ClearPendingUse() {}
  virtual void RefreshHotKeySlot(std::uint8_t) {}
  virtual void RefreshHotKeySlotIfPlaced(std::uint8_t) {}
  virtual void EmptyHotKeySlotOnCurrentPage(std::uint8_t) {}
  virtual void ResetToolKind() {}
  virtual void CancelToolUse() {}
  virtual void CancelItemUse() {}
  // Uses item `item` on the character under the mouse with the use code (11 or 18), clears its
  // hot-key slot and removes it; false when the object is no other character. The character's
  // use of an item on it is named without its message, so the game keeps the item.
  virtual bool UseItemOnCharacter(HitObject*, std::uint16_t, std::uint8_t) { return false; }
  // Truncated distance of the own man from a map point; nothing without a man.
  virtual std::optional<std::int32_t> OwnManDistance(std::int32_t, std::int32_t) { return std::nullopt; }
  virtual bool HasPlacedItemNpcOfKind(std::int32_t) { return false; }
  // Places a snowman (kind 4) or a sand castle (kind 6) at a screen point.
  virtual void PlaceItemNpc(std::int32_t, std::int32_t, std::int32_t) {}
  // Gathering: energy for advanced work; the tool check (storing its results in the
  // character); the work-action message; the character's work flag. The tool check and its two
  // results and the work flag are named without their rule or place, so the game's check fails
  // (only work kind 4 repeats) and there is no flag to clear.
  virtual bool HasWorkEnergy() { return false; }
  virtual bool ToolCheck() { return false; }
  virtual void SendWorkAction(std::uint8_t) {}
  virtual void ClearWorkFlag() {}

  // The scene.
  virtual void SetSceneWorkPending(bool, std::uint32_t) {}
  virtual void SetSceneStartTick(std::uint32_t) {}
  // Work-pending flag off and the scene's current effect finished.
  virtual void EndSceneAction() {}
  virtual void SetTileWorkFlag() {}
  virtual void ClearTilePlacing() {}

  // Feature windows and messages.
  virtual void UseFireworkItem(std::int16_t, std::int16_t, std::uint8_t) {}
  virtual void FireShipCannon(std::int32_t, std::int32_t) {}
  virtual void ClearShipAiming() {}
  virtual void ShowShipInvitation() {}
  virtual void TendCampfire(HitObject*) {}
  virtual void ThrowShot(std::int32_t, std::int32_t) {}
  virtual void AskCombinedArtPartner() {}
  virtual void SendCmd163(std::uint8_t) {}
  virtual void SendCmd148(std::uint8_t) {}
  virtual void SendInvitationTimeUp() {}
  virtual void SendTableGameCommand(std::uint8_t) {}
  // The command menu's next step for a cursor kind: 61 the affection partner's pick, 101 the
  // summon-target pick, 105 the duel card's pick.
  virtual ArmedAction CommandMenuAction(std::int32_t) { return nullptr; }
  virtual bool ServiceListPending() { return false; }
  virtual void HideItemWindow() {}
  virtual bool SelfPracticeRunning() { return false; }
  virtual void PressSelfPractice() {}
  // True when the crafting window waited and synthesised.
  virtual bool SynthesizeIfWaiting() { return false; }
  virtual void ContinueAdvancedWork() {}
  virtual void EndAdvancedWork() {}
  virtual void FocusChatInput() {}
};

// Not owned; null restores the one that answers "no".
void SetCursorWorld(CursorWorld* world);
CursorWorld& CursorWorldOf();

}  // namespace xv
