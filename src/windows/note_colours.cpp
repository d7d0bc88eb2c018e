/*
 * Shows the chat channels in their current colours and lets the player change one at a time. The
 * list window passes a channel number to the picker, which works on its own copy of the colour and
 * writes it to the settings only in Apply. Inside the picker the colour exists in three forms,
 * Colour, Values and the field texts, which SplitColour and ColourFromFields keep in step. Closing
 * either window takes it out of the registry, so the next opening builds a new one. The modal
 * state goes from the list to the picker and back.
 */
#include "windows/note_colours.h"

#include <memory>
#include <optional>
#include <string>

#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

// Indexed by channel, in the same order as kDefaultColours and the first entries of ChatColours; a
// change of order must be made in all of them.
constexpr std::array<std::string_view, kNoteColourChannels> kColourChannelNames = {
    "千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk, "组织交谈"_gbk, "队伍交谈"_gbk, "好友交谈"_gbk, "拍卖资讯"_gbk};
// RGB 5-6-5 values: the last, 0xF816, is red 31, green 0, blue 22.
constexpr std::array<std::uint16_t, kNoteColourChannels> kDefaultColours = {0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                                            0xFE04, 0xF01F, 0xFFE0, 0xF816};
constexpr std::array<std::int32_t, 3> kFieldTops = {251, 275, 300};

// A field's whole text as a number; a text holding anything but digits counts as empty.
std::optional<int> FieldNumber(std::string_view text) {
  // Two characters are enough for every limit in kLimits and keep the result at 99 or below.
  // Leading zeros are accepted, so "07" gives 7.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The right and bottom edges are excluded, so stacked rows share no pixel: channel 0 covers 72 to
// 91 below the window's top and channel 1 begins at 92.
bool InBox(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

// The index is not checked here or in the next function: channel must be 0 to 7.
std::uint16_t DefaultNoteColour(int channel) { return kDefaultColours[static_cast<std::size_t>(channel)]; }
std::string_view NoteColourChannelName(int channel) { return kColourChannelNames[static_cast<std::size_t>(channel)]; }

// ---- TOds_SetNoteColor ----

TOds_SetNoteColor::TOds_SetNoteColor() {
  SetBounds(290, 110, 260, 350);
  Picture = MenuPicture("add011");
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.Picture = MenuPicture("cls002");
  close.SetBounds(264, 10, 16, 16);
  // Closing is left to CloseWindow, which also ends the modal state and gives up the registry's
  // instance.
  close.HidesOwner = false;
  close.OnClick = [this] { CloseWindow(); };
}

void TOds_SetNoteColor::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 45, Top + 25, "设定频道字型颜色"_gbk, LineLook(0xFFE0, 256, 0, 18));
}

void TOds_SetNoteColor::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const Tqe_GameSet* settings = GameSet();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Paint();
  for (int i = 0; i < kNoteColourChannels; ++i) {
    const std::uint16_t colour = settings != nullptr ? settings->ChatColours[static_cast<std::size_t>(i)] : 0;
    const bool over = InBox(mx, my, Left + 110, Top + 72 + 20 * i, Left + 206, Top + 92 + 20 * i);
    // Under the mouse the channel's colour and 0 change places in the look.
    DrawSmallText(Left + 110, Top + 72 + 20 * i, kColourChannelNames[static_cast<std::size_t>(i)],
                  over ? LineLook(0, 256, colour, 18) : LineLook(colour, 256, 0, 18));
  }
  const bool overReset = InBox(mx, my, Left + 240, Top + 55, Left + 272, Top + 70);
  DrawSmallText(Left + 240, Top + 55, "重设"_gbk, overReset ? LineLook(0, 32, 0xFFFF, 18) : LineLook(0xFFFF, 32, 0, 18));
  PaintWindow(handler);
}

void TOds_SetNoteColor::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int i = 0; i < kNoteColourChannels; ++i) {
    // The same box as the hover test in PaintAndHitTest; the two must be changed together.
    if (!InBox(x, y, Left + 110, Top + 72 + 20 * i, Left + 206, Top + 92 + 20 * i)) continue;
    Channel = i;
    if (auto* picker = dynamic_cast<TOds_SelectColor*>(EnsureWindow(RegisteredWindow::ColourPicker)))
      picker->OpenForChannel(i);
    return;
  }
  if (InBox(x, y, Left + 240, Top + 55, Left + 272, Top + 70)) {
    // The defaults go straight into the settings with no confirmation, and the entries after the
    // first eight stay as they are.
    if (Tqe_GameSet* settings = GameSet())
      for (int i = 0; i < kNoteColourChannels; ++i) settings->ChatColours[static_cast<std::size_t>(i)] = kDefaultColours[static_cast<std::size_t>(i)];
  }
}

void TOds_SetNoteColor::ShowWindow() {
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

void TOds_SetNoteColor::CloseWindow() {
  EndModal();
  // Ownership passes from the registry to the handler's free queue. This runs inside the OnClick
  // of a button that the window owns, so destroying the window on the spot would destroy the
  // running callback too.
  if (std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::NoteColours)) {
    self->SetVisible(false);
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(self));
  }
}

// ---- TOds_SelectColor ----

TOds_SelectColor::TOds_SelectColor() {
  SetBounds(150, 70, 577, 412);
  Picture = MenuPicture("clr001");
  // The editors belong to the window as children; Fields only points at them, in the order red,
  // green, blue that Values and kLimits share.
  for (std::size_t k = 0; k < Fields.size(); ++k) {
    Tqe_Editor& field = NewChild<Tqe_Editor>();
    field.SetFontSize(0);
    field.SetMaxLength(2);
    field.FontColor = 0x001F;
    field.BackColor = 0;
    field.CaretPicture = MenuPicture("crt005");
    field.SetBounds(225, kFieldTops[k], 65, 18);
    Fields[k] = &field;
  }
  Tqe_Button& ok = NewChild<Tqe_Button>();
  ok.Picture = MenuPicture("clr002");
  ok.SetBounds(132, 332, 97, 30);
  ok.OnClick = [this] { Apply(); };
  Tqe_Button& cancel = NewChild<Tqe_Button>();
  cancel.Picture = MenuPicture("clr003");
  cancel.SetBounds(347, 332, 97, 30);
  cancel.OnClick = [this] { CloseWindow(); };
}

void TOds_SelectColor::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // The mask keeps the index inside the eight names whatever Channel holds.
  DrawLargeText(Left + 135, Top + 30, kColourChannelNames[static_cast<std::size_t>(Channel & 7)], LineLook(0x0841, 150, 0, 15));
  DrawSmallText(Left + 165, Top + 251, "红 0..31"_gbk, LineLook(0xF800, 72));
  DrawSmallText(Left + 165, Top + 275, "绿 0..63"_gbk, LineLook(0x0540, 72));
  DrawSmallText(Left + 165, Top + 300, "蓝 0..31"_gbk, LineLook(0x001F, 72));
  FillBox(GameBackSurface(), Left + 72, Top + 255, Left + 150, Top + 309, Colour);
}

// Runs once per painted frame and finds edits by comparing each text with its stored value, so no
// change callback is needed. Typing 40 for red clears that field, since 40 is not below 32, and
// leaves Colour as it was.
void TOds_SelectColor::CheckFields() {
  for (std::size_t k = 0; k < Fields.size(); ++k) {
    // An empty field, or one holding other than digits, changes nothing until it is edited.
    const std::optional<int> n = FieldNumber(Fields[k]->Text);
    if (!n) continue;
    if (*n >= kLimits[k]) {
      Fields[k]->Clear();
    } else if (Fields[k]->Text != std::to_string(Values[k])) {
      // A text such as "07" never equals "7", so the colour is worked out again each frame, with
      // the same result.
      ColourFromFields();
    }
  }
}

void TOds_SelectColor::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  CheckFields();
  PaintWindow(handler);
}

void TOds_SelectColor::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Tests the large colour field first, then the 5 by 6 grid of swatches, each 33 pixels square
  // and 40 apart; the loops stop at the first match.
  bool picked = InBox(x, y, Left + 75, Top + 71, Left + 277, Top + 230);
  for (int c = 0; c < 5 && !picked; ++c)
    for (int r = 0; r < 6 && !picked; ++r)
      picked = InBox(x, y, Left + 310 + 40 * c, Top + 70 + 40 * r, Left + 343 + 40 * c, Top + 103 + 40 * r);
  // The colour is read from the window's own picture at the pressed point, so the artwork itself
  // is the palette.
  if (picked && CachePicDBExists()) Colour = CachePicDB().PixelAt(Picture, x - Left, y - Top);
  // Runs on a miss as well, which refills the fields from Colour and drops an entry left empty.
  SplitColour();
}

void TOds_SelectColor::SplitColour() {
  // 0xFE04 splits into red 31, green 48 and blue 4. Writing these back as text leaves CheckFields
  // nothing to react to.
  Values = {static_cast<std::uint8_t>(Colour >> 11), static_cast<std::uint8_t>((Colour >> 5) & 63),
            static_cast<std::uint8_t>(Colour & 31)};
  for (std::size_t k = 0; k < Fields.size(); ++k) {
    Fields[k]->SetText(std::to_string(Values[k]));
  }
}

void TOds_SelectColor::ColourFromFields() {
  for (std::size_t k = 0; k < Fields.size(); ++k) {
    const std::optional<int> n = FieldNumber(Fields[k]->Text);
    // An empty field counts as 0 here, although CheckFields skips it: with green empty, a new blue
    // value sets green to 0. A number at or over its limit keeps the earlier value.
    Values[k] = static_cast<std::uint8_t>(!n ? 0 : *n < kLimits[k] ? *n : Values[k]);
  }
  // The factors are shifts by 11 and 5 bits: 31, 63, 0 gives 63488 + 2016 = 0xFFE0.
  Colour = static_cast<std::uint16_t>(Values[0] * 2048 + Values[1] * 32 + Values[2]);
}

void TOds_SelectColor::OpenForChannel(int channel) {
  Channel = channel;
  const Tqe_GameSet* settings = GameSet();
  Colour = settings != nullptr ? settings->ChatColours[static_cast<std::size_t>(channel & 7)] : 0;
  // The fields must match Colour before the first frame, or CheckFields would take the old texts
  // for edits.
  SplitColour();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

void TOds_SelectColor::Apply() {
  if (Tqe_GameSet* settings = GameSet()) settings->ChatColours[static_cast<std::size_t>(Channel & 7)] = Colour;
  CloseWindow();
}

void TOds_SelectColor::CloseWindow() {
  EndModal();
  // Once self is handed over or goes out of scope this object may be gone, so the code below uses
  // free functions and no members.
  if (std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::ColourPicker)) {
    self->SetVisible(false);
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(self));
  }
  // EndModal has dropped the modal state, so a list still showing behind the picker must be given
  // it again.
  if (TOds_SetNoteColor* list = NoteColourWindow(); list != nullptr && list->Visible)
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(true, list);
}

// ---- openers ----

TOds_SetNoteColor* NoteColourWindow() { return dynamic_cast<TOds_SetNoteColor*>(WindowInstance(RegisteredWindow::NoteColours)); }
// Like NoteColourWindow, this only looks up an existing instance and gives null when there is
// none; the openers use EnsureWindow to make one.
TOds_SelectColor* ColourPicker() { return dynamic_cast<TOds_SelectColor*>(WindowInstance(RegisteredWindow::ColourPicker)); }

void OpenNoteColours() {
  if (auto* list = dynamic_cast<TOds_SetNoteColor*>(EnsureWindow(RegisteredWindow::NoteColours))) list->ShowWindow();
}

void RegisterNoteColourWindows() {
  RegisterWindowKind(RegisteredWindow::NoteColours,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<TOds_SetNoteColor>(); }, nullptr});
  RegisterWindowKind(RegisteredWindow::ColourPicker,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<TOds_SelectColor>(); }, nullptr});
}

}  // namespace xv
