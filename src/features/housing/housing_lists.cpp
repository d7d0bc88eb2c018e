/*
 * Shows one small modal command list whose kind byte selects the row texts, the title, the layout
 * and the meaning of a click. Painting and hit testing share Rows and PlaceOfKind, so a row has
 * the same index when drawn, hovered and clicked. RowClicked turns that index into a server
 * request, a stage note or a further dialog. The one window lives in ListSlot, and ListRegistered
 * tells whether the menu handler has it. Closing empties both and passes the window on to the
 * handler, so a click handler can close the list it was called on.
 */
#include "features/housing/housing_lists.h"

#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_world.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// As 5-6-5 pixels, 0xF800 fills the five top bits (full red) and 31 the five lowest (full blue).
constexpr std::uint16_t kListRed = 0xF800, kListBlue = 31;
constexpr std::uint16_t kDeedItem = 40840;
constexpr int kTaxMonths = 12;

// Offsets from the window's top left. Text is drawn at the drawn pair, while clicks count from the
// click pair down to bottom. For kind 2, row 3 is drawn at 45 + 3 * 23 = 114 and clickable from
// 114 up to, not including, 130.
struct ListPlace {
  std::int32_t drawnLeft, clickLeft, drawnTop, clickTop, bottom, step;
  std::int32_t titleX, titleWidth;
};

ListPlace PlaceOfKind(std::uint8_t kind) {
  switch (kind) {
    case 1: return {10, 18, 42, 42, 61, 25, 27, 216};
    case 2: return {10, 18, 45, 45, 61, 23, 21, 216};
    case 3: return {10, 18, 45, 45, 61, 23, 21, 264};
    case 4: return {18, 18, 45, 45, 61, 25, 33, 264};
    case 5: return {18, 18, 45, 42, 61, 25, 33, 264};
    default: return {18, 18, 45, 45, 61, 25, 33, 168};
  }
}

std::string_view TitleOfKind(std::uint8_t kind) {
  switch (kind) {
    case 0: return "请选择授权方式"_gbk;
    case 1: return "请选择取消授权方式"_gbk;
    case 2: return "请选择想放置的招牌"_gbk;
    case 3: return "请选择家俱授权使用方式"_gbk;
    case 4: return "请点选欲缴纳房税之房子"_gbk;
    case 5: return "请点选要如何处理此空地"_gbk;
    default: return {};
  }
}

// The order in these tables is a contract with RowClicked, which switches on the row index alone;
// moving a text without its branch changes what the click sends.
constexpr std::string_view kGrantRows[] = {"1. 授权给组织所有人"_gbk, "2. 输入被授权人姓名"_gbk, "3. 查看授权名单"_gbk};
constexpr std::string_view kRevokeRows[] = {"1. 取消授权给组织所有人"_gbk, "2. 输入取消被授权人姓名"_gbk,
                                            "3. 取消全部授权人(不含组织)"_gbk, "4. 查看授权名单"_gbk};
constexpr std::string_view kSignRows[] = {"1. 门派招牌"_gbk,   "2. 武器店招牌"_gbk, "3. 杂货店招牌"_gbk, "4. 防具店招牌"_gbk,
                                          "5. 木工所招牌"_gbk, "6. 食堂招牌"_gbk,   "7. 不放置招牌"_gbk};
constexpr std::string_view kFurnitureRows[] = {"1. 输入被授权人姓名"_gbk,     "2. 输入取消被授权人姓名"_gbk,
                                               "3. 授权给组织所有人"_gbk,     "4. 取消授权给组织所有人"_gbk,
                                               "5. 取消全部授权人使用"_gbk, "6. 查看授权名单"_gbk};
constexpr std::string_view kBareParcelRows[] = {"1. 我要卖掉此空地给系统"_gbk, "2. 我要在此空地建造房子"_gbk,
                                                "3. 我要缴纳此空地税"_gbk, "4. 我要卖掉此空地给他人"_gbk};

template <std::size_t N>
std::vector<std::string_view> RowsOf(const std::string_view (&rows)[N]) {
  return {std::begin(rows), std::end(rows)};
}

std::vector<std::string_view> FixedRows(std::uint8_t kind) {
  switch (kind) {
    case 0: return RowsOf(kGrantRows);
    case 1: return RowsOf(kRevokeRows);
    case 2: return RowsOf(kSignRows);
    case 3: return RowsOf(kFurnitureRows);
    case 5: return RowsOf(kBareParcelRows);
    default: return {};
  }
}

std::unique_ptr<Tmir_PickUpForm>& ListSlot() {
  static std::unique_ptr<Tmir_PickUpForm> instance;
  return instance;
}
// True once the window in ListSlot went through AddWindow. It keeps a second show from adding it
// again and lets a close skip RemoveWindow for a list that was only prepared.
bool& ListRegistered() {
  static bool registered = false;
  return registered;
}

Bytes ParcelBody(std::uint16_t map, std::uint8_t parcel) { return PackWord(map) + Bytes(1, static_cast<char>(parcel)); }

void OpenInputOfKind(Tmir_homeHandle& home, std::uint8_t kind) {
  home.InputKind = kind;
  ClosePickUpList();
  OpenHousingInput();
}

// Must run before ClosePickUpList, which calls clearTaxFlag and takes the list away. The caller
// also has to keep HouseKind within 1..20, as it indexes HomeStyles. With a tax item and the flag
// set, twelve months' money and the deed are required; otherwise one month's is enough. For a tax
// of 500 that means 6000 or 500. The 64-bit product cannot overflow.
void PayHouseTax(Tmir_PickUpForm& list, Tmir_homeHandle& home, const Rmir_EmptySpace& entry) {
  const HousingPorts& ports = HousingPortSet();
  const std::int32_t tax = HomeStyles[entry.HouseKind].houseTax;
  const bool taxFlag = ports.taxFlag && ports.taxFlag();
  if (taxFlag && ports.holdsDeed && ports.holdsDeed(entry.FloorMaps[0], entry.FloorMaps[1])) list.DeedHeld = true;
  const Bytes body = PackWord(kDeedItem) + PackWord(entry.FloorMaps[0]) +
                     Bytes(1, static_cast<char>(BuildingKindCode(entry.HouseKind)));
  Tqe_MsgSender* sender = HousingSender();
  // Position 0 is a valid find; -1, also used when the port is not set, leads to the one-month
  // route.
  const int taxItem = ports.taxItemPosition ? ports.taxItemPosition() : -1;
  if (taxItem >= 0 && taxFlag) {
    if (static_cast<std::int64_t>(CarriedMoney()) < static_cast<std::int64_t>(kTaxMonths) * tax) {
      AddStageNote("你的金钱不足, 缴税失败"_gbk);
    } else if (!list.DeedHeld) {
      AddStageNote("房贷尚未缴完前 不用缴税"_gbk);
    } else {
      if (ports.useTaxItem) ports.useTaxItem(taxItem);
      if (sender != nullptr) sender->SendHomeCmd15(body);
    }
  } else if (static_cast<std::int64_t>(CarriedMoney()) >= tax) {
    if (sender != nullptr) sender->SendHomeCmd15(body);
  } else {
    AddStageNote("你的金钱不足, 缴税失败"_gbk);
  }
  (void)home;
}

}  // namespace

Tmir_PickUpForm::Tmir_PickUpForm() {
  const Tmir_homeHandle* home = HomeHandle();
  Kind = home != nullptr ? home->ListKind : 0;
  // Kinds 2 and 3 have seven and six rows, against at most four in the other fixed lists, so they
  // take another background and a lower close button.
  const bool tall = Kind == 2 || Kind == 3;
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = MenuPicture(tall ? "add002" : "add003");
  CloseButton = &AddButton(tall ? 90 : 80, tall ? 198 : 156, "flw003");
  CloseButton->OnClick = [] { ClosePickUpList(); };
}

// For own houses, a parcel without a table position or a house still yields an empty row. This
// keeps the row index equal to the OwnParcels index: with a bare parcel 0 and a house on parcel 1,
// the house is row 1 and a click reads OwnParcels[1].
std::vector<Bytes> Tmir_PickUpForm::Rows() const {
  std::vector<Bytes> rows;
  if (Kind != Tmir_homeHandle::kPickOwnHouse) {
    for (std::string_view r : FixedRows(Kind)) rows.emplace_back(r);
    return rows;
  }
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return rows;
  for (int i = 0; i < ParcelCount && i < Tmir_homeHandle::kOwnParcels; ++i) {
    const Rmir_EmptySpace& e = home->OwnParcels[static_cast<std::size_t>(i)];
    const int position = ParcelPosition(e.MapId, e.Parcel);
    rows.emplace_back(position != 0 && e.HouseKind != 0 ? Bytes(ParcelTable()[position].name) : Bytes());
  }
  return rows;
}

int Tmir_PickUpForm::RowAt(std::int32_t x, std::int32_t y) const {
  const ListPlace place = PlaceOfKind(Kind);
  const std::vector<Bytes> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    const auto n = static_cast<std::int32_t>(i);
    // The right edge grows by 12 pixels per byte, counted from the window's left and not from
    // clickLeft. Row 1 of kind 0 has 3 ASCII and 8 two-byte characters, 19 bytes, so it reacts
    // from Left + 18 up to Left + 228.
    const std::int32_t left = Left + place.clickLeft, right = Left + 12 * static_cast<std::int32_t>(rows[i].size());
    const std::int32_t top = Top + place.clickTop + place.step * n, bottom = Top + place.bottom + place.step * n;
    if (x >= left && x < right && y >= top && y < bottom) return static_cast<int>(i);
  }
  return -1;
}

void Tmir_PickUpForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const ListPlace place = PlaceOfKind(Kind);
  TextLook look;
  look.font = kListBlue;
  look.lineHeight = 12;
  look.width = place.titleWidth;
  DrawSmallText(Left + place.titleX, Top + 20, TitleOfKind(Kind), look);
  const std::vector<Bytes> rows = Rows();
  // Uses the pointer stored by the previous Paint, since MouseX and MouseY are refreshed only
  // after the rows are drawn.
  const int hovered = RowAt(MouseX, MouseY);
  look.width = 240;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    look.font = static_cast<int>(i) == hovered ? kListRed : kListBlue;
    DrawSmallText(Left + place.drawnLeft, Top + place.drawnTop + place.step * static_cast<std::int32_t>(i), rows[i], look);
  }
  if (const Tqe_MenuHandler* handler = MenuHandler()) {
    MouseX = handler->MouseX;
    MouseY = handler->MouseY;
  }
}

void Tmir_PickUpForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row >= 0) RowClicked(row);
}

// Ignores the click without a home handle or sender. Both are fetched into locals up front because
// ClosePickUpList gives up this window; after a close the branches use locals, not members.
void Tmir_PickUpForm::RowClicked(int row) {
  Tmir_homeHandle* home = HomeHandle();
  Tqe_MsgSender* sender = HousingSender();
  if (home == nullptr || sender == nullptr) return;
  const std::uint8_t furniture = home->FurnitureSlot;
  const Bytes slot(1, static_cast<char>(furniture));
  switch (Kind) {
    case 0:
      // The organisation grant is refused on even map numbers (1002 is refused, 1003 goes on),
      // then for a role without an organisation.
      if (row == 0) {
        ClosePickUpList();
        const Tqe_SceneCtrl* scene = SceneCtrl();
        const Tqe_Role* role = Role();
        if (scene != nullptr && scene->MapId % 2 == 0)
          AddStageNote("2楼无法授权给组织"_gbk);
        else if (role == nullptr || role->GetOrgId() == 0)
          AddStageNote("你并无任何组织 无法使用此指令"_gbk);
        else
          sender->SendHomeCmd8Org();
      } else if (row == 1) {
        OpenInputOfKind(*home, 2);
      } else if (row == 2) {
        sender->SendHomeCmd7();
        ClosePickUpList();
      }
      return;
    case 1:
      if (row == 0) {
        ClosePickUpList();
        sender->SendHomeCmd8Own();
      } else if (row == 1) {
        OpenInputOfKind(*home, 2);
      } else if (row == 2) {
        ClosePickUpList();
        sender->SendHomeCmd6();
      } else if (row == 3) {
        sender->SendHomeCmd7();
        ClosePickUpList();
      }
      return;
    case 2:
      home->SignChoice = static_cast<std::uint8_t>(row);
      // Rows 0..5 need a further input; row 6, no sign, is sent at once as a single zero byte.
      if (row < 6) {
        OpenInputOfKind(*home, 4);
      } else {
        sender->SendHomeCmd9(Bytes(1, '\0'));
        ClosePickUpList();
      }
      return;
    case 3:
      switch (row) {
        case 0:
        case 1:
          home->GrantMode = static_cast<std::uint8_t>(row + 1);
          OpenInputOfKind(*home, 2);
          return;
        // Breaking out leads to the shared close below. For slot 5 this body is the bytes 9, 5, 1.
        case 2: sender->SendPlotCommand2(Bytes(1, '\x09') + slot + Bytes(1, '\x01')); break;
        case 3: sender->SendPlotCommand1(Bytes(1, '\x09') + slot + Bytes(1, '\x02')); break;
        case 4: sender->SendPlotCommand6(Bytes(1, '\x0D') + slot); break;
        case 5: sender->SendPlotCommand3(Bytes(1, '\x0A') + slot); break;
        default: return;
      }
      ClosePickUpList();
      return;
    case 4: {
      if (row >= Tmir_homeHandle::kOwnParcels) return;
      const Rmir_EmptySpace entry = home->OwnParcels[static_cast<std::size_t>(row)];
      // The range check guards the HomeStyles lookup; an entry outside it just closes the list.
      if (entry.HouseKind >= 1 && entry.HouseKind <= 20) PayHouseTax(*this, *home, entry);
      ClosePickUpList();
      return;
    }
    case 5: {
      const std::uint16_t map = home->CurrentMap;
      const std::uint8_t parcel = home->CurrentParcel;
      if (row == 0) {
        if (Tqe_OKCancelForm* ask = OKCancelForm()) {
          // The answer arrives through a callback, so map and parcel are captured by value and the
          // sender is looked up again and tested then.
          ask->AskWithTag("你确定要卖掉此空地吗?"_gbk, 0, [map, parcel](bool ok, std::int32_t) {
            if (Tqe_MsgSender* s = HousingSender(); ok && s != nullptr) s->SendHomeCmd25(ParcelBody(map, parcel));
          });
        }
        ClosePickUpList();
      } else if (row == 1) {
        ClosePickUpList();
        home->OpenHouseStyleChooser();
      } else if (row == 2) {
        const int position = home->CurrentPosition;
        // Only 1..kParcelCount is looked up; a position outside counts as a tax of 0.
        const std::int32_t tax = position >= 1 && position <= kParcelCount ? ParcelTable()[position].tax : 0;
        if (static_cast<std::int64_t>(CarriedMoney()) >= tax)
          sender->SendHomeCmd30(ParcelBody(map, parcel));
        else
          AddStageNote("你的金钱不足, 缴税失败"_gbk);
        ClosePickUpList();
      } else if (row == 3) {
        OpenInputOfKind(*home, 7);
      }
      return;
    }
    default: return;
  }
}

Tmir_PickUpForm* PickUpList() { return ListSlot().get(); }

// The home handle's ListKind has to be set beforehand, as the constructor reads it. Closing first
// takes a previous window off the handler before its slot is refilled.
void OpenPickUpList() {
  ClosePickUpList();
  ListSlot() = std::make_unique<Tmir_PickUpForm>();
  ShowPickUpList();
}

// Reuses a window already in the slot together with its registration state. Unlike OpenPickUpList
// it does not close first, so clearTaxFlag is not called here and PayHouseTax can still see the
// flag.
void PreparePickUpList(int parcels, int houses) {
  if (!ListSlot()) {
    ListSlot() = std::make_unique<Tmir_PickUpForm>();
    ListRegistered() = false;
  }
  ListSlot()->Kind = Tmir_homeHandle::kPickOwnHouse;
  ListSlot()->ParcelCount = static_cast<std::uint8_t>(parcels);
  ListSlot()->HouseCount = static_cast<std::uint8_t>(houses);
}

void FreePickUpList() { ClosePickUpList(); }

void ShowPickUpList() {
  Tmir_PickUpForm* list = ListSlot().get();
  Tqe_MenuHandler* handler = MenuHandler();
  if (list == nullptr || handler == nullptr) return;
  if (!ListRegistered()) handler->AddWindow(list);
  ListRegistered() = true;
  list->ShowModal();
}

void ClosePickUpList() {
  // Comes before the check for a window, so the port is called even when no list is open.
  if (const auto& clear = HousingPortSet().clearTaxFlag) clear();
  // The slot is emptied before the handler is called, so a nested close finds nothing to do.
  // Ownership passes to QueueFree last, after the raw pointer has served to end the modal state
  // and unregister; without a handler the window is destroyed on return.
  std::unique_ptr<Tmir_PickUpForm> list = std::move(ListSlot());
  const bool registered = ListRegistered();
  ListRegistered() = false;
  if (!list) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetModal(false, list.get());
  if (registered) handler->RemoveWindow(list.get());
  handler->QueueFree(std::move(list));
}

}  // namespace xv
