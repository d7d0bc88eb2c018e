/*
 * Plays one seat of a four-player card game: HandleCardGameReply hands each server body to the
 * running game, and the player's choices go back as requests. Seat 1 is the own character, and
 * OnSeating has to fill the seats before other bodies can find a player. State leads through a
 * round: 1 washing, 5 showing the turned card, 2 dealing, 3 playing, 4 result; Tick moves 5 on to
 * 2, and server bodies set the others. LastKind, LastRank and LastSuit hold the play to beat.
 * Sending a play changes no hand; cards leave it when OnPlay brings the play back.
 */
#include "features/board_games/orb_poker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/board_games/game_room_table.h"
#include "messages/family_common.h"
#include "resources/qe_mrg_file.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kCardSubShuffled = 189, kCardSubPlay = 190, kCardSubEmote = 192;
// Second byte of a kCardSubPlay body. The last two answer a play from the server: kCardLastSeen
// when that play emptied the own hand, kCardSeen otherwise.
enum CardPlayWhat : std::uint8_t { kCardPlay = 1, kCardPass = 2, kCardLeave = 3, kCardSeen = 4, kCardLastSeen = 5 };
constexpr std::uint8_t kCardPassKind = 7;
constexpr std::uint8_t kClubThree = 3;
constexpr std::int32_t kLastSlotExtra = 50;
constexpr std::uint32_t kTurnedCardMs = 3000;

constexpr std::string_view kCardKindNames[8] = {"随意"_gbk, "单张"_gbk, "一对"_gbk,   "顺子"_gbk,
                                                "葫芦"_gbk, "四条"_gbk, "同花顺"_gbk, ""};
constexpr std::string_view kCardSuitNames[5] = {"无"_gbk, "梅花"_gbk, "方块"_gbk, "红心"_gbk, "黑桃"_gbk};

// The positive remainder, so that a seat formula never leaves 1..4.
std::int32_t Mod4(std::int32_t v) { return ((v % 4) + 4) % 4; }

// Selection sort on rank alone, as the five-card check orders them.
std::array<std::uint8_t, 5> SortByRank(std::span<const std::uint8_t> cards) {
  std::array<std::uint8_t, 5> sorted{};
  std::copy_n(cards.begin(), 5, sorted.begin());
  for (std::size_t i = 0; i < 5; ++i) {
    std::size_t low = i;
    for (std::size_t j = i + 1; j < 5; ++j)
      if (CardRank(sorted[j]) < CardRank(sorted[low])) low = j;
    std::swap(sorted[i], sorted[low]);
  }
  return sorted;
}

// Sorted ranks put a group of four, or the three and the two of a full house, at the ends, so
// counting the first and the last rank is enough. The returned main card is the one compared
// later: a card of the four or of the three, or the deciding card of a straight.
std::optional<CardPlay> ClassifyFive(std::span<const std::uint8_t> cards) {
  const std::array<std::uint8_t, 5> c = SortByRank(cards);
  std::array<std::int32_t, 5> r{};
  for (std::size_t i = 0; i < 5; ++i) r[i] = CardRank(c[i]);
  const auto low = std::count(r.begin(), r.end(), r[0]), high = std::count(r.begin(), r.end(), r[4]);
  if (low == 4) return CardPlay{5, c[0]};
  if (high == 4) return CardPlay{5, c[4]};
  if (low == 3 && high == 2) return CardPlay{4, c[0]};
  if (low == 2 && high == 3) return CardPlay{4, c[4]};
  const auto consecutive = [&](std::size_t from) {
    for (std::size_t i = from + 1; i < 5; ++i)
      if (r[i] != r[i - 1] + 1) return false;
    return true;
  };
  std::uint8_t main = 0;
  // The ace has rank 1 and sorts first, so 10-J-Q-K-A arrives as 1, 10, 11, 12, 13: the run is
  // tested from index 1 and the ace is the main card.
  if (r[0] == 1 && r[1] == 10) {
    if (!consecutive(1)) return std::nullopt;
    main = c[0];
  } else {
    if (!consecutive(0)) return std::nullopt;
    // A run starting at 2 is judged by its 2, so 2-3-4-5-6 has the 2 as main card; A-2-3-4-5 is
    // judged by the 5.
    main = r[0] == 2 ? c[0] : c[4];
  }
  const std::int32_t suit = CardSuit(c[0]);
  // Reached only by a run, so five cards of one suit without a run have already been refused. Kind
  // 6 is a run in one suit, kind 3 one in mixed suits.
  const bool flush = std::all_of(c.begin(), c.end(), [&](std::uint8_t x) { return CardSuit(x) == suit; });
  return CardPlay{static_cast<std::uint8_t>(flush ? 6 : 3), main};
}

}  // namespace

std::string_view CardKindName(std::int32_t kind) { return kind >= 0 && kind <= 7 ? kCardKindNames[kind] : ""; }
std::string_view CardSuitName(std::int32_t suit) { return suit >= 0 && suit <= 4 ? kCardSuitNames[suit] : ""; }

std::optional<CardPlay> ClassifyCards(std::span<const std::uint8_t> cards) {
  if (!std::all_of(cards.begin(), cards.end(), ValidCard)) return std::nullopt;
  switch (cards.size()) {
    case 1: return CardPlay{1, cards[0]};
    case 2:
      if (CardRank(cards[0]) != CardRank(cards[1])) return std::nullopt;
      return CardPlay{2, CardSuit(cards[0]) > CardSuit(cards[1]) ? cards[0] : cards[1]};
    case 5: return ClassifyFive(cards);
    default: return std::nullopt;
  }
}

bool PlayBeats(const CardPlay& play, std::uint8_t lastKind, std::uint8_t lastRank, std::uint8_t lastSuit) {
  const std::int32_t v = CardValue(play.main), s = CardSuit(play.main);
  switch (play.kind) {
    case 5: return !(lastKind == 6 || (lastKind == 5 && v < lastRank));
    case 6: return !(lastKind == 6 && (v < lastRank || (v == lastRank && lastSuit > s)));
    default:
      // Kind 0 is a free lead, so the rank and suit left from an older play are not read.
      if (lastKind == 0) return true;
      if (play.kind != lastKind) return false;
      if (lastRank == 0) return true;
      if (v < lastRank) return false;
      // With equal values the suit decides for singles, pairs and straights: value 9 in suit 2
      // does not beat value 9 in suit 3. An equal suit passes.
      return !(play.kind <= 3 && v == lastRank && lastSuit > s);
  }
}

TOrb_Poker* RunningCardGame() { return dynamic_cast<TOrb_Poker*>(RunningMiniGame()); }

std::unique_ptr<TOrb_PScoreForm>& PokerScoreForm() {
  static std::unique_ptr<TOrb_PScoreForm> form;
  return form;
}

// Base-2 logarithm rounded down: 8 goes 4, 2, 1 and gives 3, 6 gives 2, and both 0 and 1 give 0.
std::int32_t DoublingMarks(std::uint8_t bits) {
  std::int32_t n = 0;
  while (bits > 1) {
    bits = static_cast<std::uint8_t>(bits / 2);
    ++n;
  }
  return n;
}

// --- the game ---

TOrb_Poker::~TOrb_Poker() = default;

void TOrb_Poker::Destroy() {
  FreeOrbGameGlobals();
  PokerScoreForm().reset();
}

// A result of -1 means not seated here; callers test for it before indexing Seats, whose entry 0
// is no seat.
std::int32_t TOrb_Poker::SeatOf(std::int32_t playerId) const {
  for (std::int32_t s = 1; s <= 4; ++s)
    if (Seats[static_cast<std::size_t>(s)].PlayerId == playerId) return s;
  return -1;
}

std::int32_t TOrb_Poker::OwnCount() const { return std::min<std::int32_t>(Seats[1].HandCount, 13); }

// DealStartSeat is left alone, so the winner set by OnRoundResult is still the starting point of
// the next deal.
void TOrb_Poker::ResetRound() {
  DealCounter = 52;
  State = 0;
  DealAckPending = 1;
  LastKind = 0;
  // Has to come before TurnSeat is cleared, as TurnSeat tells which arrow is running.
  if (TurnSeat >= 1 && TurnSeat <= 4) ArrowAnis[static_cast<std::size_t>(TurnSeat)]->Playing = 0;
  WinAni->Playing = 0;
  TurnSeat = 0;
  LastRank = LastSuit = 0;
  LastPlayerId = 0;
  MyTurn = 0;
  for (std::size_t s = 1; s <= 4; ++s) {
    for (TOrb_PokerSlot& slot : Seats[s].Cards) {
      slot.Card = 0;
      slot.Selected = 0;
    }
    Seats[s].LastPlay = {};
    Seats[s].HandCount = 13;
  }
}

// Suits stay below 8, so rank always outweighs suit in the key: rank 5 in suit 2 gives 42, rank 6
// in suit 1 gives 49. The largest valid key is 108, well under the 1000 of an empty place.
void TOrb_Poker::SortHand(std::span<std::uint8_t> cards) {
  // Empty places sort last.
  const auto key = [](std::uint8_t c) { return ValidCard(c) ? CardRank(c) * 8 + CardSuit(c) : 1000; };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    std::size_t low = i;
    for (std::size_t j = i + 1; j < cards.size(); ++j)
      if (key(cards[j]) < key(cards[low])) low = j;
    std::swap(cards[i], cards[low]);
  }
}

// --- the player's choices ---

void TOrb_Poker::ClearSelection() {
  for (TOrb_PokerSlot& slot : Own().Cards) slot.Selected = 0;
}

void TOrb_Poker::PlaySelected() {
  if (MyTurn == 0) return;
  bool holdsClubThree = false;
  std::vector<std::uint8_t> chosen;
  for (std::int32_t j = 1; j <= OwnCount(); ++j) {
    const TOrb_PokerSlot& slot = Own().Cards[static_cast<std::size_t>(j)];
    // Noted for unselected cards too: holding it means that it has not been played yet.
    if (slot.Card == kClubThree) holdsClubThree = true;
    if (slot.Selected == 0) continue;
    if (chosen.size() == 5) {
      Notice("错误牌组"_gbk);
      return ClearSelection();
    }
    chosen.push_back(slot.Card);
  }
  if (chosen.empty()) return;
  if (holdsClubThree && std::find(chosen.begin(), chosen.end(), kClubThree) == chosen.end()) {
    Notice("要先出梅花3"_gbk);
    return ClearSelection();
  }
  if (chosen.size() == 3 || chosen.size() == 4) {
    Notice("错误牌组"_gbk);
    return ClearSelection();
  }
  // False leaves the selection standing, with no notice, so the player can change it.
  if (SendPlay(chosen)) ClearSelection();
}

bool TOrb_Poker::SendPlay(std::span<const std::uint8_t> cards) {
  const std::optional<CardPlay> play = ClassifyCards(cards);
  if (!play || !PlayBeats(*play, LastKind, LastRank, LastSuit)) return false;
  SendCards(play->kind, cards);
  return true;
}

void TOrb_Poker::SendCards(std::uint8_t kind, std::span<const std::uint8_t> cards) const {
  Bytes body{static_cast<char>(T()), static_cast<char>(kCardPlay), static_cast<char>(kind)};
  for (const std::uint8_t c : cards) body += static_cast<char>(c);
  SendFourSeatRequest(kCardSubPlay, body);
}

void TOrb_Poker::AutoPlay() {
  if (MyTurn == 0) return;
  const auto own = static_cast<std::int32_t>(FourSeatOwnId());
  // Another player's play stands, so the turn is passed even when the hand could beat it.
  if (LastPlayerId != 0 && LastPlayerId != own) return SendPass();
  std::uint8_t best = 0;
  for (std::int32_t j = 1; j <= OwnCount(); ++j) {
    const std::uint8_t c = Own().Cards[static_cast<std::size_t>(j)].Card;
    if (!ValidCard(c)) continue;
    // Looks for the lowest CardValue, then the lowest suit, to lead as a single. SendCards is
    // called without PlayBeats, as a lead has nothing to beat.
    if (best == 0 || CardValue(c) < CardValue(best) || (CardValue(c) == CardValue(best) && CardSuit(c) < CardSuit(best)))
      best = c;
  }
  if (best != 0) SendCards(1, std::span<const std::uint8_t>(&best, 1));
}

void TOrb_Poker::SendPass() { SendFourSeatRequest(kCardSubPlay, Bytes{static_cast<char>(T()), kCardPass}); }

void TOrb_Poker::AskLeave() {
  if (OrbLeaveDialog()) OrbLeaveDialog()->Show();
  // The 64-bit factor keeps a large unit from overflowing: a unit of 100 shows 1300, one of
  // 2147483647 shows 27917287411.
  Notice(Bytes("现在离开会损失"_gbk) + std::to_string(13LL * LeaveUnit) + Bytes("两"_gbk));
}

void TOrb_Poker::ConfirmLeave() {
  SendFourSeatRequest(kCardSubPlay, Bytes{static_cast<char>(T()), kCardLeave});
  SendLeaveRoom();
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TOrb_Poker::HideLeaveDialog() {
  if (OrbLeaveDialog()) OrbLeaveDialog()->Visible = 0;
}

void TOrb_Poker::SendEmote(std::int32_t emote) {
  SendFourSeatRequest(kCardSubEmote, Bytes{static_cast<char>(T()), static_cast<char>(emote)});
  if (OrbFeeling()) OrbFeeling()->Play(1, emote);
}

void TOrb_Poker::SendShuffleDone() { SendFourSeatRequest(kCardSubShuffled, Bytes{static_cast<char>(T()), 1}); }

void TOrb_Poker::SendDealDone() {
  SendFourSeatRequest(kCardSubShuffled, Bytes{static_cast<char>(T()), 2});
  // Keeps Tick from sending this again on its next call in state 2.
  DealAckPending = 0;
}

void TOrb_Poker::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  if (Tqe_MenuHandler* menu = MenuHandler(); menu != nullptr && PressTableKit(menu->Hit)) return;
  if (State != 3) return;
  const std::int32_t count = OwnCount();
  // From the right, so where slot areas overlap the later card takes the click. The last slot has
  // no neighbour on its right and is taken 50 pixels wider.
  for (std::int32_t j = count; j >= 1; --j) {
    TOrb_PokerSlot& slot = Own().Cards[static_cast<std::size_t>(j)];
    if (slot.Card == 0) continue;
    PixelRect area = slot.Rect;
    if (j == count) area.right += kLastSlotExtra;
    if (!InTableRect(area, x, y)) continue;
    slot.Selected = slot.Selected != 0 ? 0 : 1;
    return;
  }
}

// --- the server's bodies ---

void TOrb_Poker::OnPlayerNotice(std::string_view body) {
  SeatPlayerLeftNotice(body, [](std::int32_t id) -> const Bytes* {
    const TOrb_Poker* game = RunningCardGame();
    const std::int32_t seat = game != nullptr ? game->SeatOf(id) : -1;
    return seat > 0 ? &game->Seats[static_cast<std::size_t>(seat)].Name : nullptr;
  });
}

void TOrb_Poker::OnSeating(std::string_view body) {
  constexpr std::size_t kSize = 26;
  // The 26 bytes are four ids at 0 to 15, seconds at 16, chip kind at 20, leave unit at 21 and
  // table at 25. Checking the signed fields of all whole records first keeps a negative one from
  // leaving the seating half applied.
  CheckNotNegative(body, kSize, {0, 4, 8, 12, 16, 21});
  DealStartSeat = 1;
  const FixedRecords records = CountRecords(body, kSize);
  for (std::size_t r = 0; r < records.whole; ++r) {
    BodyCursor in(body.substr(r * kSize, kSize));
    std::array<std::int32_t, 4> ids{};
    for (std::int32_t& id : ids) id = ReadPlayerId(in);
    const std::int32_t seconds = ReadAmount(in);
    const std::uint8_t chips = in.Byte();
    const std::int32_t unit = ReadAmount(in);
    const std::uint8_t table = in.Byte();
    const auto seats = RotateSeats(ids, FourSeatOwnId());
    if (!seats) continue;
    for (std::size_t s = 0; s < 4; ++s) Seats[s + 1].PlayerId = (*seats)[s];
    TurnSeconds = seconds;
    ChipKind = chips;
    LeaveUnit = unit;
    TableId = table;
    LookUpSeatPlayers(*seats, [this](std::size_t s, const Tqe_Player& player) {
      Seats[s].Name = player.GetName();
      Seats[s].Portrait = FourSeatPortrait(player.Appearance);
    });
  }
  if (records.cut) ReportCutRecord("seating");
}

void TOrb_Poker::OnPhase(std::string_view body) {
  switch (BodyCursor(body).Byte()) {
    case 1:
      ResetRound();
      State = 1;
      if (WashAni->Playing == 0) WashAni->Play(OriginX + 82, OriginY + 108, 150, 900);
      return;
    case 2: State = 3; return;
    case 3:
      // The end frees this game once the call that got here returns.
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      SendLeaveRoom();
      return;
    default: return;
  }
}

void TOrb_Poker::OnChips(std::string_view body) {
  ForEachIdRecord(body, 4, true, "chips", [this](std::int32_t id, std::string_view chips) {
    const std::int32_t seat = SeatOf(id);
    // An unknown id ends the whole body: the chips already set stay, the rest are ignored.
    if (seat < 0) return false;
    Seats[static_cast<std::size_t>(seat)].ChipsText = std::to_string(DWordOf(chips));
    return true;
  });
}

void TOrb_Poker::OnDeal(std::string_view body) {
  if (body.size() > 14) throw RangeError("card game: more than 13 cards dealt");
  BodyCursor in(body);
  const std::uint8_t turned = in.Byte();
  WashAni->Playing = 0;
  if (ValidCard(turned)) {
    TurnedCard = turned;
    // The turned card's rank moves the start seat on: card 16 has rank index 2, so start seat 1
    // becomes 3, while index 12 leaves it in place. An invalid card keeps the start seat.
    DealStartSeat = Mod4(((turned - 1) % 13) % 4 + DealStartSeat - 1) + 1;
  } else {
    TurnedCard = 0;
  }
  std::array<std::uint8_t, 13> hand{};
  for (std::size_t i = 0; i < 13 && in.Remaining() > 0; ++i) {
    const std::uint8_t c = in.Byte();
    hand[i] = ValidCard(c) ? c : 0;
  }
  SortHand(hand);
  for (std::size_t i = 0; i < 13; ++i) Own().Cards[i + 1].Card = hand[i];
  // Set to 13 even for a shorter deal; missing or invalid cards are 0, and SortHand has put them
  // in the last slots.
  Own().HandCount = 13;
  State = 5;
  EventTick = FrameClock;
}

// Seat must be 1..4, as it indexes both tables. For seat 1 the arrow lies at 83 + 15 and 383 - 40,
// that is (98, 343) from the origin.
FourSeatPoint TOrb_Poker::ArrowPoint(std::int32_t seat) const {
  const FourSeatPoint p = kFourSeatPoints[static_cast<std::size_t>(seat - 1)];
  constexpr FourSeatPoint kArrowOffsets[4] = {{15, -40}, {-40, 40}, {15, 90}, {71, 40}};
  const FourSeatPoint d = kArrowOffsets[seat - 1];
  return FourSeatPoint{OriginX + p.x + d.x, OriginY + p.y + d.y};
}

void TOrb_Poker::OnTurn(std::string_view body) {
  CheckNotNegative(body, 4, {0});
  BodyCursor in(body);
  while (in.Remaining() >= 4) {
    const std::int32_t id = ReadPlayerId(in);
    if (TurnSeat >= 1 && TurnSeat <= 4) ArrowAnis[static_cast<std::size_t>(TurnSeat)]->Playing = 0;
    const std::int32_t seat = SeatOf(id);
    TurnSeat = std::max(0, seat);
    MyTurn = 0;
    if (seat < 1) continue;
    const FourSeatPoint at = ArrowPoint(seat);
    ArrowAnis[static_cast<std::size_t>(seat)]->Play(at.x, at.y, 100, 0);
    if (seat != 1) continue;
    MyTurn = 1;
    // The turn came back with nobody having beaten the own play, so the next one is a free lead.
    if (LastPlayerId == static_cast<std::int32_t>(FourSeatOwnId())) LastKind = 0;
    if (Countdown->Running == 0) Countdown->Start(TurnSeconds);
  }
  if (in.Remaining() > 0) ReportCutRecord("turn");
}

void TOrb_Poker::OnPlay(std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = ReadPlayerId(in);
  const std::uint8_t kind = in.Byte(), effect = in.Byte(), value = in.Byte(), suit = in.Byte();
  LastSeat = SeatOf(id);
  if (LastSeat < 0) return;
  TOrb_PokerMan& man = Seats[static_cast<std::size_t>(LastSeat)];
  if (LastSeat == 1) Countdown->Running = 0;
  // A pass leaves LastPlayerId, LastKind, LastRank and LastSuit as they are, so the earlier play
  // is still the one to beat. The server gets its kCardSeen all the same.
  if (kind == kCardPassKind) {
    man.LastPlay = {};
    SendFourSeatRequest(kCardSubPlay, Bytes{static_cast<char>(T()), kCardSeen});
    if (OrbFeeling()) OrbFeeling()->Play(LastSeat, 9);
    return;
  }
  LastPlayerId = id;
  LastKind = kind;
  if (kind == 5 || kind == 6) {
    TOrb_Ani* ani = effect == 0 ? (kind == 5 ? FourLongAni : SameLongAni).get() : (kind == 5 ? FourAni : SameAni).get();
    if (effect == 0) {
      ani->LeftLimit = OriginX - 31;
      ani->Play(OriginX + 269, OriginY + 120, 20, 2000);
    } else {
      ani->LeftLimit = OriginX + 59;
      ani->Play(OriginX + 329, OriginY + 132, 100, 2000);
    }
  }
  LastRank = value;
  LastSuit = suit;
  man.LastPlay = {};
  const std::string_view played = in.Rest().substr(0, 5);
  const auto n = static_cast<std::uint8_t>(played.size());
  for (std::size_t k = 0; k < played.size(); ++k) {
    const auto c = static_cast<std::uint8_t>(played[k]);
    man.LastPlay[k + 1] = ValidCard(c) ? c : 0;
  }
  if (LastSeat == 1) {
    std::int32_t count = OwnCount();
    // Closes the gap of each played card: the later cards move down one slot, the last slot
    // becomes 0 and count shrinks, so playing 2 of 13 leaves slots 1 to 11 filled. A card not in
    // the hand is passed over.
    for (std::size_t k = 1; k <= n; ++k) {
      const std::uint8_t c = man.LastPlay[k];
      if (c == 0) continue;
      for (std::int32_t j = 1; j <= count; ++j) {
        if (man.Cards[static_cast<std::size_t>(j)].Card != c) continue;
        for (std::int32_t m = j; m < count; ++m)
          man.Cards[static_cast<std::size_t>(m)].Card = man.Cards[static_cast<std::size_t>(m + 1)].Card;
        man.Cards[static_cast<std::size_t>(count)].Card = 0;
        --count;
        break;
      }
    }
    Countdown->Running = 0;
  }
  man.LastPlayCount = n;
  // Only now, since OwnCount above needed the count from before the play. The max holds it at 0,
  // where the byte would otherwise wrap round.
  man.HandCount = static_cast<std::uint8_t>(std::max(0, man.HandCount - n));
  ShowLastPlay = 1;
  EventTick = FrameClock;
  const bool emptied = LastSeat == 1 && man.HandCount == 0;
  SendFourSeatRequest(kCardSubPlay, Bytes{static_cast<char>(T()), static_cast<char>(emptied ? kCardLastSeen : kCardSeen)});
}

void TOrb_Poker::OnRoundResult(std::string_view body) {
  CheckNotNegative(body.substr(0, std::min<std::size_t>(body.size(), 8)), 8, {0, 4});
  // The head of 8 bytes and the 10-byte records after it are checked separately, before any state
  // changes.
  CheckNotNegative(body.size() > 8 ? body.substr(8) : std::string_view(), 10, {0, 6});
  const std::int32_t winner = SeatOf(static_cast<std::int32_t>(BodyCursor(body).DWord()));
  if (winner >= 1) {
    // The winner's seat becomes the start of the next deal; with an unknown winner the old one
    // stays.
    DealStartSeat = winner;
    const FourSeatPoint p = kFourSeatPoints[static_cast<std::size_t>(winner - 1)];
    constexpr FourSeatPoint kWinOffsets[4] = {{155, -10}, {-10, -155}, {-155, 10}, {10, 155}};
    const FourSeatPoint d = kWinOffsets[winner - 1];
    WinAni->Play(OriginX + p.x + d.x, OriginY + p.y + d.y, 200, 2000);
  }
  State = 4;
  MyTurn = 0;
  Countdown->Running = 0;
  if (TOrb_PScoreForm* form = PokerScoreForm().get()) form->ShowResult(body);
}

void TOrb_Poker::OnEmotes(std::string_view body) {
  ForEachIdRecord(body, 1, false, "emotes", [this](std::int32_t id, std::string_view emote) {
    const std::int32_t seat = SeatOf(id);
    // The own emote was shown when it was sent.
    if (seat < 2) return false;
    if (OrbFeeling()) OrbFeeling()->Play(seat, static_cast<std::uint8_t>(emote[0]));
    return true;
  });
}

void TOrb_Poker::Tick() {
  switch (State) {
    case 1:
      if (WashAni->Playing != 0) WashAni->Advance();
      break;
    case 2:
      // One step a call: 52 steps, then SendDealDone once, as it clears DealAckPending.
      if (DealCounter != 0) --DealCounter;
      else if (DealAckPending != 0) SendDealDone();
      break;
    case 3: Countdown->Tick(); break;
    case 4:
      if (TOrb_PScoreForm* form = PokerScoreForm().get()) form->Tick();
      break;
    case 5:
      if (FrameClock - EventTick > kTurnedCardMs) State = 2;
      break;
    default: break;
  }
}

// Cards count from 1, and card 1 goes to the start seat itself: with start seat 3, cards 1, 2 and
// 3 go to seats 3, 4 and 1.
std::int32_t TOrb_Poker::DealSeat(std::int32_t card) const { return Mod4(DealStartSeat + card - 2) + 1; }

void HandleCardGameReply(std::uint8_t subCode, std::string_view body) {
  TOrb_Poker* game = RunningCardGame();
  if (game == nullptr) return;
  // Lives until the handler returns; OnPhase relies on the game outlasting the call that ends it.
  MiniGameCall call;
  switch (subCode) {
    case 199: return game->OnSeating(body);
    case 200: return game->OnPhase(body);
    case 201: return game->OnChips(body);
    case 202: return game->OnDeal(body);
    case 203: return game->OnTurn(body);
    case 204: return game->OnRoundResult(body);
    case 205: return game->OnPlay(body);
    case 206: return game->OnEmotes(body);
    default: return;
  }
}

}  // namespace xv
