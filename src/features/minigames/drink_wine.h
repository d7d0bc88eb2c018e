// The drinking contest (games 1 and 62): the player pours while holding the left button and
// drinks on its release, racing a computer drinker to a full gauge; a quarter of each emptied
// cup's wine goes into the gauge and a cup poured past its brim spills. Game 62 reports its
// result to the server itself. Screen coordinates throughout.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

class TVex_DrinkWine final : public IMiniGame {
 public:
  // The cup and gauge tops of an empty cup and gauge, and of a full gauge.
  static constexpr std::int32_t kNpcCupEmpty = 290, kPlayerCupEmpty = 53;
  static constexpr std::int32_t kGaugeEmpty = 228, kGaugeFull = 7;

  explicit TVex_DrinkWine(std::int32_t gameNumber);

  void Tick() override;
  void Draw() override;
  void DrawFigures();
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) override;

  // One pouring step: the speed grows by 4 every third step and the cup's top rises by it.
  static void PourStep(PixelRect& cup, std::int8_t& speed, std::int8_t& steps);

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint32_t StateTime = 0, NpcPourTime = 0, NpcAnimTime = 0, PlayerPourTime = 0, PlayerAnimTime = 0,
                SpillTime = 0;
  bool NpcDrinking = false, PlayerDrinking = false;
  bool NpcRefillSound = false, PlayerRefillSound = false;
  std::uint8_t State = 0;  // 0 challenge, 1 contest, 2 over
  PixelRect NpcCup{111, kNpcCupEmpty, 144, kNpcCupEmpty};
  PixelRect PlayerCup{944, kPlayerCupEmpty, 1005, kPlayerCupEmpty};
  std::uint16_t NpcTarget = 0;
  std::uint16_t PlayerBrim = 0;
  std::int16_t NpcGaugeLimit = kGaugeFull, PlayerGaugeLimit = kGaugeFull;
  std::uint16_t NpcFrame = 0, PlayerFrame = 0, SpillFrame = 0;
  std::int8_t NpcSpeed = 0, PlayerSpeed = 0;
  std::int8_t NpcSteps = 0, PlayerSteps = 0;
  PixelRect NpcGauge{42, kGaugeEmpty, 69, kGaugeEmpty};
  PixelRect PlayerGauge{42, kGaugeEmpty, 69, kGaugeEmpty};
  Tqe_Mem8bit NpcSheet, PlayerSheet, GaugePic;
  bool MouseReleased = false, MouseHeld = false;

 private:
  void DrawIdle();
  void DrawPlayerDrinking();
  void DrawNpc();
  void DrawPlayerCup();
  bool GaugeFull() const;
  // The computer's next stop: a cup top of 241..263.
  static std::uint16_t DrawNpcTarget();

  std::int32_t gameNumber_ = 1;
};

// Game 62's number: it reports its own result.
inline constexpr std::int32_t kDrinkEventGame = 62;

}  // namespace xv
