// River crossing (game 31): eight people, a raft for two that only three of them can row, and
// three rules about who may be left with whom on a bank. Everyone across within 120 s wins.
#pragma once

#include <array>
#include <cstdint>

#include "core/lf_time.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kPassRiverGame = 31;

struct Rmir_RiverRole {
  PixelRect HitRect{};
  std::uint8_t OnLeft = 1, OnRight = 0;
  std::uint8_t OnRaft = 0, Seat = 0;
  std::uint8_t FacingRight = 0;
  std::int32_t X = 0, Y = 0;
  Tqe_Mem8bit LeftPic;
};

class Tmir_PassRiver : public IMiniGame {
 public:
  static constexpr PixelRect kGoRect{436, 435, 478, 477};

  Tmir_PassRiver();
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  bool RaftFull() const { return Seat1Taken != 0 && Seat2Taken != 0; }
  // A seat is taken and the hero or one of the elders is on the raft.
  bool CanRow() const;
  // The first rule a bank breaks (setting its flag, RuleBroken and a lost result); false when
  // none is broken.
  bool CheckRules();
  // Everyone on the right bank (setting a won result).
  bool AllAcross();

  Tqe_PlainPic Background, IntroPic;
  std::array<Rmir_RiverRole, 8> Roles;
  std::array<Tqe_Mem8bit, 8> RightPics;
  std::array<Tqe_Mem8bit, 4> HitPics;  // 1..3
  Tqe_Mem8bit FightPic, RaftPic, GoPic;
  std::int32_t GoPicNo = -1;
  std::int32_t RaftX = 135, RaftY = 85;
  std::int32_t Seat1X = 160, Seat1Y = 140, Seat2X = 245, Seat2Y = 140;
  std::uint8_t Seat1Taken = 0, Seat2Taken = 0;
  std::uint8_t RaftMoving = 0, RaftRight = 0;
  TlfTime StepWatch, WinWatch;
  std::uint8_t RuleBroken = 0, Failed = 0;
  std::uint32_t FailTick = 0;
  std::uint8_t BanditAttack = 0, ElderTwoPunishes = 0, ElderFivePunishes = 0;
  std::uint32_t PlayStart = 0;
  std::uint8_t NoRower = 0, Started = 0;

 private:
  void PutAt(Rmir_RiverRole& role, std::int32_t x, std::int32_t y);
  void Board(Rmir_RiverRole& role);
  void StepRaft();
  void DrawRuleScene();
};

}  // namespace xv
