// The light stage of self-made martial arts (scene kind 11): TOds_BuildLight, the full-screen
// board whose pages of lights the player drags into four slots, and TOds_LightForm, the panel at
// the bottom with the sound list, the sound test, the preview and finishing or cancelling.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "platform/input.h"
#include "resources/qe_mem8bit.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_WugonPop;

// What the builder or the server's permission gives the stage.
struct LightStageArt {
  std::uint8_t kind = 1;  // 1 ordinary art, 2 combined art, 3 change of an existing art's lights
  std::uint16_t artId = 0;  // the reference art (kinds 1, 2) or the existing art (kind 3)
  std::uint16_t referenceLevel = 0;
  std::uint16_t typeLevel = 0;
  std::uint8_t typeCode = 0;
  std::uint16_t partnerArtId = 0;  // kind 2
  Bytes name;
};

// Pages and sounds a light level offers.
struct LightRange {
  int pages = 8;
  int sounds = 30;
};
LightRange LightRangeOfLevel(int level);
// The light level of kinds 1 and 2: 0.025 x the type's level + 0.025 x the inner force's level +
// 0.45 x the reference's level, rounded half to even.
int LightLevelOf(int typeLevel, int innerForceLevel, int referenceLevel);
// The display name of sound 1..120; empty outside.
std::string_view SoundDisplayName(int sound);
// `count` distinct numbers 1..120 drawn by `random` (a repeat is drawn again; a source that keeps
// repeating gets the next free number), ordered as texts ("1" < "10" < "100" < "2").
std::vector<int> DrawSoundNumbers(int count, const std::function<int(int bound)>& random);
// The entry name of light n: "L" and two digits, three from 100.
std::string LightEntryName(int light);

class TOds_BuildLight {
 public:
  explicit TOds_BuildLight(const LightStageArt& art);

  // The art chosen in the command menu gets its lights changed (kind 3).
  void PrepareChange(std::uint16_t artId);
  void ComputeLightRange();
  void Paint();
  void Tick(std::uint32_t nowMs);
  void MouseDown(platform::MouseButton button, std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp(platform::MouseButton button, std::int32_t x, std::int32_t y);
  void PreviousPage();
  void NextPage();
  void ReloadLights();
  // The cell (1..16) under a point, 0 when none.
  static int CellAt(std::int32_t x, std::int32_t y);
  bool SlotsFilled() const;

  LightStageArt Art;
  int LightLevel = 0;
  LightRange Range;
  int Page = 1;
  int FirstLight = 1;
  std::array<std::uint8_t, 4> Slots{};
  int Frame = 0;
  std::uint32_t LastTickMs = 0;
  int DraggedCell = 0;
  bool DragMoved = false;
  std::int32_t DragX = 0, DragY = 0;
  Tqe_Mem8bit Board, Title, DraggedLight;
  std::array<Tqe_Mem8bit, 4> SlotPictures;
  std::array<Tqe_Mem8bit, 16> CellPictures;
};

class TOds_LightForm : public Tqe_Form {
 public:
  TOds_LightForm();
  ~TOds_LightForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {}
  void MouseLeftUp(ShiftState, std::int32_t, std::int32_t) override {}

  void FillSoundList();
  void SelectSound(int row);
  void Preview();
  void Finish();
  void Cancel();

  std::unique_ptr<TOds_WugonPop> SoundList;
  std::vector<int> SoundNumbers;
  Bytes ChosenText;
  int ChosenSound = 0;
  std::uint8_t FoundSceneKind = 0;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* ListButton = nullptr;
  Tqe_Button* TestButton = nullptr;
  Tqe_Button* PreviewButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  std::int32_t LabelBar = -1, CellFrame = -1;
};

// The light demonstration the own preview opens (kinds 1 and 3); an empty port shows none.
struct LightStagePorts {
  // The four slots' lights, in order, with the chosen sound's entry name.
  std::function<void(const std::array<std::uint8_t, 4>& lights, std::string_view sound)> startDemo;
  std::function<bool()> demoOpen;
};
LightStagePorts& LightStagePortSet();

TOds_BuildLight* BuildLight();
TOds_LightForm* LightForm();
// Both made for the art, the range computed, the sound list filled and scene kind 11 set.
void OpenLightStage(const LightStageArt& art);
// The panel closed (the scene kind back to the one it found) and the stage freed.
void CloseLightStage();
// The two halves of CloseLightStage: the panel alone, then the board alone.
void CloseLightForm();
void FreeLightBoard();
// The panel hidden while a preview runs, and shown again after it.
void HideLightForm();
void ShowLightFormAgain();
// The board's presses, releases and moves in scene kind 11 (light_stage_input.cpp).
void RegisterLightStageInput();

}  // namespace xv
