/*
 * Decodes the pet trip sub-codes of message 183: a handler reads its fields through a BodyCursor,
 * changes trip flags on a pet and queues stage notes. The own pet is reached through ErrandPet, a
 * pet of a character on the map through ErrandManOnMap. The role's away mark is derived from the
 * own pet's flags, so SyncPetAway has to run after the flags have changed. Errand results also
 * carry money and item records, which go to the role and to the carried state kept by the stage.
 * RegisterQPetErrandRows connects the handlers to the companion router.
 */
#include "messages/qpet_errand_message.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_life.h"
#include "core/text_tables_places.h"
#include "messages/companion_message.h"
#include "messages/family_common.h"
#include "messages/qpet_carried_message.h"
#include "ui/game_clock.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kPetOutingKind = 99, kPetPracticeKind = 100;
constexpr std::uint8_t kErrandOk = 1, kErrandFailed = 2;
constexpr int kErrandKinds = 6;
// Takes the place of both received coordinates when the person found is at sea, so the scene never
// gets the real position.
constexpr std::int32_t kHiddenFoundPlace = -2000;

// For steps that cannot go on without the role's pet money or skill: it throws where the other
// lookups here return null.
Tqe_Role& ErrandOwnRole() {
  Tqe_Role* role = Role();
  if (role == nullptr) throw GameError("message 183 without the own character");
  return *role;
}

Tny_Pet* ErrandPet() {
  Tqe_Man* own = OwnMan();
  return own != nullptr ? own->Pet.get() : nullptr;
}

// The own character's away mark follows the own pet's flags.
void SyncPetAway() {
  if (Tqe_Role* role = Role()) {
    const Tny_Pet* pet = ErrandPet();
    role->Pets.Out = pet != nullptr && pet->Away();
  }
}

// The result can be null, so callers test it before touching the pet.
Tqe_Man* ErrandManOnMap(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

// Values from 0x80000000 up turn negative in the cast and are refused: 0xFFFFFFFF becomes -1 and
// raises RangeError. The second argument only serves the error text.
std::int32_t ErrandNonNegative(BodyCursor& in, const char* what) {
  const auto v = static_cast<std::int32_t>(in.DWord());
  if (v < 0) throw RangeError(std::string("message 183: a negative ") + what);
  return v;
}

// Kinds 1..6 mark the errand, 99 the outing (and its away mark), 100 and above the practice.
void MarkPetTripKind(Tny_Pet& pet, std::uint8_t kind) {
  // Kinds count from 1 and the flags from 0, so kind 1 sets WorkFlags[0] and kind 6 sets
  // WorkFlags[5]. Kinds 0 and 7 to 98 match no branch and change nothing.
  if (kind >= 1 && kind <= kErrandKinds) {
    pet.WorkFlags[static_cast<std::size_t>(kind - 1)] = true;
  } else if (kind == kPetOutingKind) {
    pet.PlayAllowed = true;
    pet.Playing = true;
  } else if (kind >= kPetPracticeKind) {
    pet.LongErrand = true;
  }
}

// The body holds the time first and the kind after it. The scene's tick and the note do not depend
// on the pet, so both still happen when the own character has none.
void StartQPetErrand(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto awayMs = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t kind = in.Byte();
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->PetActionTick = FrameClock;
  Tny_Pet* pet = ErrandPet();
  if (pet != nullptr) {
    pet->WorkDoneBefore = awayMs;
    MarkPetTripKind(*pet, kind);
  }
  // PetErrandStates holds the six errand texts first and the outing text after them: kind 3 takes
  // entry 2, kind 99 takes entry 6.
  if (kind >= 1 && kind <= kErrandKinds) AddStageNote(PetErrandStates[kind - 1], 0);
  else if (kind == kPetOutingKind) AddStageNote(PetErrandStates[kErrandKinds], 0);
  else if (kind >= kPetPracticeKind) AddStageNote("你的宠物正在修行"_gbk, 0);
  SyncPetAway();
}

// Skill 0 stands for the profession skill of the current pet item and is named through the role; 1
// to 6 pick entry skill - 1 of PetErrandSkillNames. A higher number leaves the name empty and the
// note ends after its fixed text. The skill byte is read only on success.
void ReadQPetPracticeResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == kErrandOk) {
    const std::uint8_t skill = in.Byte();
    const Tqe_Role& role = ErrandOwnRole();
    Bytes name;
    if (skill == 0) {
      Tqe_Role::ProfessionSkillName(role.CurPetSkillItem(), name);
      name += Bytes("的职业技能"_gbk);
    } else if (skill <= kErrandKinds) {
      name = Bytes(PetErrandSkillNames[skill - 1]);
    }
    AddStageNote(role.CurPetName() + Bytes("已成功修练到"_gbk) + name, 0);
  } else {
    AddStageNote("Q宝修行失败"_gbk, 0);
  }
  // Success and failure both end the practice. The flags drop before SyncPetAway, which would
  // otherwise copy the old state to the role.
  if (Tny_Pet* pet = ErrandPet()) {
    pet->LongErrand = false;
    pet->Out = false;
  }
  SyncPetAway();
}

// An outcome notice (colour 2) and how the pet comes back.
void ErrandOutcome(std::string_view text, bool good) {
  AddStageNote(text, 2);
  if (Tny_Pet* pet = ErrandPet()) pet->GoodSpirits = good;
}

// The reports lie in groups of three per errand, with success second and failure third: errand 2
// uses entries 4 and 5. The errand must be at least 1, or the index goes negative.
std::string_view ErrandReport(int errand, bool done) { return PetErrandReports[3 * (errand - 1) + (done ? 1 : 2)]; }

// The role keeps the balance in two places, and both are written here so that they agree. The new
// balance is returned because errand 1 reports the difference.
std::int32_t NewPetMoney(BodyCursor& in) {
  const std::int32_t money = ErrandNonNegative(in, "pet money");
  Tqe_Role& role = ErrandOwnRole();
  role.SetCurPetMoney(money);
  role.Pets.Money = static_cast<std::uint32_t>(money);
  return money;
}

// The item records to the end of the body, each passed to `apply` (id, value, extra byte).
template <typename Apply>
void EachErrandRecord(BodyCursor& in, Apply apply) {
  // Without a stage the records are still read to the end but not applied. A record takes five
  // bytes: two words and a byte.
  QPetCarriedState* state = StageCtrl() != nullptr ? &StageCtrl()->Families.QPet : nullptr;
  while (in.Remaining() > 0) {
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t extra = in.Byte();
    if (state != nullptr) apply(*state, id, value, extra);
  }
  // Worked out once from the whole carried state after the last record, so it is right whether the
  // records added or removed items, and also when there were none.
  if (Tqe_StageCtrl* ctrl = StageCtrl())
    if (Tqe_Role* role = Role()) role->Pets.HasItems = QPetCarriesItems(ctrl->Families.QPet);
}

// Fields arrive as player, map, x, y. All four are read before the scene is given the position,
// and an unknown player only leaves the name out of the notice.
void FoundPerson(BodyCursor& in) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr) scene->TracedTick = FrameClock;
  const std::int32_t player = ErrandNonNegative(in, "player id");
  const std::uint16_t map = in.Word();
  std::int32_t x = ErrandNonNegative(in, "x");
  std::int32_t y = ErrandNonNegative(in, "y");
  bool hidden = false;
  // This call sets the hidden flag, so it has to come before the coordinates are replaced and
  // stored.
  const Bytes place = FoundPersonPlace(map, hidden);
  if (hidden) x = y = kHiddenFoundPlace;
  if (scene != nullptr) {
    scene->TracedMap = map;
    scene->TracedX = x;
    scene->TracedY = y;
  }
  const Bytes name = KnownPlayerName(player).value_or(Bytes());
  ErrandOutcome(Bytes("你的宠物已成功找到"_gbk) + name + place, true);
}

// The body's layout depends on the errand. An outing has no result byte; errand 6 goes on with the
// found person; errands 1 to 4 go on with money and item records, errand 5 with records alone.
// After a result other than 1, errands 1 to 5 read nothing more.
void ReadErrandFields(BodyCursor& in, std::uint8_t errand) {
  if (errand == kPetOutingKind) {
    if (Tny_Pet* pet = ErrandPet()) pet->GoodSpirits = true;
    return;
  }
  if (errand < 1 || errand > kErrandKinds) return;
  const std::uint8_t result = in.Byte();
  // Finding a person has a third outcome: a result that is neither 1 nor 2 means the person is in
  // the same scene, and the pet comes back in good spirits.
  if (errand == kErrandKinds) {
    if (result == kErrandOk) FoundPerson(in);
    else if (result == kErrandFailed) ErrandOutcome(ErrandReport(errand, false), false);
    else ErrandOutcome("你要找的人跟你同场景"_gbk, true);
    return;
  }
  if (result != kErrandOk) return ErrandOutcome(ErrandReport(errand, false), false);
  switch (errand) {
    case 1: {
      // The old balance must be taken before NewPetMoney overwrites it. The notice shows the
      // difference: 500 before and 620 after gives 120. It is computed in 64 bits.
      const std::int64_t before = ErrandOwnRole().CurPetMoney();
      const std::int64_t after = NewPetMoney(in);
      EachErrandRecord(in, RemoveQPetItem);
      ErrandOutcome(Bytes(ErrandReport(errand, true)) + std::to_string(after - before) + Bytes("元。"_gbk), true);
      return;
    }
    case 2:
      NewPetMoney(in);
      EachErrandRecord(in, AddQPetItem);
      break;
    case 3:
      NewPetMoney(in);
      EachErrandRecord(in, RemoveQPetItem);
      break;
    case 4:
      NewPetMoney(in);
      EachErrandRecord(in, SetQPetItemState);
      break;
    // Only errand 5 arrives here, since 6 has returned above. Its records follow the result byte
    // directly, with no money in between.
    default:
      EachErrandRecord(in, RemoveQPetItem);
      break;
  }
  ErrandOutcome(ErrandReport(errand, true), true);
}

// The errand's flags are cleared after the fields are read, whatever the errand number or result,
// and the away mark is then taken from the cleared flags.
void ReadQPetErrandResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t errand = in.Byte();
  ReadErrandFields(in, errand);
  if (Tny_Pet* pet = ErrandPet()) pet->ClearErrand();
  SyncPetAway();
}

void PetLeaves(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = ErrandNonNegative(in, "character id");
  const std::uint16_t flag = in.Word();
  // The own pet goes out to play only when it is allowed to and none of its work flags is set; a
  // pet on an errand keeps its state.
  if (Tny_Pet* own = ErrandPet();
      own != nullptr && std::none_of(own->WorkFlags.begin(), own->WorkFlags.end(), [](bool f) { return f; }) && own->PlayAllowed) {
    AddStageNote("Q宝出去游玩了......."_gbk, 0);
    own->Playing = true;
  }
  // Flag 0 takes the pet off the man altogether, another value only marks it as out. SyncPetAway
  // looks the own pet up again, so it does not depend on a pet that was just removed.
  if (Tqe_Man* man = ErrandManOnMap(id)) {
    if (flag == 0) man->RemovePet();
    else if (man->Pet) man->Pet->Out = true;
  }
  SyncPetAway();
}

void PetReturns(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = ErrandNonNegative(in, "character id");
  const std::uint16_t flag = in.Word();
  if (Tqe_Man* man = ErrandManOnMap(id)) {
    if (flag == 0) {
      man->RemovePet();
    } else if (man->Pet) {
      // Out is dropped and ComingBack raised together, so the pet is no longer away but is known
      // to be on its way back.
      man->Pet->Out = false;
      man->Pet->ComingBack = true;
    }
  }
  SyncPetAway();
}

void PetOutOfSight(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = ErrandNonNegative(in, "character id");
  const std::uint8_t state = in.Byte();
  // The kind byte is in the body only for state 1, so it must not be read for other states.
  const std::uint8_t kind = state == 1 ? in.Byte() : 0;
  Tqe_Man* man = ErrandManOnMap(id);
  if (man == nullptr || !man->Pet) return;
  if (state == 1) {
    man->Pet->Out = man->Pet->Far = true;
    MarkPetTripKind(*man->Pet, kind);
  } else if (state == 2) {
    // State 2 undoes the two marks of state 1 but leaves the trip kind set by MarkPetTripKind.
    // States other than 1 and 2 change no flags.
    man->Pet->Out = man->Pet->Far = false;
  }
  SyncPetAway();
}

void PetPractises(Tqe_StageCtrl&, std::string_view) {
  if (Tny_Pet* pet = ErrandPet()) pet->LongErrand = true;
  SyncPetAway();
}

void PetVisits(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = ErrandNonNegative(in, "player id");
  const std::uint8_t kind = in.Byte();
  if (Tqe_Man* own = OwnMan()) own->FaceRequest = 1;
  Bytes text = KnownPlayerName(player).value_or(Bytes());
  // Kinds 1 and 2 add their arrival text; another kind leaves the player's name by itself.
  if (kind == 1 || kind == 2) text += Bytes(PetErrandArrivals[kind - 1]);
  AddStageNote(text, 0);
  AddStageNote(text, 0);
}

// The place is an index into VillageNames when village is set, otherwise into MapNames: map 9519
// reads VillageNames[6], map 9506 reads MapNames[6].
struct FarmPlaceRow {
  std::uint16_t map;
  bool village;
  int place;
};
// The farmland maps' places, from the map window's place names.
constexpr std::array<FarmPlaceRow, 21> kFarmlands{{
    {9501, false, 1},  {9502, false, 4},  {9503, false, 5},  {9504, false, 5},  {9505, false, 5},  {9506, false, 6},
    {9507, false, 11}, {9508, false, 10}, {9509, false, 12}, {9510, false, 13}, {9511, false, 13}, {9512, false, 13},
    {9513, false, 14}, {9514, false, 22}, {9515, false, 22}, {9516, false, 19}, {9517, false, 7},  {9518, false, 32},
    {9519, true, 6},   {9520, true, 11},  {9521, true, 7},
}};

// Both ends of a range count: 9801 and 9825 are at sea, 9826 is not.
bool FoundAtSea(std::int32_t map) {
  const auto in = [map](std::int32_t a, std::int32_t b) { return map >= a && map <= b; };
  return map == 9122 || in(9801, 9825) || in(10100, 10102) || map == 10200 || map == 10201 || in(10300, 10311) ||
         in(10400, 10404);
}

}  // namespace

// The flag is written on every call, so the caller's old value does not matter. The sea test comes
// first, then the farmlands; a map in neither gets the text that promises a mark on the map.
Bytes FoundPersonPlace(std::int32_t map, bool& hidden) {
  hidden = FoundAtSea(map);
  if (hidden) return Bytes("行踪  但此人正在海外 位置将不会显示于地图"_gbk);
  for (const FarmPlaceRow& row : kFarmlands)
    if (row.map == map)
      return Bytes("行踪  此人正在"_gbk) + Bytes(row.village ? VillageNames[row.place] : MapNames[row.place]) +
             Bytes("的耕种区"_gbk);
  return Bytes("行踪  位置将显示于地图(用绿点表示)"_gbk);
}

void RegisterQPetErrandRows() {
  SubCodeRouter& router = CompanionRouter();
  router.Register(33, StartQPetErrand);
  router.Register(34, ReadQPetPracticeResult);
  router.Register(38, ReadQPetErrandResult);
  router.Register(40, PetLeaves);
  router.Register(41, PetReturns);
  router.Register(42, PetOutOfSight);
  router.Register(43, PetPractises);
  router.Register(44, PetVisits);
}

}  // namespace xv
