/*
 * Lets the player pick one of the pet's errands, choose the items or the friend it needs, and send
 * it. Kind selects the errand and decides which grid the left side shows, what a release costs or
 * earns and whether a friend's name is asked for; changing it means clearing the lists, resetting
 * the left scroll range and calling ShowErrand, in that order. Items move between the left lists
 * and RightList, with Load, PetMoney and Total as running estimates. SendErrand packs RightList
 * and leaves through Discard, whereas Close also clears the pet's skill marks. A second window
 * lists friends and hands the pressed row to PickFriend.
 */
#include "features/pets/rov_pet_life_skill_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/text_tables_life.h"
#include "resources/script_setting.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kErrandTitle = 31, kErrandPink = 0xF81F, kErrandRed = 0xF800, kErrandGreen = 0x07E0;
constexpr std::size_t kFriendNameRoom = 16;

// The errand sub-code sent for each kind; the kind's title and its notice after sending come
// from the fixed errand tables (the notices are ordered by sub-code, three texts each).
constexpr std::array<std::uint8_t, kPetErrandKinds> kErrandSubCodes{2, 1, 3, 4, 5, 6};
std::string_view ErrandTitle(int kind) { return PetErrandGoals[kind]; }
// Sub-code 1 reads entry 0 and sub-code 2 entry 3, so kind 0, whose sub-code is 2, takes entry 3.
// A sub-code must be at least 1.
std::string_view ErrandSentNotice(std::uint8_t subCode) { return PetErrandReports[3 * (subCode - 1)]; }

struct PurchaseRange {
  std::uint16_t first, last;
};
// 243 ids in all.
constexpr PurchaseRange kPurchasable[] = {
    {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035}, {12041, 12041}, {13015, 13016},
    {14003, 14004}, {15012, 15015}, {16001, 16004}, {16006, 16006}, {16024, 16024}, {18001, 18004}, {22002, 22004},
    {22008, 22009}, {22016, 22016}, {22020, 22020}, {23001, 23001}, {23022, 23022}, {24001, 24001}, {25001, 25001},
    {25007, 25007}, {25012, 25012}, {25017, 25019}, {26001, 26005}, {27001, 27001}, {27007, 27007}, {27010, 27010},
    {27024, 27024}, {27036, 27036}, {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024},
    {28026, 28027}, {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004}, {31001, 31003}, {31007, 31010},
    {31031, 31031}, {31061, 31061}, {31063, 31063}, {31070, 31072}, {32001, 32011}, {33001, 33002}, {34001, 34003},
    {37001, 37012}, {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007}, {44013, 44014}, {44020, 44021},
    {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209}, {44211, 44212}, {44218, 44220}, {44226, 44226},
    {44228, 44228}, {44231, 44231}, {44252, 44267}, {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328},
    {44330, 44330}, {45001, 45007}, {45009, 45017}, {45295, 45295}, {54001, 54010}, {54012, 54017}, {55001, 55003},
    {55028, 55048},
};

std::unique_ptr<Tmir_SearchFriPop>& FriendPopInstance() {
  static std::unique_ptr<Tmir_SearchFriPop> instance;
  return instance;
}

std::unique_ptr<Trov_PetLifeSkillForm>& ErrandInstance() {
  static std::unique_ptr<Trov_PetLifeSkillForm> instance;
  return instance;
}

Tny_Pet* ErrandMapPet() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->Pet.get() : nullptr;
}

std::int32_t ErrandWeight(std::uint16_t id) { return ItemIndexOf(id) != 0 ? ItemRecord(id).weight : 0; }
std::int32_t ErrandPrice(std::uint16_t id) { return ItemIndexOf(id) != 0 ? ItemRecord(id).price : 0; }
// By the handling class, not the bag-list category.
bool SellableClass(std::uint8_t handlingClass) { return handlingClass == 1 || handlingClass == 2; }

// The first empty slot in reading order (rows, then columns), none when full.
template <std::size_t Rows>
PetItemRecord* FirstEmpty(std::array<std::array<PetItemRecord, Rows>, 3>& grid, std::size_t rows = Rows,
                          std::size_t lastRowColumns = 3) {
  // The last row may be cut short: with 80 rows and 1 column in the last, the search covers 79 x 3
  // + 1 = 238 slots.
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < (r + 1 == rows ? lastRowColumns : 3); ++c)
      if (grid[c][r].Id == 0) return &grid[c][r];
  return nullptr;
}

void ErrandNote(std::string_view text) { AddStageNote(text, 2); }

}  // namespace

// A purchase costs 11 tenths of the price, halves going to the even number: price 5 gives 5.5 and
// costs 6, price 15 gives 16.5 and costs 16. The product is made in 64 bits, so a large price
// cannot overflow it.
std::int32_t ErrandCost(std::int32_t price) { return static_cast<std::int32_t>(RoundQuotientHalfEven(std::int64_t{price} * 11, 10)); }
// A sale earns 7 tenths with the same rounding: price 5 gives 3.5, so 4, and price 15 gives 10.5,
// so 10.
std::int32_t ErrandProceeds(std::int32_t price) { return static_cast<std::int32_t>(RoundQuotientHalfEven(std::int64_t{price} * 7, 10)); }

bool IsPurchasable(std::uint16_t id) {
  return std::any_of(std::begin(kPurchasable), std::end(kPurchasable),
                     [id](const PurchaseRange& r) { return id >= r.first && id <= r.last; });
}

void BuildBuyCatalogue(BuyCatalogue& catalogue) {
  constexpr std::size_t kRows = 80, kLastRowColumns = 1;
  for (std::size_t i = 1; i <= ItemCount && i < kItemTableRoom; ++i) {
    const ItemData& record = ItemTable[i];
    if (!IsPurchasable(record.id) || !SellableClass(record.handlingClass)) continue;
    // The first empty slot is taken each time, so the caller has to pass a cleared catalogue to
    // get a fresh list; items past the 238th are left out.
    PetItemRecord* slot = FirstEmpty(catalogue, kRows, kLastRowColumns);
    if (slot == nullptr) return;
    *slot = {record.id, 0, record.fullValue, record.price};
  }
}

Trov_PetLifeSkillForm::Trov_PetLifeSkillForm() {
  SetBounds(130, 10, 469, 465);
  Picture = MenuPicture("pad027");
  SetVisible(true);
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(430, 36, 16, 20);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [this] { Close(); };
  close.SetVisible(true);
  AddPictureButton(*this, 110, 396, 77, 34, MenuPicture("pad020")).OnClick = [this] { SendErrand(); };
  AddPictureButton(*this, 312, 396, 77, 34, MenuPicture("pad021")).OnClick = [this] { CancelClicked(); };
  AddPictureButton(*this, 226, 150, 35, 20, MenuPicture("arr201")).OnClick = [this] { PreviousErrand(); };
  AddPictureButton(*this, 226, 176, 35, 20, MenuPicture("arr202")).OnClick = [this] { NextErrand(); };
  FriendButton = &AddPictureButton(*this, 411, 67, 17, 20, MenuPicture("ivt005"));
  FriendButton->OnClick = [this] { OpenFriendList(); };
  FriendName = &NewChild<Tqe_Editor>();
  FriendName->SetBounds(280, 61, 140, 32);
  FriendName->FontColor = 0xFFE0;
  FriendName->SetMaxLength(static_cast<std::int32_t>(kFriendNameRoom));
  FriendName->OnEnter = [this](std::uint16_t&, ShiftState) { SendErrand(); };
  // The name field starts hidden and disabled; ShowErrand turns it on for kinds 4 and 5 once the
  // skill is learned.
  FriendName->SetVisible(false);
  FriendName->SetEnabled(false);
  for (int side = 0; side < 2; ++side)
    for (int r = 0; r < kShownRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        // Column 2, row 3 on the right gets x 276 + 80 = 356 and y 106 + 120 = 226. The lambdas
        // read Kind and the scroll rows when called, so the cells need no update when the errand
        // changes.
        Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(side == 0 ? 6 : 7, c, r);
        cell.SetBounds((side == 0 ? 68 : 276) + 40 * c, 106 + 40 * r, 36, 36);
        cell.Side = side;
        cell.firstRow = [this, side] { return side == 0 ? LeftTopRow : RightTopRow; };
        cell.recordAt = [this, side](std::int32_t column, std::int32_t index) -> const PetItemRecord* {
          if (Kind == 5 || column < 0 || column >= kColumns || index < 0) return nullptr;
          const auto col = static_cast<std::size_t>(column), row = static_cast<std::size_t>(index);
          // Kind 0 alone shows the catalogue, which has a row limit of its own. LeftSlot makes the
          // same choice, and the two must agree, or a release would act on another item than the
          // one shown.
          if (side == 0 && Kind == 0) return row < kCatalogueRows ? &Catalogue[col][row] : nullptr;
          return row < kRows ? &(side == 0 ? LeftList : RightList)[col][row] : nullptr;
        };
        cell.OnDrop = [this, side, c, r](Tqe_Image&, Tqe_GrBasic*) { CellReleased(side, c, r); };
      }
  for (Tqe_ScrollBar** bar : {&LeftBar, &RightBar}) {
    *bar = &CreateGameScrollBar(*this, bar == &LeftBar ? 195 : 400, 101, 237);
    (*bar)->ThumbPicture = MenuPicture("seaf04");
    (*bar)->TrackLength = 200;
  }
  LeftBar->OnChange = [this] { LeftTopRow = LeftBar->ScrollPos; };
  RightBar->OnChange = [this] { RightTopRow = RightBar->ScrollPos; };
  // Both scroll bars must exist before these calls. Open repeats the left one because its range
  // depends on the Kind picked there.
  ResetLeftScroll();
  ResetRightScroll();
  Open();
}

void Trov_PetLifeSkillForm::Open() {
  LeftList = {};
  Catalogue = {};
  RightList = {};
  LeftCount = ChosenCount = Load = PetMoney = Total = 0;
  Kind = 0;
  const Tny_Pet* pet = ErrandMapPet();
  for (std::size_t k = 0; k < kPetErrandKinds; ++k) HasSkill[k] = pet != nullptr && pet->LifeSkillLevels[kErrandSkill[k]] > 0;
  // An errand already marked on the pet is shown again; with several marks the first in
  // kErrandSkill order wins, the same one KeepOneSkillMark keeps. With no mark Kind stays 0.
  if (pet != nullptr)
    for (int k = 0; k < kPetErrandKinds; ++k)
      if (pet->LifeSkillMarks[kErrandSkill[static_cast<std::size_t>(k)]] != 0) {
        Kind = k;
        break;
      }
  ResetLeftScroll();
  ShowErrand();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Trov_PetLifeSkillForm::ShowErrand() {
  FriendButton->SetEnabled(false);
  FriendButton->SetVisible(false);
  // Stops before loading: the lists stay empty as the callers left them, and Paint shows a notice
  // in place of the sums.
  if (!HasSkill[static_cast<std::size_t>(Kind)]) return;
  const Tqe_Role* role = Role();
  const std::int32_t petMoney = role != nullptr ? role->CurPetMoney() : 0;
  const bool friendName = Kind >= 4;
  FriendName->SetEnabled(friendName);
  FriendName->SetVisible(friendName);
  if (friendName) {
    FriendButton->SetEnabled(true);
    FriendButton->SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(FriendName);
  }
  if (Kind == 5) return;
  if (Kind == 0) BuildCatalogue();
  // Kind 0 needs this too, though its left side shows the catalogue: Load is what the purchase
  // weight test starts from.
  LoadPetItems();
  // A working copy: purchases lower it here, so a further choice is tested against what the
  // earlier ones left over.
  PetMoney = petMoney;
  if (Kind == 0) Total = 0;
  if (Kind == 2 || Kind == 3) AddStageNote("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复"_gbk, 2);
}

void Trov_PetLifeSkillForm::LoadPetItems() {
  LeftCount = 0;
  Load = 0;
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  for (std::size_t c = 0; c < kColumns; ++c)
    for (std::size_t r = 0; r < kRows; ++r) {
      const QPetItemCell& cell = stage->Families.QPet.Errand[c][r];
      // The item's price is kept in the record's Extra, from which ErrandProceeds is figured both
      // when choosing and when putting back.
      LeftList[c][r] = {cell.Id, cell.Value, cell.Extra, cell.Id != 0 ? ErrandPrice(cell.Id) : 0};
      if (cell.Id == 0) continue;
      Load += ErrandWeight(cell.Id);
      ++LeftCount;
    }
}

void Trov_PetLifeSkillForm::AddChosenItem(const PetItemRecord& entry) {
  if (PetItemRecord* slot = FirstEmpty(RightList)) *slot = entry;
}

void Trov_PetLifeSkillForm::ReturnToPetList(const PetItemRecord& entry) {
  if (LeftCount >= kPetRoom) return;
  if (PetItemRecord* slot = FirstEmpty(LeftList)) *slot = entry;
  ++LeftCount;
}

bool Trov_PetLifeSkillForm::IsSellable(std::uint16_t id) {
  for (std::size_t i = 1; i <= ItemCount && i < kItemTableRoom; ++i)
    if (ItemTable[i].id == id && SellableClass(ItemTable[i].handlingClass)) return true;
  return false;
}

// Load is not reset here; LoadPetItems recounts it for an errand that shows items.
void Trov_PetLifeSkillForm::ClearLists() {
  LeftList = {};
  Catalogue = {};
  RightList = {};
  LeftCount = ChosenCount = PetMoney = Total = 0;
  FriendName->Clear();
}

void Trov_PetLifeSkillForm::PreviousErrand() {
  // From 0 this wraps to the last kind. Kind is set before ResetLeftScroll because the scroll
  // range follows it.
  Kind = Kind == 0 ? kPetErrandKinds - 1 : Kind - 1;
  ClearLists();
  ResetLeftScroll();
  ShowErrand();
}

void Trov_PetLifeSkillForm::NextErrand() {
  Kind = Kind == kPetErrandKinds - 1 ? 0 : Kind + 1;
  ClearLists();
  ResetLeftScroll();
  ShowErrand();
}

void Trov_PetLifeSkillForm::ResetLeftScroll() {
  LeftTopRow = 0;
  LeftBar->SetParams(0, Kind == 0 ? 74 : Kind == 5 ? 1 : 28, 0);
}

void Trov_PetLifeSkillForm::ResetRightScroll() {
  RightTopRow = 0;
  RightBar->SetParams(0, 28, 0);
}

PetItemRecord* Trov_PetLifeSkillForm::LeftSlot(std::int32_t column, std::int32_t row) {
  if (column < 0 || column >= kColumns || row < 0) return nullptr;
  const auto c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
  if (Kind == 0) return r < kCatalogueRows ? &Catalogue[c][r] : nullptr;
  return r < kRows ? &LeftList[c][r] : nullptr;
}

// Side 0 chooses an item, the other side puts it back. Tests come before changes, so a refused
// release leaves the lists and sums as they were.
void Trov_PetLifeSkillForm::CellReleased(int side, std::int32_t column, std::int32_t row) {
  if (Kind == 5) return;
  const Tqe_Role* role = Role();
  if (side == 0) {
    PetItemRecord* slot = LeftSlot(column, LeftTopRow + row);
    if (slot == nullptr || slot->Id == 0) return;
    const PetItemRecord entry = *slot;
    const std::int32_t weight = ErrandWeight(entry.Id);
    if (Kind == 0) {
      const std::int32_t cost = ErrandCost(entry.Extra);
      if (ChosenCount >= kChosenRoom) return ErrandNote("已超过物品上限"_gbk);
      // With 100 on the pet and a price of 50 the cost is 55: the first purchase leaves PetMoney
      // 45 and Total 55, and a second is refused because 45 is below 55.
      if (PetMoney == 0 || PetMoney < cost) return ErrandNote("宠物身上无足够的金额"_gbk);
      if ((role != nullptr ? role->CurPetMaxLoad() : 0) < weight + Load) return ErrandNote("欲购买物已超过宠物负重"_gbk);
      Load += weight;
      PetMoney -= cost;
      Total += cost;
      ++ChosenCount;
      // The catalogue slot stays filled, so the same item can be chosen again.
      return AddChosenItem(entry);
    }
    if (Kind == 1) {
      const std::int32_t proceeds = ErrandProceeds(entry.Extra);
      if (!IsSellable(entry.Id)) return ErrandNote("此物品不能贩卖"_gbk);
      // PetMoney stays as it was while selling; Total holds the expected proceeds, so the cap is
      // tested against both plus this item, in 64 bits to avoid overflow.
      if (std::int64_t{PetMoney} + Total + proceeds > kMoneyCap) return ErrandNote("宠物金额上限已满,请先提领出宠物身上金额"_gbk);
      Total += proceeds;
    }
    Load -= weight;
    ++ChosenCount;
    AddChosenItem(entry);
    LeftCount = std::max(LeftCount - 1, 0);
    *slot = {};
    return;
  }
  if (column < 0 || column >= kColumns || RightTopRow + row < 0 || RightTopRow + row >= kRows) return;
  PetItemRecord& slot = RightList[static_cast<std::size_t>(column)][static_cast<std::size_t>(RightTopRow + row)];
  if (slot.Id == 0) return;
  const std::int32_t weight = ErrandWeight(slot.Id);
  if (Kind == 0) {
    if (ChosenCount <= 0 || Total == 0) return ErrandNote("您未点选欲购买物"_gbk);
    // The refund comes from the same stored price and rounding as the charge, so choosing and
    // putting back leaves PetMoney and Total unchanged.
    const std::int32_t cost = ErrandCost(slot.Extra);
    Load -= weight;
    PetMoney += cost;
    Total -= cost;
  } else {
    // A full left list keeps the item on the right, and no count or sum changes.
    if (LeftCount >= kPetRoom) return;
    Load += weight;
    if (Kind == 1) Total -= ErrandProceeds(slot.Extra);
    ReturnToPetList(slot);
  }
  ChosenCount = std::max(ChosenCount - 1, 0);
  // Cleared last, because ReturnToPetList gets a reference to this slot and the price is read from
  // it.
  slot = {};
}

// Entries follow reading order and empty slots are skipped, so an empty text means nothing was
// chosen, which SendErrand relies on.
Bytes Trov_PetLifeSkillForm::ChosenEntries() const {
  Bytes text;
  for (std::size_t r = 0; r < kRows; ++r)
    for (std::size_t c = 0; c < kColumns; ++c)
      if (const PetItemRecord& e = RightList[c][r]; e.Id != 0)
        text += PackWord(e.Id) + PackWord(e.Value) + Bytes(1, static_cast<char>(e.Sub));
  return text;
}

void Trov_PetLifeSkillForm::SendErrand() {
  std::uint32_t friendId = 0;
  if (Kind >= 4) {
    // The typed name is converted to Big5 before the lookup; PickFriend converts the other way
    // when it fills the field in simplified mode.
    const Bytes name = GbToBig5(FriendName->Text, IsSimplifiedMode(false));
    const Tqe_PlayerManager* players = PlayerManager();
    const int index = players != nullptr && !name.empty() ? players->IndexOfName(name) : -1;
    const Tqe_Player* player = players != nullptr && index >= 0 ? players->PlayerAt(index) : nullptr;
    // An empty name, an unknown name and a missing player manager all end here, with the form left
    // open for another try.
    if (player == nullptr) {
      ErrandNote("名称输入错误，或此人不在线上，请重新输入！"_gbk);
      FriendName->Clear();
      return;
    }
    friendId = static_cast<std::uint32_t>(player->Id);
  }
  const Bytes items = Kind == 5 ? Bytes() : ChosenEntries();
  if (Kind == 4 && items.empty()) return ErrandNote("你没点选物品"_gbk);
  const std::uint8_t subCode = kErrandSubCodes[static_cast<std::size_t>(Kind)];
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  // Kinds 0 to 3 with nothing chosen send nothing and give no notice, but the form still closes
  // below. Kind 4 without items has already returned.
  if (sender != nullptr && (Kind >= 4 || !items.empty())) {
    sender->SendPetLifeSkillCommand(subCode, friendId, items);
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->PetActionTick = GameTickMs();
    if (Tny_Pet* pet = ErrandMapPet()) {
      // The mark has to outlive the form, so this method ends with Discard and not Close, which
      // would clear it again.
      pet->LifeSkillMarks[kErrandSkill[static_cast<std::size_t>(Kind)]] = 1;
      pet->ErrandByte = 0;
    }
    ErrandNote(ErrandSentNotice(subCode));
  }
  Discard();
}

void Trov_PetLifeSkillForm::Discard() {
  LeftList = {};
  Catalogue = {};
  RightList = {};
  LeftCount = ChosenCount = 0;
  std::unique_ptr<Trov_PetLifeSkillForm>& slot = ErrandInstance();
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) handler->SetModal(false, this);
  // Only the registered window gives up its ownership here. Without a handler it is deleted on the
  // spot, so no member may be used after reset; otherwise the slot is empty before QueueFree gets
  // the object, and OpenPetErrand can make a new one.
  if (slot.get() != this) return;
  if (handler == nullptr) return slot.reset();
  handler->RemoveWindow(this);
  SetVisible(false);
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(slot.release()));
}

void Trov_PetLifeSkillForm::Close() {
  ClearSkillMarks();
  Discard();
}

void Trov_PetLifeSkillForm::CancelClicked() {
  std::unique_ptr<Tmir_SearchFriPop>& pop = FriendPopInstance();
  if (pop) {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      // The popup is taken out of the handler and hidden through the slot's pointer before release
      // empties that slot.
      handler->RemoveWindow(pop.get());
      pop->SetVisible(false);
      handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(pop.release()));
    } else {
      pop.reset();
    }
  }
  Close();
}

void Trov_PetLifeSkillForm::OpenFriendList() {
  std::unique_ptr<Tmir_SearchFriPop>& pop = FriendPopInstance();
  Tqe_MenuHandler* handler = MenuHandler();
  // An existing popup is used again; its item count is set on each opening, so changes in the
  // friend list show up.
  if (!pop) {
    pop = std::make_unique<Tmir_SearchFriPop>();
    if (handler != nullptr) handler->AddWindow(pop.get());
  }
  const Tqe_GameSet* settings = GameSet();
  pop->SetItemCount(settings != nullptr ? static_cast<std::int32_t>(settings->FriendNames.size()) : 0);
  pop->PopupAt(405, 100);
}

void Trov_PetLifeSkillForm::PickFriend(std::int32_t index) {
  const Tqe_GameSet* settings = GameSet();
  // The index may point past the list, since a press on a blank row of the popup arrives here too.
  if (settings == nullptr || index < 0 || index >= static_cast<std::int32_t>(settings->FriendNames.size())) return;
  const Bytes& name = settings->FriendNames[static_cast<std::size_t>(index)];
  FriendName->SetText(IsSimplifiedMode(false) ? Big5ToGb(name) : name);
}

void Trov_PetLifeSkillForm::KeepOneSkillMark() {
  Tny_Pet* pet = ErrandMapPet();
  if (pet == nullptr) return;
  // Marks 0, 1, 0, 1 in kErrandSkill order become 0, 1, 0, 0.
  bool kept = false;
  for (const std::size_t skill : kErrandSkill) {
    std::uint8_t& mark = pet->LifeSkillMarks[skill];
    if (mark == 0) continue;
    if (kept) mark = 0;
    kept = true;
  }
}

void Trov_PetLifeSkillForm::ClearSkillMarks() {
  // Clears the whole array, not just the skills listed in kErrandSkill.
  if (Tny_Pet* pet = ErrandMapPet()) pet->LifeSkillMarks = {};
}

void Trov_PetLifeSkillForm::Paint() {
  const bool simplified = IsSimplifiedMode(false);
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  // The picture is cut in 22-pixel tiles, a column per kind and a row per script: kind 2 in
  // simplified mode takes x 44 to 66 and y 22 to 44.
  DrawMenuPictureClipped(MenuPicture("pad026"), PixelRect{22 * Kind, simplified ? 22 : 0, 22 * Kind + 22, simplified ? 44 : 22},
                         364, 120, true);
  const Tqe_Role* role = Role();
  if (role == nullptr || role->CurPetKind() <= 0) return;
  // The 13-byte cut never splits a double-byte character: a name that would end on half of one
  // loses that character whole.
  const Bytes title = CutOnCharacter(Bytes("\xC5\xFD ") + role->CurPetName(), 13) + " " + Bytes(ErrandTitle(Kind));
  DrawSmallText(248, 372, title, LineLook(kErrandTitle, 250, 0, 12));
  if (!HasSkill[static_cast<std::size_t>(Kind)]) {
    DrawSmallText(318, 52, "<<尚未学会>>"_gbk, LineLook(kErrandRed, 250, 0, 12));
    return;
  }
  const auto text = [](std::int32_t x, std::int32_t y, std::string_view t, std::uint16_t colour) {
    DrawSmallText(x, y, t, LineLook(colour, 200, 0, 12));
  };
  switch (Kind) {
    case 0:
      text(202, 81, Bytes("宠物:"_gbk) + std::to_string(PetMoney) + Bytes(" 两"_gbk), kErrandPink);
      text(438, 81, Bytes("所需:"_gbk) + std::to_string(Total), kErrandTitle);
      break;
    case 1:
      text(210, 81, "宠物装备:"_gbk, kErrandPink);
      text(438, 81, Bytes("所得:"_gbk) + std::to_string(Total), kErrandTitle);
      break;
    case 2:
    case 3: text(210, 81, "宠物装备:"_gbk, kErrandPink); break;
    case 4:
      DrawMenuPicture(MenuPicture("yes003"), 400, 71, true);
      text(210, 81, "宠物装备:"_gbk, kErrandPink);
      text(400, 53, "<<请输入朋友姓名>>"_gbk, kErrandPink);
      break;
    default:
      text(400, 53, "<<请输入朋友姓名>>"_gbk, kErrandPink);
      DrawMenuPicture(MenuPicture("yes003"), 400, 71, true);
      break;
  }
}

void Trov_PetLifeSkillForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  KeepOneSkillMark();
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // The range is set again to match Kind, and LeftTopRow is read back after the base pass, so a
  // position the bar has changed is taken over for the next paint.
  LeftBar->SetMax(Kind == 0 ? 74 : Kind == 5 ? 1 : 28);
  LeftTopRow = LeftBar->ScrollPos;
}

Tmir_SearchFriPop::Tmir_SearchFriPop() {
  SetBounds(90, 50, 140, 199);
  Picture = MenuPicture("zuv001");
  CreateScrollParts();
  MarkedRow = -1;
}

void Tmir_SearchFriPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) DrawMenuPicture(TrackPicture, Left + Width - 12, Top + 20, true);
  const Tqe_GameSet* settings = GameSet();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = 0; settings != nullptr && i < RowsPerPage; ++i) {
    // Rows are 20 pixels apart and 16 high: row 0 covers Top + 22 to Top + 37, and the 4 pixels
    // below it belong to no row.
    const std::int32_t item = FirstRow + i;
    if (item < 0 || item >= static_cast<std::int32_t>(settings->FriendNames.size())) break;
    const std::int32_t y = Top + 22 + 20 * i;
    const bool over = mx >= Left + 5 && mx < Left + 132 && my >= y && my < y + 16;
    DrawSmallText(Left + 5, y, settings->FriendNames[static_cast<std::size_t>(item)],
                  over ? LineLook(kErrandGreen, 128, kErrandRed, 16) : LineLook(kErrandTitle, 128, 0, 16));
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  TOds_PopForm::PaintAndHitTest(handler);
}

void Tmir_SearchFriPop::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Trov_PetLifeSkillForm* errand = PetErrandForm();
  for (std::int32_t i = 0; errand != nullptr && i < RowsPerPage; ++i) {
    const std::int32_t top = Top + 22 + 20 * i;
    if (x >= Left + 4 && x < Left + 132 && y >= top && y < top + 16) {
      // FirstRow turns the row on the page into an index in the whole list: with FirstRow 5 the
      // third row gives 7.
      errand->PickFriend(FirstRow + i);
      break;
    }
  }
  TOds_PopForm::MouseLeftDown(shift, x, y);
}

Trov_PetLifeSkillForm* PetErrandForm() { return ErrandInstance().get(); }

void OpenPetErrand() {
  if (ErrandInstance()) return;
  ErrandInstance() = std::make_unique<Trov_PetLifeSkillForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(ErrandInstance().get());
  }
}

}  // namespace xv
