// TB_DevilForm: the little ghost's window. It shows the values the server sends (message 183's
// ghost rows: growth, hit points, hunger, skill, experience, name), lets the player feed the
// ghost with its stage's food from the bag, name or rename it, and discard it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/item_key.h"
#include "ui/qe_form.h"

namespace xv {

class TB_ItemGrid;
class TOds_ScrollBar;
class Tqe_Button;
class Tqe_Label;

class TB_DevilForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kHungerBarWidth = 167;
  static constexpr std::size_t kLongestName = 10;

  // 500 x 379 at (150, 50), "sghost01", the seven labels, the food grid (5 x 4) with its bar,
  // the discard, name and close buttons; unnamed.
  TB_DevilForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowModal();
  // Modal state cleared, the window removed, freed after the frame, the global emptied.
  void Close();
  // The bag's entries of the stage's food, in list order.
  void ListStageItems();
  void NameClick();
  void NameAnswered(bool ok, const Bytes& text);
  void DiscardClick();
  // The cell's item out of the bag (ready, else on the hot keys) and fed; a vanished one stays.
  void FeedCell(std::int32_t index);

  void SetGrowth(std::int32_t growth);
  void SetHP(std::int32_t hp);
  void SetMaxHP(std::int32_t maxHp);
  void SetExperience(std::int32_t experience);
  void SetHunger(std::uint8_t hunger);
  void SetSkill(std::uint8_t skill);
  void SetName(std::string_view name);

  // The stage (0..2) of a growth value, -1 for one beyond the last stage.
  static int StageOf(std::int32_t growth);
  // The stage's food item.
  static std::uint16_t StageFood(int stage);
  // n x 167 / 24, halves to even.
  static std::int32_t HungerBarOf(std::uint8_t hunger);

  bool Unnamed = true;
  bool NameRequested = false;
  Bytes Name;
  std::int32_t MaxHP = 0, HP = 0, Experience = 0;
  std::uint8_t Hunger = 0;
  std::uint16_t Figure = 0;
  std::uint8_t Frame = 0;
  std::uint32_t FrameTime = 0;
  std::uint8_t Stage = 0, Skill = 0;
  std::int32_t HungerBar = 0;
  // The grid's cells: item id, value and sub-value.
  std::vector<ItemKey> Foods;

  Tqe_Label* NameLabel = nullptr;
  Tqe_Label* StageLabel = nullptr;
  Tqe_Label* AttackLabel = nullptr;
  Tqe_Label* SkillLabel = nullptr;
  Tqe_Label* HpLabel = nullptr;
  Tqe_Label* ExperienceLabel = nullptr;
  Tqe_Button* DiscardButton = nullptr;
  Tqe_Button* NameButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TB_ItemGrid* Grid = nullptr;
  TOds_ScrollBar* Scroller = nullptr;

 private:
  void ShowHpLine();
  void CountFoodRows();
};

// The ghost window, null while none exists.
TB_DevilForm* DevilForm();
// Makes the ghost window and adds it to the window manager when none exists.
TB_DevilForm& OpenDevilForm();
void FreeDevilForm();

}  // namespace xv
