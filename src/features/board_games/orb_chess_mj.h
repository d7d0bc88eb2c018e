// Chess mahjong (game 55): four players hold four of the fourteen chess pieces, draw a fifth from
// the wall or take the last discard, and discard one until five pieces make a set and a pair.
// The server deals, passes the turn, judges and pays; the table draws, lets the player take and
// discard, claims its own wins by the client's hand test, and shows the result form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/board_games/orb_four_seats.h"
#include "features/minigames/orb_game_kit.h"
#include "features/minigames/orb_table_kit.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "ui/tb_sgame_kit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kChessMahjongNumber = 55;

struct TOrb_ChessMjSlot {
  std::uint8_t Piece = 0;  // 0 none, else 1..14
  PixelRect Rect{};
};

struct TOrb_ChessMjMan {
  std::int32_t Id = 0;
  Bytes Chips;
  std::int32_t HeadIndex = 0;
  Bytes Name;
  PixelRect HeadRect{};
  std::uint8_t HeadHover = 0;
  PixelRect PlateRect{};
  std::uint8_t PlateHover = 0;
  std::array<TOrb_ChessMjSlot, 4> Hand{};
  TOrb_ChessMjSlot Fifth{};
};

// The result of a hand: the win (with or without the feeder) and its scoring patterns, or a
// drawn game; 15 seconds to choose another hand before the table is left.
class TOrb_ScoreForm : public TOrb_MsgForm {
 public:
  TOrb_ScoreForm();
  void DrawBackground() override;
  void Paint(PaintHandler& handler) override;

  void CreateButtons();
  void SetResult(std::uint8_t kind, std::int32_t tai, std::uint8_t mask);
  void Tick();
  void SendGameOver();
  void SendPlayAgain();

  std::unique_ptr<Tqe_Mem8bit> WinPicture, FeedPicture, DrawGamePicture;
  std::uint8_t ResultKind = 0;
  std::unique_ptr<TOrb_Num> Countdown;
  std::vector<TOrb_StrList> Patterns;
  Bytes TotalText;
  std::int32_t TotalX = 0, TotalY = 0, TotalWidth = 0, TotalHeight = 0;
  std::unique_ptr<TB_SGameBtn> AgainButton, OverButton;
};

// The scoring pattern of a bit of the win's mask (0..6).
std::string_view ChessMjPatternText(int bit);

class TOrb_ChessMJ : public IMiniGame {
 public:
  TOrb_ChessMJ();
  ~TOrb_ChessMJ() override;
  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Seat 1..4 of the id, else -1.
  std::int32_t SeatOfId(std::int32_t id) const;
  void Reset();
  void LayoutSeats();
  void SortHand(std::int32_t seat);
  // Whether the four own hand pieces and `c` make a set and a pair.
  bool IsWinningHand(std::uint8_t c) const;

  void ClickPiece(std::int32_t slot);
  void SendEat();
  void SendGet();
  void LeaveClick();
  void ConfirmLeave();
  void CancelLeave();
  void TurnTimeout();
  void SendEmote(std::int32_t emote);
  void ShuffleEnded();

  // The server's bodies, after the sub-code.
  void OnSeating(std::string_view body);
  void OnShuffle();
  void OnBanker(std::string_view body);
  void OnChips(std::string_view body);
  void OnDeal(std::string_view body);
  void OnTurn(std::string_view body);
  void OnWin(std::string_view body);
  void OnTake(std::string_view body);
  void OnPieceDrawn(std::string_view body);
  void OnDiscard(std::string_view body);
  void OnShowHands(std::string_view body);
  void OnEmote(std::string_view body);
  // 198 with kind 5, also without a running table.
  static void OnLeaveNotice(std::string_view body);

  void DrawTable();
  void DrawHands();
  void DrawWall();
  void DrawDiscards();
  void DrawLastDiscard();
  void DrawDealing();
  void DrawNameHint(std::int32_t seat);
  void DrawChipsHint(std::int32_t seat);
  // Where the win and feeder animations play for a seat (1..4).
  FourSeatPoint ResultAniPoint(std::int32_t seat) const;

  std::int32_t X = 265, Y = 0;
  std::unique_ptr<TB_SGameBtn> EatButton, GetButton, LeaveButton;
  std::unique_ptr<Tqe_Mem8bit> TablePicture, CentrePicture, BankerMark, HeadFrame;
  std::unique_ptr<Tqe_Mem8bit> SmallPieces, BigPieces, FaceDown, FaceDownLeft, FaceDownRight;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 19> Heads;
  std::array<PixelRect, 29> PieceRects{};  // 1..28
  std::unique_ptr<TOrb_Ani> ShuffleAni;
  std::array<std::unique_ptr<TOrb_Ani>, 5> ArrowAnis;  // 1..4
  std::unique_ptr<TOrb_Ani> WinAni, FeedAni;
  std::unique_ptr<TOrb_Num> Countdown;
  std::uint8_t State = 0;
  std::int32_t BankerSeat = 0;
  std::int32_t TableNumber = 0;
  std::uint8_t MyTurn = 0, SelfDrawn = 0, Claimed = 0, SelectedSlot = 0, TurnSeat = 0, ShowLastDiscard = 0,
               DiscardSeat = 0;
  std::uint32_t StepTick = 0;
  std::int32_t TurnTime = 0;
  std::array<std::int32_t, 17> Discards{};  // 1..16
  std::int32_t LastDiscard = 0;
  std::uint8_t DiscardCount = 0, WallCount = 16;
  std::array<TOrb_ChessMjMan, 5> Seats{};  // 1..4
  std::uint8_t Lifted = 0, LiftedSlot = 0;
  std::uint8_t CurrencyKind = 0;
  std::int32_t BaseStake = 0, StakePerTai = 0;
  // The leave dialog's buttons.
  std::unique_ptr<TB_SGameBtn> LeaveYes, LeaveNo;

 private:
  void SendAction(std::uint8_t action) const;
  std::uint8_t T() const { return static_cast<std::uint8_t>(TableNumber & 0xFF); }
  TOrb_ChessMjSlot* OwnSlot(std::int32_t slot);
};

TOrb_ChessMJ* RunningChessMahjong();
// The result form shared by the tables (made by the table when none exists, freed with it).
std::unique_ptr<TOrb_ScoreForm>& ChessMjScoreForm();
// Message 184's sub-codes 186..197 for the running table.
void HandleChessMahjongReply(std::uint8_t subCode, std::string_view body);

}  // namespace xv
