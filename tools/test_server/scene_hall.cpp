/*
 * Scripts a visit to an organisation's hall in two forms, which differ in name, map, standing
 * place and floor and share one builder, HallScene. Its timed steps bring the character into the
 * hall and lay the floor; AnswerRequest then serves the editor's commands alike for both halls. A
 * submitted floor is not stored: it goes straight back through the LayoutBody that wrote the first
 * one.
 */
#include "test_server/scene_hall.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/org_bodies.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::hall_scene {
namespace {

using fixture::BodyWriter;

// No count is written, so the number of parts follows from the length: the six of FirstLayout make
// 1 + 6 * 3 = 19 bytes.
Bytes LayoutBody(const std::vector<HallPart>& parts) {
  BodyWriter w;
  w.U8(kLayout);
  for (const HallPart& p : parts) w.U8(p.part).U8(p.col).U8(p.row);
  return w.Body();
}

ServerScene HallScene(std::string_view name, std::uint32_t ownId, std::uint16_t map, std::uint16_t x, std::uint16_t y,
                      const std::vector<HallPart>& floor) {
  ServerScene scene{std::string(name), {}};
  // Founding and ownership are due at 50 ms, ahead of the map change at 100, so the character
  // holds the first seat before he enters. The hall is ready at 150 and the floor follows at 300.
  scene.steps.push_back({kFoundedMs, kOrgFounded, fixture::OrgFoundedBody(ownId, kHallOrgId, "青龙帮"),
                         "hall: the own organisation founded, its founder in the first seat (79)"});
  scene.steps.push_back({kFoundedMs, kHeadquartersOwners, fixture::HeadquartersOwnersBody({kHallOrgId}),
                         "hall: the own organisation holds the first headquarters (157/6)"});
  scene.steps.push_back({kIntoHallMs, play::kOwnMapChange, BodyWriter().U16(map).U16(x).U16(y).U8(4).Body(),
                         "hall: the own character goes into the hall " + std::to_string(map)});
  scene.steps.push_back({kIntoHallMs + 50, play::kSceneReady, {}, "hall: hall ready"});
  scene.steps.push_back({kLayoutMs, kHallCode, LayoutBody(floor), "hall: the floor laid out (180/8)"});
  return scene;
}

}  // namespace

std::vector<HallPart> FirstLayout() {
  return {{1, 36, 62}, {1, 37, 62}, {1, 38, 62}, {2, 42, 68}, {2, 42, 69}, {36, 44, 64}};
}

ServerScene Scene(std::uint32_t ownId) { return HallScene(kName, ownId, kHallMap, kOwnX, kOwnY, FirstLayout()); }

std::vector<HallPart> SiegeHallLayout() { return {{1, 98, 96}, {1, 99, 96}}; }

ServerScene SiegeHallScene(std::uint32_t ownId) {
  return HallScene(kSiegeHallName, ownId, kSiegeHallMap, kSiegeOwnX, kSiegeOwnY, SiegeHallLayout());
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body) {
  if (code != kHallCommand || body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  // Request and reply sub-codes are numbered apart: 5 is a submitted layout from the client but
  // the start of building from the server. After the result 1, each material is a part byte and a
  // 16-bit count.
  if (sub == kBuildRequest) {
    return Answer{"hall: build request " + ToHex(body),
                  {{0, kHallCode, BodyWriter().U8(kBuilding).U8(1).U8(1).U16(kStoneWalls).U8(36).U16(kWeaponRacks).Body(),
                    "hall: building starts (180/5/1)"}}};
  }
  // Parts start at byte 3; bytes 1 and 2 are not read. Only whole triples are taken: a body of ten
  // bytes gives two parts and drops its last byte, and one of three bytes gives an empty floor,
  // which is accepted too.
  if (sub == kSubmit && body.size() >= 3) {
    std::vector<HallPart> parts;
    for (std::size_t i = 3; i + 2 < body.size(); i += 3)
      parts.push_back({static_cast<std::uint8_t>(body[i]), static_cast<std::uint8_t>(body[i + 1]),
                       static_cast<std::uint8_t>(body[i + 2])});
    return Answer{"hall: layout submitted " + ToHex(body),
                  {{0, kHallCode, BodyWriter().U8(kBuildResult).U8(1).Body(), "hall: layout accepted (180/6/1)"},
                   {100, kHallCode, LayoutBody(parts), "hall: the new floor laid out (180/8)"}}};
  }
  // The empty step list still counts as an answer, so the note is reported although nothing is
  // sent.
  if (sub == kLeave) return Answer{"hall: editor left", {}};
  return std::nullopt;
}

}  // namespace xv::test_server::hall_scene
