// Tmir_HighLevelSkill: the advanced life skill work of the own character and its periodic
// requests. Until the advanced skills are built no work runs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xv {

class Tmir_HighLevelSkill {
 public:
  void Update() {}

  std::int32_t ActiveItem = 0;  // non-zero while a skill's item is in use

  // A buff slot holds the item used for it; its running value is non-zero while the buff runs.
  struct BuffSlot {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
    std::int32_t Running = 0;
  };
  static constexpr int kBuffSlots = 17;
  static constexpr int kDefencePillSlots = 4;
  // Slot 1..kBuffSlots; nullptr outside.
  BuffSlot* Buff(int slot);
  bool BuffBusy(int slot) const;
  bool DefencePillBusy(int slot) const;  // 1..4

  // Until the advanced skills are built every tool is allowed.
  bool HasSkillForTool(std::uint16_t) const { return true; }
  bool HasLifeSkillForTool(std::uint16_t) const { return true; }
  // 1 idle, 2 and 3 while a tool or seed waits for its target.
  void SetWorkState(std::uint8_t state) { WorkState = state; }

  std::array<BuffSlot, kBuffSlots> BuffSlots{};
  std::array<std::int32_t, kDefencePillSlots> DefencePills{};
  // How many of the three sea pills (kinds 1..3) were taken.
  std::array<std::uint8_t, 3> SeaPillCounts{};
  std::uint8_t DoublingKind = 0;  // proficiency doubling: 0 none, 1..4 the pill's kind
  std::uint8_t BreadFlag = 0;
  std::uint8_t WaterFlag = 0;
  std::uint8_t WorkState = 1;
  // The four headquarters bonus levels, from records of (bonus number 1..4, level); other
  // numbers are skipped and a cut record ends the list.
  void SetBonusLevels(std::string_view records);
  std::array<std::uint8_t, 4> BonusLevels{};

  // The porter: 0 none, 1 carrying to the bank, 2 to the strongbox; up to three item kinds;
  // the frame tick of the last trip (0 idle); whether the player owns a strongbox (188/44) and
  // whether the porter was hired.
  struct PorterItem {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
  };
  static constexpr int kPorterItems = 3;
  std::uint8_t PorterMode = 0;
  std::array<PorterItem, kPorterItems> PorterItems{};
  std::uint32_t PorterClock = 0;
  std::uint8_t HasStrongBox = 0;
  std::uint8_t ServantHired = 0;
};

Tmir_HighLevelSkill* HighLevelSkill();

// Gives the scene's world creation the maker of the advanced skills.
void RegisterLifeSkillWorldParts();

}  // namespace xv
