// Item use from the inventory: a right press on an item cell runs the general guards in order
// (the first that applies ends the use, most with one notice line), puts equipment on through
// the own character, and dispatches any other item by its id through one ordered table of rows
// (an id or an id range and its case), then by its category and its service code.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/item_key.h"

namespace xv {

class Tqe_ItemImage;
class Tqe_ItemForm;

// One use, read from the cell.
struct ItemUse {
  int tab = 0;  // 1..4
  int row = 0;  // below 515
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
  std::uint8_t state = 0;  // low 7 bits
  Tqe_ItemForm* form = nullptr;
  std::uint16_t lastPaintedId = 0;
};

// What a case answers: the use ends, or it goes on with the category step.
enum class UseOutcome : std::uint8_t { Done, Category };
using ItemUseCase = UseOutcome (*)(const ItemUse& use);

// One row of the dispatch: ids first..last (inclusive) run the case; the family names the group
// of cases the row belongs to.
struct ItemUseRow {
  std::uint16_t first;
  std::uint16_t last;
  ItemUseCase run;
  const char* family;
};

// The ordered table: the first row whose range holds the id wins. Later families append rows.
std::span<const ItemUseRow> ItemUseRows();
void AddItemUseRows(std::span<const ItemUseRow> rows);
// The first matching row, none for ids that reach the category step.
const ItemUseRow* FindItemUseRow(std::uint16_t id);
// An index over the whole id space built from the table (row number + 1, 0 for none), for the
// same answer as FindItemUseRow in one step.
std::vector<std::uint16_t> BuildItemUseIndex(std::span<const ItemUseRow> rows);

// What item use reads of subsystems above the windows; unset hooks answer
// "no" (allowed for canUseItem).
struct ItemUsePorts {
  std::function<bool()> quizFlag;           // the own character's quiz flag is 1
  std::function<bool()> restrictedMode;     // the connection's restricted server mode
  std::function<bool()> transferredServer;  // the client was handed to another server
  std::function<bool(std::uint16_t itemId)> canUseItem;  // the item's own use conditions
  std::function<bool()> itemSealed;         // the item-seal status value is non-zero
  std::function<bool(std::uint16_t itemId)> forbiddenInUniformScene;
  std::function<bool()> boatMoving;         // the own boat exists and moves
  std::function<bool()> eventPermission1;
  std::function<bool()> eventPermission2;
  std::function<int()> eventCounter;        // the control bar's event counter
  std::function<void(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> beginBattleItemUse;
  std::function<void()> readBook;           // the book time stamp allowing, the book is read
  // Working in a party is blocked (the group manager's party flag).
  std::function<bool()> partyWorkBlocked;
  // The battle: the own fighter may act, the battle's action lock is 1, its safe-zone value and
  // its field (map) id, the once-per-battle items noted.
  std::function<bool()> battleSelfReady;
  std::function<bool()> battleActionLocked;
  std::function<int()> battleSafeZone;
  std::function<int()> battleField;
  std::function<void(std::uint16_t id)> noteOncePerBattleItem;
  // The category-30 item's own conditions and the ice talisman's; unset answers allow.
  std::function<bool(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> canUseKind30Item;
  std::function<bool()> canUseIceTalisman;
  // A firework of kind 2 at the pointer; the map view's flash (counter 70 and its flag).
  std::function<void()> fireworkAtPointer;
  std::function<void()> flashMapView;
  // The target cursor of a tool (Tqe_Role's tool cursor).
  std::function<void(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> beginToolCursor;
  // The advanced skills let the seed's resource (index, kind 9, grade 1..3) be sown; unset allows.
  std::function<bool(int index, int kind, int grade)> canExploreResource;
  // The own character's life skill for the tools 16121..16125.
  std::function<int(std::uint16_t id)> lifeSkillForTool;
  // Windows that other subsystems own: the self-practice window of an effect item, the slot
  // machine and the card collection.
  std::function<void(std::uint16_t id)> openSelfPractice;
  std::function<void(std::uint16_t id)> openSlotMachine;
  std::function<void()> openCardCollection;
  // The action-state confirmation of 63026/63027.
  std::function<void()> openActionStateConfirmation;
  // The own character's event flag that lets an event item (28343) be used.
  std::function<bool(std::uint16_t id)> eventItemFlag;
  // The service list's own handlers of the lists that item uses fill (gems, sockets, drills,
  // the special items, the ancient weapon's attributes, the owl, the guardian lists), told
  // apart by the item whose use filled the list: a chosen row (1-based), a hovered index.
  std::function<void(std::uint16_t itemId, std::int32_t row)> itemListChosen;
  std::function<void(std::uint16_t itemId, std::int32_t index)> itemListHovered;
  // The service list's equipment picker for the action of a tool item.
  std::function<void(std::uint16_t itemId)> showEquipmentPicker;
  // The key-box window, when it exists, remembers the row of the key box.
  std::function<void(int row)> keyBoxRememberRow;
  // The disguise list, made on first use, showing a kind (100, 200: the male or female figures)
  // for the own character (origin 0) or the child of the child window (origin 10).
  std::function<void(int kind, int origin)> showDisguise;
  // The repair box: whether it exists; made, given the item and its uses, and shown.
  std::function<bool()> repairBoxExists;
  std::function<void(std::uint16_t id, int uses)> openRepairBox;
  // The crystal refining window, made on first use and shown (45032).
  std::function<void()> openCrystalRefining;
};
ItemUsePorts& ItemUsePortSet();

// The right press of an item cell.
void UseItemOfCell(Tqe_ItemImage& cell);
// The item a pending question asks about, checked again when it is answered.
std::optional<ItemKey> PendingQuestionItem();
void SetPendingQuestionItem(std::optional<ItemKey> item);

// The category step and the service-code step after it.
void RunCategoryStep(const ItemUse& use);

}  // namespace xv
