// The shark race (mini-game 59): the server runs a race of up to five players' sharks and reports
// it through message 172; the client draws it: the countdown behind the gate, the start run, the
// race over three sections of water with the ranking and the distance left, bites between sharks,
// and the result board, after which the game ends itself. It takes no input and sends nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/minigames/orb_game_kit.h"
#include "features/minigames/orb_shark_games.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr int kMostRacers = 5;

struct TShark_Data {
  std::uint8_t Section = 0;  // 1..3
  Bytes Name;
  std::uint8_t Lane = 0;
  std::int32_t Id = 0;
  std::int32_t Colour = 0;
  double Speed = 0;
  std::int32_t Distance = 0;  // within the section; 600 make its 1000
  std::uint8_t GaveUp = 0;
  std::uint8_t Rank = 0;
};

class TOrb_SharkRace final : public IMiniGame {
 public:
  enum : std::uint8_t { kCountdown = 1, kStartRun = 2, kRacing = 3, kFinished = 4 };

  TOrb_SharkRace();

  void Tick() override;
  void Draw() override;
  // One race message: the sub-code and what follows it in message 172.
  void OnRaceMessage(std::uint8_t subCode, std::string_view body);
  void StartRace();
  int IndexOfId(std::int32_t id) const;
  void PauseRacers();
  void SpawnBranches();
  // The top edge of a sprite in `lane` of `n` racers in the current state.
  std::int32_t LaneY(std::int32_t lane, std::int32_t n) const;
  std::int32_t RacerCount() const { return static_cast<std::int32_t>(RacerUnits.size()); }

  SharkGameOwner Owner{SharkGameOwner::Race, PixelRect{97, 12, 703, 458}};
  std::unique_ptr<Tqe_Mem8bit> BorderPic, AttackBorderPic;
  std::int32_t OriginX = 85, OriginY = 0, Width = 630, Height = 470;
  std::array<TShark_Data, kMostRacers> Racers{};
  std::array<std::int32_t, 3> TerrainOf{};
  TOrb_GameUnit Gate;
  std::array<std::unique_ptr<TOrb_GameUnit>, 4> EndPosts;
  std::vector<std::unique_ptr<TOrb_GameUnit>> RacerUnits;
  std::vector<std::unique_ptr<TOrb_Ani>> JumpAnis;
  std::vector<Bytes> ResultLines;
  std::unique_ptr<TOrb_Ani> AttackAni;
  std::array<std::unique_ptr<TOrb_GameUnit>, 5> TrackUnits;
  std::array<std::unique_ptr<TOrb_GameUnit>, 5> Branches;
  std::uint8_t Terrain = 0;
  std::uint8_t OwnIndex = 0;
  TOrb_Num Countdown;
  std::uint8_t State = kCountdown;
  std::int32_t Remaining = 0;
  std::uint8_t OwnRank = 0;
  std::uint32_t FinishTick = 0;
  std::uint8_t EndPostsMoving = 0;
  std::int32_t PendingAttack = -1;

 private:
  void Begin(std::string_view body);
  void Positions(std::string_view body);
  void Result(std::string_view body);
  void Bite(std::string_view body);
  void SwimOn(std::int32_t threshold);
  std::int32_t RightEdge() const { return OriginX + Width; }
};

// The race running now (mini-game 59), else null.
TOrb_SharkRace* RunningSharkRace();
// Game 59 with the mini-game host and message 172's race ports.
void RegisterSharkRace();

}  // namespace xv
