/*
 * Runs a river-crossing puzzle in which eight people must be ferried over by a raft with two seats
 * within 120 seconds. Clicks put people on the raft, land them and launch it; Draw moves the raft,
 * judges the rules and the time, paints the scene and finally leaves the table. Both sides work on
 * the bank, seat and position fields in Roles. StepRaft must run before the rule check in a frame,
 * because it is what moves passengers from one bank to the other.
 */
#include "features/board_games/pass_river.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/game_area.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kRiverBackArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kRiverArchive = "pic\\OdsGame4.mrg";
constexpr std::uint16_t kRiverText = 0xFFE0, kRiverIntro = 0x07FF, kRiverPrompt = 0xF81F;
constexpr std::uint32_t kRiverPlayMs = 120000, kRiverFailShownMs = 3000, kRiverWinShownMs = 6000;
constexpr std::uint32_t kRaftStepMs = 30;
// The raft halts once it has passed a stop, so it comes to rest up to one step beyond: 386 to 393
// on the right, 127 to 134 on the left.
constexpr std::int32_t kRaftStep = 8, kRaftRightStop = 385, kRaftLeftStop = 135;
constexpr std::int32_t kRoleWidth = 50, kRoleHeight = 100;
constexpr std::uint8_t kHero = 0, kBandit = 1, kElderTwo = 2, kElderFive = 5;

// Home places by role index. A person who lands always returns to the same place on that bank.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kLeftBank{
    {{93, 323}, {163, 363}, {90, 220}, {145, 255}, {200, 290}, {255, 325}, {310, 360}, {365, 390}}};
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kRightBank{
    {{580, 0}, {650, 30}, {375, -5}, {430, 10}, {500, 65}, {565, 85}, {610, 120}, {655, 150}}};

}  // namespace

Tmir_PassRiver::Tmir_PassRiver() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg(kRiverBackArchive, "RBG", 800, 600, Background, buffer);
  LoadGameJpeg(kRiverBackArchive, "GMIST", 640, 480, IntroPic, buffer);
  for (std::size_t i = 0; i < Roles.size(); ++i) {
    LoadGameSprite(kRiverArchive, "LRole" + std::to_string(i + 1), Roles[i].LeftPic);
    LoadGameSprite(kRiverArchive, "RRole" + std::to_string(i + 1), RightPics[i]);
    PutAt(Roles[i], kLeftBank[i].first, kLeftBank[i].second);
  }
  for (std::size_t i = 1; i < HitPics.size(); ++i) LoadGameSprite(kRiverArchive, "Hit" + std::to_string(i), HitPics[i]);
  LoadGameSprite(kRiverArchive, "RFight", FightPic);
  LoadGameSprite(kRiverArchive, "RBoat", RaftPic);
  // Draw chooses between the two button pictures by whether GoPicNo is negative.
  if (IsSimplifiedMode(false))
    GoPicNo = GameMenuPicture("RPBtns");
  else
    LoadGameSprite(kRiverArchive, "RPButton", GoPic);
  // StepRaft repeats these seat offsets from the raft, so a change to one needs the same change in
  // the other.
  Seat1X = RaftX + 25;
  Seat2X = RaftX + 110;
  Seat2Y = RaftY + 55;
}

// Moves the click area along with the picture; setting X and Y alone would leave the person
// clickable at the old place.
void Tmir_PassRiver::PutAt(Rmir_RiverRole& role, std::int32_t x, std::int32_t y) {
  role.X = x;
  role.Y = y;
  role.HitRect = {x, y, x + kRoleWidth, y + kRoleHeight};
}

// The raft needs at least one of roles 0, 2 and 5 aboard; the other five cannot row.
bool Tmir_PassRiver::CanRow() const {
  return (Seat1Taken != 0 || Seat2Taken != 0) &&
         (Roles[kHero].OnRaft != 0 || Roles[kElderTwo].OnRaft != 0 || Roles[kElderFive].OnRaft != 0);
}

// Compares banks by OnLeft alone, passengers included. If roles 0 and 2 row off first, role 1
// stays behind with 3 to 7 and BanditAttack is set; if 0 and 1 go, no rule breaks. The chain sets
// one flag at most, with the bandit's rule tested first.
bool Tmir_PassRiver::CheckRules() {
  const auto bank = [this](int i) { return Roles[static_cast<std::size_t>(i)].OnLeft; };
  const auto anyOn = [&](std::initializer_list<int> people, std::uint8_t side) {
    return std::any_of(people.begin(), people.end(), [&](int i) { return bank(i) == side; });
  };
  std::uint8_t* broken = nullptr;
  if (bank(kBandit) != bank(kHero) && anyOn({2, 3, 4, 5, 6, 7}, bank(kBandit)))
    broken = &BanditAttack;
  else if (bank(kElderTwo) != bank(kElderFive) && anyOn({6, 7}, bank(kElderTwo)))
    broken = &ElderTwoPunishes;
  else if (bank(kElderFive) != bank(kElderTwo) && anyOn({3, 4}, bank(kElderFive)))
    broken = &ElderFivePunishes;
  if (broken == nullptr) return false;
  *broken = 1;
  RuleBroken = 1;
  MiniGameResult = 0;
  return true;
}

// Also records the win in MiniGameResult, so asking is not free of effects. OnRight changes at the
// raft's first step, which makes this true while the last passengers are still on the water.
bool Tmir_PassRiver::AllAcross() {
  if (!std::all_of(Roles.begin(), Roles.end(), [](const Rmir_RiverRole& r) { return r.OnRight != 0; })) return false;
  MiniGameResult = 1;
  return true;
}

void Tmir_PassRiver::Board(Rmir_RiverRole& role) {
  if (RaftFull()) return;
  // Seat 1 is filled first, and again when it has been freed while seat 2 is still taken.
  const bool second = Seat1Taken != 0;
  PutAt(role, second ? Seat2X : Seat1X, second ? Seat2Y : Seat1Y);
  role.OnRaft = 1;
  role.Seat = second ? 2 : 1;
  (second ? Seat2Taken : Seat1Taken) = 1;
}

void Tmir_PassRiver::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  Started = 1;
  // Once the game is won or lost, clicks change nothing more.
  if (AllAcross() || CheckRules() || Failed != 0) return;
  if (RaftMoving != 0) return;
  for (std::size_t i = 0; i < Roles.size(); ++i) {
    Rmir_RiverRole& role = Roles[i];
    if (!RectHolds(role.HitRect, x, y)) continue;
    // Only people on the raft's own bank react; passengers pass this test because StepRaft has
    // moved their bank along.
    const bool onRaftBank = RaftRight != 0 ? role.OnRight != 0 : role.OnLeft != 0;
    if (!onRaftBank) continue;
    if (role.OnRaft == 0) {
      Board(role);
      continue;
    }
    const auto& home = RaftRight != 0 ? kRightBank[i] : kLeftBank[i];
    PutAt(role, home.first, home.second);
    role.OnRaft = 0;
    role.FacingRight = RaftRight;
    (role.Seat == 2 ? Seat2Taken : Seat1Taken) = 0;
    role.Seat = 0;
  }
  if (!RectHolds(kGoRect, x, y)) return;
  if (!CanRow()) {
    NoRower = 1;
    return;
  }
  NoRower = 0;
  RaftMoving = 1;
  // Flipped at launch, so during the crossing it names the bank ahead and after it the bank where
  // the raft lies.
  RaftRight = RaftRight != 0 ? 0 : 1;
}

void Tmir_PassRiver::StepRaft() {
  const bool right = RaftRight != 0;
  // Tested before the step, so the raft counts as moving, and clicks stay blocked, until the frame
  // after the last step.
  if ((right && RaftX > kRaftRightStop) || (!right && RaftX < kRaftLeftStop)) {
    RaftMoving = 0;
    return;
  }
  StepWatch.Start();
  if (!StepWatch.Expired(kRaftStepMs)) return;
  RaftX += right ? kRaftStep : -kRaftStep;
  Seat1X = RaftX + 25;
  Seat2X = RaftX + 110;
  Seat1Y = Seat2Y = RaftY + 55;
  // Passengers count as on the bank the raft moves towards from its first step.
  for (Rmir_RiverRole& role : Roles) {
    if (role.OnRaft == 0) continue;
    PutAt(role, role.Seat == 2 ? Seat2X : Seat1X, role.Seat == 2 ? Seat2Y : Seat1Y);
    role.OnLeft = right ? 0 : 1;
    role.OnRight = right ? 1 : 0;
  }
}

void Tmir_PassRiver::DrawRuleScene() {
  // The parity of the frame clock switches between the two halves of the hit picture, and the
  // fight picture appears only with the second.
  const bool odd = FrameClock % 2 != 0;
  const auto scene = [&](int hit, const PixelRect& first, const PixelRect& second, int victim, std::int32_t victimY) {
    if (victim >= 0) DrawGameSprite(RightPics[static_cast<std::size_t>(victim)], 570, victimY);
    DrawGameSpritePart(HitPics[static_cast<std::size_t>(hit)], 600, 250, odd ? second : first);
    if (odd) DrawGameSprite(FightPic, 600, 305);
  };
  // The first listed person on the attacker's bank is shown as the victim. With roles 0 and 2
  // across, the bandit's victim is 3; -1 means nobody, and the scene then leaves the victim out.
  const auto firstOn = [this](std::initializer_list<int> people, int banker) {
    for (const int i : people)
      if (Roles[static_cast<std::size_t>(i)].OnLeft == Roles[static_cast<std::size_t>(banker)].OnLeft) return i;
    return -1;
  };
  if (BanditAttack != 0) scene(1, {0, 0, 74, 111}, {74, 0, 148, 111}, firstOn({2, 3, 4, 5, 6, 7}, kBandit), 330);
  if (ElderTwoPunishes != 0) scene(3, {0, 0, 80, 116}, {78, 0, 160, 116}, firstOn({6, 7}, kElderTwo), 345);
  if (ElderFivePunishes != 0) scene(2, {0, 0, 78, 128}, {80, 0, 156, 128}, firstOn({3, 4}, kElderFive), 340);
}

void Tmir_PassRiver::Draw() {
  if (Started == 0) {
    DrawGamePicture(IntroPic, 80, 0);
    DrawGameText(340, 120, kRiverIntro, "游戏说明"_gbk, false, 520);
    DrawGameText(150, 150, kRiverIntro,
                 "河边有一个木筏，一次可以上去两个人，但是只有师父、师母、大侠可以移动木筏，游戏目的只有一个，就是将所有人都带到对岸去，不过有三点需要注意。"_gbk,
                 false, 520);
    DrawGameText(150, 240, kRiverIntro, "1.当大侠跟大盗不在同一边时，大盗会伤害与他同一边的任何人。"_gbk, false, 520);
    DrawGameText(150, 270, kRiverIntro, "2.当师父看见师母不在的时候，会趁机教训男弟子。"_gbk, false, 520);
    DrawGameText(150, 300, kRiverIntro, "3.当师母看见师父不在的时候，会趁机教训女弟子。"_gbk, false, 520);
    DrawGameText(280, 330, kRiverPrompt, "请点选滑鼠开始游戏……"_gbk, false, 520);
    // Renewed in every intro frame, so reading the rules costs no playing time.
    PlayStart = FrameClock;
    return;
  }
  if (RaftMoving != 0) StepRaft();
  DrawGamePicture(Background, 80, 0);
  DrawGameSprite(RaftPic, RaftX, RaftY);
  if (GoPicNo >= 0)
    DrawGameMenuPicture(GoPicNo, kGoRect.left, kGoRect.top);
  else
    DrawGameSprite(GoPic, kGoRect.left, kGoRect.top);
  for (std::size_t i = 0; i < Roles.size(); ++i)
    DrawGameSprite(Roles[i].FacingRight != 0 ? RightPics[i] : Roles[i].LeftPic, Roles[i].X, Roles[i].Y);
  if (NoRower != 0) DrawGameText(450, 10, kRiverText, "船上没有人会开船"_gbk, false);
  // StepRaft changed the banks earlier in this same call, so a broken rule is caught here before a
  // click can see it. That matters because CheckRules sets RuleBroken, and this branch, which
  // starts the failure time, runs only while that is 0.
  if (RuleBroken == 0 && CheckRules()) {
    Failed = 1;
    FailTick = FrameClock;
  }
  const std::uint32_t played = FrameClock - PlayStart;
  // A crossing finished before the mark is won: its six seconds of success may run past it.
  if (Failed == 0 && played > kRiverPlayMs && !AllAcross()) {
    Failed = 1;
    FailTick = FrameClock;
  }
  // Whole seconds left: 45500 ms played shows 75. The minimum keeps the unsigned subtraction from
  // going below zero.
  DrawGameText(380, 10, kRiverText, std::to_string(120 - std::min<std::uint32_t>(played / 1000, 120)), true);
  if (Failed != 0) {
    DrawGameText(325, 250, kRiverText, "闯关失败"_gbk, true);
    // The leave frees the game: nothing of it is touched after.
    if (FrameClock - FailTick > kRiverFailShownMs) return LeaveGameTable();
  }
  DrawRuleScene();
  if (!AllAcross()) return;
  DrawGameText(325, 250, kRiverText, "闯关成功"_gbk, true);
  WinWatch.Start();
  // Leaving stays the last statement, since the game is gone afterwards.
  if (WinWatch.Expired(kRiverWinShownMs)) LeaveGameTable();
}

}  // namespace xv
