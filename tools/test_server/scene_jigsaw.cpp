/*
 * Builds a scene of one timed step that hands over a single jigsaw item; no request is answered
 * here.
 */
#include "test_server/scene_jigsaw.h"

#include <string>

#include "fixture_writers/body_writer.h"

namespace xv::test_server {

ServerScene JigsawScene() {
  using namespace jigsaw_scene;
  constexpr std::uint8_t kItemList = 36;
  constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
  ServerScene scene{std::string(kName), {}};
  // Nine zero bytes precede the entry, giving 9 + 2 + 2 + 1 = 14 bytes.
  scene.steps.push_back({kGivenMs, kItemList,
                         Bytes(kListHeaderBytes, '\0') + fixture::BodyWriter().U16(kJigsawItem).U16(1).U8(0).Body(),
                         "jigsaw: the jigsaw item given"});
  return scene;
}

}  // namespace xv::test_server
