/*
 * Runs a modal window in which the player pairs one ancient weapon with one attribute crystal and
 * sends the pair to the server. Opening it fills the bag grid with the weapons that belong to the
 * player's current map and with the crystals. The drop callbacks test an item and keep it in
 * Weapon or Crystal, and dropping it back on the bag empties that choice. Confirm builds the
 * request from the two choices and closes the window. One static pointer owns the window, and a
 * new one can open only while that pointer is empty.
 */
#include "features/economy/rov_weap_power_add.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "messages/attribute_weapons.h"
#include "screens/screen_drawing.h"
#include "ui/ods_grid.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Each group is five consecutive item ids counted from the number given here; an id's place in its
// group, 0 to 4, indexes kAncientMapByPlace. The map numbers are not in ascending order, so
// sorting that table would give weapons the wrong maps.
constexpr std::uint16_t kAncientGroupFirsts[] = {11180, 12181, 13105, 14095, 15119, 18120};
constexpr std::uint16_t kAncientMapByPlace[] = {9607, 9608, 9606, 9610, 9609};
constexpr int kAncientRecords = 40;
constexpr std::uint8_t kWeapBagTag = 1, kWeapCellTag = 2, kCrystalCellTag = 3;
// Page indexes count from 0 while PutItem and ItemList count from 1, so list 1 fills page 0 and
// list 4 fills page 3.
constexpr std::size_t kWeaponPage = 0, kCrystalPage = 3;

// Returned by reference so that Open can store into the pointer and CloseAndFree can hand its
// content on.
std::unique_ptr<Trov_WeapPowerAdd>& WeapPowerAddInstance() {
  static std::unique_ptr<Trov_WeapPowerAdd> window;
  return window;
}

TOds_Grid& MakeWeapGrid(Tqe_Form& window, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  TOds_Grid& g = window.NewChild<TOds_Grid>();
  g.SetBounds(x, y, w, h);
  return g;
}

}  // namespace

Trov_WeapPowerAdd* WeapPowerAdd() { return WeapPowerAddInstance().get(); }

Trov_WeapPowerAdd::Trov_WeapPowerAdd() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = MenuPicture("psn001");
  Visible = true;
  OkButton = &AddPictureButton(*this, 100, 385, 70, 30, MenuPicture("famark24"));
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddPictureButton(*this, 200, 385, 70, 30, MenuPicture("advskl01"));
  CancelButton->OnClick = [] { CloseAndFree(); };
  BagGrid = &MakeWeapGrid(*this, 64, 131, 272, 50);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(0, 0, 0, kWeapBagTag);
  BagGrid->OnItemDropped = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return ItemReturned(id);
  };
  WeaponCell = &MakeWeapGrid(*this, 110, 322, 38, 38);
  WeaponCell->Setup(1, 1, 0, kWeapCellTag);
  WeaponCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                     const Bytes&) { return WeaponDropped(id, value, sub); };
  CrystalCell = &MakeWeapGrid(*this, 204, 322, 38, 38);
  CrystalCell->Setup(1, 1, 0, kCrystalCellTag);
  CrystalCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                      const Bytes&) { return CrystalDropped(id, value, sub); };
}

// 12183 lies in the group that starts at 12181, at place 2, so it belongs to map 9606. The groups
// do not overlap, so the first match is the only one.
std::uint16_t Trov_WeapPowerAdd::AncientWeaponMap(std::uint16_t itemId) {
  for (const std::uint16_t first : kAncientGroupFirsts)
    if (itemId >= first && itemId < first + 5) return kAncientMapByPlace[itemId - first];
  return 0;
}

void Trov_WeapPowerAdd::Open() {
  if (WeapPowerAddInstance()) return;
  WeapPowerAddInstance() = std::make_unique<Trov_WeapPowerAdd>();
  if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(WeapPowerAddInstance().get());
  WeapPowerAddInstance()->FillAndShow();
}

void Trov_WeapPowerAdd::CloseAndFree() {
  // The buttons close from inside the window: it is freed after the frame.
  FreeClosedWindow(std::move(WeapPowerAddInstance()));
}

void Trov_WeapPowerAdd::FillAndShow() {
  FillBagGrid();
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

void Trov_WeapPowerAdd::FillBagGrid() {
  for (auto& page : BagGrid->Pages) page.clear();
  const Tqe_Role* role = Role();
  // The old pages are cleared before this test, so without a role the grid ends up empty. Page 3
  // must exist because it is indexed below.
  if (role == nullptr || BagGrid->Pages.size() <= kCrystalPage) return;
  const RoleItemList& weapons = role->ItemList(1);
  const RoleItemList& crystals = role->ItemList(4);
  BagGrid->Pages[kWeaponPage].resize(static_cast<std::size_t>(std::max(weapons.Count, 0)));
  BagGrid->Pages[kCrystalPage].resize(static_cast<std::size_t>(std::max(crystals.Length, 0)));
  const Tqe_ManManager* men = ManManager();
  // With no own character the map becomes 0, which matches no weapon, so only crystals are listed.
  const std::int32_t map = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->MapId : 0;
  for (std::int32_t i = 0; i < weapons.Length && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = weapons.Entries[static_cast<std::size_t>(i)];
    const std::uint16_t weaponMap = AncientWeaponMap(e.ItemId);
    if (weaponMap != 0 && weaponMap == map) BagGrid->PutItem(1, e.ItemId, e.Value, e.SubValue, e.State);
  }
  for (std::int32_t i = 0; i < crystals.Length && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = crystals.Entries[static_cast<std::size_t>(i)];
    if (IsAttributeCrystal(e.ItemId)) BagGrid->PutItem(4, e.ItemId, e.Value, e.SubValue, e.State);
  }
}

// An earlier choice survives a refused drop, because Weapon is written only after all tests have
// passed.
bool Trov_WeapPowerAdd::WeaponDropped(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  // The callback gets no source page, so the page the bag is showing is taken as the item's
  // origin.
  if (BagGrid->CurrentPage() != static_cast<std::int32_t>(kWeaponPage) || AncientWeaponMap(itemId) == 0) {
    AddStageNote("请挑选上古武器"_gbk, 0);
    return false;
  }
  const Tqe_StageCtrl* stage = StageCtrl();
  // An id in the right range is not enough: the stage must also yield a weapon for this id and
  // value. A result of 0 refuses the drop without a note.
  if (stage == nullptr || AncientWeaponOfItem(*stage, itemId, value, kAncientRecords) == 0) return false;
  Weapon = {itemId, value, sub};
  return true;
}

bool Trov_WeapPowerAdd::CrystalDropped(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  if (!IsAttributeCrystal(itemId)) {
    AddStageNote("请放入属性水晶"_gbk, 0);
    return false;
  }
  Crystal = {itemId, value, sub};
  return true;
}

// The item's kind decides which cell is emptied. The choice and the cell's record are cleared
// together; otherwise Confirm could send an item the cell no longer shows. Items of neither kind
// change nothing.
bool Trov_WeapPowerAdd::ItemReturned(std::uint16_t itemId) {
  if (AncientWeaponMap(itemId) != 0) {
    Weapon = {};
    if (rGridCell* record = WeaponCell->RecordAt(0, 0)) *record = {};
  } else if (IsAttributeCrystal(itemId)) {
    Crystal = {};
    if (rGridCell* record = CrystalCell->RecordAt(0, 0)) *record = {};
  }
  return true;
}

// An itemId of 0 marks an empty choice. The window closes in either case, but the request goes out
// only when both choices are set and a sender exists.
void Trov_WeapPowerAdd::Confirm() {
  if (Weapon.itemId != 0 && Crystal.itemId != 0)
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr) {
      // Six bytes: two command characters, then the weapon's value and the crystal's item id, low
      // byte first. The weapon is named by its value, not by its item id. Crystal 44076 (0xAC2C)
      // goes out as 2C AC. The braces build the string byte by byte, so a zero byte does not end
      // it.
      const std::string request{'1', 'r', static_cast<char>(Weapon.value & 0xFF), static_cast<char>(Weapon.value >> 8),
                                static_cast<char>(Crystal.itemId & 0xFF), static_cast<char>(Crystal.itemId >> 8)};
      stage->MsgSender()->SendRaw(request);
    }
  CloseAndFree();
}

void Trov_WeapPowerAdd::Paint() {
  BagGrid->Paint();
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 132, Top + 58, "属性升级"_gbk, TextLook{65028, 0, 180, 18, true, 0});
  DrawSmallText(Left + 115, Top + 302, "上古武器"_gbk, TextLook{31, 0, 180, 18, true, 0});
  DrawSmallText(Left + 200, Top + 302, "属性水晶"_gbk, TextLook{2016, 0, 180, 18, true, 0});
}

void Trov_WeapPowerAdd::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

}  // namespace xv
