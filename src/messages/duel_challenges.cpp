/*
 * Turns the server's duel messages into a timed question or a notice. An invitation looks up the
 * inviter's name, builds the question around it, notes the duel kind on the command form and hands
 * the answer callback to the timed question port. An outcome becomes a notice and, while the own
 * challenge is waiting, ends that wait. Both paths begin by reading a player id.
 */
#include "messages/duel_challenges.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/battle_activity.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_group.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kSingleInvitation = 33, kSingleOutcome = 34, kTeamInvitation = 35, kTeamOutcome = 36;
constexpr std::uint16_t kLifeAndDeathArena = 2807;
constexpr int kInvitationSeconds = 60, kInvitationCancelLeft = 100;

// The id arrives as an unsigned double word, so a value from 0x80000000 up turns negative in the
// cast and raises RangeError; the sub-code serves just the error text.
std::int32_t ReadId(BodyCursor& in, std::uint8_t subCode) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("message 169/" + std::to_string(subCode) + ": negative player id");
  return id;
}

// Map 0 stands for no scene; it cannot match the arena's 2807, so the extra text is left out.
std::uint16_t CurrentMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

void HandleInvitation(std::uint8_t subCode, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t inviter = ReadId(in, subCode);
  const std::optional<Bytes> name = KnownPlayerName(inviter);
  // An inviter without a known name ends the message before the form or a window is touched.
  if (!name) return;
  Bytes text = *name;
  if (subCode == kSingleInvitation) {
    text += "邀请你单人切磋"_gbk;
    if (CurrentMap() == kLifeAndDeathArena) text += "，需扣除一张生死帖"_gbk;
    CommandForm().DuelKind = 0;
  } else {
    const Tqe_GroupManager* groups = GroupManager();
    if (const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr)
      text += group->MemberCount >= 1 ? "邀请你团体切磋"_gbk : "邀请你单人切磋"_gbk;
    CommandForm().DuelKind = 1;
  }
  if (IsMerchantProfession(OwnProfession())) return;
  if (Ports().askTimed) Ports().askTimed(inviter, text, kInvitationSeconds, kInvitationCancelLeft, AnswerDuelInvitation);
  if (PortSays(Ports().serviceListShown)) CallPort(Ports().closeServiceList);
}

// The outcome's notice: the texts of outcomes 1..9 after the player's name (where they take it).
struct OutcomeText {
  bool named;
  std::string_view text;
};
constexpr std::array<OutcomeText, 9> kOutcomes{{{true, "不同意切磋"_gbk},
                                                {true, "不在线上"_gbk},
                                                {true, "切磋叫战开关关闭"_gbk},
                                                {true, "取消切磋"_gbk},
                                                {false, "对方状态忙碌中,稍后再试"_gbk},
                                                {false, "开战"_gbk},
                                                {true, "没有生死帖，不能进行生死擂台"_gbk},
                                                {true, "取消比武"_gbk},
                                                {true, "不同意比武"_gbk}}};

void HandleOutcome(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = ReadId(in, subCode);
  const std::uint8_t outcome = in.Byte();
  // Outcome codes start at 1 and the table at 0, so outcome 6 reads entry 5, which takes no name.
  // Codes 0 and 10 upwards show no notice but still reach the waiting check below.
  if (outcome >= 1 && static_cast<std::size_t>(outcome) <= kOutcomes.size()) {
    const OutcomeText& entry = kOutcomes[outcome - 1];
    Bytes text = entry.named ? KnownPlayerName(player).value_or(Bytes{}) : Bytes{};
    text += entry.text;
    Notice(text);
  }
  // The question is cancelled just for a waiting own challenge; the flag is cleared with it, so a
  // repeated outcome does not cancel again.
  if (!ctrl.Families.DuelWaiting) return;
  CallPort(Ports().cancelTimedQuestion);
  ctrl.Families.DuelWaiting = false;
}

}  // namespace

void RegisterDuelChallengeSubCodes(SubCodeRouter& router) {
  // The lambda copies the code because the handler runs after the loop variable is gone.
  for (const std::uint8_t code : {kSingleInvitation, kTeamInvitation})
    router.Register(code, [code](Tqe_StageCtrl&, std::string_view body) { HandleInvitation(code, body); });
  for (const std::uint8_t code : {kSingleOutcome, kTeamOutcome})
    router.Register(code, [code](Tqe_StageCtrl& ctrl, std::string_view body) { HandleOutcome(ctrl, code, body); });
}

}  // namespace xv
