// The pieces of item use that its step files share: the small actions every case is made of
// (a notice, hiding the inventory, the plain use of the third list, a tagged question) and the
// state the cases read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "windows/item_use.h"
#include "world/characters/role/role_features.h"

namespace xv {

class Tmir_HighLevelSkill;

namespace item_use_steps {

void Note(std::string_view text);
void Hide(const ItemUse& use);
// The third list's entry of the use goes to the server (target value 0).
void UseThird(const ItemUse& use);
// A yes/no question about the entry: the answer uses it only if the row still holds it.
void AskToUse(const ItemUse& use, std::string_view question);
// The running battle's kind byte; none without a battle.
std::optional<int> BattleKind();
std::uint16_t OwnMap();
bool IsMerchantCode(int code);
// The own character's profession code (0 without the own man).
int OwnProfession();
bool IdIn(std::uint16_t id, std::uint16_t first, std::uint16_t last);
// A window or service of another feature that a use would reach has no port joined: logged
// once for each.
void LogMissingOnce(const char* what);
// The use's item id, value (16-bit little-endian each) and sub-value as message fields.
Bytes UseItemFields(const ItemUse& use);

// Usage kind 6: the effect items.
void UseEffectItem(const ItemUse& use);
// The medicines of categories 18..24, 27, 32, 33 and 38, then (for most) the service-code step.
void MedicineStep(const ItemUse& use, std::uint8_t category);
// Categories 30, 34, 35 and 44, each followed by the service-code step.
void TalismanStep(const ItemUse& use);
void FourthListToolStep(const ItemUse& use);
void SummonedImpStep(const ItemUse& use);
void CardStep(const ItemUse& use);
void ServiceCodeStep(const ItemUse& use);

// The rows of the buff-slot items and of the medicines that are used or refused directly.
std::span<const ItemUseRow> MedicineRows();
// The rows of the boxes and keys, the choice lists, the bonus pages and the guardian gods.
std::span<const ItemUseRow> BoxRows();
// The rows of the work tools, item cursors, seeds and digging tools.
std::span<const ItemUseRow> ToolRows();
// The rows of the advanced skills' exploring, work-target and restoring tools and of the other
// life-skill items (fire, roast, planting, poison grid, ghost, crystal refining, medicine list).
std::span<const ItemUseRow> LifeSkillRows();
// The rows of the ancient weapons' lists, the guardian lists, the equipment pickers, the owl,
// the treasure map, the disguises and the repair boxes.
std::span<const ItemUseRow> PickerRows();
// The three pill timers (28202, 28203, 28204): the timer, its limit and its two texts; none for
// other ids. A timer runs from its start for its limit.
struct PillTimerRow {
  std::uint16_t id;
  RolePillTimer RolePillState::*timer;
  std::uint32_t seconds;
  std::string_view startText;
  std::string_view runningText;
};
const PillTimerRow* PillTimerOf(std::uint16_t id);
bool PillTimerRuns(const RolePillTimer& timer);
// The buff slots' and the defence pills' busy texts (slots 1-based); true with the slot's busy
// text shown while its buff runs.
const std::array<std::string_view, 17>& BuffBusyTexts();
const std::array<std::string_view, 4>& DefenceBusyTexts();
bool BuffSlotBusy(int slot);

// The ancient weapon in hand and its two attribute lines in the service list, whose choice goes
// to the handlers of `itemId`'s list; "尚未装备上古武器" without one in hand.
void ShowAncientWeaponAttributes(std::uint16_t itemId);
// The travel items' destination prompt (the text-entry dialog of kind 5): 58117's choice goes to
// the own character's first travel answer, the others' to the third.
void AskTravelDestination(std::uint16_t itemId);
// The weapon in hand is one of the first 20 ancient weapons the server listed (by id and value).
bool AncientWeaponInHand();

// Service code 4: the exchange list of the item's prizes; the chosen row is sent (0xA2 0x33).
void ListExchangePrizes(const ItemUse& use);

}  // namespace item_use_steps
}  // namespace xv
