/*
 * Holds the windows around the sea headquarters: placing facilities, looking up the depot, showing
 * and feeding the beast, and setting a feeding reward. They live in one static set of owning
 * pointers, where an empty pointer means closed, and are reached through the accessor functions at
 * the end. Message readers fill them, and their buttons send a sub-code with a packed body through
 * the naval links. The building window works as a pair with the map editor: it sets the editor's
 * Kind, Mode and Armed, and both are closed together. Facilities are held in the row order of
 * SeaFacilityRows, which names, stock and depot counts share.
 */
#include "features/sea/sea_zone_windows.h"

#include <algorithm>
#include <cstdio>

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "features/lottery/lottery_common.h"
#include "features/sea/naval_links.h"
#include "features/sea/sea_links.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/ods_grid.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSeaYellow = 0xFFE0, kSeaWhite = 0xFFFF, kSeaRed = 0xF800, kSeaBlue = 0x001F, kFontColour21 = 21,
                        kFontColour31 = 31, kBeastOrange = 0xFE04;
// Sub-codes for SendSeaZone: 3 ends an edit without a new layout and has an empty body, 7 carries
// the feeding reward.
constexpr int kUnchangedEdit = 3, kRewardSub = 7;
constexpr std::int32_t kMaxReward = 10000;

// Sole owner of the windows. Callbacks that run later look a window up again through its accessor
// instead of keeping a pointer, because it may have been closed meanwhile.
struct SeaZoneWindows {
  std::unique_ptr<TPMW_InquireDepotForm> depot;
  std::unique_ptr<TSea_Build> build;
  std::unique_ptr<TPMW_FeedStBeast> feed;
  std::unique_ptr<TPMW_RewardFeedForm> reward;
  std::unique_ptr<TPMW_FeedStBeastForm> feeding;
  std::unique_ptr<TPMW_SeaZoneEdit> editor;
};

SeaZoneWindows& Windows() {
  static SeaZoneWindows windows;
  return windows;
}

// Shows a window and gives it the focus. With modal false the call still goes to the handler, so
// that the window does not stay modal from before.
void FocusedAndModal(Tqe_GrBasic& window, bool modal) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(modal, &window);
  }
}

void SendSeaZone(int sub, std::string_view body) {
  if (const auto& send = TheNavalLinks().sendSeaZone) send(sub, body);
}

// Counts bytes, not characters. A Chinese character takes two bytes in GBK, so a name of two
// characters padded to 16 gets 12 spaces. Text that is already wide enough is returned whole, not
// cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The stock entries' id and count, known ids only; the middle fields are ignored. The entries
// are read to the body's end: a count cut short keeps its low byte, a field with no byte left
// ends the message (RangeError).
template <typename Take>
void ReadStockEntries(std::string_view entries, Take take) {
  // An entry takes seven bytes: id, a skipped word, a skipped byte and the count. The match is by
  // id, so entries may come in any order, and a row without an entry keeps its old count.
  BodyCursor in(entries, CutField::LowBytes);
  while (in.Remaining() > 0) {
    const std::uint16_t id = in.Word();
    in.Word();
    in.Byte();
    const std::uint16_t count = in.Word();
    const auto& rows = SeaFacilityRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].stockId == id) take(r, count);
  }
}

// The editor's rows: row 0 fort (kind 4), 1 battery (5), 2 gate (6), 3 big mine (2), 4 small (3).
constexpr std::array<std::uint8_t, 5> kKindOfRow{4, 5, 6, 2, 3};

}  // namespace

// The columns are the name, the code that starts a facility record, and the item id used in stock
// entries. The order must match kKindOfRow, because the same row index is used in both.
const std::array<SeaFacilityRow, 5>& SeaFacilityRows() {
  static const std::array<SeaFacilityRow, 5> rows{{{"炮塔碉堡"_gbk, 30, 49053},
                                                    {"炮台"_gbk, 40, 49054},
                                                    {"水闸门"_gbk, 20, 49055},
                                                    {"大水雷"_gbk, 50, 49056},
                                                    {"小水雷"_gbk, 60, 49057}}};
  return rows;
}

// ---- the building window ----

TSea_Build::TSea_Build() {
  SetBounds(520, 85, 260, 350);
  SetBorderWidth(8);
  Picture = MenuPicture("seaedit");
  // Places beyond the five facilities keep an empty name, which the drawing code takes as a row to
  // leave out.
  for (std::size_t r = 0; r < SeaFacilityRows().size(); ++r) Names[r] = Bytes(SeaFacilityRows()[r].name);
  ConfirmButton = &AddPictureButton(*this, 26, 300, 48, 20, MenuPicture("yes001"));
  ConfirmButton->OnClick = [this] { ConfirmClick(); };
  CancelButton = &AddPictureButton(*this, 170, 300, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [this] { CancelClick(); };
  AddButton = &AddPictureButton(*this, 74, 300, 48, 20, LetteredPicture("org015"));
  AddButton->OnClick = [this] { AddModeClick(); };
  DemolishButton = &AddPictureButton(*this, 122, 300, 48, 20, LetteredPicture("bok010"));
  DemolishButton->OnClick = [this] { DemolishModeClick(); };
  NextButton = &AddPictureButton(*this, 205, 240, 18, 20, MenuPicture("scr002"));
  NextButton->OnClick = [this] { NextPage(); };
  PrevButton = &AddPictureButton(*this, 205, 20, 18, 20, MenuPicture("scr001"));
  PrevButton->OnClick = [this] { PrevPage(); };
  ShowPageButtons(false);
}

// Not modal, because facilities are placed by clicks on the map outside this window.
void TSea_Build::Show() { FocusedAndModal(*this, false); }

void TSea_Build::ShowPageButtons(bool shown) {
  NextButton->SetVisible(shown);
  PrevButton->SetVisible(shown);
}

void TSea_Build::LoadStock(std::string_view entries) {
  ReadStockEntries(entries, [this](std::size_t row, std::uint16_t count) { Stock[row] = count; });
}

// Writes the layout that ReadStockEntries reads, five entries of seven bytes, 35 in all. The two
// middle fields are fixed here and skipped by that reader.
Bytes TSea_Build::PackStock() const {
  TNetCommon_Write out;
  for (std::size_t r = 0; r < SeaFacilityRows().size(); ++r) {
    out.WriteWord(SeaFacilityRows()[r].stockId);
    out.WriteWord(0);
    out.WriteByte(200);
    out.WriteWord(static_cast<std::uint16_t>(Stock[r]));
  }
  return out.GetBuffer();
}

// Gives the row on the shown page, or -1 outside the list. Rows are 25 high and start 45 below the
// top: with Top at 85, row 0 covers y 130..154 and row 1 covers 155..179.
int TSea_Build::RowAt(std::int32_t x, std::int32_t y) const {
  for (int i = 0; i < kShownRows; ++i)
    if (x >= Left + 40 && x < Left + 40 + Width && y >= Top + 45 + 25 * i && y < Top + 70 + 25 * i) return i;
  return -1;
}

// Turns a row into the editor's kind, provided some of it is in stock. The stock is not reduced
// here; AdjustSeaBuildStock does that.
void TSea_Build::SelectFacility(int index) {
  TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  if (index < 0 || index >= static_cast<int>(kKindOfRow.size()) || !editor) return;
  if (Stock[static_cast<std::size_t>(index)] == 0) {
    sea::Note("装置不足"_gbk, 0);
  } else {
    editor->Kind = kKindOfRow[static_cast<std::size_t>(index)];
  }
  if (editor->Kind != 0) editor->Armed = true;
}

// Works in adding mode alone. It hides the window once a kind is chosen, so that the map beneath
// is free for placing.
void TSea_Build::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  if (!editor || editor->Mode != 0) return;
  if (const int row = RowAt(x, y); row >= 0) Selected = row;
  // Selected counts within the page. Row 2 on page 0 is facility 2, the gate, while row 0 on page
  // 1 would be 10, past the five that exist, and chooses nothing.
  if (Selected >= 0 && Page * 10 + Selected < 5) SelectFacility(Page * 10 + Selected);
  if (editor->Kind == TPMW_SeaZoneEdit::kGate) {
    SetVisible(false);
    // A gate is not placed by the mouse: the player is asked whether to add or repair it. The
    // editor is looked up again when the answer comes, as it may be closed by then.
    if (const auto& ask = TheSeaLinks().ask)
      ask("要新增或修复水闸门吗"_gbk, 0, [](bool ok, std::int32_t) {
        if (TPMW_SeaZoneEdit* e = SeaZoneEditor()) e->OnGateAnswer(ok);
      });
  } else if (editor->Kind != 0) {
    SetVisible(false);
    editor->DrawChosenAt(x, y);
  } else {
    Selected = -1;
    editor->Armed = false;
    SetVisible(true);
  }
}

void TSea_Build::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  // While a gate is chosen its question is pending, so the right button must not take the choice
  // away; the answer goes to the editor.
  if (editor && editor->Kind == TPMW_SeaZoneEdit::kGate) return;
  if (editor) {
    editor->Kind = 0;
    editor->Armed = false;
  }
  Selected = -1;
  SetVisible(true);
  ShowPageButtons(false);
}

// Does nothing when adding is already the mode, which keeps the present choice.
void TSea_Build::AddModeClick() {
  TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  if (!editor || editor->Mode == 0) return;
  editor->Mode = 0;
  ShowPageButtons(true);
}

void TSea_Build::DemolishModeClick() {
  ShowPageButtons(false);
  // The choice is dropped in the window and the editor alike, or a facility picked earlier would
  // stay armed while demolishing.
  Selected = -1;
  if (TPMW_SeaZoneEdit* editor = SeaZoneEditor()) {
    editor->Mode = 1;
    editor->Kind = 0;
    editor->Armed = false;
  }
}

void TSea_Build::NextPage() {
  if (Page == 0) Page = 1;
}

void TSea_Build::PrevPage() {
  if (Page == 1) Page = 0;
}

// Stock is packed and sent while both objects still exist. Closing this window comes last, and no
// member may be used after it.
void TSea_Build::ConfirmClick() {
  if (TPMW_SeaZoneEdit* editor = SeaZoneEditor()) editor->SendLayout(PackStock());
  CloseSeaZoneEditor();
  CloseSeaBuildWindow();
}

// Tells the server that the edit ended without a change, then closes in the same order as
// ConfirmClick.
void TSea_Build::CancelClick() {
  SendSeaZone(kUnchangedEdit, {});
  CloseSeaZoneEditor();
  CloseSeaBuildWindow();
}

void TSea_Build::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  const auto& origin = TheSeaLinks().viewOrigin;
  // The mouse position is relative to the view, so the origin is added to show map coordinates:
  // mouse 300,200 with an origin of 6900,3700 reads 7200 3900. Without the link the origin counts
  // as 0,0.
  const auto [ox, oy] = origin ? origin() : std::pair<std::int32_t, std::int32_t>{0, 0};
  if (editor)
    DrawSmallText(Left + 40, Top + 280,
                  Bytes("座标："_gbk) + std::to_string(editor->MouseX + ox) + " " + std::to_string(editor->MouseY + oy),
                  LineLook(kFontColour21, 200));
  // Demolishing shows its hint in place of the stock list, hence the early return.
  if (editor && editor->Mode == 1) {
    DrawSmallText(Left + 136, Top + 25, "拆除模式"_gbk, LineLook(kSeaYellow, 64));
    DrawSmallText(Left + 72, Top + 45, "请点选设施来拆除"_gbk, LineLook(kSeaYellow, 128));
    return;
  }
  DrawSmallText(Left + 136, Top + 25, "新增模式"_gbk, LineLook(kSeaYellow, 64));
  for (int i = 0; i < kShownRows; ++i) {
    const auto k = static_cast<std::size_t>(Page * 10 + i);
    if (Names[k].empty()) continue;
    // Wide enough for any 32-bit count, at most 11 characters with the sign and the closing zero.
    char count[16];
    std::snprintf(count, sizeof count, "%4d", Stock[k]);
    DrawSmallText(Left + 40, Top + 45 + 25 * i, Padded(Names[k], 16) + count, LineLook(kSeaWhite, 200));
  }
}

void TSea_Build::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  // The page buttons follow the mode each frame: shown only while adding.
  ShowPageButtons(editor && editor->Mode == 0);
  Paint();
  if (editor && editor->Mode == 0) {
    // The names are drawn a second time over those from Paint to colour the row under the mouse.
    // The selected row comes last, so its blue ground stays visible even when it is hovered.
    const int hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
    for (int i = 0; i < kShownRows; ++i) {
      const auto k = static_cast<std::size_t>(Page * 10 + i);
      if (Names[k].empty()) continue;
      DrawSmallText(Left + 40, Top + 45 + 25 * i, Names[k], LineLook(i == hovered ? kSeaRed : kSeaWhite, 150));
    }
    // The test for a selection has to come first: with -1 the index would fall before the array on
    // page 0 and on the wrong row on page 1.
    if (Selected >= 0 && !Names[static_cast<std::size_t>(Page * 10 + Selected)].empty())
      DrawSmallText(Left + 40, Top + 45 + 25 * Selected, Names[static_cast<std::size_t>(Page * 10 + Selected)],
                    LineLook(kSeaWhite, 130, kSeaBlue));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the depot window ----

TPMW_InquireDepotForm::TPMW_InquireDepotForm() {
  SetBounds(101, 45, 0, 0);
  Picture = MenuPicture("alf001");
  for (std::size_t r = 0; r < SeaFacilityRows().size(); ++r) Rows[r] = Bytes(SeaFacilityRows()[r].name);
  Tqe_Button& close = AddPictureButton(*this, 559, 25, 17, 17, MenuPicture("cls002"));
  close.OnClick = [] { CloseInquireDepotForm(); };
  AddPictureButton(*this, 516, 85, 17, 20, MenuPicture("Scr001")).OnClick = [this] { PrevPage(); };
  AddPictureButton(*this, 516, 307, 17, 20, MenuPicture("Scr002")).OnClick = [this] { NextPage(); };
  // The placed facilities are counted once, when the window is made. Records that arrive while it
  // is open do not change the count.
  CountPlaced();
}

// Adds to the counters without clearing them, so a second call on the same window would double the
// numbers.
void TPMW_InquireDepotForm::CountPlaced() {
  const Bytes& objects = CommandForm().SeaZoneData;
  if (objects.size() < 2) return;  // no list received yet: nothing placed
  BodyCursor in(objects);
  const std::uint16_t count = in.Word();
  // Stops at the announced count or at the last whole record, whichever comes first.
  for (std::uint32_t n = 0; n < count && in.Remaining() >= kFacilityRecordBytes; ++n) {
    const std::uint8_t code = in.Byte();
    // Skips the rest of the record after its code byte, so that the next turn starts on a code
    // again.
    in.Bytes(kFacilityRecordBytes - 1);
    const auto& rows = SeaFacilityRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].code == code) ++Records[r].Placed;
  }
}

void TPMW_InquireDepotForm::LoadRemaining(std::string_view entries) {
  ReadStockEntries(entries, [this](std::size_t row, std::uint16_t count) { Records[row].Remaining = count; });
  FormatDepotRows();
}

void TPMW_InquireDepotForm::FormatDepotRows() {
  for (std::size_t r = 0; r < SeaFacilityRows().size(); ++r) {
    Counts& c = Records[r];
    // What is placed and what is left make up the total: 3 placed and 7 in the depot show 10 and
    // 7. A row with a total of 0 shows its name alone.
    c.Total = static_cast<std::uint16_t>(c.Placed + c.Remaining);
    const std::string name(SeaFacilityRows()[r].name);
    Rows[r] = c.Total == 0 ? name : Padded(name, 20) + Padded(std::to_string(c.Total), 14) + Padded(std::to_string(c.Remaining), 14);
  }
}

// Modal, unlike the building window: nothing outside it has to be clicked meanwhile.
void TPMW_InquireDepotForm::Show() { FocusedAndModal(*this, true); }

void TPMW_InquireDepotForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 130, Top + 88, "物品名称        全部数量       剩余数量"_gbk, LineLook(kSeaYellow, 400));
  for (int i = 0; i < 10; ++i) {
    const Bytes& row = Rows[static_cast<std::size_t>(Page * 10 + i)];
    if (!row.empty()) DrawSmallText(Left + 130, Top + 110 + 22 * i, row, LineLook(kSeaWhite, 320));
  }
}

void TPMW_InquireDepotForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the holy beast ----

namespace {

struct BeastLevel {
  std::int32_t figure, x, y;
};
// Indexed by level. The positions are relative to the window, and the last entry also serves
// levels above 5.
constexpr std::array<BeastLevel, 6> kBeastLevels{
    {{44091, 330, 265}, {44086, 316, 245}, {44082, 330, 242}, {44088, 316, 233}, {44079, 330, 230}, {44090, 370, 280}}};
constexpr std::uint32_t kBeastFrameMs = 110;

// The feed button and bar places relative to the window: levels 0..3, then level 4.
struct BeastPlaces {
  std::int32_t titleX, buttonX, buttonY, scaleX, scaleY;
};
constexpr BeastPlaces kPlacesA{310, 335, 215, 204, 246}, kPlacesB{370, 405, 253, 264, 316};

}  // namespace

TPMW_FeedStBeast::TPMW_FeedStBeast() {
  // The button has to exist before ApplyLayout, which sets its picture and place.
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->OnClick = [] { CloseFeedStBeastForm(); };
  CloseButton->SetVisible(true);
  ApplyLayout();
  Bar = BarLength(Level, Value);
}

// Levels 0..3 and levels 4..5 use two windows of different size. A level above 5 keeps the layout
// it had.
void TPMW_FeedStBeast::ApplyLayout() {
  if (Level < 4) {
    SetBounds(185, 105, 489, 331);
    Picture = MenuPicture("seaf09");
    CloseButton->Picture = MenuPicture("seaf08");
    CloseButton->SetBounds(456, 9, 23, 23);
  } else if (Level <= 5) {
    SetBounds(180, 70, 522, 397);
    Picture = MenuPicture("market01");
    CloseButton->Picture = MenuPicture("cls002");
    CloseButton->SetBounds(490, 16, 16, 16);
  }
}

// Gives the filled part of the 230-pixel bar. With a threshold of 1000, a value of 500 is 50
// percent and gives 115 pixels. Level 5 and above has no next step and gives 0.
std::uint8_t TPMW_FeedStBeast::BarLength(std::uint8_t level, std::uint32_t value) {
  if (level >= 5) return 0;
  const std::uint64_t percent = static_cast<std::uint64_t>(value) * 100;
  // A percent product beyond the signed 32-bit range gives an empty bar; 21474836 is the largest
  // value that passes.
  if (percent > 0x7FFFFFFF) return 0;
  const std::uint64_t pixels = percent / static_cast<std::uint64_t>(kThresholds[level]) * 230 / 100;
  // The result has to fit one byte: 111 percent still gives 255, while 112 percent would be 257
  // and gives 0.
  return pixels > 255 ? 0 : static_cast<std::uint8_t>(pixels);
}

// Reads the level byte and two 32-bit values. Level has to be set first, as both layout and bar
// depend on it. Stage and the last value also go to HolyBeast(), which other parts read without
// this window.
void TPMW_FeedStBeast::UpdateBeast(std::string_view record) {
  BodyCursor in(record, CutField::LowBytes);
  Level = in.Byte();
  HolyBeast().Stage = Level;
  Value = in.DWord();
  HolyBeast().Value = static_cast<std::int32_t>(in.DWord());
  ApplyLayout();
  Bar = BarLength(Level, Value);
}

void TPMW_FeedStBeast::Show() { FocusedAndModal(*this, true); }

// Empty from level 5 on, where there is nothing left to feed. For a window at 185,105 on level 0
// it runs from 520,320 to 606,350, matching the button drawn in Paint.
WidgetRect TPMW_FeedStBeast::FeedButtonRect() const {
  if (Level >= 5) return {};
  const BeastPlaces& p = Level < 4 ? kPlacesA : kPlacesB;
  return {Left + p.buttonX, Top + p.buttonY, Left + p.buttonX + 86, Top + p.buttonY + 30};
}

void TPMW_FeedStBeast::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const TextLook title = LineLook(kSeaRed, 200);
  const std::int32_t tx = Level < 4 ? Left + kPlacesA.titleX : Level == 4 ? Left + kPlacesB.titleX : Left + 390;
  const std::int32_t ty = Level == 5 ? Top + 130 : Top + 80;
  DrawLargeText(tx, ty, "海上总坛"_gbk, title);
  DrawLargeText(tx, ty + 30, "蛟龙圣兽"_gbk, title);
  DrawLargeText(tx, ty + 60, Bytes("等级"_gbk) + Bytes("："_gbk) + std::to_string(Level) + Bytes("级"_gbk), title);
  if (Level < 5) {
    const BeastPlaces& p = Level < 4 ? kPlacesA : kPlacesB;
    DrawMenuPictureClipped(MenuPicture("lote01"), {86, 0, 172, 30}, Left + p.buttonX, Top + p.buttonY, true);
    DrawLargeText(Left + p.buttonX + 10, Top + p.buttonY + 2, "喂 养"_gbk, TextLook{kBeastOrange, 0, 150, 20, true, 1});
    // The text is 29 characters: the 0 padded to 2, then the threshold set to the right in 27.
    char scale[40];
    std::snprintf(scale, sizeof scale, "%-2s%27d", "0", kThresholds[Level]);
    DrawSmallText(Left + p.scaleX, Top + p.scaleY, scale, LineLook(kFontColour21, 232));
    DrawMenuPicture(MenuPicture("gstove1"), Left + p.scaleX, Top + p.scaleY + 14, true);
    // The bar is filled by drawing just the first Bar pixels of the full picture.
    if (Bar > 0) DrawMenuPictureClipped(MenuPicture("gstove2"), {0, 0, Bar, 26}, Left + p.scaleX + 6, Top + p.scaleY + 20, true);
  }
  const std::uint32_t now = sea::Now();
  // The animation moves at painting time, one step once more than 110 ms have passed. After a
  // longer pause it goes on by a single step and does not catch up.
  if (now - FrameTick > kBeastFrameMs) {
    FrameNumber = static_cast<std::uint8_t>((FrameNumber + 1) % 10);
    FrameTick = now;
  }
  // The level comes from a message and may be higher than the table reaches, so it is limited to
  // the last entry.
  const BeastLevel& beast = kBeastLevels[std::min<std::size_t>(Level, 5)];
  if (const auto& draw = TheSeaLinks().drawFigure)
    draw(static_cast<std::uint32_t>(beast.figure), Left + beast.x, Top + beast.y, 3, FrameNumber, 4, 0, nullptr);
}

void TPMW_FeedStBeast::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Level < 5) {
    const BeastPlaces& p = Level < 4 ? kPlacesA : kPlacesB;
    // The same offsets as the filled bar in Paint; if one is moved, the other has to follow, or
    // the value appears beside the bar.
    const std::int32_t ax = Left + p.scaleX + 6, ay = Top + p.scaleY + 20;
    const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
    if (mx >= ax && mx < ax + 230 && my >= ay && my < ay + 26)
      DrawSmallText(ax + 105, ay + 5, std::to_string(Value), LineLook(kFontColour21, 232));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TPMW_FeedStBeast::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Level >= 5 || !FeedButtonRect().Contains(x, y)) return;
  // The feeding window is opened first, because closing this one has to be the last thing its own
  // handler does.
  CreateFeedingForm().Show();
  CloseFeedStBeastForm();
}

// ---- feeding ----

namespace {

// The item list number counts from 1, so the grid page behind it is Pages[3].
constexpr std::int32_t kFeedItemList = 4, kFeedPromptBytes = 5, kPromptBytesAfter = 16;
constexpr int kFeedSub = 5;

}  // namespace

TPMW_FeedStBeastForm::TPMW_FeedStBeastForm() {
  SetBounds(232, 38, 335, 436);
  Picture = MenuPicture("seaf01");
  AddPictureButton(*this, 304, 9, 23, 23, MenuPicture("seaf08")).OnClick = [] { CloseFeedingForm(); };
  AddPictureButton(*this, 221, 338, 64, 28, MenuPicture("seaf12")).OnClick = [] { CloseFeedingForm(); };
  Grid = &NewChild<TOds_Grid>();
  Grid->SetBounds(64, 131, 272, 50);
  Grid->Setup(0, 0, 0, 0);
  Grid->SetVisible(true);
  // A right click on a cell picks the item by id alone; the amount is asked for afterwards across
  // all of that item the role carries.
  Grid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    ItemChosen(id);
    return true;
  };
}

void TPMW_FeedStBeastForm::Show() { FocusedAndModal(*this, true); }

// Four id ranges are accepted without a look at the item table. Any other item has to have a first
// effect with an attribute of 8001..8004.
bool TPMW_FeedStBeastForm::IsFeedable(std::uint16_t itemId) {
  if ((itemId >= 59001 && itemId <= 59096) || (itemId >= 59301 && itemId <= 59396) || (itemId >= 59501 && itemId <= 59530) ||
      (itemId >= 61101 && itemId <= 61130))
    return true;
  // Index 0 stands for an id the table does not know, so this test must come before its record is
  // used.
  if (ItemIndexOf(itemId) == 0) return false;
  const std::int32_t code = ItemRecord(itemId).effects[0].attribute;
  return code >= 8001 && code <= 8004;
}

// Runs at each paint, so the grid follows the bag when items come or go while the window is open.
void TPMW_FeedStBeastForm::FillGrid() {
  const Tqe_Role* role = Role();
  if (!role || Grid->Pages.size() < static_cast<std::size_t>(kFeedItemList)) return;
  for (std::size_t p = 0; p + 1 < static_cast<std::size_t>(kFeedItemList); ++p) Grid->Pages[p].clear();
  const RoleItemList& list = role->ItemList(kFeedItemList);
  // The list's length is held to the room its entries have, so the loop cannot read past them.
  const auto length = static_cast<std::size_t>(std::clamp(list.Length, 0, RoleItemList::kRoom));
  // The page starts out with empty cells, or items that have left the bag would remain in view.
  Grid->Pages[kFeedItemList - 1].assign(length, rGridCell{});
  for (std::size_t i = 0; i < length; ++i) {
    const RoleItemEntry& e = list.Entries[i];
    if (e.ItemId != 0 && IsFeedable(e.ItemId)) Grid->PutItem(kFeedItemList, e.ItemId, e.Value, e.SubValue, e.State);
  }
}

// The form is hidden, not closed, while the amount is asked for, because AmountEntered still needs
// Chosen and Held from it.
void TPMW_FeedStBeastForm::ItemChosen(std::uint16_t itemId) {
  Tqe_TextInputForm* prompt = TextInputForm();
  const Tqe_Role* role = Role();
  if (!prompt || !role) return;
  SetVisible(false);
  Held = role->CountItem(itemId);
  Chosen = itemId;
  // The prompt is shared with other questions. Its input is shortened to five bytes for this one,
  // and AmountEntered sets it back.
  if (prompt->PlainEditor) prompt->PlainEditor->SetMaxLength(kFeedPromptBytes);
  prompt->AskNumber(Bytes("请输入要喂养「"_gbk) + ItemName(itemId) + Bytes("」"_gbk) + Bytes("物品的数量"_gbk) + "(1.." +
                        std::to_string(Held) + ")",
                    0, [](bool ok, std::int32_t amount) {
                      if (TPMW_FeedStBeastForm* form = FeedingForm()) form->AmountEntered(ok, amount);
                    });
}

void TPMW_FeedStBeastForm::AmountEntered(bool ok, std::int32_t amount) {
  // Comes before any return, so that the shared prompt gets its length back whatever the answer
  // was.
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt && prompt->PlainEditor) prompt->PlainEditor->SetMaxLength(kPromptBytesAfter);
  if (amount < 1 || amount > Held) {
    sea::Note("请输入正确数量"_gbk, 0);
    return Show();
  }
  if (!ok) return;
  TNetCommon_Write out;
  // The body is four bytes, item id and amount as 16-bit words.
  out.WriteWord(Chosen);
  out.WriteWord(static_cast<std::uint16_t>(amount));
  SendSeaZone(kFeedSub, out.GetBuffer());
  CloseFeedingForm();
}

void TPMW_FeedStBeastForm::Paint() {
  FillGrid();
  Grid->Paint();
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 119, Top + 48, "圣兽喂养"_gbk, LineLook(kFontColour21, 180, 0, 18));
  DrawMenuPicture(MenuPicture("market03"), Left + 64, Top + 132, true);
  // Claimed again at each paint, so the form becomes modal once more if something else took that
  // while it was visible.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TPMW_FeedStBeastForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the feeding reward ----

TPMW_RewardFeedForm::TPMW_RewardFeedForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Input = &NewChild<Tqe_Editor>();
  Input->SetBounds(18, 45, 140, 32);
  Input->SetMaxLength(5);
  Input->Picture = MenuPicture("yes003");
  Input->SetFontColor(kSeaYellow);
  Input->SetBackColor(0);
  Input->SetVisible(true);
  // Enter and the accept button share Submit, so both go through the same checks.
  Input->OnEnter = [this](std::uint16_t&, ShiftState) { Submit(); };
  AcceptButton = &AddPictureButton(*this, 30, 102, 48, 20, LetteredPicture("flw002"));
  AcceptButton->OnClick = [this] { Submit(); };
  CloseButton = &AddPictureButton(*this, 112, 102, 48, 20, LetteredPicture("flw003"));
  CloseButton->OnClick = [] { CloseRewardFeedForm(); };
}

void TPMW_RewardFeedForm::Show() {
  FocusedAndModal(*this, true);
  // Has to follow FocusedAndModal, which gives the focus to the window itself; typing would not
  // reach the input otherwise.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(Input);
}

// True for an empty text as well, which is why Submit tests for that separately. A sign or a space
// makes it false.
bool TPMW_RewardFeedForm::IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TPMW_RewardFeedForm::Submit() {
  const std::string text(Input->Text);
  // The input holds at most five characters; a longer text is refused before any conversion.
  if (text.empty() || text.size() > 5 || !IsAllDigits(text)) {
    sea::Note("别闹了！"_gbk, 0);
    return CloseRewardFeedForm();
  }
  // Cannot throw: the text is one to five digits, 99999 at most.
  const std::int32_t value = std::stoi(text);
  // Zero sends nothing and leaves the window open as it is.
  if (value == 0) return;
  // 10000 itself is still accepted. A larger value clears the input and asks again instead of
  // closing.
  if (value > kMaxReward) {
    sea::Note("喂养单位值不可大于 1 万"_gbk, 2);
    Input->SetText({});
    return Show();
  }
  TNetCommon_Write out;
  out.WriteInteger(value);
  SendSeaZone(kRewardSub, out.GetBuffer());
  CloseRewardFeedForm();
}

void TPMW_RewardFeedForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 20, Top + 20, "请输入一单位喂养金额"_gbk, LineLook(kFontColour31, 240, 0, 12));
}

void TPMW_RewardFeedForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- instances ----

HolyBeastState& HolyBeast() {
  // Kept apart from the beast window, so stage and value can be read while that window is closed.
  static HolyBeastState state;
  return state;
}

TPMW_InquireDepotForm* InquireDepotForm() { return Windows().depot.get(); }
TPMW_InquireDepotForm& CreateInquireDepotForm() { return lottery::EnsureWindowCell(Windows().depot); }
TSea_Build* SeaBuildWindow() { return Windows().build.get(); }
TSea_Build& CreateSeaBuildWindow() { return lottery::EnsureWindowCell(Windows().build); }
TPMW_FeedStBeast* FeedStBeastForm() { return Windows().feed.get(); }
TPMW_FeedStBeast& CreateFeedStBeastForm() { return lottery::EnsureWindowCell(Windows().feed); }
TPMW_FeedStBeastForm* FeedingForm() { return Windows().feeding.get(); }
TPMW_FeedStBeastForm& CreateFeedingForm() { return lottery::EnsureWindowCell(Windows().feeding); }
TPMW_RewardFeedForm* RewardFeedForm() { return Windows().reward.get(); }
TPMW_RewardFeedForm& CreateRewardFeedForm() { return lottery::EnsureWindowCell(Windows().reward); }
TPMW_SeaZoneEdit* SeaZoneEditor() { return Windows().editor.get(); }
// Returns the editor already there, if any, so calling it again does not lose the elements placed
// so far.
TPMW_SeaZoneEdit& CreateSeaZoneEditor() {
  if (!Windows().editor) Windows().editor = std::make_unique<TPMW_SeaZoneEdit>();
  return *Windows().editor;
}

void CloseSeaBuildWindow() { lottery::FreeWindowCell(Windows().build); }
void CloseInquireDepotForm() { lottery::FreeWindowCell(Windows().depot); }
void CloseFeedStBeastForm() { lottery::FreeWindowCell(Windows().feed); }
void CloseFeedingForm() { lottery::FreeWindowCell(Windows().feeding); }
void CloseRewardFeedForm() { lottery::FreeWindowCell(Windows().reward); }

void CloseSeaZoneEditor() {
  // The scene is switched first, while the editor still exists. The link is called even if no
  // editor was open.
  if (const auto& leave = TheNavalLinks().leaveSeaZoneEditor) leave();
  Windows().editor.reset();
}

// Does the same as CancelClick for a stop that comes from outside. The building window serves as
// the sign of a running edit; without it nothing is sent and the result is false.
bool StopSeaZoneEdit() {
  if (!Windows().build) return false;
  SendSeaZone(kUnchangedEdit, {});
  CloseSeaZoneEditor();
  CloseSeaBuildWindow();
  return true;
}

void FreeSeaZoneWindows() {
  // Assigning an empty set destroys all the windows at once. Nothing is sent and the scene kind is
  // left alone, unlike in CloseSeaZoneEditor.
  Windows() = SeaZoneWindows();
  HolyBeast() = HolyBeastState();
  ForgetWaterGates();
}

void AdjustSeaBuildStock(int row, int delta) {
  // The sum is not limited, and PackStock keeps its low 16 bits, so a caller must not take away
  // more than the row holds.
  if (TSea_Build* build = SeaBuildWindow(); build && row >= 0 && row < static_cast<int>(build->Stock.size()))
    build->Stock[static_cast<std::size_t>(row)] += delta;
}

void ShowSeaBuildWindowAgain(bool clearSelection) {
  TSea_Build* build = SeaBuildWindow();
  if (!build) return;
  // Without the flag the chosen row stays marked, and the same kind can be placed again.
  if (clearSelection) build->Selected = -1;
  build->SetVisible(true);
}

}  // namespace xv
