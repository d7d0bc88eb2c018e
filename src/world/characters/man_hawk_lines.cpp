// The hawking lines drawn beside a man's stall.
#include "ui/game_clock.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/scene_link.h"

namespace xv {

// The unsigned difference stays right when the clock wraps. Empty lines are skipped by searching
// on to the end and then from the start; when all are empty, Index rests on an empty line.
void ManHawkBlock::Step(std::uint32_t now) {
  if (now - Tick <= kLineMs) return;
  Tick = now;
  Index = static_cast<std::uint8_t>(Index >= Lines.size() - 1 ? 0 : Index + 1);
  if (!Lines[Index].empty()) return;
  for (std::size_t i = Index; i < Lines.size(); ++i)
    if (!Lines[i].empty()) {
      Index = static_cast<std::uint8_t>(i);
      return;
    }
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (!Lines[i].empty()) {
      Index = static_cast<std::uint8_t>(i);
      return;
    }
}

std::optional<std::pair<std::int32_t, std::int32_t>> ManHawkBlock::LinePlace(std::int32_t px, std::int32_t py,
                                                                            int sceneKind) {
  if (px < -200 || px > 1000 || py < -120 || py > 720) return std::nullopt;
  // Left of column 400 the text stands to the right of the stall, otherwise to its left. A stall
  // at (300, 400) gives (337, 275) in scene 0 and (337, 260) in scene 1.
  const std::int32_t x = px < 400 ? px + 37 : px - 125;
  const std::int32_t y = sceneKind == 0 ? py - 140 + 15 : sceneKind == 1 ? py - 155 + 15 : py + 15;
  return std::pair{x, y};
}

void Tqe_Man::DrawHawkLines(std::int32_t vx, std::int32_t vy) {
  if ((MarkFlags & ManHawkBlock::kStallMarkBit) == 0 || Hawk.Shown == 0) return;
  const auto place = ManHawkBlock::LinePlace(Hawk.StallX - vx, Hawk.StallY - vy, TheSceneLink().SceneKind());
  if (!place) return;
  // Stepped after the place test, so the lines stand still while the stall is far out of view.
  Hawk.Step(FrameClock);
  constexpr std::int32_t kWrapWidth = 100, kLineHeight = 25;
  TheManPainter().Text(place->first, place->second, 1, Hawk.Colour, 0, kWrapWidth, kLineHeight, Hawk.Lines[Hawk.Index]);
}

}  // namespace xv
