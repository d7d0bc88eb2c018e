/*
 * Runs one small yes/no dialog that can ask three different questions. An opener gets the shared
 * window from EnsureSmallConfirm and calls ShowKind; the stored Kind and Value then decide what is
 * painted, whether a click toggles an option and which request OK sends. PaintAndHitTest calls
 * ShowKind again on each visible pass, so ShowKind must stay harmless when repeated. Confirm ends
 * in Cancel, which puts temporary state back and frees the window in one place.
 */
#include "features/event_windows/rov_ok_cancel_form.h"

#include <array>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "features/event_windows/choice_rows.h"
#include "features/event_windows/window_lifetime.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {


// Index 0 holds technique 1, so the order here must match the numbers sent with the request.
constexpr std::array<std::string_view, 5> kTechniqueNames = {"抗流血"_gbk, "抗混乱"_gbk, "抗麻痹"_gbk, "抗内伤"_gbk,
                                                             "抗一般毒"_gbk};
constexpr std::int32_t kConfirmTextX = 26, kConfirmTextY = 25, kConfirmLineStep = 20, kConfirmWrap = 200;
constexpr std::int32_t kOptionBoxRight = 194, kOptionBoxHeight = 16;
constexpr std::uint16_t kConfirmTextColour = 2113, kHoverBack = 2016, kHoverText = 31;
// The dialog shows the background's rows 0..49 and, 50 pixels lower, its rows 160..239.
constexpr std::int32_t kTopCut = 50, kBottomCutFrom = 160, kBottomCutTo = 240;
constexpr std::int32_t kTechniqueCursor = 102;
constexpr std::string_view kTechniqueCursorFile = "cursor\\cur29_02.ani";

// This slot owns the dialog; SmallConfirm and the window manager get a plain pointer. An empty
// slot means that no dialog exists.
std::unique_ptr<Trov_OkCancelForm>& ConfirmSlot() {
  static std::unique_ptr<Trov_OkCancelForm> dialog;
  return dialog;
}

// A back of 0 selects transparent drawing, so colour 0 cannot be used as a solid background here.
void DrawConfirmText(std::int32_t x, std::int32_t y, std::uint16_t font, std::uint16_t back, std::string_view text) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, 0, font, back, kConfirmWrap, kConfirmLineStep, text, GameBackSurface(), back == 0 ? 1 : 0);
}

// Without a control bar both options read as off. A flag counts as on when it is exactly 1.
Bytes OptionLine(std::int32_t line) {
  const Tqe_ControlForm* bar = ControlForm();
  if (line == 0) return Bytes(bar != nullptr && bar->ReinforceFlag == 1 ? "战斗中(增援)"_gbk : "战斗中(不增援)"_gbk);
  return Bytes(bar != nullptr && bar->ActiveFlag == 1 ? "行动状态(主动)"_gbk : "行动状态(被动)"_gbk);
}

void SetSpinAllowed(bool allowed) {
  if (const auto& hook = SmallConfirmPortSet().setSpinAllowed) hook(allowed);
}

}  // namespace

// Takes 1 to 5: technique 5 reads index 4, while 0 and 6 give an empty name, which Paint would
// show as empty brackets.
std::string_view TechniqueName(std::int32_t technique) {
  if (technique < 1 || technique > static_cast<std::int32_t>(kTechniqueNames.size())) return {};
  return kTechniqueNames[static_cast<std::size_t>(technique - 1)];
}

SmallConfirmPorts& SmallConfirmPortSet() {
  static SmallConfirmPorts ports;
  return ports;
}

Trov_OkCancelForm::Trov_OkCancelForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = MenuPicture("ash002");
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(50, 80, 48, 20);
  OkButton->Picture = MenuPicture("flw002");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(142, 80, 48, 20);
  CancelButton->Picture = MenuPicture("flw003");
  CancelButton->OnClick = [this] { Cancel(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(214, 8, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { Cancel(); };
}

// Besides opening, this renews focus and modality on each paint. For the bet it also forbids
// spinning again each time, and Cancel lifts that.
void Trov_OkCancelForm::ShowKind(SmallConfirmKind kind, std::uint8_t style, std::int32_t value) {
  Kind = kind;
  Style = style;
  Value = value;
  if (kind == SmallConfirmKind::Gamble) SetSpinAllowed(false);
  ShowFocusedAndModal(*this);
}

void Trov_OkCancelForm::Paint() {
  if (Picture > 0 && CachePicDBExists()) {
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 0, Width, kTopCut}, Left, Top, true);
    // The lower piece covers window rows 50 to 129, which puts the OK and Cancel buttons at rows
    // 80 to 99 on it.
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, kBottomCutFrom, Width, kBottomCutTo}, Left,
                                    Top + kTopCut, true);
  }
  const std::int32_t x = Left + kConfirmTextX, y = Top + kConfirmTextY;
  switch (Kind) {
    case SmallConfirmKind::TechniquePoint:
      DrawConfirmText(x, y, kConfirmTextColour, 0,
                      Bytes("确定增加「"_gbk) + Bytes(TechniqueName(Value)) + Bytes("」"_gbk) + Bytes("属性"_gbk) +
                          Bytes("的点数"_gbk) + Bytes("？"_gbk));
      break;
    case SmallConfirmKind::BattleOptions:
      for (std::int32_t line = 0; line < 2; ++line)
        DrawConfirmText(x, y + kConfirmLineStep * line, kConfirmTextColour, 0, OptionLine(line));
      break;
    case SmallConfirmKind::Gamble:
      DrawConfirmText(x, y, kConfirmTextColour, 0, "赌大小输了将没收奖励！是否愿意「赌大小」？"_gbk);
      break;
  }
}

std::int32_t Trov_OkCancelForm::OptionLineAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t line = 0; line < 2; ++line) {
    const std::int32_t top = Top + kConfirmTextY + kConfirmLineStep * line;
    if (x >= Left + kConfirmTextX && x <= Left + kOptionBoxRight && y >= top && y <= top + kOptionBoxHeight)
      return line;
  }
  return -1;
}

void Trov_OkCancelForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  ShowKind(Kind, Style, Value);
  Paint();
  if (Kind == SmallConfirmKind::BattleOptions) {
    // The line under the mouse is drawn a second time over the plain one; its background is not 0,
    // so it is solid and covers the first drawing.
    const std::int32_t line = OptionLineAt(handler.PaintMouseX(), handler.PaintMouseY());
    if (line >= 0)
      DrawConfirmText(Left + kConfirmTextX, Top + kConfirmTextY + kConfirmLineStep * line, kHoverText, kHoverBack,
                      OptionLine(line));
  }
  OkButton->SetVisible(ButtonsVisible != 0);
  CancelButton->SetVisible(ButtonsVisible != 0);
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_OkCancelForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Kind != SmallConfirmKind::BattleOptions) return;
  Tqe_ControlForm* bar = ControlForm();
  if (bar == nullptr) return;
  const std::int32_t line = OptionLineAt(x, y);
  // The bar's own flags change at once, so the next paint shows the new wording, but nothing is
  // sent before OK. Any value other than 1 turns into 1.
  if (line == 0) bar->ReinforceFlag = bar->ReinforceFlag == 1 ? 0 : 1;
  if (line == 1) bar->ActiveFlag = bar->ActiveFlag == 1 ? 0 : 1;
}

// Sends the request of the current kind and then leaves through Cancel, so the window is gone when
// this returns.
void Trov_OkCancelForm::Confirm() {
  using choice_rows::Request;
  switch (Kind) {
    case SmallConfirmKind::TechniquePoint:
      choice_rows::Send(Request{0x31, 0x1E}.Byte(Value));
      // After the request the cursor goes into target mode and the scene's timed action starts at
      // the current frame time. Either step is skipped when its object does not exist.
      if (Tqe_Cursor* cursor = GameCursor()) {
        cursor->LoadCursorFile(kTechniqueCursor, kTechniqueCursorFile);
        cursor->SetKind(kTechniqueCursor);
        cursor->SetTargetMode(true);
      }
      if (Tqe_SceneCtrl* scene = SceneCtrl()) {
        scene->TimedActionTick = FrameClock;
        scene->TimedActionOn = 1;
      }
      break;
    case SmallConfirmKind::BattleOptions:
      // The flags must be read before the Cancel below, which overwrites them with the saved pair.
      if (const Tqe_ControlForm* bar = ControlForm())
        choice_rows::Send(Request{0x9B, 0x3F}.Byte(bar->ReinforceFlag).Byte(bar->ActiveFlag));
      break;
    case SmallConfirmKind::Gamble:
      choice_rows::Send(Request{0x31, 0x41}.Byte(Value));
      break;
  }
  // Kind 1's flags go back to the saved ones too: the server's answer sets the new values.
  Cancel();
}

// Also the last step of Confirm, so spinning is allowed again after OK as well as after a refusal.
// The window is freed at the end; no member may be used after that.
void Trov_OkCancelForm::Cancel() {
  if (Kind == SmallConfirmKind::BattleOptions) {
    if (Tqe_ControlForm* bar = ControlForm()) {
      bar->ReinforceFlag = SavedReinforce;
      bar->ActiveFlag = SavedActive;
    }
  }
  if (Kind == SmallConfirmKind::Gamble) SetSpinAllowed(true);
  FreeClosedWindow(std::move(ConfirmSlot()));
}

Trov_OkCancelForm* SmallConfirm() { return ConfirmSlot().get(); }

// The slot is filled before the window is added, because the manager receives the pointer held
// there. An existing dialog is returned as it is and not added twice.
Trov_OkCancelForm& EnsureSmallConfirm() {
  if (ConfirmSlot() == nullptr) {
    ConfirmSlot() = std::make_unique<Trov_OkCancelForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ConfirmSlot().get());
  }
  return *ConfirmSlot();
}

// The flags are saved before the dialog is shown, since clicks on its lines change the bar
// directly and Cancel needs the earlier values.
void OpenBattleOptionsConfirm() {
  Trov_OkCancelForm& dialog = EnsureSmallConfirm();
  if (const Tqe_ControlForm* bar = ControlForm()) {
    dialog.SavedReinforce = bar->ReinforceFlag;
    dialog.SavedActive = bar->ActiveFlag;
  }
  dialog.ShowKind(SmallConfirmKind::BattleOptions, 1, 0);
}

}  // namespace xv
