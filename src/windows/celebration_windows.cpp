/*
 * Runs two modal windows: one moves attribute points between seven rows under rules that depend on
 * a mode, the other shows ten names under a title. For the first, CreateTransmigrationForm makes
 * the window, Open supplies the opening values, mode and free points, and ShowModal displays it.
 * The step handlers then shift single points between a row and the free row, and ConfirmClick
 * sends the result once no point is left. The board does everything in OpenTenBoard, from title
 * check to focus. Each window lives in its own static instance, and making a new one closes the
 * old.
 */
#include "windows/celebration_windows.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "core/text_tables_events.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "windows/window_closing.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kRowX = 180, kFirstRowY = 68, kRowStep = 34;
constexpr std::int32_t kPlusX = 216, kMinusX = 247, kStepSize = 15;
constexpr std::uint16_t kValueColour = 2113;
constexpr std::int32_t kHighest = 100, kHighestMode7 = 90, kHighestMode3 = 60;
// Mode 3 lowers nothing to 15 and below; mode 11 keeps every value within 15..30.
constexpr std::int32_t kLowestMode3 = 15, kLowestMode11 = 15, kHighestMode11 = 30;
// Below this opening value (and current value) a row is never lowered.
constexpr std::int32_t kLowerFrom = 16;
constexpr std::int32_t kBoardLeftColumn = 77, kBoardRightColumn = 297, kBoardFirstRow = 132, kBoardRowStep = 28;
constexpr std::string_view kNoSectTitle = "无 门 派"_gbk;

// In these modes a reset gives back one free point and DecreaseClick refuses to lower a row, so
// that point can only be added.
bool ModeHandsOutOnePoint(std::uint8_t mode) { return mode == 5 || mode == 6 || mode == 7 || mode == 9; }

std::unique_ptr<TLFTransmigration>& TransmigrationInstance() {
  static std::unique_ptr<TLFTransmigration> instance;
  return instance;
}

std::unique_ptr<TOds_TenBoard>& TenBoardInstance() {
  static std::unique_ptr<TOds_TenBoard> instance;
  return instance;
}

}  // namespace


TLFTransmigration::TLFTransmigration() {
  SetBounds(250, 50, 411, 368);
  Picture = MenuPicture("bne001");
  const auto button = [this](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(x, y, w, h);
    b.Picture = MenuPicture(picture);
    return &b;
  };
  ConfirmButton = button("Saf001", 88, 347, 56, 30);
  ConfirmButton->OnClick = [this] { ConfirmClick(); };
  ResetButton = button("Saf002", 185, 347, 56, 30);
  ResetButton->OnClick = [this] { ResetClick(); };
  for (int r = 0; r < kAttributes; ++r) {
    const std::int32_t y = kFirstRowY + kRowStep * r;
    Tqe_Button* plus = button("new005", kPlusX, y, kStepSize, kStepSize);
    // r is captured by value; a reference to the loop variable would dangle by the time of a
    // click.
    plus->OnClick = [this, r] { IncreaseClick(r); };
    Tqe_Button* minus = button("new006", kMinusX, y, kStepSize, kStepSize);
    minus->OnClick = [this, r] { DecreaseClick(r); };
    StepButtons[static_cast<std::size_t>(r)] = plus;
    StepButtons[static_cast<std::size_t>(r + kAttributes)] = minus;
  }
  CloseButton = button("cls002", 300, 20, 20, 20);
  CloseButton->OnClick = [this] { CloseClick(); };
  // Without an own character the rows show 0 until Open fills them.
  const Tqe_Role* role = Role();
  const std::array<std::uint8_t, kAttributes> own =
      role != nullptr ? std::array<std::uint8_t, kAttributes>{role->Strength, role->Courage,  role->Insight,
                                                              role->Fortune,  role->Composure, role->Agility,
                                                              role->Constitution}
                      : std::array<std::uint8_t, kAttributes>{};
  // Runs one past the attributes to place the free row as well, at y 68 + 34 * 7 = 306.
  for (int r = 0; r <= kAttributes; ++r) {
    Row& row = Rows[static_cast<std::size_t>(r)];
    row.Value = r < kAttributes ? own[static_cast<std::size_t>(r)] : 0;
    row.X = kRowX;
    row.Y = kFirstRowY + kRowStep * r;
  }
}

void TLFTransmigration::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TLFTransmigration::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  if (ChineseExists())
    for (const Row& row : Rows)
      Chinese().DrawString(Left + row.X - 5, Top + row.Y, 0, kValueColour, 0, 150, 20, std::to_string(row.Value),
                           GameBackSurface(), 1);
  Tqe_Form::PaintAndHitTest(handler);
}

void TLFTransmigration::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Has to run before any step can work: until then the opening values are 0, so StepAllowed refuses
// both directions.
void TLFTransmigration::Open(const RebirthValues& values, std::uint8_t mode, std::int32_t freePoints) {
  for (int r = 0; r < kAttributes; ++r) {
    const auto i = static_cast<std::size_t>(r);
    Rows[i].Value = StartValues[i] = values[i];
  }
  Mode = mode;
  Rows[kFreeRow].Value = freePoints;
}

bool TLFTransmigration::StepAllowed(int row, bool increase) const {
  if (row < 0 || row >= kAttributes) return false;
  const std::int32_t o = StartValues[static_cast<std::size_t>(row)], v = ValueOf(row);
  // The integer part of 0.4 x o up to 25, of 0.2 x o above.
  const std::int32_t span = o <= 25 ? o * 4 / 10 : o * 2 / 10;
  if (increase) return v + 1 <= o + span;
  // An opening 20 has span 8, which would reach down to 12, but a value of 15 is no longer
  // lowered, so 15 is the real floor. An opening 30 has span 6 and stops at 24.
  return o >= kLowerFrom && v >= kLowerFrom && v - 1 >= o - span;
}

void TLFTransmigration::IncreaseClick(int row) {
  if (row < 0 || row >= kAttributes) return;
  std::int32_t& value = Rows[static_cast<std::size_t>(row)].Value;
  std::int32_t& free = Rows[kFreeRow].Value;
  if (Mode == 7 && value >= kHighestMode7) return;
  // Mode 11 skips the span and relies on its fixed range, tested further down.
  if (Mode != 11 && !StepAllowed(row, true)) return;
  if (free <= 0 || value >= kHighest) return;
  // Mode 3 allows a single move: DecreaseClick frees one point, this spends it and hides all step
  // buttons. For example 20 and 30 become 19 and 31, and only ResetClick lets the player try
  // again.
  if (Mode == 3) {
    if (value >= kHighestMode3 || free != 1) return;
    ++value;
    free = 0;
    ShowStepButtons(false);
    return;
  }
  // Tested before the step, so 29 may still become 30, and a value under 15 cannot be raised at
  // all.
  if (Mode == 11 && (value < kLowestMode11 || value >= kHighestMode11)) return;
  ++value;
  --free;
}

void TLFTransmigration::DecreaseClick(int row) {
  if (row < 0 || row >= kAttributes) return;
  std::int32_t& value = Rows[static_cast<std::size_t>(row)].Value;
  std::int32_t& free = Rows[kFreeRow].Value;
  // Comes before the note below, so a row that could not be lowered anyway stays silent in the
  // modes that forbid lowering.
  if (Mode != 11 && !StepAllowed(row, false)) return;
  if (ModeHandsOutOnePoint(Mode)) {
    AddStageNote("无法使用"_gbk);
    return;
  }
  if (Mode == 3) {
    if (value <= kLowestMode3 || free != 0) return;
    --value;
    free = 1;
    return;
  }
  if (Mode == 11 && (value <= kLowestMode11 || value > kHighestMode11)) return;
  --value;
  ++free;
}

void TLFTransmigration::ResetClick() {
  for (int r = 0; r < kAttributes; ++r) Rows[static_cast<std::size_t>(r)].Value = StartValues[static_cast<std::size_t>(r)];
  // The count follows from the mode, not from the number given to Open. Mode 10 also gets one
  // point, though its rows may be lowered.
  Rows[kFreeRow].Value = ModeHandsOutOnePoint(Mode) || Mode == 10 ? 1 : 0;
  if (Mode == 3) ShowStepButtons(true);
}

void TLFTransmigration::ConfirmClick() {
  if (FreePoints() > 0) {
    if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage("属性点未分配完毕"_gbk);
    return;
  }
  if (Tqe_MsgSender* sender = ListSender()) sender->SendRebirthPoints(Values(), Mode);
}

void TLFTransmigration::CloseClick() { CloseTransmigrationForm(); }

RebirthValues TLFTransmigration::Values() const {
  RebirthValues values{};
  // Raising stops at 100, so a raised value fits the byte whole.
  for (int r = 0; r < kAttributes; ++r)
    values[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(ValueOf(r) & 0xFF);
  return values;
}

void TLFTransmigration::ShowStepButtons(bool shown) {
  for (Tqe_Button* button : StepButtons)
    if (button != nullptr) button->SetVisible(shown);
}

TLFTransmigration* TransmigrationForm() { return TransmigrationInstance().get(); }

TLFTransmigration& CreateTransmigrationForm() {
  // Closing first takes the old window out of the manager before the instance is replaced. The new
  // one is registered but not shown; that is left to ShowModal.
  CloseTransmigrationForm();
  TransmigrationInstance() = std::make_unique<TLFTransmigration>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(TransmigrationInstance().get());
  return *TransmigrationInstance();
}

void CloseTransmigrationForm() { CloseWindowOf(TransmigrationInstance()); }

TOds_TenBoard* TenBoard() { return TenBoardInstance().get(); }

TOds_TenBoard::TOds_TenBoard(std::uint8_t kind) : Kind(kind), Title(TitleOf(kind)) {
  SetBounds(220, 85, 735, 407);
  Picture = MenuPicture("ten001");
  for (int i = 0; i < kEntries; ++i) {
    TOds_Label& label = NewChild<TOds_Label>();
    // Entries fill the left column first: entry 7 sits in the right one at y 132 + 28 * 2 = 188.
    label.SetBounds(i < 5 ? kBoardLeftColumn : kBoardRightColumn, kBoardFirstRow + kBoardRowStep * (i % 5), 144, 20);
    label.SetFontColor(0xFFFF);
    label.SetBackColor(0);
    label.SetShowHint(true);
    Labels[static_cast<std::size_t>(i)] = &label;
  }
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(446, 29, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [] { CloseTenBoard(); };
  CloseButton = &close;
  // OpenTenBoard copies into these ten slots without growing the vector.
  Entries.resize(kEntries);
}

std::string_view TOds_TenBoard::TitleOf(int kind) {
  // The name tables count from 0, so kind 1 reads index 0 and kind 21 the first sect. An empty
  // title tells OpenTenBoard to refuse the kind.
  if (TopTenBoardNames.Contains(kind - 1)) return TopTenBoardNames[kind - 1];
  if (SectBoardNames.Contains(kind - 21)) return SectBoardNames[kind - 21];
  switch (kind) {
    case 37: return kNoSectTitle;
    case 39: return "十大金头脑"_gbk;
    case 40: return "十大名官"_gbk;
    default: return {};
  }
}

void TOds_TenBoard::FillLabels() {
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    // Slots past the end of Entries get a blank entry, which clears the label's old name and hint.
    const TopTenEntry entry = i < Entries.size() ? Entries[i] : TopTenEntry{};
    Labels[i]->SetCaption(entry.Name);
    Labels[i]->SetHint(entry.Value != 0 ? std::to_string(entry.Value) : std::string());
  }
}

void TOds_TenBoard::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const auto length = static_cast<std::int32_t>(Title.size());
  // Centres the title in 167 pixels at 8 per byte, a Chinese character being two bytes in GBK.
  // Five characters take 80, so the text starts at Left + 170 + 43.
  DrawLargeText(Left + 170 + (167 - 8 * length) / 2, Top + 90, Title, LineLook(0xFFFF, 300));
  // Repeated at each paint, so a change to Entries shows without another call.
  FillLabels();
}

void TOds_TenBoard::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

TOds_TenBoard* OpenTenBoard(std::uint8_t kind, const std::vector<TopTenEntry>& entries) {
  // Checked before the close, so an unknown kind leaves a board that is already open in place.
  if (TOds_TenBoard::TitleOf(kind).empty()) return nullptr;
  CloseTenBoard();
  TenBoardInstance() = std::make_unique<TOds_TenBoard>(kind);
  TOds_TenBoard& board = *TenBoardInstance();
  // Entries beyond the tenth are ignored, and a shorter list leaves the remaining slots blank.
  std::copy_n(entries.begin(), std::min<std::size_t>(entries.size(), TOds_TenBoard::kEntries), board.Entries.begin());
  board.FillLabels();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(&board);
    board.SetVisible(true);
    handler->SetFocusControl(&board);
    handler->SetModal(true, &board);
  }
  return &board;
}

void CloseTenBoard() { CloseWindowOf(TenBoardInstance()); }


}  // namespace xv
