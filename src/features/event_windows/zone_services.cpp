/*
 * Runs a two-line profession choice, a five-line service menu for guardian buildings and a grid
 * window that pairs a necklace with a stone and sends both in one message. The windows are looked
 * up in the registry by key rather than through stored pointers, so RegisterZoneWindows must run
 * before one is opened. A click on the service menu is turned into a line number and handed to
 * RunZoneChoice, which closes the menu before the next window opens. Closing releases the modal
 * state, takes the instance out of the registry and passes it on to be freed.
 */
#include "features/event_windows/zone_services.h"

#include <memory>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/holy_beast_windows.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/holy_beast_rows.h"
#include "screens/new_role_path.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_stages.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

namespace ep = event_paint;
using W = RegisteredWindow;

constexpr std::array<std::string_view, 2> kPathLines = {"1. 侠客、技能师(江湖之路)"_gbk, "2. 江湖术士、商人(经商致富)"_gbk};
constexpr std::array<std::string_view, 5> kServiceLines = {"1. 制作武器装备"_gbk, "2. 升级装备"_gbk, "3. 圣兽升级"_gbk,
                                                          "4. 圣兽养成"_gbk, "5. 属性提升"_gbk};
constexpr std::array<std::uint8_t, 8> kMerchantPathCodes = {11, 138, 11, 138, 14, 18, 142, 145};
// The two ranges run in parallel, five ids each: ZoneItemsOfMap adds the same offset to both first
// ids, so they must keep the same length and order.
constexpr std::uint16_t kFirstNecklace = 24034, kLastNecklace = 24038, kFirstStone = 44037, kLastStone = 44041;
// List numbers counted from 1: Pages and ItemLists are indexed with one less, while PutItem gets
// the number as it is.
constexpr std::size_t kNecklaceList = 2, kStoneList = 4;

bool IsZoneNecklace(std::uint16_t id) { return id >= kFirstNecklace && id <= kLastNecklace; }
bool IsZoneStone(std::uint16_t id) { return id >= kFirstStone && id <= kLastStone; }

// The 0 given without a scene lies off the zone maps, so FillFromBag then leaves the grid as it
// is.
std::int32_t OwnMapId() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

// The casts here rely on RegisterZoneWindows making exactly these classes under these keys. The
// result is null while no such window exists.
Trov_ZoneCompound_Pop* ZonePop() { return static_cast<Trov_ZoneCompound_Pop*>(WindowInstance(W::ZoneServices)); }
Trov_ZoneCompound* ZoneCompound() { return static_cast<Trov_ZoneCompound*>(WindowInstance(W::ZoneCompound)); }

TOds_Grid& AddCell(Tqe_Form& form, std::int32_t x, std::int32_t y) {
  TOds_Grid& cell = form.NewChild<TOds_Grid>();
  cell.SetBounds(x, y, 38, 38);
  cell.Setup(1, 1, 0, 2);
  return cell;
}

}  // namespace

// ---- the profession path ----

Trov_SelectJob_Pop::Trov_SelectJob_Pop() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = MenuPicture("ash002");
}

void Trov_SelectJob_Pop::Paint() { ep::SmallPopBackground(*this); }

void Trov_SelectJob_Pop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Repeated on each paint, so a visible pop-up takes focus and modal state back if something else
  // got them since the last frame.
  ShowFocusedAndModal(*this);
  ep::Text(Left + 60, Top + 20, "请选择角色职业"_gbk, {.lineHeight = 12, .wrap = 168, .font = ep::kBlue});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  ep::OptionLines(*this, kPathLines, mx, my);
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// A click off the lines leaves the pop-up open. A click on a line closes it even when there is no
// new-character screen to receive the choice.
void Trov_SelectJob_Pop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t line = ep::OptionLineAt(*this, kPathLines, x, y);
  if (line < 0) return;
  if (Tqe_NewRoleForm* screen = NewRoleForm()) {
    // The choice ends the screen's start-map page as a first click on it would.
    screen->StartMapPage = false;
    NewRoleProfessionPath& path = ProfessionPathChoice();
    // The 0-based line is stored as the path. Flag and Codes are written for the second line
    // alone.
    path.Path = static_cast<std::uint8_t>(line);
    if (line == 1) {
      path.Flag = 1;
      path.Codes = kMerchantPathCodes;
    }
  }
  Close();
}

void Trov_SelectJob_Pop::Close() {
  ep::ReleaseModal(*this);
  // Taking the instance empties the registry slot, so the next OpenProfessionChoice makes a new
  // pop-up instead of finding the closed one.
  FreeClosedWindow(TakeWindowInstance(W::ProfessionPath));
}

void OpenProfessionChoice() {
  if (WindowInstance(W::ProfessionPath) == nullptr) EnsureWindow(W::ProfessionPath);
  OpenWindow(W::ProfessionPath);
}

// ---- the zone services ----

Trov_ZoneCompound_Pop::Trov_ZoneCompound_Pop() {
  CloseButton = ep::SetUpSmallPop(*this, 300, 200, [this] { Close(); });
}

// Draws the first and last kCutHeight rows of the picture area directly under each other, leaving
// out the middle. With a Height of 300, rows 0 to 110 and 190 to 300 would give a frame 220 high.
void Trov_ZoneCompound_Pop::Paint() {
  ep::Part(Picture, 0, 0, Width, kCutHeight, Left, Top);
  ep::Part(Picture, 0, Height - kCutHeight, Width, Height, Left, Top + kCutHeight);
}

void Trov_ZoneCompound_Pop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowFocusedAndModal(*this);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  ep::OptionLines(*this, kServiceLines, mx, my);
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_ZoneCompound_Pop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  ChooseEntry(x, y);
}

void Trov_ZoneCompound_Pop::ChooseEntry(std::int32_t x, std::int32_t y) {
  RunZoneChoice(*this, ep::OptionLineAt(*this, kServiceLines, x, y));
}

void Trov_ZoneCompound_Pop::Close() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::ZoneServices));
}

// Order matters here: the building kind is copied first because the pop-up must not be read after
// its Close, and the two cases that keep it open return before that call. A choice of -1 only
// closes the pop-up.
void RunZoneChoice(Trov_ZoneCompound_Pop& pop, std::int32_t choice) {
  const std::uint16_t kind = pop.BuildingKind;
  // The leader's upgrade request and a beast choice off the beast maps leave the pop-up open.
  if (choice == 2) {
    const Tqe_OrgManager* orgs = OrgManager();
    // Only rank 1 sends the request. Other ranks, or a missing manager, fall through to the close
    // and get the refusal note in case 2.
    if (orgs != nullptr && orgs->OwnMemberRank() == 1) return ep::SendRaw(Bytes{'\x9B', '\x1F', '\x03'});
  }
  if (choice == 3 && CurrentHolyBeastZone() == 0) return;
  // Closing comes before the switch so that this pop-up has let go of the modal state by the time
  // a window opened below takes it.
  pop.Close();
  switch (choice) {
    case 0:
      if (const auto& show = ZoneServicePortSet().showRecipes) show(kind);
      break;
    case 1:
      // An upgrade window that already exists is left alone, so its grid is not refilled and its
      // cells keep their items.
      if (ZoneCompound() == nullptr) {
        EnsureWindow(W::ZoneCompound);
        if (Trov_ZoneCompound* window = ZoneCompound()) window->Open();
      }
      break;
    case 2:
      ep::Note("您不是帮主,无法使用此指令"_gbk);
      break;
    case 3:
      OpenHolyBeastWindow();
      break;
    case 4:
      if (const auto& open = ZoneServicePortSet().openWeaponPowerAdd)
        open();
      else
        LogInfo("Trov_WeapPowerAdd.Open: no window joined to the zone services");
      break;
    default:
      break;
  }
}

void OpenZoneServices(std::int32_t kind) {
  const bool guardian = (kind >= 93 && kind <= 97) || (kind >= 160 && kind <= 162);
  if (!guardian || ZonePop() != nullptr || HolyBeastFeedWindow() != nullptr) return;
  EnsureWindow(W::ZoneServices);
  if (Trov_ZoneCompound_Pop* pop = ZonePop()) {
    // RunZoneChoice later hands this kind to the recipe hook. The range test above keeps it at 162
    // or less, so the narrowing loses nothing.
    pop->BuildingKind = static_cast<std::uint16_t>(kind);
    ShowFocusedAndModal(*pop);
  }
}

// ---- the necklace upgrade ----

std::pair<std::uint16_t, std::uint16_t> ZoneItemsOfMap(std::int32_t map) {
  // Maps 9601 to 9610 go through the five pairs twice, and 9611 to 9613 share the last one. Map
  // 9607 gives k = 6 % 5 = 1, so necklace 24035 and stone 44038; map 9612 gives k = 4, so 24038
  // and 44041.
  if (map < 9601 || map > 9613) return {0, 0};
  const std::int32_t k = map <= 9610 ? (map - 9601) % 5 : 4;
  return {static_cast<std::uint16_t>(kFirstNecklace + k), static_cast<std::uint16_t>(kFirstStone + k)};
}

Trov_ZoneCompound::Trov_ZoneCompound() {
  // The window covers its picture "psn001", 363 wide and 483 high (see the feeding window).
  SetBounds(277, 24, 363, 483);
  SetVisible(true);
  Picture = MenuPicture("psn001");
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(100, 385, 70, 30);
  OkButton->Picture = MenuPicture("famark24");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(200, 385, 70, 30);
  CancelButton->Picture = MenuPicture("advskl01");
  CancelButton->OnClick = [this] { Close(); };
  ListGrid = &NewChild<TOds_Grid>();
  ListGrid->SetBounds(64, 131, 272, 50);
  ListGrid->Setup(0, 0, 0, 0);
  // The handlers receive id, value and sub in that order, with the rest ignored. The list needs
  // only the id, because a drop there just undoes a choice.
  ListGrid->OnItemDropped = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t,
                                   const Bytes&) { return OnListDrop(id); };
  NecklaceCell = &AddCell(*this, 110, 322);
  NecklaceCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                       std::uint16_t, const Bytes&) { return OnNecklaceDrop(id, value, sub); };
  StoneCell = &AddCell(*this, 204, 322);
  StoneCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                    std::uint16_t, const Bytes&) { return OnStoneDrop(id, value, sub); };
}

void Trov_ZoneCompound::Open() {
  FillFromBag();
  ShowFocusedAndModal(*this);
}

void Trov_ZoneCompound::FillFromBag() {
  const auto [necklace, stone] = ZoneItemsOfMap(OwnMapId());
  const Tqe_Role* role = Role();
  // Four pages are required because the stone list writes to Pages[3]. Returning here leaves the
  // earlier contents of the grid untouched.
  if (necklace == 0 || role == nullptr || ListGrid->Pages.size() < kStoneList) return;
  // The clamp keeps a negative or oversized length from sizing a page or driving the loop over
  // Entries.
  const auto length = [role](std::size_t list) {
    return static_cast<std::size_t>(std::clamp(role->ItemLists[list - 1].Length, 0, RoleItemList::kRoom));
  };
  // All pages are reset before any item is put in. Pages 1 and 3 get one blank cell, while pages 2
  // and 4 get a cell for each bag entry, which is room enough even if every entry matches.
  ListGrid->Pages[0].assign(1, rGridCell{});
  ListGrid->Pages[2].assign(1, rGridCell{});
  ListGrid->Pages[kNecklaceList - 1].assign(length(kNecklaceList), rGridCell{});
  ListGrid->Pages[kStoneList - 1].assign(length(kStoneList), rGridCell{});
  if (ListGrid->PageTopRow.size() >= 3) ListGrid->PageTopRow[0] = ListGrid->PageTopRow[2] = 0;
  const auto fill = [&](std::size_t list, std::uint16_t id) {
    const RoleItemList& items = role->ItemLists[list - 1];
    for (std::size_t i = 0; i < length(list); ++i) {
      const RoleItemEntry& e = items.Entries[i];
      if (e.ItemId == id)
        ListGrid->PutItem(static_cast<std::int32_t>(list), e.ItemId, e.Value, e.SubValue, e.State);
    }
  };
  fill(kNecklaceList, necklace);
  fill(kStoneList, stone);
}

// Dropping a zone item back on the list clears the choice of its kind and blanks its cell, so
// Confirm will not send it. Assigning page.size() cells keeps the cell's dimensions. The drop is
// accepted for other items too, with nothing cleared.
bool Trov_ZoneCompound::OnListDrop(std::uint16_t itemId) {
  if (IsZoneNecklace(itemId)) {
    Necklace = {};
    for (auto& page : NecklaceCell->Pages) page.assign(page.size(), rGridCell{});
  }
  if (IsZoneStone(itemId)) {
    Stone = {};
    for (auto& page : StoneCell->Pages) page.assign(page.size(), rGridCell{});
  }
  return true;
}

// A refused item leaves the earlier choice in place. An accepted one replaces it whole, so id,
// value and sub belong to the same item.
bool Trov_ZoneCompound::OnNecklaceDrop(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  if (!IsZoneNecklace(itemId)) {
    ep::Note("属性不合"_gbk);
    return false;
  }
  Necklace = {itemId, value, sub};
  return true;
}

bool Trov_ZoneCompound::OnStoneDrop(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  if (!IsZoneStone(itemId)) {
    ep::Note("属性不合"_gbk);
    return false;
  }
  Stone = {itemId, value, sub};
  return true;
}

void Trov_ZoneCompound::Confirm() {
  // An Id of 0 means an empty cell, and one empty cell is enough to stop the send.
  if (Necklace.Id != 0 && Stone.Id != 0) {
    // Low byte first: necklace 24036 is 0x5DE4 and goes out as E4 5D. The message is 12 bytes: two
    // leading bytes, then five for each item (id, value, sub).
    const auto le16 = [](std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    ep::SendRaw(Bytes{'\x96', '\xC8'} + le16(Necklace.Id) + le16(Necklace.Value) + static_cast<char>(Necklace.Sub) +
                le16(Stone.Id) + le16(Stone.Value) + static_cast<char>(Stone.Sub));
  }
  Close();
}

void Trov_ZoneCompound::Close() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::ZoneCompound));
}

void Trov_ZoneCompound::Paint() {
  // The grid is drawn before the frame picture, so the picture covers it where they overlap; the
  // labels come last, on top of both.
  ListGrid->Paint();
  ep::Picture(Picture, Left, Top);
  ep::Text(Left + 132, Top + 58, "属性升级"_gbk, {.lineHeight = 18, .wrap = 180, .font = 65028, .large = true});
  ep::Text(Left + 115, Top + 302, "项链"_gbk, {.lineHeight = 18, .wrap = 60, .font = ep::kBlue});
  ep::Text(Left + 200, Top + 302, "属性石"_gbk, {.lineHeight = 18, .wrap = 60, .font = ep::kGreen});
}

// Unlike the two pop-ups, this window takes focus and modal state once, in Open, and not again
// with each paint.
void Trov_ZoneCompound::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void RegisterZoneWindows() {
  const auto modal = [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { ShowFocusedAndModal(w); };
  RegisterWindowKind(W::ProfessionPath, {[] { return std::make_unique<Trov_SelectJob_Pop>(); }, modal});
  RegisterWindowKind(W::ZoneServices, {[] { return std::make_unique<Trov_ZoneCompound_Pop>(); }, modal});
  // Opening goes through Open rather than the shared modal step, so that the grid is filled from
  // the bag before the window shows.
  RegisterWindowKind(W::ZoneCompound, {[] { return std::make_unique<Trov_ZoneCompound>(); },
                                       [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { static_cast<Trov_ZoneCompound&>(w).Open(); }});
}

// One set for the whole program, built on the first call, so hooks can be joined from other
// features whatever their start-up order.
ZoneServicePorts& ZoneServicePortSet() {
  static ZoneServicePorts ports;
  return ports;
}

}  // namespace xv
