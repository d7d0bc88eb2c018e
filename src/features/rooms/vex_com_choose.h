// The crafting windows: TVex_ComChooseForm1, the kind chooser of the equipment-making tools (a
// drop list of equipment kinds, TVex_ListBox2), and TVex_ComChooseForm2, the recipe window (a
// paged product list, the chosen recipe's description, craft, auto and cancel). Each exists at
// most once. The recipe window's buttons check what the client can check and send the crafting
// requests; the server decides the outcome.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "features/rooms/vex_com_pos.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_label.h"
#include "ui/qe_list_box.h"
#include "ui/vex_list_boxes.h"

namespace xv {

class Tqe_MsgSender;
class Tqe_Role;

// What the crafting windows read of and do to the world outside them; unset links answer no, 0
// or nothing (the sender, the role and the notice line have the stage's defaults).
struct CraftLinks {
  std::function<Tqe_MsgSender*()> sender;
  std::function<Tqe_Role*()> role;
  std::function<void(std::string_view text)> note;
  // The shared yes/no window; the answer may come after the window that asked was freed.
  std::function<void(std::string_view question, std::function<void(bool yes)> answer)> askYesNo;
  std::function<std::uint32_t()> now;  // the game clock in ms; unset: the frame clock
  std::function<std::uint8_t()> ownProfession;
  std::function<int()> usedEntries;             // the stage controller's used entries (limit 20)
  std::function<std::int32_t(int index)> placedObject;  // the control bar's 24 placed-object entries
  std::function<int()> holyBeastLevel;
  std::function<std::int32_t()> orgRank;        // -1 without a rank
  std::function<bool(int type, int number, int level)> hasSkillLevel;
  std::function<std::pair<std::uint8_t, std::uint8_t>(int zone)> zoneEntry;
  std::function<int()> eventPhase;
  std::function<int()> mapId;
  std::function<void(std::uint8_t kind)> setWorkToolKind;
  std::function<void()> stopGathering;          // the work object's activity to none
  std::function<void()> refreshToolHotKey;      // the cursor's hot-key slot refreshed
  std::function<void(std::string_view cursorFile)> loadCraftCursor;  // target cursor kind 48
  std::function<void()> clearAutoWork;          // the advanced skills' automatic-work flag
  std::function<std::int32_t()> pickedValue;    // the service list's picked value
  std::function<void(std::int32_t value)> setPickedValue;
  // The service list as the equipment choice: title, rows, the 1-based row chosen, the 0-based
  // row hovered with the row the list last saw hovered.
  std::function<void(std::string_view title, const std::vector<Bytes>& rows, std::function<void(std::int32_t row)> chosen,
                     std::function<void(std::int32_t index, std::int32_t lastHovered)> hovered)>
      showChoiceList;
  std::function<bool()> toolUseFailed;
  // The item form's use requirements (the item's linked art) and the yes/no window's flag that
  // lets them pass without the learning points.
  std::function<bool(std::uint16_t requirement)> checkUseRequirements;
  std::function<void(bool on)> setUseConfirmFlag;
};
CraftLinks& CraftLinkSet();
void ResetCraftLinks();

// The list box of the kind chooser: drawn only while the chooser's list is dropped.
class TVex_ListBox2 : public Tqe_ListBox {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class TVex_ComChooseForm1 : public Tqe_Form {
 public:
  TVex_ComChooseForm1();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void InitKindTable();
  // The kinds a tool makes; an id of no row leaves an empty list and changes nothing else.
  void ListKindsForTool(std::uint16_t toolId);
  void RowChosen(std::int32_t row);
  void OkClick();
  void CancelClick();

  std::uint8_t Group = 0;
  std::uint8_t Category = 25;
  std::uint8_t DropOpen = 0;
  std::array<std::vector<std::uint8_t>, 6> KindCodes;
  Tqe_Label* KindLabel = nullptr;
  TVex_ListBox2* KindList = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* DropButton = nullptr;
};

// An item the equipment choice offers.
struct CraftChoice {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t Sub = 0;
  Bytes Name;
};

class TVex_ComChooseForm2 : public Tqe_Form {
 public:
  static constexpr int kRowsPerPage = 14;
  static constexpr int kProductRoom = 256;

  TVex_ComChooseForm2();
  ~TVex_ComChooseForm2() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowRecipesForItem(std::int16_t value);
  void ListRecipes(std::uint16_t value);
  void FillProductFlags();
  void ShowRecipe(std::uint16_t productId);
  std::int32_t RowCount() const;
  void PageDown();
  void PageUp();
  // The recipe list's choice of an index (page x 14 + row).
  void ChooseIndex(std::int32_t index);
  void CancelClick();

  // Crafting.
  void CraftClick();
  void AutoClick();
  void AutoAnswered(bool yes);
  void AutoTalismanAnswered(bool yes);
  void TalismanAnswered(bool yes);
  // The answer to the item use's violet-oil question about the item `id` (value, sub byte).
  static void OilAnswered(bool yes, std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void CraftStep();
  // What the cursor does when the crafting cursor's 2,500 ms end: the next step while automatic.
  void CraftCursorEnded();
  void BuildChoiceFromBag(std::uint16_t key);
  void BuildChoiceFromList2(std::uint16_t key);
  void ShowEquipmentChoice();
  void EquipmentChosen(std::int32_t row);
  // The hovered entry's item tooltip at (25, 25), once per row while it stays on show.
  void ShowCraftItemTooltip(std::int32_t index, std::int32_t lastHovered) const;

  std::uint8_t Auto = 0;
  std::uint8_t UseTalisman = 0;
  std::string CursorFile;
  RecipeRecord RecipeCopy;
  std::int16_t OpenedFor = 0;
  std::int32_t Page = 0;
  std::int32_t RowsPerPage = kRowsPerPage;
  std::uint32_t SelectedProduct = 0;
  std::int32_t SelectedIndex = 255;
  std::uint8_t NoIngredients = 0;
  std::array<std::uint16_t, kProductRoom> ProductList{};
  std::array<std::uint8_t, kProductRoom> ProductFlags{};
  std::vector<CraftChoice> ChoiceList;
  TVex_ListBox3* RecipeList = nullptr;
  TVex_ListBox4* Description = nullptr;
  Tqe_Button* CraftButton = nullptr;
  Tqe_Button* AutoButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* PageUpButton = nullptr;
  Tqe_Button* PageDownButton = nullptr;

 private:
  // The common tests of the craft button, the auto question and the craft step.
  bool IngredientsPass1(const RecipeRecord& record, bool notesShortage, bool& shortNoted) const;
  bool IngredientsPass2(const RecipeRecord& record, std::uint16_t recordNumber) const;
  // 0 passes; 1 a martial-art shortfall, 2 another skill's.
  int SkillShortfall(const RecipeRecord& record, bool testAdvanced) const;
  bool RankRefused(const RecipeRecord& record) const;
  bool LoadRefused(std::uint16_t product) const;
  void SendCraft(std::uint16_t product, std::uint16_t recordNumber);
  void CloseAfterCraft(bool setPicked);
  void Refuse(std::string_view note, bool stopAuto);
  // The choice from the entries of the role's item list (1 or 2) with the key's id, in list order.
  void BuildChoiceFromList(int listNumber, std::uint16_t key);
};

// The windows, or nullptr.
TVex_ComChooseForm1* ComChooseForm1();
TVex_ComChooseForm2* ComChooseForm2();
// Made and added to the window manager on first use.
TVex_ComChooseForm1& OpenComChooseForm1();
TVex_ComChooseForm2& OpenComChooseForm2();
// Modal state off, queued for freeing, the reference cleared; nothing when not open.
void CloseComChooseForm1();
void CloseComChooseForm2();
// The battle's start closes both.
void CloseCraftingWindows();
// Opening for a tool: the recipe window or the kind chooser filled and queued to be shown.
void OpenRecipesForTool(std::uint16_t value);
void OpenKindsForTool(std::uint16_t toolId);

// The practice-product flag of the current product.
std::uint8_t& CraftPracticeFlag();
// The time of the last single craft request (ms), 0 before the first.
std::uint32_t& LastCraftTime();

// Whether the spirit suffices for crafting, after the automatic spirit restore when it is low.
bool HasEnoughSpirit();
// The equipment-base sets of the products: A, B, C, D (D only for advanced skills 210000..240000).
enum class EquipmentBaseSet : std::uint8_t { None, A, B, C, D };
EquipmentBaseSet EquipmentSetOf(std::uint16_t product, std::int32_t firstSkillId);
// The base item the product upgrades.
std::uint16_t EquipmentBaseOf(std::uint16_t product, EquipmentBaseSet set);
bool NeedsLoadCheck(std::uint16_t product);
bool IsPracticeProduct(std::uint16_t product);

// The practice-skill entries of the role (branch, skill number, level).
bool HasAdvancedSkillLevel(const Tqe_Role& role, int type, int number, int level);

}  // namespace xv
