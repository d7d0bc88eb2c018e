// TVex_ComPos: the recipe table, every record of "dat\cmpnent.dat" (55 bytes each, no header) with
// an index from product item id to record number, and the recipe description lines the recipe
// window shows. The world owns the one table: it is read on first use and freed only with the
// world, because the furnace, repair and advanced-skill windows read it beside the recipe
// windows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct RecipeIngredient {
  std::uint16_t ItemId = 0;
  std::int32_t Amount = 0;  // the list ends at the first 0
};

struct RecipeSkill {
  std::int32_t SkillId = 0;
  std::uint16_t Level = 0;  // the list ends at the first 0
};

struct RecipeRecord {
  static constexpr std::size_t kBytes = 55;
  std::uint16_t Product = 0;  // 0: an empty record, never indexed
  std::array<RecipeIngredient, 5> Ingredients{};
  std::uint8_t Level = 0;
  std::uint8_t Spare33 = 0;
  std::array<RecipeSkill, 2> Skills{};
  std::int32_t Group = 0;
  std::uint16_t Rank = 0;  // organisation rank required, 0 none; smaller is higher
  std::uint8_t NoTalisman = 0;
  std::uint8_t Spare53 = 0;
  std::uint8_t Spare54 = 0;

  // From 55 little-endian bytes.
  static RecipeRecord Parse(std::string_view bytes);
};

class TVex_ComPos {
 public:
  static constexpr int kRoom = 17000;

  TVex_ComPos();
  // Reads the records of a file's bytes; at most kRoom, the excess logged and left out.
  void LoadFromBytes(std::string_view bytes);
  // "dat\cmpnent.dat" of the program folder, else of the resource root (where start-up's
  // migration moves it); a missing file is shown in the message box, logged, and leaves the
  // table empty.
  void LoadFromFile();

  // The index entry of a product, 0 for none.
  std::uint16_t RecordNumberOf(std::uint16_t itemId) const { return index_[itemId]; }
  // Record 1..kRoom (an empty record past the count); RangeError outside.
  const RecipeRecord& RecordAt(int number) const;

  std::int32_t Count = 0;

 private:
  std::vector<RecipeRecord> records_;
  std::array<std::uint16_t, 65536> index_{};
};

// The loaded table, or nullptr while none is.
TVex_ComPos* ComPosTable();
// The table, read on first use.
TVex_ComPos& RecipeTable();
// Frees the table (with the world).
void FreeRecipeTable();

// Skill ids: below 190000 martial arts and other skills (tier 0), 190000 + 10k the basic life
// skill k (tier 1), 200000/240000 + 10k advanced (2), 210000..230000 + 10k the sun, moon and star
// branches (21, 22, 23), 250000 and above third tier (3).
std::uint8_t SkillTierOfId(std::int32_t skillId);
// The life-skill names of a tier: 0 basic, 1 advanced (进阶), 2 third tier (三阶); a placeholder
// for an index outside 0..10.
Bytes LifeSkillName(int tier, int index);
// The name of a skill id as the description shows it, with its separator before the level.
Bytes SkillLineText(std::int32_t skillId, std::uint16_t level);
// The description lines of a product's recipe: level, ingredients, skills, rank. None without a
// recipe.
std::vector<Bytes> RecipeLines(const TVex_ComPos& table, std::uint16_t productId);

}  // namespace xv
