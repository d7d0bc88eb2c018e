/*
 * Shows a zone's beast, takes feed for it and lets the money value of a feeding unit be set,
 * through three forms that the window registry makes and looks up by kind. OpenHolyBeastWindow
 * sends a request and shows the beast form, whose feed button opens the item form and closes its
 * own. The item form hands over to a number prompt and sends the chosen item and count once a
 * valid answer arrives. The requests leave through Send9B; a feed total handed to the message port
 * lands in the record copy that the open beast form draws.
 */
#include "features/event_windows/holy_beast_windows.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_events.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "messages/holy_beast_rows.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

namespace ep = event_paint;
using W = RegisteredWindow;

// Indexed by zone - 1, so zone 1 takes the first name.
constexpr std::array<std::string_view, 8> kZoneNames = {"破军城"_gbk, "贪狼城"_gbk, "天魁城"_gbk, "艮山城"_gbk,
                                                        "巽风城"_gbk, "光明顶"_gbk, "大燕城"_gbk, "五毒城"_gbk};
constexpr std::array<std::string_view, 10> kLevelNumerals = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk,
                                                             "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk, "十"_gbk};
// One entry per level, indexed by Level - 1. The spaces are drawn as part of the text and hold the
// two ends of the range apart under the bar.
constexpr std::array<std::string_view, 5> kFeedRanges = {
    "0                     1500", "0                     7500", "0                    75000",
    "0                   375000", "375000"};
// Feed points per half pixel step for levels 1 to 4. Each level's upper bound gives 115 steps:
// 1500 / 13, 7500 / 65, 75000 / 652 and 375000 / 3260 all round down to 115, which doubles to 230
// and is cut to kFullBar.
constexpr std::array<std::int32_t, 4> kBarDivisors = {13, 65, 652, 3260};
constexpr std::int32_t kFullBar = 229;
// An item's use code is the base plus the beast's Stage, so Stage 2 takes items of code 8002. Code
// 8004 passes whatever the Stage.
constexpr std::uint16_t kFeedUseBase = 8000, kAnyBeastFeed = 8004;
// Counted from 1, as PutItem gets it; direct indexing into Pages and ItemLists takes kFeedList -
// 1.
constexpr std::size_t kFeedList = 4;
// The number prompt is borrowed from the shared dialogs: AskQuantity narrows its editor to the
// first length and QuantityEntered puts the second back.
constexpr std::int32_t kPromptBytes = 5, kPromptDefaultBytes = 16;

// A run of figure numbers, both ends included, that share one place on the screen.
struct FigureSpot {
  std::int32_t first, last, x, y;
};
// The ranges do not overlap, so their order is free. Numbers in the gaps, such as 44016 to 44021,
// fall through to the default place in FigurePosition.
constexpr FigureSpot kFigureSpots[] = {
    {41391, 41391, 320, 340}, {41393, 41394, 320, 340}, {41396, 41396, 320, 340}, {44001, 44004, 320, 340},
    {44006, 44009, 320, 340}, {44012, 44014, 320, 340}, {41392, 41392, 320, 370}, {41395, 41395, 320, 370},
    {44005, 44005, 320, 370}, {44010, 44011, 320, 370}, {44015, 44015, 320, 370}, {44022, 44030, 280, 430},
    {44031, 44031, 320, 400}, {44035, 44036, 320, 400}, {44040, 44041, 320, 400}, {44045, 44046, 320, 400},
    {44048, 44049, 320, 400}, {44051, 44051, 320, 400}, {44053, 44054, 320, 400}, {44056, 44056, 320, 400},
    {44058, 44059, 320, 400}, {44032, 44032, 350, 400}, {44037, 44037, 350, 400}, {44042, 44042, 350, 400},
    {44050, 44050, 350, 400}, {44055, 44055, 350, 400}, {44060, 44075, 350, 400}, {44033, 44033, 340, 420},
    {44038, 44038, 340, 420}, {44043, 44043, 340, 420}, {44034, 44034, 330, 420}, {44039, 44039, 330, 420},
    {44044, 44044, 330, 420}, {44047, 44047, 340, 400}, {44052, 44052, 340, 400}, {44057, 44057, 340, 400},
};

// Both far edges count as inside. The box 406 to 634 is therefore 229 columns wide, exactly a full
// bar.
bool InHolyBox(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The range check comes before the lookup, so callers may pass 0 for "no zone" and get a default
// record.
HolyBeastRecord ZoneRecord(int zone) {
  if (zone < 1 || zone > kHolyBeastZones) return {};
  return HolyBeastOfZone(zone);
}

void Send9B(std::string_view tail) { ep::SendRaw(Bytes("\x9B", 1) + Bytes(tail)); }

// Low byte first, and bits above the sixteenth are dropped: 300 is 0x012C and becomes 2C 01.
Bytes Le16(std::uint32_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

}  // namespace

std::string_view HolyBeastZoneName(int zone) {
  return zone >= 1 && zone <= kHolyBeastZones ? kZoneNames[static_cast<std::size_t>(zone - 1)] : std::string_view{};
}

// HolyBeastNames is indexed by the zone number itself, unlike kZoneNames, which starts at zone 1.
std::string_view HolyBeastName(int zone) {
  return zone >= 1 && zone <= kHolyBeastZones ? HolyBeastNames[zone] : std::string_view{};
}

bool ZoneBeastRaised(int zone) { return ZoneRecord(zone).Stage != 0; }

// ---- the beast window ----

Trov_NewHoly::Trov_NewHoly() {
  SetBounds(160, 60, 522, 397);
  SetBorderWidth(8);
  Picture = MenuPicture("market01");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(470, 10, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  FeedButton = MenuPicture("lote01");
  BarFrame = MenuPicture("gstove1");
  BarFill = MenuPicture("gstove2");
  // Zone and Record are taken once, here. Later only FeedTotal is updated through the port, so a
  // change of zone or level shows when the window is built anew.
  Zone = CurrentHolyBeastZone();
  Record = ZoneRecord(Zone);
  // Starting from the current clock gives the first frame its full interval.
  FrameTick = FrameClock;
}

// The division comes before the doubling, so widths grow in steps of two pixels: level 1 with 700
// points gives 700 / 13 = 53 and a width of 106. At 1500 points the 230 is cut to 229. The top
// level has no divisor and is always full; a level below 1 gives 0.
std::int32_t Trov_NewHoly::BarWidth(std::int32_t level, std::int32_t feed) {
  std::int32_t b = 0;
  if (feed > 0 && level >= 1 && level <= static_cast<std::int32_t>(kBarDivisors.size()))
    b = feed / kBarDivisors[static_cast<std::size_t>(level - 1)];
  b *= 2;
  return b > kFullBar - 1 || level == kTopLevel ? kFullBar : b;
}

std::pair<std::int32_t, std::int32_t> Trov_NewHoly::FigurePosition(std::int32_t figure) {
  for (const FigureSpot& spot : kFigureSpots)
    if (figure >= spot.first && figure <= spot.last) return {spot.x, spot.y};
  return {320, 340};
}

// Figures 44016 to 44030 hold each frame twice as long as the others.
std::uint32_t Trov_NewHoly::FrameInterval(std::int32_t figure) { return figure >= 44016 && figure <= 44030 ? 200 : 100; }

void Trov_NewHoly::ShowModal() { ShowFocusedAndModal(*this); }

// Ownership goes to FreeClosedWindow here, so callers treat the window as gone afterwards and make
// this their last step.
void Trov_NewHoly::CloseWindow() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::HolyBeast));
}

void Trov_NewHoly::Paint() { ep::Picture(Picture, Left, Top); }

void Trov_NewHoly::PaintBeast() {
  // At most one frame is advanced per paint, however much time has passed, and the ten frames 0 to
  // 9 run in a circle.
  if (FrameClock - FrameTick > FrameInterval(Record.FigureNumber)) {
    Frame = static_cast<std::uint8_t>((Frame + 1) % 10);
    FrameTick = FrameClock;
  }
  const std::int32_t feed = ShownFeed();
  const std::int32_t bar = BarWidth(Record.Level, feed);
  const ep::TextLook title{.lineHeight = 12, .wrap = 200, .font = ep::kRed, .large = true};
  ep::Text(Left + 280, Top + 70, HolyBeastZoneName(Zone), title);
  ep::Text(Left + 280, Top + 100, HolyBeastName(Zone), title);
  // A level outside 1 to 10 leaves the numeral empty, which keeps the index inside the table.
  const std::string_view numeral =
      Record.Level >= 1 && Record.Level <= kLevelNumerals.size() ? kLevelNumerals[Record.Level - 1u] : std::string_view{};
  ep::Text(Left + 280, Top + 130, Bytes("等级"_gbk) + Bytes("："_gbk) + Bytes(numeral) + Bytes("级"_gbk), title);
  // The button, bar and figure stand at fixed screen positions, while the titles follow Left and
  // Top. Moving the window means changing these numbers too, along with the boxes tested in
  // MouseLeftDown and PaintAndHitTest.
  ep::Part(FeedButton, 86, 0, 172, 30, 400, 400);
  ep::Text(410, 402, "喂 养"_gbk, {.lineHeight = 12, .wrap = 150, .font = 0xFE04, .large = true, .style = 1});
  // The bar stands above the feed button, where the pointer shows the level's feed range; at
  // (340, 400) it would cover the button.
  ep::Picture(BarFrame, 400, 340);
  // Drawn after the frame, six pixels in from its corner, with the computed width as the part's
  // extent; a full bar ends at column 634, the edge of the hover box.
  ep::Part(BarFill, 0, 0, bar, 26, 406, 346);
  ep::Text(486, 326, "Exp:" + std::to_string(feed), {.lineHeight = 12, .wrap = 200, .font = 0x07E0});
  const auto [x, y] = FigurePosition(Record.FigureNumber);
  ep::Figure(x, y, Record.FigureNumber, Frame, 4, 3);
}

void Trov_NewHoly::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  PaintBeast();
  // Repeated on every paint, so the window takes focus and modal state back as long as it is
  // visible.
  ShowModal();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The level test also guards the index below: kFeedRanges has five entries, for levels 1 to
  // kTopLevel.
  if (InHolyBox(mx, my, 406, 346, 634, 371) && Record.Level >= 1 && Record.Level <= kTopLevel)
    ep::Text(406, 380, kFeedRanges[Record.Level - 1u], {.lineHeight = 12, .wrap = 300, .font = 0x001F});
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The box is in screen coordinates and matches where PaintBeast draws the button. An item form
// that is already open is left as it is, and closing comes last because it gives this object up.
void Trov_NewHoly::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!InHolyBox(x, y, 400, 400, 486, 430)) return;
  if (HolyBeastFeedWindow() == nullptr) {
    EnsureWindow(W::HolyBeastFeed);
    OpenWindow(W::HolyBeastFeed);
  }
  CloseWindow();
}

// Off the zone maps nothing happens at all; in a zone whose Stage is 0 the player gets a note. The
// request goes out before the check for an open window, so choosing the service again asks the
// server again without building a second form.
void OpenHolyBeastWindow() {
  const int zone = CurrentHolyBeastZone();
  if (zone == 0) return;
  if (!ZoneBeastRaised(zone)) return ep::Note("圣兽尚未升级"_gbk);
  Send9B("\x21");
  if (HolyBeastWindow() != nullptr) return;
  EnsureWindow(W::HolyBeast);
  if (Trov_NewHoly* window = HolyBeastWindow()) window->ShowModal();
}

// ---- the feeding window ----

Trov_HolyGrowItem::Trov_HolyGrowItem() {
  // The window covers its picture, 363 wide and 483 high: the close button at row 385 stands on
  // it, inside the window, and no press on the picture's lower part reaches what lies below.
  SetBounds(277, 24, 363, 483);
  SetVisible(true);
  Picture = MenuPicture("psn001");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(200, 385, 70, 30);
  CloseButton->Picture = MenuPicture("advskl01");
  CloseButton->OnClick = [this] { CloseWindow(); };
  Grid = &NewChild<TOds_Grid>();
  Grid->SetBounds(64, 131, 272, 50);
  Grid->Setup(0, 0, 0, 0);
  // A released cell passes its item id and value on; together they pick out the matching entries
  // when CountCarried counts.
  Grid->OnCellLeftUp = [this](std::uint16_t id, std::uint16_t value, std::uint8_t, std::uint8_t, std::uint16_t,
                              const Bytes&) {
    AskQuantity(id, value);
    return true;
  };
}

// The first effect's attribute holds the use code. Ids without an index in the item table are
// refused before the record is read, and off the zone maps only kAnyBeastFeed passes.
bool Trov_HolyGrowItem::IsFeedItem(std::uint16_t itemId) {
  if (ItemIndexOf(itemId) == 0) return false;
  const std::int32_t use = ItemRecord(itemId).effects[0].attribute;
  const int zone = CurrentHolyBeastZone();
  return use == kAnyBeastFeed || (zone != 0 && use == kFeedUseBase + ZoneRecord(zone).Stage);
}

// Rebuilds the fourth page from the role's list and empties the first three. If the role, the zone
// or the pages are missing, it returns before touching anything, so the old cells stay.
void Trov_HolyGrowItem::FillFeedItems() {
  const Tqe_Role* role = Role();
  if (role == nullptr || CurrentHolyBeastZone() == 0 || Grid->Pages.size() < kFeedList) return;
  for (std::size_t p = 0; p + 1 < kFeedList; ++p) Grid->Pages[p].clear();
  const RoleItemList& list = role->ItemLists[kFeedList - 1];
  // The clamp keeps the loop inside Entries even if the stored length is negative or too large.
  const auto length = static_cast<std::size_t>(std::clamp(list.Length, 0, RoleItemList::kRoom));
  // Blank cells replace the previous content, so an item that has left the list does not linger on
  // the page.
  Grid->Pages[kFeedList - 1].assign(length, rGridCell{});
  for (std::size_t i = 0; i < length; ++i) {
    const RoleItemEntry& e = list.Entries[i];
    if (e.ItemId != 0 && IsFeedItem(e.ItemId)) Grid->PutItem(static_cast<std::int32_t>(kFeedList), e.ItemId, e.Value, e.SubValue, e.State);
  }
}

// Counts matching entries, one each, and does not add up any amount stored in them.
std::int32_t Trov_HolyGrowItem::CountCarried(std::uint16_t itemId, std::uint16_t value) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  const RoleItemList& list = role->ItemLists[kFeedList - 1];
  const auto length = static_cast<std::size_t>(std::clamp(list.Length, 0, RoleItemList::kRoom));
  return static_cast<std::int32_t>(std::count_if(list.Entries.begin(), list.Entries.begin() + static_cast<std::ptrdiff_t>(length),
                                                 [&](const RoleItemEntry& e) { return e.ItemId == itemId && e.Value == value; }));
}

// Available is fixed here and serves twice, as the upper end in the prompt's text and as the limit
// QuantityEntered checks. Without a prompt nothing is changed, so Waiting cannot get stuck at 1.
void Trov_HolyGrowItem::AskQuantity(std::uint16_t itemId, std::uint16_t value) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  Available = CountCarried(itemId, value);
  ChosenItem = itemId;
  // While this is 1, PaintAndHitTest returns at once, so the window neither draws nor claims the
  // pointer or modal state over the prompt.
  Waiting = 1;
  prompt->AskNumber(Bytes("请输入要喂养「"_gbk) + ItemName(itemId) + Bytes("」"_gbk) + Bytes("物品的数量"_gbk) + "(1.." +
                        std::to_string(Available) + ")",
                    0, BoundTo(this, &Trov_HolyGrowItem::QuantityEntered));
  if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetMaxLength(kPromptBytes);
}

// The editor length and Waiting are restored before any check, so every way out leaves the prompt
// usable and brings this window back. With Available at 0 no number is accepted.
void Trov_HolyGrowItem::QuantityEntered(bool ok, std::int32_t number) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(kPromptDefaultBytes);
  Waiting = 0;
  if (number <= 0 || number > Available) return ep::Note("请输入正确数量"_gbk);
  if (!ok) return;
  // After the lead byte come 22, the item id and the count, both low byte first; a count of 3
  // travels as 03 00.
  Send9B("\x22" + Le16(ChosenItem) + Le16(static_cast<std::uint32_t>(number)));
  CloseWindow();
}

void Trov_HolyGrowItem::CloseWindow() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::HolyBeastFeed));
}

void Trov_HolyGrowItem::Paint() {
  // The page is refilled on every paint, so changes in the carried items show without a message to
  // this window.
  FillFeedItems();
  Grid->Paint();
  ep::Picture(Picture, Left, Top);
  ep::Part(Picture, 100, 34, 260, 130, 374, 344);
  ep::Text(Left + 132, Top + 58, "圣兽喂养"_gbk, {.lineHeight = 18, .wrap = 180, .font = 0xFE04, .large = true});
}

void Trov_HolyGrowItem::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible || Waiting != 0) return;
  Paint();
  if (Tqe_MenuHandler* menu = MenuHandler()) menu->SetModal(true, this);
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the feeding-unit dialog ----

TInputEditForm::TInputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Editor = &NewChild<Tqe_Editor>();
  Editor->SetBounds(18, 45, 140, 32);
  Editor->Picture = MenuPicture("yes003");
  Editor->SetMaxLength(5);
  Editor->FontColor = 0xFFE0;
  Editor->BackColor = 0;
  // Enter and the OK button share one path, so both get the same checks.
  Editor->OnEnter = [this](std::uint16_t&, ShiftState) { SubmitValue(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(30, 102, 48, 20);
  OkButton->Picture = LetteredPicture("flw002");
  OkButton->OnClick = [this] { SubmitValue(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(112, 102, 48, 20);
  CancelButton->Picture = LetteredPicture("flw003");
  CancelButton->OnClick = [this] { CloseDialog(); };
}

// An empty text passes too, which is why SubmitValue tests for it first. Signs and spaces fail.
bool TInputEditForm::IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Also the registry's way of opening the dialog; SubmitValue calls it after refused input to put
// the cursor back.
void TInputEditForm::FocusEditor() {
  SetVisible(true);
  if (Tqe_MenuHandler* menu = MenuHandler()) {
    menu->SetFocusControl(Editor);
    menu->SetModal(true, this);
  }
}

void TInputEditForm::SubmitValue() {
  const Bytes text = Editor->Text;
  if (text.empty()) {
    ep::Note("请输入正确数字"_gbk, 2);
    return FocusEditor();
  }
  if (!IsAllDigits(text)) {
    Editor->Clear();
    return FocusEditor();
  }
  // Safe from throwing: the text is not empty, holds digits only, and the editor's limit of 5
  // keeps it at 99999 or less.
  const std::int32_t value = std::stoi(text);
  // Zero sends nothing and leaves the dialog open with its text.
  if (value == 0) return;
  if (value > kMaxUnit) {
    ep::Note("喂养单位值不可大于 1 万"_gbk, 2);
    Editor->Clear();
    return FocusEditor();
  }
  const auto v = static_cast<std::uint32_t>(value);
  // The value goes out as four bytes, low half first: 10000 is 0x2710 and becomes 10 27 00 00.
  // kMaxUnit keeps the upper half at zero.
  Send9B(Bytes("\x20", 1) + Le16(v) + Le16(v >> 16));
  CloseDialog();
}

void TInputEditForm::CloseDialog() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::FeedingUnit));
}

void TInputEditForm::Paint() {
  ep::Picture(Picture, Left, Top);
  ep::Text(Left + 20, Top + 20, "请输入一单位喂养金额"_gbk, {.lineHeight = 12, .wrap = 240, .font = 0x001F});
}

void TInputEditForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Claimed without testing the pointer's position, unlike the other two windows, so the dialog
  // takes hits anywhere on the screen.
  handler.ClaimHit(this);
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- registration ----

Trov_NewHoly* HolyBeastWindow() { return static_cast<Trov_NewHoly*>(WindowInstance(W::HolyBeast)); }
// The cast is unchecked and relies on RegisterHolyBeastWindows making this kind with exactly this
// type; a null instance stays null.
Trov_HolyGrowItem* HolyBeastFeedWindow() { return static_cast<Trov_HolyGrowItem*>(WindowInstance(W::HolyBeastFeed)); }
TInputEditForm* FeedingUnitDialog() { return static_cast<TInputEditForm*>(WindowInstance(W::FeedingUnit)); }

// Each kind gets a maker and an opener. The openers differ: the beast form takes focus and modal
// state, the item form is only made visible, and the unit dialog puts the cursor in its editor.
void RegisterHolyBeastWindows() {
  RegisterWindowKind(W::HolyBeast, {[] { return std::make_unique<Trov_NewHoly>(); },
                                    [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { static_cast<Trov_NewHoly&>(w).ShowModal(); }});
  RegisterWindowKind(W::HolyBeastFeed, {[] { return std::make_unique<Trov_HolyGrowItem>(); },
                                        [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { w.SetVisible(true); }});
  RegisterWindowKind(W::FeedingUnit, {[] { return std::make_unique<TInputEditForm>(); },
                                      [](Tqe_GrBasic& w, std::int32_t, std::int32_t) {
                                        static_cast<TInputEditForm&>(w).FocusEditor();
                                      }});
}

// A total that arrives while no beast window is open is dropped. At the top level it is stored but
// not seen, since ShownFeed returns the fixed value there.
void FillHolyBeastPorts() {
  HolyBeastPortSet().showFeedTotal = [](std::int32_t total) {
    if (Trov_NewHoly* window = HolyBeastWindow()) window->Record.FeedTotal = total;
  };
}

}  // namespace xv
