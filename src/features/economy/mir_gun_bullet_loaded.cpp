/*
 * Runs the window in which bullets move between the player's bag and one gun's magazine, and the
 * gun list that leads to it. ShowGunList lists the command form's guns, ChooseGunToLoad checks the
 * chosen one and opens a single shared window, and that window fills one grid from the role's
 * items and another from the gun's shot count. A drag or right click sends a load or unload
 * request and corrects the bag count at once. The gun's own figures are read from the command form
 * and are not changed here.
 */
#include "features/economy/mir_gun_bullet_loaded.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "features/economy/economy_windows.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/ods_form.h"
#include "ui/ods_grid.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "windows/window_closing.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kGunBagTag = 1, kGunMagazineTag = 2;
// The gun record holds just a number of shots, so bullets shown in the magazine get this fixed sub
// value and a value of 0. The magazine's right click passes the same pair on when it moves such a
// bullet to the bag grid.
constexpr std::uint8_t kLoadedBulletSub = 200;
constexpr std::uint16_t kGunTextInk = 31;
constexpr std::string_view kNothingToMove = "你身上没有子弹可装填, 这把枪也没有子弹可取出"_gbk;
constexpr std::string_view kGunFull = "你的枪枝已无法再装填子弹了"_gbk;
constexpr std::int32_t kMagazineFrameX = 385;
constexpr std::int32_t kMagazineFrameY[] = {200, 242, 283, 325};
// The frames of a short magazine (sizes 1..3) stand a little closer.
constexpr std::int32_t kShortMagazineFrameY[] = {200, 241, 283};

// Holds the one window there can be at a time; null means none is open. Returned by reference so
// that callers can fill it or move the window out.
std::unique_ptr<Tmir_GunBulletLoaded>& GunWindowInstance() {
  static std::unique_ptr<Tmir_GunBulletLoaded> window;
  return window;
}

// Gun numbers start at 1: with three guns, 1 to 3 are valid, and 0 or 4 give null. The pointer
// leads into the menu's list and may dangle once that list changes, so the window stores the
// number and looks the gun up again each time.
const Tqe_CommandForm::CommandGun* GunOf(std::int32_t number) {
  const Tqe_CommandForm* menu = CommandFormIfMade();
  if (menu == nullptr || number < 1 || static_cast<std::size_t>(number) > menu->Guns.size()) return nullptr;
  return &menu->Guns[static_cast<std::size_t>(number - 1)];
}

bool CarriesBullet() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const RoleItemList& items = role->ItemList(3);
  // Bounded by the room of the array as well as by the stated length, so a length that is too
  // large cannot lead past the entries.
  for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom; ++i)
    if (items.Entries[static_cast<std::size_t>(i)].ItemId == Tmir_GunBulletLoaded::kBullet) return true;
  return false;
}

void AttachBulletScroll(TOds_Grid& grid, std::int32_t x) {
  grid.AttachScrollBar({x, 0, 27, 168}, "scr001", {x + 4, 5, 18, 20}, "scr002", {x + 4, 144, 18, 20}, "scr003",
                       {x + 1, 28, 24, 20}, 120, 4);
}

}  // namespace

Tmir_GunBulletLoaded::Tmir_GunBulletLoaded(std::int32_t gunNumber) : GunNumber(gunNumber) {
  SetBounds(160, 30, 570, 449);
  Picture = MenuPicture("lote06");
  Visible = true;
  if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->CurrentGun = gunNumber;
  const Tqe_CommandForm::CommandGun* gun = GunOf(gunNumber);
  const std::uint8_t loaded = gun != nullptr ? gun->ShotsLeft : 0;
  // The capacity is what is loaded plus what is free: 6 shots and 2 free places make 8. An unknown
  // gun gives 0.
  MagazineSize = static_cast<std::uint8_t>(loaded + (gun != nullptr ? gun->FreeRoom : 0));
  CloseButton = &AddPictureButton(*this, 525, 25, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseGunBulletLoaded(); };

  BagGrid = &NewChild<TOds_Grid>();
  BagGrid->SetBounds(35, 202, 232, 168);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(4, 5, 1, kGunBagTag);
  AttachBulletScroll(*BagGrid, 205);
  // The two grids mirror each other: a bullet dropped into the bag is an unload, one displaced
  // from the bag a load, and the magazine grid does the reverse.
  BagGrid->OnItemDropped = [this](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return DropIntoBag();
  };
  BagGrid->OnItemDisplaced = [this](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return BagItemDisplaced();
  };
  BagGrid->OnCellRightDown = [this](std::uint16_t, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t index,
                                    const Bytes&) {
    LoadByRightClick(value, sub, index);
    return true;
  };

  GunGrid = &NewChild<TOds_Grid>();
  GunGrid->SetBounds(387, 200, 44, 44);
  // A larger magazine shows a limited number of rows and gets a scroll bar; a smaller one gets
  // exactly as many rows as it has places, which can be none.
  GunGrid->Setup(static_cast<std::uint8_t>(std::min<std::int32_t>(MagazineSize, kMagazineRowsShown)), 1, 1, kGunMagazineTag);
  if (MagazineSize >= kMagazineRowsShown) AttachBulletScroll(*GunGrid, 42);
  GunGrid->OnItemDropped = [this](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return DropIntoGun();
  };
  GunGrid->OnItemDisplaced = [this](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return GunItemDisplaced();
  };
  GunGrid->OnCellRightDown = [this](std::uint16_t, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t index,
                                    const Bytes&) {
    UnloadByRightClick(value, sub, index);
    return true;
  };

  if (const Tqe_Role* role = Role()) {
    const RoleItemList& items = role->ItemList(3);
    for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != kBullet) continue;
      // Every matching entry goes in as one piece and raises the bag count by one, so the count is
      // of entries.
      BagGrid->AddItemToPage(1, e.ItemId, e.Value, e.SubValue, 1);
      ++BagBullets;
    }
  }
  // A magazine of size 0 gives the grid no rows. The test keeps bullets from being added to a
  // first page that may not exist.
  if (GunGrid->PageCount() > 0)
    for (std::uint8_t i = 0; i < loaded; ++i) GunGrid->AddItemToPage(1, kBullet, 0, kLoadedBulletSub, 1);
  // Starts the pause at opening, so a right click that follows too quickly is ignored.
  LastRightClick = FrameClock;
}

Tmir_GunBulletLoaded::~Tmir_GunBulletLoaded() = default;

void Tmir_GunBulletLoaded::ShowModal() {
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

std::uint8_t Tmir_GunBulletLoaded::FreeSpace() const {
  const Tqe_CommandForm::CommandGun* gun = GunOf(GunNumber);
  // An unknown gun reports no room, so GunIsFull then blocks loading as it does for a full gun.
  return gun != nullptr ? gun->FreeRoom : 0;
}

// Not a plain query: a full gun also posts the note to the player, so call it only when a load is
// being tried.
bool Tmir_GunBulletLoaded::GunIsFull() const {
  if (FreeSpace() != 0) return false;
  AddStageNote(kGunFull, 0);
  return true;
}

void Tmir_GunBulletLoaded::SendBulletRequest(std::uint8_t subCode) const {
  const Tqe_CommandForm::CommandGun* gun = GunOf(GunNumber);
  Tqe_MsgSender* sender = EconomySender();
  if (gun == nullptr || sender == nullptr) return;
  // Five bytes identify the gun, the 16-bit numbers low byte first: an ItemId of 0x1234 goes out
  // as 34 12. The string is built from a list of characters, so zero bytes count towards its
  // length too.
  const std::string body{static_cast<char>(gun->ItemId & 0xFF), static_cast<char>(gun->ItemId >> 8),
                         static_cast<char>(gun->Value & 0xFF), static_cast<char>(gun->Value >> 8),
                         static_cast<char>(gun->SubValue)};
  sender->SendCmd163(subCode, body);
}

bool Tmir_GunBulletLoaded::DropIntoGun() {
  // Tested before anything changes: a refused drop sends no request and leaves the bag count
  // alone.
  if (GunIsFull()) return false;
  SendBulletRequest(kLoad);
  --BagBullets;
  return true;
}

bool Tmir_GunBulletLoaded::GunItemDisplaced() {
  SendBulletRequest(kUnload);
  ++BagBullets;
  return true;
}

bool Tmir_GunBulletLoaded::DropIntoBag() {
  SendBulletRequest(kUnload);
  ++BagBullets;
  return true;
}

bool Tmir_GunBulletLoaded::BagItemDisplaced() {
  SendBulletRequest(kLoad);
  --BagBullets;
  return true;
}

void Tmir_GunBulletLoaded::LoadByRightClick(std::uint16_t value, std::uint8_t sub, std::int32_t index) {
  // The pause is tested first, so a click that comes too soon returns without the "gun is full"
  // note.
  if (FrameClock - LastRightClick < kRightClickPauseMs || GunIsFull()) return;
  SendBulletRequest(kLoad);
  --BagBullets;
  // The drop handlers leave the grids' contents alone, but a right click drags nothing, so the
  // bullet is taken out of one grid and put into the other here.
  BagGrid->RemoveItem(kBullet, value, sub, 1, index);
  if (GunGrid->PageCount() > 0) GunGrid->AddItemToPage(1, kBullet, value, sub, 1);
  LastRightClick = FrameClock;
}

void Tmir_GunBulletLoaded::UnloadByRightClick(std::uint16_t value, std::uint8_t sub, std::int32_t index) {
  // Shares LastRightClick with loading, so a quick click in the other grid is held back as well.
  if (FrameClock - LastRightClick < kRightClickPauseMs) return;
  SendBulletRequest(kUnload);
  ++BagBullets;
  GunGrid->RemoveItem(kBullet, value, sub, 1, index);
  BagGrid->AddItemToPage(1, kBullet, value, sub, 1);
  LastRightClick = FrameClock;
}

void Tmir_GunBulletLoaded::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("bullet05"), Left + 59, Top + 31, true);
  DrawMenuPicture(MenuPicture("bullet01"), Left + 11, Top + 11, true);
  DrawMenuPicture(MenuPicture("bullet02"), Left + 530, Top + 11, true);
  DrawMenuPicture(MenuPicture("bullet03"), Left + 11, Top + 408, true);
  DrawMenuPicture(MenuPicture("bullet04"), Left + 530, Top + 408, true);
  const std::int32_t frame = MenuPicture("itmcell");
  if (MagazineSize >= kMagazineRowsShown) {
    for (const std::int32_t y : kMagazineFrameY) DrawMenuPicture(frame, Left + kMagazineFrameX, Top + y, true);
    DrawMenuPicture(MenuPicture("itmscrl"), Left + 429, Top + 200, true);
  } else {
    // MagazineSize is below kMagazineRowsShown here, and the short frame table has three entries.
    // Raising kMagazineRowsShown above 4 would need more entries in it.
    for (std::int32_t i = 0; i < MagazineSize; ++i)
      DrawMenuPicture(frame, Left + kMagazineFrameX, Top + kShortMagazineFrameY[i], true);
  }
  BagGrid->Paint();
  GunGrid->Paint();
}

void Tmir_GunBulletLoaded::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const Tqe_CommandForm::CommandGun* gun = GunOf(GunNumber);
  const TextLook look{kGunTextInk, 0, 210, 20, true, 0};
  if (gun != nullptr) {
    DrawSmallText(Left + 44, Top + 25, Bytes(GunFieldLabels[0]) + gun->Name, look);
    DrawSmallText(Left + 271, Top + 258, Bytes(GunFieldLabels[1]) + gun->RangeText, look);
    DrawSmallText(Left + 271, Top + 288, Bytes(GunFieldLabels[3]) + std::to_string(gun->ShotsLeft), look);
    DrawSmallText(Left + 271, Top + 318, Bytes(GunFieldLabels[4]) + std::to_string(gun->FreeRoom), look);
  }
  // Drawn even without a gun, because this count belongs to the window. It changes as soon as a
  // bullet is moved, while the shots and free room above follow the command form's record.
  DrawSmallText(Left + 44, Top + 178, Bytes(GunFieldLabels[2]) + std::to_string(BagBullets), look);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_GunBulletLoaded* GunBulletLoaded() { return GunWindowInstance().get(); }

void CloseGunBulletLoaded() {
  // Its close button closes it from inside the window: freed after the frame.
  FreeClosedWindow(std::move(GunWindowInstance()));
}

void ChooseGunToLoad(std::int32_t row) {
  const Tqe_CommandForm::CommandGun* gun = GunOf(row);
  if (gun == nullptr) return;
  // Refuses only when neither direction is possible. A full gun still opens the window, since its
  // bullets can be taken out.
  if (!CarriesBullet() && gun->ShotsLeft == 0) return AddStageNote(kNothingToMove, 0);
  // The row goes into a newly made window only; one that already exists keeps its gun and is just
  // brought up again.
  if (!GunWindowInstance()) {
    GunWindowInstance() = std::make_unique<Tmir_GunBulletLoaded>(row);
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(GunWindowInstance().get());
  }
  GunWindowInstance()->ShowModal();
}

void ShowGunList(TOds_Form& list) {
  constexpr std::size_t kNameColumn = 12, kCountColumn = 10;
  list.ResetList();
  list.PictureName = Bytes("cwugon2");
  list.SetBounds(230, 120, 340, 300);
  list.Header1 = Bytes("请选择欲装填枪枝"_gbk);
  list.HeaderColour1 = 1397;
  list.LargeHeader = true;
  list.HeaderTop1 = 18;
  // The header and the rows use the same widths of 12, 10 and 10, so the columns start at
  // characters 0, 12, 22 and 32 in both.
  list.Header2 = PadRight(GunColumnLabels[0], kNameColumn) + PadRight(GunColumnLabels[1], kCountColumn) +
                 PadRight(GunColumnLabels[2], kCountColumn) + Bytes(GunColumnLabels[3]);
  list.HeaderColour2 = kGunTextInk;
  list.HeaderLeft2 = 32;
  list.RowColour = kGunTextInk;
  list.RowLeft = 32;
  list.OnRowChosen = ChooseGunToLoad;
  // Lines are added in the order of the menu's guns, because ChooseGunToLoad uses the row as the
  // gun's number. Sorting or skipping guns here would open the wrong one.
  if (const Tqe_CommandForm* menu = CommandFormIfMade())
    for (const Tqe_CommandForm::CommandGun& gun : menu->Guns)
      list.AddLine(PadRight(gun.Name, kNameColumn) + PadRight(std::to_string(gun.Capacity), kCountColumn) +
                   PadRight(std::to_string(gun.ShotsLeft), kCountColumn) + std::to_string(gun.FreeRoom));
  list.ShowList(2);
  list.SetRowHeight(20);
}

}  // namespace xv
