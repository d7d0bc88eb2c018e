/*
 * Handles message 183, the replies about Q-pets, mercenaries and the little ghost, by updating the
 * own role and telling the player the outcome. HandleCompanionMessage filters the sub-code and
 * CompanionRouter passes the body to its handler, which reads it front to back. Pet and mercenary
 * slots are numbered from 1 in CurrentSlot, with 0 for none, while the record arrays start at 0.
 * Windows are reached through the hooks in CompanionPortSet, and an unset one is skipped or logged
 * once. RegisterCompanionHandler ties all this to the server message table.
 */
#include "messages/companion_message.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_life.h"
#include "core/xv_log.h"
#include "messages/horse_shark_message.h"
#include "messages/qpet_carried_message.h"
#include "messages/qpet_errand_message.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kCompanionCode = 183;
constexpr std::size_t kNameRoom = 10;
constexpr std::uint8_t kSuccess = 1, kFailure = 2;
constexpr std::int32_t kFirstMercenaryKind = 43000;

// Logs each missing hook once: a name is looked for in the entries already used and takes the
// first empty one if it is new. With all 16 taken, a further name is not logged.
void MissingPort(std::string_view name) {
  static std::array<std::string, 16> logged{};
  for (std::string& seen : logged) {
    if (seen == name) return;
    if (seen.empty()) {
      seen = std::string(name);
      LogInfo("companion messages: no " + seen + " yet");
      return;
    }
  }
}

Tqe_Role& OwnRole() {
  Tqe_Role* role = Role();
  if (role == nullptr) throw GameError("message 183 without the own character");
  return *role;
}

Tqe_Man* ManOfId(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

// The pet trade window's trade flag, cleared when a row uses its texts.
bool TradeCase() {
  // The hook clears the flag as it answers, so a second call for the same reply would give false.
  // The callers ask once, in the branch whose text is shown.
  const auto& take = CompanionPortSet().takePetTradeFlag;
  return take && take();
}

void FinishSceneEffect() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
}

// A name field cut to its first ten characters.
Bytes PetName(std::string_view name) { return CutOnCharacter(name, kNameRoom); }

// ---- Q-pets ----

void BoughtPet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  const std::uint8_t result = in.Byte();
  const auto money = static_cast<std::int32_t>(in.DWord());
  Tqe_Role& role = OwnRole();
  if (result == kSuccess || result == kFailure) role.Money = static_cast<std::uint32_t>(money);
  if (result == kSuccess) {
    // Only the in-use mark is set here; the record's other fields wait for a message that carries
    // them. Array index 0 is slot 1, so if slots 1 and 2 are taken, k = 2 is marked and
    // CurrentSlot becomes 3. With all five taken, neither changes.
    for (std::size_t k = 0; k < RolePetState::kSlots; ++k)
      if (role.Pets.Records[k].InUse == 0) {
        role.Pets.Records[k].InUse = 1;
        role.Pets.CurrentSlot = static_cast<std::uint8_t>(k + 1);
        break;
      }
    AddStageNote(TradeCase() ? "完成Q宝交易!"_gbk : "购买Q宝成功!"_gbk, 2);
  } else if (result == kFailure) {
    AddStageNote(TradeCase() ? "Q宝交易失败!"_gbk : "购买Q宝失败!"_gbk, 1);
  } else {
    AddStageNote({}, 0);
  }
}

void RenamedPet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == kSuccess) {
    OwnRole().SetCurPetName(PetName(in.Bytes(kNameRoom)));
    AddStageNote("更改Q宝名称成功!"_gbk, 0);
  } else if (result == kFailure) {
    AddStageNote("更改Q宝名称失败!"_gbk, 0);
  } else {
    AddStageNote({}, 0);
  }
}

// Sub-codes 12 and 22: the slot records k = 1..n; a slot above 5 or a short record ends it.
void ReadQPetSlots(std::string_view body, bool show) {
  BodyCursor in(body);
  const std::uint8_t count = in.Byte();
  if (count == 0) return;
  Tqe_Role& role = OwnRole();
  // The slot is the record's position, not the byte skipped below. A count of 6 with six records
  // stores five and then throws.
  for (int k = 1; k <= count && in.Remaining() > 0; ++k) {
    if (k > static_cast<int>(RolePetState::kSlots)) throw RangeError("message 183: a Q-pet record for a slot above 5");
    in.Byte();
    // Works on a copy that is stored at the end, so a record that breaks off leaves its slot as it
    // was, and fields the message does not carry keep their old values. Slots read before it stay
    // changed.
    RolePetRecord r = role.Pets.Records[static_cast<std::size_t>(k - 1)];
    r.Kind = in.Word();  // the kinds 52001..52019 lie above the signed range
    // The whole sent name is consumed and only then cut, so a name longer than the room does not
    // shift the fields behind it.
    r.Name = PetName(in.Bytes(in.Byte()));
    r.Tameness = in.Byte();
    r.Growth = static_cast<std::int32_t>(in.DWord());
    r.Satiety = in.Byte();
    r.Fatigue = in.Byte();
    r.Learning = in.Byte();
    r.Strength = in.Byte();
    r.Stamina = in.Byte();
    r.Speed = in.Byte();
    r.Mood = in.Byte();
    const std::uint8_t sickness = in.Byte();
    r.GrowthPoints = in.Byte();
    r.BoardingDate = in.DWord();
    r.SkillExp1 = static_cast<std::int32_t>(in.DWord());
    for (std::int32_t& exp : r.SkillExps) exp = static_cast<std::int32_t>(in.DWord());
    r.InUse = 1;
    role.Pets.Records[static_cast<std::size_t>(k - 1)] = r;
    // Mood kind and sickness are set by slot after the copy is stored; done earlier, whatever
    // these calls put into the record would be overwritten by the copy.
    role.SetPetMoodKindFromMood(k, r.Mood);
    role.SetPetSickness(k, sickness);
  }
  if (!show) return;
  if (const auto& boarded = CompanionPortSet().showBoardedPets) boarded();
  else MissingPort("boarded-pets window");
}

void BoardedPet(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  const std::uint8_t result = static_cast<std::uint8_t>(body[0]);
  if (result == kSuccess) {
    OwnRole().Pets.CurrentSlot = 0;
    ShowStageMessage("寄养Q宝成功!"_gbk);
  } else if (result == kFailure) {
    ShowStageMessage("寄养Q宝失败!"_gbk);
  } else {
    ShowStageMessage({});
  }
  // The scene effect is ended for a refusal as well as for success, so it does not stay running
  // after either.
  FinishSceneEffect();
}

// The follower's copies of the current pet, from the current slot.
void MirrorCurrentPet(const Tqe_Role& role, Tny_Pet& pet) {
  pet.Learning = role.CurPetLearning();
  pet.Tameness = role.CurPetTameness();
  pet.Growth = role.CurPetGrowth();
  pet.Satiety = role.CurPetSatiety();
  pet.Fatigue = role.CurPetFatigue();
  pet.Strength = role.CurPetStrength();
  pet.Stamina = role.CurPetStamina();
  pet.Speed = role.CurPetSpeed();
  pet.Mood = role.CurPetMood();
  pet.MoodKind = role.CurPetMoodKind();
  pet.GrowthPoints = role.CurPetGrowthPoints();
  // Skills are numbered 1..7 in the role and held from index 0 in the follower.
  for (int skill = 1; skill <= 7; ++skill) pet.SkillExps[static_cast<std::size_t>(skill - 1)] = role.CurPetSkillExp(skill);
}

void SelectQPet(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  const std::uint8_t slot = static_cast<std::uint8_t>(body[0]);
  if (slot > RolePetState::kSlots) return;
  Tqe_Role& role = OwnRole();
  // The slot is set first because the CurPet calls below read the current one. It stays selected
  // even when the kind lies outside 52001..52019 or the own character is not found; only the
  // follower is then left as it is.
  role.Pets.CurrentSlot = slot;
  Tqe_Man* own = ManOfId(static_cast<std::int32_t>(role.OwnId));
  const std::int32_t kind = role.CurPetKind();
  if (own == nullptr || kind < 52001 || kind > 52019) return;
  own->GivePet(static_cast<std::uint16_t>(kind), role.CurPetName());
  // GivePet has to come first, since the mirror writes into own->Pet.
  MirrorCurrentPet(role, *own->Pet);
}

void AbandonedPet(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  const std::uint8_t result = static_cast<std::uint8_t>(body[0]);
  if (result == kSuccess) {
    Tqe_Role& role = OwnRole();
    // RemovePet runs while CurrentSlot still names the pet; cleared first, the role would no
    // longer know which slot was current.
    role.RemovePet(0);
    role.Pets.CurrentSlot = 0;
    if (const auto& clear = CompanionPortSet().clearPetCarried) clear();
    ShowStageMessage(TradeCase() ? "完成Q宝交易!"_gbk : "抛弃Q宝成功!"_gbk);
  } else if (result == kFailure) {
    ShowStageMessage(TradeCase() ? "Q宝交易失败!"_gbk : "抛弃Q宝失败!"_gbk);
  } else {
    ShowStageMessage({});
  }
}

void GrewPet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  Tqe_Role& role = OwnRole();
  // Pairs of code and value are applied whatever the result says. The value is read before the
  // code is judged, so an unknown code is stepped over: the pairs (2, 40), (9, 7), (4, 30) set
  // strength to 40 and speed to 30.
  while (in.Remaining() > 0) {
    const std::uint8_t code = in.Byte();
    const std::uint8_t value = in.Byte();
    switch (code) {
      case 1: role.SetCurPetLearning(value); break;
      case 2: role.SetCurPetStrength(value); break;
      case 3: role.SetCurPetStamina(value); break;
      case 4: role.SetCurPetSpeed(value); break;
      default: break;
    }
  }
  if (result == kFailure) ShowStageMessage("Q宝成长失败!"_gbk);
}

// Feeding, training, gifts, punishment, scolding, healing and rest: the pet's name and the text
// of the care on success, an empty line otherwise.
void CaredFor(std::string_view body, std::string_view text) {
  BodyCursor in(body);
  if (in.Byte() == kSuccess) AddStageNote(OwnRole().CurPetName() + Bytes(text), 2);
  else AddStageNote({}, 0);
}

void OthersPet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t kind = in.Word();
  const std::string_view name = in.Rest();
  Tqe_Man* man = ManOfId(id);
  if (man == nullptr) return;
  if (kind == 0) return man->RemovePet();
  if (kind >= 52001 && kind <= 52019) man->GivePet(kind, PetName(name));
}

void ReadQPetState(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  BodyCursor in(body);
  Tqe_Role& role = OwnRole();
  // The values go into the current pet as they are read, so the order of these calls is the order
  // of the fields in the body. It differs from that of a slot record, where the kind and the name
  // come before the values.
  role.SetCurPetTameness(in.Byte());
  role.SetCurPetGrowth(static_cast<std::int32_t>(in.DWord()));
  role.SetCurPetSatiety(in.Byte());
  role.SetCurPetFatigue(in.Byte());
  role.SetCurPetLearning(in.Byte());
  role.SetCurPetStrength(in.Byte());
  role.SetCurPetStamina(in.Byte());
  role.SetCurPetSpeed(in.Byte());
  const std::uint8_t mood = in.Byte();
  role.SetCurPetMood(mood);
  role.SetPetMoodKindFromMood(role.Pets.CurrentSlot, mood);
  role.SetPetSickness(role.Pets.CurrentSlot, in.Byte());
  role.SetCurPetGrowthPoints(in.Byte());
  const std::uint16_t kind = in.Word();
  std::array<std::int32_t, 7> exps{};
  for (std::int32_t& exp : exps) exp = static_cast<std::int32_t>(in.DWord());
  if (kind >= 52001 && kind <= 52019) role.SetCurPetKind(kind);
  // The name has no length field here: it takes all that is left, so it must be read after
  // everything else.
  role.SetCurPetName(PetName(in.Rest()));
  for (int skill = 1; skill <= 7; ++skill) role.SetCurPetSkillExp(skill, exps[static_cast<std::size_t>(skill - 1)]);
}

void PetRemark(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t a = in.Byte(), b = in.Byte();
  // Keeps the lookup in PetWorkTexts within 0..9 for the first index and 0..10 for the second.
  if (a > 9 || b > 10) return;
  AddStageNote(OwnRole().CurPetName() + Bytes(PetWorkTexts.At(a, b)), 0);
}

void GhostField(Tqe_StageCtrl&, std::string_view body) {
  const auto& set = CompanionPortSet().setGhostField;
  if (!set) return MissingPort("little-ghost window");
  // The window opens first, whatever the field code (field 0 sets nothing).
  set(0, 0);
  BodyCursor in(body);
  const std::uint8_t field = in.Byte();
  std::int32_t value = 0;
  switch (field) {
    // Field 1 is signed, so the word 65535 arrives as -1; fields 3 and 4 are a single byte and 2,
    // 5 and 6 are four bytes.
    case 1: value = static_cast<std::int16_t>(in.Word()); break;
    case 3:
    case 4: value = in.Byte(); break;
    case 2:
    case 5:
    case 6: value = static_cast<std::int32_t>(in.DWord()); break;
    default: return;
  }
  set(field, value);
}

void GhostName(Tqe_StageCtrl&, std::string_view body) {
  if (const auto& set = CompanionPortSet().setGhostName) set(body);
  else MissingPort("little-ghost window");
}

// ---- mercenaries ----

void HiredMercenary(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  const std::uint8_t result = in.Byte();
  const auto money = static_cast<std::int32_t>(in.DWord());
  const Bytes name(in.Rest());
  Tqe_Role& role = OwnRole();
  if (result == kSuccess) {
    role.Money = static_cast<std::uint32_t>(money);
    // Unlike a bought pet, a hired mercenary does not become the current one: the slot is only
    // marked, and the text tells the player to collect the mercenary from the merchant.
    for (RoleMercenaryRecord& slot : role.Mercenaries.Slots)
      if (slot.InUse == 0) {
        slot.InUse = 1;
        break;
      }
    ShowStageMessage(Bytes("雇用佣兵"_gbk) + name + Bytes("成功"_gbk) + "," + Bytes("欲使用佣兵请至佣兵商人处领取"_gbk));
  } else if (result == kFailure) {
    role.Money = static_cast<std::uint32_t>(money);
    ShowStageMessage(Bytes("雇用佣兵"_gbk) + name + Bytes("失败"_gbk) + "!");
  } else {
    ShowStageMessage({});
  }
}

void StoredMercenary(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == kSuccess) OwnRole().Mercenaries.CurrentSlot = 0;
  else if (result == kFailure) ShowStageMessage("存放佣兵失败"_gbk);
  FinishSceneEffect();
}

// Sub-codes 3 (opening) and 7 (closing): the list into slots 1..4 and the window's list.
void ReadMercenaryList(std::string_view body, bool opening) {
  const CompanionPorts& ports = CompanionPortSet();
  if (body.empty() || static_cast<std::uint8_t>(body[0]) == 0) {
    // An empty closing list changes nothing. An empty opening list shows no window, so the scene
    // effect is ended here; purposes other than 2 and 3 get no note.
    if (!opening) return;
    const int purpose = ports.mercenaryWindowPurpose ? ports.mercenaryWindowPurpose() : 0;
    if (purpose == 2) AddStageNote("目前无多余佣兵可供领取..."_gbk, 0);
    else if (purpose == 3) AddStageNote("目前无佣兵可解雇"_gbk, 0);
    FinishSceneEffect();
    return;
  }
  BodyCursor in(body);
  const std::uint8_t count = in.Byte();
  Tqe_Role& role = OwnRole();
  // The window's list holds exactly the records of this reply; slots past them keep their old
  // contents and in-use flags.
  std::vector<RoleMercenaryRecord> list;
  for (int i = 0; i < count; ++i) {
    // Checked before each record is read: a count of 5 stores four and then throws, and the window
    // is not given the list.
    if (i >= static_cast<int>(RoleMercenaryState::kSlots)) throw RangeError("message 183: a fifth mercenary");
    const std::uint8_t kind = in.Byte();
    if (kind < 1 || kind > 10) throw RangeError("message 183: a mercenary kind outside 1..10");
    RoleMercenaryRecord r;
    // Kind 3 becomes id 43003; the check above keeps the ids within 43001..43010.
    r.Id = kFirstMercenaryKind + kind;
    r.Name = PetName(in.Bytes(in.Byte()));
    r.Level = in.Byte();
    r.Exp = static_cast<std::int32_t>(in.DWord());
    r.Qi = static_cast<std::int32_t>(in.DWord());
    r.MaxQi = static_cast<std::int32_t>(in.DWord());
    // Four-byte values above 2147483647 turn negative in the cast. The test stands before the
    // store, so such a record does not reach its slot.
    if (r.Exp < 0 || r.Qi < 0 || r.MaxQi < 0) throw RangeError("message 183: a negative mercenary value");
    r.Mode = in.Byte();
    r.InUse = 1;
    role.Mercenaries.Slots[static_cast<std::size_t>(i)] = r;
    list.push_back(r);
  }
  if (ports.showMercenaryList) ports.showMercenaryList(opening, list);
  else MissingPort("mercenary window");
}

void ChoseMercenary(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t slot = in.Byte();
  // Slot 0 is accepted and means no current mercenary; a slot above the last is ignored.
  if (slot <= RoleMercenaryState::kSlots) OwnRole().Mercenaries.CurrentSlot = slot;
}

void DismissedMercenary(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t slot = in.Byte(), result = in.Byte();
  Tqe_Role& role = OwnRole();
  if (result == kSuccess) {
    std::uint8_t& current = role.Mercenaries.CurrentSlot;
    // Moves CurrentSlot as for a list whose later entries step up by one: with 3 current,
    // dismissing 1 gives 2, dismissing 3 gives 0 and dismissing 4 leaves 3.
    if (slot == current) current = 0;
    else if (slot < current) --current;
    role.RemoveMercenary(slot);
    ShowStageMessage("解雇佣兵成功"_gbk);
  } else if (result == kFailure) {
    ShowStageMessage("解雇佣兵失败"_gbk);
  }
}

void MercenaryMode(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t mode = in.Byte(), result = in.Byte();
  if (result == kSuccess) {
    OwnRole().SetCurMercenaryMode(mode);
    if (const auto& tactic = CompanionPortSet().setOwnUnitTactic) tactic(mode);
    ShowStageMessage("更改佣兵属性成功"_gbk);
  } else if (result == kFailure) {
    ShowStageMessage("更改佣兵属性失败"_gbk);
  }
}

void MercenaryValues(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  BodyCursor in(body);
  Tqe_Role& role = OwnRole();
  role.SetCurMercenaryLevel(in.Byte());
  role.SetCurMercenaryExp(static_cast<std::int32_t>(in.DWord()));
  role.SetCurMercenaryQi(static_cast<std::int32_t>(in.DWord()));
  role.SetCurMercenaryMaxQi(static_cast<std::int32_t>(in.DWord()));
  // The window's first entry follows the current mercenary whichever slot that is.
  if (const auto& renew = CompanionPortSet().renewFirstMercenaryEntry)
    renew(role.CurMercenaryLevel(), role.CurMercenaryExp(), role.CurMercenaryQi(), role.CurMercenaryMaxQi());
}

// Sub-code 9: the mercenaries that follow the characters of the map.
void MercenaryFollowers(Tqe_StageCtrl&, std::string_view body) {
  constexpr std::size_t kRecord = 16;
  // Each 16-byte record (4 id, 2 kind, 10 name) has its own cursor, so skipping an unknown
  // character cannot shift the next record. A tail shorter than a record is ignored: 40 bytes give
  // two records.
  for (; body.size() >= kRecord; body.remove_prefix(kRecord)) {
    BodyCursor in(body.substr(0, kRecord));
    const auto id = static_cast<std::int32_t>(in.DWord());
    // Kinds are 43001.. and beyond the signed range, so the field is read unsigned.
    const std::uint16_t kind = in.Word();
    // The name ends at the first zero byte, or fills all ten bytes when there is none.
    const std::string_view name = in.Bytes(kNameRoom);
    Tqe_Man* man = ManOfId(id);
    if (man == nullptr) continue;
    if (kind == 0) man->RemoveFollower2();
    else man->AttachFollower2(kind, PetName(name.substr(0, name.find('\0'))));
  }
}

}  // namespace

CompanionPorts& CompanionPortSet() {
  static CompanionPorts ports;
  return ports;
}

// Built once, on the first call. It is returned writable, so more rows can be registered after
// that.
SubCodeRouter& CompanionRouter() {
  static SubCodeRouter router = [] {
    SubCodeRouter r;
    r.Register(1, HiredMercenary);
    r.Register(2, StoredMercenary);
    r.Register(3, [](Tqe_StageCtrl&, std::string_view body) { ReadMercenaryList(body, true); });
    r.Register(4, ChoseMercenary);
    r.Register(5, DismissedMercenary);
    r.Register(6, MercenaryMode);
    r.Register(7, [](Tqe_StageCtrl&, std::string_view body) { ReadMercenaryList(body, false); });
    r.Register(8, MercenaryValues);
    r.Register(9, MercenaryFollowers);
    r.Register(10, BoughtPet);
    r.Register(11, RenamedPet);
    r.Register(12, [](Tqe_StageCtrl&, std::string_view body) { ReadQPetSlots(body, true); });
    r.Register(13, BoardedPet);
    r.Register(14, SelectQPet);
    r.Register(15, AbandonedPet);
    r.Register(16, GrewPet);
    static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 7> kCare{{
        {17, "吃完食物后,一脸满足的样子"_gbk},
        {18, "经过训练后,变得更加聪明乖巧了"_gbk},
        {19, "收到礼物后,一脸很兴奋的样子"_gbk},
        {20, "经过处罚后,更乖巧了,但一脸闷闷不乐的样子"_gbk},
        {21, "经过责骂后,稍微听话了点,但看来不是很高兴"_gbk},
        {25, "经过一番治疗后,恢复健康了"_gbk},
        {26, "经过一夜的休息,精神饱满,活泼乱跳的"_gbk},
    }};
    // The lambda keeps its own copy of the text view; the view stays valid after the loop because
    // its text has static storage.
    for (const auto& [code, text] : kCare)
      r.Register(code, [text = text](Tqe_StageCtrl&, std::string_view body) { CaredFor(body, text); });
    r.Register(22, [](Tqe_StageCtrl&, std::string_view body) { ReadQPetSlots(body, false); });
    r.Register(23, OthersPet);
    r.Register(24, ReadQPetState);
    r.Register(32, PetRemark);
    r.Register(50, GhostField);
    r.Register(51, GhostName);
    return r;
  }();
  return router;
}

void HandleCompanionMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) return;
  const std::uint8_t sub = static_cast<std::uint8_t>(body[0]);
  // Drops 0, 45..49 and everything from 56 up, so 44 and 50 pass and 47 does not. The sub-code
  // stays at the front of the body for RouteBody.
  if (sub == 0 || (sub >= 45 && sub <= 49) || sub >= 56) return;
  CompanionRouter().RouteBody(ctrl, body);
}

void RegisterCompanionHandler() {
  RegisterServerMessageHandler(kCompanionCode, HandleCompanionMessage);
  RegisterQPetItemRows();
  RegisterQPetErrandRows();
  // Message 172's own horse record (sub-code 9): copied into the own character and shown.
  HorseSharkRouter().Register(9, [](Tqe_StageCtrl&, std::string_view body) {
    // Asks for the role first, so without one the record is not read. ApplyRideRecord has to
    // follow Read to work on the new values.
    Tqe_Role& role = OwnRole();
    role.RideRecord.Read(body);
    role.ApplyRideRecord();
  });
}

}  // namespace xv
