/*
 * Builds two independent scenes around the same player id: one brings him onto the map and marks
 * him, the other reports where a search found him. Both are fixed step lists and answer no
 * requests.
 */
#include "test_server/scene_marks.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "test_server/play_mode.h"

namespace xv::test_server::marks_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kManComes = 2, kActivity = 50, kOneMark = 110, kTitleMessage = 150, kManMarks = 167,
                       kMiscFeature = 190, kPersonFound = 17, kTitleNumber = 2;

}  // namespace

ServerScene Scene() {
  fixture::ManFields man;
  man.x = 1120;
  man.y = 900;
  man.direction = 2;
  man.name = fixture::Gbk("路人丙");
  ServerScene scene{std::string(kName), {}};
  // The arrival carries his whole record. The three steps after it name him by id alone, so it is
  // timed 100 ms before them.
  scene.steps.push_back({200, kManComes,
                         BodyWriter().U32(kMarkedId).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                         "marks: 20011 comes onto the map"});
  scene.steps.push_back({300, kActivity, BodyWriter().U8(kOneMark).U32(kMarkedId).U8(kMark).Body(),
                         "marks: 20011's mark byte (50/110)"});
  scene.steps.push_back({300, kTitleMessage, BodyWriter().U32(kMarkedId).U16(kTitle).Body(), "marks: 20011's title (150)"});
  scene.steps.push_back({300, kManMarks, BodyWriter().U32(kMarkedId).U8(kTitleNumber).U8(kSkillTitle).Body(),
                         "marks: 20011's title number (167)"});
  return scene;
}

// No arrival is sent here, just the search result. The coordinates are 16-bit constants but go out
// as four bytes each, so the body is 1 + 4 + 2 + 4 + 4 = 15 bytes.
ServerScene FoundScene() {
  return {std::string(kFoundName),
          {{300, kMiscFeature,
            BodyWriter().U8(kPersonFound).U32(kMarkedId).U16(play::kStartMap).U32(kFoundX).U32(kFoundY).Body(),
            "found: the person search finds 20011 on the sample map (190/17)"}}};
}

}  // namespace xv::test_server::marks_scene
