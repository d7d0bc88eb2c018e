/*
 * Draws and runs the sign-up window for twenty numbered contest teams, turning clicks into short
 * requests queued for the server. One board exists at a time in a static cell; ShowKingForm
 * creates it, and the buttons, prompts and callbacks find it again through KingForm. A click
 * becomes a team row or a command, the command checks the player's state against the shared team
 * list, and a prompt may follow whose answer re-enters the board. The team list is read here but
 * not changed, so a request shows no effect until that list is updated elsewhere. Typed passwords
 * are wiped on the way out of each step.
 */
#include "features/prizes/xv_king_form.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/small_utils.h"
#include "messages/contest_standing_rows.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/choice_list_table.h"
#include "windows/window_closing.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// Offsets are from the window's corner. Rows start 21 pixels apart but are 16 high, so the 5
// pixels between two rows belong to neither.
constexpr std::int32_t kTeamRowTop = 80, kTeamRowStep = 21, kTeamRowHeight = 16, kTeamRowLeft = 45, kTeamRowRight = 450;
// Command j starts at 52 + 114 * j, giving 52, 166, 280 and 394. Paint and MouseLeftDown both use
// these values, which keeps each label under its click area.
constexpr std::int32_t kCommandLeft = 52, kCommandStep = 114, kCommandTop = 404, kCommandWidth = 75, kCommandHeight = 20;
constexpr std::int32_t kPasswordBytes = 8, kNameBytes = 16, kSecondMemberChars = 19, kFullPartySize = 4;
constexpr std::uint8_t kMembersListKind = 20;
constexpr std::uint16_t kTitleInk = 2047, kCommandInk = 2016, kHeadInk = 0xFE04, kRowInk = 0xFFFF, kOwnRowBack = 31;
constexpr std::uint16_t kHoverInk = 0xFFE0, kHoverBack = 0xF800;
constexpr std::uint8_t kBold = 1;

constexpr std::array<std::string_view, 4> ChampionTeamCommands{"成立队伍"_gbk, "加入队伍"_gbk, "脱离队伍"_gbk,
                                                               "队员查询"_gbk};

// The cell owns the board. The menu handler gets a plain pointer to it, so the board has to be
// closed through Close and not by resetting the cell directly.
std::unique_ptr<TXV_KingForm>& KingFormCell() {
  static std::unique_ptr<TXV_KingForm> cell;
  return cell;
}

// Team numbers start at 1 and the array at 0. Passing 0 would wrap to a huge index, so callers
// must rule it out first.
const ChampionTeam& Team(std::int32_t n) { return ChampionTeams()[static_cast<std::size_t>(n - 1)]; }
// Slot 0 holds the leader, and a team without a leader counts as not founded even if other slots
// were filled.
bool TeamExists(std::int32_t n) { return !Team(n).Members[0].empty(); }

// Counts filled slots wherever they stand, leader included, so gaps between members do not matter.
std::int32_t MemberCountOf(const ChampionTeam& team) {
  return static_cast<std::int32_t>(std::count_if(team.Members.begin(), team.Members.end(), [](const Bytes& m) { return !m.empty(); }));
}

Bytes OwnName() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->GetName() : Bytes();
}

// The first team (by number) that lists the name among its members, 0 for none.
std::int32_t TeamListing(const Bytes& name) {
  for (std::int32_t n = 1; n <= TXV_KingForm::kRows; ++n) {
    const auto& members = Team(n).Members;
    if (std::find(members.begin(), members.end(), name) != members.end()) return n;
  }
  return 0;
}

// Looks at the leader slot alone, unlike TeamListing, which accepts a name in any slot.
bool LeadsATeam(const Bytes& name) {
  for (std::int32_t n = 1; n <= TXV_KingForm::kRows; ++n)
    if (Team(n).Members[0] == name) return true;
  return false;
}

// The length checks in the password handlers run on this filtered result, not on the raw typed
// text.
Bytes Filtered(const Bytes& text) {
  if (const Tqe_ControlForm* control = ControlForm()) return control->CensorText(text, UpcaseLatin(text));
  return CensorText(text);
}

void Note(std::string_view text) { AddStageNote(text, 0); }

// The request's bytes, queued, then wiped: the only copy a password reaches.
void QueueRequest(Bytes request) {
  // Without a stage controller the request is dropped, yet its bytes are still wiped.
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(request);
  WipeBytes(request.data(), request.size());
}

// Overwrites before clearing, because clear() alone resets the length and can leave the characters
// in the buffer.
void Wiped(Bytes& secret) {
  WipeBytes(secret.data(), secret.size());
  secret.clear();
}

// The prompt is shared with other screens, so the length set here stays in force until the answer
// handler calls RestorePromptLength. If there is no prompt, the answer is not called.
void AskKingText(std::string_view question, std::int32_t maxBytes, TextPromptAnswer answer) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->PlainEditor->SetMaxLength(maxBytes);
  prompt->AskText(question, std::move(answer));
}

// A password is typed masked; the prompt keeps nothing of it once answered.
void AskKingPassword(std::string_view question, void (TXV_KingForm::*answer)(bool, const Bytes&)) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskSecret(question, kPasswordBytes, [answer](bool ok, const Bytes& text) {
    // The text is copied before EndSecret, so the answer does not depend on what the prompt still
    // holds. The board is looked up again because it may have closed while the prompt was open.
    Bytes typed = text;
    if (Tqe_TextInputForm* form = TextInputForm()) form->EndSecret();
    if (TXV_KingForm* board = KingForm()) (board->*answer)(ok, typed);
    Wiped(typed);
  });
}

void RestorePromptLength() {
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->PlainEditor->SetMaxLength(kNameBytes);
}

// Right-aligns text by counting 8 pixels per character: with a right edge of 72, "7" starts at 64
// and "12" at 56.
std::int32_t NumberLeft(std::int32_t right, std::size_t digits) { return right - 8 * static_cast<std::int32_t>(digits); }

// The dots go on before the cut, so a full 16-byte name plus three dots just fits the limit of 19.
Bytes SecondMemberText(const ChampionTeam& team) { return CutOnCharacter(team.Members[1] + "...", kSecondMemberChars); }

}  // namespace

TXV_KingForm* KingForm() { return KingFormCell().get(); }

void ShowKingForm(bool create) {
  auto& cell = KingFormCell();
  if (!cell) {
    // With no board open and create false there is nothing to refresh, so callers can use this to
    // update the board without opening it.
    if (!create) return;
    cell = std::make_unique<TXV_KingForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->Refresh();
}

TXV_KingForm::TXV_KingForm() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  LoadBorderStyle2();
  AddPictureButton(*this, 452, 5, 16, 16, MenuPicture("cls002")).OnClick = [] { Close(); };
  // ScrollUp and ScrollDown change FirstRow alone, so the thumb must be moved afterwards to match.
  AddPictureButton(*this, 455, 32, 12, 12, MenuPicture("scr007")).OnClick = [this] {
    ScrollUp();
    PlaceThumb();
  };
  AddPictureButton(*this, 455, 370, 12, 12, MenuPicture("scr008")).OnClick = [this] {
    ScrollDown();
    PlaceThumb();
  };
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(453, kThumbTop, 15, 27);
  Thumb->Picture = MenuPicture("cser_2");
  Thumb->Orientation = 1;
  Thumb->SetMinPos(kThumbTop);
  Thumb->SetMaxPos(kThumbBottom);
  // Dragging turns the thumb's position into a row; releasing snaps the thumb back to the exact
  // place of that row.
  Thumb->OnMove = [this] { ThumbDragged(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  Thumb->SetVisible(true);
}

// FirstRow is left alone, so refreshing an open board keeps its scroll position.
void TXV_KingForm::Refresh() {
  RowCount = kRows;
  VisibleRows = kVisibleRows;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TXV_KingForm::Close() {
  if (!KingFormCell()) return;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  CloseWindowOf(KingFormCell());
}

void TXV_KingForm::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
}

void TXV_KingForm::ScrollDown() {
  // FirstRow runs from 0 to 20 - 14 = 6, which keeps the last visible row on team 20.
  if (FirstRow < kRows - kVisibleRows) ++FirstRow;
}

void TXV_KingForm::ThumbDragged() {
  // Maps the 303 pixels of travel onto rows 0 to 6, rounding down. Top 92 gives 6 * 50 / 303 = 0
  // and Top 93 gives 306 / 303 = 1; row 6 is reached at the very bottom.
  FirstRow = (kRows - kVisibleRows) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TXV_KingForm::PlaceThumb() {
  // The reverse of ThumbDragged: row 2 gives 42 + 303 * 2 / 6 = 143. The multiplication comes
  // first, since dividing 2 by 6 first would give 0.
  Thumb->Top = kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (kRows - kVisibleRows);
}

std::int32_t TXV_KingForm::RowAt(std::int32_t x, std::int32_t y) const {
  // Takes screen coordinates, with left and top edges inside and right and bottom edges outside.
  // The rows end at 450, just short of the scroll buttons at 452.
  if (x < Left + kTeamRowLeft || x >= Left + kTeamRowRight) return -1;
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t top = Top + kTeamRowTop + kTeamRowStep * i;
    if (y >= top && y < top + kTeamRowHeight) return i;
  }
  return -1;
}

void TXV_KingForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Adds the scroll offset and 1 to get a team number: the top row with FirstRow at 6 is team 7.
  // The sum is at least 1, so a row click cannot trigger the leader-name prompt that 0 stands for.
  if (const std::int32_t row = RowAt(x, y); row >= 0) return JoinTeam(FirstRow + row + 1);
  for (std::int32_t j = 0; j < 4; ++j) {
    const std::int32_t left = Left + kCommandLeft + kCommandStep * j, top = Top + kCommandTop;
    if (x < left || x >= left + kCommandWidth || y < top || y >= top + kCommandHeight) continue;
    switch (j) {
      case 0: return FoundTeam();
      case 1: return JoinTeam(0);
      case 2: return LeaveTeam();
      default: return ShowMembers();
    }
  }
}

void TXV_KingForm::FoundTeam() {
  const Tqe_Man* own = OwnMan();
  std::int32_t existing = 0;
  for (std::int32_t n = 1; n <= kRows; ++n) existing += TeamExists(n) ? 1 : 0;
  if (existing == kRows) return Note("队伍已满"_gbk);
  if (own == nullptr || own->GroupId == 0) return Note("你尚未组队无法报名"_gbk);
  // A group member who is not its leader is turned away without a note.
  if (own->IsGroupLeader == 0) return;
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* party = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  if (party == nullptr || party->MemberCount < kFullPartySize) return Note("人数不对"_gbk);
  // Leading a team is what blocks founding here; JoinTeam is stricter and refuses a name listed in
  // any slot.
  if (LeadsATeam(own->GetName())) return Note("已报名过.."_gbk);
  AskKingPassword("请输入密码,(空白将不设定密码)"_gbk, &TXV_KingForm::FoundPasswordEntered);
}

void TXV_KingForm::FoundPasswordEntered(bool ok, const Bytes& text) {
  RestorePromptLength();
  Bytes password = Filtered(text);
  if (ok && password.size() <= static_cast<std::size_t>(kPasswordBytes)) {
    // An empty password founds an open team at once with a bare "1f". Any other password goes
    // through a confirmation that shows it in clear.
    if (password.empty()) {
      QueueRequest("1f");
    } else if (Tqe_OKCancelForm* question = OKCancelForm()) {
      // The board is hidden while the question is open; FoundPasswordConfirmed shows it again
      // whichever way the player answers.
      SetVisible(false);
      question->AskWithText(Bytes("确定将密码设定为: 「"_gbk) + password + Bytes("」？"_gbk), password,
                            [](bool yes, const Bytes& tag) {
                              // Copied before WipeTextTag clears the form's tag, since the
                              // argument may refer to that same storage.
                              Bytes confirmed = tag;
                              if (Tqe_OKCancelForm* form = OKCancelForm()) form->WipeTextTag();
                              if (TXV_KingForm* board = KingForm()) board->FoundPasswordConfirmed(yes, confirmed);
                              Wiped(confirmed);
                            });
    }
  }
  Wiped(password);
}

void TXV_KingForm::FoundPasswordConfirmed(bool ok, const Bytes& password) {
  SetVisible(true);
  // The password follows the two command letters directly, so "abc" is sent as "1fabc".
  if (ok) QueueRequest(Bytes("1f") + password.substr(0, kPasswordBytes));
}

void TXV_KingForm::JoinTeam(std::int32_t team) {
  const Tqe_Man* own = OwnMan();
  if (own == nullptr || team > kRows) return;
  if (own->GroupId != 0) return Note("组队状况下,不能使用此指令"_gbk);
  // Clicking the row of a team that is not founded does nothing and gives no note.
  if (team > 0 && !TeamExists(team)) return;
  if (TeamListing(own->GetName()) != 0) return Note("已报名过.."_gbk);
  // The typed name leads to LeaderNameEntered, which calls back with a real team number. All the
  // checks above then run again, as the player's state may have changed meanwhile.
  if (team <= 0)
    return AskKingText("请输入队长名称"_gbk, kNameBytes, [](bool ok, const Bytes& text) {
      if (TXV_KingForm* board = KingForm()) board->LeaderNameEntered(ok, text);
    });
  if (MemberCountOf(Team(team)) == static_cast<std::int32_t>(ChampionTeam::kMembers)) return Note("队伍已满"_gbk);
  if (Team(team).HasPassword) {
    // The password callback carries no team number, so the team is kept here until
    // JoinPasswordEntered reads it.
    PasswordTeam = team;
    return AskKingPassword("请输入密码"_gbk, &TXV_KingForm::JoinPasswordEntered);
  }
  // The team number travels as one raw byte, not as digits: team 7 gives '1', 'g', 0x07.
  QueueRequest(Bytes("1g") + static_cast<char>(team));
}

void TXV_KingForm::LeaderNameEntered(bool ok, const Bytes& text) {
  RestorePromptLength();
  if (!ok) return;
  // Scans downwards, so if two teams had the same leader name the higher number would win.
  for (std::int32_t n = kRows; n >= 1; --n)
    if (Team(n).Members[0] == text) return JoinTeam(n);
  Note("无此队伍,请输入正确的队长名称"_gbk);
}

void TXV_KingForm::JoinPasswordEntered(bool ok, const Bytes& text) {
  RestorePromptLength();
  Bytes password = Filtered(text);
  // An empty password is still sent; the request then looks the same as one for an open team.
  if (ok && password.size() <= static_cast<std::size_t>(kPasswordBytes))
    QueueRequest(Bytes("1g") + static_cast<char>(PasswordTeam) + password);
  Wiped(password);
}

void TXV_KingForm::LeaveTeam() {
  // A player listed in no team sends nothing and sees no note.
  if (const std::int32_t n = TeamListing(OwnName()); n != 0) QueueRequest(Bytes("1h") + static_cast<char>(n));
}

void TXV_KingForm::ShowMembers() {
  const std::int32_t n = TeamListing(OwnName());
  if (n == 0) return Note("你尚未加入队伍"_gbk);
  Bytes list;
  for (const Bytes& member : Team(n).Members) {
    if (member.empty()) continue;
    // The list is a run of 16-byte records, each name padded with spaces, so three members take 48
    // bytes. Empty slots are skipped to keep the records adjacent.
    list += member;
    if (member.size() < static_cast<std::size_t>(kNameBytes)) list.append(kNameBytes - member.size(), ' ');
  }
  OpenChoiceList(kMembersListKind, list);
  // Must come last: it gives up the cell that owns this object, so no member may be used after it.
  Close();
}

void TXV_KingForm::Paint() {
  DrawMenuPicture(MenuPicture("cser_1"), Left, Top, true);
  DrawMenuPicture(MenuPicture("cser_3"), Left + 24, Top + 40, true);
  DrawLargeText(Left + 185, Top + 15, "冠军王报名选单"_gbk, LineLook(kTitleInk, 250, 0, 30));
  TextLook command = LineLook(kCommandInk, 100);
  command.style = kBold;
  // The label order has to match the switch in MouseLeftDown, which picks the action by the same
  // index.
  for (std::size_t j = 0; j < ChampionTeamCommands.size(); ++j) {
    const std::int32_t x = Left + kCommandLeft + kCommandStep * static_cast<std::int32_t>(j);
    DrawSmallText(x, Top + kCommandTop, ChampionTeamCommands[j], command);
    DrawMenuPictureClipped(MenuPicture("Life07"), PixelRect{0, 0, 80, 2}, x, Top + 422, true);
  }
  TextLook head = LineLook(kHeadInk, 120);
  head.style = kBold;
  DrawSmallText(Left + 45, Top + 55, "密码"_gbk, head);
  DrawSmallText(Left + 110, Top + 55, "队长名称"_gbk, head);
  DrawSmallText(Left + 260, Top + 55, "队伍成员"_gbk, head);
  DrawSmallText(Left + 380, Top + 55, "目前人数"_gbk, head);
}

void TXV_KingForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Recounted on each visible paint, so TeamCount follows changes to the team list without a
  // separate update.
  TeamCount = 0;
  for (std::int32_t n = 1; n <= kRows; ++n) TeamCount += TeamExists(n) ? 1 : 0;
  const Bytes own = OwnName();
  const std::int32_t lock = MenuPicture("seaf75");
  const auto rowY = [this](std::int32_t i) { return Top + kTeamRowTop + kTeamRowStep * i; };
  // Draws one row. The number appears even for a team not yet founded; `members` is false for the
  // hovered row, whose member column is filled by a full list instead.
  const auto drawTeam = [&](std::int32_t t, std::int32_t y, const TextLook& look, bool members) {
    const std::string number = std::to_string(t);
    DrawSmallText(NumberLeft(Left + 72, number.size()), y, number + ".", look);
    if (!TeamExists(t)) return;
    const ChampionTeam& team = Team(t);
    if (team.HasPassword) DrawMenuPicture(lock, Left + 36, y, true);
    DrawSmallText(Left + 91, y, team.Members[0], look);
    const std::string count = std::to_string(MemberCountOf(team));
    // The 3 covers "/10": "4/10" is four characters wide and starts at 426 - 32 = 394.
    DrawSmallText(NumberLeft(Left + 426, count.size() + 3), y, count + "/10", look);
    if (members) DrawSmallText(Left + 242, y, SecondMemberText(team), LineLook(look.font, 170, look.back));
  };
  for (std::int32_t i = 0; i < VisibleRows; ++i) drawTeam(FirstRow + i + 1, rowY(i), LineLook(kRowInk, 150), true);
  // A second pass redraws the player's own team over the plain rows with a coloured back. An empty
  // own name is skipped because it would equal any unused slot.
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t t = FirstRow + i + 1;
    if (own.empty() || !TeamExists(t)) continue;
    const auto& members = Team(t).Members;
    if (std::find(members.begin(), members.end(), own) == members.end()) continue;
    DrawSmallText(Left + 91, rowY(i), members[0], LineLook(kRowInk, 150, kOwnRowBack));
    DrawSmallText(Left + 242, rowY(i), SecondMemberText(Team(t)), LineLook(kRowInk, 170, kOwnRowBack));
  }
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (const std::int32_t i = RowAt(mx, my); i >= 0) {
    const std::int32_t t = FirstRow + i + 1;
    const TextLook hover = LineLook(kHoverInk, 150, kHoverBack);
    drawTeam(t, rowY(i), hover, false);
    std::int32_t line = 0;
    // Starts at slot 1, as the leader is already in his own column. `line` advances for filled
    // slots alone, so the list has no gaps; it runs down over the rows below, which is why it is
    // drawn after them.
    for (std::size_t k = 1; k < ChampionTeam::kMembers && TeamExists(t); ++k) {
      const Bytes& member = Team(t).Members[k];
      if (!member.empty()) DrawSmallText(Left + 242, rowY(i) + kTeamRowStep * line++, member, hover);
    }
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
