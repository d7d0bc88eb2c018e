/*
 * Runs the game-room menu as a chain of modal windows, one per step, each replaced by the next
 * through OpenCasinoMenu. Step 1 picks the game kind and sends it; steps 2 to 13 collect the
 * settings of the table picked in the lobby. As each window is discarded, the answers are kept in
 * the lobby's Settings and CurrencyInUse, and later steps read them to choose where to go. The
 * path is 2, 3 for a private table, 4, then 7 for kind 3; other kinds go on to 9, then 11 or 13,
 * then a move-time step. Confirming the move time sends everything and closes the menu.
 */
#include "features/game_room/ods_casino_menu.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/game_room/ods_casino.h"
#include "screens/qe_command_form.h"
#include "features/game_room/room_pictures.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/ods_memo.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_editor.h"

namespace xv {
namespace {

using namespace xv::literals;

// Mahjong (kind 3) comes last, so that the other rows keep their kinds.
constexpr std::string_view kKindNames[] = {"围棋"_gbk, "象棋"_gbk, "五子棋"_gbk, "象棋麻将"_gbk, "步步高升"_gbk, "麻将"_gbk};
// Indexed by the 1-based row, so entry 0 is only filler. Row 3 gives kind 4 and row 6 gives kind
// 3; the order must match kKindNames.
constexpr int kKindOfRow[] = {0, 1, 2, 4, 5, 6, 3};
constexpr std::string_view kPublicPrivate[] = {"设定为公开台桌"_gbk, "设定为私人台桌"_gbk};
constexpr std::string_view kNotOpenYet = "此功能尚未开放"_gbk;
constexpr std::string_view kNoMessage = "桌长无讯息留言"_gbk;
// Both limits count bytes, not characters: a GBK Chinese character takes two, so the message holds
// at most 50 of them.
constexpr std::size_t kMessageMax = 100, kMenuPasswordBytes = 6;
constexpr std::uint16_t kPromptGreen = 0x0540, kPromptBlue = 0x001F, kHoverInk = 0x07E0, kHoverBack = 0xF800;

struct StepRow {
  std::uint8_t step;
  std::string_view prompt;
  std::int32_t left, top, width, height;
  const char* background;
  std::int32_t low, high, digits;  // number steps
};
// One row per step: prompt, window bounds, background and, for number steps, the accepted range
// and digit count. The range is repeated in the prompt text, so change both together. Step 13
// depends on the currency: Prompt, BuildLayout and ConfirmEntry work out its text, length and
// limits themselves and don't read them from this row.
constexpr StepRow kSteps[] = {
    {1, "请选择游戏类别"_gbk, 300, 110, 295, 326, "cwugon2", 0, 0, 0},
    {2, ""_gbk, 400, 160, 274, 184, "cwugon1", 0, 0, 0},
    {3, "请输入该桌通行密码"_gbk, 400, 160, 274, 184, "cwugon1", 0, 0, 0},
    {4, "请输入桌长说明"_gbk, 380, 150, 353, 217, "amuse21", 0, 0, 0},
    {5, "请输入下25手的总时间范围1分~15分"_gbk, 400, 160, 274, 184, "cwugon1", 1, 15, 2},
    {6, "请输入下10手的总时间范围1分~10分"_gbk, 400, 160, 274, 184, "cwugon1", 1, 10, 2},
    {7, "请输入此局出手秒数范围5秒~60秒"_gbk, 400, 160, 274, 184, "cwugon1", 5, 60, 2},
    {8, "请输入此局出手秒数范围5秒~60秒"_gbk, 400, 160, 274, 184, "cwugon1", 5, 60, 2},
    {9, "请选择筹码为何？"_gbk, 300, 110, 295, 326, "cwugon2", 0, 0, 0},
    {10, "请输入此局出手秒数范围5秒~10秒"_gbk, 400, 160, 274, 184, "cwugon1", 5, 10, 2},
    {11, "请选择该桌下注大小"_gbk, 300, 110, 295, 326, "cwugon2", 0, 0, 0},
    {12, "请输入此局出手秒数范围10秒~20秒"_gbk, 400, 160, 274, 184, "cwugon1", 10, 20, 2},
    {13, ""_gbk, 400, 160, 274, 184, "cwugon1", 0, 6000000, 7},
};

// Null for a step without a row; BuildLayout then creates no controls and Prompt is empty.
const StepRow* RowOf(int step) {
  for (const StepRow& r : kSteps)
    if (r.step == step) return &r;
  return nullptr;
}

// 0 without a lobby. Step 13 tests only for 1, so 0 gets the smaller 0 to 6000 range.
int Currency() {
  const TOds_Casino* lobby = Casino();
  return lobby != nullptr ? lobby->CurrencyInUse : 0;
}

// Strips spaces and control bytes at both ends and keeps those inside. The cast to unsigned
// matters: GBK lead bytes are above 127 and would count as negative, hence blank, where char is
// signed. GBK trail bytes start at 0x40, so the end scan can't split a character.
Bytes Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return Bytes(text.substr(b, e - b));
}

// The number typed, none for a blank entry or one that is no number.
std::optional<std::int64_t> TypedNumber(const Bytes& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  std::int64_t v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed, so "12a" gives none instead of 12; a number too big for 64
  // bits comes back as an error and gives none as well.
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

void MenuText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t width,
              std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, 20));
}

}  // namespace

// Null when no menu is registered, since a dynamic_cast of null stays null.
TOds_CasinoMenu* CasinoMenu() { return dynamic_cast<TOds_CasinoMenu*>(WindowInstance(RegisteredWindow::GameRoomMenu)); }

// Replaces the open menu, so there is at most one. The old window closes first because it has to
// leave the registry and give up modality before the new one takes both. It is often the caller,
// in the middle of ChooseRow or ConfirmEntry, so those must return after this call without
// touching their members.
TOds_CasinoMenu& OpenCasinoMenu(int step) {
  if (TOds_CasinoMenu* open = CasinoMenu()) open->CloseWindow();
  SetWindowInstance(RegisteredWindow::GameRoomMenu, std::make_unique<TOds_CasinoMenu>(step));
  TOds_CasinoMenu& menu = *CasinoMenu();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&menu);
  menu.FillAndShow();
  return menu;
}

void OpenGameRoomCommand() { OpenCasinoMenu(1); }

TOds_CasinoMenu::TOds_CasinoMenu(int step) : Step(static_cast<std::uint8_t>(step)) { BuildLayout(); }

TOds_CasinoMenu::~TOds_CasinoMenu() = default;

// Lays out the inherited scroll controls and adds the input control the step needs. Child
// coordinates are relative to the window. TextEditor, MessageMemo and NumberEditor stay null
// except for the one this step creates, and FillAndShow and ConfirmEntry rely on that.
void TOds_CasinoMenu::BuildLayout() {
  const StepRow* row = RowOf(Step);
  if (row == nullptr) return;
  SetBounds(row->left, row->top, row->width, row->height);
  Picture = MenuPicture(row->background);
  TrackPicture = MenuPicture("cwugon21");
  VisibleLines = 8;
  const auto place = [](Tqe_GrBasic* w, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    w->SetBounds(x, y, width, height);
  };
  place(CloseButton, Step == 2 ? 230 : 250, Step == 2 ? 10 : 13, 16, 16);
  place(UpButton, 250, 60, 15, 15);
  UpButton->Picture = MenuPicture("cwugon22");
  place(DownButton, 250, 280, 15, 15);
  DownButton->Picture = MenuPicture("cwugon23");
  place(Thumb, 251, 78, 13, 13);
  Thumb->Picture = MenuPicture("cwugon24");
  Thumb->MinPos = 78;
  // The thumb is 13 high, so at 261 it ends at 274, just above the down button at 280; at 78 it
  // starts below the up button, which ends at 75.
  Thumb->MaxPos = 261;
  if (!ListStep()) {
    UpButton->SetVisible(false);
    DownButton->SetVisible(false);
    Thumb->SetVisible(false);
  }
  // Entry steps are left through OK or Cancel; Cancel also gives up the picked table.
  if (EntryStep()) CloseButton->SetVisible(false);
  if (EntryStep() || Step == 4) {
    const bool memo = Step == 4;
    OKButton = &NewChild<Tqe_Button>();
    place(OKButton, memo ? 110 : 67, memo ? 164 : 127, 48, 20);
    OKButton->Picture = MenuPicture("yes001");
    OKButton->OnClick = [this] { ConfirmEntry(); };
    CancelButton = &NewChild<Tqe_Button>();
    place(CancelButton, memo ? 179 : 157, memo ? 164 : 127, 48, 20);
    CancelButton->Picture = MenuPicture("yes002");
    CancelButton->OnClick = [this] { CancelMenu(); };
    PromptPicture = MenuPicture(memo ? "amuse22" : "yes003");
  }
  const auto enter = [this](std::uint16_t&, ShiftState) { ConfirmEntry(); };
  if (Step == 3) {
    TextEditor = &NewChild<Tqe_Editor>();
    place(TextEditor, 60, 78, 136, 20);
    TextEditor->FontColor = 0xFFE0;
    TextEditor->SetMaxLength(static_cast<std::int32_t>(kMenuPasswordBytes));
    TextEditor->OnEnter = enter;
  } else if (Step == 4) {
    // The memo breaks its lines itself: Enter starts a new line, the OK button confirms.
    MessageMemo = &NewChild<TOds_Memo>();
    place(MessageMemo, 43, 56, 252, 100);
  } else if (EntryStep()) {
    NumberEditor = &NewChild<TOds_Editor>();
    place(NumberEditor, 60, 78, 136, 20);
    NumberEditor->FontColor = 0xFFE0;
    NumberEditor->SetDigitsOnly(1);
    // The length only limits the digits: 7 for 6000000, 4 for 6000. A value such as 9999 still
    // fits, so ConfirmEntry checks the range too.
    NumberEditor->SetMaxLength(Step == 13 ? (Currency() == 1 ? 7 : 4) : row->digits);
    NumberEditor->OnEnter = enter;
  }
}

// Builds the choice rows and shows the window; it runs after OpenCasinoMenu has registered it.
// Entry steps have no choices, and step 11 has none without a lobby, because its stake texts
// depend on the game kind and currency.
void TOds_CasinoMenu::FillAndShow() {
  Choices.clear();
  const TOds_Casino* lobby = Casino();
  if (Step == 1)
    for (std::string_view n : kKindNames) Choices.emplace_back(n);
  if (Step == 2)
    for (std::string_view n : kPublicPrivate) Choices.emplace_back(n);
  if (Step == 9) Choices = {Bytes(CasinoCurrencyName(1)), Bytes(CasinoCurrencyName(2))};
  if (Step == 11 && lobby != nullptr)
    for (int r = 1; r <= 4; ++r) Choices.emplace_back(CasinoStakeText(lobby->GameKind, lobby->CurrencyInUse, r));
  TotalLines = static_cast<std::int32_t>(Choices.size());
  DrawnRowCount = std::min(TotalLines, 8);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
    Tqe_GrBasic* input = TextEditor != nullptr     ? static_cast<Tqe_GrBasic*>(TextEditor)
                         : MessageMemo != nullptr  ? static_cast<Tqe_GrBasic*>(MessageMemo)
                         : NumberEditor != nullptr ? static_cast<Tqe_GrBasic*>(NumberEditor)
                                                   : nullptr;
    // Focus moves to the input last, after the window itself took focus, so that the player can
    // type at once.
    if (input != nullptr) handler->SetFocusControl(input);
  }
}

Bytes TOds_CasinoMenu::Prompt() const {
  if (Step == 13)
    return Bytes(Currency() == 1 ? "  请输入此局筹码      0~6000000两"_gbk : "  请输入此局筹码       0~6000两"_gbk);
  const StepRow* row = RowOf(Step);
  return row != nullptr ? Bytes(row->prompt) : Bytes();
}

void TOds_CasinoMenu::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  // Cleared on each click, so a click beside the rows at step 1 leaves no choice behind and
  // CloseWindow still restores the cursor.
  ChosenRow = -1;
  if (ListStep()) {
    // Rows are 25 pixels apart and 16 high, so a click in the gap picks nothing. At window y 140,
    // i is 2 (140 to 155) and an unscrolled list gives row 3. PaintAndHitTest uses the same bounds
    // for the hover colour; keep the two equal.
    for (int i = FirstDrawnRow; i < DrawnRowCount; ++i)
      if (x >= 100 && x <= 200 && y >= 90 + 25 * i && y <= 105 + 25 * i) ChosenRow = FirstLine + i + 1;
  } else if (Step == 2) {
    for (int i = 0; i < 2; ++i)
      if (x >= 81 && x <= 200 && y >= 65 + 35 * i && y <= 81 + 35 * i) ChosenRow = i + 1;
  }
  if (ChosenRow > 0) ChooseRow(ChosenRow);
}

// Takes a 1-based row and acts by step. ChosenRow is set first because CloseWindow reads it at
// step 1 to tell a choice from a cancelled menu.
void TOds_CasinoMenu::ChooseRow(int row) {
  ChosenRow = row;
  TOds_Casino* lobby = Casino();
  // The command menu keeps the chosen kind until the lobby's first page takes it.
  Tqe_CommandForm* commands = &CommandForm();
  switch (Step) {
    case 1: {
      if (row < 1 || row > 6) return;
      const int kind = kKindOfRow[row];
      // The body is the kind followed by 1: row 5 sends the bytes 6, 1.
      SendGameRoomCommand(22, std::string{static_cast<char>(kind), 1});
      if (commands != nullptr) commands->SetPendingValue(PendingFeature::GameRoom, kind);
      CloseWindow();
      return;
    }
    case 2:
      if (row < 1 || row > 2) return;
      if (lobby != nullptr) lobby->Settings.PrivateChoice = static_cast<std::uint8_t>(row);
      OpenCasinoMenu(row == 2 ? 3 : 4);
      return;
    case 9:
      // The second currency only shows a notice and leaves this step open, so the player can still
      // pick the first.
      if (row == 2) {
        GameRoomNote(kNotOpenYet);
        return;
      }
      if (row != 1) return;
      if (commands != nullptr) commands->SetPendingValue(PendingFeature::GameRoom, 0);
      if (lobby != nullptr) lobby->CurrencyInUse = 1;
      // Kinds 5 and 6 choose one of four fixed stakes; the others type an amount.
      OpenCasinoMenu(lobby != nullptr && (lobby->GameKind == 5 || lobby->GameKind == 6) ? 11 : 13);
      return;
    case 11:
      if (row < 1 || row > 4) return;
      if (commands != nullptr) commands->SetPendingValue(PendingFeature::GameRoom, 0);
      // Here the stake is the row number 1 to 4, whereas step 13 stores the typed amount in the
      // same field.
      if (lobby != nullptr) lobby->Settings.StakeValue = row;
      OpenCasinoMenu(lobby != nullptr && lobby->GameKind == 5 ? 10 : 12);
      return;
    default:
      return;
  }
}

// Handles OK and, in the single-line editors, Enter. Input that is refused leaves the step open;
// accepted input is stored in the lobby and leads to the next step, or to the final sends after a
// move time.
void TOds_CasinoMenu::ConfirmEntry() {
  TOds_Casino* lobby = Casino();
  if (Step == 3) {
    // A password of blanks is refused; padded, it would equal the six spaces that ConfirmEntry
    // stores for a public table.
    if (TextEditor == nullptr || Trim(TextEditor->Text).empty()) return;
    if (lobby != nullptr) {
      lobby->Settings.Password = TextEditor->Text.substr(0, std::min(TextEditor->Text.size(), kMenuPasswordBytes));
      // Pads to exactly six bytes: "ab" becomes "ab" and four spaces. The text was cut to six
      // before, so the subtraction can't go below zero.
      lobby->Settings.Password.append(kMenuPasswordBytes - lobby->Settings.Password.size(), ' ');
    }
    TextEditor->Clear();
    OpenCasinoMenu(4);
    return;
  }
  if (Step == 4) {
    Bytes message;
    if (MessageMemo != nullptr)
      for (const Bytes& line : MessageMemo->Lines) message += CensorText(Trim(line));
    // The memo lines were trimmed, censored and joined without a separator; the cut then falls on
    // a character boundary, as half a GBK character would garble the end.
    message = CutOnCharacter(message, kMessageMax);
    if (Trim(message).empty()) message = Bytes(kNoMessage);
    if (lobby != nullptr) lobby->Settings.TableMessage = message;
    // Kind 3 skips currency and stake, so the sends below use the values the lobby already holds
    // for them.
    OpenCasinoMenu(lobby != nullptr && lobby->GameKind == 3 ? 7 : 9);
    return;
  }
  if (NumberEditor == nullptr) return;
  const std::optional<std::int64_t> typed = TypedNumber(NumberEditor->Text);
  if (!typed) return;
  // Not null here: NumberEditor exists only if BuildLayout found the row of this step.
  const StepRow* row = RowOf(Step);
  const std::int64_t low = Step == 13 ? 0 : row->low;
  const std::int64_t high = Step == 13 ? (Currency() == 1 ? 6000000 : 6000) : row->high;
  // A number out of range empties the editor for another try, for example 12 at step 10, which
  // takes 5 to 10. Blank or non-numeric text has already returned above and stays as typed.
  if (*typed < low || *typed > high) {
    NumberEditor->Clear();
    return;
  }
  if (lobby == nullptr) return CloseWindow();
  if (Step == 13) {
    lobby->Settings.StakeValue = static_cast<std::int32_t>(*typed);
    // Leads to the move-time step of the kind: 1 to step 5, 2 to step 6, 4 to step 8. Kinds 3, 5
    // and 6 don't come through step 13.
    OpenCasinoMenu(lobby->GameKind + 4);
    return;
  }
  CasinoTableSettings& s = lobby->Settings;
  s.MoveTimeChoice = static_cast<std::uint8_t>(*typed);
  // A public table gets six spaces, which keeps the field at its fixed length and overwrites a
  // password typed earlier for a private one.
  if (s.PrivateChoice == 1) s.Password = Bytes(kMenuPasswordBytes, ' ');
  const auto send = [](int sub, const std::string& body) { SendGameRoomCommand(sub, body); };
  // One byte is enough for the stake, because steps 10 and 12 follow step 11, where it is a row
  // from 1 to 4. Table 9, row 3 and currency 1 give the bytes 9, 3, 1.
  const std::string tableStake{static_cast<char>(lobby->SelectedTable), static_cast<char>(s.StakeValue & 0xFF),
                               static_cast<char>(lobby->CurrencyInUse)};
  if (Step == 10) send(182, tableStake);
  if (Step == 12) send(188, tableStake);
  // Step 12 sends 188 alone, step 10 sends 182 and 193, and the other move-time steps send 193
  // alone.
  if (Step != 12) {
    std::string body{static_cast<char>(lobby->GameKind), static_cast<char>(lobby->SelectedTable),
                     static_cast<char>(lobby->CurrencyInUse)};
    // The stake goes out as four bytes, lowest first: 6000000 is 0x5B8D80 and becomes 80 8D 5B 00.
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((static_cast<std::uint32_t>(s.StakeValue) >> (8 * i)) & 0xFF));
    send(193, body);
  }
  // Must come after the password and move time are stored above, since it takes no arguments and
  // works from the lobby's own state.
  lobby->SendTableSettings();
  lobby->SettingsChosen = true;
  lobby->Browsing = false;
  CloseWindow();
}

// Drops the picked table, so the lobby has no selection; answers already stored in Settings
// remain.
void TOds_CasinoMenu::CancelMenu() {
  if (TOds_Casino* lobby = Casino()) lobby->SelectedTable = 0;
  CloseWindow();
}

void TOds_CasinoMenu::CloseWindow() {
  // Leaving the registry comes first: from here CasinoMenu() gives null and a successor can
  // register. The local pointer now owns the window and keeps it alive to the end of this method.
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::GameRoomMenu);
  // Left at the first step without entering the room: the suspended cursor comes back.
  const bool restore = Step == 1 && ChosenRow < 1;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  if (restore && CasinoPortSet().restoreCursor) CasinoPortSet().restoreCursor(true);
  if (self == nullptr) return;
  // Ownership goes to the handler's queue because this call often comes from the window's own
  // click or Enter code, which still has to return through it.
  if (Tqe_MenuHandler* handler = MenuHandler())
    handler->QueueFree(std::move(self));
}

// Draws the background, the prompt and the step's extra picture; the choice rows are drawn in
// PaintAndHitTest, which knows the mouse position.
void TOds_CasinoMenu::Paint() {
  DrawRoomPicture(Picture, Left, Top, false);
  const Bytes prompt = Prompt();
  switch (Step) {
    case 1:
      DrawRoomPicture(TrackPicture, Left + 258, Top + 85, true);
      MenuText(Left + 84, Top + 45, prompt, kPromptGreen, 116);
      break;
    case 9:
    case 11:
      DrawRoomPicture(TrackPicture, Left + 258, Top + 85, true);
      MenuText(Left + 64, Top + 50, prompt, kPromptGreen, 148);
      break;
    case 3:
      DrawRoomPicture(PromptPicture, Left + 60, Top + 80, true);
      MenuText(Left + 64, Top + 50, prompt, kPromptBlue, 148);
      break;
    case 4:
      DrawRoomPicture(PromptPicture, Left + 46, Top + 56, true);
      MenuText(Left + 120, Top + 30, prompt, kPromptBlue, 148);
      break;
    default:
      if (EntryStep()) {
        DrawRoomPicture(PromptPicture, Left + 60, Top + 80, true);
        MenuText(Left + 64, Top + 30, prompt, kPromptBlue, 148);
      }
      break;
  }
}

void TOds_CasinoMenu::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  if (ListStep()) {
    for (int i = FirstDrawnRow; i < DrawnRowCount; ++i) {
      const std::size_t n = static_cast<std::size_t>(FirstLine + i);
      // The scroll offset can move the drawn rows past the end of the list, so the index is
      // checked before use.
      if (n >= Choices.size()) break;
      const bool hover = mx >= 100 && mx <= 200 && my >= 90 + 25 * i && my <= 105 + 25 * i;
      // Centres the row at 8 pixels a byte, 16 for a GBK character, less 16 more. A four-byte name
      // in the 295-wide window starts at (295 - 32 - 16) / 2 = 123.
      const std::int32_t x = (Width - 8 * static_cast<std::int32_t>(Choices[n].size()) - 16) / 2;
      MenuText(Left + x, Top + 90 + 25 * i, Choices[n], hover ? kHoverInk : kPromptBlue, Step == 1 ? 116 : 232,
               hover ? kHoverBack : 0);
    }
  } else if (Step == 2) {
    for (int i = 0; i < 2 && i < static_cast<int>(Choices.size()); ++i) {
      const bool hover = mx >= 81 && mx <= 200 && my >= 65 + 35 * i && my <= 81 + 35 * i;
      MenuText(Left + 81, Top + 65 + 35 * i, Choices[static_cast<std::size_t>(i)], hover ? kHoverInk : kPromptBlue, 148,
               hover ? kHoverBack : 0);
    }
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The base form runs last; run before Paint, whatever it draws would be covered by the
  // background picture.
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
