// The scene report's lines for the running mover or catching mini-game (scene_report.h).
#include <string>

#include "app/scene_report.h"
#include "features/minigames/big_eagle.h"
#include "features/minigames/catch_man.h"
#include "features/minigames/dodge_arrows.h"
#include "features/minigames/grab_birds.h"
#include "features/minigames/light_jump.h"
#include "features/minigames/ods_paper.h"
#include "features/minigames/poison_game.h"
#include "world/scene/mini_game_host.h"

namespace xv::app {

// Turns the running mini-game's state into report text by trying its type against each known game
// in turn; the first match builds the text from that game's own fields and returns. It only reads
// the game through const pointers, so a report does not change play. Each line ends in a newline,
// and flag words such as "failed" or "lost" appear only while their flag is set, so their absence
// means no.
std::string MoverGameLines() {
  using std::to_string;
  // This may be null: dynamic_cast of a null pointer gives null, so every test below fails and the
  // text stays empty.
  const IMiniGame* game = RunningMiniGame();
  if (const auto* birds = dynamic_cast<const TBird*>(game)) {
    std::string out = "birds remaining " + to_string(birds->Remaining) + " visible " + to_string(birds->Visible) +
                      " countdown " + to_string(birds->Countdown) + " cage " + to_string(birds->Cage) + "\n";
    // Both limits are needed: Visible may differ from the container's size. Comparing as signed
    // means a negative Visible lists no birds instead of wrapping to a huge count. With 10 records
    // and Visible 3, birds 0 to 2 are written.
    for (std::size_t i = 0; i < birds->Birds.size() && static_cast<std::int32_t>(i) < birds->Visible; ++i) {
      const TBirdRec& b = birds->Birds[i];
      // The number is the record's zero-based index; a bird with both flags set ends in " caught
      // held".
      out += "bird " + to_string(i) + " at " + to_string(b.X) + " " + to_string(b.Y) + (b.Caught ? " caught" : "") +
             (b.Held ? " held" : "") + "\n";
    }
    return out;
  }
  if (const auto* paper = dynamic_cast<const TOds_Paper*>(game))
    return "paper sheets " + to_string(paper->SheetsLeft) + " band " + to_string(paper->BandTop) + " " +
           to_string(paper->BandBottom) + " blade " + to_string(paper->BladeY) + " countdown " +
           to_string(paper->Countdown) + (paper->Failed ? " failed" : "") + "\n";
  if (const auto* dodge = dynamic_cast<const TDodgeGame*>(game))
    return "dodge countdown " + to_string(dodge->Enemy->Countdown) + (dodge->Player->Hit ? " hit" : "") + "\n";
  if (const auto* jump = dynamic_cast<const TLightJumpGame*>(game))
    return "jump countdown " + to_string(jump->Stones->Countdown) + " life " + to_string(jump->Figure->Life) +
           (jump->Figure->Lost ? " lost" : "") + "\n";
  if (const auto* eagle = dynamic_cast<const TBigEagle*>(game))
    return "eagle stage " + to_string(eagle->Stage) + " lives " + to_string(eagle->Lives) + " seconds " +
           to_string(eagle->SecondsLeft) + "\n";
  if (const auto* poison = dynamic_cast<const TPoison*>(game))
    return "poison seconds " + to_string(poison->SecondsLeft) + " score " + to_string(poison->Score) + "\n";
  if (const auto* catching = dynamic_cast<const TLF_CatchManHandle*>(game))
    return "catch variant " + to_string(catching->Variant) + " dropped " + to_string(catching->Spawned) + " caught " +
           to_string(catching->Caught) + " misses " + to_string(catching->Misses) + (catching->Finished ? " finished" : "") +
           "\n";
  // Reached when no game runs or its type is none of those above.
  return {};
}

}  // namespace xv::app
