// Tqe_WugonForm: the martial-arts window. The own character's arts sorted into seventeen groups
// (one tab per group that holds an art, ten tabs on show), five arts of the selected group at a
// time with their levels; a click equips an art for its group's slot, or clears the slot, through
// the server. The window is always rebuilt from the own character; between rebuilds it keeps
// only the tab and list positions. One instance exists with the world stage.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_CardButton;
class Tqe_CloseButton;
class Tqe_WugonLabel;

class Tqe_WugonForm final : public Tqe_Form {
 public:
  static constexpr int kGroups = 17;
  static constexpr int kShownTabs = 10;
  static constexpr int kRows = 5;
  static constexpr int kArtsPerGroup = 50;
  static constexpr int kArtSlots = 15;
  // "特殊技巧": every row is shown chosen and none reacts.
  static constexpr int kSpecialGroup = 15;
  // "绝学": a row is chosen while its art stands in a weapon slot.
  static constexpr int kUniqueGroup = 16;
  static constexpr std::uint8_t kNoSlot = 255;

  Tqe_WugonForm();

  // Showing the window shows every control; the rebuilt state then hides those it does not use.
  void SetVisible(bool value) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Rebuilds everything from the own character.
  void RefreshList();
  // The martial-arts system button: the window to the front with the focus, rebuilt.
  void Open();
  // Opens the window when it is hidden, hides it when it shows.
  void ToggleShown();

  void OnTabClick(std::int32_t tag);
  void OnArtClick(std::int32_t tag);
  void ScrollTabsUp();
  void ScrollTabsDown();
  void PrevGroup();
  void NextGroup();
  void PageUp();
  void PageDown();
  void OnCloseClick();

  // The weapon slot of a special art, kNoSlot for 5506 and every other id.
  static std::uint8_t SpecialSlot(std::int32_t artId);

  // The group of the selected tab, -1 without tabs.
  int SelectedGroup() const;
  std::uint16_t ArtAt(int group, int position) const;

  std::int32_t SelectedTab = 0;
  std::int32_t FirstTab = 0;
  std::int32_t TabCount = 0;
  // The groups that hold arts, in increasing order; entries from TabCount on are unused.
  std::array<std::uint8_t, kGroups> TabGroups{};
  std::array<std::array<std::uint16_t, kArtsPerGroup>, kGroups> Arts{};
  std::array<std::uint8_t, kGroups> ArtCounts{};
  std::array<std::uint16_t, kGroups> EquippedIds{};
  // By tab: the 1-based list position of the group's equipped art (0 none), and the list
  // position shown in the first row.
  std::array<std::uint8_t, kGroups> EquippedPositions{};
  std::array<std::uint8_t, kGroups> ListOffsets{};
  // One per entry of the unique group's list: the art id where it stands in a slot, else 0.
  std::vector<std::uint16_t> UniqueMarks;
  // The selected group's rows as shown: name, blank, level and "级".
  std::array<Bytes, kArtsPerGroup> ArtTexts{};
  // The picture drawn as the whole window.
  std::int32_t Background = -1;

  std::array<std::int32_t, kGroups> BackgroundPictures{};
  std::array<std::int32_t, kGroups> TabPictures{};
  std::int32_t EmptyPicture = -1;

  std::array<Tqe_CardButton*, kShownTabs> TabButtons{};
  std::array<Tqe_WugonLabel*, kRows> ArtLabels{};
  Tqe_Button* TabsUp = nullptr;
  Tqe_Button* TabsDown = nullptr;
  Tqe_Button* PrevButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_Button* ListUp = nullptr;
  Tqe_Button* ListDown = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;

 private:
  void FillGroups();
  void MarkEquippedSpecials();
  void ClampTabs();
  void ShowEmpty();
  void UpdateTabArrows();
  void UpdateGroupArrows();
  void UpdateTabs();
  void FindEquipped();
  void BuildArtTexts();
  void UpdatePageArrows();
  void ShowArtLabels();
  // The controls after the selected tab changed: background, arrows, texts and rows.
  void ShowSelectedGroup();
  // Every control's visibility from the state (showing the window shows them all).
  void ApplyControls();
  void Append(int group, std::uint16_t artId);
  // The group whose rows carry the battle's Ctrl+F hints: the wielded weapon's.
  static int HintGroup();
};

// The world stage's instance (none outside it); built hidden with the stage's hidden windows.
Tqe_WugonForm* WugonForm();
// Registers the instance's making and freeing with the world stage; while it lives it is the own
// character's martial-arts window.
void ConnectWugonForm();

}  // namespace xv
