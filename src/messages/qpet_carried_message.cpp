/*
 * Keeps the Q-pet's carried items in two parallel views, bag and errand, together with their
 * weight and the own character's HasItems flag. The companion router brings in the whole list,
 * puts, takes and money moves; the exported functions change single items in both views. Puts and
 * takes first replay a remembered list to undo what the request window did to the own items, then
 * apply the server's records. The views are filled separately, so one may be full while the other
 * still takes items. Code that changes the bag must bring HasItems up to date afterwards.
 */
#include "messages/qpet_carried_message.h"

#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "messages/companion_message.h"
#include "messages/family_common.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kPetBackpackItem = 58205;
// Id (2 bytes), value (2) and extra (1), as ReadRecord takes them.
constexpr std::size_t kCarriedRecordBytes = 5;
constexpr int kCarriedNoticeColour = 2;


// The bag view cell by cell across the four pages, then the errand view row by row across the
// three columns; `visit` answers true to stop.
template <typename Visit>
void ScanBag(QPetCarriedState& s, Visit visit) {
  // The page is the inner loop, so items spread over the pages: in an empty bag the first four go
  // to cell 0 of pages 0 to 3, and the fifth to cell 1 of page 0.
  for (int cell = 0; cell < QPetCarriedState::kBagCells; ++cell)
    for (int page = 0; page < QPetCarriedState::kBagPages; ++page)
      if (visit(s.Bag[static_cast<std::size_t>(page)][static_cast<std::size_t>(cell)])) return;
}
template <typename Visit>
void ScanErrand(QPetCarriedState& s, Visit visit) {
  // Columns are the inner loop: in an empty view the fourth item starts row 1 at column 0.
  for (int row = 0; row < QPetCarriedState::kErrandRows; ++row)
    for (int column = 0; column < QPetCarriedState::kErrandColumns; ++column)
      if (visit(s.Errand[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)])) return;
}

// Id 0 marks an empty cell. The answer is false when the chosen view has none left, and the view
// is then unchanged.
bool PutInFirstEmpty(QPetCarriedState& s, const QPetItemCell& item, bool bag) {
  bool placed = false;
  const auto put = [&](QPetItemCell& c) {
    if (c.Id != 0) return false;
    c = item;
    placed = true;
    return true;
  };
  if (bag) ScanBag(s, put);
  else ScanErrand(s, put);
  return placed;
}

QPetItemCell ReadRecord(BodyCursor& in) {
  QPetItemCell c;
  // Each read moves the cursor on, so these three lines must keep the order of the fields in the
  // record.
  c.Id = in.Word();
  c.Value = in.Word();
  c.Extra = in.Byte();
  return c;
}

Tqe_Role& PetOwnerRole() {
  Tqe_Role* role = Role();
  if (role == nullptr) throw GameError("message 183 without the own character");
  return *role;
}

Tny_Pet* CarrierPet() {
  Tqe_Man* own = OwnMan();
  return own != nullptr ? own->Pet.get() : nullptr;
}

// What the window of the put or take request did to the own items is undone: the remembered
// list given back (put) or taken again (take); a refused change ends the replay, logged once.
void ReplayRemembered(Tqe_Role& role, Bytes& list, bool giveBack) {
  BodyCursor in(list);
  // Asks for a whole record, so a shorter tail is ignored: 12 bytes replay two items and the last
  // 2 bytes are dropped.
  while (in.Remaining() >= kCarriedRecordBytes) {
    const QPetItemCell c = ReadRecord(in);
    const ItemKey key{c.Id, c.Value, c.Extra};
    const bool done = giveBack ? role.AddItem(key, ItemState::Ready) : role.RemoveItem(key, ItemState::Ready);
    if (!done) {
      LogInfo("Q-pet items: the remembered list stops at item " + std::to_string(c.Id) + " (refused)");
      break;
    }
  }
  // Cleared after a refusal too, so the next answer cannot replay the same items a second time.
  list.clear();
}

void SyncHasItems(Tqe_StageCtrl& ctrl) {
  // The flag is worked out anew from the bag rather than counted up or down; without an own
  // character there is nothing to set.
  if (Tqe_Role* role = Role()) role->Pets.HasItems = QPetCarriesItems(ctrl.Families.QPet);
}

void PutItemsOnQPet(Tqe_StageCtrl& ctrl, std::string_view body) {
  QPetCarriedState& s = ctrl.Families.QPet;
  if (body.empty()) return AddStageNote("将物品放于宠物身上失败"_gbk, kCarriedNoticeColour);
  Tqe_Role& role = PetOwnerRole();
  // Must come before the records are applied. If the window already took an item away, it is given
  // back here and removed again below, so the owner loses it once and not twice.
  ReplayRemembered(role, s.RememberedLists[QPetCarriedState::kPut], true);
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const QPetItemCell c = ReadRecord(in);
    s.Weight += QPetItemWeight(c.Id);
    // True only after the last record has been read, so the notice appears once however many items
    // were put on.
    if (in.Remaining() == 0) AddStageNote("已成功将物品放于宠物身上"_gbk, kCarriedNoticeColour);
    role.RemoveItem({c.Id, c.Value, c.Extra}, ItemState::Ready);
    AddQPetItem(s, c.Id, c.Value, c.Extra);
    SyncHasItems(ctrl);
  }
}

void TakeItemsFromQPet(Tqe_StageCtrl& ctrl, std::string_view body) {
  QPetCarriedState& s = ctrl.Families.QPet;
  if (body.empty()) return AddStageNote("将宠物身上物品取回失败"_gbk, kCarriedNoticeColour);
  Tqe_Role& role = PetOwnerRole();
  // The reverse of the put: items the window already handed over are removed first, then the
  // server's records add them, so none is gained twice.
  ReplayRemembered(role, s.RememberedLists[QPetCarriedState::kTake], false);
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const QPetItemCell c = ReadRecord(in);
    // RemoveQPetItem leaves the weight alone, so it is lowered here.
    s.Weight -= QPetItemWeight(c.Id);
    role.AddItem({c.Id, c.Value, c.Extra}, ItemState::Ready);
    RemoveQPetItem(s, c.Id, c.Value, c.Extra);
    SyncHasItems(ctrl);
  }
  AddStageNote("已成功从宠物身上取回物品"_gbk, kCarriedNoticeColour);
}

void PetMoneyMoved(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The owner's money comes first, the pet's second. Both are new totals that replace the old
  // ones, not amounts to add.
  const auto own = static_cast<std::int32_t>(in.DWord());
  const auto pet = static_cast<std::int32_t>(in.DWord());
  Tqe_Role& role = PetOwnerRole();
  role.Money = static_cast<std::uint32_t>(own);
  role.SetCurPetMoney(pet);
  role.Pets.Money = static_cast<std::uint32_t>(pet);
  // The sums are stored in either case; the notice needs the port to be set and to answer true.
  const auto& bank = CompanionPortSet().petBankExists;
  if (bank && bank()) AddStageNote("宠物金额存取成功"_gbk, kCarriedNoticeColour);
}

}  // namespace

void AddQPetItem(QPetCarriedState& s, std::uint16_t id, std::uint16_t value, std::uint8_t extra) {
  const QPetItemCell item{id, value, extra};
  PutInFirstEmpty(s, item, false);
  PutInFirstEmpty(s, item, true);
}

void RemoveQPetItem(QPetCarriedState& s, std::uint16_t id, std::uint16_t value, std::uint8_t extra) {
  const QPetItemCell item{id, value, extra};
  // Stops at the first match, so of two equal items in a view one stays. The gap is not closed up;
  // a later item can fill it.
  const auto empty = [&](QPetItemCell& c) {
    if (!(c == item)) return false;
    c = {};
    return true;
  };
  ScanErrand(s, empty);
  ScanBag(s, empty);
}

void SetQPetItemState(QPetCarriedState& s, std::uint16_t id, std::uint16_t value, std::uint8_t extra) {
  const auto mark = [&](QPetItemCell& c) {
    // The extra byte is left out of the match because it is the one being changed.
    if (c.Id != id || c.Value != value) return false;
    c.Extra = extra;
    return true;
  };
  ScanErrand(s, mark);
  ScanBag(s, mark);
}

// HasItems is not touched, since only the state is at hand here; a caller with the controller
// follows up with SyncHasItems, as the clearing port below does.
void ClearQPetCarried(QPetCarriedState& s) {
  s.Bag = {};
  s.Errand = {};
  s.Weight = 0;
  s.ErrandItems.clear();
  for (Bytes& list : s.RememberedLists) list.clear();
}

std::int32_t QPetItemWeight(std::uint16_t id) {
  // Index 0 stands for an id without a row, so it is caught before the record is read.
  if (ItemIndexOf(id) == 0) {
    LogInfo("Q-pet items: item " + std::to_string(id) + " has no item row; it weighs 0");
    return 0;
  }
  return ItemRecord(id).weight;
}

bool QPetCarriesItems(const QPetCarriedState& s) {
  // Only the bag is looked at; the errand view has no say in the answer.
  for (const auto& page : s.Bag)
    for (const QPetItemCell& c : page)
      if (c.Id != 0) return true;
  return false;
}

void LoadQPetItems(Tqe_StageCtrl& ctrl, std::string_view body) {
  QPetCarriedState& s = ctrl.Families.QPet;
  s.Bag = {};
  s.Errand = {};
  s.Weight = 0;
  // Set once on the emptied views, so that an empty list, which never enters the loop, still
  // leaves the flag false.
  SyncHasItems(ctrl);
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const QPetItemCell c = ReadRecord(in);
    if (c.Id == kPetBackpackItem)
      if (Tny_Pet* pet = CarrierPet()) pet->CarriesBackpack = true;
    // Only items that found a bag cell count towards the weight. The errand view is filled on its
    // own, whether or not the bag had room.
    if (PutInFirstEmpty(s, c, true)) s.Weight += QPetItemWeight(c.Id);
    PutInFirstEmpty(s, c, false);
    SyncHasItems(ctrl);
  }
}

void RegisterQPetItemRows() {
  SubCodeRouter& router = CompanionRouter();
  router.Register(35, LoadQPetItems);
  router.Register(36, PutItemsOnQPet);
  router.Register(37, TakeItemsFromQPet);
  router.Register(39, PetMoneyMoved);
  CompanionPortSet().clearPetCarried = [] {
    // The controller is looked up at each call and not captured, so the port can be set before one
    // exists and does nothing while there is none.
    if (Tqe_StageCtrl* ctrl = StageCtrl()) {
      ClearQPetCarried(ctrl->Families.QPet);
      SyncHasItems(*ctrl);
    }
  };
}

}  // namespace xv
