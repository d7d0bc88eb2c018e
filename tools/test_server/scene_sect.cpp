/*
 * Gives the character what the sect scene starts from in six messages sent at one time, then
 * answers sect requests by their first byte. Replies are built from constants, sample bodies or
 * the request's own bytes, and nothing is remembered: a deposit does not change the storage list
 * sent later. A request with a sub code unknown here is still reported, so no value is returned
 * just for another message code or an empty body. The notes give codes in decimal, so 161 is
 * kSectRequest.
 */
#include "test_server/scene_sect.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/sect_bodies.h"

namespace xv::test_server::sect_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kSectMessage = 191, kSectRequest = 0xA1;
constexpr std::uint8_t kGameDate = 51, kAttributes = 123, kSkillValues = 118, kSetArt = 128, kServices = 185;
constexpr int kStandingMs = 150;

}  // namespace

// The id is not needed, as the opening is the same for every character; AnswerRequest uses it when
// the sect is founded.
ServerScene Scene(std::uint32_t) {
  BodyWriter attributes;
  const std::pair<std::uint8_t, std::uint32_t> values[] = {{60, 6'000'000}, {61, 3'000}, {68, 3'000}, {43, 8'000'000}};
  for (const auto& [code, value] : values) attributes.U8(code).U8(0).U32(value);
  // Basic skills (group 100) inner force, dodging and parrying at level 80 (kind 1).
  BodyWriter skills;
  // The three records are written one after another into the same body, with no count in front.
  for (const std::uint8_t skill : {5, 12, 13}) skills.U8(100).U8(skill).U8(1).U8(0).U32(80);
  BodyWriter apprentices;
  apprentices.U8(26);
  // The ids run from 50001 to 50010; the 26 written before them is the message's sub code and
  // appears once.
  for (std::uint32_t i = 1; i <= 10; ++i) apprentices.U32(50000 + i).U8(2).Raw("ab");
  return {std::string(kName),
          {{kStandingMs, kGameDate, BodyWriter().U32(40000).U32(24000).Body(), "sect: online time (51)"},
           {kStandingMs, kAttributes, attributes.Body(), "sect: founder's values (123)"},
           {kStandingMs, kSkillValues, skills.Body(), "sect: the basic arts at 80 (118)"},
           {kStandingMs, kSetArt, BodyWriter().U16(10001).U16(1).U32(0).Body(), "sect: a self-made art (128)"},
           {kStandingMs, kServices, apprentices.Body(), "sect: ten apprentices (185/26)"},
           {kStandingMs, kSectMessage, BodyWriter().U8(36).U8(0).U8(0).U8(0).U8(150).Body(), "sect: support 150 (191/36)"}}};
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  if (code != kSectRequest || body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  const std::string_view rest = body.substr(1);
  Answer a;
  switch (sub) {
    case 31:
      a.note = "sect: founding support asked (161/31)";
      // The number sent is kVotes while the note says ten, so change them together.
      a.steps.push_back({0, kSectMessage, BodyWriter().U8(39).U16(kVotes).Body(), "sect: ten votes (191/39)"});
      return a;
    case 33:
      a.note = "sect: the vote time over (161/33)";
      return a;
    case 1:
      a.note = "sect: named (161/1)";
      // The bytes after the sub code are sent back unchanged behind the own id, the sect id and a
      // 5, so the founding carries what the player entered.
      a.steps.push_back({0, kSectMessage, BodyWriter().U8(1).U32(ownId).U16(kSectId).U8(5).Raw(rest).Body(), "sect: founded (191/1)"});
      return a;
    case 8:
      a.note = "sect: rules asked (161/8)";
      // The helper's block has its sub code put in front here. These prefixes are hexadecimal and
      // the notes decimal: 0x11 below is 17, and 0x1B is 27.
      a.steps.push_back({0, kSectMessage, Bytes(1, '\x06') + fixture::SectRulesBlock(fixture::SampleSectRules()), "sect: the rules (191/6)"});
      return a;
    case 19:
      a.note = "sect: storage asked (161/19)";
      a.steps.push_back({0, kSectMessage, Bytes(1, '\x11') + fixture::SectStorageList({{40805, 0, 0, 3}, {11001, 0, 0, 1}}),
                         "sect: the storage (191/17)"});
      return a;
    case 17: {
      a.note = "sect: deposit (161/17) " + std::to_string(rest.size()) + " bytes";
      // A short deposit keeps its report line but gets no reply; the count at 5 and 6 needs seven
      // bytes.
      if (rest.size() < 7) return a;
      const auto count = static_cast<std::uint16_t>(static_cast<std::uint8_t>(rest[5]) | static_cast<std::uint8_t>(rest[6]) << 8);
      // The first five bytes return as they came, followed by the count and a fixed 1000.
      a.steps.push_back({0, kSectMessage, BodyWriter().U8(15).Raw(rest.substr(0, 5)).U16(count).U32(1000).Body(), "sect: stored (191/15)"});
      return a;
    }
    case 9:
      a.note = "sect: status asked (161/9)";
      a.steps.push_back({0, kSectMessage, Bytes(1, '\x07') + fixture::SectStatusBody(fixture::SampleSectStatus()), "sect: the status (191/7)"});
      return a;
    case 7:
      a.note = "sect: duties (161/7) " + std::to_string(rest.size()) + " bytes";
      return a;
    case 20:
      a.note = "sect: skill points (161/20) " + std::to_string(rest.size()) + " bytes";
      return a;
    case 24:
      a.note = "sect: notes asked (161/24)";
      a.steps.push_back({0, kSectMessage, Bytes(1, '\x1B') + fixture::SectNotesBody({{"开派大典", "本门今日开山立派，诸位同门共勉。"}, {"练功时辰", "每日卯时于后山练功。"}}),
                         "sect: the notes (191/27)"});
      return a;
    case 25:
      a.note = "sect: notes (161/25) " + std::to_string(rest.size()) + " bytes";
      return a;
    default:
      // Sub code 40, for example, is reported as request 40 and gets no reply, which keeps
      // requests without a case visible in the report.
      a.note = "sect: request " + std::to_string(sub) + " (161)";
      return a;
  }
}

}  // namespace xv::test_server::sect_scene
