/*
 * Turns sub-codes 12..24 of message 169 into notices, calls to the tournament window and entries
 * of the scene's HeroRolePicks table. RegisterNpcTournamentSubCodes gives the router a handler for
 * each sub-code, and the handlers that parse a body read it front to back through a BodyCursor.
 * Window work goes through the function slots of ContestPortSet(), which are tested before the
 * call, so an unfilled slot drops that step quietly. Sub-codes 21 and 24 fill the table; 22 only
 * changes the role of players it finds there.
 */
#include "messages/npc_tournament_answers.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/hero_roles.h"
#include "messages/contest_ports.h"
#include "messages/family_common.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kSignUpResult = 12, kDeleteResult = 13, kFirstView = 14, kLastView = 19, kSeasonCount = 20,
                       kLineUp = 21, kRolesHeld = 22, kRoleTaken = 23, kLineUpAfresh = 24;
constexpr int kRoleCount = 36;

using Texts = std::initializer_list<std::pair<std::uint8_t, std::string_view>>;

// A code without a pair shows nothing. The loop does not stop at a match, so a code listed twice
// would show both texts.
void NoticeByCode(std::uint8_t code, Texts texts) {
  for (const auto& [value, text] : texts)
    if (value == code) Notice(text);
}

void HandleSignUpResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  NoticeByCode(in.Byte(), {{1, "非报名时间"_gbk},
                           {2, "报名成功"_gbk},
                           {3, "报名额满"_gbk},
                           {4, "有队友已报过名"_gbk},
                           {5, "资格不符小队非五人"_gbk},
                           {6, "小队名字已有人使用"_gbk}});
}

void HandleDeleteResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  NoticeByCode(in.Byte(), {{1, "非报名时间"_gbk}, {2, "删除成功"_gbk}, {3, "找不到"_gbk}, {4, "人数不对"_gbk}});
}

// The six views share one port, so the sub-code travels along and the body is passed on unparsed.
void HandleView(std::uint8_t subCode, std::string_view body) {
  if (const auto& show = ContestPortSet().showNpcRace) show(subCode, body);
}

void HandleSeasonCount(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t held = in.Word();
  const std::uint16_t second = in.Word();
  std::vector<Bytes> lines;
  lines.push_back(Bytes("已经办 "_gbk) + Bytes(std::to_string(held)) + Bytes("几届"_gbk));
  lines.push_back(Bytes("  第"_gbk) + Bytes(std::to_string(second)) + Bytes("几届"_gbk));
  if (in.Remaining() > 0) lines.emplace_back("前八强名单"_gbk);
  while (in.Remaining() > 0) {
    // Each name follows its own length byte. A length of 0 gives a line with the bare prefix and
    // still consumes one byte, so the loop ends.
    const std::uint8_t size = in.Byte();
    lines.push_back(Bytes("队员: "_gbk) + Bytes(in.Bytes(size)));
  }
  if (const auto& set = ContestPortSet().setNpcRaceLines) set(std::move(lines));
}

Tqe_SceneCtrl::HeroRolePick ReadPick(BodyCursor& in, std::uint8_t subCode) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  // Ids from 0x80000000 up turn negative in the cast and are refused before they reach the table.
  if (id < 0) throw RangeError("message 169/" + std::to_string(subCode) + ": negative player id");
  return {id, in.Byte()};
}

// Entries from 1 on; an 11th record ends the message (the entries written stay). The count of
// records whose player id is not 0.
int FillLineUp(std::string_view body, std::uint8_t subCode) {
  // Without a scene the records are still read and counted, so the result stays the same and only
  // the writing is skipped.
  Tqe_SceneCtrl* scene = SceneCtrl();
  BodyCursor in(body);
  int entry = 0, players = 0;
  while (in.Remaining() > 0) {
    // Counting up before the test puts the first record at index 1; index 0 is not written here.
    // Ids 7, 0 and 9 fill entries 1..3 and return 2.
    if (++entry > 10) throw RangeError("message 169/" + std::to_string(subCode) + ": more than 10 records");
    const Tqe_SceneCtrl::HeroRolePick pick = ReadPick(in, subCode);
    if (pick.CharacterId != 0) ++players;
    if (scene != nullptr) scene->HeroRolePicks[static_cast<std::size_t>(entry)] = pick;
  }
  return players;
}

void HandleLineUp(Tqe_StageCtrl&, std::string_view body) {
  // The table is filled before the window check, so an open role choice does not keep the new
  // line-up out.
  const int players = FillLineUp(body, kLineUp);
  const ContestPorts& ports = ContestPortSet();
  if (ports.roleChoiceExists && ports.roleChoiceExists()) return;
  // Exactly one player in the line-up passes 1; none, or two to ten, pass 0.
  if (ports.openRoleChoice) ports.openRoleChoice(players == 1 ? 1 : 0);
}

void HandleRolesHeld(Tqe_StageCtrl&, std::string_view body) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t role = in.Byte();
    if (scene == nullptr) continue;
    // A record of a player the table does not hold is skipped.
    for (std::size_t entry = 1; entry <= 10; ++entry)
      if (scene->HeroRolePicks[entry].CharacterId == id) {
        scene->HeroRolePicks[entry].HeroRole = role;
        break;
      }
  }
}

void HandleRoleTaken(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t role = in.Byte();
  if (role < 1 || role > kRoleCount) throw RangeError("message 169/23: hero role " + std::to_string(role) + " outside 1..36");
  Notice(Bytes("选择 "_gbk) + HeroRoleName(role) + Bytes("失败,已有人使用"_gbk), 2);
}

void HandleLineUpAfresh(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  // Emptying the whole table first keeps players of an earlier, longer line-up from surviving:
  // three records after ten leave entries 4..10 empty, whereas sub-code 21 would leave them as
  // they were.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->HeroRolePicks = {};
  FillLineUp(in.Rest(), kLineUpAfresh);
}

}  // namespace

// The features that fill the slots and the handlers that call them share this one object, created
// on the first call.
ContestPorts& ContestPortSet() {
  static ContestPorts ports;
  return ports;
}

void ResetContestPorts() { ContestPortSet() = {}; }

// The roles' names are the program's own table; until it holds the real names each role is
// named by its number.
Bytes HeroRoleName(int role) {
  if (role < 1 || role > kHeroRoles) return Bytes(std::to_string(role));
  return Bytes(HeroRoleNames[role]);
}

void RegisterNpcTournamentSubCodes(SubCodeRouter& router) {
  router.Register(kSignUpResult, HandleSignUpResult);
  router.Register(kDeleteResult, HandleDeleteResult);
  // The sub-code is captured by value because the stored handlers outlive the loop variable.
  for (std::uint8_t code = kFirstView; code <= kLastView; ++code)
    router.Register(code, [code](Tqe_StageCtrl&, std::string_view body) { HandleView(code, body); });
  router.Register(kSeasonCount, HandleSeasonCount);
  router.Register(kLineUp, HandleLineUp);
  router.Register(kRolesHeld, HandleRolesHeld);
  router.Register(kRoleTaken, HandleRoleTaken);
  router.Register(kLineUpAfresh, HandleLineUpAfresh);
}

}  // namespace xv
