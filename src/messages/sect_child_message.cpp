/*
 * Owns the router for the sect and child message and handles three of its sub-codes, each of which
 * leads to a question for the player. Founding a sect runs through two of them: other players are
 * asked for support, and the founder is told the vote and, with enough votes, asked for a name.
 * Registration must run before messages arrive, since it fills the router and connects it to the
 * message code.
 */
#include "messages/sect_child_message.h"

#include <string>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "messages/child_messages.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/sect_messages.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kFoundingSupportSeconds = 60;
constexpr int kFoundingVotesNeeded = 10;

// Built on first use, so registering and routing share one table whatever the start-up order.
SubCodeRouter& SectAndChildTable() {
  static SubCodeRouter router;
  return router;
}

std::uint32_t SectFieldDWord(std::string_view body) {
  RequireBodyBytes(body, 4, kSectAndChildMessageCode);
  TNetCommon_Read in;
  in.SetBuffer(body);
  return in.ReadDWord();
}

std::uint16_t SectFieldWord(std::string_view body) {
  RequireBodyBytes(body, 2, kSectAndChildMessageCode);
  TNetCommon_Read in;
  in.SetBuffer(body);
  return in.ReadWord();
}

void AskFoundingSupport(Tqe_StageCtrl&, std::string_view body) {
  const auto founder = static_cast<std::int32_t>(SectFieldDWord(body));
  const std::optional<Bytes> name = KnownPlayerName(founder);
  // With an unknown founder or no timed-question port the request is dropped and no answer is
  // given.
  if (!name || !Ports().askTimed) return;
  Ports().askTimed(founder, *name + Bytes("要求你要不要支持创派"_gbk), kFoundingSupportSeconds, -1,
                   [](bool ok, std::int32_t tag) {
                     // The stage is fetched again because the answer comes later than the call
                     // that asked; if it is gone by then, the answer is dropped. The tag brings
                     // back the founder's id.
                     if (Tqe_StageCtrl* stage = StageCtrl())
                       stage->OnSupportFoundingAnswer(ok, static_cast<std::uint32_t>(tag));
                   });
  CallPort(Ports().showTimedCountdown);
}

void ShowFoundingPoll(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint16_t votes = SectFieldWord(body);
  // Ten votes are enough: 9 ends with the refusal, 10 goes on to the sect's name.
  if (votes < kFoundingVotesNeeded) {
    Notice("同意你的票数不足，无法创派"_gbk);
    return;
  }
  Notice(Bytes("同意你的票数有"_gbk) + std::to_string(votes) + Bytes("票，恭喜你可以创派了"_gbk));
  ctrl.AskSectName();
}

void AskChildName(Tqe_StageCtrl& ctrl, std::string_view body) { ctrl.AskChildName(SectFieldWord(body)); }

}  // namespace

SubCodeRouter& SectAndChildRouter() { return SectAndChildTable(); }

void HandleSectAndChild(Tqe_StageCtrl& ctrl, std::string_view body) { SectAndChildTable().RouteBody(ctrl, body); }

void RegisterSectAndChildHandlers() {
  SubCodeRouter& table = SectAndChildTable();
  table.Register(kFoundingSupportAsked, AskFoundingSupport);
  table.Register(kFoundingPollResult, ShowFoundingPoll);
  table.Register(kChildNameAsked, AskChildName);
  RegisterSectRows(table);
  RegisterChildRows(table);
  // Connected last, so the router already has its rows when the first message is routed.
  RegisterServerMessageHandler(kSectAndChildMessageCode, HandleSectAndChild);
}

}  // namespace xv
