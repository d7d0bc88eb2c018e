// The study scene ("study"): the sample character knows more of reading and has the learning
// points, reading level and battle experience that a practice book of the first practice row
// asks (123 at 100 ms) and carries the sample manual. The woodcutter's talk is granted the study
// effect (15); a study request at him (0x5E) is answered by the art's new level (104), and the
// map request of Ctrl+M (0x7A) by three position marks (149). For the internal-force window the
// character knows the healing art 1002 at level 60 (128), has it in the lantern's internal-force
// slot, uses 100 % of his inner force and has lost 精; a restoring use (0x62 2..4) is answered by
// the restored values (143).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::study_scene {

inline constexpr std::string_view kName = "study";
inline constexpr std::uint16_t kLearningPoints = 5000;
inline constexpr std::uint16_t kReadingLevel = 30;
inline constexpr std::uint32_t kExperience = 400000;
// The answer to a study request: the art one level up, the points less those asked, 精 full
// again (so that the first practice row's 精 test passes afterwards).
inline constexpr std::uint16_t kStudiedLevel = 21;
inline constexpr std::uint32_t kStudiedProficiency = 5;
inline constexpr std::uint16_t kJingAfter = 100;
// The marks: one on the sample map, one on the city map 20, one on map 2000.
struct Mark {
  std::uint16_t map, x, y;
};
inline constexpr Mark kMarks[] = {{1000, 5000, 3000}, {20, 0, 0}, {2000, 600, 2500}};
// The internal-force window's character: 精 before a restoring use and after it.
inline constexpr std::uint16_t kHealingArt = 1002, kHealingArtLevel = 60;
inline constexpr std::uint16_t kJingBeforeRestoring = 60, kJingRestored = 100;

std::vector<items_scene::WorldItem> Items();
ServerScene Scene(std::uint32_t ownId);

// The sect-manual scene ("sect-manual"): the sample character, of no sect, carries a sect
// manual of sect 10 and nothing else; the server sends nothing more, since the client refuses
// the manual itself.
inline constexpr std::string_view kSectManualName = "sect-manual";
std::vector<items_scene::WorldItem> SectManualItems();
ServerScene SectManualScene();

struct StudyAnswer {
  std::string note;
  std::vector<SceneStep> steps;
};
std::optional<StudyAnswer> Answer(std::uint8_t code, std::string_view body);
// The records that answer the woodcutter's talk; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::study_scene
