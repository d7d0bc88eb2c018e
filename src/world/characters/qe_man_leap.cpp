// The own man's leap over obstacles: its reach from the equipped movement skill or the two
// light-body items, the reachable cells drawn round him, and the request of a ground click.
#include <array>
#include <cstdlib>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

using namespace xv::literals;

// Side of a leap cell in map units; position 100 falls into cell 6, which spans 96 to 111.
constexpr std::int32_t kLeapCell = 16;
constexpr std::uint16_t kLeapSlot3Gear = 45307, kLeapSlot9Gear = 26099;
constexpr std::uint8_t kLeapSlot3Range = 12, kLeapSlot9Range = 10;

// One step of a skill table: levels up to and including upTo, above the step before it, reach this
// many cells.
struct LeapBand {
  int upTo;
  std::uint8_t cells;
};

// Without a tile map every cell counts as blocked, so no cell is drawn and no leap is requested.
bool LeapCellBlocked(std::int32_t column, std::int32_t row) {
  const TVex_Draw* tiles = TileMap();
  return tiles == nullptr || tiles->IsBlocked16(column, row);
}

}  // namespace

// Row k is searched for the first band that still holds the level. In row 0, level 60 gives 2
// cells and level 61 gives 4. A result of 0 means no leap, as for row 0 up to level 30.
std::uint8_t Tqe_ManManager::LeapRangeOf(int k, int level) {
  static constexpr std::array<std::array<LeapBand, 10>, 6> kLeapBands = {{
      {{{30, 0}, {60, 2}, {90, 4}, {120, 6}, {150, 7}, {180, 8}, {600, 9}}},
      {{{25, 0}, {50, 2}, {75, 4}, {100, 6}, {130, 7}, {160, 8}, {190, 9}, {600, 10}}},
      {{{30, 2}, {60, 4}, {90, 6}, {120, 8}, {150, 10}, {180, 12}, {600, 13}}},
      {{{25, 2}, {50, 4}, {75, 6}, {100, 8}, {125, 10}, {150, 12}, {175, 14}, {600, 16}}},
      {{{20, 2}, {40, 4}, {60, 6}, {80, 8}, {100, 10}, {120, 12}, {140, 14}, {160, 16}, {180, 18}, {600, 20}}},
      {{{20, 3}, {40, 6}, {60, 9}, {80, 11}, {99, 13}, {600, 15}}},
  }};
  if (k < 0 || k > 5 || level < 1 || level > 600) return 0;
  // Rows with fewer than ten bands are filled up with zeros, and the upTo test passes over those.
  for (const LeapBand& b : kLeapBands[static_cast<std::size_t>(k)])
    if (b.upTo != 0 && level <= b.upTo) return b.cells;
  return 0;
}

// A reach of 0 also puts a note on the stage, so calling this has a visible effect. A missing hook
// counts as default gear.
std::uint8_t Tqe_ManManager::SkillLeapRange() const {
  const auto& gear = TheCharacterHooks().ownLeapGear;
  const CharacterHooks::OwnLeapGear own = gear ? gear() : CharacterHooks::OwnLeapGear{};
  const std::uint8_t range = LeapRangeOf(own.moveKind, own.moveLevel);
  if (range == 0) AddStageNote("轻功等级不足"_gbk, 0);
  return range;
}

// The reach is worked out only while LeapRange is 0 and then kept from one drawing to the next,
// until LeapTo clears it.
void Tqe_ManManager::DrawLeapRange(std::int32_t vx, std::int32_t vy) {
  if (LeapRange == 0) {
    const auto& gear = TheCharacterHooks().ownLeapGear;
    const CharacterHooks::OwnLeapGear own = gear ? gear() : CharacterHooks::OwnLeapGear{};
    // Slot 3 goes before slot 9, and either item goes before the skill, so a wearer never gets the
    // skill's note. The skill's reach is doubled: row 5 at level 100 gives 15, hence 30 cells.
    if (own.slot3Item == kLeapSlot3Gear)
      LeapRange = kLeapSlot3Range;
    else if (own.slot9Item == kLeapSlot9Gear)
      LeapRange = kLeapSlot9Range;
    else
      LeapRange = static_cast<std::uint8_t>(2 * SkillLeapRange());
  }
  if (LeapRange == 0) {
    LeapMode = 0;
    return;
  }
  if (OwnMan == nullptr || !ScreenPicturesExist()) return;
  const std::int32_t r = LeapRange;
  const std::int32_t c0 = OwnMan->GetX() / kLeapCell, r0 = OwnMan->GetY() / kLeapCell;
  Tqe_PlainPic& screen = ScreenPic();
  // Walks a square of 2r + 1 cells a side and keeps those whose column and row steps add up to at
  // most r, which makes a diamond. With r 12, a cell 8 across and 4 down is in, and 8 across and 5
  // down is out.
  for (std::int32_t i = 0; i <= 2 * r; ++i)
    for (std::int32_t j = 0; j <= 2 * r; ++j) {
      const std::int32_t d = std::abs(i - r) + std::abs(j - r);
      const std::int32_t column = c0 - r + i, row = r0 - r + j;
      if (d == 0 || d > r || LeapCellBlocked(column, row)) continue;
      screen.DrawAdditive(column * kLeapCell - vx, row * kLeapCell - vy, LeapCellPicture, 0);
    }
}

// Leap mode ends with the click, whatever comes of it.
void Tqe_ManManager::LeapTo(std::int32_t x, std::int32_t y) {
  LeapMode = 0;
  if (LeapRange == 0 || OwnMan == nullptr) return;
  const bool blocked = LeapCellBlocked(x / kLeapCell, y / kLeapCell);
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  const std::int32_t ownX = OwnMan->GetX(), ownY = OwnMan->GetY();
  // Compares cells, not positions: x 100 and x 111 share a cell, so a click that near in both
  // directions asks for nothing.
  const bool ownCell = ownX / kLeapCell == x / kLeapCell && ownY / kLeapCell == y / kLeapCell;
  // A blocked target or the own cell keeps the range for the next try.
  if (blocked || ownCell) return;
  if (sender != nullptr) {
    sender->SendJumpMove(ownX, ownY, x, y, LeapRange, false);
  }
  // Cleared even when there was no sender, so that the next drawing reads the gear afresh.
  LeapRange = 0;
}

}  // namespace xv
