/*
 * Decides whether a menu number may act now, by running a fixed chain of checks over a snapshot of
 * the game's state. CheckCommand translates the number first and then compares only the translated
 * one with the range tables, so every number in those tables is a command number, not a menu
 * number. The first check that fails ends the chain and settles which notice is given, or none.
 * Two callbacks in the state are called midway, so moving a check across them changes when they
 * run. The scene groups serve both this chain and outside callers through InSceneGroup.
 */
#include "screens/command_restrictions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "core/gbk_text.h"
#include "screens/command_menu_tables.h"

namespace xv {
namespace {

struct CommandNumberRange {
  std::int32_t low, high;
};

// Both ends of a range belong to it, so {2700, 2700} matches exactly one scene.
bool InRanges(std::span<const CommandNumberRange> ranges, std::int64_t n) {
  return std::any_of(ranges.begin(), ranges.end(), [n](const CommandNumberRange& r) { return n >= r.low && n <= r.high; });
}

constexpr CommandNumberRange kSpecialScenes[] = {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}};
constexpr CommandNumberRange kQuietScenes[] = {{17004, 17004}, {17011, 17090}};
constexpr CommandNumberRange kTournamentScenes[] = {{64, 64}, {1744, 1744}, {1755, 1755}};
constexpr CommandNumberRange kNoCommandScenes[] = {
    {1206, 1206}, {2106, 2106}, {2206, 2206}, {2446, 2446}, {2505, 2505}, {3102, 3102}, {4103, 4103},
    {4306, 4306}, {4385, 4385}, {5102, 5102}, {5202, 5202}, {6460, 6462}, {17108, 17108}};
constexpr CommandNumberRange kOrganisationHalls[] = {{2885, 2885}, {9141, 9141}, {9601, 9613}, {9701, 9705}, {9711, 9713}};
// The same ranges as kOrganisationHalls without 2885 and 9141; a change to a shared range has to
// be made in both.
constexpr CommandNumberRange kOrganisationHallsInner[] = {{9601, 9613}, {9701, 9705}, {9711, 9713}};
constexpr CommandNumberRange kPlayerHomes[] = {{21000, 21009}, {22000, 22006}, {23001, 24500}};
constexpr CommandNumberRange kArena[] = {{2700, 2700}};
constexpr CommandNumberRange kPrisonScene[] = {{1802, 1802}};
constexpr CommandNumberRange kPrivateFightFree[] = {{1706, 1721}};
constexpr CommandNumberRange kPort[] = {{66, 66}};
constexpr CommandNumberRange kInns[] = {{1309, 1310}, {2822, 2823}, {3309, 3310}, {3320, 3321}};
constexpr CommandNumberRange kNoAttackScenes[] = {
    {1312, 1312}, {1315, 1315}, {2804, 2804}, {2827, 2827}, {3312, 3312}, {3315, 3315},
    {8107, 8107}, {8116, 8117}, {8122, 8122}, {10710, 10713}};

struct SceneGroupRow {
  SceneGroup group;
  std::span<const CommandNumberRange> scenes;
  std::string_view notice;
};

constexpr std::string_view kSpecialSceneNotice = "特殊场景不能使用此指令"_gbk;

// Rows must stand in the order of the SceneGroup enum, because SceneGroupRowOf indexes by the
// enum's value and does not look at the row's group field. A new group needs its row at the
// matching place and a larger array size.
const std::array<SceneGroupRow, 13> kSceneGroups{{
    {SceneGroup::Special, kSpecialScenes, kSpecialSceneNotice},
    {SceneGroup::Quiet, kQuietScenes, {}},
    {SceneGroup::Tournament, kTournamentScenes, {}},
    {SceneGroup::NoCommand, kNoCommandScenes, "此场景不能使用此指令"_gbk},
    {SceneGroup::OrganisationHall, kOrganisationHalls, "总坛内无法战斗"_gbk},
    {SceneGroup::OrganisationHallInner, kOrganisationHallsInner, "总坛内无法战斗"_gbk},
    {SceneGroup::PlayerHome, kPlayerHomes, "玩家的家内无法战斗"_gbk},
    {SceneGroup::Arena, kArena, "比武场内只能切磋"_gbk},
    {SceneGroup::Prison, kPrisonScene, "监狱内无法战斗"_gbk},
    {SceneGroup::PrivateFightFree, kPrivateFightFree, "此处不能私自战斗"_gbk},
    {SceneGroup::Port, kPort, "港口禁止战斗"_gbk},
    {SceneGroup::Inn, kInns, "客栈内无法攻击"_gbk},
    {SceneGroup::NoAttack, kNoAttackScenes, "该场景无法攻击"_gbk},
}};

const SceneGroupRow& SceneGroupRowOf(SceneGroup group) { return kSceneGroups[static_cast<std::size_t>(group)]; }

// Numbers that still run in a battle.
constexpr CommandNumberRange kBattleCommands[] = {{1000, 1007}, {1010, 1010}, {2002, 2003}, {3002, 3002}};
// Numbers a vehicle lets through inside the refused bands.
constexpr std::int32_t kVehicleExceptions[] = {2001, 2011, 2012, 2017};
// Commands 4000 to 5000 and those from 8000 up lie outside both bands, so a vehicle does not stop
// them.
constexpr CommandNumberRange kVehicleRefused[] = {{1011, 3999}, {5001, 7999}};

struct JailRefusal {
  std::int32_t number;
  std::string_view notice;
};
const std::array<JailRefusal, 4> kJailRefusals{{
    {2000, "被关在监狱内的玩家，不可使用战斗指令"_gbk},
    {2014, "被关在监狱内的玩家，不可使用抓拿公敌指令"_gbk},
    {8002, "被关在监狱内的玩家，不可使用拍卖指令"_gbk},
    {8004, "被关在监狱内的玩家，不可使用安全交易指令"_gbk},
}};
constexpr std::int32_t kPrisonMap = 1802;
// Translated numbers: 2024 is reached from menu number 2021, and 8008 from 8007.
constexpr std::int32_t kPrisonAllowed[] = {1008, 2023, 2024, 5003, 8008, 8011};

constexpr CommandNumberRange kMerchantRefused[] = {{1005, 1005}, {2000, 2016}, {2019, 2020}, {3000, 3011}, {8000, 8000}};

constexpr CommandNumberRange kTransferSilent[] = {
    {1003, 1004}, {1006, 1006}, {1008, 1009}, {1012, 1012}, {2000, 2000}, {2003, 2006},
    {3004, 3006}, {3009, 3011}, {5000, 5028}};
constexpr std::int32_t kTransferSmallBandMap = 15049;

constexpr std::int32_t kChannelCycling = 1010;
constexpr std::int32_t kCasino = 2024;

bool IsOneOf(std::span<const std::int32_t> list, std::int32_t n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// An empty notice makes the refusal silent; the command stays 0.
CommandCheckResult Refuse(std::string_view notice = {}) { return {false, 0, Bytes(notice)}; }

}  // namespace

bool InSceneGroup(SceneGroup group, std::int32_t scene) { return InRanges(SceneGroupRowOf(group).scenes, scene); }
std::string_view SceneGroupNotice(SceneGroup group) { return SceneGroupRowOf(group).notice; }
bool IsStaffId(std::int64_t id) { return id >= 71 && id <= 400; }
// This range lies wholly inside that of IsStaffId, so an id that passes here passes there too.
bool IsCombatExemptId(std::int64_t id) { return id >= 100 && id <= 300; }
bool IsMerchantCode(std::int32_t code) { return (code >= 11 && code <= 18) || (code >= 138 && code <= 145); }

CommandCheckResult CheckCommand(std::int32_t menuNumber, const CommandCheckState& s) {
  if (s.quizWindow || s.quizFlag == 1) return Refuse("「智力大挑战活动尚未结束」"_gbk);
  if (s.sectBattleWindow) return Refuse();
  // A number with no command, such as the drag number 3020, ends silently here, but an open quiz
  // has already given its notice.
  const std::optional<std::int32_t> translated = TranslateMenuNumber(menuNumber);
  if (!translated) return Refuse();
  const std::int32_t n = *translated;
  // The scene and jump checks take no account of the number, so they stop even kChannelCycling,
  // which several window checks below let through.
  if (InSceneGroup(SceneGroup::Special, s.sceneNumber)) return Refuse(kSpecialSceneNotice);
  if (InSceneGroup(SceneGroup::Quiet, s.sceneNumber)) return Refuse();
  if (s.motion == 4) return Refuse("轻功跳跃中,不得使用此指令"_gbk);
  if (s.modalMask && n != kChannelCycling) return Refuse();
  // Commands up to 1007 go on while the game room is open: 1007 passes, 1008 is refused and 1010
  // passes as the exception.
  if (n > 1007 && n != kChannelCycling && s.gameRoomWindow) return Refuse();
  if (s.selfPracticeWindow && n != kChannelCycling && n != kCasino) return Refuse();
  if (s.sceneMode == 10) return Refuse();
  if (n > 1007 && n != kChannelCycling && s.sceneMode == 3) return Refuse();
  // Asked after the window and scene checks, so a command they refuse never reaches the throttle.
  // The checks below can still refuse after it has agreed.
  if (s.allowAction && !s.allowAction()) return Refuse();
  if (s.sceneMode == 2 && !InRanges(kBattleCommands, n)) return Refuse("战斗中，不得执行本指令"_gbk);
  // Coma blocks from 71 upwards, and only commands 1011 to 4024 and 8000; at exactly 70 nothing is
  // refused.
  if (((n > 1010 && n < 4025) || n == 8000) && s.coma > 70) return Refuse("昏迷中......"_gbk);
  if (s.vehicle != 0 && InRanges(kVehicleRefused, n) && !IsOneOf(kVehicleExceptions, n)) {
    // Integer division drops the last two digits, so vehicles 500 to 699 get the ferry notice and
    // any other nonzero code the carriage notice.
    const int kind = s.vehicle / 100;
    if (kind == 5 || kind == 6) return Refuse("在渡轮上，不得执行本指令"_gbk);
    return Refuse("在马车上，不得执行本指令"_gbk);
  }
  // Refuses just the listed commands. It runs before the prison map's check, so when both apply,
  // command 2014 gets its own notice and not the general one.
  if (s.jailMap) {
    for (const JailRefusal& r : kJailRefusals)
      if (r.number == n) return Refuse(r.notice);
  }
  // Works the other way round from the jail list: on this map everything is refused except the
  // listed commands.
  if (s.mapNumber == kPrisonMap && !IsOneOf(kPrisonAllowed, n)) return Refuse("狱中不能使用任何指令"_gbk);
  // Runs even if the merchant or transfer check below then refuses, but not when a check above
  // did.
  if (s.clearMentorFlags) s.clearMentorFlags();
  if (IsMerchantCode(s.appearance) && InRanges(kMerchantRefused, n)) return Refuse("商人,不能使用此指令"_gbk);
  if (s.transferMode && !s.transferCompleted) {
    // The band starts later on this one map, so commands 2008 to 2012 pass there during a transfer
    // and are refused elsewhere.
    const CommandNumberRange band = s.mapNumber == kTransferSmallBandMap ? CommandNumberRange{2013, 2025} : CommandNumberRange{2008, 2025};
    if (InRanges(kTransferSilent, n) || (n >= band.low && n <= band.high)) return Refuse();
  }
  return {true, n, {}};
}

}  // namespace xv
