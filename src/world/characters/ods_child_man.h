// TOds_ChildMan: one child figure on the current map: the own character's child, the child that
// follows another player, or a child walking the fixed routes between the towns on an errand. Its
// id is the parent's player id + 30000000. The walk, the jump arc, the whirl with which it sets
// off, arrives and vanishes, the route walk with its two reports, the farming steps and the
// drawing of the figure, its activity icon and its name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/byte_string.h"
#include "ui/hit_object.h"
#include "world/characters/child_ids.h"

namespace xv {

// The 87-byte route record the route tables give: route number, start map code, end map code
// (the line's carried value), 20 points in walking order, a byte never read and the direction.
struct TChildRouteRecord {
  static constexpr std::size_t kSize = 87;
  static constexpr int kPoints = 20;
  std::uint8_t Number = 0;
  std::int16_t StartMap = 0;
  std::uint16_t EndMap = 0;
  std::array<std::array<std::uint16_t, 2>, kPoints> Points{};
  std::uint8_t Extra = 0;
  std::uint8_t Direction = 0;
  // The 87 bytes, little-endian.
  Bytes Pack() const;
};

// One point of a town walk: map id, x, y.
struct TChildCityPoint {
  std::int32_t MapId = 0;
  std::uint16_t X = 0, Y = 0;
};

// What the children read of the route tables (kept above, with the messages): the record of a
// route code (all zero without a line) and the five town walks.
class ChildRouteSource {
 public:
  virtual ~ChildRouteSource() = default;
  virtual TChildRouteRecord GetRoute(std::uint16_t code) const = 0;
  virtual std::span<const TChildCityPoint> CityPath(int list) const = 0;
  // How far a walker has come after `seconds`: the point index it is at, and whether it shows at
  // all (`found`). Tables that know no walks show nobody.
  virtual void RouteLineProgress(std::uint16_t /*code*/, std::uint8_t /*seconds*/, bool& found, std::uint8_t& index) const {
    found = false;
    index = 0;
  }
  virtual void TownWalkProgress(int /*list*/, std::uint8_t /*seconds*/, bool& found, std::uint8_t& index) const {
    found = false;
    index = 0;
  }
};
// The installed tables, none while there are none. Not owned.
const ChildRouteSource* ChildRouteTables();
void SetChildRouteTables(const ChildRouteSource* tables);

// The 39-byte child record of the server and of the kids table.
struct TChildRecord {
  static constexpr std::size_t kSize = 39;
  std::int32_t Id = 0;
  std::uint8_t Figure = 0;
  std::uint8_t Face = 0;
  std::array<std::uint16_t, 3> Looks{};
  Bytes Name;
  std::uint8_t Activity = 0;
  std::uint16_t Seed = 0;
  std::uint8_t Plot = 0;
  std::uint16_t X = 0, Y = 0;
  std::uint16_t NpcId = 0;
  // From the front of `bytes` (at least kSize long); the name's length byte is cut to 16.
  static TChildRecord Read(std::string_view bytes);
};

class TOds_ChildMan : public HitObject {
 public:
  static constexpr std::int32_t kIdOffset = kChildOfManIdOffset;
  static constexpr std::uint8_t kStanding = 0, kWalking = 1, kJumping = 4;
  static constexpr std::uint8_t kWhirlRunning = 2;
  static constexpr std::uint8_t kFadeDone = 255;
  static constexpr std::uint32_t kRouteReportMs = 300000;
  static constexpr std::uint32_t kFarmStepMs = 3200;
  static constexpr std::size_t kNameRoom = 16;

  TOds_ChildMan();

  void SetId(std::int32_t id) { Id = id; }
  void SetMapId(std::uint16_t id) { MapId = id; }
  void SetName(std::string_view text);
  const Bytes& GetName() const { return Name; }
  void SetFace(std::uint8_t face) { Face = face; }
  std::uint8_t GetFace() const { return Face; }
  std::uint8_t GetFigure() const { return Figure; }

  void SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval, std::uint8_t frameCount);
  void PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction);
  // Name, figure, face, activity and looks; standing at radius 60 around the record's point
  // facing 4, on the current map; transformed into the NPC's figure when it names one.
  void FillFromRecord(const TChildRecord& record);
  void WalkTo(std::int32_t x, std::int32_t y);
  void WalkOnDeckTo(std::int32_t x, std::int32_t y);
  // From (x, y) to the destination on the man's arc; nothing when the destination is the
  // present position.
  void JumpTo(std::int32_t x, std::int32_t y, std::int32_t destX, std::int32_t destY);

  // Route walking.
  void HeadForRoute(std::uint16_t mapId);
  void WalkRouteFrom(int k);
  void WalkCityPath();
  void WalkToCityPoint();
  void RestartRoute();
  void NextRouteStep();

  void StartFarming();
  void FarmingTick();

  // Per frame; UpdateOnDeck while the boat table is active.
  void Update();
  void UpdateOnDeck();
  void UpdateWhirl();

  // Drawing (the map view's draw list and label pass).
  void Draw(std::int32_t viewX, std::int32_t viewY);
  void DrawActivityIcon(std::int32_t viewX, std::int32_t viewY);
  void DrawLabel(std::int32_t viewX, std::int32_t viewY);
  void DrawLabelInCartView(std::int32_t viewX, std::int32_t viewY);
  // The name label the label pass and the hover label both draw: the cart view's while that
  // view is open and the child follows its parent (no activity of its own), else the ground's.
  void DrawNameLabel(std::int32_t viewX, std::int32_t viewY, bool cartViewActive);
  // A click on the child in the scene.
  void OpenKidsMenu();
  // The picture set of the present motion: 7 standing, 1 walking or in the air.
  std::int32_t PictureSet() const;
  // The colour effect: the fade during the whirl, else 10 for look 27068 before hour 3.
  std::int32_t ColourEffect() const;
  bool WhirlRunning() const { return (WhirlFlags & kWhirlRunning) != 0; }
  bool OwnChild() const;
  bool RouteWalker() const { return Activity == 5 || Activity == 6; }

  std::int32_t WalkFrameInterval = 100;
  std::uint8_t Visible = 1;
  std::uint32_t ActivityIconTime = 0;
  std::int32_t ActivityIconFrame = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t Id = 0;
  std::uint16_t MapId = 0;
  std::int32_t DestX = 0, DestY = 0;
  std::int32_t Speed = 260;
  std::uint32_t SegmentStartTime = 0;
  std::uint32_t AnimFrameTime = 0;
  std::int32_t SegmentStartX = 0, SegmentStartY = 0;
  std::uint8_t MotionState = kStanding;
  std::uint8_t Direction = 0;
  std::uint8_t AnimFrame = 0;
  std::uint8_t AnimFrameCount = 8;
  std::uint16_t AnimInterval = 100;
  Bytes Name;
  std::uint8_t Face = 0;
  std::uint8_t Figure = 0;
  std::int32_t SeaX = 0, SeaY = 0;
  float JumpStartX = 0, JumpStartY = 0, JumpStartZ = 0;
  float JumpVelX = 0, JumpVelY = 0, JumpVelZ = 0;
  std::int32_t JumpDuration = 0;
  struct Look {
    std::int16_t ItemId = 0;
    std::int16_t Value = 0;
    std::uint8_t Byte = 0;
  };
  std::array<Look, 3> Looks{};
  std::uint8_t Activity = 0;
  TChildRouteRecord Route;
  std::int8_t RouteStep = 0;
  std::int8_t CityPath = -1;
  std::uint32_t RouteReportTime = 0;
  std::int32_t CartId = 0;
  std::int32_t OnBoat = 0;
  std::uint32_t FarmTime = 0;
  std::uint8_t FarmStep = 0;
  std::uint8_t Farming = 0;
  std::uint8_t FarmPlot = 0;
  std::uint16_t FarmSeed = 0;
  std::uint8_t WhirlFlags = 0;
  std::uint8_t WhirlStep = 0;
  std::uint8_t FadeLevel = 0;
  std::uint8_t WhirlInterval = 100;
  std::uint8_t WhirlKind = 0;
  std::uint32_t SpinTime = 0;
  std::uint32_t WhirlTime = 0;
  std::uint8_t Transformed = 0;
  std::uint16_t TransformFigure = 0;
  // Set when the child leaves at the end of the frame's pass (a vanishing whirl, a route's end).
  bool Leaving = false;

 private:
  void AnimationStep(bool onDeck);
  void WalkStep(std::int32_t& x, std::int32_t& y) const;
  void JumpStep();
  void StartSegment(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
  void WalkRoutePoint(int from);
  void EndRoute();
  void DrawBody(std::int32_t viewX, std::int32_t viewY);
  void DrawOnDeck(std::int32_t viewX, std::int32_t viewY);
  void DrawDressed(std::int32_t x, std::int32_t y, std::int32_t effect, bool small, std::int32_t figure,
                   std::int32_t set);
  void DrawTransformed(std::int32_t viewX, std::int32_t viewY, bool small);
  void DrawWhirl(std::int32_t viewX, std::int32_t viewY);
  void DrawScaled(std::int32_t viewX, std::int32_t viewY, bool small);
};

}  // namespace xv
