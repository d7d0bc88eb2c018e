// Tny_PetForm: the own current Q-pet's window. It shows the pet walking on the spot, its name and
// statistics, and a grid of the pet food the character carries (a right press feeds); its
// buttons scold, punish, abandon or rename the pet, open its skill and growth-point windows and
// the pet bank, or send it out to play. One instance, made on first use by the pet command;
// the skill, bank and play buttons discard it, so the next command makes a new one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "windows/ny_pet_item_image.h"
#include "windows/pet_figure_preview.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

// The other pet windows (the skill, growth-point and bank windows), through ports; unset ports
// are logged once.
struct PetFormPorts {
  std::function<void()> openSkills;
  std::function<void()> openGrowthPoints;
  std::function<bool()> petBankExists;
  std::function<void()> openPetBank;
};
PetFormPorts& PetFormPortSet();

// The pet's statistic colours: tameness, satiety and fatigue (by its share of 200, rounded half
// to even), each above its range taking the colour before it.
std::uint16_t TamenessColour(std::int32_t tameness);
std::uint16_t SatietyColour(std::int32_t satiety, std::int32_t tameness);
std::uint16_t FatigueColour(std::int32_t fatigue, std::int32_t satiety, std::int32_t tameness);

class Tny_PetForm : public Tqe_Form {
 public:
  static constexpr int kFeedColumns = 4, kVisibleFeedRows = 3;
  static constexpr std::size_t kFeedRoom = 350;
  static constexpr std::size_t kNameRoom = 10;
  static constexpr std::int32_t kFeedThumbTop = 250, kFeedThumbBottom = 308;
  static constexpr std::int32_t kPageThumbLeft = 293, kPageThumbRight = 448;

  Tny_PetForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Reset();
  void Open();
  void Close();
  // Out of the window manager and freed after the frame; the next command makes a new window.
  void Discard();
  // From the own map pet and the current pet's values; nothing without a map pet.
  void ReadPetState();
  void DrawPetStats();
  void ClearFeedList();
  // The food of the third bag list (54001..54017), at most 350 entries.
  void BuildFeedList();
  static bool IsFeedItem(std::uint16_t id);
  // The feeding table: the food's message, or "你喂错饲料啦...." for a pet of another kind.
  void FeedEntry(std::int32_t index);
  void FeedRowUp();
  void FeedRowDown();
  void PlaceFeedThumb();
  void FeedThumbDragged();
  void PagePrev();
  void PageNext();
  void PlacePageThumb();
  void PageThumbDragged();
  void OnScold();
  void OnPunish();
  void OnAbandon();
  void AbandonConfirmed(bool ok);
  void OnRename();
  void RenameEntered(bool ok, std::string_view text);
  void OnSkills();
  void OnGrowthPoints();
  void OnPetBank();
  void OnPlayOuting();

  PetFigurePreview Preview;
  Bytes Name;
  std::uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0;
  std::uint8_t Tameness = 0;
  std::int32_t Growth = 0;
  std::uint8_t Satiety = 0, Fatigue = 0;
  std::uint8_t MoodKind = 0, Sickness = 0, GrowthPoints = 0;
  std::array<std::int32_t, 7> SkillExps{};
  std::uint8_t Page = 1, PageCount = 1;
  std::array<Tqe_Button*, 8> Buttons{};
  Tqe_ScrollButton* FeedThumb = nullptr;
  Tqe_ScrollButton* PageThumb = nullptr;
  std::int32_t FirstFeedRow = 0;
  std::int32_t FeedRows = 0;
  std::uint8_t VisibleFeedRows = kVisibleFeedRows;
  std::array<Tny_PetItemImage*, kFeedColumns * kVisibleFeedRows> FeedCells{};
  std::int32_t FeedCount = 0;
  std::array<PetItemRecord, kFeedRoom> FeedList{};
};

// The one instance (none before the first command or after a discard).
Tny_PetForm* PetForm();
Tny_PetForm& PetFormMadeOnce();
// The pet command's way in: made when missing, the pet's state asked for, opened.
void OpenPetWindow();
void DestroyPetForm();

}  // namespace xv
