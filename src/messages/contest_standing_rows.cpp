/*
 * Decodes the contest sub-codes of message 169 and puts their values in the role, in the team and
 * prize tables, or on the screen as a notice, a ranking list or a window. RegisterContestSubCodes
 * binds each sub-code to a handler, which reads its fields in wire order from a cursor over the
 * body. The two tables outlive the messages: the team and prize handlers change them first and
 * then tell the windows through EventPortSet, where an unset port is skipped. Both ranking forms
 * gather their rows first and share ShowRanking.
 */
#include "messages/contest_standing_rows.h"

#include <span>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/qe_util.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kRankingScores = 149, kStanding = 150, kAllTeams = 170, kOneTeam = 171, kTeamLeft = 172,
                       kPrizes = 175, kPrizesClosed = 176, kAccumulatedKills = 192, kContestKills = 204,
                       kBestKills = 214, kRankingNotices = 215;
// BestKills stores 16-bit values while the wire sends 32 bits. Without this limit 65536 would be
// stored as 0.
constexpr std::uint16_t kMaxKillValue = 65535;

constexpr std::string_view kRankingTitle = "天下第一帮 - 举荐值排名"_gbk;
constexpr std::string_view kRankingColumns = "   名次      举荐值  组织名称"_gbk;
constexpr std::string_view kOwnOrgLabel = "所属组织"_gbk;
constexpr std::string_view kNoName = "-";
constexpr std::string_view kRowIndent = "   ";

// Indexed by the result byte of 215 part 2. Entry 1 ends in a colon because the handler appends a
// number to it.
constexpr std::array<std::string_view, 3> kVoteResults{"没有组织不能使用"_gbk, "使用成功，当前组织举荐值为："_gbk,
                                                      "不是投票时间"_gbk};
// The code of 215 part 3 is the index, 0..10, so the order of these texts is part of the protocol.
constexpr std::array<std::string_view, 11> kContestRefusals{
    "不是排名前三的组织"_gbk, "天下第一帮活动尚未开启"_gbk, "天下第一帮开始时间未到"_gbk, "实战经验不足"_gbk,
    "金钱不足"_gbk,           "不能组队"_gbk,               "没有组织"_gbk,               "不能参加战斗"_gbk,
    "没有帮派参与，活动结束"_gbk, "参战时间已过"_gbk,         "参战失败！"_gbk};
constexpr std::array<std::string_view, 3> kBattleTimes{"战斗还有10分钟结束"_gbk, "战斗还有5分钟结束"_gbk,
                                                      "战斗结束，接下来发送获胜组织的奖励"_gbk};

[[noreturn]] void RefuseContestRow(std::uint8_t sub, const char* what) {
  throw RangeError("message 169/" + std::to_string(sub) + ": " + what);
}

// An int32 field that the game keeps signed: 2^31 and above is refused.
std::int32_t SignedField(BodyCursor& in, std::uint8_t sub) {
  // The sign test works on the converted value: 0x7FFFFFFF passes, 0x80000000 turns negative and
  // is refused.
  const auto v = static_cast<std::int32_t>(in.DWord());
  if (v < 0) RefuseContestRow(sub, "a value of 2^31 or more");
  return v;
}

// A fixed-width short string: its length byte, capped at `room`, and the bytes it counts.
Bytes FixedShortString(BodyCursor& in, std::size_t room) {
  // The whole field is taken whatever its length byte says, so the cursor lands on the next field:
  // with room 16, a length of 3 still uses 17 bytes. The unsigned cast keeps a length byte such as
  // 200 from turning negative before the cap.
  const std::string_view field = in.Bytes(room + 1);
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), room);
  return Bytes(field.substr(1, n));
}

// "%-Ns": blanks after a shorter text, a longer one kept whole.
Bytes LeftAligned(std::string_view text, std::size_t width) {
  // Width is counted in bytes, and a GBK Chinese character takes two: the four characters of the
  // own-organisation label fill 8 bytes and get 2 blanks at width 10.
  Bytes out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// The name starts after 3 + 10 + 8 = 21 bytes as long as place and value fit their columns. The
// 64-bit value lets the unsigned figures of 149 and the signed ones of 215 both print unchanged.
Bytes RankingRow(std::string_view first, std::int64_t value, std::string_view name) {
  return Bytes(kRowIndent) + LeftAligned(first, 10) + LeftAligned(std::to_string(value), 8) + Bytes(name);
}

// The organisation's name, "-" for id 0 or an id no organisation holds.
Bytes OrgNameOf(std::uint16_t id) {
  const Tqe_OrgManager* orgs = OrgManager();
  if (id == 0 || orgs == nullptr) return Bytes(kNoName);
  const int index = orgs->IndexOfId(id);
  const Tqe_Organization* org = index >= 0 ? orgs->OrgAt(index) : nullptr;
  return org != nullptr ? org->Name : Bytes(kNoName);
}

// Prepares the shared list form for the ranking and returns it without rows and not yet shown;
// null when there is no form. The caller adds the lines and then calls ShowList.
TOds_Form* StartRanking() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return nullptr;
  if (list->Shown) list->CloseList();
  list->SetBounds(280, 150, 217, 353);
  list->PictureName = Bytes("amuse21");
  list->Header1 = Bytes(kRankingTitle);
  list->Header2 = Bytes(kRankingColumns);
  list->HeaderColour2 = 0xF800;
  list->HeaderColour1 = 31;
  // Drawn large the title is wider than the window, and the list's layout refuses it: the list
  // would never show. In the normal size it fits.
  list->LargeHeader = false;
  list->RowColour = 2113;
  list->RowLeft = 20;
  list->HeaderLeft2 = 20;
  return list;
}

// The rows are gathered first: a cut body shows no list.
void ShowRanking(std::vector<Bytes> rows, std::int64_t ownValue) {
  // The own organisation's row goes last, below the three places. Without a role the id is 0 and
  // the name becomes "-".
  rows.push_back(Bytes(kRowIndent) + LeftAligned(kOwnOrgLabel, 10) + LeftAligned(std::to_string(ownValue), 8) +
                 OrgNameOf(Role() != nullptr ? Role()->GetOrgId() : 0));
  TOds_Form* list = StartRanking();
  if (list == nullptr) return;
  for (const Bytes& row : rows) list->AddLine(row);
  list->ShowList(1);
}

void ContestScores(BodyCursor& in, std::uint8_t sub) {
  // Separate declarators are evaluated from left to right, so a, b and c follow the wire. Reads
  // placed directly in the port call's arguments would have no fixed order.
  const std::int32_t a = SignedField(in, sub), b = SignedField(in, sub), c = SignedField(in, sub);
  if (EventPortSet().setContestScores) EventPortSet().setContestScores(a, b, c);
}

// Part 0 carries three scores; part 1 the own value and then exactly three records of place, value
// and counted name. With three empty names part 1 is 1 + 4 + 3 * 6 = 23 bytes long.
void HandleRankingScores(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  BodyCursor in(body);
  const std::uint8_t part = in.Byte();
  if (part == 0) return ContestScores(in, kRankingScores);
  if (part != 1) return;
  const std::uint32_t own = in.DWord();
  // The empty first row leaves a blank line between the column heading and the first place.
  std::vector<Bytes> rows{Bytes()};
  for (int k = 0; k < 3; ++k) {
    const std::uint8_t place = in.Byte();
    const std::uint32_t value = in.DWord();
    const std::uint8_t length = in.Byte();
    const Bytes name = length == 0 ? Bytes(kNoName) : Bytes(in.Bytes(length));
    rows.push_back(RankingRow(std::to_string(place), value, name));
  }
  ShowRanking(std::move(rows), own);
}

// A code past the end of the table shows nothing.
void NoticeOf(std::uint8_t code, std::span<const std::string_view> texts) {
  if (code < texts.size()) Notice(texts[code]);
}

void HandleRankingNotices(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t part = in.Byte();
  switch (part) {
    case 0: return ContestScores(in, kRankingNotices);
    case 1: {
      // This form is read leniently: fields the body lacks read as 0 (no organisation).
      TNetCommon_Read form;
      // The lenient reader takes over all bytes after the part byte, so the strict cursor must not
      // be used again in this case.
      form.SetBuffer(in.Rest());
      std::vector<Bytes> rows{Bytes()};
      for (int place = 1; place <= 3; ++place) {
        const std::int32_t id = form.ReadInteger();
        const std::int32_t value = form.ReadInteger();
        // The range is tested before the id is narrowed to 16 bits; otherwise 65537 would show the
        // name of organisation 1.
        rows.push_back(RankingRow(std::to_string(place), value,
                                  id <= 0 || id > 0xFFFF ? Bytes(kNoName) : OrgNameOf(static_cast<std::uint16_t>(id))));
      }
      return ShowRanking(std::move(rows), form.ReadInteger());
    }
    case 2: {
      const std::uint8_t result = in.Byte();
      // Only result 1 is followed by a further byte, the value appended to the text.
      if (result == 1) return Notice(Bytes(kVoteResults[1]) + std::to_string(in.Byte()));
      return NoticeOf(result, kVoteResults);
    }
    case 3: return NoticeOf(in.Byte(), kContestRefusals);
    case 4: return NoticeOf(in.Byte(), kBattleTimes);
    default: return;
  }
}

void HandleStanding(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // All three fields are read before the role is touched, so a refused value changes none of them.
  const std::int32_t reputation = SignedField(in, kStanding);
  const std::uint8_t title = in.Byte();
  const std::int32_t knowledge = SignedField(in, kStanding);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->Events.Reputation = reputation;
  role->Sheet.OfficialRank = title;
  role->Sheet.KnowledgePoints = knowledge;
}

// Read leniently: a field the body lacks reads as 0 or the empty name (so a missing place is
// outside 1..5 and ends the message).
void HandleBestKills(Tqe_StageCtrl&, std::string_view body) {
  TNetCommon_Read in;
  in.SetBuffer(body);
  const std::uint8_t n = in.ReadByte();
  for (std::uint8_t k = 0; k < n; ++k) {
    const std::uint8_t place = in.ReadByte();
    const std::uint32_t value = in.ReadDWord();
    const Bytes name = in.ReadString16();
    // RoleEventState::kBestKills is the number of places, while the bare kBestKills is sub-code
    // 214. Places stored before a refused entry keep their new values.
    if (place < 1 || place > RoleEventState::kBestKills) RefuseContestRow(kBestKills, "a place outside 1..5");
    if (value > kMaxKillValue) RefuseContestRow(kBestKills, "a kill value above 65535");
    if (Tqe_Role* role = Role())
      role->Events.BestKills[place - 1u] = {name, static_cast<std::uint16_t>(value)};
  }
}

ChampionTeam ReadTeam(BodyCursor& in) {
  ChampionTeam team;
  // The password field is 1 + 8 bytes and must be consumed to reach the first member; its length
  // byte alone decides the flag.
  team.HasPassword = in.Bytes(1 + ChampionTeam::kPasswordRoom)[0] != 0;
  for (Bytes& member : team.Members) member = FixedShortString(in, ChampionTeam::kMemberRoom);
  return team;
}

// Turns the wire's 1..20 into the index 0..19 and throws for anything else, so callers index the
// table without a further check.
std::size_t TeamEntry(BodyCursor& in, std::uint8_t sub) {
  const std::uint8_t entry = in.Byte();
  if (entry < 1 || entry > kChampionTeamCount) RefuseContestRow(sub, "a team entry outside 1..20");
  return entry - 1u;
}

void ShowTeams(bool create) {
  if (EventPortSet().showChampionTeams) EventPortSet().showChampionTeams(create);
}

void HandleAllTeams(Tqe_StageCtrl&, std::string_view body) {
  auto& teams = ChampionTeams();
  // The old table goes first. A team is assigned only once it is read completely, so a read that
  // fails midway leaves the teams before it and empty ones after.
  teams = {};
  BodyCursor in(body);
  for (ChampionTeam& team : teams) team = ReadTeam(in);
  ShowTeams(true);
}

void HandleOneTeam(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The entry needs its own statement: an assignment evaluates its right side first, so ReadTeam
  // would otherwise consume the entry byte.
  const std::size_t entry = TeamEntry(in, kOneTeam);
  ChampionTeams()[entry] = ReadTeam(in);
  ShowTeams(false);
}

void HandleTeamLeft(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  ChampionTeams()[TeamEntry(in, kTeamLeft)] = {};
  ShowTeams(false);
}

void HandlePrizes(Tqe_StageCtrl&, std::string_view body) {
  auto& prizes = ChampionPrizes();
  prizes.clear();
  BodyCursor in(body);
  bool any = false;
  while (in.Remaining() > 0) {
    const std::uint16_t id = in.Word();
    const std::uint16_t count = in.Word();
    any = true;
    // Records past the room are still read, so the loop reaches the end of the body: 600 records
    // of 4 bytes keep 599.
    if (prizes.size() < kChampionPrizeRoom)
      prizes.push_back({id, count, CutOnCharacter(ItemName(id), ChampionPrize::kNameRoom)});
  }
  // An empty body clears the table but does not call the window.
  if (any && EventPortSet().showChampionPrizes) EventPortSet().showChampionPrizes(prizes.size());
}

void HandlePrizesClosed(Tqe_StageCtrl&, std::string_view) {
  if (EventPortSet().closeChampionPrizes) EventPortSet().closeChampionPrizes();
}

// The member pointer selects which counter of the role's events is written; without a role the
// value is dropped.
void SetKillValue(std::string_view body, std::uint16_t RoleEventState::*field) {
  const std::uint16_t v = BodyCursor(body).Word();
  if (Tqe_Role* role = Role()) role->Events.*field = v;
}

}  // namespace

std::array<ChampionTeam, kChampionTeamCount>& ChampionTeams() {
  static std::array<ChampionTeam, kChampionTeamCount> teams{};
  return teams;
}

// The reference stays valid for the whole run, but references to single prizes do not: the next
// 175 clears the vector.
std::vector<ChampionPrize>& ChampionPrizes() {
  static std::vector<ChampionPrize> prizes;
  return prizes;
}

void RegisterContestSubCodes(SubCodeRouter& router) {
  router.Register(kRankingScores, HandleRankingScores);
  router.Register(kRankingNotices, HandleRankingNotices);
  router.Register(kStanding, HandleStanding);
  router.Register(kAccumulatedKills, [](Tqe_StageCtrl&, std::string_view body) {
    SetKillValue(body, &RoleEventState::AccumulatedKills);
  });
  router.Register(kContestKills, [](Tqe_StageCtrl&, std::string_view body) {
    SetKillValue(body, &RoleEventState::ContestKills);
  });
  router.Register(kBestKills, HandleBestKills);
  router.Register(kAllTeams, HandleAllTeams);
  router.Register(kOneTeam, HandleOneTeam);
  router.Register(kTeamLeft, HandleTeamLeft);
  router.Register(kPrizes, HandlePrizes);
  router.Register(kPrizesClosed, HandlePrizesClosed);
}

}  // namespace xv
