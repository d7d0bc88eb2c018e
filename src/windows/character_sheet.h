// What the two character sheets share: the frame (background, portrait, the body figure with the
// wandering marker), the arrows, close button and name label, the labels of each page, the basic
// data page, the status list and its texts. Tqe_InfoForm and Tqe_InfoForm2 build their other
// pages on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client/stage_parts.h"
#include "core/byte_string.h"
#include "screens/qe_random_path.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {

class Tqe_CloseButton;
class Tqe_InfoForm;
class Tqe_Man;
class Tqe_Role;

inline constexpr std::uint16_t kSheetCaption = 0xFFE0;
inline constexpr std::uint16_t kSheetValue = 0xFFFF;
inline constexpr std::uint16_t kSheetWarning = 0xF800;

// The status numbers past the 27 numbered statuses: the two poison resistances, pregnancy, its
// start and the time from which it is possible.
inline constexpr int kStatusGeneralPoisonResistance = 101;
inline constexpr int kStatusItemPoisonResistance = 102;
inline constexpr int kStatusPregnant = 103;
inline constexpr int kStatusPregnancyStart = 104;
inline constexpr int kStatusPregnancyPossible = 105;

// What the sheets reach above the windows layer; unset hooks do nothing. The painters and the
// add buttons' actions of pages 3 and 4 belong to the weapon-growth and resistance features.
struct CharacterSheetHooks {
  std::function<void()> cancelBattleAction;
  std::function<void(Tqe_InfoForm& sheet)> drawWeaponPoints;
  std::function<void(Tqe_InfoForm& sheet)> drawResistancePage;
  std::function<void(std::int32_t tag)> onResistancePointClick;
  std::function<void(std::int32_t tag)> onWeaponGrowthPointClick;
};
CharacterSheetHooks& CharacterSheetHookSet();

// The own man, none outside the world.
const Tqe_Man* SheetOwnMan();

// The ordered status list: statuses 1..27 that are set, item poison (14) and poison (13) last,
// then the resistances (when their texts are not empty) and the pregnancy entries.
std::vector<int> BuildStatusList(const Tqe_Role& role, std::string_view generalResistance,
                                 std::string_view itemResistance);
// The text of one status of the list.
Bytes StatusText(const Tqe_Role& role, int status, std::string_view generalResistance,
                 std::string_view itemResistance);
// A date-time as "2008/3/7,09:05"; empty for one that names no date.
Bytes SheetDateTime(double dateTime);
// The body figures and their marker strips, by the look of the own character's condition:
// poisoned, injured, sound, castrated.
inline constexpr std::array<std::string_view, 4> kSheetBodyPictures{"inf001", "inf002", "inf003", "inf008"};
inline constexpr std::array<std::string_view, 4> kSheetMarkerPictures{"inf004", "inf005", "inf006", "inf009"};
// The index of the look: poison (status 5 or 11..27) before injuries (2, 3, 4, 6, 7, 8), then
// castration, else sound.
std::size_t BodyLookOf(const Tqe_Role& role);

// A portrait of the head-picture table: set 0 male or 1 female, style, index 1..16.
struct SheetPortrait {
  std::int32_t set = 0, style = 0, index = 0;
  bool operator==(const SheetPortrait&) const = default;
};
// The merchant portraits (style 4) for a merchant figure code, else the face of the appearance
// attribute (style 1); none for a gender or appearance outside the table.
std::optional<SheetPortrait> SheetPortraitOf(std::uint8_t sex, std::uint8_t appearance, std::int32_t figureCode);

// "一阶".."四阶" for ranks 1..4, else "无".
std::string_view RankText(int rank);

class CharacterSheetForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kLeft = 150, kTop = 30, kWidth = 523, kHeight = 458;

  // The frame, arrows, close button, name label and page 0, for `pages` pages of labels.
  explicit CharacterSheetForm(int pages);

  // Showing the sheet shows the current page's controls only.
  void SetVisible(bool value) override;
  // The sheet is hit where its background is opaque, then its children.
  void PaintAndHitTest(PaintHandler& handler) override;
  // Fills every page from the own character.
  virtual void Refresh() = 0;
  // Shows the current page's controls.
  virtual void ShowPage() { ShowPageLabels(); }
  // The character-sheet button's action: the sheet to the front, shown and refreshed.
  void Open();

  // Shows only the current page's labels.
  void ShowPageLabels();
  // The previous arrow on every page but the first, the next arrow on every page but the last.
  void SetArrows();
  // Brings the sheet to the front and shows it.
  void BringToFront();
  // The close button's press: while a battle runs, the pending battle action is cancelled.
  void OnCloseClick();

  std::int32_t BackgroundPicture = -1;
  // inf001, inf002, inf003, inf008 and their marker strips inf004, inf005, inf006, inf009.
  std::array<std::int32_t, 4> BodyPictures{};
  std::array<std::int32_t, 4> MarkerPictures{};
  Tqe_RandomPath Walker;
  Tqe_Button* PrevButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;
  Tqe_FixedLabel* NameLabel = nullptr;
  std::int32_t Page = 0;
  std::int32_t LastPage = 0;
  std::vector<int> StatusList;
  // The labels of each page, captions and values.
  std::vector<std::vector<Tqe_FixedLabel*>> PageLabels;
  Tqe_FixedLabel* GenderValue = nullptr;
  Tqe_FixedLabel* BirthdayValue = nullptr;
  Tqe_FixedLabel* NicknameValue = nullptr;
  // 精, 气, 神, 内力, 负重.
  std::array<Tqe_FixedLabel*, 5> PoolValues{};
  // Page 1's eleven attribute rows, 饱食度 to 名声.
  std::array<Tqe_FixedLabel*, 11> AttributeValues{};

 protected:
  // A label of the page (-1: of no page) with the sheets' look: 15 high on back colour 0.
  Tqe_FixedLabel& AddLabel(int page, std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t colour,
                           std::string_view text = {}, std::uint8_t alignment = 0);
  // Page 1's attribute rows, which both sheets show alike.
  void BuildAttributeRows();
  // Name, birthday, gender, nickname and the pools (the current load written back first).
  void FillBasicData();
  void FillAttributeRows();
  // The organisation's name, rank and title, "无" without one; an organisation the table does
  // not know leaves the three as they were.
  static void FillOrganisation(Tqe_FixedLabel& name, Tqe_FixedLabel& rank, Tqe_FixedLabel& title);
  // Background, portrait, the walker's step and the body figure with its marker.
  void PaintFigure();
};

// Builds the sheet hidden, registered with the window manager, with the world stage's hidden
// windows, and frees it when the world stage is left.
template <class Sheet>
void RegisterSheetWithWorldStage(std::unique_ptr<Sheet>& instance) {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[&instance](Tqe_StageCtrl&) {
                       instance = std::make_unique<Sheet>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(instance.get());
                     },
                     [&instance](Tqe_StageCtrl&) {
                       if (!instance) return;
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(instance.get());
                       instance.reset();
                     }});
}

}  // namespace xv
