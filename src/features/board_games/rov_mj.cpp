/*
 * Applies the server's mahjong messages to the table's picture of a hand. HandleMahjongReply finds
 * the running table and passes the body to OnMessage, which reads it through a BodyCursor, updates
 * hands, shown tiles, melds and discards, and then has ComputeOptions and CheckWin work out what
 * the player may announce. Tiles join the own hand through SortBuffer, so Hands[1] stays sorted,
 * and the rule engine relies on that when it compares neighbours. Server seats and display
 * positions are two numberings linked by OwnSeat, with the own seat at position 1. A tile, seat or
 * points value out of range throws and stops the message where it stands.
 */
#include "features/board_games/rov_mj.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/board_games/game_room_table.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

std::uint8_t MjTileOf(BodyCursor& in) {
  const std::uint8_t t = in.Byte();
  if (!IsMjTile(t)) throw RangeError("mahjong tile out of range");
  return t;
}

std::int32_t MjSeatOf(BodyCursor& in) {
  const std::uint8_t s = in.Byte();
  if (s < 1 || s > 4) throw RangeError("mahjong seat out of range");
  return s;
}

// The offset lets an unsigned field carry negative points: 60500 reads as 500 and 59000 as -1000.
// The subtraction runs in 64 bits because 59000 - 60000 would wrap in 32 unsigned bits.
std::int32_t MjPointsOf(BodyCursor& in) {
  const std::int64_t v = static_cast<std::int64_t>(in.DWord()) - kMjPointOffset;
  if (v > INT32_MAX) throw RangeError("mahjong points out of range");
  return static_cast<std::int32_t>(v);
}

bool MjIsFlower(std::uint8_t t) { return t >= 41 && t <= 49; }

std::int32_t MjAvatarOfFigure(std::uint8_t figure) {
  switch (figure) {
    case 2: case 3: case 12: return 3;
    case 4: return 4;
    case 128: case 138: return 5;
    case 129: case 139: return 6;
    case 130: return 7;
    case 131: return 8;
    case 132: return 9;
    default: return 1;
  }
}

const std::vector<std::int32_t>* MjRoomPlayers() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? &scene->RoomPlayers : nullptr;
}

// The server seat 1..4 of a player id in the scene's seat list, 0 when absent.
std::int32_t MjSeatOfId(std::uint32_t id) {
  const auto* players = MjRoomPlayers();
  if (players == nullptr) return 0;
  // The place in the list is the seat, so index 0 is seat 1; entries past the fourth give no seat.
  for (std::size_t i = 0; i < players->size() && i < 4; ++i)
    if (static_cast<std::uint32_t>((*players)[i]) == id) return static_cast<std::int32_t>(i) + 1;
  return 0;
}

std::int32_t MjIdAtSeat(std::int32_t seat) {
  const auto* players = MjRoomPlayers();
  if (players == nullptr || seat < 1 || static_cast<std::size_t>(seat) > players->size()) return 0;
  return (*players)[static_cast<std::size_t>(seat - 1)];
}

}  // namespace

// The gaps carry rules: with 10, 20 and 30 refused, 9 and 11 can never look like neighbours in a
// chow, and no accepted tile ends in 0. The markers 51..54 kept in Shown are refused too, so a
// message cannot deliver one as a tile.
bool IsMjTile(std::uint8_t t) {
  return (t >= 1 && t <= 9) || (t >= 11 && t <= 19) || (t >= 21 && t <= 29) || (t >= 31 && t <= 37) ||
         (t >= 41 && t <= 48);
}

// Null both when no mini-game runs and when the running one is not mahjong.
TROV_Mj* RunningMahjong() { return dynamic_cast<TROV_Mj*>(RunningMiniGame()); }

TROV_Mj::TROV_Mj() {
  LoadPictures();
  QueueHeadUpWindows(false);
  SortBuffer.fill(0);
  Reset();
}

TROV_Mj::~TROV_Mj() = default;

// ResetHand leaves Phase, ContinueSent and Dice alone because message 52 also calls it between two
// hands, so they are set here.
void TROV_Mj::Reset() {
  ResetHand();
  StartClock = std::make_unique<ROVTime>();
  Phase = 1;
  ContinueSent = false;
  Dice = {};
}

// SeatPoints and HandPoints survive, which lets FillSeats show the running score before the next
// message brings new values.
void TROV_Mj::ResetHand() {
  ClearAllOptions();
  for (MjPlayers& seat : SeatRecords) {
    seat.AnimTime = GameTickMs();
    seat.AnimFrame = 0;
  }
  for (std::size_t p = 0; p < 5; ++p) {
    Hands[p].clear();
    Shown[p].clear();
    ConcealedKongs[p].clear();
    AddedKongs[p] = 0;
  }
  ScoringList.clear();
  ClearChowSelection();
  StartCountdown = 0;
  Draws = Pungs = 0;
  SortBuffer.fill(0);
  Discards.fill(MjDiscard{});
  UnstoredDiscard = 0;
  Melds.clear();
  FillSeats();
  // Every hand starts its turn clock from the room's seconds again.
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
    TableNumber = scene->RoomTable;
    TurnSeconds = scene->RoomMoveMinutes;
  }
  TurnCountdown = TurnSeconds;
  WaitingForDice = true;
  StartSent = false;
  WallCount = 70;
  DiscardPending = false;
  DrawnTile = 0;
  ClaimableDiscard = 0;
  WinAvailable = false;
  WinTotal = 0;
  // 0 is no display position. A 1 left from the previous hand would make ComputeOptions withdraw
  // option 8 in the new one.
  LastDiscarder = 0;
  ClaimPicture = 5;
}

// OwnSeat must be settled before the loop, since ServerSeatAt rotates by it. A position whose
// player cannot be found keeps its earlier record.
void TROV_Mj::FillSeats() {
  if (const std::int32_t own = MjSeatOfId(OwnCharacterId()); own != 0) OwnSeat = own;
  for (std::int32_t p = 1; p <= 4; ++p) {
    const std::int32_t s = ServerSeatAt(p);
    const std::int32_t id = MjIdAtSeat(s);
    const Tqe_Player* player = id != 0 ? PlayerOfId(id) : nullptr;
    if (player == nullptr) continue;
    MjPlayers& record = SeatRecords[static_cast<std::size_t>(p)];
    record.PlayerId = static_cast<std::uint32_t>(id);
    record.Name = Bytes(player->GetName());
    record.Avatar = static_cast<std::uint8_t>(MjAvatarOfFigure(player->Appearance));
    // Points arrive by server seat while records are kept by display position, hence the two
    // different indices.
    record.Points = SeatPoints[static_cast<std::size_t>(s)];
    record.HandPoints = HandPoints[static_cast<std::size_t>(s)];
  }
}

// Rotates the seats so that the own one comes first: with OwnSeat 3, seats 3, 4, 1, 2 become
// positions 1, 2, 3, 4. Adding 4 keeps the remainder from being negative, as for seat 1, where 1 -
// 3 = -2 gives 2 and so position 3.
std::int32_t TROV_Mj::DisplaySeat(std::int32_t s) const { return (((s - OwnSeat) % 4) + 4) % 4 + 1; }

// The inverse of DisplaySeat: with OwnSeat 3, position 3 gives (3 + 3 - 2) % 4 + 1 = 1.
std::int32_t TROV_Mj::ServerSeatAt(std::int32_t p) const { return (((OwnSeat + p - 2) % 4) + 4) % 4 + 1; }

void TROV_Mj::PutInSortBuffer(std::uint8_t tile) {
  for (std::int32_t& slot : SortBuffer)
    if (slot == 0) {
      slot = tile;
      return;
    }
}

void TROV_Mj::SortTiles() { std::sort(SortBuffer.begin(), SortBuffer.end()); }

// Adds to whatever the buffer already holds, so it has to be empty beforehand. The hand keeps its
// tiles until SortBufferToHand replaces them, and tiles past the fifteenth are not copied.
void TROV_Mj::HandToSortBuffer() {
  std::size_t taken = 0;
  for (std::uint8_t t : Hands[1])
    if (t != 0 && taken++ < 15) PutInSortBuffer(t);
}

void TROV_Mj::SortBufferToSeatHand(std::int32_t p) {
  if (p < 1 || p > 4) return;
  SortTiles();
  MjTiles& hand = Hands[static_cast<std::size_t>(p)];
  hand.clear();
  // Sorting has moved the empty zero slots to the front, where they are skipped. Zeroing each slot
  // leaves the buffer ready for its next user.
  for (std::int32_t& slot : SortBuffer) {
    if (slot != 0) hand.push_back(static_cast<std::uint8_t>(slot));
    slot = 0;
  }
}

void TROV_Mj::SortBufferToHand() { SortBufferToSeatHand(1); }

// Zeros are skipped, so a caller may pass a drawn or replacement tile that does not exist; the
// hand is then just sorted again.
void TROV_Mj::MergeIntoHand(std::initializer_list<std::uint8_t> tiles) {
  HandToSortBuffer();
  for (std::uint8_t t : tiles)
    if (t != 0) PutInSortBuffer(t);
  SortBufferToHand();
}

// The win option is not touched, unlike in ClearAllOptions.
void TROV_Mj::ClearClaimOptions() {
  for (int k : {kMjKong, kMjPung, kMjChow, kMjDiscardKong}) Options[k] = Pressed[k] = false;
  AddedKongAvailable = false;
}

void TROV_Mj::ClearChowSelection() {
  ChowSelection.clear();
  Raised.fill(false);
}

void TROV_Mj::ClearAllOptions() {
  Options.fill(false);
  Pressed.fill(false);
  KongChosen = false;
  AddedKongAvailable = false;
}

void TROV_Mj::SetClaimPicturePos(std::int32_t p) {
  static constexpr std::int32_t kX[5] = {0, 567, 620, 466, 410}, kY[5] = {0, 295, 130, 105, 96};
  if (p < 1 || p > 4) return;
  ClaimX = kX[p];
  ClaimY = kY[p];
}

void TROV_Mj::SetClaimPicture(std::uint8_t picture, std::int32_t serverSeat) {
  ClaimPicture = picture;
  SetClaimPicturePos(DisplaySeat(serverSeat));
}

bool TROV_Mj::OwnsTurn() const { return TurnSeat == OwnSeat; }

// Without the zero test, a dealer not yet known would match a character id of 0.
bool TROV_Mj::IsDealer() const { return DealerId != 0 && DealerId == OwnCharacterId(); }

// Without a stage or a sender the command is silently dropped.
void TROV_Mj::Send(std::int32_t subCode, std::string_view body) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendMahjongCommand(subCode, TableNumber, body);
}

void TROV_Mj::RequestContinue() {
  // Remembered so that the next deal, message 52, clears the finished hand before it reads the new
  // tiles.
  ContinueSent = true;
  Send(51, Bytes{static_cast<char>(OwnSeat), 1});
}

std::uint8_t TROV_Mj::LastDiscard() const {
  if (UnstoredDiscard != 0) return UnstoredDiscard;
  for (std::size_t i = kMjDiscardSlots; i-- > 0;)
    if (Discards[i].Number != 0) return Discards[i].Tile();
  return 0;
}

// The hand gives up its copies before the drawn tile does. For a concealed kong of three held
// tiles and a drawn fourth, the first three calls empty the hand of them and the fourth call
// clears DrawnTile.
void TROV_Mj::RemoveOne(std::uint8_t tile, bool drawnRule) {
  MjTiles& hand = Hands[1];
  if (auto it = std::find(hand.begin(), hand.end(), tile); it != hand.end())
    hand.erase(it);
  else if (drawnRule && DrawnTile == tile)
    DrawnTile = 0;
}

// Searches from the newest slot back, so an older discard of the same tile stays on the table.
void TROV_Mj::TakeOffDiscards(std::uint8_t tile) {
  if (UnstoredDiscard != 0 && UnstoredDiscard == tile) {
    UnstoredDiscard = 0;
    return;
  }
  for (std::size_t i = kMjDiscardSlots; i-- > 0;)
    if (Discards[i].Number != 0 && Discards[i].Tile() == tile) {
      Discards[i] = MjDiscard{};
      return;
    }
}

void TROV_Mj::AddMeld(std::uint8_t kind, std::uint8_t tile) {
  if (Melds.size() >= kMjMeldSlots) throw RangeError("mahjong meld list full");
  Melds.push_back(MjMeld{kind, tile});
}

// Worked through: a pung of 5 and flower 43 count 3; after an added kong the entries 5, 51, 5, 5
// count 4, less one in AddedKongs, again 3.
std::int32_t TROV_Mj::CountShownHandTiles(std::int32_t p) const {
  std::int32_t n = 0;
  for (std::uint8_t t : Shown[static_cast<std::size_t>(p)])
    if (t < 40 || t > 50) ++n;
  return n - AddedKongs[static_cast<std::size_t>(p)];
}

// Wherever both are called, ComputeOptions has to run before CheckWin: it clears the win option
// that CheckWin then sets. The status byte read by ok() comes first in the messages that have one,
// and anything but 1 leaves the table unchanged.
void TROV_Mj::OnMessage(std::uint8_t sub, std::string_view body) {
  BodyCursor in(body);
  const auto ok = [&in] { return in.Byte() == 1; };
  switch (sub) {
    case 51:
      for (std::uint8_t& d : Dice) d = in.Byte();
      WaitingForDice = false;
      return;
    case 52: {
      // Clearing must come before the tiles are read, or the new hand would be wiped or mixed with
      // the old one.
      if (ContinueSent) {
        ContinueSent = false;
        ResetHand();
        Phase = 0;
        TurnClock = std::make_unique<ROVTime>();
      }
      const std::uint32_t dealer = in.DWord();
      DealerId = dealer;
      const std::int32_t seat = MjSeatOfId(dealer);
      // 5 equals no seat, so OwnsTurn stays false until message 61 names one.
      TurnSeat = seat != 0 ? seat : 5;
      if (seat != 0) DealerSeat = seat;
      PrevailingWind = in.Byte();
      // Kept, never read: any value lets the deal through.
      HandTag = in.DWord();
      for (std::size_t s = 1; s <= 4; ++s) SeatPoints[s] = MjPointsOf(in);
      FillSeats();
      HandToSortBuffer();
      while (in.Remaining() > 0) PutInSortBuffer(MjTileOf(in));
      SortBufferToHand();
      DiscardPending = false;
      ClaimableDiscard = 0;
      Draws = Pungs = 0;
      if (IsDealer()) ComputeOptions(1);
      // With 13 tiles and nothing drawn, this stops at CheckWin's count test; a dealer's 14 tiles
      // go on to be scored.
      CheckWin();
      return;
    }
    case 53: {
      const std::int32_t seat = MjSeatOf(in);
      const std::uint8_t n = in.Byte();
      const bool own = seat == OwnSeat;
      // Another seat's replacements are never shown or counted, so only the own ones are judged.
      MjTiles replacements;
      if (own)
        for (std::uint8_t i = 0; i < n; ++i) replacements.push_back(MjTileOf(in));
      else
        in.Bytes(n);
      if (own) {
        HandToSortBuffer();
        for (std::uint8_t t : replacements) PutInSortBuffer(t);
        SortBufferToHand();
      }
      MjTiles& shown = Shown[static_cast<std::size_t>(DisplaySeat(seat))];
      for (std::uint8_t i = 0; i < n; ++i) shown.push_back(MjTileOf(in));
      DiscardPending = false;
      ClaimableDiscard = 0;
      ComputeOptions(3);
      CheckWin();
      return;
    }
    case 54: {
      ScoringList.clear();
      ClearClaimOptions();
      ClaimPicture = 5;
      SetClaimPicturePos(1);
      const std::uint8_t winner = in.Byte();
      if (winner == 0) {
        ScoringList.push_back(37);
        Notice("流  局"_gbk, kMjNoticeColour);
        Phase = 2;
        return;
      }
      if (winner > 4) throw RangeError("mahjong seat out of range");
      const std::uint8_t total = in.Byte();
      const std::uint8_t c = in.Byte();
      // The server's codes replace those CheckWin collected locally. They are not range-checked
      // here; MjPatternText returns an empty text for an unknown one.
      for (std::uint8_t i = 0; i < c; ++i) ScoringList.push_back(in.Byte());
      for (std::int32_t s = 1; s <= 4; ++s) {
        SortBuffer.fill(0);
        // Each seat sends its triplets as one tile each and then its loose tiles: one triplet of 5
        // and the loose tiles 7, 7 become 5, 5, 5, 7, 7. The own hand is overwritten as well.
        const std::uint8_t p = in.Byte();
        for (std::uint8_t i = 0; i < p; ++i) {
          const std::uint8_t t = MjTileOf(in);
          for (int k = 0; k < 3; ++k) PutInSortBuffer(t);
        }
        const std::uint8_t q = in.Byte();
        for (std::uint8_t i = 0; i < q; ++i) PutInSortBuffer(MjTileOf(in));
        SortBufferToSeatHand(DisplaySeat(s));
      }
      // The winner is named from the characters on the map; one who is not there gets no notice.
      if (const Tqe_Man* man = WorldManOfId(MjIdAtSeat(winner)))
        Notice(man->GetName() + Bytes("胡牌,合计台数"_gbk) + std::to_string(total) + Bytes("台"_gbk), kMjNoticeColour);
      Phase = 2;
      return;
    }
    // The four claims share their opening fields: status, seat and tile. 55 is a kong on a
    // discard, 56 a concealed kong, 57 a pung and 60 a chow.
    case 55:
    case 56:
    case 57:
    case 60: {
      if (!ok()) return;
      const std::int32_t seat = MjSeatOf(in);
      const std::int32_t v = DisplaySeat(seat);
      const bool own = v == 1;
      const std::uint8_t x = MjTileOf(in);
      if (sub == 55) {
        const std::uint8_t r = own ? MjTileOf(in) : 0;
        SetClaimPicture(2, seat);
        if (own) {
          ClearClaimOptions();
          AddMeld(4, x);
          // Three entries stand for the four tiles, the middle one being marker 50 + position. A
          // kong thus counts three, and the replacement tile makes up the fourth: 13 - 3 + 1 = 11
          // in hand, plus 3 for the meld, is 14.
          Shown[1].insert(Shown[1].end(), {x, 51, x});
          for (int k = 0; k < 3; ++k) RemoveOne(x, false);
          MergeIntoHand({r});
        } else {
          Shown[static_cast<std::size_t>(v)].insert(Shown[static_cast<std::size_t>(v)].end(),
                                                     {x, static_cast<std::uint8_t>(50 + v), x});
        }
        TakeOffDiscards(x);
        ClearClaimOptions();
      } else if (sub == 56) {
        const std::uint8_t r = own ? MjTileOf(in) : 0;
        SetClaimPicture(2, seat);
        if (!own) {
          ConcealedKongs[static_cast<std::size_t>(v)].push_back(x);
        } else {
          ClearClaimOptions();
          ConcealedKongs[1].push_back(x);
          AddMeld(5, x);
          // The fourth copy may be the drawn tile, which is why the drawn rule is on here.
          for (int k = 0; k < 4; ++k) RemoveOne(x, true);
          MergeIntoHand({r});
        }
        ClearClaimOptions();
      } else if (sub == 57) {
        // Counts pungs of every seat, since CheckWin's code 34 needs a table without one.
        ++Pungs;
        SetClaimPicture(1, seat);
        Shown[static_cast<std::size_t>(v)].insert(Shown[static_cast<std::size_t>(v)].end(), {x, x, x});
        if (own) {
          RemoveOne(x, false);
          RemoveOne(x, false);
          AddMeld(2, x);
        }
        TakeOffDiscards(x);
        ClearClaimOptions();
      } else {
        const std::uint8_t y = MjTileOf(in), z = MjTileOf(in);
        SetClaimPicture(0, seat);
        if (own) {
          // SplitHand names a chow by its lowest tile, and ScoreHand reads claimed chows the same
          // way.
          AddMeld(3, std::min({x, y, z}));
          RemoveOne(y, false);
          RemoveOne(z, false);
        }
        Shown[static_cast<std::size_t>(v)].insert(Shown[static_cast<std::size_t>(v)].end(), {y, x, z});
        TakeOffDiscards(x);
        ClearClaimOptions();
      }
      // The hand may have lost tiles, so raised flags held by index would point at others.
      ClearChowSelection();
      return;
    }
    case 58: {
      if (!ok() || Phase == 2) return;
      const std::int32_t seat = MjSeatOf(in);
      // Counted for all seats and before CheckWin, whose codes 34 and 35 require that nobody has
      // drawn.
      ++Draws;
      ClearClaimOptions();
      if (seat != OwnSeat) {
        DrawnTile = 0;
        WinAvailable = false;
      } else {
        const std::uint8_t t = MjTileOf(in);
        // A drawn flower is declared at once and never becomes DrawnTile; other tiles stay outside
        // Hands[1] until the discard.
        if (MjIsFlower(t))
          Send(43, Bytes{static_cast<char>(seat), static_cast<char>(t)});
        else
          DrawnTile = t;
        DiscardPending = false;
        ClaimableDiscard = 0;
        ComputeOptions(3);
        CheckWin();
        Notice("已摸牌"_gbk, kMjNoticeColour);
      }
      ClearChowSelection();
      return;
    }
    case 59: {
      if (!ok() || Phase == 2) return;
      const std::int32_t seat = MjSeatOf(in);
      const std::uint8_t x = MjTileOf(in);
      const std::int32_t v = DisplaySeat(seat);
      TurnCountdown = TurnSeconds;
      ClaimPicture = 255;
      LastDiscarder = v;
      if (v == 1) {
        if (DrawnTile == x) {
          DrawnTile = 0;
        } else {
          // Another tile was thrown, so the drawn one now joins the hand. After a pung or chow
          // there is no drawn tile, and the 0 is skipped.
          const std::uint8_t drawn = DrawnTile;
          DrawnTile = 0;
          MergeIntoHand({drawn});
          RemoveOne(x, false);
        }
      }
      // Past the table's last slot the discard is not drawn, but it is still the one to claim.
      UnstoredDiscard = x;
      for (MjDiscard& slot : Discards)
        if (slot.Number == 0) {
          // 25 is stored as number 5, suit 2. Number is never 0 for an accepted tile, so 0 can
          // mark a free slot.
          slot = x < 11 ? MjDiscard{x, 0} : MjDiscard{x % 10, x / 10};
          UnstoredDiscard = 0;
          break;
        }
      ClearChowSelection();
      ClaimableDiscard = x;
      if (v == 1) {
        ClearClaimOptions();
        return;
      }
      // Set before CheckWin, which otherwise would not add the discard to the tiles it scores.
      DiscardPending = true;
      ComputeOptions(2);
      CheckWin();
      // With nothing to announce, the table passes for the player.
      if (!Options[kMjWin] && !Options[kMjKong] && !Options[kMjPung] && !Options[kMjChow] && !Options[kMjDiscardKong])
        Send(52, Bytes{static_cast<char>(OwnSeat)});
      return;
    }
    case 61:
      TurnSeat = MjSeatOf(in);
      ClearClaimOptions();
      WallCount = in.Byte();
      return;
    case 62: {
      const std::uint8_t code = in.Byte();
      if (code == 1) {
        RequestContinue();
      } else if (code == 2 || code == 3) {
        // Nothing of the table is touched after EndMiniGame returns.
        if (Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && scene->SceneKind == kSceneMiniGame) {
          MiniGameResult = 0;
          scene->EndMiniGame();
        }
      }
      return;
    }
    case 63: {
      if (Phase == 2) return;
      const std::int32_t seat = MjSeatOf(in);
      const std::uint8_t x = MjTileOf(in);
      const std::int32_t v = DisplaySeat(seat);
      if (v == 1) {
        const std::uint8_t y = MjTileOf(in);
        RemoveOne(x, true);
        // A flower is declared here and, as a drawn one, not held: the play screen's scan of the
        // hand would declare it a second time.
        if (MjIsFlower(y))
          Send(43, Bytes{static_cast<char>(seat), static_cast<char>(y)});
        else
          MergeIntoHand({y});
      }
      MjTiles& shown = Shown[static_cast<std::size_t>(v)];
      // Turns the pung x, x, x into x, marker, x, x. The entry in Melds stays a pung, so the
      // hand's count does not change.
      for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        if (shown[i] == x && shown[i + 1] == x) {
          shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(i + 1), static_cast<std::uint8_t>(50 + v));
          ++AddedKongs[static_cast<std::size_t>(v)];
          break;
        }
      ClearClaimOptions();
      if (v == 1) ComputeOptions(3);
      CheckWin();
      return;
    }
    case 64:
      for (std::size_t s = 1; s <= 4; ++s) HandPoints[s] = MjPointsOf(in);
      FillSeats();
      return;
    case 65:
      // Answers with the same pass as an unclaimable discard, unless the hand is over.
      if (Phase != 2) Send(52, Bytes{static_cast<char>(OwnSeat)});
      return;
    default:
      return;
  }
}

void HandleMahjongReply(std::uint8_t subCode, std::string_view body) {
  TROV_Mj* table = RunningMahjong();
  if (table == nullptr) return;
  MiniGameCall call;
  table->OnMessage(subCode, body);
}

}  // namespace xv
