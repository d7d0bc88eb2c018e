/*
 * Serves the tournament query windows with one form class whose kind picks the titles, the menu
 * entries and the query a click sends. Queries leave as contest commands, some after a prompt for
 * a name or a season. The answers come back through the hooks set in ConnectTournamentPorts, where
 * the tournament_lines functions turn a byte record into the text lines the next paint draws. Race
 * answers fill a window only if it exists, while history answers make and show their own. The
 * window kinds must be registered before one is made, which EnsureTournamentForm sees to.
 */
#include "features/event_windows/tournament_windows.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_chat.h"
#include "core/xv_log.h"
#include "features/event_windows/qe_prize_form.h"
#include "features/event_windows/rov_pop5.h"
#include "features/event_windows/rov_select_npc_role.h"
#include "messages/contest_ports.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "screens/qe_close_button.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kLeft = 250, kTop = 80, kWidth = 300, kHeight = 400;
constexpr std::int32_t kEntryLeft = 60, kEntryStep = 20, kEntryHeight = 16, kLineHeight = 18;
constexpr std::uint16_t kTitleInk = 0xF800, kEntryInk = 0x0841, kHotInk = 0x001F, kHotBack = 0x07E0, kLineInk = 0x001F;
// Sect ids run 10..41. Sect 23 is the exception in the history view: it lists up to seven names
// where the others list one.
constexpr std::int32_t kFirstSect = 10, kLastSect = 41, kManySectNames = 23;
constexpr std::size_t kManySectListed = 7;
// The contest command's sub-codes and query kinds.
constexpr int kWugonQuery = 3, kWugonHistoryQuery = 4, kSectQuery = 7, kSectHistoryQuery = 8, kNpcQuery = 13;

// --- reading the answer records ---

class RecordReader {
 public:
  // Keeps a view and copies nothing, so the record must outlive the reader. Each read takes its
  // bytes off the front, which makes the order of calls the layout of the record.
  explicit RecordReader(std::string_view record) : rest_(record) {}
  // A length byte and its bytes, cut at the end of the record.
  Bytes Name() {
    if (rest_.empty()) return {};
    // Through an unsigned byte, so lengths above 127 don't turn negative.
    const std::size_t size = static_cast<std::uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    const std::string_view name = rest_.substr(0, size);
    // Drops what was really read, not the announced size: with a length of 10 and 4 bytes left,
    // substr yields 4, and removing 10 would run past the end.
    rest_.remove_prefix(name.size());
    return Bytes(name);
  }
  // Eight bytes of a date-time; a cut one reads as none (0).
  double DateTime() {
    if (rest_.size() < 8) {
      // The stump is dropped too, so a loop that runs until nothing remains still ends.
      rest_ = {};
      return 0;
    }
    const double value = DoubleOf(rest_.substr(0, 8));
    rest_.remove_prefix(8);
    return value;
  }
  // Unlike Name and DateTime, a missing byte is an error here, as there is no value that could
  // stand for none.
  std::uint8_t Byte() {
    if (rest_.empty()) throw RangeError("tournament record too short");
    const auto value = static_cast<std::uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return value;
  }
  // Ends because each Name takes at least its length byte. A zero length gives an empty name,
  // which stays in the list.
  std::vector<Bytes> Names() {
    std::vector<Bytes> names;
    while (!rest_.empty()) names.push_back(Name());
    return names;
  }
  std::size_t Remaining() const { return rest_.size(); }
  // For a last field without a length byte: it takes all that is left.
  std::string_view Rest() {
    const std::string_view rest = rest_;
    rest_ = {};
    return rest;
  }

 private:
  std::string_view rest_;
};

Bytes Text(std::string_view a, std::string_view b = {}) { return Bytes(a) + Bytes(b); }
Bytes Tally(std::uint32_t wins, std::uint32_t losses) {
  return Bytes("  ") + std::to_string(wins) + Bytes(" 胜 "_gbk) + std::to_string(losses) + Bytes(" 负"_gbk);
}
std::string_view NoScheduleText(bool sect) { return sect ? "比赛正在进行或已无赛程"_gbk : "已无赛程"_gbk; }
void DateLines(std::vector<Bytes>& lines, double when) {
  lines.emplace_back("预计比赛时间"_gbk);
  lines.push_back(Text("  ", DateTimeToGbText(when)));
}
void MemberLines(std::vector<Bytes>& lines, RecordReader& in) {
  for (const Bytes& name : in.Names()) lines.push_back(Text("队员: "_gbk, name));
}
// The preliminary pair, and the final pair when exactly two more bytes follow it.
void PairLines(std::vector<Bytes>& lines, RecordReader& in) {
  if (in.Remaining() < 2) throw RangeError("tournament results record too short");
  // Must be worked out before the first Byte call, since reading shrinks the remainder. With 3
  // bytes, or more than 4, only the preliminary pair is shown and the rest is ignored.
  const bool final = in.Remaining() == 4;
  lines.emplace_back("初赛"_gbk);
  // Read into a local first: two Byte calls as arguments of one call have no fixed order, and wins
  // and losses could change places.
  const std::uint8_t wins = in.Byte();
  lines.push_back(Tally(wins, in.Byte()));
  if (!final) return;
  lines.emplace_back("决赛"_gbk);
  const std::uint8_t finalWins = in.Byte();
  lines.push_back(Tally(finalWins, in.Byte()));
}

}  // namespace

namespace tournament_lines {

// The record is the opponent's name followed by any number of date-times. With 8 + 5 bytes after
// the name, the first 8 give a date and the cut 5 read as 0, which adds the no-schedule text and
// ends the loop.
void OwnSchedule(std::vector<Bytes>& lines, std::string_view record, bool sect) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("个人预定赛程"_gbk);
  lines.push_back(Text("对手 "_gbk, in.Name()));
  while (in.Remaining() > 0) {
    const double when = in.DateTime();
    // The two contests test differently: a negative date-time counts as none for a sect but as a
    // date otherwise.
    if (sect ? when > 0 : when != 0) {
      DateLines(lines, when);
    } else {
      lines.emplace_back(NoScheduleText(sect));
    }
  }
}

// The record holds the player's name, the date-time and then the opponent's name without a length
// byte. The date is read first because it decides whether the opponent is shown at all. A record
// that ends after the player's name reads as no schedule.
void PlayerSchedule(std::vector<Bytes>& lines, std::string_view record, bool sect) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("玩家赛程"_gbk);
  lines.push_back(Text("选手 "_gbk, in.Name()));
  const double when = in.DateTime();
  if (sect ? when > 0 : when != 0) {
    lines.push_back(Text("对手 "_gbk, in.Rest()));
    DateLines(lines, when);
  } else {
    lines.emplace_back(NoScheduleText(sect));
  }
}

// When PairLines throws on a short record, the title and player lines pushed before it stay in the
// caller's list.
void WugonResults(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("比赛成绩"_gbk);
  lines.push_back(Text("选手 "_gbk, in.Name()));
  PairLines(lines, in);
}

void SectResults(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("比赛成绩"_gbk);
  lines.push_back(Text("选手 "_gbk, in.Name()));
  // Two bytes are one pair, four or more are two; 0, 1 and 3 are refused before a byte is read.
  if (in.Remaining() < 2 || in.Remaining() == 3) throw RangeError("sect results record of a wrong length");
  const bool twoPairs = in.Remaining() > 2;
  std::uint32_t wins = in.Byte();
  std::uint32_t losses = in.Byte();
  // Both pairs are added into one tally: the bytes 3, 1, 2, 2 show 5 wins and 3 losses. The 32-bit
  // sums can't overflow from bytes.
  if (twoPairs) {
    wins += in.Byte();
    losses += in.Byte();
  }
  lines.push_back(Tally(wins, losses));
}

// Nothing is cut at eight here; as many names are listed as the record holds.
void TopEight(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("前八强名单"_gbk);
  for (const Bytes& name : in.Names()) lines.push_back(Text("  ", name));
}

void History(std::vector<Bytes>& lines, std::uint16_t held, std::uint16_t shown, std::string_view names,
             std::size_t listed) {
  lines.clear();
  lines.push_back(Bytes("比赛已举办 "_gbk) + std::to_string(held) + Bytes(" 届"_gbk));
  lines.push_back(Bytes(" 第 "_gbk) + std::to_string(shown) + Bytes(" 届 比赛成绩"_gbk));
  RecordReader in(names);
  std::size_t place = 0;
  for (const Bytes& name : in.Names()) {
    // Tested before place is raised, so exactly `listed` names come out at most: 1 keeps the first
    // name alone, SIZE_MAX keeps them all.
    if (place == listed) break;
    lines.push_back(Bytes("   ") + std::to_string(++place) + " " + name);
  }
}

// The record is the team's name, an optional date-time and the members' names. When 1 to 7 bytes
// follow the team's name, DateTime drops them, so the no-schedule text appears and no members do.
void TeamSchedule(std::vector<Bytes>& lines, std::string_view record, bool otherTeam) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back(otherTeam ? "其他玩家赛程"_gbk : "个人预定赛程"_gbk);
  lines.push_back(Text("比赛队伍"_gbk, in.Name()));
  if (in.Remaining() > 0) {
    const double when = in.DateTime();
    if (when != 0) {
      DateLines(lines, when);
      // One space, not an empty text: LineAdvance gives 0 bytes no height, so an empty line would
      // leave no gap before the members.
      if (otherTeam) lines.emplace_back(" ");
    } else {
      lines.emplace_back(NoScheduleText(false));
    }
  }
  MemberLines(lines, in);
}

void TeamResults(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("比赛成绩"_gbk);
  lines.push_back(Text("队伍名称"_gbk, in.Name()));
  PairLines(lines, in);
}

void TeamMembers(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("团队的成员"_gbk);
  MemberLines(lines, in);
}

void NamedTeam(std::vector<Bytes>& lines, std::string_view record) {
  lines.clear();
  RecordReader in(record);
  lines.emplace_back("队伍名称"_gbk);
  MemberLines(lines, in);
}

// Rounds up to rows of 26 bytes at 18 pixels each: 26 bytes advance 18, 27 bytes advance 36, and 0
// bytes advance nothing.
std::int32_t LineAdvance(std::size_t bytes) { return kLineHeight * static_cast<std::int32_t>((bytes + 25) / 26); }

}  // namespace tournament_lines

namespace {

RegisteredWindow RegistryRow(TournamentWindow kind) {
  switch (kind) {
    case TournamentWindow::WugonRace: return RegisteredWindow::WugonRace;
    case TournamentWindow::WugonHistory: return RegisteredWindow::WugonHistory;
    case TournamentWindow::FactionRace: return RegisteredWindow::FactionRace;
    case TournamentWindow::FactionHistory: return RegisteredWindow::FactionHistory;
    case TournamentWindow::NpcRace: break;
  }
  return RegisteredWindow::NpcTournament;
}

Tqe_MsgSender* QuerySender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Without a stage or a sender the query is dropped silently, and the window keeps the lines it
// has.
void SendQuery(int subCode, std::string_view body) {
  if (Tqe_MsgSender* sender = QuerySender()) sender->SendContestCommand(subCode, body);
}

void HaltOwnMan() {
  if (Tqe_Man* own = OwnMan()) own->Halt();
}

// The shared name prompt; a cancelled or empty answer sends nothing. `halt` stops the own man
// first, whatever the answer.
void AskName(std::function<void(const Bytes&)> send, bool halt = false) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  // Runs when the prompt is answered, not now, so it owns its send function. What the callers need
  // later they capture by value.
  prompt->AskText("请输入玩家姓名"_gbk, [send = std::move(send), halt](bool ok, const Bytes& name) {
    if (halt) HaltOwnMan();
    if (ok && !name.empty()) send(name);
  });
}

// The shared number prompt for a season; 0, a refusal or a season beyond 16 bits sends nothing.
void AskSeason(std::function<void(std::uint16_t)> send) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskNumber("请输入查询届数"_gbk, 0, [send = std::move(send)](bool ok, std::int32_t season) {
    if (ok && season > 0 && season <= 0xFFFF) send(static_cast<std::uint16_t>(season));
  });
}

// The division comes from the role's own pop-up state and not from a form; 0 means none, and is
// also the answer without a role.
std::uint8_t OwnDivision() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OptionPop.HeroBoardChoice : 0;
}

}  // namespace

// Starts hidden with no sect or division set here; one of the Show methods must supply those and
// bring it up.
TournamentQueryForm::TournamentQueryForm(TournamentWindow kind) : Kind(kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = MenuPicture("ash004");
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->SetBounds(264, 16, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] {
    // Only ShowNpcRace makes its window modal, so only that kind has a modal state to end here.
    if (Kind != TournamentWindow::NpcRace) return;
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  };
  SetVisible(false);
}

// A refused id is logged and changes nothing: the former sect and title stay. The check comes
// before the cast to 16 bits and the name lookup, so both see only 10..41.
bool TournamentQueryForm::SetSect(std::int32_t sectId) {
  if (sectId < kFirstSect || sectId > kLastSect) {
    LogError("tournament window: sect id " + std::to_string(sectId) + " outside 10..41");
    return false;
  }
  SectId = static_cast<std::uint16_t>(sectId);
  SectTitle = Bytes(SectName(sectId));
  return true;
}

void TournamentQueryForm::BringUp() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

// The division isn't checked; it is stored and put in front of the queries this window sends.
// Clearing the lines keeps an earlier division's answer from showing under the new one.
void TournamentQueryForm::ShowForDivision(std::uint8_t division) {
  Division = division;
  Lines.clear();
  BringUp();
}

bool TournamentQueryForm::ShowForSect(std::int32_t sectId) {
  // Checked before anything else, so a bad id neither clears the lines nor brings the window up.
  if (!SetSect(sectId)) return false;
  Lines.clear();
  BringUp();
  return true;
}

// The own character is stopped before the window takes the input. Hide and the close button undo
// the modal state set at the end.
void TournamentQueryForm::ShowNpcRace() {
  Lines.clear();
  HaltOwnMan();
  BringUp();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TournamentQueryForm::ShowWugonHistory(std::uint16_t held, std::uint16_t shown, std::string_view names) {
  tournament_lines::History(Lines, held, shown, names, SIZE_MAX);
  BringUp();
}

bool TournamentQueryForm::ShowFactionHistory(std::int32_t sectId, std::uint16_t held, std::string_view names,
                                             std::uint16_t shown) {
  if (!SetSect(sectId)) return false;
  // Sect 23 lists up to seven places, the others only the first name of the answer.
  tournament_lines::History(Lines, held, shown, names, sectId == kManySectNames ? kManySectListed : 1);
  BringUp();
  return true;
}

// The form is only hidden, not freed, so it keeps its lines and still counts as existing for the
// hooks that fill it.
void TournamentQueryForm::Hide() {
  SetVisible(false);
  if (Kind == TournamentWindow::NpcRace)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
}

std::vector<Bytes> TournamentQueryForm::Titles() const {
  switch (Kind) {
    case TournamentWindow::FactionRace: return {SectTitle + Bytes("门派竞技"_gbk), Bytes("请点选查询项目"_gbk)};
    case TournamentWindow::FactionHistory: return {SectTitle + Bytes("英雄榜"_gbk), Bytes("请点选查询项目"_gbk)};
    default: return {Bytes("请点选查询项目"_gbk)};
  }
}

// The order is part of the protocol with ClickEntry, which goes by position counted from 1. Moving
// or inserting a text here changes which query a click sends.
std::vector<Bytes> TournamentQueryForm::Entries() const {
  const std::array<std::string_view, 4> wugon{"本身赛程预定时间"_gbk, "玩家下一场比赛对手及时间"_gbk, "玩家比赛成绩"_gbk,
                                              "晋级前八强名单"_gbk};
  switch (Kind) {
    case TournamentWindow::WugonRace: return {wugon.begin(), wugon.end()};
    // The first three texts only: the sect contest has no top-eight query, and ShowRaceView
    // ignores such an answer for it.
    case TournamentWindow::FactionRace: return {wugon.begin(), wugon.begin() + 3};
    case TournamentWindow::WugonHistory:
    case TournamentWindow::FactionHistory: return {Bytes("查询历届成绩"_gbk)};
    case TournamentWindow::NpcRace: break;
  }
  return {Bytes("查询自己团队的比赛成员"_gbk), Bytes("查询其他团队的比赛成员"_gbk)};
}

// Titles start at 40 and are 30 apart. The sect windows have two of them, so their menu begins 30
// lower.
std::int32_t TournamentQueryForm::MenuTop() const {
  return Kind == TournamentWindow::FactionRace || Kind == TournamentWindow::FactionHistory ? 110 : 80;
}

// Leaves room for the longest menu: four entries from 80 end at 80 + 3 * 20 + 18 = 158, and the
// answer begins at 170.
std::int32_t TournamentQueryForm::FirstLineTop() const { return MenuTop() + 90; }

// Takes a point relative to the window and counts from 0, with -1 for a miss. The width is 8
// pixels a byte plus 2, as in Paint: a text of 12 bytes reaches from 60 up to 158. The 4 pixels
// between two entries hit nothing.
int TournamentQueryForm::EntryAt(std::int32_t x, std::int32_t y) const {
  const std::vector<Bytes> entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::int32_t top = MenuTop() + kEntryStep * static_cast<std::int32_t>(i);
    const std::int32_t right = kEntryLeft + 2 + 8 * static_cast<std::int32_t>(entries[i].size());
    if (x >= kEntryLeft && x < right && y >= top && y < top + kEntryHeight) return static_cast<int>(i);
  }
  return -1;
}

void TournamentQueryForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const TextLook title{kTitleInk, 0, 192, kLineHeight, true, 0};
  const std::int32_t titleX = Kind == TournamentWindow::NpcRace ? 50 : 40;
  std::int32_t titleY = 40;
  for (const Bytes& line : Titles()) {
    DrawLargeText(Left + titleX, Top + titleY, line, title);
    titleY += 30;
  }
  const int hot = EntryAt(mouseX_ - Left, mouseY_ - Top);
  const std::vector<Bytes> entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool lit = static_cast<int>(i) == hot;
    const std::int32_t width = 8 * static_cast<std::int32_t>(entries[i].size()) + 2;
    DrawSmallText(Left + kEntryLeft, Top + MenuTop() + kEntryStep * static_cast<std::int32_t>(i), entries[i],
                  {lit ? kHotInk : kEntryInk, lit ? kHotBack : std::uint16_t{0}, width, kLineHeight, !lit, 0});
  }
  // The height is summed line by line because a long line wraps and pushes the following ones
  // down; a fixed step would draw over it.
  std::int32_t y = Top + FirstLineTop();
  for (const Bytes& line : Lines) {
    DrawSmallText(Left + kEntryLeft, y, line, {kLineInk, 0, 256, kLineHeight, true, 0});
    y += tournament_lines::LineAdvance(line.size());
  }
}

void TournamentQueryForm::PaintAndHitTest(PaintHandler& handler) {
  // A hidden form stays alive, so without this test it would go on drawing and claiming the mouse.
  if (!Visible) return;
  mouseX_ = handler.PaintMouseX();
  mouseY_ = handler.PaintMouseY();
  Paint();
  // Claims by the picture's opaque pixels and not by the rectangle, so the mouse passes through
  // its transparent parts.
  if (MenuPictureOpaqueAt(Picture, mouseX_ - Left, mouseY_ - Top)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TournamentQueryForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int entry = EntryAt(x - Left, y - Top);
  // EntryAt counts from 0, ClickEntry from 1.
  if (entry >= 0) ClickEntry(entry + 1);
}

void TournamentQueryForm::ClickEntry(int entry) {
  // A raw byte, not a digit: byte(3) is the single byte 0x03.
  const auto byte = [](int value) { return Bytes(1, static_cast<char>(value)); };
  switch (Kind) {
    case TournamentWindow::WugonRace: {
      // Copied into the prompt's callback, so a query keeps the division it was asked for even if
      // the window is shown for another one meanwhile. Entry 3 in division 2 sends the bytes 2 and
      // 4, then the name.
      const Bytes division = byte(Division);
      if (entry == 1) SendQuery(kWugonQuery, division + byte(1));
      if (entry == 4) SendQuery(kWugonQuery, division + byte(3));
      // The results query is kind 4, the opponent's schedule kind 2.
      if (entry == 2 || entry == 3)
        AskName([division, kind = entry == 2 ? 2 : 4, byte](const Bytes& name) {
          SendQuery(kWugonQuery, division + byte(kind) + name);
        });
      return;
    }
    case TournamentWindow::WugonHistory:
      AskSeason([](std::uint16_t season) {
        Bytes body = PackWord(season);
        // The division byte is left out when it is 0, so the body is either two or three bytes
        // long.
        if (const std::uint8_t division = OwnDivision(); division != 0) body += static_cast<char>(division);
        SendQuery(kWugonHistoryQuery, body);
      });
      return;
    case TournamentWindow::FactionRace: {
      const Bytes sect = PackWord(SectId);
      if (entry == 1) {
        const Tqe_Role* role = Role();
        // The own schedule can only be asked for in the own sect; without a role the question is
        // refused the same way.
        if (role == nullptr || role->GetFactionId() != SectId) return Notice("门派不符合"_gbk);
        return SendQuery(kSectQuery, sect + byte(1));
      }
      // Here the entry number is itself the query kind, so results are kind 3 and not 4 as in the
      // other race window.
      AskName([sect, kind = entry, byte](const Bytes& name) { SendQuery(kSectQuery, sect + byte(kind) + name); });
      return;
    }
    case TournamentWindow::FactionHistory: {
      const std::uint16_t sect = SectId;
      AskSeason([sect](std::uint16_t season) { SendQuery(kSectHistoryQuery, PackWord(sect) + PackWord(season)); });
      return;
    }
    case TournamentWindow::NpcRace:
      // Kind 5 asks for the own team and needs no name; kind 6 carries the name from the prompt,
      // and its answer halts the own character even when cancelled.
      if (entry == 1) return SendQuery(kNpcQuery, byte(5));
      AskName([byte](const Bytes& name) { SendQuery(kNpcQuery, byte(6) + name); }, true);
      return;
  }
}

// Null while no such window exists; a hidden one is still returned. A null instance passes through
// dynamic_cast as null.
TournamentQueryForm* TournamentForm(TournamentWindow kind) {
  return dynamic_cast<TournamentQueryForm*>(WindowInstance(RegistryRow(kind)));
}

TournamentQueryForm& EnsureTournamentForm(TournamentWindow kind) {
  // Registers on first need, so a caller doesn't depend on start-up order. The static_cast holds
  // because RegisterMember's maker builds this class for these rows.
  if (!WindowKindRegistered(RegistryRow(kind))) RegisterTournamentWindows();
  return *static_cast<TournamentQueryForm*>(EnsureWindow(RegistryRow(kind)));
}

namespace {

// The NPC tournament window's views of the event message's sub-codes 14..19.
void ShowNpcRaceView(TournamentQueryForm& form, std::uint8_t subCode, std::string_view body) {
  using namespace tournament_lines;
  // Another sub-code leaves the lines as they were.
  switch (subCode) {
    case 14: return TeamSchedule(form.Lines, body, false);
    case 15: return TeamSchedule(form.Lines, body, true);
    case 16: return TopEight(form.Lines, body);
    case 17: return TeamResults(form.Lines, body);
    case 18: return TeamMembers(form.Lines, body);
    case 19: return NamedTeam(form.Lines, body);
    default: return;
  }
}

void ShowRaceView(TournamentQueryForm& form, RaceView view, std::string_view rest, bool sect) {
  using namespace tournament_lines;
  switch (view) {
    case RaceView::PersonalSchedule: return OwnSchedule(form.Lines, rest, sect);
    case RaceView::PlayerSchedule: return PlayerSchedule(form.Lines, rest, sect);
    case RaceView::TopEight:
      if (!sect) TopEight(form.Lines, rest);
      return;
    case RaceView::Results: return sect ? SectResults(form.Lines, rest) : WugonResults(form.Lines, rest);
  }
}

void ConnectTournamentPorts() {
  EventPorts& events = EventPortSet();
  // The result tells the caller whether a window was there to take the answer; none is made for
  // it.
  events.showWugonRace = [](RaceView view, std::string_view rest) {
    TournamentQueryForm* form = TournamentForm(TournamentWindow::WugonRace);
    if (form == nullptr) return false;
    ShowRaceView(*form, view, rest, false);
    return true;
  };
  // No value means no window, which differs from a window with some sect id.
  events.factionRaceContest = []() -> std::optional<std::uint16_t> {
    const TournamentQueryForm* form = TournamentForm(TournamentWindow::FactionRace);
    if (form == nullptr) return std::nullopt;
    return form->SectId;
  };
  events.showFactionRace = [](RaceView view, std::string_view rest) {
    if (TournamentQueryForm* form = TournamentForm(TournamentWindow::FactionRace)) ShowRaceView(*form, view, rest, true);
  };
  events.showWugonHistory = [](std::uint16_t held, std::uint16_t asked, std::string_view names) {
    // A history answer makes its window when missing, because the view is filled and brought up by
    // the answer itself and not by an opener.
    EnsureTournamentForm(TournamentWindow::WugonHistory).ShowWugonHistory(held, asked, names);
  };
  events.showFactionHistory = [](std::uint16_t sect, std::uint16_t held, std::uint16_t asked, std::string_view names) {
    // The last two arguments change places: the hook passes the asked season before the names, the
    // method takes it after them.
    EnsureTournamentForm(TournamentWindow::FactionHistory).ShowFactionHistory(sect, held, names, asked);
  };
  ContestPorts& contest = ContestPortSet();
  contest.showNpcRace = [](std::uint8_t subCode, std::string_view body) {
    TournamentQueryForm* form = TournamentForm(TournamentWindow::NpcRace);
    if (form == nullptr) return false;
    ShowNpcRaceView(*form, subCode, body);
    return true;
  };
  contest.setNpcRaceLines = [](std::vector<Bytes> lines) {
    TournamentQueryForm* form = TournamentForm(TournamentWindow::NpcRace);
    if (form == nullptr) return false;
    // These lines arrive ready-made and replace the old ones whole, without a record to read.
    form->Lines = std::move(lines);
    return true;
  };
  // Links the option pop-up to the race window; the number is cut to the one byte the queries
  // carry.
  OptionPopPortSet().showTournamentDivision = [](std::int32_t division) {
    EnsureTournamentForm(TournamentWindow::WugonRace).ShowForDivision(static_cast<std::uint8_t>(division));
  };
  contest.roleChoiceExists = [] { return SelectNpcRole() != nullptr; };
  contest.openRoleChoice = [](std::uint8_t mode) { OpenSelectNpcRole(mode); };
  EventPortSet().showPrizeChoice = ShowPrizeChoice;
}

// The maker remembers its kind, and the opener gets the window with the first of the registry's
// two numbers; the second is ignored.
void RegisterMember(TournamentWindow kind, std::function<void(TournamentQueryForm&, std::int32_t)> open) {
  RegisterWindowKind(RegistryRow(kind), {[kind] { return std::make_unique<TournamentQueryForm>(kind); },
                                         [open = std::move(open)](Tqe_GrBasic& window, std::int32_t a, std::int32_t) {
                                           open(static_cast<TournamentQueryForm&>(window), a);
                                         }});
}

}  // namespace

void RegisterTournamentWindows() {
  RegisterMember(TournamentWindow::NpcRace, [](TournamentQueryForm& form, std::int32_t) { form.ShowNpcRace(); });
  RegisterMember(TournamentWindow::FactionRace,
                 [](TournamentQueryForm& form, std::int32_t sect) { form.ShowForSect(sect); });
  RegisterMember(TournamentWindow::WugonRace, [](TournamentQueryForm& form, std::int32_t division) {
    form.ShowForDivision(static_cast<std::uint8_t>(division));
  });
  // The history kinds have an opener that does nothing: they have no content until an answer
  // arrives, and the history hooks show them then.
  RegisterMember(TournamentWindow::WugonHistory, [](TournamentQueryForm&, std::int32_t) {});
  RegisterMember(TournamentWindow::FactionHistory, [](TournamentQueryForm&, std::int32_t) {});
  // Registering a second time only assigns the same hooks again.
  ConnectTournamentPorts();
}

}  // namespace xv
