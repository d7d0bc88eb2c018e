/*
 * Draws the control bar's buttons and pop-ups and turns clicks on them into callbacks that the
 * owner sets. A widget paints itself and then, in the same pass, claims the hit when the painted
 * mouse position lies on it, so what is clickable follows what was just drawn. Animation and the
 * pressed look advance during painting, timed by FrameClock. The pop-ups find their row with one
 * RowAt for both hover and click, which keeps the lit row and the chosen row in step. Callbacks
 * are tested before they are called, so an unset one does nothing.
 */
#include "screens/control_bar_widgets.h"

#include <algorithm>

#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "resources/game_surfaces.h"
#include "screens/qe_command_form.h"
#include "screens/right_drag.h"
#include "screens/screen_drawing.h"
#include "screens/small_buttons.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {

using namespace xv::literals;

namespace {

constexpr std::int32_t kBirdFrameW = 132, kBirdFrameH = 158;
constexpr std::int32_t kChannelRowPitch = 18;
constexpr std::int32_t kTalkerRowPitch = 18;

WidgetPoint MouseNow() {
  const Tqe_MenuHandler* m = MenuHandler();
  return m ? WidgetPoint{m->MouseX, m->MouseY} : WidgetPoint{};
}

// A hovered row is drawn with a filled back and the caller's font colour; any other row is
// transparent and dark.
void DrawRowText(std::int32_t x, std::int32_t y, std::string_view text, bool hovered,
                 std::uint16_t hoverFont) {
  TextLook look;
  look.width = 200;
  look.lineHeight = 15;
  look.transparent = !hovered;
  look.font = hovered ? hoverFont : 0x0841;
  look.back = hovered ? 0xF800 : 0;
  DrawSmallText(x, y, text, look);
}

// The main window's edition switches 1..3.
bool MainVariantSwitchSet() {
  const TForm1* main = Form1();
  return main != nullptr && (main->VariantSwitch[0] != 0 || main->VariantSwitch[1] != 0 || main->VariantSwitch[2] != 0);
}

}  // namespace

// ---- Tqe_TagButton ----

Tqe_TagButton::Tqe_TagButton() {
  Picture = -1;
  Width = 36;
  Height = 36;
  Enabled = true;
  ShowHint = true;
}

// Stores the number without looking up a picture or testing for -1, unlike SetCommand.
void Tqe_TagButton::SetTag(std::int32_t number) {
  Command = number;
  Empty = 0;
}

void Tqe_TagButton::SetCommand(std::int32_t number) {
  Command = number;
  if (number == -1) {
    Empty = 1;
    return;
  }
  Empty = 0;
  // The leading digit is the tab and the rest the index: 8012 gives tab 8 and index 12. The
  // subtraction of tab * 1000 fits four-digit numbers only.
  std::int32_t tab = number;
  while (tab >= 10) tab /= 10;
  const std::int32_t index = number - tab * 1000;
  // The 8000s have their pictures under tab 6, the same mapping that DrawHint uses for names.
  const std::int32_t picture = CommandPicture(tab == 8 ? 6 : tab, index);
  // A command without a picture counts as empty, which blocks its hint, click and drag, though
  // Command keeps the number.
  if (picture == -1) {
    Empty = 1;
    return;
  }
  Picture = picture;
}

void Tqe_TagButton::Paint() {
  // The pressed look ends here, in painting, once kButtonPressMs have passed since the press.
  if (State == 1 && FrameClock - PressTime > kButtonPressMs) State = 0;
  if (Picture == -1) return;
  WidgetPoint at;
  if (Dragging != 0) {
    // While dragged, the button is drawn at the mouse instead of its place; 18 is half of the 36
    // pixel side, so the picture is centred on the pointer.
    const WidgetPoint mouse = MouseNow();
    at = {mouse.x - 18, mouse.y - 18};
  } else {
    const WidgetRect r = ScreenRect();
    at = {r.left, r.top};
  }
  // The states lie side by side in the picture, one Width apart: State 1 at width 36 takes the
  // columns 36 to 72.
  DrawMenuPictureClipped(Picture, PixelRect{State * Width, 0, State * Width + Width, Height}, at.x, at.y, true);
  if (!Caption.empty()) {
    const WidgetPoint origin = ParentOrigin(*this);
    TextLook look;
    look.font = FontColor;
    look.back = BackColor;
    look.width = Width;
    look.lineHeight = CharHeight;
    DrawSmallText(origin.x + TextX, origin.y + TextY, Caption, look);
  }
}

void Tqe_TagButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void Tqe_TagButton::DrawHint() {
  if (Empty != 0 || Dragging != 0) return;
  // Only the groups of the six tabs have names; the 8000s are tab 6.
  const std::int32_t group = Command / 1000;
  if (group < 1 || group > 8 || group == 6 || group == 7) return;
  const Bytes name = CommandName(group == 8 ? 6 : group, Command - group * 1000);
  if (name.empty()) return;
  const WidgetRect r = ScreenRect();
  DrawHintBox(r.left, r.top, name);
}

// The command goes out on the press, after the base button has handled it, not on the release.
void Tqe_TagButton::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  if (Empty != 0) return;
  Tqe_Button::MouseLeftDown(shift, x, y);
  if (OnCommand) OnCommand(Command);
}

void Tqe_TagButton::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled || Empty != 0) return;
  BeginRightDrag(*this);
}

void Tqe_TagButton::MouseRightUp(ShiftState, std::int32_t, std::int32_t) { EndRightDrag(*this); }

// ---- Tqe_BirdButton ----

Tqe_BirdButton::Tqe_BirdButton() {
  Width = kBirdFrameW;
  Height = kBirdFrameH;
  Picture = MenuPicture("yu029");
  Visible = true;
  Enabled = true;
}

// New mail restarts the arrival from frame 0. Switching off changes the picture but leaves
// AnimState and Frame alone, so the bird goes on from where it is.
void Tqe_BirdButton::SetMailWaiting(bool on) {
  MailWaiting = on ? 1 : 0;
  if (on) {
    Picture = MenuPicture("yu029");
    AnimState = 1;
    Frame = 0;
  } else {
    Picture = MenuPicture("yu030");
  }
}

// The bird sits above the second log. States 1 and 2 use fixed heights; state 0 follows the log's
// top, and a top of 600 gives 408 and 525, the same as the fixed ones. Any other state hides the
// bird and leaves both outputs untouched. Without a state callback, state 1 is assumed.
bool Tqe_BirdButton::Place(std::int32_t& y, std::int32_t& hitY) const {
  const std::uint8_t state = secondLogState ? secondLogState() : 1;
  if (state == 1 || state == 2) {
    y = 408;
    hitY = 525;
    return true;
  }
  if (state != 0) return false;
  const std::int32_t top = secondLogTop ? secondLogTop() : 600;
  y = top - 192;
  hitY = top - 75;
  return true;
}

void Tqe_BirdButton::Paint() {
  if (AnimState == 0) return;
  // A paint moves the animation by one frame at most, however much time has passed, so slow
  // painting slows the bird and skips no frame.
  if (FrameClock - LastStep > kBirdStepMs) {
    LastStep = FrameClock;
    ++Frame;
    if (MailWindowState == 1) {
      // With the mail window in state 1 the frames 6 to 9 repeat, since 10 goes back to 6 before
      // it is drawn.
      if (Frame == 10) Frame = 6;
    } else if (AnimState == 1 && Frame >= kBirdLandedFrame) {
      // An arrival stops at the landed frame, which is what makes the bird clickable; a departure
      // stops at frame 7 below.
      Frame = kBirdLandedFrame;
    } else if (AnimState == 2 && Frame >= 7) {
      Frame = 7;
    }
  }
  std::int32_t picture = Picture;
  std::int32_t frame = Frame;
  // Once landed, the picture depends on AllRead: at 0 the first frame of another sheet replaces
  // it, otherwise the landed frame of the arrival sheet is drawn. Only local copies change, so
  // Frame still reads as landed for the hit test.
  if (Frame == kBirdLandedFrame) {
    if (AllRead == 0) {
      picture = MenuPicture("yu058");
      frame = 0;
    } else {
      picture = MenuPicture("yu029");
    }
  }
  std::int32_t y = 0, hitY = 0;
  if (!Place(y, hitY)) return;
  DrawMenuPictureClipped(picture, PixelRect{kBirdFrameW * frame, 0, kBirdFrameW * frame + kBirdFrameW, kBirdFrameH},
                         668, y, true);
}

// Painting comes first because it may advance Frame to the landed one. The hit area is a box of 42
// by 23 pixels inside the picture, not the whole frame, and it exists only while the bird has
// landed and Place gives a position.
void Tqe_BirdButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  std::int32_t y = 0, hitY = 0;
  if (Frame != kBirdLandedFrame || AnimState == 0 || !Place(y, hitY)) return;
  const WidgetRect hit{680, hitY, 680 + 42, hitY + 23};
  if (hit.Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

// The order of the tests decides the result: a player who may not speak gets a note, an open mail
// window swallows the click, waiting mail is requested, and only with none waiting does the editor
// open.
void Tqe_BirdButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (!ChatMaySpeak || !ChatPublicChannelOn) {
    AddStageNote("您已经被禁言了"_gbk);
    return;
  }
  if (MailWindowState != 0) return;
  if (MailWaiting != 0) {
    if (requestMail) requestMail();
    return;
  }
  if (openMailEditor) openMailEditor();
  MailWindowState = 3;
}

// ---- Tqe_DlgButton ----

Tqe_DlgButton::Tqe_DlgButton(bool roomServer, bool debug) : RoomServer(roomServer), Debug(debug) {
  Left = 182;
  Top = -20;
  Width = 76;
  Height = 20;
  Picture = -1;
  FontColor = 0xFFE0;
  Enabled = true;
  // The position in Names is the channel index, so this order must agree with the rows of
  // ChannelRowName.
  if (roomServer) {
    for (std::string_view n : {"千里传音"_gbk, "桌频交谈"_gbk, "队伍交谈"_gbk}) Names.emplace_back(n);
  } else {
    for (std::string_view n : {"千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk, "组织交谈"_gbk,
                               "队伍交谈"_gbk, "好友交谈"_gbk, "客服中心"_gbk})
      Names.emplace_back(n);
    if (debug) Names.emplace_back("天外飞仙"_gbk);
  }
  SetCaption(Names.front());
}

void Tqe_DlgButton::Paint() { DrawCaption(); }

void Tqe_DlgButton::PaintAndHitTest(PaintHandler& handler) { PaintAndClaim(handler); }

// An index outside Names, a negative one included since it turns huge as size_t, shows the first
// name; ChannelIndex still keeps the number as given.
void Tqe_DlgButton::SetChannelIndex(std::int32_t index) {
  ChannelIndex = index;
  const auto i = static_cast<std::size_t>(index);
  SetCaption(i < Names.size() ? std::string_view(Names[i]) : std::string_view(Names.front()));
}

void Tqe_DlgButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  std::int32_t index = ChannelIndex + 1;
  // The limits apply one after another, and the tightest wins: index 8 is reached only with Debug,
  // 7 only without an edition switch, and a room server goes from 2 back to 0.
  if (index > (Debug ? 8 : 7)) index = 0;
  if (RoomServer && index > 2) index = 0;
  if (MainVariantSwitchSet() && index > 6) index = 0;
  SetChannelIndex(index);
  if (focusChatInput) focusChatInput();
}

// ---- Tqe_ChannelPop ----

Tqe_ChannelPop::Tqe_ChannelPop() {
  Left = 160;
  Top = 412;
  Width = 90;
  Height = 170;
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add016");
}

namespace {

std::int32_t ChannelRowCount(bool room) { return room ? 3 : 8; }
// The three room rows start 100 pixels lower than the full list's, to match the panel that is
// drawn 100 pixels lower in room mode.
std::int32_t ChannelRowTop(bool room) { return room ? 114 : 14; }

// The row must lie below ChannelRowCount for the same mode, as nothing checks it here.
std::string_view ChannelRowName(bool room, std::int32_t row) {
  static constexpr std::string_view kFull[] = {"千里传音"_gbk, "传音入密"_gbk, "轻声细语"_gbk, "门派交谈"_gbk,
                                               "组织交谈"_gbk, "队伍交谈"_gbk, "好友交谈"_gbk, "客服中心"_gbk};
  static constexpr std::string_view kRoom[] = {"千里传音"_gbk, "桌频交谈"_gbk, "队伍交谈"_gbk};
  return room ? kRoom[row] : kFull[row];
}

}  // namespace

// Painting passes a row height of 16 and the click 18, the full pitch, so the two pixels between
// rows light nothing but still choose the row above them.
std::int32_t Tqe_ChannelPop::RowAt(std::int32_t x, std::int32_t y, std::int32_t rowHeight) const {
  const bool room = RoomList();
  for (std::int32_t i = 0; i < ChannelRowCount(room); ++i) {
    const std::int32_t rx = Left + 12, ry = Top + ChannelRowTop(room) + kChannelRowPitch * i;
    if (WidgetRect{rx, ry, rx + 64, ry + rowHeight}.Contains(x, y)) return i;
  }
  return -1;
}

void Tqe_ChannelPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const bool room = RoomList();
  const std::int32_t h = Height, w = Width;
  // The panel is put together from an upper and a lower piece of one picture. At height 170 the
  // full list draws source rows 0 to 130 at Top and 110 to 170 at Top + 130, which makes it 190
  // high; the room list's pieces overlap instead.
  if (room) {
    DrawMenuPictureClipped(Picture, PixelRect{0, 0, w, h - 100}, Left, Top + 100, true);
    DrawMenuPictureClipped(Picture, PixelRect{0, h - 80, w, h}, Left, Top + h - 55, true);
  } else {
    DrawMenuPictureClipped(Picture, PixelRect{0, 0, w, h - 40}, Left, Top, true);
    DrawMenuPictureClipped(Picture, PixelRect{0, h - 60, w, h}, Left, Top + h - 40, true);
  }
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY(), 16);
  for (std::int32_t i = 0; i < ChannelRowCount(room); ++i)
    DrawRowText(Left + 12, Top + ChannelRowTop(room) + kChannelRowPitch * i, ChannelRowName(room, i), i == hovered,
                0x07E0);
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tqe_ChannelPop::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  // The row is found from the menu handler's current mouse position, as the handler's own
  // arguments are ignored.
  const WidgetPoint mouse = MouseNow();
  const std::int32_t row = RowAt(mouse.x, mouse.y, kChannelRowPitch);
  if (row >= 0 && onChoose) onChoose(row);
}

// ---- Tqe_TalkerPop ----

Tqe_TalkerPop::Tqe_TalkerPop() {
  Left = 341;
  Top = 222;
  Width = 106;
  Height = 200;
  Picture = MenuPicture("ivt006");
}

// A partner already listed keeps both place and stored name. Names and Ids are parallel arrays
// with Count entries in use, so both shift together when an eleventh partner pushes out the
// oldest.
void Tqe_TalkerPop::AddTalker(std::int32_t id, std::string_view name) {
  for (std::uint32_t i = 0; i < Count; ++i)
    if (Ids[i] == id) return;
  if (Count == Names.size()) {
    std::move(Names.begin() + 1, Names.end(), Names.begin());
    std::move(Ids.begin() + 1, Ids.end(), Ids.begin());
    --Count;
  }
  Names[Count] = Bytes(name);
  Ids[Count] = id;
  ++Count;
}

std::int32_t Tqe_TalkerPop::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::uint32_t i = 0; i < Count; ++i) {
    const auto top = static_cast<std::int32_t>(Top + 12 + kTalkerRowPitch * i);
    if (WidgetRect{Left + 8, top, Left + 96, top + 16}.Contains(x, y)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void Tqe_TalkerPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::uint32_t i = 0; i < Count; ++i) {
    // Names of 12 bytes or more are shortened to at most 11 for display; a click still hands over
    // the full stored name.
    const Bytes shown = Names[i].size() >= 12 ? CutOnCharacter(Names[i], 11) : Names[i];
    DrawRowText(Left + 8, static_cast<std::int32_t>(Top + 12 + kTalkerRowPitch * i), shown,
                static_cast<std::int32_t>(i) == hovered, 2016);
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tqe_TalkerPop::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const WidgetPoint mouse = MouseNow();
  const std::int32_t row = RowAt(mouse.x, mouse.y);
  if (row >= 0 && onChoose) onChoose(Names[static_cast<std::size_t>(row)]);
}

}  // namespace xv

#include "ui/qe_editor.h"

namespace xv {

Tqe_SelectTalkerForm::Tqe_SelectTalkerForm() {
  Left = 300;
  Top = 150;
  Width = 205;
  Height = 142;
  LoadBorderStyle1();
  Picture = MenuPicture("ivt002");
  ListButton = &NewChild<Tqe_Button>();
  ListButton->Picture = MenuPicture("ivt005");
  ListButton->SetBounds(148, 50, 17, 20);
  ListButton->Enabled = true;
  ListButton->OnClick = [this] {
    if (showTalkerPop) showTalkerPop();
  };
  OkButton = &NewChild<Tqe_ModalButton>();
  OkButton->Picture = LetteredPicture("ivt003");
  OkButton->SetBounds(46, 93, 48, 20);
  OkButton->Enabled = true;
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_ModalButton>();
  CancelButton->Picture = LetteredPicture("ivt004");
  CancelButton->SetBounds(115, 93, 48, 20);
  CancelButton->Enabled = true;
  NameInput = &NewChild<Tqe_Editor>();
  NameInput->SetMaxLength(16);
  NameInput->Enabled = true;
  NameInput->FontColor = 0x0841;
  NameInput->SetBounds(43, 50, 100, 20);
  // Enter goes through the OK button's own press, so the keyboard and the mouse take the same path
  // to Confirm.
  NameInput->OnEnter = [this](std::uint16_t&, ShiftState) { OkButton->MouseLeftDown({}, 0, 0); };
}

void Tqe_SelectTalkerForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  TextLook look;
  look.width = 200;
  DrawSmallText(Left + 40, Top + 24, "请输入传音对象"_gbk, look);
}

void Tqe_SelectTalkerForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t x = handler.PaintMouseX() - Left, y = handler.PaintMouseY() - Top;
  // Transparent parts of the window's picture do not claim the mouse; the point is tested relative
  // to the picture's corner.
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY()) && MenuPictureOpaqueAt(Picture, x, y))
    handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tqe_SelectTalkerForm::ResetInput() {
  NameInput->Clear();
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(NameInput);
}

void Tqe_SelectTalkerForm::TakeName(std::string_view name) {
  NameInput->Clear();
  NameInput->SetText(name);
}

void Tqe_SelectTalkerForm::Confirm() {
  // The name is copied first, so a taker that clears or refills the input does not change what the
  // next taker receives. When none accepts, nothing happens.
  const Bytes name = NameInput->Text;
  for (const auto& taker : takers)
    if (taker && taker(name)) return;
}

}  // namespace xv
