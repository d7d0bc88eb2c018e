/*
 * Turns the horse race's messages into changes of the own role's Race record, the speed and walk
 * of riders on the map, and notices. ReadRaceRiders has to run before ReadRaceSpeed, since it
 * stores the start speeds the later changes are compared with. Ids from kFirstComputerHorse up
 * stand for computer horses, for which no character on the map is looked up. The closed-event
 * sub-codes share one handler that only shows when the event next opens.
 */
#include "messages/horse_race_rows.h"

#include <bit>
#include <cstdio>
#include <optional>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/hero_roles.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::int32_t kFirstComputerHorse = 100000000;
// The computer horses' pictures: odd slots run the first, even slots the second.
constexpr std::int32_t kOddSlotHorse = 100020708, kEvenSlotHorse = 100020709;
constexpr std::uint32_t kRaceFee = 300;
constexpr std::string_view kWrongTime = "启动与加入时间不对"_gbk;
constexpr std::string_view kHorsesResting = "马匹正在休息中.."_gbk;
constexpr std::string_view kNextOpening = "下次开启时间为: "_gbk;
constexpr std::string_view kSprinting = "加速冲刺"_gbk;
constexpr std::string_view kNormalSpeed = "恢复一般速度"_gbk;
constexpr std::string_view kLeaders = "赛马目前领先名次:"_gbk;
constexpr std::string_view kOwnPlace = "您目前排名第"_gbk;
// The range test on the own place in ShowRaceStandings must follow the length of this list.
constexpr std::string_view kPlaceNumerals[] = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk, "七"_gbk};

// A rider id; a negative one ends the message.
std::int32_t RiderId(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("negative rider id");
  return id;
}

Bytes OwnName() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->GetName() : Bytes();
}

bool IsOwn(std::int32_t id) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && static_cast<std::uint32_t>(id) == stage->OwnId;
}

void SetSprintAllowance(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t allowance = in.Byte();
  if (Tqe_Role* role = Role()) role->Race.SprintAllowance = allowance;
}

void SetRaceTrack(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t track = in.Byte();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  RoleRaceState& race = role->Race;
  race.route = track;
  race.checkpoint = 1;
  race.running = 1;
  race.GatePhase = 1;
  race.Sprint = 0;
}

void WalkRaceRider(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = RiderId(in);
  const std::uint16_t x = in.Word(), y = in.Word(), destX = in.Word(), destY = in.Word();
  // The own rider is skipped, so this message moves other players only.
  if (id >= kFirstComputerHorse || IsOwn(id)) return;
  if (Tqe_Man* man = WorldManOfId(id)) man->WalkTo(x, y, destX, destY);
}

// 39, 71 and 80: the start refused, and when the event opens next.
void ShowOpeningTime(std::uint8_t subCode, std::string_view body) {
  BodyCursor in(body);
  const double next = std::bit_cast<double>(static_cast<std::uint64_t>(in.DWord()) |
                                            (static_cast<std::uint64_t>(in.DWord()) << 32));
  Notice(kWrongTime);
  // Only sub-code 80 puts the resting text in front of the time; 39 and 71 show the time alone in
  // this second notice.
  Bytes text = subCode == kHorseRaceClosed ? Bytes(kHorsesResting) : Bytes();
  Notice(text + Bytes(kNextOpening) + OpeningTimeText(next));
}

}  // namespace

Bytes OpeningTimeText(double days) {
  const std::optional<platform::LocalDateTime> t = DecodeDateTime(days);
  if (!t) return {};
  char text[48];
  // Month and day are not padded while the time is, and the size argument keeps the text inside
  // the buffer.
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", t->year, t->month, t->day, t->hour, t->minute,
                t->second);
  return text;
}

void ReadRaceRiders(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Tqe_Role* role = Role();
  for (std::size_t n = 1; n <= 7; ++n) {
    const std::int32_t id = RiderId(in);
    const std::uint8_t level = in.Byte();
    const std::uint8_t lane = in.Byte();
    // Lanes arrive counted from 1 and are stored from 0, so lane 0 would wrap to 255 as a byte.
    if (lane == 0) throw RangeError("race lane 0");
    // Without a role the loop still reads on, so all seven records get the same checks.
    if (role == nullptr) continue;
    RoleRaceState::Entry& slot = role->Race.Entries[n - 1];
    if (id >= kFirstComputerHorse) {
      // The entry holds the picture number in place of the id sent. Slots 1, 3, 5 and 7 get the
      // first picture, slots 2, 4 and 6 the second.
      slot = {n % 2 == 1 ? kOddSlotHorse : kEvenSlotHorse, level, static_cast<std::uint8_t>(lane - 1)};
    } else if (Tqe_Man* man = WorldManOfId(id)) {
      slot = {id, level, static_cast<std::uint8_t>(lane - 1)};
      man->RebaseWalk();
      man->SetSpeedLevel(level);
    }
    // A player who is not on the map keeps the slot as it was.
    role->Race.checkpoint = 1;
    role->Race.GateOffset = 0;
  }
  // The fee comes off the local purse once all seven records are read, so a message that ends
  // early costs nothing. A purse of 300 becomes 0; one of 299 stays as it is rather than going
  // below zero.
  if (role != nullptr && role->Money >= kRaceFee) role->Money -= kRaceFee;
}

void ReadRaceSpeed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = RiderId(in);
  const std::uint8_t level = in.Byte();
  if (id >= kFirstComputerHorse) return;
  Tqe_Man* man = WorldManOfId(id);
  if (man == nullptr) return;
  if (IsOwn(id)) {
    if (Tqe_Role* role = Role()) {
      RoleRaceState& race = role->Race;
      // Without a slot of its own the change counts as a return to normal speed.
      std::optional<std::uint8_t> start;
      for (const RoleRaceState::Entry& e : race.Entries)
        if (e.CharacterId == id) {
          start = e.Value;
          break;
        }
      // The comparison is with the speed at the start, which this handler does not overwrite. From
      // a start of 3, a change to 5 is a sprint, while 3 or 2 is a return to normal.
      if (start && *start < level) {
        race.Sprint = 1;
        // A sprint spends the whole allowance; sub-code 82 can set it again.
        race.SprintAllowance = 0;
        Notice(OwnName() + Bytes(kSprinting));
      } else {
        race.Sprint = 0;
        Notice(OwnName() + Bytes(kNormalSpeed));
      }
    }
  }
  // The same order as in ReadRaceRiders: RebaseWalk runs before the level changes.
  man->RebaseWalk();
  man->SetSpeedLevel(level);
}

void ShowRaceStandings(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Bytes text(kLeaders);
  for (int place = 1; place <= 3; ++place) {
    const std::int32_t id = RiderId(in);
    text += " " + std::to_string(place) + ".";
    if (id >= kFirstComputerHorse) {
      // A computer horse is named by its place, not by its id. A player who is not found leaves
      // just the place number in the text.
      text += HeroRoleNames[place];
    } else if (const Tqe_Player* player = PlayerOfId(id)) {
      text += player->Name;
    }
  }
  Notice(text);
  // The leaders are already shown when the own place is read, and a place outside 1..7 adds no
  // second notice.
  const std::uint8_t own = in.Byte();
  if (own >= 1 && own <= 7) Notice(Bytes(kOwnPlace) + Bytes(kPlaceNumerals[own - 1]), 2);
}

void RegisterHorseRaceSubCodes(SubCodeRouter& router) {
  router.Register(kRaceRiders, ReadRaceRiders);
  router.Register(kRaceSprintAllowance, SetSprintAllowance);
  router.Register(kRaceTrack, SetRaceTrack);
  router.Register(kRaceSpeed, ReadRaceSpeed);
  router.Register(kRaceStandings, ShowRaceStandings);
  router.Register(kRaceRiderWalk, WalkRaceRider);
  for (const std::uint8_t closed : {kClosedEventA, kClosedEventB, kHorseRaceClosed})
    router.Register(closed, [closed](Tqe_StageCtrl&, std::string_view body) { ShowOpeningTime(closed, body); });
}

}  // namespace xv
