// Tqe_ManManager: the table of the characters on the current map, the own man among them and
// held apart, found by id; with the own man's carry-over across a map change and name cleaning.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/characters/qe_man.h"
#include "world/characters/slot_table.h"

namespace xv {

class Tqe_ManManager {
 public:
  static constexpr int kSlots = 2800;

  // Loads the shared pictures (an archive or entry that is missing leaves its picture empty).
  Tqe_ManManager();
  ~Tqe_ManManager();
  Tqe_ManManager(const Tqe_ManManager&) = delete;
  Tqe_ManManager& operator=(const Tqe_ManManager&) = delete;

  // The lowest slot below Top holding a man with this id, or -1.
  int IndexOfId(std::int32_t id) const;
  // None for an index outside 0..Top-1 or an empty slot.
  Tqe_Man* ManAt(int index) const { return men_.At(index); }
  // Visits slots 0..Top: true with the first empty slot met, false with the slot of a man of
  // this id; slot -1 (and true) when neither is found.
  bool FindSlot(std::int32_t id, int& slot) const;
  // The slot of the man of this id, made (and linked to its player entry) when absent; -1 when
  // the id is new and all 2800 slots are taken.
  int AddMan(std::int32_t id);
  void RemoveMan(std::int32_t id);
  // The man at the index leaves a shared pose (its mark and partner cleared); another index
  // does nothing.
  void ClearPose(int index);

  // A map change: what the own man carries over (speed, timed effect, aura, followers, pet) is
  // kept and the table emptied; then the own man is made anew at (x, y) with what was kept, his
  // looks and values from the own character, and any route under way dropped.
  void SaveOwnManAndClear();
  void RestoreOwnMan(std::int32_t x, std::int32_t y);

  // The name with every barred or unshowable character replaced by plain signs (same length);
  // empty when a lead byte stands last.
  static Bytes CleanName(std::string_view name);
  // The faction's and the guild's names from their tables, empty for an unknown id.
  static Bytes FactionNameOf(std::uint16_t factionId);
  static Bytes OrgNameOf(std::uint16_t orgId);
  // Every player entry's cached faction or guild name looked up again.
  void RefreshFactionNames() const;
  void RefreshOrgNames() const;
  // The timed effects a man shows, started on the man of the slot (or of the id): effect A
  // (15000 ms), effect B (10000 ms) and the mark effect's ground ring (15000 ms); each loads its
  // pictures on first use and takes its kind from EffectVariant.
  void StartYearEffect(int slot);
  void StartArtEffect(int slot);
  void StartMarkEffect(std::int32_t id) const;
  void StopMarkEffect(std::int32_t id) const;
  // The shared counters, stepped by FrameUpdate.
  void StepSharedCounters(std::uint32_t now);

  // Per frame: every man's frame update (an error stays with its man), the own man's next
  // route leg.
  void FrameUpdate();
  // The characters in view (with their followers), the riders of the own cart or ferry and the
  // crew of the own ship into the map view's draw list.
  void AddMenToDrawList(std::int32_t originX, std::int32_t originY);
  void AddCartRidersToDrawList(std::int32_t originX, std::int32_t originY);
  void AddShipCrewToDrawList(std::int32_t originX, std::int32_t originY);
  // Whether the own man can walk to the man (of the id) without crossing blocked ground: on tile
  // maps and picture scenes within a 45 x 34 cell window laid around both (the object form one
  // cell further up and left), by the map's grid on zone and home maps; never in battle scenes.
  bool CanWalkToMan(std::int32_t id) const;
  bool CanWalkToManObject(const Tqe_Man& man) const;
  // The ids of the other men around the own man (not riding a cart), for actions that concern
  // the bystanders: in scene kinds 2, 3 and 5 the men within 400 x 300 of him (at most 250), else
  // the men of the map view's draw list (at most 251). Returns the count.
  std::uint8_t CollectVisibleManIds(std::array<std::int32_t, 256>& ids) const;
  // The depth a man sorts at in the draw list: a flying man's by his flight height.
  static std::int32_t DrawDepth(const Tqe_Man& man, std::int32_t y);
  // The own man's direction code 0..7 while he walks, else -1.
  int OwnWalkDirection() const;

  // Ground clicks by scene kind (map points, x + y made even by the caller): straight to the
  // point when the line is free, else along a planned path whose turns become the legs of a
  // route; each leg walked at once and asked of the server. SailTo plans the same in the sea
  // view and sails the own ship instead.
  void WalkToOnTileMap(std::int32_t x, std::int32_t y);
  void WalkToOnScene(std::int32_t x, std::int32_t y);
  void WalkToOnGridMap(std::int32_t x, std::int32_t y);
  void SailTo(std::int32_t x, std::int32_t y);
  // A follow order of the group's leader: the same planning in a window laid around both points
  // (the tile map's placed objects left out); the own man walks himself, never his group.
  void RouteToOnTileMap(std::int32_t x, std::int32_t y);
  void RouteToOnScene(std::int32_t x, std::int32_t y);
  void RouteToOnGridMap(std::int32_t x, std::int32_t y) { WalkToOnGridMap(x, y); }
  // True when a placed object of kinds 21 or 23 covers the 16-pixel cell (only while the
  // placed-object table is shown).
  bool IsObjectCell(std::int32_t column, std::int32_t row) const;
  // The circling flight of a couple: the eight points at radius 30 round (x, y) as 16-bit values;
  // a man's flight started round his place (hearts loaded when missing); the second man paired
  // onto the first one's ring (ids swapped so that the first names the man already flying; both
  // take the shorter flight time); the pair sent down (the own man's flight pool spent when he
  // flew, the cursor's action cancelled); a man's flight ended and its state cleared.
  void SetFlightRing(Tqe_Man& man, std::int32_t x, std::int32_t y);
  void StartFlight(Tqe_Man& man);
  void PairFlight(std::int32_t a, std::int32_t b);
  void LandFlight(std::int32_t a, std::int32_t b);
  void StopFlight(Tqe_Man& man);

  // The leap: the reach of the equipped movement skill in 16-pixel cells (before doubling; 0
  // notes "轻功等级不足"), the reachable cells drawn round the own man (range worked out
  // first; none ends leap mode), and the ground click of leap mode.
  std::uint8_t SkillLeapRange() const;
  static std::uint8_t LeapRangeOf(int moveKind, int level);
  void DrawLeapRange(std::int32_t vx, std::int32_t vy);
  void LeapTo(std::int32_t x, std::int32_t y);
  std::uint8_t LeapMode = 0;
  std::uint8_t LeapRange = 0;

  int Count() const { return men_.Count(); }
  int Top() const { return men_.Top(); }

  // The pictures every man may show, loaded once with the table. Picture-cache numbers are -1
  // when the cache lacks the name.
  std::int32_t FightIconPicNo = -1;
  std::array<std::int32_t, 6> AnimPicNo{-1, -1, -1, -1, -1, -1};  // AnimPicNo1..6
  std::int32_t SeaMarkPicNo = -1;
  std::int32_t OrgFirstPicNo = -1;
  Tqe_Mem8bit KingPic, KingsPic;
  std::array<Tqe_Mem8bit, 6> TenthPics;  // TenthPic1..6
  std::array<Tqe_Mem8bit, 6> GodPics;
  std::array<Tqe_Mem8bit, 24> FlashPics;  // places 1..24
  Tqe_Mem8bit KongFuPic076, KongFuPic217, KongFuPic238, KongFuPic217b, KongFuPic218, KongFuPic184;
  Tqe_PlainPic LeapCellPicture;
  struct GenFlashRecord {
    Tqe_Mem8bit Picture;
    std::uint8_t FrameCount = 0;
    std::uint8_t Mode = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t FrameInterval = 0;
  };
  std::array<GenFlashRecord, 7> GenFlash;
  // The pictures the drawing of a man uses beyond those: status icons by kind, the title
  // pictures and the ground ring (the entries named in
  // ManPictureEntries()).
  std::array<std::int32_t, 16> StatusIconPicNo{};
  // The circling flight's hearts, above the man and below him, loaded with the first flight.
  Tqe_Mem8bit HeartPic2, HeartPic1;
  // The title pictures of title values 4..10 and the union leader's picture.
  std::array<Tqe_Mem8bit, 7> TitlePics;
  Tqe_Mem8bit LeaderPic;
  // Loaded on first use.
  mutable std::array<Tqe_Mem8bit, 2> EffectAPics;
  mutable std::array<Tqe_Mem8bit, 4> EffectBPics;
  mutable Tqe_Mem8bit MarkPic;
  mutable bool EffectAPicsLoaded = false, EffectBPicsLoaded = false, MarkPicLoaded = false;
  // The kind of effect A and B a thrown object starts (set by the ammunition's owner).
  std::int32_t EffectVariant = 0;
  // Shared frame counters and the times of their last steps.
  std::int32_t Phase6 = 0, Phase4 = 0, Phase16 = 1;
  std::array<std::int32_t, 3> RankedFrame{};
  std::uint32_t Phase6Time = 0, Phase4Time = 0, Phase16Time = 0;
  std::array<std::uint32_t, 3> RankedFrameTime{};

  // The own man (not owned here: it lives in its slot); none between a save and a restore.
  Tqe_Man* OwnMan = nullptr;
  std::int32_t OwnId = 0;
  // The selected entry, -1 for none.
  std::int32_t SelectedIndex = -1;
  // The own man's route: the leg under way (-1 none), its final target and the map cell at
  // the top-left of its planning window. The legs' points are copied here when planned (the
  // shared finders are refilled by other walkers meanwhile).
  std::int32_t RouteLeg = -1;
  std::int32_t RouteTargetX = 0;
  std::int32_t RouteTargetY = 0;
  std::int32_t RouteOriginX = 0;
  std::int32_t RouteOriginY = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> RouteLegs;
  std::uint8_t RouteAtSea = 0;
  std::int32_t SavedSpeed = 0;
  std::int32_t SavedEffectKind = 0;
  std::uint32_t SavedEffectTime = 0;
  std::uint32_t SavedEffectPeriod = 0;
  std::int32_t SavedFollower1Kind = 0;
  std::int32_t SavedFollower2Kind = 0;
  std::int32_t SavedPetId = 0;
  std::uint16_t SavedPetKind = 0;
  Bytes SavedPetName;
  std::uint32_t SavedAuraExtra = 0;
  std::uint32_t SavedAuraEffectId = 0;
  std::int32_t SavedAuraDx = 0;
  std::int32_t SavedAuraDy = 0;
  std::uint8_t SavedAuraKind = 0;
  std::uint32_t SavedAuraStart = 0;
  std::uint32_t SavedAuraLength = 0;
  // The horse carried across a change into or out of map 8119 (filled by the map change, or by
  // a portal to another region): kept from the own man's horse, when he has one.
  void CarryOwnHorse(const Tqe_Man& own);
  std::uint8_t HorseKind = 0;
  Bytes HorseName;
  std::int32_t HorseValue1 = 0;
  std::uint16_t HorseValue2 = 0;
  std::uint8_t HorseCarried = 0;
  std::uint8_t SavedRiding = 0;

 private:
  enum class RouteGrid : std::uint8_t { Tile, Scene };
  struct RouteWindow {
    RouteGrid grid;
    std::int32_t originCol, originRow;
    bool withObjects;
    bool atSea;
    bool ownWalk;  // the own man walks himself even when he leads his group
  };
  // The own man walks (or his group moves) to the point; the walk is asked of the server.
  void WalkOwn(std::int32_t x, std::int32_t y, bool zone, bool ownWalk);
  void GoTo(const RouteWindow& w, std::int32_t x, std::int32_t y);
  void PlanRoute(const RouteWindow& w, std::int32_t fromX, std::int32_t fromY, std::int32_t x, std::int32_t y);
  void NextRouteLeg();
  bool CanWalkToManObject(const Tqe_Man* man, bool shift) const;

  SlotTable<Tqe_Man> men_;
  IdIndex ids_;
};

// The world's character table: made by the scene controller's world creation, freed with it.
Tqe_ManManager* ManManager();
// The man of this id in the world's table; none without a table or such a man.
Tqe_Man* WorldManOfId(std::int32_t id);
Tqe_ManManager& CreateManManager();
void DestroyManManager();

}  // namespace xv
