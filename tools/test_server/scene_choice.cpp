/*
 * Answers one map event with two server records and schedules nothing by time, since its scene has
 * an empty step list. TalkAnswer wants both the sample map and the sample NPC's event to match;
 * anything else gets an empty vector, meaning no answer.
 */
#include "test_server/scene_choice.h"

#include <string>

#include "fixture_writers/choice_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "fixture_writers/body_writer.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::choice_scene {

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The list, then the event settled with no effect of its own.
  return {ServerRecord(fixture::kEventMessageCode, fixture::ChoiceListBody(kWeaponCategoryKind)),
          ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
}

}  // namespace xv::test_server::choice_scene
