/*
 * Answers the woodcutter's talk with one effects record in place of a question. Scene adds no
 * timed steps, so nothing happens until TalkAnswer sees the sample event on the sample map;
 * another map or event gets an empty list.
 */
#include "test_server/scene_npc_services.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_shop.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::npc_services_scene {

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The event id leads as 32 bits, then the effects as 16-bit values; their order here is the
  // order in which the client is told of them.
  const Bytes granted = fixture::BodyWriter()
                            .U32(event)
                            .U16(static_cast<std::uint16_t>(sample::kSampleServiceEffect))
                            .U16(static_cast<std::uint16_t>(sample::kSampleShopEffect))
                            .U16(static_cast<std::uint16_t>(sample::kSampleJigsawEffect))
                            .Body();
  return {ServerRecord(kSceneEffects, granted)};
}

}  // namespace xv::test_server::npc_services_scene
