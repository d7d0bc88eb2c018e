/*
 * Runs the group dice table as a state machine moved from three sides: OnTeamDice applies the
 * server's sub-codes, MouseDown sends the player's requests, and Draw advances the roll frames and
 * the countdown while it paints. Stake, pot and confirmations change when the server answers, not
 * on the click that asked for it. Players, Confirmed and Points share one seat index, with the
 * leader in seat 0. ResetGame must run before OpeningState, which reads the seats it fills.
 * Closing the table parks the object instead of destroying it at once, because its own methods can
 * ask for the close.
 */
#include "features/minigames/tlf_multi_dice.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/minigames/game_area.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kTableArchive = "pic\\GambleB2.mrg";
constexpr std::string_view kTeamArchive = "pic\\Gamble2.mrg";
constexpr std::string_view kSingleArchive = "pic\\Gamble1.mrg";
constexpr std::uint32_t kRollStepMs = 50, kNextGameMs = 5000, kThrowSecondMs = 1000;
constexpr std::int32_t kThrowSeconds = 15, kLastRollFrame = 11;
constexpr std::uint16_t kYellow = 0xFFE0, kRed = 0xF800;

// Sub-codes received from the server and dispatched in OnTeamDice. They are numbered apart from
// the commands sent below: a received 3 is kThrew, while a sent 3 is kThrowCommand.
enum : std::uint8_t {
  kConfirmed = 1,
  kLeft = 2,
  kThrew = 3,
  kStakeSet = 4,
  kMoneyAfter = 5,
  kYourTurn = 6,
  kCancelled = 7,
  kWaitOthers = 8,
  kGameEnded = 9,
  kStakeChanged = 10,
};
// These two travel with an amount through SendTeamDiceValue; the three commands below go without
// one through SendTeamDiceCommand.
enum : std::uint8_t { kSetStake = 1, kChangeStake = 5 };
enum : std::uint8_t { kConfirmCommand = 2, kThrowCommand = 3, kRollDoneCommand = 4 };

struct StateText {
  std::string_view text;
  std::int32_t x, width;
};

// Sole owner of the table. A null pointer means that no game is open, and creating, looking up and
// freeing all go through this reference.
std::unique_ptr<TLF_MultiDiceHandle>& TeamTable() {
  static std::unique_ptr<TLF_MultiDiceHandle> handle;
  return handle;
}

// Without a role the id is 0, which is also the mark of an empty seat. IndexOf and OpeningState
// therefore refuse 0 before they compare.
std::int32_t TeamOwnId() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }
std::int64_t TeamOwnMoney() { return Role() != nullptr ? Role()->Money : 0; }
const Tqe_Group* OwnGroup() { return GroupManager() != nullptr ? GroupManager()->OwnGroupOf() : nullptr; }

Tqe_MsgSender* TeamSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void LoadTeamButton(DiceButton& button, std::int32_t left, std::string_view archive, std::string_view up,
                std::string_view down) {
  // The click area is 138 by 43. With left edges at 140, 340 and 540 the three buttons stay 62
  // apart, so one click cannot hit two of them.
  button.Left = left;
  button.Top = 400;
  button.Right = left + 138;
  button.Bottom = 443;
  LoadGameSprite(archive, up, button.UpPic);
  LoadGameSprite(archive, down, button.DownPic);
}

}  // namespace

TLF_MultiDiceHandle::TLF_MultiDiceHandle() {
  ResetGame();
  const bool simplified = IsSimplifiedMode(false);
  std::vector<std::uint8_t> decodeBuffer;
  if (!LoadGameJpeg(kTableArchive, "BG2", kDiceScreenWidth, kDiceScreenHeight, Background, decodeBuffer))
    Background.SetSize(kDiceScreenWidth, kDiceScreenHeight);
  LoadTeamButton(Confirm, 140, kTeamArchive, simplified ? "Con1s" : "Con1", simplified ? "Con2s" : "Con2");
  LoadTeamButton(Throw, 340, kTeamArchive, simplified ? "Throw1s" : "Throw1", simplified ? "Throw2s" : "Throw2");
  LoadTeamButton(Leave, 540, kSingleArchive, simplified ? "Leaveas" : "Leavea", simplified ? "Leavebs" : "Leaveb");
  for (std::size_t n = 0; n < RollFrames.size(); ++n) {
    char name[8];
    // Gives the names "100" to "112", three characters and the terminator, which fit the buffer.
    std::snprintf(name, sizeof name, "1%02zu", n);
    LoadGameSprite(kTeamArchive, name, RollFrames[n]);
  }
  // Face n is stored at index n - 1, which is why DrawDice subtracts one.
  for (std::size_t n = 0; n < DiceFaces.size(); ++n) LoadGameSprite(kTeamArchive, std::to_string(n + 1), DiceFaces[n]);
  const std::array<std::string_view, 6> names{simplified ? "Bets" : "Bet", simplified ? "Totals" : "Total",
                                              simplified ? "Moneys" : "Money", "Space", "Space", "Space"};
  // The first three are captions and the last three are the fields below them, each 30 lower than
  // its caption. DrawTexts puts the numbers at 90, 190 and 290, 10 below the top of each field, so
  // these positions must move together.
  static constexpr std::int32_t kLabelY[6] = {50, 150, 250, 80, 180, 280};
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    LoadGameSprite(kTeamArchive, names[i], Labels[i].Picture);
    Labels[i].X = 640;
    Labels[i].Y = kLabelY[i];
  }
  State = OpeningState();
}

std::uint8_t TLF_MultiDiceHandle::OpeningState() const {
  // The test for 0 keeps a player without a group or role from counting as leader, since both ids
  // would then be 0 and equal.
  return Players[0] != 0 && Players[0] == TeamOwnId() ? kLeaderSetsStake : kWaitingForStake;
}

bool TLF_MultiDiceHandle::OwnLeads() const {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && men->OwnMan->IsGroupLeader != 0;
}

void TLF_MultiDiceHandle::ResetGame() {
  // The balance before any stake of this game. ResultLine measures the win against it, so it has
  // to be taken here and not once the stake is set.
  StartMoney = static_cast<std::int32_t>(TeamOwnMoney());
  ThrowDoneSent = 0;
  RollFrame = 1;
  Seconds = 1;
  Confirmed = {};
  Points = {};
  MoneyAfter = 0;
  Die1 = Die2 = 1;
  Pot = Stake = 0;
  // Seats are emptied first and then filled from the group as it is now, so players who joined or
  // left since the last game are taken into account. Without a group they all stay 0. The leader
  // gets seat 0 and member n gets seat n + 1.
  Players = {};
  ResultTimed = false;
  if (const Tqe_Group* group = OwnGroup()) {
    Players[0] = group->LeaderId;
    for (int i = 0; i < group->MemberCount && i < Tqe_Group::kMembers; ++i)
      Players[static_cast<std::size_t>(i) + 1] = group->Members[static_cast<std::size_t>(i)];
  }
}

int TLF_MultiDiceHandle::IndexOf(std::int32_t id) const {
  // Empty seats hold 0, so without this test a search for 0 would return the first free seat as if
  // it were a player.
  if (id == 0) return -1;
  for (std::size_t i = 0; i < Players.size(); ++i)
    if (Players[i] == id) return static_cast<int>(i);
  return -1;
}

void TLF_MultiDiceHandle::OnTeamDice(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sub = in.Byte();
  switch (sub) {
    case kConfirmed: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // Only the own confirmation moves the state on; those of other players just mark their seat.
      // The pot grows by one stake each time: with a stake of 500 it stands at 500 after the
      // leader and at 1500 after two confirmations.
      if (id == TeamOwnId() && State == kConfirmStake) State = kWaitingForStart;
      if (const int i = IndexOf(id); i >= 0) Confirmed[static_cast<std::size_t>(i)] = 1;
      // The server's stake is any 32-bit value and confirmations are counted as they come: the pot
      // wraps as the game's 32-bit count does instead of overflowing.
      Pot = static_cast<std::int32_t>(static_cast<std::uint32_t>(Pot) + static_cast<std::uint32_t>(Stake));
      break;
    }
    case kLeft: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const int i = IndexOf(id);
      // Seat 0 is the leader, whose leaving ends the game for the whole group. The return matters,
      // as the table has been given up by then and nothing more should be done with it.
      if (i == 0) {
        EndTeamDiceByServer("队长结束赌局"_gbk);
        return;
      }
      if (i < 0) break;
      // Closes the gap in all three arrays together so that marks and totals stay with their
      // player. Seats 10, 20, 30 become 10, 30, 0 when 20 leaves. The pot keeps the stake that was
      // already counted.
      for (std::size_t k = static_cast<std::size_t>(i); k + 1 < Players.size(); ++k) {
        Players[k] = Players[k + 1];
        Confirmed[k] = Confirmed[k + 1];
        Points[k] = Points[k + 1];
      }
      Players.back() = 0;
      Confirmed.back() = 0;
      Points.back() = 0;
      break;
    }
    case kThrew: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const std::uint8_t d1 = in.Byte(), d2 = in.Byte();
      // The state follows the id even when it has no seat: the roll is then shown as another
      // player's, but dice and totals stay as they were.
      State = id == TeamOwnId() ? kOwnRolling : kOtherRolling;
      if (const int i = IndexOf(id); i >= 0) {
        Die1 = d1;
        Die2 = d2;
        // The total also serves as a signal: Draw repeats the own roll until this is above 0. A
        // throw of 4 and 3 stores 7.
        Points[static_cast<std::size_t>(i)] = d1 + d2;
      }
      break;
    }
    case kStakeSet: {
      Stake = static_cast<std::int32_t>(in.DWord());
      // The same message moves the two sides differently: members now have to confirm, while the
      // leader waits to start. In other states the stake is still taken over but the state stays.
      if (State == kWaitingForStake) State = kConfirmStake;
      else if (State == kLeaderSetsStake) State = kWaitingForStart;
      // The pot starts again with the leader's share, and setting the stake counts as the leader's
      // confirmation.
      Pot = Stake;
      Confirmed[0] = 1;
      break;
    }
    case kMoneyAfter: {
      const std::uint32_t money = in.DWord();
      MoneyAfter = static_cast<std::int32_t>(money);
      // The role's money is updated along with the table's copy, so the balance drawn at the side
      // and the affordability checks use the new amount at once.
      if (Tqe_Role* role = Role()) role->Money = money;
      break;
    }
    case kYourTurn:
      State = kOwnTurn;
      // Each turn counts its own 15 seconds, whether or not an earlier turn ran to its end.
      ThrowWatch = TlfTime();
      ThrowWatch.Start();
      Seconds = 1;
      break;
    case kCancelled:
      EndTeamDiceByServer("赌局取消"_gbk);
      return;
    case kWaitOthers:
      State = kWaitingForOthers;
      break;
    case kGameEnded:
      State = kGameOver;
      break;
    case kStakeChanged: {
      // A first byte of 1 means the change was accepted, and only then is a new amount read.
      // Otherwise the old stake and pot stay.
      if (in.Byte() != 1) {
        AddStageNote("已有人确认赌注不可变更赌注"_gbk);
        break;
      }
      Stake = static_cast<std::int32_t>(in.DWord());
      Pot = Stake;
      Confirmed[0] = 1;
      break;
    }
    default:
      break;
  }
}

void TLF_MultiDiceHandle::AskStake() {
  if (Tqe_TextInputForm* prompt = TextInputForm()) {
    // The answer comes later, when the table may be gone. The callback therefore looks the table
    // up again instead of holding a pointer to this one.
    prompt->AskNumber("请输入下注金额"_gbk, 0, [](bool ok, std::int32_t amount) {
      if (TLF_MultiDiceHandle* handle = MultiDiceHandle()) handle->OnStakeEntered(ok, amount);
    });
  }
}

void TLF_MultiDiceHandle::OnStakeEntered(bool ok, std::int32_t amount) {
  if (!ok) return;
  // The state is tested again because it may have changed while the prompt was open. Stake is not
  // set here; it waits for the server's kStakeSet.
  if (State == kLeaderSetsStake && amount > 0 && amount <= TeamOwnMoney()) {
    if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceValue(kSetStake, static_cast<std::uint32_t>(amount));
    return;
  }
  // When changing a stake, the old one counts as available again: with 300 in money and a stake of
  // 200, up to 500 is accepted. The money is 64-bit, so the sum cannot overflow.
  if (State == kWaitingForStart && amount > 0 && amount <= TeamOwnMoney() + Stake) {
    if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceValue(kChangeStake, static_cast<std::uint32_t>(amount));
    return;
  }
  AddStageNote("设定赌注失败"_gbk);
}

void TLF_MultiDiceHandle::PressConfirmAsLeader() {
  Confirm.Down = 1;
  if (!OwnLeads()) return;
  bool anyConfirmed = false;
  // Starts at seat 1, since seat 0 is marked by setting the stake itself and would otherwise block
  // every change.
  for (std::size_t i = 1; i < Confirmed.size(); ++i) anyConfirmed = anyConfirmed || Confirmed[i] != 0;
  if (anyConfirmed) AddStageNote("队员已确认赌注,不可变更赌注"_gbk);
  else AskStake();
}

void TLF_MultiDiceHandle::MouseDown(std::int32_t x, std::int32_t y) {
  if (Leave.Contains(x, y)) {
    const bool leads = OwnLeads();
    // The leader can leave before the first throw or after the end, but not in between. Members
    // are not held back in any state.
    if (leads && State != kLeaderSetsStake && State != kWaitingForStart && State != kGameOver) {
      AddStageNote("队长于赌局开始后不得离开赌局"_gbk);
      return;
    }
    Leave.Down = 1;
    LeaveDiceTable(SavedSceneKind);
    if (!leads)
      if (Tqe_MsgSender* sender = TeamSender()) sender->SendCmd41();
    FreeMultiDiceHandle();
    return;
  }
  // Buttons mean different things in each state. Where a case sends a command without setting
  // State, the server's answer moves the game on.
  const bool onConfirm = Confirm.Contains(x, y), onThrow = Throw.Contains(x, y);
  switch (State) {
    case kLeaderSetsStake:
      if (onConfirm) PressConfirmAsLeader();
      if (onThrow) AddStageNote("请先设定赌注"_gbk);
      break;
    case kWaitingForStake:
      if (onConfirm || onThrow) AddStageNote("等待队长输入赌注"_gbk);
      break;
    case kConfirmStake:
      if (onConfirm) {
        Confirm.Down = 1;
        if (TeamOwnMoney() < Stake) AddStageNote("钱不够"_gbk);
        else if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceCommand(kConfirmCommand);
      }
      if (onThrow) AddStageNote("请先确认赌注"_gbk);
      break;
    case kWaitingForStart:
      if (onConfirm) PressConfirmAsLeader();
      if (onThrow && OwnLeads()) {
        bool anyConfirmed = false;
        for (std::size_t i = 1; i < Confirmed.size(); ++i) anyConfirmed = anyConfirmed || Confirmed[i] != 0;
        if (!anyConfirmed) {
          AddStageNote("需有队员确认赌注"_gbk);
        } else {
          Throw.Down = 1;
          if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceCommand(kThrowCommand);
          // Set at once, without waiting for the server, so that a second click finds another
          // state and does not send the throw twice.
          State = kOwnRolling;
        }
      }
      break;
    case kWaitingForOthers:
    case kOtherRolling:
      if (onConfirm) {
        Confirm.Down = 1;
        AddStageNote("赌局已开始"_gbk);
      }
      break;
    case kOwnTurn:
      if (onThrow) {
        Throw.Down = 1;
        if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceCommand(kThrowCommand);
        State = kOwnRolling;
      }
      break;
    default:
      break;
  }
}

void TLF_MultiDiceHandle::MouseUp() {
  Confirm.Down = 0;
  Throw.Down = 0;
  Leave.Down = 0;
}

void TLF_MultiDiceHandle::DrawDice() const {
  // The values are bytes from the server. The range test keeps an odd one from indexing past the
  // six faces; that die is simply not drawn.
  if (Die1 >= 1 && Die1 <= 6) DrawDiceSprite(DiceFaces[static_cast<std::size_t>(Die1 - 1)], Die1X, Die1Y);
  if (Die2 >= 1 && Die2 <= 6) DrawDiceSprite(DiceFaces[static_cast<std::size_t>(Die2 - 1)], Die2X, Die2Y);
}

void TLF_MultiDiceHandle::Draw() {
  if (ScreenPicturesExist() && Background.Pixels() != nullptr) ScreenPic().DrawTo(0, 0, Background, 0);
  Confirm.Draw();
  Throw.Draw();
  Leave.Draw();
  for (const Label& label : Labels) DrawDiceSprite(label.Picture, label.X, label.Y);
  switch (State) {
    case kWaitingForOthers:
      DrawDice();
      break;
    case kOwnTurn:
      DrawDice();
      while (Seconds < kThrowSeconds && ThrowWatch.Expired(static_cast<std::uint32_t>(Seconds) * kThrowSecondMs)) ++Seconds;
      // Sends the same command as a click and leaves the state in the same way, so the next frame
      // cannot send it again.
      if (ThrowWatch.Expired(static_cast<std::uint32_t>(kThrowSeconds) * kThrowSecondMs)) {
        // The throw happens by itself.
        if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceCommand(kThrowCommand);
        State = kOwnRolling;
      }
      break;
    case kOtherRolling:
    case kOwnRolling: {
      if (RollFrame >= 0 && RollFrame < static_cast<std::int32_t>(RollFrames.size()))
        DrawDiceSprite(RollFrames[static_cast<std::size_t>(RollFrame)], 265, 0);
      // Frames up to 11 are shown; stepping to 12 ends the pass and goes back to 0. A pass from 0
      // takes twelve steps of 50 ms, while the first after a reset starts at 1 and is one step
      // shorter.
      if (!StepWatch(FrameWatch, kRollStepMs) || ++RollFrame <= kLastRollFrame) break;
      RollFrame = 0;
      if (State == kOtherRolling) {
        State = kWaitingForOthers;
        break;
      }
      // The own roll repeats until the server has told the own total.
      const int own = IndexOf(TeamOwnId());
      if (own >= 0 && Points[static_cast<std::size_t>(own)] > 0) {
        State = kWaitingForOthers;
        // The flag lets the roll-done command go out once per game, even if the own roll is shown
        // again; ResetGame clears it.
        if (!ThrowDoneSent) {
          ThrowDoneSent = 1;
          if (Tqe_MsgSender* sender = TeamSender()) sender->SendTeamDiceCommand(kRollDoneCommand);
        }
      }
      break;
    }
    case kGameOver:
      DrawDice();
      ResultWatch.Start();
      if (ResultWatch.Expired(kNextGameMs)) {
        ResetGame();
        State = OpeningState();
      }
      break;
    default:
      break;
  }
  // Comes last so that the text lies over the pictures and already matches a state changed in the
  // switch above.
  DrawTexts();
}

void TLF_MultiDiceHandle::DrawTexts() {
  if (const Tqe_Group* group = OwnGroup()) {
    DrawDiceSmallText(655, 90, 200, std::to_string(Stake));
    DrawDiceSmallText(655, 190, 200, std::to_string(Pot));
    DrawDiceSmallText(655, 290, 200, std::to_string(TeamOwnMoney()));
    // Looks the seat up by id, because after a player has left, the seats may be ordered
    // differently from the group. An id without a seat leaves its column blank. Yellow means the
    // stake is confirmed, red that it is not.
    auto total = [this](std::int32_t id, std::int32_t x) {
      const int i = IndexOf(id);
      if (i < 0) return;
      const auto k = static_cast<std::size_t>(i);
      DrawDiceSmallText(x, 40, 200, std::to_string(Points[k]) + Bytes("点"_gbk), Confirmed[k] ? kYellow : kRed);
    };
    // The leader's total stands at 8 and member i at 46 + 38 * i, so the third member is at 122.
    total(group->LeaderId, 8);
    for (int i = 0; i < group->MemberCount && i < Tqe_Group::kMembers; ++i)
      total(group->Members[static_cast<std::size_t>(i)], 46 + 38 * i);
  }
  // Indexed by State, so the order must match the state values 0 to 5.
  static constexpr std::array<StateText, 6> kTexts{{{"确认赌注后请掷骰子"_gbk, 295, 350},
                                                    {"等待队长输入赌注"_gbk, 300, 300},
                                                    {"请先确认赌注"_gbk, 330, 300},
                                                    {"等待赌局开始"_gbk, 330, 300},
                                                    {"等待他人掷骰子"_gbk, 325, 300},
                                                    {"请 掷 骰 子"_gbk, 330, 200}}};
  if (State < static_cast<std::uint8_t>(kTexts.size())) {
    if (Blink.Step()) DrawDiceLargeText(kTexts[State].x, 90, kTexts[State].width, kTexts[State].text);
    // Seconds runs from 1 to 15, so the count starts at 14 and stops at 0.
    if (State == kOwnTurn) DrawDiceLargeText(330, 130, 200, Bytes("剩余时间: "_gbk) + std::to_string(kThrowSeconds - Seconds));
  }
  if (State == kGameOver) DrawDiceLargeText(330, 90, 300, ResultLine());
}

Bytes TLF_MultiDiceHandle::ResultLine() const {
  const int own = IndexOf(TeamOwnId());
  // Covers a player who holds no seat or never confirmed, and so had nothing at stake.
  if (own < 0 || !Confirmed[static_cast<std::size_t>(own)]) return Bytes("此赌局结束"_gbk);
  // A win shows the gain over the whole game: 1000 at the start and 1400 after give 400. A loss
  // shows the stake and not the difference. Both are worked out in 64 bits, so extreme 32-bit
  // values do not overflow.
  if (MoneyAfter > StartMoney)
    return Bytes("你赢了"_gbk) + std::to_string(static_cast<std::int64_t>(MoneyAfter) - StartMoney) + Bytes("元"_gbk);
  if (MoneyAfter < StartMoney)
    return Bytes("你输了"_gbk) + std::to_string(Stake < 0 ? -static_cast<std::int64_t>(Stake) : Stake) + Bytes("元"_gbk);
  return {};
}

TLF_MultiDiceHandle* MultiDiceHandle() { return TeamTable().get(); }

TLF_MultiDiceHandle& CreateMultiDiceHandle() {
  if (!TeamTable()) TeamTable() = std::make_unique<TLF_MultiDiceHandle>();
  return *TeamTable();
}

void FreeMultiDiceHandle() {
  // A handle that frees itself from inside its own call lives until that call returns.
  static std::unique_ptr<TLF_MultiDiceHandle> leaving;
  // The parked table is destroyed when the next one is moved in. A second call finds an empty
  // owner and destroys the parked table immediately, so do not call this twice within one of the
  // table's own methods.
  leaving = std::move(TeamTable());
}

void EndTeamDiceByServer(std::string_view note) {
  TLF_MultiDiceHandle* handle = MultiDiceHandle();
  if (handle == nullptr) return;
  AddStageNote(note);
  // Must come before the free, since the scene kind to restore is kept in the table.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = handle->SavedSceneKind;
  QueueHeadUpWindows(true);
  FreeMultiDiceHandle();
}

void RegisterMultiDiceHandle() {
  DiceHandlePorts& ports = DiceHandlePortSet(1);
  // Each port looks the table up when it is called. Registration therefore needs no open game, and
  // events without a table do nothing.
  ports.draw = [] {
    if (TLF_MultiDiceHandle* h = MultiDiceHandle()) h->Draw();
  };
  ports.mouseDown = [](platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
    if (TLF_MultiDiceHandle* h = MultiDiceHandle()) h->MouseDown(x, y);
  };
  ports.mouseUp = [](platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
    if (TLF_MultiDiceHandle* h = MultiDiceHandle()) h->MouseUp();
  };
}

}  // namespace xv
