// The mahjong table's rule engine: the claims the player may announce, the split of the
// concealed tiles into groups, and the scoring patterns of a winning hand.
#include <algorithm>
#include <array>

#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/board_games/rov_mj.h"
#include "messages/family_common.h"

namespace xv {
namespace {

using namespace xv::literals;

// The points of each two-digit code, as its text shows them; the drawn game has none.
constexpr std::array<std::int32_t, 39> kMjPatternPoints = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4,
                                                           4, 4, 8, 8, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 0, 1};

bool MjTerminal(std::uint8_t t) { return t == 1 || t == 9 || t == 11 || t == 19 || t == 21 || t == 29; }
// Takes a chow's lowest tile: 1 starts 1-2-3 and 7 starts 7-8-9, the two chows of a suit that hold
// a terminal.
bool MjTerminalChow(std::uint8_t t) { return t == 1 || t == 7 || t == 11 || t == 17 || t == 21 || t == 27; }
// Kind 1 is a pair and 3 a chow; pungs and both sorts of kong score alike as triplets.
bool MjTripleKind(std::uint8_t k) { return k == 2 || k == 4 || k == 5; }

// The hand is the pattern with one more tile inserted in order: it follows the pattern up to
// the first mismatch, where it repeats the pattern's previous tile, and then follows it shifted.
bool MjPatternPlusOne(const MjTiles& hand, const std::vector<std::uint8_t>& pattern) {
  // The size test also keeps hand[i] in bounds when the whole pattern matched and the extra tile
  // is the last one.
  if (hand.size() != pattern.size() + 1) return false;
  std::size_t i = 0;
  while (i < pattern.size() && hand[i] == pattern[i]) ++i;
  // With pattern 1, 9, 11 and hand 1, 9, 9, 11 the mismatch is at index 2, where 9 repeats
  // pattern[1]. A mismatch at index 0 has no previous tile to repeat and fails.
  if (i == 0 || hand[i] != pattern[i - 1]) return false;
  for (std::size_t j = i; j < pattern.size(); ++j)
    if (hand[j + 1] != pattern[j]) return false;
  return true;
}

// Needs sorted tiles. Four equal tiles pass as two pairs.
bool MjSevenPairs(const MjTiles& d) {
  if (d.size() != 14) return false;
  for (std::size_t i = 0; i < 14; i += 2)
    if (d[i] != d[i + 1]) return false;
  return true;
}

}  // namespace

std::string_view MjPatternText(std::uint8_t code) { return code < kMjPatternPoints.size() ? MahjongHandNames[code] : ""; }
std::int32_t MjPatternPoints(std::uint8_t code) { return code < kMjPatternPoints.size() ? kMjPatternPoints[code] : 0; }

// Sets every claim option afresh but never the win, which CheckWin adds afterwards. Equal tiles
// are looked for side by side, so the hand must be sorted.
void TROV_Mj::ComputeOptions(std::int32_t kind) {
  const std::uint8_t d = LastDiscard();
  AddedKongAvailable = false;
  for (int k : {kMjWin, kMjKong, kMjPung, kMjChow, kMjDiscardKong}) Options[k] = Pressed[k] = false;
  const std::int32_t e = CountShownHandTiles(1);
  const auto k3 = static_cast<std::int32_t>(3 * ConcealedKongs[1].size());
  const MjTiles& hand = Hands[1];
  const auto h = static_cast<std::int32_t>(hand.size());
  if (kind == 2) {
    // Only the seat whose turn it is may chow, while pung and kong are open to any seat. The sum
    // counts each meld as three tiles, so 13 means the hand has not yet taken its extra tile.
    if (OwnsTurn() && e + k3 + h <= 13 && !ChowsWith(d).empty()) Options[kMjChow] = true;
    for (std::size_t i = 0; i + 1 < hand.size(); ++i)
      if (hand[i] == hand[i + 1] && hand[i] == d) Options[kMjPung] = true;
    if (d != 0)
      for (std::size_t i = 0; i + 2 < hand.size(); ++i)
        if (hand[i] == d && hand[i + 1] == d && hand[i + 2] == d) Options[kMjDiscardKong] = true;
  }
  if (kind == 1 || kind == 3) {
    for (std::size_t i = 0; i + 2 < hand.size(); ++i) {
      const bool three = hand[i] == hand[i + 1] && hand[i + 1] == hand[i + 2];
      // Three held copies and the drawn one make the kong; the next test covers four copies
      // already in the hand, which is the one that applies after the deal, when nothing is drawn.
      if (three && DrawnTile != 0 && hand[i] == DrawnTile) Options[kMjKong] = true;
      if (three && i + 3 < hand.size() && hand[i + 3] == hand[i]) Options[kMjKong] = true;
    }
  }
  if (kind == 3 && Shown[1].size() > 2 && OwnsTurn()) {
    const MjTiles& shown = Shown[1];
    for (std::size_t i = 0; i + 2 < shown.size(); ++i) {
      const std::uint8_t x = shown[i];
      // A finished kong does not match, because its marker breaks the run of equal entries.
      if (shown[i + 1] != x || shown[i + 2] != x) continue;
      if (std::find(hand.begin(), hand.end(), x) != hand.end() || DrawnTile == x) {
        Options[kMjDiscardKong] = true;
        AddedKongAvailable = true;
        AddedKongTile = x;
        break;
      }
    }
  }
  // While the own discard is the latest one, option 8 is withdrawn, whichever branch above set it.
  if (LastDiscarder == 1) Options[kMjWin] = Options[kMjDiscardKong] = false;
}

void TROV_Mj::CheckWin() {
  ScoringList.clear();
  // A copy, so the winning tile can be added without entering the hand; ScoreHand sorts its own
  // copy and leaves this order alone.
  MjTiles tiles = Hands[1];
  if (!tiles.empty()) {
    if (DrawnTile != 0)
      tiles.push_back(DrawnTile);
    else if (DiscardPending)
      tiles.push_back(ClaimableDiscard);
  }
  const auto h = static_cast<std::int32_t>(Hands[1].size());
  const auto melds = static_cast<std::int32_t>(Melds.size());
  std::uint8_t flags = 0;
  if (DiscardPending) {
    // Each meld counts three, kongs included, since a replacement tile was drawn for the fourth.
    // Two melds leave 7 tiles in hand, and 7 + 6 + 1 = 14 with the discard.
    if (h + 3 * melds + 1 != 14) return;
    flags = IsDealer() ? 1 : 0;
  } else {
    // A drawn tile is held apart, so the hand is one short: 13 with a drawn tile, 14 without, as
    // for the dealer's first hand or after a kong replacement.
    if (h + 3 * melds != (DrawnTile != 0 ? 13 : 14)) return;
    // Bit 1 marks the dealer and bit 2 a win without another seat's discard; ScoreHand turns them
    // into codes 0 and 1.
    flags = IsDealer() ? 3 : 2;
  }
  std::int32_t total = 0;
  bool allFlowers = true;
  for (std::uint8_t f = 41; f <= 48; ++f)
    if (std::find(Shown[1].begin(), Shown[1].end(), f) == Shown[1].end()) allFlowers = false;
  // All eight flowers win whatever the hand's shape, so the split is skipped.
  if (allFlowers) {
    ScoringList.push_back(26);
    total += 13;
  } else if (h > 1 || !ConcealedKongs[1].empty()) {
    if (!ScoreHand(tiles, flags, total)) return;
  } else {
    // One tile left and no concealed kong: the hand wins only by pairing that tile, and the melds
    // need no splitting.
    const std::uint8_t winning = DrawnTile != 0 ? DrawnTile : LastDiscard();
    if (h != 1 || Hands[1][0] != winning) return;
    ScoringList.push_back(16);
    total += 2;
  }
  // One point for showing no flower, so a total of 0 below can occur only when a flower is shown.
  if (std::none_of(Shown[1].begin(), Shown[1].end(), [](std::uint8_t t) { return t < 41 || t > 48; })) {
    ScoringList.push_back(38);
    total += 1;
  }
  const bool ownTurn = OwnsTurn();
  // Nobody has drawn or discarded yet. The next branch allows discards as long as the eighth slot
  // is empty, but no draw and no pung; the two never score together.
  if (Draws == 0 && Discards[0].Number == 0 && ownTurn) {
    ScoringList.push_back(35);
    total += 13;
  } else if (Draws == 0 && Pungs == 0 && Discards[7].Number == 0 && ownTurn) {
    ScoringList.push_back(34);
    total += 13;
  }
  // Winds 1..4 map to tiles 31..34; any other value scores nothing.
  const auto wind = static_cast<std::uint8_t>(30 + PrevailingWind);
  if (wind >= 31 && wind <= 34) {
    if (std::find(Shown[1].begin(), Shown[1].end(), wind) != Shown[1].end()) {
      ScoringList.push_back(2);
      total += 1;
    }
    // The hand here is the list the check began with, the winning tile at its end.
    for (std::size_t i = 0; i + 2 < tiles.size(); ++i)
      if (tiles[i] == wind && tiles[i + 1] == wind && tiles[i + 2] == wind) {
        ScoringList.push_back(2);
        total += 1;
        break;
      }
  }
  if (total > 0) {
    WinTotal = total;
    Options[kMjWin] = true;
    WinAvailable = true;
  } else {
    Notice("无台数"_gbk, kMjNoticeColour);
  }
}

// Splits sorted tiles into triplets, chows and one pair by always placing the lowest tile, backing
// out when the rest does not fit. A record is written only once everything after it has split, so
// a failed split leaves Groups unchanged.
bool TROV_Mj::SplitHand(const MjTiles& tiles, std::int32_t i) {
  const std::size_t len = tiles.size();
  if (len == 0) return true;
  if (i < 0 || i >= static_cast<std::int32_t>(Groups.size())) return false;
  const std::uint8_t t = tiles[0];
  auto& record = Groups[static_cast<std::size_t>(i)];
  if (len == 2) {
    if (tiles[1] != t) return false;
    record = MjMeld{1, t};
    return true;
  }
  // Lengths of 3k + 1 can never split. A remainder of 2 means the pair is still to be found; once
  // it is taken the length is a multiple of 3, so a second pair is impossible.
  if (len % 3 == 1) return false;
  // The triplet is tried before the chow, so 1, 1, 1, 2, 2, 2, 3, 3, 3, 9, 9 becomes three
  // triplets and a pair. For 2, 2, 2, 3, 4 it leaves 3, 4, which fails, and the chow 2-3-4 with
  // pair 2, 2 is found instead.
  if (len >= 3 && tiles[1] == t && tiles[2] == t && SplitHand(MjTiles(tiles.begin() + 3, tiles.end()), i + 1)) {
    record = MjMeld{2, t};
    return true;
  }
  // Honours form no chows. Suits cannot mix, because 9 + 1 = 10 is not a tile.
  if (t < 30) {
    const auto second = std::find(tiles.begin() + 1, tiles.end(), static_cast<std::uint8_t>(t + 1));
    const auto third = std::find(tiles.begin() + 1, tiles.end(), static_cast<std::uint8_t>(t + 2));
    if (second != tiles.end() && third != tiles.end()) {
      MjTiles rest;
      // Drops one copy each of the three tiles and keeps the rest in order, as the next call
      // requires.
      for (auto it = tiles.begin() + 1; it != tiles.end(); ++it)
        if (it != second && it != third) rest.push_back(*it);
      if (SplitHand(rest, i + 1)) {
        record = MjMeld{3, t};
        return true;
      }
    }
  }
  if (len % 3 == 2 && tiles[1] == t && SplitHand(MjTiles(tiles.begin() + 2, tiles.end()), i + 1)) {
    record = MjMeld{1, t};
    return true;
  }
  return false;
}

bool TROV_Mj::ScoreHand(MjTiles tiles, std::uint8_t flags, std::int32_t& total) {
  const auto n = static_cast<std::int32_t>(tiles.size());
  // 11 concealed tiles leave room for (14 - 11) / 3 = 1 meld. It fills record 0, and the split
  // adds three groups and the pair in records 1..4, so a hand that splits has five records.
  const std::int32_t m = std::min<std::int32_t>((14 - n) / 3, static_cast<std::int32_t>(Melds.size()));
  Groups.fill(MjMeld{});
  for (std::int32_t k = 0; k < m; ++k) Groups[static_cast<std::size_t>(k)] = Melds[static_cast<std::size_t>(k)];
  std::sort(tiles.begin(), tiles.end());
  const bool success = m >= 0 && SplitHand(tiles, m);
  const auto add = [&](std::uint8_t code) {
    ScoringList.push_back(code);
    total += MjPatternPoints(code);
  };
  const auto g = [this](std::size_t k) -> const MjMeld& { return Groups[k]; };
  if (success) {
    std::int32_t concealed = 0;
    // A kind 2 record below m is a claimed pung and does not count as concealed; from m on it came
    // from the hand itself. Concealed kongs count although they are among the melds.
    for (std::size_t k = 0; k < 5; ++k)
      if ((g(k).Kind == 2 && static_cast<std::int32_t>(k) >= m) || g(k).Kind == 5) ++concealed;
    if (concealed == 4) add(27);
    if (concealed == 3) add(12);
  }
  // Lists the whole hand with kongs cut to three tiles, so four groups and a pair always make 14
  // for the patterns below.
  MjTiles full = tiles;
  for (std::int32_t k = 0; k < m; ++k) {
    const MjMeld& meld = Melds[static_cast<std::size_t>(k)];
    if (meld.Kind == 3) {
      full.insert(full.end(), {meld.Tile, static_cast<std::uint8_t>(meld.Tile + 1), static_cast<std::uint8_t>(meld.Tile + 2)});
    } else {
      full.insert(full.end(), {meld.Tile, meld.Tile, meld.Tile});
    }
  }
  std::sort(full.begin(), full.end());
  if (full.size() > 14) full.resize(14);
  if ((flags & 1) != 0) add(0);
  if ((flags & 2) != 0) add(1);
  if (success) {
    std::uint8_t pair = 0;
    for (std::size_t k = 0; k < 5; ++k)
      if (g(k).Kind == 1) pair = g(k).Tile;
    std::int32_t dragons = 0, winds = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      if (MjTripleKind(g(k).Kind) && g(k).Tile >= 35 && g(k).Tile <= 37) ++dragons;
      if (MjTripleKind(g(k).Kind) && g(k).Tile >= 31 && g(k).Tile <= 34) ++winds;
    }
    // Three dragon triplets, or two with a dragon pair, score one combined code; otherwise each
    // triplet scores code 4 by itself.
    if (dragons == 3)
      add(24);
    else if (pair >= 35 && pair <= 37 && dragons == 2)
      add(19);
    else
      for (std::int32_t j = 0; j < dragons; ++j) add(4);
    // Holds only without honours and terminals; a chow starting at 1 or 7 contains a terminal
    // although its recorded tile may not show it.
    bool simples = true;
    for (std::size_t k = 0; k < 5; ++k) {
      const MjMeld& r = g(k);
      if (r.Tile >= 31 && r.Tile <= 39) simples = false;
      if ((r.Kind == 1 || MjTripleKind(r.Kind)) && MjTerminal(r.Tile)) simples = false;
      if (r.Kind == 3 && MjTerminalChow(r.Tile)) simples = false;
    }
    if (simples) add(7);
    // Finds the same group in all three suits, such as chows starting at 3, 13 and 23. The
    // caller's test decides whether chows (code 9) or triplets (code 17) are meant.
    const auto threeSuits = [&](auto isKind) {
      for (std::size_t l = 0; l <= 2; ++l)
        for (std::size_t mm = l + 1; mm <= 3; ++mm)
          for (std::size_t nn = mm + 1; nn <= 4; ++nn)
            if (isKind(g(l).Kind) && isKind(g(mm).Kind) && isKind(g(nn).Kind) && g(l).Tile < 10 &&
                g(mm).Tile == g(l).Tile + 10 && g(nn).Tile == g(l).Tile + 20)
              return true;
      return false;
    };
    if (threeSuits([](std::uint8_t k) { return k == 3; })) add(9);
    if (threeSuits(MjTripleKind)) add(17);
    // Stays true while each group holds a terminal or is an honour. What the groups consist of
    // then selects one of four codes: chows with honours, chows alone, honours alone, or neither.
    bool terminals = true;
    std::int32_t honours = 0, chows = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      const MjMeld& r = g(k);
      if (r.Kind == 3) {
        if (MjTerminalChow(r.Tile)) ++chows; else terminals = false;
      } else if (r.Tile >= 31) {
        ++honours;
      } else if (!MjTerminal(r.Tile)) {
        terminals = false;
      }
    }
    if (terminals) {
      if (chows > 0 && honours > 0) add(14);
      else if (chows > 0) add(21);
      else if (honours > 0) add(22);
      else add(32);
    }
    std::array<std::int32_t, 4> suits{};
    for (std::size_t k = 0; k < 5; ++k) {
      const std::uint8_t t = g(k).Tile;
      // Counts groups, not tiles. Four groups of one suit and an honour pair give 4 + 1 = 5 and
      // code 20, while five of one suit give code 23.
      ++suits[t <= 9 ? 0 : t <= 19 ? 1 : t <= 29 ? 2 : 3];
    }
    const std::int32_t plain = std::max({suits[0], suits[1], suits[2]});
    if (suits[3] == 5) add(28);
    else if (plain == 5) add(23);
    else if (plain + suits[3] == 5) add(20);
    static constexpr std::array<std::uint8_t, 11> kGreen = {12, 13, 14, 16, 18, 22, 23, 24, 26, 28, 36};
    if (full.size() == 14 &&
        std::all_of(full.begin(), full.end(), [](std::uint8_t t) { return std::find(kGreen.begin(), kGreen.end(), t) != kGreen.end(); }))
      add(30);
    if (winds == 4)
      add(36);
    else if (pair >= 31 && pair <= 34 && winds == 3)
      add(25);
    // With an extra 5 the tiles run 1, 1, 1, 2, 3, 4, 5, 5, 6 and so on: the mismatch at index 7
    // repeats the pattern's 5. Such a hand does not also score code 11, whose test is in the other
    // branch.
    if (!full.empty() && full.front() == 1 && full.back() == 9 &&
        MjPatternPlusOne(full, {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9})) {
      add(31);
    } else {
      for (std::uint8_t s : {0, 10, 20}) {
        bool a = false, b = false, c = false;
        for (std::size_t k = 0; k < 5; ++k) {
          // Code 11 needs the chows 1-2-3, 4-5-6 and 7-8-9 of one suit, recorded by their lowest
          // tiles 1, 4 and 7.
          if (g(k).Kind != 3) continue;
          a = a || g(k).Tile == s + 1;
          b = b || g(k).Tile == s + 4;
          c = c || g(k).Tile == s + 7;
        }
        if (a && b && c) add(11);
      }
    }
    // A hand can split into groups and still be seven pairs, since two equal chows such as 2, 2,
    // 3, 3, 4, 4 are also three pairs.
    if (n == 14 && MjSevenPairs(full)) add(13);
    std::int32_t doubles = 0;
    for (std::size_t s = 0; s <= 3; ++s) {
      if (g(s).Kind != 3) continue;
      if (g(s + 1).Kind == 3 && g(s + 1).Tile == g(s).Tile) {
        ++doubles;
        // Skips the second chow as well, so no chow is counted in two doubles: three equal chows
        // in a row make one.
        ++s;
      } else if (s <= 2 && g(s + 1).Kind == 2 && g(s + 2).Kind == 3 && g(s + 2).Tile == g(s).Tile) {
        ++doubles;
        s += 2;
      }
    }
    if (doubles > 1) add(15);
    else if (doubles == 1) add(8);
    std::int32_t chowRecords = 0;
    for (std::size_t k = 0; k < 5; ++k)
      if (g(k).Kind == 3) ++chowRecords;
    // Fewer than 14 tiles means at least one meld lies outside the hand; code 10 below asks for
    // the reverse, all four chows held in the hand.
    if (chowRecords == 0 && n < 14) add(18);
    if (chowRecords == 4 && n == 14) add(10);
    return true;
  }
  // The shapes that do not split into groups need all 14 tiles in the hand, so a single meld rules
  // them out.
  if (n != 14) return false;
  if (tiles[0] >= 22 && tiles[13] <= 28 && MjSevenPairs(tiles)) {
    add(33);
    return true;
  }
  if (MjSevenPairs(tiles)) {
    add(13);
    return true;
  }
  // The extra tile may repeat any of the 13, the last included; the two end tests are just a quick
  // way out.
  if (tiles[0] == 1 && tiles[13] == 37 &&
      MjPatternPlusOne(tiles, {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37})) {
    add(29);
    return true;
  }
  return false;
}

// The two tiles of a chow need not lie side by side in the sorted hand: a held copy of the
// discard sits between D - 1 and D + 1.
std::vector<std::pair<std::size_t, std::size_t>> TROV_Mj::ChowsWith(std::uint8_t discard) const {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 3> kForms{{{-2, -1}, {-1, 1}, {1, 2}}};
  const MjTiles& hand = Hands[1];
  // Gives the hand's size when the tile is absent. Comparing as integers lets a value below zero,
  // as discard 1 produces with -2, match nothing.
  const auto indexOf = [&hand](std::int32_t tile) {
    return static_cast<std::size_t>(std::find(hand.begin(), hand.end(), tile) - hand.begin());
  };
  std::vector<std::pair<std::size_t, std::size_t>> chows;
  for (const auto& [low, high] : kForms) {
    const std::int32_t a = discard + low, b = discard + high;
    // Rejects honours. For discard 31 the first form asks for 29 and 30, and fails because 30 is
    // not a tile.
    if (a >= 30) continue;
    const std::size_t ia = indexOf(a), ib = indexOf(b);
    if (ia < hand.size() && ib < hand.size()) chows.emplace_back(ia, ib);
  }
  return chows;
}

// The order in which the two tiles were chosen does not matter, as all three are sorted first:
// discard 5 with 6 and 4 gives 4, 5, 6.
bool TROV_Mj::IsChowWith(std::uint8_t discard) const {
  if (ChowSelection.size() != 2) return false;
  std::array<std::uint8_t, 3> t = {discard, ChowSelection[0], ChowSelection[1]};
  std::sort(t.begin(), t.end());
  return t[2] < 30 && t[1] == t[0] + 1 && t[2] == t[1] + 1;
}

std::vector<std::pair<std::int32_t, std::int32_t>> TROV_Mj::FindKongSets() const {
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
  const MjTiles& hand = Hands[1];
  const auto size = static_cast<std::int32_t>(hand.size());
  const auto at = [&hand](std::int32_t i) { return hand[static_cast<std::size_t>(i)]; };
  if (DrawnTile != 0 && size >= 3) {
    for (std::int32_t i = 2; i < size && ranges.size() < 4; ++i) {
      // i is the end of a run of three. If the run equals the drawn tile, the range covers three
      // tiles and the fourth is DrawnTile; otherwise a fourth copy has to stand at i - 3. Both
      // ends of a range are inclusive.
      if (at(i - 2) != at(i - 1) || at(i - 1) != at(i)) continue;
      if (at(i) == DrawnTile)
        ranges.emplace_back(i - 2, i);
      else if (i > 2 && at(i - 3) == at(i))
        ranges.emplace_back(i - 3, i);
    }
  } else if (DrawnTile == 0 && size >= 4) {
    // Without a drawn tile, all four copies must be in the hand: 7, 7, 7, 7 at the front gives the
    // range 0 to 3.
    for (std::int32_t i = 3; i < size && ranges.size() < 4; ++i)
      if (at(i - 3) == at(i) && at(i - 2) == at(i) && at(i - 1) == at(i)) ranges.emplace_back(i - 3, i);
  }
  return ranges;
}

}  // namespace xv
