// The disciple's and the master's condition windows beside the teaching window:
// Tmir_WuGonTrainInfo shows a master's offer (name, sect, sect features, introduction, the arts
// he teaches and which of them the own character can learn now), with accept and refuse buttons
// while his invitation (185/17) is open; Tmir_LearnRestriction sets, per art of the teaching
// list, the 26 minimum values a disciple needs (0x99 14).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class TOds_ScrollBar;

namespace learning {

inline constexpr int kFields = 26;
// An art's power: its power at level 100 up to `lastCatalogued`, a self-made art's strength byte
// above (the condition window counts id 10000 as self-made, the offer window does not).
inline constexpr std::uint16_t kLastCataloguedArt = 10000;
long double ArtPower(std::uint16_t art, std::uint16_t lastCatalogued = kLastCataloguedArt);
// Whether an art of `power` may be learnt with `combatExperience` (below 21 always; 21..25 above
// 2,000,000; 26..30 above 4,000,000; 31 and more above 8,000,000).
bool PowerAllows(long double power, std::uint32_t combatExperience);
bool IsSpecialSkill(std::uint16_t art);
// The condition field of the basic skill an art rests on; -1 for none.
int RelatedBasicField(std::uint16_t art);
// The own value that condition field `field` is compared with.
std::int64_t OwnFieldValue(int field);
// The refusal of a field's value above the own value (fields 23..25: a negative value never).
std::optional<Bytes> CheckField(int field, std::int64_t value);

}  // namespace learning

class Tmir_WuGonTrainInfo : public Tqe_Form {
 public:
  static constexpr std::size_t kLearnable = 31;
  struct Learnable {
    Bytes Name;
    std::int16_t Level = 0;
  };

  Tmir_WuGonTrainInfo();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The master's name and sect, the introduction and the learnable arts; shown modal.
  void ShowOffer(std::string_view intro);
  void SetOfferCount(int count);
  void Accept();
  void Refuse();
  void CloseAndFree();

  Bytes OfferRowText(int row) const;
  Bytes LearnableRowText(int row) const;

  bool Invitation = false;
  std::uint8_t Answered = 0;
  std::vector<Learnable> LearnableArts;
  Bytes Intro, MasterName, SectName;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* AcceptButton = nullptr;
  Tqe_Button* RefuseButton = nullptr;
  TOds_ScrollBar* OfferBar = nullptr;
  TOds_ScrollBar* LearnableBar = nullptr;
  std::int32_t ListPicture = -1, FramePicture = -1;

 private:
  void Answer(std::uint8_t answer);
};

class Tmir_LearnRestriction : public Tqe_Form {
 public:
  Tmir_LearnRestriction();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowForArt(std::uint16_t art, std::string_view name);
  // Refusals stop the save (fields before the refused one stay stored); else 0x99 14.
  void SaveConditions();
  void ResetSlot();
  void NextField();
  void FieldUnderMouse(int field);
  void CloseAndFree();
  std::int64_t FieldValue(int field) const;

  std::array<Tqe_Editor*, learning::kFields> Fields{};
  int CurrentField = 0;
  Bytes ArtName;
  std::uint16_t ArtId = 0;
  long double Power = 0;
  int Slot = 0;
  int RelatedField = -1;
  Tqe_Button* SaveButton = nullptr;
  Tqe_Button* ResetButton = nullptr;
  Tqe_Button* CloseButton = nullptr;

 private:
  void ShowSlotValues();
};

Tmir_WuGonTrainInfo* OfferWindow();
// Made and added to the window manager when absent.
Tmir_WuGonTrainInfo& EnsureOfferWindow();
void DiscardOfferWindow();
Tmir_LearnRestriction* ConditionWindow();
Tmir_LearnRestriction& EnsureConditionWindow();
void DiscardConditionWindow();

}  // namespace xv
