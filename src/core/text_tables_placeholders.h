// Stand-in texts for the table entries whose real texts we do not have (most scene, person and
// art names, story lines): one visible pattern, a subject word and the entry's index ("场景12").
#pragma once

// Only the table definitions include this header: it pulls in the GBK code table.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/gbk_text.h"
#include "core/text_tables.h"

namespace xv {
namespace text_placeholders {

using gbk_detail::Utf8Literal;

// The subject word of every table that has stand-in entries. Replacing a table's stand-ins
// with real texts means listing those texts with the table's given ones; nothing else changes.
inline constexpr Utf8Literal kMasterNpcNames{"人物"};
inline constexpr Utf8Literal kInnerArtNames{"内功"};
inline constexpr Utf8Literal kUltimateArtNames{"绝学"};
inline constexpr Utf8Literal kBattlegroundHeroNames{"英雄"};
inline constexpr Utf8Literal kHeroSkillHelp{"英雄技能说明"};
inline constexpr Utf8Literal kSkillEffectKindNames{"技能效果"};
inline constexpr Utf8Literal kConditionNames{"状态"};
inline constexpr Utf8Literal kPoisonNames{"毒"};
inline constexpr Utf8Literal kArtMoveNames{"招式名"};
inline constexpr Utf8Literal kSpecialArtNames{"特殊武功"};
inline constexpr Utf8Literal kFighterNames{"武者"};
inline constexpr Utf8Literal kFighterArtNames{"武功"};
inline constexpr Utf8Literal kMapNames{"地图"};
inline constexpr Utf8Literal kTeleportDestinationNames{"传送点"};
inline constexpr Utf8Literal kIslandNames{"岛屿"};
inline constexpr Utf8Literal kSceneNames{"场景"};
inline constexpr Utf8Literal kStationNames{"车站"};
inline constexpr Utf8Literal kLineStops{"站点"};
inline constexpr Utf8Literal kCityNames{"城池"};
inline constexpr Utf8Literal kLoreLines{"传闻"};
inline constexpr Utf8Literal kTravelPlaceNames{"地点"};
inline constexpr Utf8Literal kSectPlaceNames{"门派地点"};
inline constexpr Utf8Literal kCavePlaceNames{"山洞"};
inline constexpr Utf8Literal kFamousPlaceNames{"名胜"};
inline constexpr Utf8Literal kSceneBanNames{"限制"};
inline constexpr Utf8Literal kSectNames{"门派"};
inline constexpr Utf8Literal kSectTitles{"称号"};
inline constexpr Utf8Literal kEmoteSentences{"表情句"};
inline constexpr Utf8Literal kAttributeNames{"属性"};
inline constexpr Utf8Literal kMercenaryOrigins{"佣兵出身"};
inline constexpr Utf8Literal kSelfCommandNames{"自身指令"};
inline constexpr Utf8Literal kStoryLines{"剧情台词"};
inline constexpr Utf8Literal kLoveLetterLines{"情话"};
inline constexpr Utf8Literal kWishLightLines{"天灯祝福"};
inline constexpr Utf8Literal kMusicTitles{"乐曲"};
inline constexpr Utf8Literal kSwordVerseCharacters{"诗字"};
inline constexpr Utf8Literal kAllianceNames{"联盟"};
inline constexpr Utf8Literal kLottoCharacters{"彩字"};
inline constexpr Utf8Literal kLottoRuleTexts{"彩券规则"};

namespace detail {

template <std::size_t N>
constexpr std::size_t LongestOf(const std::array<std::string_view, N>& texts) {
  std::size_t longest = 0;
  for (auto t : texts) longest = t.size() > longest ? t.size() : longest;
  return longest;
}

}  // namespace detail

// The tails of a table whose stand-ins have none.
inline constexpr std::array<std::string_view, 0> kNoTails{};

// The stand-ins of one table: the word, the index and, where the given part of an entry
// follows the name (an effect word in brackets), that tail.
template <Utf8Literal Word, int Low, int High, const auto& Tails = kNoTails>
class PlaceholderRun {
  static constexpr std::size_t kTailCount = Tails.size();
  static_assert(kTailCount == 0 || kTailCount == text_tables_detail::CountOf(Low, High),
                "one tail per entry");
  static constexpr auto kWord = gbk_detail::Encode(Word.bytes);
  static constexpr std::size_t kCount = text_tables_detail::CountOf(Low, High);
  static constexpr std::size_t kSlot =
      kWord.size + text_tables_detail::kMaxDigits + detail::LongestOf(Tails);

 public:
  consteval PlaceholderRun() {
    for (std::size_t i = 0; i < kCount; ++i) {
      char* out = bytes_.data() + i * kSlot;
      std::size_t size = text_tables_detail::Append(out, {kWord.data, kWord.size});
      size += text_tables_detail::AppendNumber(out + size, Low + static_cast<int>(i));
      if constexpr (kTailCount != 0) size += text_tables_detail::Append(out + size, Tails[i]);
      sizes_[i] = size;
    }
  }

  constexpr std::string_view operator[](int index) const {
    const auto i = static_cast<std::size_t>(index - Low);
    return {bytes_.data() + i * kSlot, sizes_[i]};
  }

 private:
  std::array<char, kCount * kSlot> bytes_{};
  std::array<std::size_t, kCount> sizes_{};
};

template <Utf8Literal Word, int Low, int High, const auto& Tails = kNoTails>
inline constexpr PlaceholderRun<Word, Low, High, Tails> kRun{};

// The stand-ins of a two-dimensional table: the word, the row, "-" and the column ("贺卡2-5").
template <Utf8Literal Word, int RowLow, int RowHigh, int ColumnLow, int ColumnHigh>
class PlaceholderGrid {
  static constexpr auto kWord = gbk_detail::Encode(Word.bytes);
  static constexpr std::size_t kRows = text_tables_detail::CountOf(RowLow, RowHigh);
  static constexpr std::size_t kColumns = text_tables_detail::CountOf(ColumnLow, ColumnHigh);
  static constexpr std::size_t kSlot = kWord.size + 2 * text_tables_detail::kMaxDigits + 1;

 public:
  consteval PlaceholderGrid() {
    for (std::size_t r = 0; r < kRows; ++r) {
      for (std::size_t c = 0; c < kColumns; ++c) {
        const std::size_t i = r * kColumns + c;
        char* out = bytes_.data() + i * kSlot;
        std::size_t size = text_tables_detail::Append(out, {kWord.data, kWord.size});
        size += text_tables_detail::AppendNumber(out + size, RowLow + static_cast<int>(r));
        out[size++] = '-';
        size += text_tables_detail::AppendNumber(out + size, ColumnLow + static_cast<int>(c));
        sizes_[i] = size;
      }
    }
  }

  constexpr std::string_view At(std::size_t storageIndex) const {
    return {bytes_.data() + storageIndex * kSlot, sizes_[storageIndex]};
  }

 private:
  std::array<char, kRows * kColumns * kSlot> bytes_{};
  std::array<std::size_t, kRows * kColumns> sizes_{};
};

template <Utf8Literal Word, int RowLow, int RowHigh, int ColumnLow, int ColumnHigh>
inline constexpr PlaceholderGrid<Word, RowLow, RowHigh, ColumnLow, ColumnHigh> kGrid{};

// A text the game gives for one entry of a table that is otherwise made of stand-ins.
struct Given {
  int index;
  std::string_view text;
};
struct GivenCell {
  int row;
  int column;
  std::string_view text;
};

// The table of stand-ins with the given entries put in their places. A given index outside the
// table or given twice stops the build.
template <int Low, int High, Utf8Literal Word, const auto& Tails = kNoTails>
consteval TextTable<Low, High> WithPlaceholders(std::initializer_list<Given> given) {
  using Table = TextTable<Low, High>;
  std::array<std::string_view, Table::kCount> entries{};
  std::array<bool, Table::kCount> taken{};
  for (int i = Low; i <= High; ++i) {
    entries[static_cast<std::size_t>(i - Low)] = kRun<Word, Low, High, Tails>[i];
  }
  for (const Given& g : given) {
    if (!Table::Contains(g.index)) throw "given entry outside the table";
    const auto i = static_cast<std::size_t>(g.index - Low);
    if (taken[i]) throw "entry given twice";
    taken[i] = true;
    entries[i] = g.text;
  }
  return Table::FromArray(entries);
}

template <int RowLow, int RowHigh, int ColumnLow, int ColumnHigh, Utf8Literal Word>
consteval TextTable2D<RowLow, RowHigh, ColumnLow, ColumnHigh> WithPlaceholderGrid(
    std::initializer_list<GivenCell> given) {
  using Table = TextTable2D<RowLow, RowHigh, ColumnLow, ColumnHigh>;
  constexpr const auto& grid = kGrid<Word, RowLow, RowHigh, ColumnLow, ColumnHigh>;
  std::array<std::string_view, Table::kCount> entries{};
  std::array<bool, Table::kCount> taken{};
  for (std::size_t i = 0; i < Table::kCount; ++i) entries[i] = grid.At(i);
  for (const GivenCell& g : given) {
    if (!Table::ContainsRow(g.row) || !Table::ContainsColumn(g.column)) {
      throw "given entry outside the table";
    }
    const auto i = static_cast<std::size_t>(g.row - RowLow) * Table::kColumns +
                   static_cast<std::size_t>(g.column - ColumnLow);
    if (taken[i]) throw "entry given twice";
    taken[i] = true;
    entries[i] = g.text;
  }
  return Table::FromArray(entries);
}

}  // namespace text_placeholders
}  // namespace xv
