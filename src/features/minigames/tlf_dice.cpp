/*
 * Runs the dice table as a state machine driven from the frame: Draw plays the shaking cup and
 * opens the betting, OnResult brings in the server's dice, and Draw then lifts the cup, shows the
 * result and asks for another game. Stakes leave the role's money as soon as they are placed, and
 * TotalStake must stay equal to the sum of the area stakes while betting, because refunds and the
 * net result are worked out from it. One static slot owns the table; ports and dialog callbacks
 * look it up on each call, since it may be gone by then.
 */
#include "features/minigames/tlf_dice.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/minigames/game_area.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "world/characters/man_utils.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kBackgroundArchive = "pic\\GambleBG.mrg";
constexpr std::string_view kDiceArchive = "pic\\Gamble1.mrg";
constexpr std::uint32_t kShakeStepMs = 100, kResultPauseMs = 2000;
// Both limits are inclusive: frames 0 to 5 played in cycles 0 to 2 make 18 steps of 100 ms, so the
// cup shakes for about 1.8 seconds.
constexpr std::int32_t kLastShakeFrame = 5, kLastShakeCycle = 2;
// The cup rises 3 pixels a frame while its offset stays at or above -80. From 0 it stops at -78
// after 26 frames, as the next step would give -81.
constexpr std::int32_t kCupRise = 3, kCupTop = -80;
constexpr std::int32_t kTextLineHeight = 20;

struct AreaRow {
  std::int32_t left, top, right, bottom, multiplier;
};
// The row index is the area number that BetBody sends, so the order must not change. The
// rectangles do not overlap, so a point hits one area at most.
constexpr std::array<AreaRow, kDiceAreas> kAreaRows{{
    {253, 162, 317, 198, 200}, {322, 162, 386, 198, 60}, {393, 162, 457, 198, 30}, {460, 162, 524, 198, 20},
    {248, 202, 313, 241, 12},  {320, 202, 385, 241, 8},  {395, 202, 460, 241, 7},  {464, 202, 529, 241, 7},
    {242, 245, 313, 287, 7},   {316, 245, 387, 287, 7},  {392, 245, 463, 287, 8},  {466, 245, 537, 287, 12},
    {237, 292, 308, 338, 20},  {314, 292, 385, 338, 30}, {392, 292, 463, 338, 60}, {469, 292, 540, 338, 200},
    {150, 342, 221, 390, 200}, {231, 342, 302, 390, 200}, {310, 342, 381, 390, 200}, {393, 342, 464, 390, 200},
    {472, 342, 543, 390, 200}, {553, 342, 624, 390, 200}, {191, 155, 247, 235, 1},  {170, 245, 230, 338, 1},
    {539, 182, 607, 242, 1},   {548, 244, 611, 336, 1},
}};

std::unique_ptr<TLF_DiceHandle>& SingleTable() {
  static std::unique_ptr<TLF_DiceHandle> handle;
  return handle;
}

std::uint32_t OwnMoney() { return Role() != nullptr ? Role()->Money : 0; }
// Adds in 64 bits so that a negative amount can be taken from the unsigned money: 500 with -200
// becomes 300. Callers check that the money covers a stake before taking it.
void AddMoney(std::int64_t amount) {
  if (Tqe_Role* role = Role()) role->Money = static_cast<std::uint32_t>(static_cast<std::int64_t>(role->Money) + amount);
}

void LoadButton(DiceButton& button, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                std::string_view up, std::string_view down) {
  button.Left = left;
  button.Top = top;
  button.Right = right;
  button.Bottom = bottom;
  LoadGameSprite(kDiceArchive, up, button.UpPic);
  LoadGameSprite(kDiceArchive, down, button.DownPic);
}

}  // namespace

void DrawDiceSprite(const Tqe_Mem8bit& picture, std::int32_t x, std::int32_t y) {
  if (picture.Pixels() != nullptr && ScreenPicturesExist()) ScreenPic().DrawTo(x, y, picture, 1);
}

bool StepWatch(TlfTime& watch, std::uint32_t periodMs) {
  // Called on each frame, so this relies on Start leaving a watch that is already running alone;
  // otherwise the period could not run out.
  watch.Start();
  if (!watch.Expired(periodMs)) return false;
  // The next period counts from this frame, not from the next one.
  watch.Start();
  return true;
}

bool DiceBlink::Step() {
  constexpr std::uint32_t kShownMs = 1500, kHiddenMs = 500;
  if (Shown ? StepWatch(OnWatch, kShownMs) : StepWatch(OffWatch, kHiddenMs)) Shown = !Shown;
  return Shown;
}

void DiceButton::Draw() const { DrawDiceSprite(Down ? DownPic : UpPic, Left, Top); }

void DrawDiceLargeText(std::int32_t x, std::int32_t y, std::int32_t width, std::string_view text, std::uint16_t colour) {
  if (ChineseExists() && ScreenPicturesExist())
    Chinese().DrawStringLargeToPic(x, y, 0, colour, 0, width, kTextLineHeight, text, ScreenPic(), 1);
}

void DrawDiceSmallText(std::int32_t x, std::int32_t y, std::int32_t width, std::string_view text, std::uint16_t colour) {
  if (ChineseExists() && ScreenPicturesExist())
    Chinese().DrawStringToPic(x, y, 0, colour, 0, width, kTextLineHeight, text, ScreenPic(), 1);
}

void LeaveDiceTable(std::uint8_t savedSceneKind) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = savedSceneKind;
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendDiceTable(0);
  QueueHeadUpWindows(true);
}

TLF_DiceHandle::TLF_DiceHandle() {
  const bool simplified = IsSimplifiedMode(false);
  std::vector<std::uint8_t> decodeBuffer;
  // If the picture can't be loaded, the background still gets the full screen size.
  if (!LoadGameJpeg(kBackgroundArchive, simplified ? "DiceBG1s" : "DiceBG", kDiceScreenWidth, kDiceScreenHeight, Background,
                    decodeBuffer))
    Background.SetSize(kDiceScreenWidth, kDiceScreenHeight);
  // Face i shows i + 1 eyes, which is why Draw indexes with the die value minus 1. The shake
  // frames share the loop because there are six of them too.
  for (std::size_t i = 0; i < DiceFaces.size(); ++i) {
    LoadGameSprite(kDiceArchive, "Dice" + std::to_string(i + 1), DiceFaces[i]);
    LoadGameSprite(kDiceArchive, "Cup" + std::to_string(i + 1), ShakeFrames[i]);
  }
  LoadButton(Throw, 120, 400, 258, 443, simplified ? "BtnDice1bs" : "BtnDice1a", simplified ? "BtnDice1as" : "BtnDice1b");
  LoadButton(Repeat, 310, 400, 448, 443, simplified ? "BtnDice2bs" : "BtnDice2a", simplified ? "BtnDice2as" : "BtnDice2b");
  LoadButton(Leave, 510, 400, 648, 443, simplified ? "Leaveas" : "Leavea", simplified ? "Leavebs" : "Leaveb");
  LoadGameSprite(kDiceArchive, "Cup", CupPic);
  LoadGameSprite(kDiceArchive, "CupBase", CupBasePic);
  LoadGameSprite(kDiceArchive, "5o", ChipPic);
  for (std::size_t i = 0; i < Areas.size(); ++i) {
    const AreaRow& row = kAreaRows[i];
    Areas[i] = DiceArea{row.left, row.top, row.right, row.bottom, 0, row.multiplier, 0};
  }
}

// Clears the stakes without paying them back, as the server's answer has settled them and Draw has
// already zeroed TotalStake. LastStakes survives, so that Repeat can place the same bets in the
// new game.
void TLF_DiceHandle::ResetGame() {
  RepeatUsed = 0;
  CupStep = 0;
  ShakeCycles = 0;
  CupDown = 1;
  for (DiceArea& area : Areas) area.Stake = 0;
}

// Writes three bytes for each area with a stake. A stake of 300 on area 3 gives 03 2C 01.
Bytes TLF_DiceHandle::BetBody() const {
  Bytes body;
  for (std::size_t i = 0; i < Areas.size(); ++i) {
    if (Areas[i].Stake == 0) continue;
    body += static_cast<char>(i);
    // Stakes never pass 10,000, so the low 16 bits hold them.
    body += WordToBytes(static_cast<std::uint16_t>(Areas[i].Stake));
  }
  return body;
}

void TLF_DiceHandle::ReturnStake(DiceArea& area) {
  AddMoney(area.Stake);
  TotalStake -= area.Stake;
  area.Stake = 0;
}

// Pays back the total in one sum, which is right only while TotalStake matches the area stakes.
void TLF_DiceHandle::ReturnAllStakes() {
  AddMoney(TotalStake);
  TotalStake = 0;
  for (DiceArea& area : Areas) area.Stake = 0;
}

void TLF_DiceHandle::OnResult(std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint32_t money) {
  State = kResult;
  Dice = {d1, d2, d3};
  // Must be worked out before the money is overwritten. The own money already lacks the stakes, so
  // they are subtracted as well to compare with the money before betting: with 1000 and a stake of
  // 200, 800 is left; an answer of 1200 gives a net of 200, and one of 800 gives -200.
  Net = static_cast<std::int32_t>(static_cast<std::int64_t>(money) - OwnMoney() - TotalStake);
  if (Tqe_Role* role = Role()) role->Money = money;
}

void TLF_DiceHandle::OnStakeEntered(bool ok, std::int32_t amount) {
  // Cleared before any check, so that a cancelled or refused entry lets the player press the table
  // again.
  Entering = 0;
  if (!ok || SelectedArea < 0 || SelectedArea >= kDiceAreas) return;
  DiceArea& area = Areas[static_cast<std::size_t>(SelectedArea)];
  if (amount > static_cast<std::int64_t>(OwnMoney())) return;
  if (amount > kDiceStakeLimit || area.Stake > kDiceStakeLimit) {
    AddStageNote("每次下注不可超过一万元"_gbk);
    return;
  }
  // An entry of 0 leaves the old stake in place; a stake is taken back with a button other than
  // the left one.
  if (amount < 1) return;
  // A stake entered by hand uses up Repeat for this game, since Repeat would throw away the bets
  // already placed.
  RepeatUsed = 1;
  // The new amount replaces the old stake instead of adding to it, so the old one goes back to the
  // money first.
  ReturnStake(area);
  area.Stake = amount;
  AddMoney(-amount);
  TotalStake += amount;
}

void TLF_DiceHandle::OnAgainAnswer(bool yes) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (yes) {
    ResetGame();
    State = kShaking;
    if (scene != nullptr) scene->FinishEffect();
    return;
  }
  LeaveDiceTable(SavedSceneKind);
  FreeDiceHandle();
  if (scene != nullptr) scene->FinishEffect();
}

void TLF_DiceHandle::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  // Kept in every state, because Draw places the hover text beside the pointer. The hover flags
  // change only while betting.
  MouseX = x;
  MouseY = y;
  if (State != kBetting) return;
  for (DiceArea& area : Areas) area.Hover = area.Contains(x, y) ? 1 : 0;
}

void TLF_DiceHandle::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  Throw.Down = 0;
  Repeat.Down = 0;
}

void TLF_DiceHandle::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) {
    if (State != kBetting) return;
    for (DiceArea& area : Areas)
      if (area.Contains(x, y)) ReturnStake(area);
    return;
  }
  // While the amount prompt is open, left presses are ignored everywhere on the table, the Leave
  // button included.
  if (!Entering) PressLeft(x, y);
}

void TLF_DiceHandle::PressLeft(std::int32_t x, std::int32_t y) {
  // Leave is tested before the state, so it works in all of them. While the question is open
  // TotalStake is already 0, and the refund changes nothing.
  if (Leave.Contains(x, y)) {
    // Stakes of a thrown game belong to the server's answer.
    if (State != kResult) ReturnAllStakes();
    Leave.Down = 1;
    LeaveDiceTable(SavedSceneKind);
    FreeDiceHandle();
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
    return;
  }
  if (State != kBetting) return;
  if (Throw.Contains(x, y) && TotalStake > 0) {
    Throw.Down = 1;
    // The bets are remembered at the throw, for Repeat in a later game. State stays at betting
    // until OnResult arrives with the dice.
    for (std::size_t i = 0; i < Areas.size(); ++i) LastStakes[i] = Areas[i].Stake;
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendDiceText(BetBody());
  }
  if (Repeat.Contains(x, y) && !RepeatUsed) {
    RepeatUsed = 1;
    Repeat.Down = 1;
    // Refunding first makes the whole money available again. The old stakes are then placed in
    // index order, and one that the remaining money can't cover is skipped: with 500 and old
    // stakes of 400, 200 and 50, the 400 and the 50 are placed and 50 is left.
    ReturnAllStakes();
    for (std::size_t i = 0; i < Areas.size(); ++i) {
      if (LastStakes[i] == 0 || LastStakes[i] > static_cast<std::int64_t>(OwnMoney())) continue;
      Areas[i].Stake = LastStakes[i];
      AddMoney(-LastStakes[i]);
      TotalStake += LastStakes[i];
    }
  }
  for (std::size_t i = 0; i < Areas.size(); ++i) {
    if (!Areas[i].Contains(x, y)) continue;
    SelectedArea = static_cast<std::int32_t>(i);
    if (Entering) continue;
    // Set before the prompt opens, because OnStakeEntered clears it. The callback finds the table
    // through DiceHandle, as the table may have been freed before the answer comes.
    Entering = 1;
    if (Tqe_TextInputForm* prompt = TextInputForm()) {
      prompt->AskNumber("请输入下注金额"_gbk, 0, [](bool ok, std::int32_t amount) {
        if (TLF_DiceHandle* handle = DiceHandle()) handle->OnStakeEntered(ok, amount);
      });
    }
  }
}

// Draws only the base of the cup and the chips. The caller draws the cup itself later, so that it
// covers the dice. For area 0 the centre is (285, 180) and the chip goes to (259, 160).
void TLF_DiceHandle::DrawCupAndChips() const {
  DrawDiceSprite(CupBasePic, 535, 85);
  for (const DiceArea& area : Areas) {
    if (area.Stake == 0) continue;
    const std::int32_t cx = area.Left + (area.Right - area.Left) / 2;
    const std::int32_t cy = area.Top + (area.Bottom - area.Top) / 2;
    DrawDiceSprite(ChipPic, cx - 26, cy - 20);
  }
}

Bytes TLF_DiceHandle::ResultLine() const {
  // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart.
  return Net < 0 ? Bytes("你输了"_gbk) + std::to_string(-static_cast<std::int64_t>(Net)) + Bytes("元"_gbk)
                 : Bytes("你赢了"_gbk) + std::to_string(Net) + Bytes("元"_gbk);
}

void TLF_DiceHandle::Draw() {
  if (ScreenPicturesExist() && Background.Pixels() != nullptr) ScreenPic().DrawTo(0, 0, Background, 0);
  Throw.Draw();
  Repeat.Draw();
  Leave.Draw();
  switch (State) {
    case kShaking:
      // CupStep moves only when the 100 ms step is due. It is back at 0 when betting starts, which
      // is where the lift after the throw begins.
      if (StepWatch(ShakeWatch, kShakeStepMs) && ++CupStep > kLastShakeFrame) {
        CupStep = 0;
        if (++ShakeCycles > kLastShakeCycle) {
          ShakeCycles = 0;
          State = kBetting;
        }
      }
      // Tested again because the step above may just have ended the shaking; the resting cup is
      // then drawn in the same frame, without a gap.
      if (State == kShaking) {
        DrawDiceSprite(ShakeFrames[static_cast<std::size_t>(CupStep)], 486, 5);
      } else {
        DrawDiceSprite(CupBasePic, 535, 85);
        DrawDiceSprite(CupPic, 485, 5);
      }
      break;
    case kBetting:
      DrawCupAndChips();
      DrawDiceSprite(CupPic, 485, 5);
      if (!Entering) {
        for (const DiceArea& area : Areas) {
          if (!area.Hover) continue;
          DrawDiceSmallText(MouseX + 20, MouseY + 10, 200, Bytes("倍    率:1:"_gbk) + std::to_string(area.Multiplier), 0xFFFF);
          DrawDiceSmallText(MouseX + 20, MouseY + 30, 200, Bytes("下注金额:"_gbk) + std::to_string(area.Stake), 0xFFFF);
        }
      }
      break;
    case kResult:
    case kAsking: {
      DrawCupAndChips();
      static constexpr std::int32_t kDieX[3] = {588, 565, 615}, kDieY[3] = {95, 115, 120};
      // A die outside 1 to 6 is not drawn, which also keeps the face index within the array.
      for (std::size_t i = 0; i < Dice.size(); ++i)
        if (Dice[i] >= 1 && Dice[i] <= 6) DrawDiceSprite(DiceFaces[Dice[i] - 1u], kDieX[i], kDieY[i]);
      // The pause before the result starts only once the cup is fully up, so the player sees the
      // dice for 2 seconds first.
      if (CupDown) {
        if (CupStep - kCupRise < kCupTop) {
          CupDown = 0;
          ResultWatch.Start();
        } else {
          CupStep -= kCupRise;
        }
      }
      DrawDiceSprite(CupPic, 487, CupStep + 5);
      if (State == kAsking) {
        DrawDiceLargeText(330, 90, 300, ResultLine());
      } else if (!CupDown && ResultWatch.Expired(kResultPauseMs)) {
        DrawDiceLargeText(330, 90, 300, ResultLine());
        // Set before the question is asked, so that it is asked once and an answer given at once
        // can still change State. The total is cleared here too, having stayed on show until now.
        State = kAsking;
        TotalStake = 0;
        if (Tqe_OKCancelForm* ask = OKCancelForm()) {
          ask->AskWithTag("要再试一下手气吗"_gbk, 0, [](bool yes, std::int32_t) {
            if (TLF_DiceHandle* handle = DiceHandle()) handle->OnAgainAnswer(yes);
          });
        }
      }
      break;
    }
    default:
      break;
  }
  // The handle may have gone with an answer given inside this frame: nothing of it below.
  if (DiceHandle() != this) return;
  if (State == kBetting) {
    if (Blink.Step()) DrawDiceLargeText(330, 90, 200, "请 下 注"_gbk);
  }
  DrawDiceSmallText(TotalX, TotalY, 100, std::to_string(TotalStake));
  DrawDiceSmallText(MoneyX, MoneyY, 100, std::to_string(OwnMoney()));
}

TLF_DiceHandle* DiceHandle() { return SingleTable().get(); }

// Must be a fresh table for the constructor's defaults to apply; an existing one comes back with
// its state and stakes untouched.
TLF_DiceHandle& CreateDiceHandle() {
  if (!SingleTable()) SingleTable() = std::make_unique<TLF_DiceHandle>();
  return *SingleTable();
}

void FreeDiceHandle() {
  // A handle that frees itself from inside its own call lives until that call returns.
  static std::unique_ptr<TLF_DiceHandle> leaving;
  // Empties the slot at once, so DiceHandle returns null from here on. The object itself stays in
  // the static until the next call replaces it.
  leaving = std::move(SingleTable());
}

// The ports look the table up on each call, so they can be set before one exists; without a table
// they do nothing.
void RegisterDiceHandle() {
  DiceHandlePorts& ports = DiceHandlePortSet(0);
  ports.draw = [] {
    if (TLF_DiceHandle* h = DiceHandle()) h->Draw();
  };
  ports.mouseDown = [](platform::MouseButton b, platform::ShiftState s, std::int32_t x, std::int32_t y) {
    if (TLF_DiceHandle* h = DiceHandle()) h->MouseDown(b, s, x, y);
  };
  ports.mouseUp = [](platform::MouseButton b, platform::ShiftState s, std::int32_t x, std::int32_t y) {
    if (TLF_DiceHandle* h = DiceHandle()) h->MouseUp(b, s, x, y);
  };
  ports.mouseMove = [](platform::ShiftState s, std::int32_t x, std::int32_t y) {
    if (TLF_DiceHandle* h = DiceHandle()) h->MouseMove(s, x, y);
  };
}

}  // namespace xv
