// The healing game (game 16): four patients lose health while angels come down their lanes to
// take them. The player holds a medicine jar or a needle (the right button switches): the jar
// heals a patient, the needle drives angels away and kills a patient it touches. A patient alive
// after a minute wins. The game draws its own tool at the mouse and hides the system cursor.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct THosPatient {
  std::int32_t Kind = 0;
  std::int32_t Health = 0;  // 0..200, 0 dead
  std::int32_t Frame = 0;
  std::uint32_t PatientTick = 0;
  std::int32_t X = 0, Y = 0;  // a dead patient's Y is his rising soul's
};

struct THosAngel {
  std::int32_t X = 0, Y = 0;
  std::int32_t Frame = 0;
  std::int32_t State = 2;  // 0 descending, 2 waiting
  std::int32_t Lane = 0;
};

class TVex_Hos final : public IMiniGame {
 public:
  static constexpr std::int32_t kNeedle = 0, kJar = 1;
  static constexpr std::uint32_t kPlayMs = 60000;
  // The lanes' x and the patients' y in the game area.
  static const std::array<std::pair<std::int32_t, std::int32_t>, 4>& Beds();

  explicit TVex_Hos(std::int32_t level = 0);
  // The system cursor comes back even when the game is cut short.
  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  std::int32_t SpawnLevel = 0;
  bool Over = false, Lost = false;
  std::uint32_t LastTick = 0, StartTick = 0, OverTick = 0;
  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::int32_t Tool = kJar;
  std::int32_t CursorFrame = 0;
  std::array<THosPatient, 4> Patients{};
  std::array<THosAngel, 20> Angels{};
  std::int32_t ActiveAngels = 0;
  std::array<Tqe_Mem8bit, 3> PatientSheets, DeadSheets;
  Tqe_Mem8bit AngelSheet, JarSheet, NeedleSheet, GhostSheet, LifeBarSheet;
  FrameBars Bars;

 private:
  // True once the game has ended itself: nothing of it may be touched after.
  bool Finish();
  void StepPatient(THosPatient& p);
  void StepAngel(THosAngel& a);
  void DrawPatients();
  void DrawAngels();
  void DrawLifeBars();
  void DrawTool();
};

}  // namespace xv
