// The race on map 6457 around the own man: the marker on the current checkpoint and the
// computer racers on the start line, who run apart once the sprint begins.

#include <string>

#include "client/checkpoint_routes.h"
#include "resources/qe_mem8bit.h"
#include "ui/game_clock.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_pictures.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Draws the race from the state kept in Race, with positions turned from map to view coordinates
// by subtracting vx and vy. Loading the marker pictures also puts the race back at checkpoint 1,
// and the racers are drawn only until the checkpoint passes 1. Marker frames advance by
// FrameClock, whereas the racers' spread grows by one step per drawn frame.
constexpr std::string_view kAspectArchive = "pic\\Aspect.mrg";
constexpr std::uint32_t kMarkerFrameMs = 100;
constexpr std::int32_t kViewWidth = 800, kViewHeight = 540;
constexpr std::int32_t kFirstRacerFigure = 100000000;
constexpr std::int32_t kStartLineX = 7104, kStartLineY = 2208, kLaneGap = 48;
constexpr std::uint8_t kLastSpread = 230, kSpreadStep = 20;
constexpr std::int32_t kStanding = 2, kWalking = 1, kRacerFrame = 2;

}  // namespace

void Tqe_Role::LoadAspectPictures() {
  for (std::size_t n = 0; n < Race.Markers.size(); ++n) {
    // Pictures already loaded are kept; a slot whose load failed stays null, is skipped when
    // drawing and is tried again on the next call.
    if (Race.Markers[n]) continue;
    auto picture = std::make_shared<Tqe_Mem8bit>();
    if (LoadManArchivePicture(kAspectArchive, "Aspect_" + std::to_string(n), *picture)) Race.Markers[n] = picture;
  }
  Race.MarkerFrameA = 0;
  Race.MarkerFrameB = 0;
  Race.checkpoint = 1;
  Race.MarkerTick = FrameClock;
}

void Tqe_Role::DrawAspect(std::int32_t vx, std::int32_t vy) {
  // Both frame counters step even when no marker is visible, A through 0 to 3 and B through 0 and
  // 1.
  if (FrameClock - Race.MarkerTick > kMarkerFrameMs) {
    Race.MarkerFrameA = Race.MarkerFrameA >= 3 ? 0 : static_cast<std::uint8_t>(Race.MarkerFrameA + 1);
    Race.MarkerFrameB = Race.MarkerFrameB >= 1 ? 0 : static_cast<std::uint8_t>(Race.MarkerFrameB + 1);
    Race.MarkerTick = FrameClock;
  }
  if (Race.route < 1 || Race.route > kCheckpointRoutes || Race.checkpoint < 1 || Race.checkpoint > kCheckpointsPerRoute)
    return;
  const RoutePoint& point = CheckpointAt(Race.route, Race.checkpoint);
  if (point.kind >= Race.Markers.size()) return;
  // Only the point itself is tested against the view, edges included, not the picture's extent.
  if (point.x < vx || point.x > vx + kViewWidth || point.y < vy || point.y > vy + kViewHeight) return;
  const std::shared_ptr<Tqe_Mem8bit>& picture = Race.Markers[point.kind];
  if (!picture) return;
  // The start marker is two wide frames, the checkpoints four smaller ones.
  const bool start = point.kind == 0;
  const std::int32_t w = start ? 162 : 102, h = start ? 95 : 68;
  const std::int32_t frame = start ? Race.MarkerFrameB : Race.MarkerFrameA;
  // Frames lie side by side in the picture: checkpoint frame 2 is cut from x 204 to 306.
  TheManPainter().Keyed(*picture, point.x - vx, point.y - vy, PixelRect{frame * w, 0, frame * w + w, h});
}

void Tqe_Role::DrawEscortFigures(std::int32_t vx, std::int32_t vy) {
  if (Race.checkpoint > 1) return;
  const bool standing = Race.InRace == 1 && Race.Sprint == 0;
  // The limit keeps the 8-bit offset from wrapping: 230 is the last value drawn and becomes 250,
  // which ends the run. Starting from 0, the offsets drawn are 0, 20 and so on to 220.
  const bool running = Race.Sprint == 1 && Race.GateOffset <= kLastSpread;
  if (!standing && !running) return;
  ManPainter& painter = TheManPainter();
  for (std::size_t i = 0; i < Race.Entries.size(); ++i) {
    const std::int32_t id = Race.Entries[i].CharacterId;
    // Ids up to the base are no racers; above it the remainder picks the figure, so 100000007
    // draws figure 7.
    if (id <= kFirstRacerFigure) continue;
    const std::int32_t x = kStartLineX - vx, y = kStartLineY + kLaneGap * static_cast<std::int32_t>(i) - vy;
    if (standing) {
      painter.Figure(nullptr, x, y, id - kFirstRacerFigure, kStanding, 5, kRacerFrame, true);
    } else {
      const bool odd = i % 2 == 0;  // entries count from 1
      painter.Figure(nullptr, odd ? x + Race.GateOffset : x - Race.GateOffset, y, id - kFirstRacerFigure, kWalking,
                     odd ? 6 : 2, kRacerFrame, true);
    }
  }
  // Stepped after the loop so that all racers in one frame share the same offset.
  if (running) Race.GateOffset = static_cast<std::uint8_t>(Race.GateOffset + kSpreadStep);
}

}  // namespace xv
