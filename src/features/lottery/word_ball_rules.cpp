/*
 * Decides which balls a word-ball prize costs and builds the bytes that ask for it. WordPrizeBalls
 * checks a tag's rule on the allocation and gives the takes; WordExchangeBody then writes them
 * behind the code from WordExchangeCode. An empty take list is the one sign of a failed rule, so
 * the rule helpers give an empty list or false. The caller's counts are never changed.
 */
#include "features/lottery/word_ball_rules.h"

#include <algorithm>

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

// The index is the kind number: the rules name kinds by it (5, 6, 12 and 13 are 自, 在, 同 and 归),
// and FiveInARow treats neighbouring indexes below 14 as neighbouring characters, so the order
// must stay.
constexpr std::array<std::string_view, kWordKinds> kWords = {
    "山"_gbk, "高"_gbk, "水"_gbk, "长"_gbk, "云"_gbk, "自"_gbk, "在"_gbk, "风"_gbk, "清"_gbk, "月"_gbk, "朗"_gbk,
    "鹤"_gbk, "同"_gbk, "归"_gbk, "刀"_gbk, "剑"_gbk, "爪"_gbk, "枪"_gbk, "鞭"_gbk, "杖"_gbk, "隐"_gbk, "千"_gbk};

constexpr std::array<std::string_view, kWordPrizes> kPrizeNames = {
    "《易筋洗髓丹》"_gbk, "《脱胎换骨丹》"_gbk, "《负重袋》"_gbk,   "《黄金工具组》"_gbk, "《头极明符x5》"_gbk,
    "《腊八粥x3》"_gbk,   "《生生造化丹x3》"_gbk, "《典藏百宝卷》"_gbk, "《大狂暴丹x3》"_gbk, "《vezx5》"_gbk,
    "《zovx5》"_gbk,      "《游龙刀》"_gbk,     "《游龙剑》"_gbk,   "《游龙爪》"_gbk,     "《游龙枪》"_gbk,
    "《游龙鞭》"_gbk,     "《游龙杖》"_gbk,     "《隐身丹》"_gbk,   "《千里定位仪》"_gbk};

constexpr std::array<std::string_view, kWordPrizes> kPrizeTips = {
    "收集乐透字14种各一个加不限顺序、种类(可重复)六个字"_gbk,
    "收集乐透字14种各一个"_gbk,
    "收集「自」「在」「同」「归」各一个"_gbk,
    "收集「自」「在」「同」「归」各一个"_gbk,
    "收集「山」「高」「水」「长」「云」「自」「在」各一个"_gbk,
    "收集「风」「清」「月」「朗」「鹤」「同」「归」各一个"_gbk,
    "收集六个「长」，或三个「长」加任意三个字(可重复)"_gbk,
    "收集相连的五个字，如「山高水长云」或「鹤同归山高」"_gbk,
    "收集相连的五个字，如「山高水长云」或「鹤同归山高」"_gbk,
    "收集任意四种不同的字"_gbk,
    "收集不限顺序、种类(可重复)四个字"_gbk,
    "收集一个「刀」字"_gbk,
    "收集一个「剑」字"_gbk,
    "收集一个「爪」字"_gbk,
    "收集一个「枪」字"_gbk,
    "收集一个「鞭」字"_gbk,
    "收集一个「杖」字"_gbk,
    "收集一个「隐」字"_gbk,
    "收集一个「千」字"_gbk};

constexpr std::array<std::string_view, kGoldenTools> kTools = {"黄金钓竿"_gbk, "黄金十字镐"_gbk, "黄金斧头"_gbk,
                                                               "黄金锄头"_gbk, "黄金锅子"_gbk,   "黄金梭子"_gbk};

// Indexed by prize: prize 8 sends 24, prize 11 sends 16. The 10 at index 3 is not read, since
// WordExchangeCode turns tag 3 away and works out the tools' codes itself.
constexpr std::array<std::uint8_t, kWordPrizes> kCodes = {1, 2, 3, 10, 4, 5, 6, 7, 24, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23};

std::uint16_t At(const WordCounts& a, int kind) { return a[static_cast<std::size_t>(kind)]; }

// One ball of each listed kind, when every one has one.
std::vector<WordTake> OneEach(const WordCounts& a, std::initializer_list<int> kinds) {
  std::vector<WordTake> takes;
  for (int k : kinds) {
    if (At(a, k) == 0) return {};
    takes.push_back({static_cast<std::uint8_t>(k), 1});
  }
  return takes;
}

std::vector<WordTake> OneOfKinds(const WordCounts& a, int first, int last) {
  std::vector<WordTake> takes;
  for (int k = first; k <= last; ++k) {
    if (At(a, k) == 0) return {};
    takes.push_back({static_cast<std::uint8_t>(k), 1});
  }
  return takes;
}

// `needed` balls from the verse kinds in index order, as many from each as `left` holds; none
// when they do not add up.
bool TakeFromVerses(WordCounts left, int needed, int skip, std::vector<WordTake>& takes) {
  // `left` is a copy, so the counts passed in stay as they were. With 2 balls of kind 0 and 5 of
  // kind 1, needing 6 takes 2 and then 4. On failure `takes` keeps what was added, so a caller
  // must drop it.
  for (int k = 0; k < kVerseKinds && needed > 0; ++k) {
    if (k == skip || At(left, k) == 0) continue;
    const int n = std::min<int>(At(left, k), needed);
    takes.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint16_t>(n)});
    needed -= n;
  }
  return needed == 0;
}

// Five consecutive verse kinds with a ball each, the run wrapping from the last kind to the first.
std::vector<WordTake> FiveInARow(const WordCounts& a) {
  std::vector<int> run;
  for (int k = 0; k < kVerseKinds; ++k) {
    if (At(a, k) == 0) {
      run.clear();
      continue;
    }
    run.push_back(k);
    if (run.size() == 5) break;
  }
  // Only a run that reaches kind 13 is still here with fewer than five, and having at least one
  // kind it needs at most four more: with 12 and 13 held, kinds 0, 1 and 2 complete it as 12, 13,
  // 0, 1, 2.
  for (int k = 0; !run.empty() && run.size() < 5 && k < 4; ++k) {
    if (At(a, k) == 0) return {};
    run.push_back(k);
  }
  if (run.size() != 5) return {};
  std::vector<WordTake> takes;
  for (int k : run) takes.push_back({static_cast<std::uint8_t>(k), 1});
  return takes;
}

}  // namespace

std::string_view WordText(int kind) { return kind >= 0 && kind < static_cast<int>(kWordKinds) ? kWords[static_cast<std::size_t>(kind)] : ""; }
std::string_view WordPrizeName(int prize) { return prize >= 0 && prize < kWordPrizes ? kPrizeNames[static_cast<std::size_t>(prize)] : ""; }
std::string_view WordPrizeTip(int prize) { return prize >= 0 && prize < kWordPrizes ? kPrizeTips[static_cast<std::size_t>(prize)] : ""; }
std::string_view GoldenToolName(int tool) { return tool >= 0 && tool < kGoldenTools ? kTools[static_cast<std::size_t>(tool)] : ""; }

std::uint8_t WordExchangeCode(int tag) {
  if (tag >= kFirstToolTag && tag < kFirstToolTag + kGoldenTools) return static_cast<std::uint8_t>(10 + tag - kFirstToolTag);
  if (tag >= 0 && tag < kWordPrizes && tag != kGoldenToolPrize) return kCodes[static_cast<std::size_t>(tag)];
  return 0;
}

std::vector<WordTake> WordPrizeBalls(int tag, const WordCounts& a) {
  const int prize = tag >= kFirstToolTag && tag < kFirstToolTag + kGoldenTools ? kGoldenToolPrize : tag;
  switch (prize) {
    case 0: {
      std::vector<WordTake> takes = OneOfKinds(a, 0, kVerseKinds - 1);
      if (takes.empty()) return {};
      WordCounts left = a;
      // Every verse kind was just found non-zero, so no count wraps below 0. The six extra balls
      // come from the rest, so a kind can appear twice in the takes: seven of kind 0 and one of
      // each other end with {0, 6} after the fourteen single takes.
      for (int k = 0; k < kVerseKinds; ++k) --left[static_cast<std::size_t>(k)];
      if (!TakeFromVerses(left, 6, -1, takes)) return {};
      return takes;
    }
    case 1: return OneOfKinds(a, 0, kVerseKinds - 1);
    case 2:
    case 3: return OneEach(a, {5, 6, 12, 13});
    case 4: return OneOfKinds(a, 0, 6);
    case 5: return OneOfKinds(a, 7, 13);
    case 6: {
      // Six of kind 3 suffice alone. With four of them and three other verse balls, all four go
      // and the other kinds supply 6 - 4 = 2, lowest index first.
      const int own = At(a, 3);
      if (own < 3) return {};
      if (own >= 6) return {{3, 6}};
      int others = 0;
      for (int k = 0; k < kVerseKinds; ++k)
        if (k != 3) others += At(a, k);
      if (others < 3) return {};
      std::vector<WordTake> takes = {{3, static_cast<std::uint16_t>(own)}};
      if (!TakeFromVerses(a, 6 - own, 3, takes)) return {};
      return takes;
    }
    case 7:
    case 8: return FiveInARow(a);
    case 9: {
      std::vector<WordTake> takes;
      for (int k = 0; k < kVerseKinds && takes.size() < 4; ++k)
        if (At(a, k) > 0) takes.push_back({static_cast<std::uint8_t>(k), 1});
      return takes.size() == 4 ? takes : std::vector<WordTake>{};
    }
    case 10: {
      std::vector<WordTake> takes;
      return TakeFromVerses(a, 4, -1, takes) ? takes : std::vector<WordTake>{};
    }
    default:
      // Prizes 11 to 18 stand in the same order as kinds 14 to 21, so prize 11 costs one ball of
      // kind 14.
      if (prize >= 11 && prize < kWordPrizes) return OneEach(a, {prize + 3});
      return {};
  }
}

Bytes WordExchangeBody(int tag, const std::vector<WordTake>& takes) {
  // The low byte of a count goes first: tag 11 with one ball of kind 14 gives the bytes 16, 15, 1,
  // 0.
  Bytes body(1, static_cast<char>(WordExchangeCode(tag)));
  for (const WordTake& t : takes) {
    body += static_cast<char>(t.kind + 1);
    body += static_cast<char>(t.count & 0xFF);
    body += static_cast<char>(t.count >> 8);
  }
  return body;
}

}  // namespace xv
