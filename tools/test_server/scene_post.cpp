/*
 * Grants the woodcutter's services one after another and answers the requests they lead to.
 * TalkAnswer picks the service from a running counter, the only state kept. AnswerRequest builds
 * its replies from the request's bytes and fixed sample values, so it answers a request whether or
 * not the matching service was granted before.
 */
#include "test_server/scene_post.h"

#include <iterator>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/mail_bodies.h"
#include "fixture_writers/own_notice_bodies.h"
#include "fixture_writers/post_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_post.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::post_scene {
namespace {

constexpr std::uint8_t kResults = 26, kJobPay = 72, kJobItem = 76, kJobLists = 77, kNotices = 93;
constexpr std::uint8_t kConsigned = 14, kMailSent = 3, kNoNewMail = 5, kMailNotice = 63;
constexpr int kBirdMs = 200;
constexpr std::uint32_t kEscortRewards[] = {800, 1500, 2000};
constexpr std::uint32_t kPostRewards[] = {300, 1200};

std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Low word first: 0x20 0x03 0x00 0x00 gives 800. Four bytes must be there from at on.
std::uint32_t DWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(WordAt(b, at)) | static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16;
}

// The count lives as long as the process and Scene does not reset it, so a new world entry goes on
// with the service after the last one granted.
int& Talks() {
  static int talks = 0;
  return talks;
}

SceneStep JobItemGiven(std::uint16_t id) {
  return {0, kJobItem, fixture::EscortGoodsBody(id, 0, 1, 1000), "post: the job item " + std::to_string(id) + " given (76)"};
}

// Both kinds of job get this same pay, whichever reward was listed.
SceneStep JobPaid() { return {0, kJobPay, fixture::JobRewardBody(1300, 10, 1), "post: the job paid (72)"}; }

}  // namespace

// The mail waiting lands the mail bird, which the player needs to write a letter.
ServerScene Scene() { return {std::string(kName), {{kBirdMs, kMailNotice, fixture::MailNoticeBody(0, 1), "post: mail waits (63)"}}}; }

std::vector<items_scene::WorldItem> PostItems() { return {{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The effects must be numbered in a row from kSamplePostEffect, in the order of the services.
  // With five services the fifth talk gets offset 4 and the sixth starts again at 0.
  const int effect = sample::kSamplePostEffect + Talks() % static_cast<int>(std::size(sample::kSamplePostServices));
  // Talks to other events have returned above, so they do not use up a turn.
  ++Talks();
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  Answer a;
  switch (code) {
    case 0x40: {
      if (b.empty()) return std::nullopt;
      const auto kind = static_cast<std::uint8_t>(b[0]);
      a.note = "post: escort jobs of kind " + std::to_string(kind) + " asked (0x40)";
      // The kind asked for is sent back in the list, while the three rewards stay the same for any
      // kind.
      a.steps.push_back({0, kJobLists, fixture::JobListsBody(kind, {std::begin(kEscortRewards), std::end(kEscortRewards)}),
                         "post: the escort jobs (77/" + std::to_string(kind) + ")"});
      return a;
    }
    case 0x3B:
      a.note = "post: the post office's jobs asked (0x3B)";
      a.steps.push_back({0, kJobLists, fixture::JobListsBody(1, {std::begin(kPostRewards), std::end(kPostRewards)}),
                         "post: the post office's jobs (77/1)"});
      return a;
    case 0x43: {
      // Kind byte and 32-bit value are read; the remaining four bytes are only required to be
      // there.
      if (b.size() < 9) return std::nullopt;
      const auto kind = static_cast<std::uint8_t>(b[0]);
      a.note = "post: a job of " + std::to_string(DWordAt(b, 1)) + " taken (0x43 " + std::to_string(kind) + ")";
      // Kind 1 is the post office's, the same number its job list is sent with; any other kind
      // gets the escort item.
      a.steps.push_back(JobItemGiven(kind == 1 ? sample::kSamplePostJobItem : sample::kSampleEscortJobItem));
      return a;
    }
    case 0x41:
    case 0x3C:
      if (b.size() < 9) return std::nullopt;
      // Both codes share the body check and the pay; the code only changes the report.
      a.note = "post: the job item " + std::to_string(WordAt(b, 0)) + " handed in (" + (code == 0x41 ? "0x41" : "0x3C") + ")";
      a.steps.push_back(JobPaid());
      return a;
    case 0x3D: {
      // The body is a length byte, that many bytes of text and six item bytes. With a length of 4
      // it needs 11 bytes and the item starts at 5. The empty test must come first, as the length
      // is read from b[0].
      if (b.empty() || b.size() < 1u + static_cast<std::uint8_t>(b[0]) + 6) return std::nullopt;
      const std::size_t n = static_cast<std::uint8_t>(b[0]);
      const std::string_view item = b.substr(1 + n, 6);
      a.note = "post: " + std::to_string(static_cast<std::uint8_t>(item[5])) + " of " + std::to_string(WordAt(item, 0)) +
               " consigned (0x3D)";
      // The count, last of the six item bytes in the request, moves to the front in the reply,
      // ahead of the other five.
      a.steps.push_back({0, kResults, Bytes(1, static_cast<char>(kConsigned)) + Bytes(item.substr(5, 1)) + Bytes(item.substr(0, 5)),
                         "post: consigned (26/14)"});
      return a;
    }
    case 0xC1:
      if (b.size() >= 3 && b[0] == 1 && b[1] == 3) {
        a.note = "post: the storage refreshed for " + std::to_string(static_cast<std::uint8_t>(b[2])) + " places (0xC1 1 3)";
        // The same two rewards are listed however many places were asked for.
        a.steps.push_back({0, kNotices,
                           fixture::RewardListBody(1, {{501, 0, sample::kSampleStallGoods, 2}, {502, 0, sample::kSampleStallGoods, 5}}),
                           "post: the rewards (93/1/1)"});
        return a;
      }
      if (b.size() >= 7 && b[0] == 1 && b[1] == 2) {
        // The claimed key is repeated in the answer without being compared with the listed
        // rewards.
        const std::uint32_t key = DWordAt(b, 2);
        a.note = "post: the reward " + std::to_string(key) + " claimed (0xC1 1 2)";
        a.steps.push_back({0, kNotices, fixture::ClaimResultBody(key), "post: the claim (93/1/3)"});
        return a;
      }
      return std::nullopt;
    case 0x38:
      a.note = "post: the mailbox fetched (0x38)";
      a.steps.push_back({0, kResults, Bytes(1, static_cast<char>(kNoNewMail)), "post: no new mail (26/5)"});
      return a;
    case 0x37: {
      // Only a first byte of 0xFF is taken as a letter here; the second byte is the number of
      // names.
      if (b.size() < 2 || static_cast<std::uint8_t>(b[0]) != 0xFF) return std::nullopt;
      const std::size_t count = static_cast<std::uint8_t>(b[1]);
      std::string names;
      std::size_t at = 2;
      // Each name follows its own length byte: 2 "AB" 1 "C" becomes "AB,C". The test on at stops
      // the loop when the count promises more names than the body holds, and substr shortens a
      // name that runs past the end.
      for (std::size_t i = 0; i < count && at < b.size(); ++i) {
        const std::size_t n = static_cast<std::uint8_t>(b[at]);
        names += std::string(i ? "," : "") + std::string(b.substr(at + 1, n));
        at += 1 + n;
      }
      a.note = "post: a letter to " + names + " sent (0x37 0xFF)";
      // The result carries the joined names after its sub-code, not the request's length-prefixed
      // ones.
      a.steps.push_back({0, kResults, Bytes(1, static_cast<char>(kMailSent)) + names, "post: the letter sent (26/3)"});
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::post_scene
