// Tmir_GoldStoveForm: the alchemy furnace. The player picks a product level (1..6) from the
// shared service list, the carried ingredients say how many batches can be made, a count prompt
// confirms, and the window then runs timed synthesis steps with the server: a step starts with
// 0xA0 29 (the recipe's record index), the server's 189/35 starts its timer, after 300,000 ms
// (1,000 ms with the debug flag) 0xA0 30 ends it and 189/36 reports what was made; the next step
// follows while the count lasts. The run's state (remaining count, recipe key, level, hired
// servant) lives in the advanced-skill holder, so it outlives the window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

// One ingredient of a recipe: the item and how many one batch takes (0 ends the list).
struct FurnaceIngredient {
  std::uint16_t ItemId = 0;
  std::int32_t PerBatch = 0;
};
// A product's recipe as the furnace needs it: the record index the request names and the
// ingredients.
struct FurnaceRecipe {
  std::uint16_t RecordIndex = 0;
  std::array<FurnaceIngredient, 5> Ingredients{};
};

// What the furnace reads of the layers above: the recipe of a product key from the world's
// recipe table (none when the table lacks it).
struct GoldStoveHooks {
  std::function<std::optional<FurnaceRecipe>(std::uint16_t key)> recipe;
};
GoldStoveHooks& GoldStoveHookSet();

class Tmir_GoldStoveForm : public Tqe_Form {
 public:
  static constexpr int kLevels = 6;
  static constexpr std::uint32_t kStepMs = 300000, kDebugStepMs = 1000;
  static constexpr std::int32_t kAutoCount = 144;

  // 280, 120, 236 x 312 on "lote02": the recipe and close buttons, the mode text of the own
  // alchemy kind, no step timed, the step-ready flag set.
  Tmir_GoldStoveForm();
  ~Tmir_GoldStoveForm() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Focused and made the modal window.
  void ShowModal();
  // The six product levels in the shared service list.
  void ShowRecipeList();
  // Hovered row 0..5: its ingredients beside the list.
  void ShowRecipe(std::int32_t row);
  // Chosen row 1..6: level, servant and ingredient checks, then the count (asked, or 144).
  void SelectRecipe(std::int32_t row);
  // The count prompt's answer.
  void ConfirmCount(bool ok, std::string_view text);
  // A step asked of the server with the furnace cursor, or the run ended when overloaded.
  void StartStep();
  // A run taken up after a re-login on the product of that key: the step's item asked for and
  // the furnace cursor in target mode, whatever the load (the server counted the run's steps).
  void ResumeRun(std::uint32_t productKey);
  // Every frame: the step's end asked once its time is up.
  void Tick();
  // The run's end: no step timed, the plain cursor.
  void StopRun();
  // A press in target mode that nothing else took: with the furnace cursor (kind 89) and the
  // servant at work, the servant is let go, the synthesis stop sent (0xA0 0x1F) and "合成中断"
  // shown; with any cursor the run ends (no steps left, none timed) and the cursor is plain.
  void InterruptByPress(std::int32_t cursorKind);
  // The status text below the level bar, sliding down while the mouse rests on the bar.
  void DrawSkillStatus();
  // The progress fill's width: 1.1 pixels per 1,500 ms of the step.
  std::int32_t ProgressWidth(std::uint32_t now) const;

  static bool IsDigits(std::string_view text);
  // The product of a level 1..6 for alchemy kind 1 (tools, 61538..61543) or 2 (pills,
  // 61532..61537); 0 for another kind.
  static std::uint16_t RecipeKeyOf(int kind, int level);
  // The alchemy level a product level 1..6 needs.
  static int LevelGate(int level);

  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* RecipeButton = nullptr;
  std::int32_t StovePicture = 0, LevelFrame = 0, LevelFill = 0, ProgressFrame = 0, ProgressFill = 0;
  WidgetRect LevelZone{};
  std::uint8_t SlideOffset = 0;
  Bytes ModeText;
  std::uint32_t RecipeKey = 0;
  std::int32_t MaxCount = 0;
  std::uint32_t StepStart = 0;  // frame tick, 0 while no step is timed
  std::uint8_t StepReady = 1;

 private:
  // The recipe's record index of the product asked for, and the furnace cursor in target mode.
  void SendStepItem() const;
};

// The furnace window, null while none exists.
Tmir_GoldStoveForm* GoldStoveForm();
// The window, made and registered with the window manager when missing.
Tmir_GoldStoveForm& EnsureGoldStoveForm();
// The close button and the client core's closing: out of the modal state and the window
// manager, freed; the run's state in the advanced-skill holder stays. True when one was open.
bool CloseGoldStoveForm();

// The own character's alchemy as 189/34 sets it: kind (0 none, 1 tools, 2 pills), level and
// experience.
std::uint8_t AlchemyKind();
std::int32_t AlchemyLevel();
std::int32_t AlchemyExperience();

}  // namespace xv
