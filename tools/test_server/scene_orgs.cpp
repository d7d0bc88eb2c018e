/*
 * Plays the life of an organisation in two halves. OrgsScene queues timed notices that set up the
 * other player, the organisation and the log texts; the answer functions then react to the
 * player's own requests and talk. They share no changing state, so a repeated request gets the
 * same windows again. The member's id and the organisation's id tie the two halves together.
 */
#include "test_server/scene_orgs.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/org_bodies.h"
#include "fixture_writers/own_notice_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server {

ServerScene OrgsScene(std::uint32_t ownId) {
  using namespace orgs_scene;
  using fixture::BodyWriter;
  // The other player stands 150 to the side of the start position. His name returns in the member
  // list, the invitation and the board below, so a change of it belongs in all of them.
  fixture::ManFields member;
  member.x = play::kStartX + 150;
  member.y = play::kStartY;
  member.direction = 2;
  member.name = fixture::Gbk("帮众甲");
  ServerScene scene{kName, {}};
  // Appends to the scene by reference and moves the body in; a step's place in the list is
  // therefore the order of these calls, which also run in rising time.
  const auto step = [&scene](int ms, std::uint8_t code, Bytes body, const char* note) {
    scene.steps.push_back({ms, code, std::move(body), note});
  };
  // The member must be on the map before the grade change at 300 ms, which names him by the same
  // id.
  step(100, 2, BodyWriter().U32(kMemberId).U16(play::kStartMap).Raw(fixture::ManRecordFull(member)).Body(),
       "orgs: 20041 comes onto the map");
  step(200, 79, fixture::OrgFoundedBody(ownId, kOrgId, "青龙帮"), "orgs: organisation 1 founded");
  step(300, 81, fixture::GradeChangeBody(kMemberId, 2, kOrgId), "orgs: 20041 takes grade 2");
  step(400, 82, fixture::MoneyLeftBody(kOwnMoney, kOrgMoney), "orgs: money left");
  // The system texts of kinds 5..12, which fill the second log with its kinds 21..28.
  static constexpr const char* kSystemTexts[] = {"组织公告：今晚集合", "组织讯息：新人加入", "城战讯息：报名开始",
                                                 "战场讯息：双方就位", "系统讯息：维护预告", "拍卖讯息：珍品上架",
                                                 "活动讯息：灯会开幕", "江湖传闻：高手出没"};
  int kind = 5;
  for (const char* text : kSystemTexts) {
    // The kind also spaces the texts 20 ms apart: kind 5 comes at 500 + 100 = 600 ms and kind 12
    // at 740 ms, after the money at 400 ms.
    step(500 + 20 * kind, kSystemTextCode, BodyWriter().U8(static_cast<std::uint8_t>(kind)).Raw(fixture::Gbk(text)).Body(),
         "orgs: system text");
    ++kind;
  }
  return scene;
}

std::optional<orgs_scene::Answer> orgs_scene::AnswerRequest(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kListRequest = 140, kInfoRequest = 0x51, kRulesUpdate = 0x46;
  std::string hex;
  // The loop variable is an unsigned char so that a byte from 0x80 up cannot give a negative
  // index. Each byte becomes two digits: 0x0A is written as "0A".
  for (unsigned char c : body) hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
  const std::vector<fixture::OrgMemberSpec> members = {{"帮主", 1, "龙头"}, {"帮众甲", 2, "护法"}};
  const auto rank = [&members] { return fixture::GradeWindowBody(1, 2, 3, members); };
  const auto rules = [] { return fixture::RuleWindowBody({{1, "同心协力"}, {2, "不得内斗"}}); };
  // The size is tested before body[0] is read, and the range 2..4 ensures that exactly one of the
  // three windows below is added.
  if (code == kInfoRequest && body.size() == 1 && body[0] >= 2 && body[0] <= 4) {
    Answer answer{"orgs: message 81 " + hex + " answered", {}};
    if (body[0] == 2) answer.steps.push_back({0, 88, rank(), "orgs: rank window"});
    if (body[0] == 3) answer.steps.push_back({0, 89, rules(), "orgs: rules window"});
    if (body[0] == 4) answer.steps.push_back({0, 92, fixture::OnlineMembersBody(members), "orgs: members on line"});
    return answer;
  }
  // Saved rules bring another organisation's invitation (84), which the player then answers.
  if (code == kRulesUpdate) {
    Answer answer{"orgs: message 70 " + hex + " rules saved", {}};
    fixture::InvitationSpec spec{"白虎堂", {"帮众甲"}, 12, 34, 5'000'000'000, {"守望相助", "不得内斗"}};
    answer.steps.push_back({100, 84, fixture::InvitationBody(kMemberId, spec), "orgs: invitation"});
    return answer;
  }
  // Board requests must be tried before the next line, which turns away whatever is not the list
  // request.
  if (auto board = AnswerBoardRequest(code, body)) return board;
  if (code != kListRequest) return std::nullopt;
  Answer answer{"orgs: message 140 " + hex + " answered with the war news", {}};
  answer.steps.push_back({0, 173, fixture::OrgWarNewsBody({"玄武门", "朱雀楼"}, "白虎堂", "青龙帮", "", 100), "orgs: war news"});
  return answer;
}

std::optional<orgs_scene::Answer> orgs_scene::AnswerBoardRequest(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kBoardRequest = 0x56;
  if (code != kBoardRequest || body.size() != 1) return std::nullopt;
  // Requests 2..8 and 12..39 ask for boards 1..7 and 11..38.
  const auto request = static_cast<std::uint8_t>(body[0]);
  // The board's kind is one below the request: request 2 asks for board 1 and request 39 for board
  // 38. The same kind goes into the report and the body, while the rows are the same for every
  // board.
  const auto kind = static_cast<std::uint8_t>(request - 1);
  Answer answer{"orgs: message 86 asks for board " + std::to_string(kind), {}};
  answer.steps.push_back({0, 57,
                          fixture::TopTenBody(kind, {{"金万两", 5'000'000'000}, {"钱多多", 1'234'567}, {"白虎", 88'000},
                                                     {"帮众甲", 500}}),
                          "orgs: top-ten board"});
  return answer;
}

std::vector<Bytes> orgs_scene::TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleBillboardEffect)).Body())};
}

}  // namespace xv::test_server
