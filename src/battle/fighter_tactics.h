// The tactics record of a computer-controlled side-2 fighter.
#pragma once

namespace xv {

class TGU_Fight;

// Fills Tactics[unit] (bytes 0..12; the rest keep what they hold).
void InitFighterTactics(TGU_Fight& f, int unit);

}  // namespace xv
