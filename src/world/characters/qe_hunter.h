// Roaming monsters: the monsters a map's scene data places. Each rests near its home point,
// wanders about it and, in its active hours, goes for the own character when he comes near; the
// client moves them and announces an attack (0x82) or giving up (0x83); the server says whom a
// monster chases, that it fights, hides or is back at rest.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/byte_string.h"
#include "core/npc_table.h"
#include "ui/hit_object.h"

namespace xv {

class Tqe_Man;

// One record of the scene's monster table (45 bytes there).
struct MonsterPlacement {
  std::uint16_t SceneObject = 0;
  std::uint16_t NpcId = 0;
  Bytes Name;
  std::int32_t CellX = 0;
  std::int32_t CellY = 0;
  std::uint8_t Direction = 4;
  std::array<std::uint8_t, 5> HoursA{};
  std::array<std::uint8_t, 5> HoursB{};
};

// What the monsters ask of the layers above them; unset hooks answer none (no record, not
// ready, no event mode). Random draws come from the NPCs' source, the population's one.
struct HunterHooks {
  std::function<std::int32_t()> placementCount;
  std::function<std::optional<MonsterPlacement>(std::int32_t record)> placement;
  // The scene object's condition test, and its events fired (a battle as a rule).
  std::function<bool(std::uint16_t sceneObject)> objectReady;
  std::function<void(std::uint16_t sceneObject)> fireObject;
  // The control bar's event mode (the city event of kind four).
  std::function<bool()> eventMode;
  // The game-state flag that shortens the monsters' pauses.
  std::function<bool()> shortPauses;
  // The own character is at sea and the ship table's current ship is in state 7.
  std::function<bool()> ownShipAnchored;
  // The own character rides a scheduled cart.
  std::function<bool()> ownOnCart;
  // The cursor's action kind, and ending its action (the attack command).
  std::function<std::int32_t()> cursorActionKind;
  std::function<void()> cancelCursorAction;
  // The picture number of the fight mark (the character table keeps it).
  std::function<std::int32_t()> fightMarkPicture;
};
HunterHooks& TheHunterHooks();
void ResetHunterHooks();

class Tqe_HunterManager;

class Tqe_Hunter : public HitObject {
 public:
  enum State : std::uint8_t { Resting, GaveUp, Wandering, Announced, Chasing, FightStarted, Fighting, Hidden };
  static constexpr std::int32_t kRoamSpeed = 200, kChaseSpeed = 330;
  static constexpr std::uint32_t kAnswerWaitMs = 4000;

  Tqe_Hunter(Tqe_HunterManager& table, std::uint16_t key, std::uint16_t sceneObject, std::uint16_t npcId);

  // The NPC table's record of NpcId: figures and the record copy (indices above 10000 refused).
  void LoadMonsterRecord();
  void UpdateActive();
  void FrameUpdate();
  void SetState(std::uint8_t kind, std::int32_t manId);
  void Reset();
  void ResetSegment();
  void GiveUp();
  void AttackClick();
  bool CanCatch();
  void Draw(std::int32_t viewX, std::int32_t viewY);
  void DrawName(std::int32_t viewX, std::int32_t viewY);
  void DrawFightMark(std::int32_t viewX, std::int32_t viewY);
  bool AtHome() const;
  void PutHome();

  // The chased man, resolved by id each time (none when he left the map).
  Tqe_Man* Prey() const;

  std::int32_t PreyId = 0;
  std::uint16_t Key = 0;
  std::uint16_t NpcId = 0;
  std::uint16_t FigureA = 0;
  std::uint16_t Figure = 0;
  Bytes Name;
  std::int32_t X = 0, Y = 0;
  std::int32_t TargetX = 0, TargetY = 0;
  std::int32_t RoamSpeed = kRoamSpeed;
  std::int32_t ChaseSpeed = kChaseSpeed;
  std::uint32_t SegmentTime = 0, FrameTime = 0, StateTime = 0;
  std::uint32_t RestPeriod = 900;
  std::uint32_t CheckTime = 0, CatchTime = 0, MarkTime = 0;
  std::int32_t MarkFrame = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::int32_t PreyX = 0, PreyY = 0;
  std::uint8_t State = Resting;
  std::uint8_t Direction = 4;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::uint16_t FrameInterval = 120;
  std::uint8_t Active = 0;
  std::int32_t HomeX = 0, HomeY = 0;
  std::array<std::uint8_t, 5> HoursA{};
  std::array<std::uint8_t, 5> HoursB{};
  NpcRecord Record{};
  std::uint16_t SceneObject = 0;
  std::int32_t EventFigure = 0;

 private:
  void TickAnimation();
  // One step along the segment at `speed`; false when the segment is too long to walk.
  bool StepSegment(std::int32_t speed, std::int32_t& x, std::int32_t& y) const;
  void PickRoamTarget();
  void TraceToward(std::int32_t x, std::int32_t y);
  void Repath();
  void TryCatch();
  void SendAttack();
  void Touch();
  void StartFight();
  bool OutsideLeash() const;
  bool Blocked(std::int32_t x, std::int32_t y) const;
  bool WaterMonster() const;
  void ReleasePrey();
  void Wander(std::uint32_t now);
  void Chase(std::uint32_t now);

  Tqe_HunterManager* table_;
};

class Tqe_HunterManager {
 public:
  static constexpr int kSlots = 3200;
  static constexpr int kSceneRecords = 501;

  void LoadFromScene();
  // The new monster's slot, -1 when the table is full.
  int AddHunter(std::uint16_t key, std::uint16_t sceneObject, std::uint16_t npcId);
  int IndexOfKey(std::uint16_t key) const;
  // None outside 0..high-water - 1.
  Tqe_Hunter* HunterAt(int slot) const;
  int Count() const { return live_; }
  int HighWater() const { return static_cast<int>(hunters_.size()); }
  void Clear();
  void SetHunterState(std::uint16_t key, std::uint8_t kind, std::int32_t manId);
  void ResetAll();
  void FrameUpdate();
  void CollectVisible(std::int32_t viewX, std::int32_t viewY);
  void ReleaseOthers(std::uint16_t key);
  // The event look given to every monster but the guards and the flag figures.
  void DisguiseForEvent();
  // The waypoint toward the prey: the centre of the path's first step, the prey's position in the
  // same cell; none when the cells are too far apart or no path is found.
  std::optional<std::pair<std::int32_t, std::int32_t>> ChaseStep(const Tqe_Hunter& hunter, std::int32_t preyX,
                                                                 std::int32_t preyY);
  std::int32_t CurrentFightKey = 0;

 private:
  std::vector<std::unique_ptr<Tqe_Hunter>> hunters_;
  int live_ = 0;
};

// The path grids of the monsters: 51 x 39 cells of 16 px on tile maps, 41 x 31 of 20 px on scenes.
struct HunterWindow {
  std::int32_t cell, cols, rows, left, top;
};
// The window laid over two cells (far cells brought to 48/36 or 38/28 cells apart).
HunterWindow HunterWindowOver(bool tileMap, std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by);

}  // namespace xv
