/*
 * Lets the player move items between the own bag and the current pet's bag, as a session that is
 * either sent or undone. LoadPetBag copies the pet's cells into PetGrid; DepositItem and
 * WithdrawItem then change that copy, the role's item list and the running loads at once, and log
 * each move in PutList or TakeList. ConfirmClicked cancels opposite moves and sends the rest,
 * whereas CloseClicked has RevertMoves undo them in the role's list. Both end in Close, which
 * drops the logs, so sending or reverting has to come first. Each visible paint refreshes the
 * pet's state, then advances and draws the animated preview.
 */
#include "features/pets/rov_pet_bank_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/qe_util.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "features/pets/rov_input_edit_form.h"
#include "messages/rule_checks.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBackpack = 58205;
constexpr std::uint8_t kStoreForbiddenClass = 10;  // the handling class, not the bag-list category
constexpr std::uint16_t kYellow = 0xFFE0, kLoadColour = 0xFD55;
constexpr std::int32_t kMoneyIconLeft = 417, kMoneyIconRight = 441, kMoneyIconTop = 72, kMoneyIconBottom = 104;

struct IdRange {
  std::uint16_t first, last;
};
constexpr std::array<IdRange, 12> kNotStorable{{{28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062},
                                                {35053, 35053}, {38101, 38105}, {40322, 40322}, {40781, 40781},
                                                {40840, 40840}, {40916, 40916}, {43086, 43086}, {45018, 45027}}};
constexpr IdRange kNotStorableLast{48005, 48009};
constexpr std::array<IdRange, 5> kSecretManuals{{{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}}};

template <std::size_t N>
bool InRanges(const std::array<IdRange, N>& ranges, std::uint16_t id) {
  return std::any_of(ranges.begin(), ranges.end(), [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

struct FigureOffset {
  std::int32_t figure, dx, dy;
};
constexpr std::array<FigureOffset, 19> kBankPreviewOffsets{{
    {20500, 35, -13}, {20501, 35, -24}, {20502, 35, -8}, {20503, 28, -10}, {20504, 27, -8},
    {20505, 33, -12}, {20506, 34, -20}, {20507, 35, -20}, {20508, 40, -40}, {20509, 35, -3},
    {20510, 40, 1},   {20511, 32, 18},  {20512, 38, -30}, {20513, 33, -40}, {20514, 34, -15},
    {20515, 35, 15},  {20516, 42, -42}, {20517, 35, -2},  {20518, 35, 10},
}};

std::unique_ptr<Trov_PetBankForm>& PetBankInstance() {
  static std::unique_ptr<Trov_PetBankForm> instance;
  return instance;
}

// An id whose index is 0 has no record to read and counts as weightless.
std::int32_t WeightOf(std::uint16_t id) { return ItemIndexOf(id) != 0 ? ItemRecord(id).weight : 0; }

Tny_Pet* BankMapPet() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->Pet.get() : nullptr;
}

bool SameMove(const PetItemRecord& a, const PetItemRecord& b) {
  return a.Id == b.Id && a.Value == b.Value && a.Sub == b.Sub;
}

// Each take is cancelled by the first put of the same item (id, value and sub byte: a put of
// another value or wear is a move of its own); both are blanked.
void CancelPairs(std::vector<PetItemRecord>& puts, std::vector<PetItemRecord>& takes) {
  // Puts A, A, B against a take of A leave one A and B. Entries are blanked by Id 0, not erased,
  // so readers of the lists must skip blanks; a blanked put cannot match again, because a take
  // with Id 0 is passed over.
  for (PetItemRecord& take : takes) {
    if (take.Id == 0) continue;
    const auto put = std::find_if(puts.begin(), puts.end(), [&](const PetItemRecord& p) { return SameMove(p, take); });
    if (put == puts.end()) continue;
    put->Id = 0;
    take.Id = 0;
  }
}

// Blanks left by CancelPairs are skipped, so a list whose moves all cancelled gives an empty text,
// which ConfirmClicked takes as nothing to send.
Bytes EntriesOf(const std::vector<PetItemRecord>& list) {
  Bytes text;
  for (const PetItemRecord& r : list)
    if (r.Id != 0) text += PackWord(r.Id) + PackWord(r.Value) + Bytes(1, static_cast<char>(r.Sub));
  return text;
}

}  // namespace

Trov_PetBankForm::Trov_PetBankForm() {
  // The item rules ask the open bank what the pet carries; no bank, no items.
  PetHoldsItemHook() = [](std::uint16_t itemId) {
    // The lambda captures nothing and looks the bank up on each call, so the hook stays usable
    // after this window is freed and answers false while none is open.
    const Trov_PetBankForm* bank = PetBankForm();
    return bank != nullptr && bank->HoldsItem(itemId);
  };
  Tqe_CloseButton& close = BuildBagWindowFrame(*this, [this] { ConfirmClicked(); }, [this] { CloseClicked(); });
  close.HidesOwner = false;
  close.OnClick = [this] { CloseClicked(); };
  CloseButton = &close;
  Bag.Build(*this, [this](int tab, int slot) { DepositItem(tab, slot); });
  // Another tab shows the pet's grid from its first row again.
  for (int t = 1; t <= PetBagTabs::kTabs; ++t)
    Bag.Tabs[static_cast<std::size_t>(t - 1)]->OnClick = [this, t] {
      Bag.SelectTab(t);
      ResetPetScroll();
    };
  for (int r = 0; r < kShownPetRows; ++r)
    for (int c = 0; c < kPetColumns; ++c) {
      // The cells stay in place over a scrolling grid: a drop passes the shown row, and
      // CellReleased adds PetTopRow. Shown row 2, column 3 gets its bounds at (440, 160) and index
      // 11 in PetCells.
      Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(5, c, r);
      cell.SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      cell.Side = 1;
      cell.firstRow = [this] { return PetTopRow; };
      cell.recordAt = [this](std::int32_t column, std::int32_t index) -> const PetItemRecord* {
        if (column < 0 || column >= kPetColumns || index < 0 || index >= kPetRows) return nullptr;
        return &PetGrid[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)];
      };
      cell.OnDrop = [this, c, r](Tqe_Image&, Tqe_GrBasic*) { CellReleased(1, c, r); };
      PetCells[static_cast<std::size_t>(r * kPetColumns + c)] = &cell;
    }
  PetBar = &CreateGameScrollBar(*this, 480, 66, 262);
  PetBar->SetBounds(480, 66, 20, 262);
  PetBar->UpArrowPicture = MenuPicture("seaf02");
  PetBar->DownArrowPicture = MenuPicture("seaf03");
  PetBar->ThumbPicture = MenuPicture("seaf04");
  PetBar->TrackLength = 222;
  PetBar->OnChange = [this] { PetScrolled(); };
  ResetPetScroll();
  // The player's load is read once here and then kept up by the moves; Open does not reset it.
  if (const Tqe_Role* role = Role()) PlayerLoad = role->CurrentLoad();
  Open();
}

void Trov_PetBankForm::Open() {
  PetGrid = {};
  PutList.clear();
  TakeList.clear();
  // The count and the load must be zero before LoadPetBag, which adds to them.
  PetItemCount = 0;
  PetLoad = 0;
  Direction = 5;
  Frame = 0;
  StepTime = GameTickMs();
  Interval = 150;
  Figure = 0;
  LoadPetBag();
  DepositMoney = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Trov_PetBankForm::LoadPetBag() {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  const QPetCarriedState& carried = stage->Families.QPet;
  for (std::size_t c = 0; c < kPetColumns; ++c)
    for (std::size_t r = 0; r < kPetRows; ++r) {
      const QPetItemCell& cell = carried.Bag[c][r];
      PetGrid[c][r] = {cell.Id, cell.Value, cell.Extra, 0};
      if (cell.Id == 0) continue;
      ++PetItemCount;
      PetLoad += WeightOf(cell.Id);
    }
}

void Trov_PetBankForm::Close() {
  PutList.clear();
  TakeList.clear();
  std::unique_ptr<Trov_PetBankForm>& slot = PetBankInstance();
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) handler->SetModal(false, this);
  // Ownership is given up only when the slot holds this very window. Without a handler, reset
  // deletes the object at once, so no member may be touched after it; with one, release empties
  // the slot before QueueFree gets the object, so PetBankForm() is already null.
  if (slot.get() != this) return;
  if (handler == nullptr) {
    slot.reset();
    return;
  }
  handler->RemoveWindow(this);
  SetVisible(false);
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(slot.release()));
}

void Trov_PetBankForm::CellReleased(int side, std::int32_t column, std::int32_t row) {
  if (side == 0) return DepositItem(Bag.Selected, Bag.SlotOf(column, row));
  // With PetTopRow 10, a release on shown row 2 means grid row 12.
  if (side == 1) WithdrawItem(column, PetTopRow + row);
}

bool Trov_PetBankForm::HoldsItem(std::uint16_t itemId) const {
  // The grid includes moves not yet sent, so an item deposited a moment ago already counts.
  for (const auto& column : PetGrid)
    for (const PetItemRecord& r : column)
      if (r.Id == itemId) return true;
  return false;
}

bool Trov_PetBankForm::HasBackpack() const { return HoldsItem(kBackpack); }

std::int32_t Trov_PetBankForm::PetMaxLoad() const {
  const Tqe_Role* role = Role();
  // The backpack is looked up in the grid, so the limit follows one put on or taken off in this
  // session before anything is sent.
  return role != nullptr ? role->CurPetMaxLoad(HasBackpack()) : 0;
}

// The tests all run before the first change, and the first one that fails ends the call, so their
// order decides which note the player sees. Past them, the item is logged and placed, then leaves
// the own list.
void Trov_PetBankForm::DepositItem(int tab, int index) {
  Tqe_Role* role = Role();
  if (role == nullptr || tab < 1 || tab > PetBagTabs::kTabs || index < 0 || index >= RoleItemList::kRoom) return;
  const RoleItemEntry e = role->ItemList(tab).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return;
  const std::uint16_t id = e.ItemId;
  const std::int32_t maxLoad = PetMaxLoad();
  if (PetLoad >= maxLoad) return AddStageNote("宠物无足够负重！"_gbk, 2);
  if (role->CurPetSickness() == 1) return AddStageNote("宠物生病了无法帮你背负物品！"_gbk, 2);
  if (role->CurPetFatigue() > 200) return AddStageNote("宠物太累了无法帮你背负物品！"_gbk, 2);
  if (role->CurPetMoodKind() == 4) return AddStageNote("宠物难过中无法帮你背负物品！"_gbk, 2);
  // The backpack goes on only while the pet is empty, and WithdrawItem lets it off only as the
  // last item.
  if (tab == 3 && id == kBackpack && PetItemCount > 0)
    return AddStageNote("放入宠物背包失败,请先清空宠物身上其他物品"_gbk, 0);
  if (tab == 3 && (id == 48012 || id == 48013 || id == 48015)) return AddStageNote("此物品不可存放"_gbk, 0);
  if (tab == 3 && id == 40943 && role->HasPouchItems()) return AddStageNote("请先卸下霹雳腰包上的东西"_gbk, 0);
  if (!ItemKindAllowed(id, 0)) return AddStageNote("此物品不可存放"_gbk, 0);
  if (InRanges(kNotStorable, id) || (id >= kNotStorableLast.first && id <= kNotStorableLast.last))
    return AddStageNote("此物品不可储存"_gbk, 0);
  if (ItemIndexOf(id) != 0 && ItemRecord(id).handlingClass == kStoreForbiddenClass) return AddStageNote("此物品不可储存"_gbk, 0);
  // One hundred items fill the 4 x 25 grid, so below this limit PlaceInPetBag finds a free slot.
  if (PetItemCount >= kPetRoom) return;
  if (InRanges(kSecretManuals, id)) return AddStageNote("秘笈手札只能存放于书柜"_gbk, 0);
  // Filling the load exactly is allowed: with a limit of 100 and a load of 95, weight 5 fits and 6
  // is refused.
  if (maxLoad < WeightOf(id) + PetLoad) return AddStageNote("宠物负重量不足"_gbk, 2);
  if (tab == 3 && id == kBackpack && PetCarriesBackpack()) return AddStageNote("宠物身上已背背包"_gbk, 2);
  if (RefuseActivatedItem(id, e.Value, e.SubValue)) return;
  // Moves count here even if a later opposite move cancels them, since pairs are cancelled only on
  // confirm or revert.
  if (PutList.size() >= kPendingRoom) return AddStageNote("空间不足"_gbk, 2);
  PlaceInPetBag(id, e.Value, e.SubValue);
  role->RemoveItem({id, e.Value, e.SubValue}, ItemState::Ready);
}

void Trov_PetBankForm::PlaceInPetBag(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  PutList.push_back({id, value, sub, 0});
  // Rows outside, columns inside: the first free slot in reading order is filled, so a gap left by
  // a withdrawal is refilled before later slots.
  for (std::size_t r = 0; r < kPetRows; ++r)
    for (std::size_t c = 0; c < kPetColumns; ++c) {
      PetItemRecord& slot = PetGrid[c][r];
      if (slot.Id != 0) continue;
      slot = {id, value, sub, 0};
      const std::int32_t weight = WeightOf(id);
      PetLoad += weight;
      PlayerLoad -= weight;
      ++PetItemCount;
      return;
    }
}

void Trov_PetBankForm::WithdrawItem(std::int32_t column, std::int32_t row) {
  Tqe_Role* role = Role();
  if (role == nullptr || column < 0 || column >= kPetColumns || row < 0 || row >= kPetRows) return;
  PetItemRecord& slot = PetGrid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  if (slot.Id == 0) return;
  if (slot.Id == kBackpack && PetItemCount > 1) {
    AddStageNote("取下宠物背包失败,请先清空宠物身上其他物品"_gbk, 2);
    // Refusing the backpack also ends the session: CloseClicked undoes the pending moves and
    // closes the window, so slot must not be used afterwards.
    return CloseClicked();
  }
  if (role->ItemCount() >= kOwnRoom) return AddStageNote("空间不足"_gbk, 2);
  const std::int32_t weight = WeightOf(slot.Id);
  if (role->MaxLoad() < weight + PlayerLoad) return AddStageNote("玩家负重量不足"_gbk, 2);
  if (TakeList.size() >= kPendingRoom) return AddStageNote("空间不足"_gbk, 2);
  if (--PetItemCount < 0) {
    PetItemCount = 0;
    return;
  }
  PetLoad -= weight;
  PlayerLoad += weight;
  role->AddItem({slot.Id, slot.Value, slot.Sub}, ItemState::Ready);
  TakeList.push_back({slot.Id, slot.Value, slot.Sub, 0});
  // slot refers into the grid, so it is cleared only after AddItem and TakeList have read it.
  slot = {};
}

void Trov_PetBankForm::ConfirmClicked() {
  if (PutList.empty() && TakeList.empty()) return Close();
  CancelPairs(PutList, TakeList);
  Tny_Pet* pet = BankMapPet();
  const auto marks = [pet](const std::vector<PetItemRecord>& list, bool wear) {
    for (const PetItemRecord& r : list)
      if (r.Id == kBackpack && pet != nullptr) pet->CarriesBackpack = wear;
  };
  // Takes are marked before puts, so when one backpack comes off and a differing one goes on, the
  // pet ends up marked as carrying one.
  marks(TakeList, false);
  marks(PutList, true);
  const Bytes take = EntriesOf(TakeList), put = EntriesOf(PutList);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) {
    if (!take.empty()) sender->SendPetBankCommand(29, take);
    if (!put.empty()) sender->SendPetBankCommand(28, put);
  }
  Close();
}

void Trov_PetBankForm::RevertMoves() {
  if (PutList.empty() && TakeList.empty()) return;
  // Only net moves are undone: an item put on and taken off again is already back with the role.
  // PetGrid and the loads are not restored, so the window must close after this, as CloseClicked
  // does.
  CancelPairs(PutList, TakeList);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (const PetItemRecord& r : PutList)
    if (r.Id != 0) role->AddItem({r.Id, r.Value, r.Sub}, ItemState::Ready);
  for (const PetItemRecord& r : TakeList)
    if (r.Id != 0) role->RemoveItem({r.Id, r.Value, r.Sub}, ItemState::Ready);
}

void Trov_PetBankForm::CloseClicked() {
  RevertMoves();
  Close();
}

void Trov_PetBankForm::ResetPetScroll() {
  PetTopRow = 0;
  // With 25 rows and 6 shown, the first row runs from 0 to 19. PetScrolled clamps to the same
  // range.
  PetBar->SetParams(0, kPetRows - kShownPetRows, 0);
}

void Trov_PetBankForm::PetScrolled() { PetTopRow = std::clamp(PetBar->ScrollPos, 0, kPetRows - kShownPetRows); }

void Trov_PetBankForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  // A press on the money icon, screen x 417 to 440 and y 72 to 103, opens the dialog if none is
  // open. Other presses take focus and modal state back to this window.
  if (x >= kMoneyIconLeft && x < kMoneyIconRight && y >= kMoneyIconTop && y < kMoneyIconBottom) {
    if (PetMoneyDialog() == nullptr) OpenPetMoneyDialog();
  } else if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  Tqe_Form::MouseLeftDown(shift, x, y);
}

void Trov_PetBankForm::ReadPetState() {
  const Tny_Pet* pet = BankMapPet();
  const Tqe_Role* role = Role();
  if (pet == nullptr || role == nullptr) return;
  Figure = pet->Figure;
  MoodKind = role->CurPetMoodKind();
  Sickness = role->CurPetSickness();
}

void PetBankPreviewOffset(std::int32_t figure, std::int32_t& dx, std::int32_t& dy) {
  dx = dy = 0;
  for (const FigureOffset& o : kBankPreviewOffsets)
    if (o.figure == figure) {
      dx = o.dx;
      dy = o.dy;
    }
}

void Trov_PetBankForm::DrawPetPreview() {
  if (Figure <= 0) return;
  if (Sickness == 1) Interval = 400;
  else Interval = MoodKind == 2 ? 100 : MoodKind == 3 ? 50 : MoodKind == 4 ? 300 : 150;
  const std::uint32_t now = GameTickMs();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x20 it is
  // 48. At most one step is made per paint, however late it comes.
  if (now - StepTime > Interval) {
    StepTime = now;
    // Eight frames are shown for one direction before the next, so a full turn takes 64 steps.
    if (++Frame > 7) {
      Frame = 0;
      if (++Direction > 7) Direction = 0;
    }
  }
  if (!MainRoleExists()) return;
  std::int32_t dx = 0, dy = 0;
  PetBankPreviewOffset(Figure, dx, dy);
  FigureDraw d;
  d.x = Left + 145 + dx;
  d.y = Top + 145 + dy;
  d.code = Figure;
  d.part = 2;
  d.direction = Direction;
  d.frameCounter = Frame;
  MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
}

void Trov_PetBankForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("pad023"), 150, 70, true);
  const std::int32_t track = MenuPicture("seaf05");
  // Two cuts of the track picture make one strip: 170 rows from y 104, then picture rows 125 to
  // 217 from y 274, 262 in all, the height of PetBar.
  DrawMenuPictureClipped(track, PixelRect{0, 0, 17, 170}, 580, 104, true);
  DrawMenuPictureClipped(track, PixelRect{0, 125, 17, 217}, 580, 274, true);
  DrawMenuPictureClipped(MenuPicture("pad024"), PixelRect{0, 0, 24, 32}, 415, 70, true);
  DrawMenuPicture(MenuPicture("seaf18"), 445, 76, true);
  const Tqe_Role* role = Role();
  const std::string money = std::to_string(role != nullptr ? role->CurPetMoney() : 0);
  // Right-aligned at x 538 with 8 pixels a digit: "1000" starts at 538 - 32 = 506.
  DrawSmallText(538 - 8 * static_cast<std::int32_t>(money.size()), 80, money, LineLook(kYellow, 250, 0, 12));
  DrawSmallText(142, 413, "请点选左键将装备,及金额 存放于宠物身上"_gbk, LineLook(kYellow, 320, 0, 12));
  DrawSmallText(450, 413, Bytes("宠物负重："_gbk) + std::to_string(PetLoad) + "/" + std::to_string(PetMaxLoad()),
                LineLook(kLoadColour, 320, 0, 12));
}

void Trov_PetBankForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  ReadPetState();
  Paint();
  DrawPetPreview();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The selected tab lies over its neighbours and takes the clicks where they meet.
  std::vector<Tqe_GrBasic*> order;
  AppendTabsSelectedLast(order, Bag.Tabs, Bag.Selected);
  order.insert(order.end(), Bag.Cells.begin(), Bag.Cells.end());
  order.insert(order.end(), PetCells.begin(), PetCells.end());
  order.insert(order.end(), {Bag.Bar, PetBar, CloseButton});
  PaintChildrenInOrder(handler, order);
}

Trov_PetBankForm* PetBankForm() { return PetBankInstance().get(); }

void OpenPetBank() {
  if (PetBankInstance()) return;
  // The constructor runs before the slot is filled, so nothing in it can reach the window through
  // PetBankForm().
  PetBankInstance() = std::make_unique<Trov_PetBankForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PetBankInstance().get());
}

bool PetBankHasBackpack() {
  const Trov_PetBankForm* bank = PetBankForm();
  return bank != nullptr && bank->HasBackpack();
}

}  // namespace xv
