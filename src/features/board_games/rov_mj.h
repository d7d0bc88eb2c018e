// Mahjong at a game-room table (mini-game 38): the server deals, turns, judges and scores; the
// table keeps its picture of the hands, melds, flowers, discards, seats and points, works out the
// claims and winning hands the player may announce, draws the table and sends the player's
// choices (0x98 sub-codes 41..53); message 184's sub-codes 51..65 drive it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "core/rov_time.h"
#include "resources/qe_mem8bit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kMahjongNumber = 38;
inline constexpr std::int32_t kMjFirstSub = 51, kMjLastSub = 65;
inline constexpr std::int32_t kMjPointOffset = 60000;
// Every notice of the mahjong table scrolls in the message window's colour 2.
inline constexpr std::uint8_t kMjNoticeColour = 2;
inline constexpr std::size_t kMjDiscardSlots = 70, kMjSortSlots = 30, kMjMeldSlots = 8;
// Options and presses: 1 win, 2 concealed kong, 3 pung, 4 chow, 8 kong on the discard or added kong.
inline constexpr int kMjWin = 1, kMjKong = 2, kMjPung = 3, kMjChow = 4, kMjDiscardKong = 8;

// A tile byte the table accepts: the suits, the honours and the eight flowers.
bool IsMjTile(std::uint8_t tile);
// The pattern text of a two-digit code 0..38 (name and points), empty otherwise; its points.
std::string_view MjPatternText(std::uint8_t code);
std::int32_t MjPatternPoints(std::uint8_t code);

struct MjPlayers {
  std::uint32_t PlayerId = 0;
  Bytes Name;
  std::int32_t Points = 0;
  std::uint8_t Avatar = 1;
  std::uint32_t AnimTime = 0;
  std::uint8_t AnimFrame = 0;
  std::int32_t HandPoints = 0;
};

struct MjDiscard {
  std::int32_t Number = 0, Suit = 0;
  std::uint8_t Tile() const { return static_cast<std::uint8_t>(Number + 10 * Suit); }
};

struct MjMeld {
  std::uint8_t Kind = 0, Tile = 0;  // 2 pung, 3 chow (lowest tile), 4 kong on a discard, 5 concealed kong
};

using MjTiles = std::vector<std::uint8_t>;

class TROV_Mj : public IMiniGame {
 public:
  TROV_Mj();
  ~TROV_Mj() override;

  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Reset();
  void ResetHand();
  void FillSeats();
  std::int32_t DisplaySeat(std::int32_t serverSeat) const;
  std::int32_t ServerSeatAt(std::int32_t position) const;
  void HandToSortBuffer();
  void SortBufferToHand();
  void SortBufferToSeatHand(std::int32_t position);
  // Into the first empty slot; dropped when all 30 are used.
  void PutInSortBuffer(std::uint8_t tile);
  void SortTiles();
  void ClearClaimOptions();
  void ClearAllOptions();
  // The tiles chosen for a chow and the hand's raised flags that show them.
  void ClearChowSelection();
  void SetClaimPicturePos(std::int32_t position);
  void RequestContinue();

  // The claims the player may announce: 1 after the deal (dealer), 2 after another seat's
  // discard, 3 after the own draw or kong replacement.
  void ComputeOptions(std::int32_t kind);
  void CheckWin();
  // The concealed tiles (with the winning one) against the melds; codes go to the scoring list.
  bool ScoreHand(MjTiles tiles, std::uint8_t flags, std::int32_t& total);
  bool SplitHand(const MjTiles& tiles, std::int32_t first);
  bool IsChowWith(std::uint8_t discard) const;
  // The chows the own hand holds with the discard: the hand indices of their two tiles.
  std::vector<std::pair<std::size_t, std::size_t>> ChowsWith(std::uint8_t discard) const;
  // Index ranges of the own hand that make a concealed kong (at most four).
  std::vector<std::pair<std::int32_t, std::int32_t>> FindKongSets() const;

  // The tile of the last filled discard slot (0 when none), or the current discard when the
  // table had no slot left for it.
  std::uint8_t LastDiscard() const;
  // The server's sub-codes 51..65 with the body after the sub-code.
  void OnMessage(std::uint8_t subCode, std::string_view body);

  bool OwnsTurn() const;
  bool IsDealer() const;
  void Send(std::int32_t subCode, std::string_view body = {});

  // Table state.
  std::uint8_t Phase = 1;  // 1 start, 0 play, 2 hand over
  std::int32_t OwnSeat = 1, DealerSeat = 1;
  std::uint32_t DealerId = 0;
  std::int32_t TurnSeat = 0;
  std::uint8_t PrevailingWind = 1;
  std::uint8_t TableNumber = 0;
  std::int32_t TurnSeconds = 0, TurnCountdown = 0;
  std::int32_t WallCount = 70;
  std::array<std::uint8_t, 3> Dice{};
  bool WaitingForDice = true, StartSent = false, ContinueSent = false;
  std::uint8_t DrawnTile = 0, ClaimableDiscard = 0;
  std::int32_t LastDiscarder = 0;
  bool DiscardPending = false;
  std::int32_t Draws = 0, Pungs = 0;
  std::uint32_t HandTag = 0;
  std::vector<MjMeld> Melds;
  // The hand evaluation's group records: the melds first, then the concealed tiles' groups.
  std::array<MjMeld, 7> Groups{};
  std::array<bool, 9> Options{}, Pressed{};
  bool AddedKongAvailable = false, KongChosen = false, WinAvailable = false;
  std::uint8_t AddedKongTile = 0;
  std::int32_t WinTotal = 0;
  MjTiles ScoringList;
  MjTiles ChowSelection;
  std::array<bool, 17> Raised{};
  std::array<MjTiles, 5> Hands, Shown, ConcealedKongs;  // by display position 1..4
  std::array<std::int32_t, 5> AddedKongs{};            // by display position 1..4
  std::array<MjDiscard, kMjDiscardSlots> Discards{};
  std::uint8_t UnstoredDiscard = 0;  // the current discard when all slots were filled
  std::array<std::int32_t, kMjSortSlots> SortBuffer{};
  std::array<MjPlayers, 5> SeatRecords;  // by display position 1..4
  std::array<std::int32_t, 5> SeatPoints{}, HandPoints{};  // by server seat 1..4
  std::uint8_t ClaimPicture = 5;
  std::int32_t ClaimX = 0, ClaimY = 0;
  std::int32_t ScorePage = 0;
  std::array<bool, 2> ArrowPressed{};
  std::int32_t StartCountdown = 0;
  std::int32_t MouseX = 0, MouseY = 0;
  std::unique_ptr<ROVTime> StartClock, TurnClock;
  std::uint8_t ArrowFrame = 0;

 private:
  void LoadPictures();
  void RemoveOne(std::uint8_t tile, bool drawnRule);
  void TakeOffDiscards(std::uint8_t tile);
  void MergeIntoHand(std::initializer_list<std::uint8_t> tiles);
  void AddMeld(std::uint8_t kind, std::uint8_t tile);
  void SetClaimPicture(std::uint8_t picture, std::int32_t serverSeat);
  // The seat's shown entries that stand in for tiles of its hand: flowers are extra, and the
  // marker an added kong inserts is its fourth tile, so a kong counts three like a concealed one.
  std::int32_t CountShownHandTiles(std::int32_t position) const;
  void DeclareFlowers();
  void Discard(std::uint8_t tile);
  // 51 with the choice after a hand (2 leave after it, 3 leave the table).
  void SendChoice(std::uint8_t choice);

  void DrawTile(std::int32_t position, std::uint8_t tile, std::int32_t x, std::int32_t y) const;
  void DrawBack(std::int32_t position, std::int32_t x, std::int32_t y) const;
  void DrawStart();
  void DrawPlay();
  void DrawDiscards() const;
  void DrawShownTiles(std::int32_t position) const;
  void DrawRevealedHands() const;
  void DrawPlayers(std::int32_t mode);
  void DrawButtonBar() const;
  void DrawScorePage() const;
  void PlayClick();

  std::unique_ptr<Tqe_Mem8bit> pic(std::string_view name) const;
  std::unique_ptr<Tqe_Mem8bit> TablePic, ArrowPic, DiceFrame, StartButton, DiceFaces, ScoreForm, HoverFrame, LeavePic,
      ContinuePic, TurnOn, TurnOff, DealerUp, DealerSide;
  std::array<std::array<std::unique_ptr<Tqe_Mem8bit>, 5>, 5> Faces;  // [suit 0..4][position 1..4]
  std::array<std::unique_ptr<Tqe_Mem8bit>, 10> Backs;                 // mj pictures 1..9
  std::array<std::unique_ptr<Tqe_Mem8bit>, 3> ClaimPics;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 5> ActionButtons;  // 1..4
  std::array<std::unique_ptr<Tqe_Mem8bit>, 10> Avatars;       // 1..9
};

TROV_Mj* RunningMahjong();
void HandleMahjongReply(std::uint8_t subCode, std::string_view body);

}  // namespace xv
