// The fortress battles' safe zone at one end of the field and the buffer zone two rows wider
// around it: a row lies in a zone when its number exceeds the zone's threshold. Fighters may
// not cross into them from outside; the player is told why a move or an area attack failed.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

bool InSafeZone(const TGU_Fight& f, std::int32_t row);
bool InBufferZone(const TGU_Fight& f, std::int32_t row);
// After a cell's move mark was computed: the mark is taken back when it crosses into a zone.
void LimitMoveByZone(TGU_Fight& f, int row, int col);
// The player's move or leap to the cell is carried out: the zone notices, once per refusal.
void NoteZoneMove(TGU_Fight& f, int row, int col);
// The player's target-choosing command on the row is carried out.
void NoteZoneAttack(TGU_Fight& f, int row);

}  // namespace xv
