/*
 * Shows a hall cabinet's contents and its menu, and sends the requests that lead to them. A press
 * on a cabinet asks the server for the right to use it and stores its kind in the hall map; the
 * answer opens the menu, whose second row asks for the contents with that kind, and the records
 * that come back fill the storage window. Each window has one owning slot, empty while it is
 * closed. Closing empties the slot and leaves the freeing to the menu handler.
 */
#include "features/housing/hall_windows.h"

#include <memory>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/housing/hall_draw.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_objects.h"
#include "features/housing/home_handle.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/vex_list_boxes.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kCabinetListLeft = 120, kCabinetListTop = 100, kCabinetListWidth = 350,
                       kCabinetListHeight = 100, kMenuListLeft = 20, kMenuListTop = 20;
// Sub-codes sent with SendCmd147: the stored list, and the right to use a cabinet.
constexpr int kWithdrawList = 10, kCabinetRight = 9;
constexpr int kRestSubCode = 6;  // 0x94's rest at a hall's place to rest

// Sole owner of the storage window; the handler gets a plain pointer. Null means the window is
// closed.
std::unique_ptr<TVex_ZoneStoreForm>& StoreInstance() {
  static std::unique_ptr<TVex_ZoneStoreForm> instance;
  return instance;
}

std::unique_ptr<TVex_BoxSelectMenu>& MenuInstance() {
  static std::unique_ptr<TVex_BoxSelectMenu> instance;
  return instance;
}

// The siege halls' cabinets do not show the walls, banners, gates and guardians' stones.
bool HiddenInSiegeHall(int part) {
  return part == 2 || part == 12 || part == 13 || part == 42 || part == 75 || part == 76 || part == 79 ||
         (part >= 81 && part <= 90);
}

// Width counts bytes, and a Chinese character takes two in GBK, so ten of them fill a 20-byte
// column. Longer text is not cut and pushes the next column on.
std::string CabinetPadded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

constexpr std::string_view kCabinetMenuRows[] = {"储存物品"_gbk, "领取物品"_gbk, "取消"_gbk};

template <typename Window>
void CloseCabinetWindow(std::unique_ptr<Window>& instance, Window* window) {
  // A window that is no longer the current one is left alone, so closing twice does nothing.
  if (instance.get() != window) return;
  // Taken out of the slot first, so the window counts as closed at once. The close may come from a
  // button or list of this very window, hence the queued free while a handler exists; without one
  // the window is freed on return.
  std::unique_ptr<Window> self = std::move(instance);
  self->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->RemoveWindow(self.get());
    handler->QueueFree(std::move(self));
  }
}

}  // namespace

TVex_ZoneStoreForm::TVex_ZoneStoreForm() {
  SetBounds(67, 68, 599, 422);
  Picture = MenuPicture("alf001");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(559, 25, 17, 17);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  UpButton = &AddPictureButton(*this, 516, 85, 17, 20, MenuPicture("Scr001"));
  UpButton->OnClick = [this] { PageUp(); };
  DownButton = &AddPictureButton(*this, 516, 305, 17, 20, MenuPicture("Scr002"));
  DownButton->OnClick = [this] { PageDown(); };
  List = &NewChild<TVex_ListBox6>();
  List->SetBounds(kCabinetListLeft, kCabinetListTop, kCabinetListWidth, kCabinetListHeight);
  List->SetVisible(true);
  // The list asks for the page through this callback, so turning a page changes Page alone and
  // needs no refill.
  List->Pager.page = [this] { return Page; };
}

void TVex_ZoneStoreForm::PageUp() {
  if (Page > 0) --Page;
}

void TVex_ZoneStoreForm::PageDown() {
  // With 25 rows, page 0 goes on to 1 and 1 to 2, but 3 * 10 is not below 25, so page 2 is the
  // last.
  if ((Page + 1) * kRowsPerPage < static_cast<std::int32_t>(Rows.size())) ++Page;
}

void TVex_ZoneStoreForm::AddEntry(int part, int total, int used) {
  for (Entry& e : Entries)
    if (e.Part == 0) {
      e = {part, total, used};
      return;
    }
}

// The first match wins, in the order B, A, C. The returned view points into the palette entry and
// is not a copy.
std::string_view TVex_ZoneStoreForm::NameOfPart(int part) {
  if (part == 75 || part == 77) ++part;
  const HallPalettes& palettes = HallPaletteSet();
  for (const std::vector<HallPaletteEntry>* list : {&palettes.B, &palettes.A, &palettes.C})
    for (const HallPaletteEntry& e : *list)
      if (e.Base == part) return e.Name;
  return {};
}

void TVex_ZoneStoreForm::RefreshList() {
  Rows.clear();
  for (const Entry& e : Entries) {
    if (e.Part == 0) continue;
    const std::string_view name = NameOfPart(e.Part);
    if (name.empty()) continue;
    // The last column is what remains: a total of 120 with 45 used shows 120 and 75, starting at
    // bytes 20 and 34 when the name fits its column.
    Rows.push_back(CabinetPadded(std::string(name), 20) + CabinetPadded(std::to_string(e.Total), 14) + std::to_string(e.Total - e.Used));
  }
  // Rounds up: 21 rows make 3 pages. If the list has shrunk, Page moves back to the last page, or
  // to 0 when there are no rows.
  const auto pages = static_cast<std::int32_t>((Rows.size() + kRowsPerPage - 1) / kRowsPerPage);
  if (Page >= pages) Page = pages > 0 ? pages - 1 : 0;
  List->Clear();
  for (const std::string& row : Rows) List->AddItem(row);
}

void TVex_ZoneStoreForm::CloseWindow() { CloseCabinetWindow(StoreInstance(), this); }

void TVex_ZoneStoreForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TVex_ZoneStoreForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The window claims the pointer before the base class handles the children, so they come after
  // it in both painting and hit testing.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The list (header and rows) and the three buttons.
  Tqe_Form::PaintAndHitTest(handler);
}

TVex_BoxSelectMenu::TVex_BoxSelectMenu(std::int32_t x, std::int32_t y) {
  SetBounds(x, y, 120, 40 + kRowHeight * 3);
  Picture = MenuPicture("ivt006");
  List = &NewChild<TVex_ListBox7>();
  List->SetLeft(kMenuListLeft);
  List->SetTop(kMenuListTop);
  List->SetVisible(true);
  for (std::string_view row : kCabinetMenuRows) List->AddItem(row);
  // The opener is looked up at the press, not when the menu is built, so it may be set later.
  // While it is empty the row opens nothing.
  List->openBankItemWindow = [] {
    if (const auto& open = HallDepositWindowOpener()) open();
  };
  List->askContainers = [] {
    const TVex_KDraw* hall = HallMap();
    // ContainerFlag was set by ClickHallObject for the cabinet last pressed; without a hall map
    // the kind sent is 0.
    const char kind = hall != nullptr && hall->ContainerFlag != 0 ? '\1' : '\0';
    if (Tqe_MsgSender* sender = HousingSender()) sender->SendCmd147(kWithdrawList, 0, std::string(1, kind));
  };
  List->closeMenu = [this] { CloseCabinetWindow(MenuInstance(), this); };
}

void TVex_BoxSelectMenu::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TVex_BoxSelectMenu::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The list's rows over the window: a press on its box goes to it.
  Tqe_Form::PaintAndHitTest(handler);
}

void TVex_BoxSelectMenu::Choose(int row) {
  if (row == 0 && List->openBankItemWindow) List->openBankItemWindow();
  if (row == 1 && List->askContainers) List->askContainers();
  // Closing comes last because the callbacks above live in List, a child of this window.
  CloseCabinetWindow(MenuInstance(), this);
}

TVex_ZoneStoreForm* ZoneStoreForm() { return StoreInstance().get(); }
TVex_BoxSelectMenu* BoxSelectMenu() { return MenuInstance().get(); }

void ShowHallCabinet(std::uint16_t map, std::string_view records) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // An answer for a map the player has since left is dropped.
  if (scene == nullptr || scene->MapId != map) return;
  if (StoreInstance() == nullptr) {
    StoreInstance() = std::make_unique<TVex_ZoneStoreForm>();
    TVex_ZoneStoreForm& form = *StoreInstance();
    form.SetVisible(true);
    // Five bytes a record: part, 16-bit total, 16-bit used. Twelve bytes give two entries and the
    // last two are ignored. Records are read only when the window is created; if it is already
    // open, its present entries are just listed again.
    for (; records.size() >= 5; records.remove_prefix(5)) {
      const int part = static_cast<std::uint8_t>(records[0]);
      if (IsSiegeHallMap(map) && HiddenInSiegeHall(part)) continue;
      form.AddEntry(part, static_cast<std::uint16_t>(WordOf(records.substr(1, 2))),
                    static_cast<std::uint16_t>(WordOf(records.substr(3, 2))));
    }
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&form);
  }
  StoreInstance()->RefreshList();
}

void OpenHallCabinetMenu(std::uint8_t right) {
  if (right == 1) {
    AddStageNote("你无权使用此柜"_gbk);
    return;
  }
  // The old menu goes through the normal close first. Overwriting the slot directly would destroy
  // it while the handler may still hold its pointer.
  if (MenuInstance() != nullptr) CloseCabinetWindow(MenuInstance(), MenuInstance().get());
  const Tqe_MenuHandler* handler = MenuHandler();
  MenuInstance() = std::make_unique<TVex_BoxSelectMenu>(handler != nullptr ? handler->MouseX : 0,
                                                        handler != nullptr ? handler->MouseY : 0);
  MenuInstance()->SetVisible(true);
  if (Tqe_MenuHandler* h = MenuHandler()) h->AddWindow(MenuInstance().get());
}

void ClickHallObject(int part) {
  // Tested before the hall map is fetched, so resting does not depend on it.
  if (IsHallRestPlace(part)) {
    if (Tqe_OKCancelForm* ask = OKCancelForm())
      ask->AskWithTag("是否要休息？"_gbk, 0, [](bool ok, std::int32_t) {
        // The sender is fetched when the player answers, since the dialog may stay open for a
        // while.
        if (Tqe_MsgSender* sender = HousingSender(); ok && sender != nullptr) sender->SendCmd148(kRestSubCode, 0, {}, 0);
      });
    return;
  }
  TVex_KDraw* hall = HallMap();
  if (hall == nullptr || !IsHallCabinet(part)) return;
  // The kind is written in two ways: for parts 72 and 80 this request sends 0 while ContainerFlag
  // keeps 1, and for 73 and 74 it is the reverse. The menu's later request for the list sends the
  // ContainerFlag form.
  const bool firstKind = part == 72 || part == 80;
  if (Tqe_MsgSender* sender = HousingSender())
    sender->SendCmd147(kCabinetRight, 0, std::string(1, firstKind ? '\0' : '\1'));
  hall->ContainerFlag = firstKind ? 1 : 0;
}

// Returns a reference so that the opener can be set by assignment. Being a local static, it exists
// from the first call, whichever code comes first.
std::function<void()>& HallDepositWindowOpener() {
  static std::function<void()> opener;
  return opener;
}

}  // namespace xv
