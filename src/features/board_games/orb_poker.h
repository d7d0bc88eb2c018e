// The four-seat card game (game 56): one deck dealt 13 to each seat; the players lay down a
// single, a pair or five cards that beat the last play, or pass; the first play must hold the 3
// of clubs; whoever empties the hand first wins the round. The server deals, keeps the turns and
// judges; the table shows the cards, checks the player's play before it is sent, answers every
// play notice and shows the round's result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/byte_string.h"
#include "features/board_games/orb_four_seats.h"
#include "features/minigames/orb_game_kit.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "ui/tb_sgame_kit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kCardGameNumber = 56;

// Card codes 1..52: rank 1 (ace) .. 13 (king), suit 1 clubs, 2 diamonds, 3 hearts, 4 spades.
inline std::int32_t CardRank(std::uint8_t c) { return (c - 1) % 13 + 1; }
inline std::int32_t CardSuit(std::uint8_t c) { return (c - 1) / 13 + 1; }
// The playing value: three 1 .. king 11, ace 12, two 13.
inline std::int32_t CardValue(std::uint8_t c) { return (CardRank(c) + 10) % 13 + 1; }
inline bool ValidCard(std::uint8_t c) { return c >= 1 && c <= 52; }

// Combination kinds 0 (free lead) .. 6 and the pass 7, and the suits 0..4, by name.
std::string_view CardKindName(std::int32_t kind);
std::string_view CardSuitName(std::int32_t suit);

struct CardPlay {
  std::uint8_t kind = 0;  // 1 single, 2 pair, 3 straight, 4 full house, 5 four and one, 6 straight flush
  std::uint8_t main = 0;  // the card that is compared
};
// The kind of 1, 2 or 5 cards and their compared card; none for anything else.
std::optional<CardPlay> ClassifyCards(std::span<const std::uint8_t> cards);
// Whether the play beats the play to beat (kind 0: a free lead).
bool PlayBeats(const CardPlay& play, std::uint8_t lastKind, std::uint8_t lastRank, std::uint8_t lastSuit);

struct TOrb_PokerSlot {
  std::uint8_t Card = 0;
  PixelRect Rect{};
  std::uint8_t Selected = 0;
};

struct TOrb_PokerMan {
  std::int32_t PlayerId = 0;
  Bytes ChipsText;
  std::int32_t Portrait = 0;
  Bytes Name;
  PixelRect PortraitRect{};
  std::uint8_t HoverPortrait = 0;
  PixelRect ChipsRect{};
  std::uint8_t HoverChips = 0;
  std::array<TOrb_PokerSlot, 14> Cards{};  // 1..13
  std::array<std::uint8_t, 6> LastPlay{};  // 1..5
  std::uint8_t LastPlayCount = 0;
  std::uint8_t HandCount = 0;
};

// The round's result: the winner, the three losers with their cards left and doubling marks,
// and 15 seconds to choose another round before the table is left.
class TOrb_PScoreForm : public TOrb_MsgForm {
 public:
  TOrb_PScoreForm();
  void DrawBackground() override;
  void Paint(PaintHandler& handler) override;

  void CreateButtons();
  // The body of the round-result notice.
  void ShowResult(std::string_view body);
  void Tick();
  void SendAgain();
  void SendOver();

  std::unique_ptr<Tqe_Mem8bit> X2Picture;
  std::unique_ptr<TOrb_Num> Countdown;
  std::array<std::int32_t, 4> DoubleCounts{};  // 1..3
  std::unique_ptr<TB_SGameBtn> AgainButton, OverButton;
};

// How often the doubling bits halve before they reach 1.
std::int32_t DoublingMarks(std::uint8_t bits);

class TOrb_Poker : public IMiniGame {
 public:
  TOrb_Poker();
  ~TOrb_Poker() override;
  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t SeatOf(std::int32_t playerId) const;
  void ResetRound();
  void LayoutSlots();
  // Aces first, kings last, each rank from clubs to spades.
  static void SortHand(std::span<std::uint8_t> cards);

  void PlaySelected();
  // True when the cards passed the check and were sent.
  bool SendPlay(std::span<const std::uint8_t> cards);
  void AutoPlay();
  void SendPass();
  void ClearSelection();
  void AskLeave();
  void ConfirmLeave();
  void HideLeaveDialog();
  void SendEmote(std::int32_t emote);
  void SendShuffleDone();
  void SendDealDone();

  // The server's bodies, after the sub-code.
  static void OnPlayerNotice(std::string_view body);
  void OnSeating(std::string_view body);
  void OnPhase(std::string_view body);
  void OnChips(std::string_view body);
  void OnDeal(std::string_view body);
  void OnTurn(std::string_view body);
  void OnRoundResult(std::string_view body);
  void OnPlay(std::string_view body);
  void OnEmotes(std::string_view body);

  void DrawTable();
  void DrawDeal();
  void DrawOtherHands();
  void DrawOwnHand();
  void DrawLastPlays();
  void DrawCurrentPlay();
  void DrawNameHint(std::int32_t seat);
  void DrawChipsHint(std::int32_t seat);
  // The seat (1..4) that dealt card i (1..52) goes to.
  std::int32_t DealSeat(std::int32_t card) const;
  FourSeatPoint ArrowPoint(std::int32_t seat) const;

  std::int32_t OriginX = kFourSeatOriginX, OriginY = kFourSeatOriginY;
  std::unique_ptr<TB_SGameBtn> PlayButton, PassButton, ResetButton, LeaveButton;
  std::unique_ptr<Tqe_Mem8bit> BackPic, DeskPic, HeadFramePic, CardsPic, BigCardsPic, BackUpPic, BackLeftPic,
      BackRightPic;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 19> Portraits;  // 1..18
  std::array<PixelRect, 53> CardRects{}, BigCardRects{};   // 1..52
  std::unique_ptr<TOrb_Ani> WashAni;
  std::array<std::unique_ptr<TOrb_Ani>, 5> ArrowAnis;  // 1..4
  std::unique_ptr<TOrb_Ani> WinAni, FourAni, SameAni, FourLongAni, SameLongAni;
  std::unique_ptr<TOrb_Num> Countdown;
  std::uint8_t State = 0;
  std::int32_t DealStartSeat = 1;
  std::uint32_t TableId = 0;
  std::uint8_t MyTurn = 0;
  std::uint32_t EventTick = 0;
  std::int32_t TurnSeconds = 0;
  std::uint8_t ShowLastPlay = 0;
  std::int32_t LastPlayerId = 0;
  std::int32_t DealCounter = 52;
  std::array<TOrb_PokerMan, 5> Seats{};  // 1..4
  std::uint8_t ChipKind = 0;
  std::int32_t LeaveUnit = 0;
  std::uint8_t DealAckPending = 1;
  std::uint8_t LastRank = 0, LastSuit = 0, LastKind = 0;
  std::int32_t TurnedCard = 0;
  std::int32_t TurnSeat = 0;
  std::int32_t LastSeat = -1;
  std::unique_ptr<TB_SGameBtn> LeaveYes, LeaveNo;

  std::uint8_t T() const { return static_cast<std::uint8_t>(TableId & 0xFF); }

 private:
  void SendCards(std::uint8_t kind, std::span<const std::uint8_t> cards) const;
  TOrb_PokerMan& Own() { return Seats[1]; }
  std::int32_t OwnCount() const;
};

TOrb_Poker* RunningCardGame();
std::unique_ptr<TOrb_PScoreForm>& PokerScoreForm();
// Message 184's sub-codes 199..206 for the running game.
void HandleCardGameReply(std::uint8_t subCode, std::string_view body);

}  // namespace xv
