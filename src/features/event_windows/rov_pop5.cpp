/*
 * Shows one pop-up whose Kind number selects its text, its layout and the effect of a click.
 * Openers go through OpenOptionPop, Lines picks the table of the kind, and ChoiceAt turns a point
 * into a line number counted from 1, on which MouseLeftDown acts. Task kinds also run a countdown
 * during painting that refuses the task when time is up. Kinds 252 to 254 have no choice lines and
 * show text that HandleTournamentResults has read from a message. Close frees the window, so code
 * that may have closed it must return without touching its members.
 */
#include "features/event_windows/rov_pop5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/body_cursor.h"
#include "core/qe_util.h"
#include "features/event_windows/choice_rows.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/chosen_map.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {


constexpr std::uint8_t kTournamentResultsSubCode = 86;
// These numbers are tied to the message: HandleTournamentResults takes 5 from its first byte in
// eight bits, so 1, 2 and 3 become 252, 253 and 254. IsResultKind needs the three to stay
// adjacent.
constexpr std::uint8_t kNextMatchKind = 252, kTopEightKind = 253, kPastResultsKind = 254, kQueriesKind = 255;
constexpr std::uint8_t kExchangeKind = 251;
constexpr std::uint16_t kBlue = 31, kGreen = 2016, kBlack = 2113, kRed = 0xF800, kWhite = 0xFFFF, kDarkRed = 43008;
constexpr std::uint32_t kThinkSeconds = 180;
// Offsets are relative to the window. Lines start 25 pixels apart and a click box spans 20 rows,
// so neighbouring boxes never overlap.
constexpr std::int32_t kLineX = 18, kLineY = 45, kLineStep = 25, kClickAbove = 3, kClickBelow = 16;
constexpr std::uint16_t kSiegeCart = 48038, kCrossbowCart = 48039;


constexpr std::array<std::string_view, 3> kHeroBoards = {"查询英雄榜《盟主》"_gbk, "查询英雄榜《霸主》"_gbk, "查询英雄榜《少主》"_gbk};
constexpr std::array<std::string_view, 3> kPrizeExchange = {"兑换《武林盟主》奖项"_gbk, "兑换《武林霸主》奖项"_gbk, "兑换《武林少主》奖项"_gbk};
constexpr std::array<std::string_view, 2> kTaskChoices = {"1. 继续任务"_gbk, "2. 结束任务"_gbk};
constexpr std::array<std::string_view, 4> kTaskNotice = {"请于时间内决定是否 继续"_gbk, "接受『任务』,若选择『结"_gbk, "束任务』或时间终止,视同"_gbk,
                           "任务失败！"_gbk};
constexpr std::array<std::string_view, 3> kSiegeThreeWays = {"A.直接进入总坛"_gbk, "B.使用攻城车"_gbk, "C.使用强弩车"_gbk};
constexpr std::array<std::string_view, 2> kSiegeWithCart = {"A.直接进入总坛"_gbk, "B.使用攻城车"_gbk};
constexpr std::array<std::string_view, 2> kSiegeWithCrossbow = {"A.直接进入总坛"_gbk, "B.使用强弩车"_gbk};
constexpr std::array<std::string_view, 2> kExchange = {"1. 确定兑换？"_gbk, "2. 取消"_gbk};
constexpr std::array<std::string_view, 5> kQueries = {"查询《武林风云榜》"_gbk, "查询《个人战绩》"_gbk, "查询《比武大会》下一场对手"_gbk,
                        "查询《比武大会》前八强"_gbk, "查询《比武大会》历届排行"_gbk};
constexpr std::string_view kPastResultsButton = "查询历届成绩"_gbk;

// One task kind of the pop-up: group goes into the 0x9B/0x1C answer, and battle is the number
// passed to SendStartBattle when the player continues.
struct TaskRow {
  std::uint8_t kind, group;
  std::uint32_t battle;
};
// Being listed here is what makes a kind a task kind. Kinds 11 to 13 must stay out, as they are
// the siege choices, and 16 has no row because OpenTaskContinuation answers that case without a
// pop-up. Kinds 22 and 23 share one battle.
constexpr std::array<TaskRow, 23> kTasks = {{{3, 1, 430200},   {4, 1, 460000},   {5, 2, 645500},   {6, 2, 645600},
                                             {7, 3, 380300},   {8, 3, 380900},   {9, 4, 127501},   {10, 4, 127502},
                                             {14, 5, 491500},  {15, 5, 491600},  {17, 6, 211400},  {18, 6, 211600},
                                             {19, 7, 1713400}, {20, 7, 1713200}, {21, 7, 1713700}, {22, 7, 1713300},
                                             {23, 7, 1713300}, {24, 8, 251301},  {25, 8, 251601},  {26, 9, 1736603},
                                             {27, 9, 1736808}, {28, 10, 1739900}, {29, 10, 1740100}}};

bool IsResultKind(std::uint8_t kind) { return kind >= kNextMatchKind && kind <= kPastResultsKind; }
bool IsSiegeKind(std::uint8_t kind) { return kind >= 11 && kind <= 13; }

void DrawPopText(std::int32_t x, std::int32_t y, std::int32_t lineHeight, std::int32_t wrap, std::uint16_t font,
                 std::uint16_t back, std::string_view text, bool large = false) {
  if (!ChineseExists() || text.empty()) return;
  // Background 0 means see-through text, so the unhovered lines pass 0 and the hovered ones a real
  // colour.
  const std::uint8_t transparent = back == 0 ? 1 : 0;
  if (large)
    Chinese().DrawStringLarge(x, y, 0, font, back, wrap, lineHeight, text, GameBackSurface(), transparent);
  else
    Chinese().DrawString(x, y, 0, font, back, wrap, lineHeight, text, GameBackSurface(), transparent);
}

// The hook comes first, then the scene's generator; with neither the result is 0.
std::uint32_t PopRandom(std::uint32_t n) {
  if (const auto& random = OptionPopPortSet().random) return random(n);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->Random(n);
  return 0;
}

Tqe_MsgSender* PopSender() { return ListSender(); }

// "yyyy/m/d , hh:mm:ss"; empty for a value that is no date.
Bytes NextMatchTime(double days) {
  const std::optional<platform::LocalDateTime> t = DecodeDateTime(days);
  if (!t) return {};
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", t->year, t->month, t->day, t->hour, t->minute,
                t->second);
  return text;
}

// The bytes are copied because a position in a message body need not be aligned for a double. The
// value is taken in the machine's own byte order.
double DoubleAt(BodyCursor& in) {
  const std::string_view bytes = in.Bytes(sizeof(double));
  double value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

OptionPopPorts& OptionPopPortSet() {
  static OptionPopPorts ports;
  return ports;
}

// Gives the group and battle of a task kind. An empty result doubles as the test for "not a task",
// which Lines, painting and clicks rely on.
std::optional<std::pair<std::uint8_t, std::uint32_t>> TaskOfOptionKind(std::uint8_t kind) {
  for (const TaskRow& row : kTasks)
    if (row.kind == kind) return std::make_pair(row.group, row.battle);
  return std::nullopt;
}

Trov_Pop_5::Trov_Pop_5() {
  CloseButton = event_paint::SetUpSmallPop(*this, 300, 200, [this] { Close(); });
}

// Result kinds get the larger 300 x 400 window with its own picture, and the close button moves to
// fit. PaintAndHitTest repeats this call with the stored values, so it must not reset anything
// else.
void Trov_Pop_5::ShowKind(std::uint8_t count, std::uint8_t kind) {
  Count = count;
  Kind = kind;
  if (IsResultKind(kind)) {
    SetBounds(250, 80, 300, 400);
    Picture = MenuPicture("ash004");
    CloseButton->SetBounds(264, 16, 16, 16);
  }
  ShowFocusedAndModal(*this);
}

// Modality is given up only when this window holds it, so another modal window is left alone.
// Taking the instance out of the registry and freeing it comes last, as the object ends there.
void Trov_Pop_5::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->ModalWindow == this)
    handler->SetModal(false, this);
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::OptionPop5));
}

// Painting is switched back on whatever the answer was; otherwise a cancelled prompt would leave
// the results window hidden. Only a confirmed number above 0 is sent.
void Trov_Pop_5::OnEditionNumber(bool ok, std::int32_t number) {
  PaintSwitch = 1;
  if (ok && number > 0) choice_rows::Send(choice_rows::Request{0x31, 0x5A, 0x03}.Word(number));
}

// Painting and click testing both use this list, so what is drawn and what can be chosen stay the
// same. Kinds without a table give an empty list.
std::vector<std::string_view> Trov_Pop_5::Lines() const {
  std::span<const std::string_view> table;
  if (Kind <= 1) table = kHeroBoards;
  else if (Kind == 2) table = kPrizeExchange;
  else if (TaskOfOptionKind(Kind)) table = kTaskChoices;
  else if (Kind == 11) table = kSiegeThreeWays;
  else if (Kind == 12) table = kSiegeWithCart;
  else if (Kind == 13) table = kSiegeWithCrossbow;
  else if (Kind == kExchangeKind) table = kExchange;
  else if (Kind == kQueriesKind) table = kQueries;
  // Count can shorten a table but not run past it: a count of 2 on the three hero boards gives two
  // lines, 5 gives three, and 0 gives none.
  return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(Count, table.size()))};
}

// Returns the line number from 1, or 0 when the point is on no line. The right edge depends on the
// length in bytes, and a Chinese character takes two in GBK: "2. 取消" has 7 bytes, so its box runs
// from x 18 to 84. As the second line it starts at y 70 and accepts y 67 to 86.
std::int32_t Trov_Pop_5::ChoiceAt(std::int32_t x, std::int32_t y) const {
  const std::vector<std::string_view> lines = Lines();
  std::int32_t choice = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(lines[i].size());
    const std::int32_t top = Top + kLineY + kLineStep * static_cast<std::int32_t>(i);
    if (x >= Left + kLineX && x <= Left + 12 * n && y >= top - kClickAbove && y <= top + kClickBelow)
      choice = static_cast<std::int32_t>(i) + 1;
  }
  return choice;
}

void Trov_Pop_5::PaintLines(std::int32_t mouseX, std::int32_t mouseY) {
  const std::vector<std::string_view> lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(lines[i].size());
    const std::int32_t x = Left + kLineX, y = Top + kLineY + kLineStep * static_cast<std::int32_t>(i);
    // The highlight begins at the top of the text, 3 pixels lower than the box in which ChoiceAt
    // accepts a click.
    const bool hovered = mouseX >= x && mouseX <= Left + 12 * n && mouseY >= y && mouseY <= y + kClickBelow;
    DrawPopText(x, y, 16, 12 * n, hovered ? kBlue : kBlack, hovered ? kGreen : 0, lines[i]);
    if (!hovered || !IsSiegeKind(Kind)) continue;
    // The cart under the mouse, as a 120 x 120 picture.
    std::uint16_t cart = 0;
    // The second line stands for the crossbow cart in kind 13 and for the siege cart in kinds 11
    // and 12; a third line exists only in kind 11. The first line uses no cart and shows no
    // picture.
    if (i == 1) cart = Kind == 13 ? kCrossbowCart : kSiegeCart;
    if (i == 2 && Kind == 11) cart = kCrossbowCart;
    // The position is fixed and does not follow Left and Top.
    if (cart != 0 && DXSurItemDBExists()) DXSurItemDB().DrawItemPicture(424, 250, cart);
  }
}

void Trov_Pop_5::Paint() {
  if (Picture <= 0 || !CachePicDBExists()) return;
  if (IsResultKind(Kind)) {
    CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
    return;
  }
  // The small layout leaves out a middle strip of the picture. The upper piece is Height - 140
  // rows high and the lower one starts 100 rows down, so the two meet exactly when Height is 240.
  CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, 0, Width, Height - 140}, Left, Top, true);
  CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), {0, Height - 80, Width, Height}, Left, Top + 100, true);
}

// Returns false when the time ran out and the window has been closed and freed; the caller must
// then stop at once. Kinds that are not tasks pass through with true.
bool Trov_Pop_5::PaintCountdown() {
  const auto task = TaskOfOptionKind(Kind);
  if (!task) return true;
  // Clock ticks are divided by 1000 to get seconds. After 125000 ticks 125 seconds have passed and
  // 55 remain, which is below 60, so the text turns white on red.
  const std::uint32_t elapsed = (FrameClock - CountdownStart) / 1000;
  RemainingSeconds = elapsed >= kThinkSeconds ? 0 : static_cast<std::int32_t>(kThinkSeconds - elapsed);
  if (elapsed >= kThinkSeconds) {
    // The same bytes as a click on the second line: answer 2 and the task's group. Running out of
    // time therefore counts as ending the task.
    choice_rows::Send(choice_rows::Request{0x9B, 0x1C, 0x02}.Byte(task->first));
    Close();
    return false;
  }
  const bool hurry = RemainingSeconds < 60;
  DrawPopText(Left + 60, Top + 20, 16, 360, hurry ? kWhite : kBlue, hurry ? kRed : kGreen,
              Bytes("剩余思考时间:"_gbk) + std::to_string(RemainingSeconds) + Bytes("秒"_gbk));
  return true;
}

void Trov_Pop_5::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // While the number prompt is open the results window is neither drawn nor shown again; ShowKind
  // below would otherwise take focus and modality back from the prompt.
  if (IsResultKind(Kind) && PaintSwitch == 0) return;
  Paint();
  ShowKind(Count, Kind);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  switch (Kind) {
    case 0:
    case 1:
      DrawPopText(Left + 60, Top + 20, 12, 144, kBlue, 0, Kind == 0 ? "查询历届英雄"_gbk : "查询本届赛程"_gbk);
      PaintLines(mx, my);
      break;
    case 2:
      DrawPopText(Left + 60, Top + 20, 12, 192, kBlue, 0, "兑换武林盟主奖项"_gbk);
      PaintLines(mx, my);
      break;
    case 11:
    case 12:
    case 13:
      PaintLines(mx, my);
      break;
    case kExchangeKind:
      DrawPopText(Left + 20, Top + 20, 12, 312, kBlue, 0, "兑换岱川币还会送对对碰代币"_gbk);
      PaintLines(mx, my);
      break;
    case kNextMatchKind:
      DrawPopText(Left + 30, Top + 40, 18, 320, kRed, 0, "下一场比赛对手与时间"_gbk, true);
      // An undecodable time leaves this text empty, and DrawPopText then draws nothing.
      DrawPopText(Left + 40, Top + 150, 12, 320, kBlue, 0, NextMatchText);
      DrawPopText(Left + 40, Top + 120, 12, 320, kBlue, 0,
                  Bytes("下次比赛对手: "_gbk) + (ResultLines.empty() ? Bytes() : ResultLines.front()));
      break;
    case kTopEightKind:
      DrawPopText(Left + 50, Top + 40, 18, 320, kRed, 0, "武林大会前 八 强"_gbk, true);
      for (std::size_t k = 0; k < ResultLines.size(); ++k)
        DrawPopText(Left + 40, Top + 120 + 20 * static_cast<std::int32_t>(k), 12, 400, kBlue, 0,
                    std::to_string(k + 1) + ". " + ResultLines[k]);
      break;
    case kPastResultsKind: {
      DrawPopText(Left + 40, Top + 40, 18, 320, kRed, 0, "请点选查询项目"_gbk, true);
      const auto n = static_cast<std::int32_t>(kPastResultsButton.size());
      // MouseLeftDown tests the same box and must be changed together with this one. The label has
      // 12 bytes, so it spans x 60 to 158 and y 80 to 96.
      const bool hovered = mx >= Left + 60 && mx <= Left + 62 + 8 * n && my >= Top + 80 && my <= Top + 96;
      DrawPopText(Left + 60, Top + 80, 18, 8 * n + 2, hovered ? kBlue : kBlack, hovered ? kGreen : 0, kPastResultsButton);
      std::int32_t y = 150;
      for (const Bytes& line : ResultLines) {
        DrawPopText(Left + 60, Top + y, 18, 256, kBlue, 0, line);
        // Moves down by the rows a line is expected to take at 26 bytes each, rounded up: 26 bytes
        // take one row of 18 pixels and 27 take two. An empty line takes no room.
        y += 18 * static_cast<std::int32_t>((line.size() + 25) / 26);
      }
      break;
    }
    case kQueriesKind:
      DrawPopText(Left + 60, Top + 20, 12, 192, kBlue, 0, "查询名次战绩"_gbk);
      PaintLines(mx, my);
      break;
    default:
      if (TaskOfOptionKind(Kind)) {
        // On false this object no longer exists, so neither the lines nor the base class call may
        // follow.
        if (!PaintCountdown()) return;
        PaintLines(mx, my);
        // The notice rows start at y 93, below the two choice lines at 45 and 70.
        for (std::size_t d = 0; d < kTaskNotice.size(); ++d)
          DrawPopText(Left + 40, Top + 73 + 20 * static_cast<std::int32_t>(d + 1), 12, 360, kDarkRed, 0, kTaskNotice[d]);
      }
      break;
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Handles a click in a siege kind: checks that the way is allowed, then requests the scene change
// and the battle. Neither a refusal nor a start closes the pop-up here.
void Trov_Pop_5::ChooseSiegeWay(std::int32_t choice) {
  const bool usesCart = Kind == 11 ? (choice == 2 || choice == 3) : choice == 2;
  if (usesCart) {
    if (const Tqe_Role* role = Role()) {
      // Any status other than 0, from slot 1 on, refuses the cart; slot 0 is not looked at.
      // Entering directly is not affected, and without a role the test is skipped.
      for (std::size_t s = 1; s < role->Status.size(); ++s) {
        if (role->Status[s] == 0) continue;
        if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine("状态中无法使用"_gbk, 0);
        return;
      }
    }
  }
  if (choice < 1 || choice > Count) return;
  const OptionPopPorts& ports = OptionPopPortSet();
  // Without the hook the entry point is 0, 0.
  const auto [x, y] = ports.siegeEntryPoint ? ports.siegeEntryPoint(2) : std::pair<std::int32_t, std::int32_t>{0, 0};
  // The castle the guard's talk chose, as the siege attack's own requests use.
  const std::int32_t map = ChosenMap();
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendSceneChange(map, x, 7, y);
  // The crossbow cart is always way 3.
  const std::int32_t way = Kind == 13 && choice == 2 ? 3 : choice;
  if (Tqe_MsgSender* sender = PopSender())
    sender->SendStartBattle(0, 1, 2, 1, 5, 0, 5, static_cast<std::uint32_t>(map), PopRandom(65535), 0, way - 1);
  if (ports.markBattleRequested) ports.markBattleRequested();
}

// The past results window is handled first because its button is not one of the choice lines.
// Siege clicks leave early too; most other valid choices run on to the Close at the end.
void Trov_Pop_5::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Kind == kPastResultsKind) {
    const auto n = static_cast<std::int32_t>(kPastResultsButton.size());
    if (x < Left + 60 || x > Left + 62 + 8 * n || y < Top + 80 || y > Top + 96) return;
    Tqe_TextInputForm* prompt = TextInputForm();
    // Must be tested before painting is switched off, since the prompt's answer is what switches
    // it on again.
    if (prompt == nullptr) return;
    PaintSwitch = 0;
    prompt->AskNumber("请输入查询届数"_gbk, 0, BoundTo(this, &Trov_Pop_5::OnEditionNumber));
    return;
  }
  const std::int32_t choice = ChoiceAt(x, y);
  if (IsSiegeKind(Kind)) {
    ChooseSiegeWay(choice);
    return;
  }
  if (choice == 0) return;
  if (Kind == 0) {
    // The chosen board is also kept on the role, set before the request goes out.
    if (Tqe_Role* role = Role()) role->OptionPop.HeroBoardChoice = static_cast<std::uint8_t>(choice);
    choice_rows::Send(choice_rows::Request{0x9B, 0x04, 0x00, 0x00}.Byte(choice));
  } else if (Kind == 1) {
    if (const auto& show = OptionPopPortSet().showTournamentDivision) show(choice);
  } else if (Kind == 2) {
    if (Tqe_MsgSender* sender = PopSender()) sender->SendContestCommand(5, Bytes(1, static_cast<char>(choice)));
  } else if (const auto task = TaskOfOptionKind(Kind)) {
    choice_rows::Send(choice_rows::Request{0x9B, 0x1C}.Byte(choice == 1 ? 1 : 2).Byte(task->first));
    if (choice == 1)
      if (Tqe_MsgSender* sender = PopSender())
        sender->SendStartBattle(0, 1, 1, 0, 14, 0, 0, task->second, PopRandom(113465536), 0, 0);
  } else if (Kind == kExchangeKind) {
    // Confirming sends the request and leaves the pop-up open; the second line sends nothing and
    // falls through to Close.
    if (choice == 1) {
      choice_rows::Send(choice_rows::Request{0x31, 0x43});
      return;
    }
  } else if (Kind == kQueriesKind) {
    static const std::array<choice_rows::Request, 5> kQueryRequests = {choice_rows::Request{0x31, 0x2B, 0x64}, choice_rows::Request{0x31, 0x2B, 0x00},
                                                          choice_rows::Request{0x31, 0x5A, 0x01}, choice_rows::Request{0x31, 0x5A, 0x02},
                                                          choice_rows::Request{0x31, 0x5A, 0x03, 0x00, 0x00}};
    // The index is in range because Lines never returns more rows than the query table has, which
    // is five. The two tables must keep the same order and length.
    choice_rows::Send(kQueryRequests[static_cast<std::size_t>(choice - 1)]);
  } else {
    return;
  }
  Close();
}

// The cast holds because the factory registered for this window creates a Trov_Pop_5. Null while
// no pop-up exists.
Trov_Pop_5* OptionPop() { return static_cast<Trov_Pop_5*>(WindowInstance(RegisteredWindow::OptionPop5)); }

// Gives the registry the means to create the pop-up and to show it; the registry's count and kind
// are cut to one byte each.
void RegisterOptionPop() {
  RegisterWindowKind(RegisteredWindow::OptionPop5,
                     {[] { return std::make_unique<Trov_Pop_5>(); },
                      [](Tqe_GrBasic& window, std::int32_t count, std::int32_t kind) {
                        static_cast<Trov_Pop_5&>(window).ShowKind(static_cast<std::uint8_t>(count),
                                                                  static_cast<std::uint8_t>(kind));
                      }});
}

// The first attempt fails while the window kind is not registered, so it is registered and tried
// again. A pop-up that is already open is reused: its count and kind change, and its other fields
// keep their values.
Trov_Pop_5& OpenOptionPop(std::uint8_t count, std::uint8_t kind) {
  if (EnsureWindow(RegisteredWindow::OptionPop5) == nullptr) {
    RegisterOptionPop();
    EnsureWindow(RegisteredWindow::OptionPop5);
  }
  Trov_Pop_5& pop = *OptionPop();
  pop.ShowKind(count, kind);
  return pop;
}

void CloseOptionPop() {
  if (Trov_Pop_5* pop = OptionPop()) pop->Close();
}

// Effect 51 opens kind 1 and effect 52 kind 0, so these two are crossed; 53 opens kind 2. A pop-up
// that is already open is left as it is.
void OpenOptionPopForSceneEffect(std::uint8_t effect) {
  if (OptionPop() != nullptr) return;
  if (effect == 51) OpenOptionPop(3, 1);
  if (effect == 52) OpenOptionPop(3, 0);
  if (effect == 53) OpenOptionPop(3, 2);
}

// Turns a talk kind from 17 to 40 into a task kind and opens the two-line choice for it. Does
// nothing while another pop-up is open.
void OpenTaskContinuation(std::uint8_t talkKind, std::uint32_t talkStartTick) {
  if (OptionPop() != nullptr || talkKind < 17 || talkKind > 40) return;
  constexpr std::uint8_t kAnsweredAtOnce = 27;
  // No task row exists for this talk kind, so the refusal is sent directly, with group 5.
  if (talkKind == kAnsweredAtOnce) {
    choice_rows::Send(choice_rows::Request{0x9B, 0x1C, 0x02, 0x05});
    return;
  }
  std::uint8_t kind = 0;
  // Talk kinds 17 to 24 become 3 to 10. From 25 on the distance is 11, which jumps over the siege
  // kinds: 25 becomes 14, 28 becomes 17 and 40 becomes 29.
  if (talkKind <= 24) kind = static_cast<std::uint8_t>(talkKind - 14);
  else if (talkKind <= 26) kind = static_cast<std::uint8_t>(talkKind - 11);
  else kind = static_cast<std::uint8_t>(talkKind - 11);
  Trov_Pop_5& pop = OpenOptionPop(2, kind);
  // The countdown runs from the start of the talk, so time already spent there counts. If 180
  // seconds have passed by now, the next paint refuses the task and closes the window.
  pop.CountdownStart = talkStartTick;
  const std::uint32_t elapsed = (FrameClock - talkStartTick) / 1000;
  pop.RemainingSeconds = elapsed >= kThinkSeconds ? 0 : static_cast<std::int32_t>(kThinkSeconds - elapsed);
}

void OpenExchangeConfirmation() {
  if (OptionPop() == nullptr) OpenOptionPop(2, kExchangeKind);
}

// Kinds 3 and 4, the two tasks of group 1, are closed by a map change; other kinds stay open.
void CloseTaskOptionPopOnMapChange() {
  if (Trov_Pop_5* pop = OptionPop(); pop != nullptr && (pop->Kind == 3 || pop->Kind == 4)) pop->Close();
}

// Reads a results message whose first byte gives its form: 1 is a time and an opponent, 2 a list
// of names, 3 two numbers and a ranking. The order of the reads is the layout of the body.
void HandleTournamentResults(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t first = in.Byte();
  // Kinds without results only bring up the pop-up's layout of that number.
  if (first < 1 || first > 3) {
    // The subtraction wraps in eight bits: 0 becomes 251 and 4 becomes 255. With a count of 0 no
    // choice lines appear.
    OpenOptionPop(0, static_cast<std::uint8_t>(first - 5));
    return;
  }
  std::vector<Bytes> lines;
  Bytes nextMatch;
  std::uint32_t editions = 0, queried = 0;
  // Reads texts, each after its length byte, until the body ends. A length of 0 adds an empty
  // text, which keeps its place in the numbering.
  const auto counted = [&in] {
    std::vector<Bytes> texts;
    while (in.Remaining() > 0) {
      const std::uint8_t length = in.Byte();
      texts.emplace_back(in.Bytes(length));
    }
    return texts;
  };
  if (first == 1) {
    nextMatch = NextMatchTime(DoubleAt(in));
    // The opponent has no length byte; whatever follows the time is the name.
    lines.emplace_back(in.Rest());
  } else if (first == 2) {
    lines = counted();
  } else {
    editions = in.Word();
    queried = in.Word();
    lines.push_back(Bytes("比赛已举办 "_gbk) + std::to_string(editions) + Bytes(" 届"_gbk));
    lines.push_back(Bytes(" 第 "_gbk) + std::to_string(queried) + Bytes(" 届 比赛成绩"_gbk));
    // Places are counted apart from the list, because two heading lines already stand in front of
    // them.
    std::size_t k = 0;
    for (const Bytes& text : counted()) lines.push_back("   " + std::to_string(++k) + " " + text);
  }
  // The whole body was read: only now does the pop-up change.
  Trov_Pop_5& pop = OpenOptionPop(0, static_cast<std::uint8_t>(first - 5));
  pop.ResultLines = std::move(lines);
  // The time and the two edition numbers are replaced only by the form that carries them, while
  // the lines are replaced by each of the three.
  if (first == 1) pop.NextMatchText = std::move(nextMatch);
  if (first == 3) {
    pop.EditionCount = editions;
    pop.QueriedEdition = queried;
  }
}

void RegisterOptionPopSubCodes(SubCodeRouter& router) {
  router.Register(kTournamentResultsSubCode, [](Tqe_StageCtrl&, std::string_view body) { HandleTournamentResults(body); });
}

}  // namespace xv
