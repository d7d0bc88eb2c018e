// TOds_BoatManager: the sea scene's one owner of what floats: 2400 player ships, 50 NPC ships,
// 1000 shots, 1000 blasts and 28 deck fires in fixed slots, the ship-item and NPC-ship tables,
// the screen shake; it turns the server's ship messages into ship state, runs the sea part of
// every frame, puts the visible ships into the map view's draw list and draws the effects. One
// instance exists while the own character is on a sea map.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/ods_boat.h"
#include "features/sea/sea_effects.h"
#include "features/sea/ship_files.h"
#include "resources/qe_plain_pic.h"

namespace xv {

class Tqe_MrgFile;
class Tmir_SeaZoneEqu;
class Tmir_SeaZoneMark;

// Ship requests (message 156) sent by the sea scene and the ship windows.
inline constexpr int kShipSetSailText = 15, kShipSteer = 16, kShipSetSail = 18, kShipReturn = 19;
inline constexpr int kShipRepair = 23, kShipLoadCannon = 30, kShipFireCannon = 31, kShipBoard = 33;
inline constexpr int kShipAnchor = 40, kShipSails = 41, kShipRowing = 42, kShipAid = 43, kShipDeckWalk = 46;
inline constexpr int kShipLand = 52, kShipNpcMove = 60, kShipNpcShot = 62, kShipNpcHunt = 63;
inline constexpr int kShipDutyAssign = 15, kShipHeading = 17;

inline constexpr int kPlayerShipSlots = 2400, kNpcShipSlots = 50, kShotSlots = 1000, kBlastSlots = 1000;
inline constexpr int kDeckFireSlots = 28, kRainTiles = 15;

// The 19-byte record of ship message 27.
struct BoatMotionRecord {
  std::int32_t Id = 0;
  std::int32_t Vx = 0, Vy = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t DestX = 0, DestY = 0;
  std::uint8_t Direction = 0;
};

class TOds_BoatManager {
 public:
  // Reads the two ship files and opens the pictures (when the resources are there).
  TOds_BoatManager();
  // The tables given, no files nor pictures (tests and the benchmark).
  TOds_BoatManager(std::vector<ShipItemRecord> items, std::vector<SerShipRecord> serShips);
  ~TOds_BoatManager();
  TOds_BoatManager(const TOds_BoatManager&) = delete;
  TOds_BoatManager& operator=(const TOds_BoatManager&) = delete;

  // --- lookups and slots ---
  TOds_Boat* BoatAt(int index) const;
  TOds_NpcBoat* NpcAt(int index) const;
  int IndexOfBoat(std::int32_t id) const;
  int IndexOfNpc(std::int32_t id) const;
  int FreeShipSlot() const;
  int FreeNpcSlot() const;
  int FreeBlastSlot() const;
  int FreeShotSlot() const;
  int FreeDeckFireSlot() const;
  int FindShipItem(std::uint8_t itemId) const { return FindLastShipItem(ShipItems, itemId); }
  // Index of the SerShip.Dat entry with this id, -1 for none (id 0 names no ship).
  int FindSerShip(std::int32_t id) const;
  const SerShipRecord* SerShip(int index) const;
  int PlayerHighWater() const { return playerHighWater_; }
  int ShotHighWater() const { return shotHighWater_; }
  int BlastHighWater() const { return blastHighWater_; }
  TOds_Boat* OwnShip() const { return ownShip_; }
  const TOds_Ammunition* ShotAt(int index) const;
  const TOds_AmmuFire* BlastAt(int index) const;
  const TOds_BoatFire* DeckFireAt(int index) const;

  // --- creation and removal ---
  int AddShip(std::int32_t id, int kind, std::uint16_t maximum, std::int16_t durability, std::int32_t x,
              std::int32_t y, std::string_view name);
  // The 14-byte record: id u32, durability u16, x u16, y u16, target id u32.
  void AddNpcShip(std::string_view record);
  void AddNpcShipAtHome(std::int32_t id);
  static PixelRect HomeRectOf(std::int32_t x, std::int32_t y);
  static PixelRect EngagementAreaOf(std::int32_t hx, std::int32_t hy);
  void RemoveShip(std::int32_t id);
  void SinkShip(std::int32_t id, std::int32_t x, std::int32_t y);
  void ReleaseChasers(std::int32_t id);
  int AddShot(std::int32_t shotId, std::uint8_t kind, std::uint8_t elevation, std::int32_t x0, std::int32_t y0,
              std::int32_t x1, std::int32_t y1, std::uint8_t report, std::uint8_t npcShooter, std::uint8_t type);
  int AddBlast(std::int32_t blastId, std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t attachedShip);
  int AddDeckFire(std::int32_t id, std::uint8_t type, std::int32_t x, std::int32_t y);
  void RemoveShot(std::int32_t shotId);
  void RecountBlasts();
  void FreeDeckFires();
  void ClearDeckFires() { FreeDeckFires(); }
  void PlaceDeckFires();
  // The rain around the own ship: fifteen tiles over the view until the ship leaves the square.
  void StartRain();
  void CreateRainTiles();
  void EndRain();
  // The archive kept open for the blast pictures: 0 "pic\OdsShip.mrg", 1 "pic\OdsShip01.mrg".
  Tqe_MrgFile* ShipArchive(int which) const;
  // The u32 ids of the ships within 500 x 400 of an impact: for a player ship's shot the other
  // player ships, then the NPC ships; for an NPC ship's shot the player ships.
  Bytes TargetsNearForPlayerShot(std::int32_t x, std::int32_t y) const;
  Bytes TargetsNearForNpcShot(std::int32_t x, std::int32_t y) const;

  // --- the sea zone's facilities (sea_zone_table.cpp) ---
  Tmir_SeaZoneEqu* FacilityAt(int index) const;
  // Frees the facility list and its mark (a new facility message replaces them).
  void ClearFacilities();
  // Into the next slot; false when the 1000 are taken.
  bool AddFacility(std::unique_ptr<Tmir_SeaZoneEqu> facility);
  Tmir_SeaZoneMark* Mark() const { return mark_.get(); }
  void NewMark();
  // A gun battery's shot from (its x, its y - 100) at the target.
  void FortBatteryShot(int index, std::int32_t tx, std::int32_t ty);
  void SetFortPicture(int index, std::int32_t points);
  // Records of ship id u32 and a byte: the camps, the blockhouse flags.
  void ReadShipStates(std::string_view body);
  void ReadShipFlags(std::string_view body);
  void TickFacilities(std::uint32_t now);
  void DrawFacilities(std::int32_t vx, std::int32_t vy);
  void DrawFacilityEffects(std::int32_t vx, std::int32_t vy, std::uint32_t now);
  void DrawFacilityShots(std::int32_t vx, std::int32_t vy) const;
  // The facility under a map point (its figure's foot within 60 x 80), or null.
  Tmir_SeaZoneEqu* FacilityNear(std::int32_t x, std::int32_t y) const;

  // --- server updates ---
  void SetDamageLook(TOds_Boat& ship, std::int32_t durability, std::uint16_t maximum);
  void SetNpcDamageLook(TOds_NpcBoat& npc, std::int32_t durability, std::uint16_t maximum);
  void UpdateMotion(const BoatMotionRecord& record);
  void SetMotionState(std::int32_t id, std::uint8_t value);
  void SetDurability(std::int32_t id, std::uint16_t value);
  void SetNpcTarget(std::int32_t id, std::int32_t target);
  void ShipFires(std::int32_t shipId, std::int32_t tx, std::int32_t ty, std::int32_t shotId, std::uint8_t shotKind,
                 std::uint8_t elevation, std::uint8_t report, std::uint8_t type);
  static std::pair<int, int> MuzzleOffset(int kind, std::uint8_t direction, std::uint8_t r);
  void BlastOnShip(std::int32_t shotId, std::uint8_t targetKind, std::int32_t x, std::int32_t y, std::int32_t targetId,
                   std::uint8_t hitKind);
  // Ship message 52's impact (x, y already without the 30000).
  void ShotLands(std::int32_t shotId, std::int32_t x, std::int32_t y, std::int32_t targetId, std::uint8_t targetKind,
                 std::uint8_t hitKind);
  bool NearView(std::int32_t x, std::int32_t y) const;

  // --- player actions ---
  void SeaClicked(std::int32_t x, std::int32_t y);
  void SendDeckWalk(std::int32_t x, std::int32_t y);
  // The deck scene entered, the view switch shown, the fires placed on a burning ship.
  void GoOnDeck();
  // Back to the sea map around the own ship: the deck's flags, the cursor's action and the
  // reloading flag cleared, the view switch hidden.
  void LeaveDeck();
  // The flags only, the view switch hidden: for a map change, which loads the next map itself.
  void DropDeck();
  bool OwnShipUnderWay() const;
  void LeaveShip();
  void EnterSeaScene();
  // The own ship put at the own man's point.
  void PlaceOwnShipAtMan();
  void ClearForMapChange();
  static void AnswerSetSail(bool yes);
  // The own character is the captain of the own ship (and aboard it).
  bool OwnCaptain() const;

  // --- frame work ---
  void Tick();
  void AddToDrawList(std::int32_t vx, std::int32_t vy);
  void DrawEffects(std::int32_t vx, std::int32_t vy);
  void DrawShots(std::int32_t vx, std::int32_t vy);
  // The names of the vessels in view (the overlay pass).
  void DrawNames(std::int32_t vx, std::int32_t vy) const;
  void DrawDeckFires(std::int32_t vx, std::int32_t vy);
  void CheckNpcEngagement();
  void CheckNpcChase();
  bool MouseOnDeckHotspot(std::int32_t x, std::int32_t y) const;
  void StartShake();

  // Drawing helpers of the ships.
  void DrawFigure(std::uint32_t figure, std::int32_t x, std::int32_t y, std::uint8_t direction, std::uint8_t frame,
                  std::uint8_t action, std::uint8_t effect, const void* hover);
  bool NightLights() const;
  void DrawLights(std::uint8_t group, std::uint8_t frame, std::int32_t x, std::int32_t y);
  static void DrawText(std::string_view text, std::int32_t x, std::int32_t y, std::uint16_t colour);
  static void DrawMarker(std::int32_t picture, std::int32_t x, std::int32_t y);
  static std::int32_t PictureNumber(std::string_view name);

  std::int32_t OwnShipId = 0;
  std::uint8_t OnDeck = 0;
  std::int32_t PlayerCount = 0, BlastCount = 0, ShotCount = 0, NpcCount = 0;
  std::int32_t NpcHighWater = 0;
  std::vector<ShipItemRecord> ShipItems;
  std::uint8_t BlastsActive = 0;
  std::uint8_t AtSea = 0;
  std::uint8_t Burning = 0;
  std::uint8_t DeckFiresPlaced = 0;
  std::uint8_t ShakeCount = 0;
  std::uint32_t ShakeTick = 0;
  std::int32_t MouseX = 0, MouseY = 0;
  Bytes SeaZoneNameText;
  std::uint32_t EngagementTick = 0;
  std::int32_t SerShipCount = 0;
  Bytes CaptainName;
  float SailedDistance = 0;
  std::int32_t LastSailX = 0, LastSailY = 0;
  std::uint8_t ShakeOn = 0;
  std::uint8_t RainOn = 0;
  std::uint8_t DeckHighlight = 0xFF;
  PixelRect RainRect{};
  std::int32_t FacilityCount = 0;

 private:
  void LowerPlayerHighWater();
  void SetOwnShip(TOds_Boat* ship) { ownShip_ = ship; }
  void LoadPictures();

  std::array<std::unique_ptr<TOds_Boat>, kPlayerShipSlots> ships_;
  std::array<std::unique_ptr<TOds_NpcBoat>, kNpcShipSlots> npcs_;
  std::vector<SerShipRecord> serShips_;
  std::array<std::unique_ptr<TOds_AmmuFire>, kBlastSlots> blasts_;
  std::array<std::unique_ptr<TOds_Ammunition>, kShotSlots> shots_;
  std::array<std::unique_ptr<TOds_BoatFire>, kDeckFireSlots> deckFires_;
  std::array<std::unique_ptr<TOds_SeaRain>, kRainTiles> rain_;
  std::vector<std::unique_ptr<Tmir_SeaZoneEqu>> facilities_;
  std::unique_ptr<Tmir_SeaZoneMark> mark_;
  std::array<Tqe_PlainPic, 11> lights_;
  std::unique_ptr<Tqe_MrgFile> shipArchive_, shipArchive01_;
  TOds_Boat* ownShip_ = nullptr;
  int playerHighWater_ = 0, blastHighWater_ = 0, shotHighWater_ = 0;
};

// The one manager; none off the sea.
TOds_BoatManager* BoatManager();
TOds_BoatManager& CreateBoatManager();
void FreeBoatManager();
// A manager made by the caller (tests, benchmark) takes the place of the global one.
void InstallBoatManager(std::unique_ptr<TOds_BoatManager> manager);

}  // namespace xv
