// The own character's whole records: the world entry (message 30), the fall record (29) and the
// named record (159). Each is applied field after field up to the last field it holds whole, or
// up to a field whose value its room cannot hold; a record cut so stops there (RangeError after
// the whole fields), and only a complete record refreshes the own man.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/role/role_records.h"

namespace xv {
namespace {

using namespace xv::literals;

struct WireItem {
  std::uint16_t id;
  std::uint16_t value;
  std::uint8_t subValue;
};

WireItem ItemAt(std::string_view body, std::size_t at) {
  return {WordAt(body, static_cast<int>(at + 1)), WordAt(body, static_cast<int>(at + 3)),
          ByteAt0(body, at + 4)};
}

// The item entries of a record's item part that lie whole inside the body.
std::size_t WholeEntries(std::string_view body, std::size_t at, std::size_t wanted) {
  const std::size_t room = body.size() > at ? (body.size() - at) / kRoleItemEntrySize : 0;
  return std::min(wanted, room);
}

// Where each field of a record ends, in bytes from the record's start, by the field's address.
class FieldEnds {
 public:
  template <typename Record>
  void Add(const Record& record, std::size_t start) {
    at_ = start;
    Record::Fields(record, *this);
    std::sort(ends_.begin(), ends_.end());
  }
  template <typename... F>
  void operator()(const F&... fields) {
    (One(fields), ...);
  }
  // The end of the field at this address (0 for an address of no field).
  std::size_t EndOf(const void* field) const {
    const auto found = std::lower_bound(ends_.begin(), ends_.end(), std::pair<const void*, std::size_t>(field, 0));
    return found != ends_.end() && found->first == field ? found->second : 0;
  }

 private:
  template <typename T>
  void One(const T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      at_ += sizeof(T);
      ends_.emplace_back(static_cast<const void*>(&field), at_);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& e : field) One(e);
    } else {
      T::Fields(field, *this);
    }
  }
  std::size_t at_ = 0;
  std::vector<std::pair<const void*, std::size_t>> ends_;
};

// The state record of messages 29, 30 and 159 after its item part: the attribute block, its
// extension and (message 30) the world-entry tail, read from the bytes there are (missing bytes
// read as zero). `Holds` answers whether a field lies whole before the cut: the end of the
// body, or the first field whose value does not fit its room.
struct StateRecord {
  RoleAttributeBlock block{};
  RoleBlockExtension extension{};
  WorldEntryTail tail{};
  std::size_t size = 0;     // the bytes of the whole format
  std::size_t present = 0;  // the bytes the body holds of it
  std::size_t cut = 0;      // the bytes applied
  std::string why;       // empty for a whole record
  bool worldEntry = false;  // the world-entry record (message 30), which carries the tail
  FieldEnds ends;

  template <typename T>
  bool Holds(const T& field) const {
    const std::size_t end = ends.EndOf(&field);
    return end != 0 && end <= cut;
  }
  bool Whole() const { return cut == size; }
  // The attribute block whole and nothing after it: a record the server may send so.
  bool BlockOnly() const { return present == kRoleBlockSize && cut == kRoleBlockSize; }
};

void ReadStateRecord(std::string_view record, bool withTail, StateRecord& r) {
  r.size = kRoleBlockSize + kRoleExtensionSize + (withTail ? kWorldEntryTailSize : 0);
  r.worldEntry = withTail;
  std::string bytes(record.substr(0, r.size));
  const std::size_t present = bytes.size();
  r.present = present;
  bytes.resize(r.size, '\0');
  RecordFromBytes(bytes.data(), r.block);
  RecordFromBytes(bytes.data() + kRoleBlockSize, r.extension);
  if (withTail) RecordFromBytes(bytes.data() + kRoleBlockSize + kRoleExtensionSize, r.tail);
  r.ends.Add(r.block, 0);
  r.ends.Add(r.extension, kRoleBlockSize);
  if (withTail) r.ends.Add(r.tail, kRoleBlockSize + kRoleExtensionSize);
  r.cut = present;
  if (present < r.size) r.why = "cut short at " + std::to_string(present) + " of " + std::to_string(r.size) + " bytes";
  // A value its room cannot hold ends the applying at its field (fields after a cut read as 0).
  const auto stopAt = [&r](const auto& field, bool bad, const char* what) {
    const std::size_t end = r.ends.EndOf(&field);
    if (!bad || end > r.cut) return;
    r.cut = end - sizeof(field);
    r.why = what;
  };
  const RoleAttributeBlock& b = r.block;
  stopAt(b.morality, b.morality > kMaxOffsetWireValue, "standing out of range");
  stopAt(b.martialLeaning, b.martialLeaning > kMaxOffsetWireValue, "leaning out of range");
  stopAt(b.artCount, b.artCount > Tqe_Role::kMartialArts, "more martial arts than entries");
  stopAt(b.endValue, b.endValue < 0, "negative final value");
}

RoleMartialArt ArtOf(const WireMartialArt& w) { return {w.first, w.level, w.proficiency, w.id}; }

void ShowWarningLetters(std::size_t count) {
  if (count == 0) return;
  AddStageNote(Bytes("目前身上有"_gbk) + std::to_string(count) +
                   Bytes("封警告函，超过三封就被开除，慎思..."_gbk),
               0);
}

// The attribute block common to messages 29, 30 and 159, field by field as far as the record
// holds; appearance and profession shown on the own man at once.
void ApplyAttributeBlock(Tqe_Role& role, const StateRecord& r, Tqe_Man* man) {
  const RoleAttributeBlock& b = r.block;
  const auto set = [&r](auto& to, const auto& from) {
    if (r.Holds(from)) to = static_cast<std::remove_reference_t<decltype(to)>>(from);
  };
  set(role.MaxJing, b.maxJing);
  set(role.Jing, b.jing);
  set(role.MaxQi, b.maxQi);
  set(role.Qi, b.qi);
  set(role.MaxShen, b.maxShen);
  set(role.Shen, b.shen);
  set(role.InnerForce, b.innerForce);
  set(role.MaxInnerForce, b.maxInnerForce);
  set(role.Strength, b.strength);
  set(role.Courage, b.courage);
  set(role.Insight, b.insight);
  set(role.Fortune, b.fortune);
  set(role.Composure, b.composure);
  set(role.Agility, b.agility);
  set(role.Constitution, b.constitution);
  set(role.Castration, b.castration);
  set(role.LearningPoints, b.learningPoints);
  set(role.Attack, b.attack);
  set(role.Defence, b.defence);
  set(role.Experience, b.experience);
  set(role.ArtAttack, b.artAttack);
  set(role.ThrownAttack, b.thrownAttack);
  set(role.Medicine, b.medicine);
  set(role.WeaponStrength, b.weaponStrength);
  set(role.ArmourStrength, b.armourStrength);
  set(role.Load, b.load);
  set(role.MedicineTaken, b.medicineTaken);
  set(role.Fullness, b.fullness);
  set(role.Drink, b.drink);
  set(role.EvilAura, b.evilAura);
  set(role.PkValue, b.pkValue);
  set(role.EntryPoint, b.entryPoint);
  set(role.Bounty, b.bounty);
  set(role.Money, b.money);
  set(role.Fame, b.fame);
  for (std::size_t i = 0; i < std::size(b.status); ++i) set(role.Status[i], b.status[i]);
  for (std::size_t i = 0; i < std::size(b.birthRecord); ++i) set(role.BirthRecord[i], b.birthRecord[i]);
  // Only the world entry hands the birth record's first word on.
  if (r.worldEntry && r.Holds(b.birthRecord[3])) std::memcpy(&role.EntryValues.BirthWord, b.birthRecord, sizeof role.EntryValues.BirthWord);
  set(role.Sex, b.sex);
  if (r.Holds(b.factionId)) role.SetFactionId(b.factionId);
  set(role.MasterLine, b.masterLine);
  set(role.Spouse, b.spouse);
  set(role.Seasoning, b.seasoning);
  if (r.Holds(b.morality)) role.Morality = static_cast<std::int16_t>(b.morality - kWireOffset);
  if (r.Holds(b.orgId)) role.SetOrgId(b.orgId);
  if (r.Holds(b.partyId)) role.SetPartyId(b.partyId);
  set(role.SchoolSkillLevel, b.schoolSkillLevel);
  set(role.SchoolSkillExp, b.schoolSkillExp);
  if (r.Holds(b.martialLeaning)) role.MartialLeaning = static_cast<std::int16_t>(b.martialLeaning - kWireOffset);
  set(role.Partner1, b.partner1);
  set(role.Partner1Affinity, b.partner1Affinity);
  set(role.Partner2, b.partner2);
  set(role.Partner2Affinity, b.partner2Affinity);
  for (std::size_t i = 0; i < std::size(b.equippedArts); ++i) set(role.EquippedArts[i], b.equippedArts[i]);
  for (std::size_t i = 0; i < role.BasicSkills.size(); ++i)
    if (r.Holds(b.basicSkills[i].proficiency)) role.BasicSkills[i] = {b.basicSkills[i].level, b.basicSkills[i].proficiency};
  set(role.ReadingLevel, b.readingLevel);
  set(role.ReadingExp, b.readingExp);
  set(role.TradeLevel, b.tradeLevel);
  set(role.TradeExp, b.tradeExp);
  set(role.InnerForceShare, b.innerForceShare);
  set(role.ArtCount, b.artCount);
  for (std::size_t i = 0; i < std::size(b.arts); ++i)
    if (r.Holds(b.arts[i].id)) role.MartialArts[i] = ArtOf(b.arts[i]);
  for (std::size_t i = 0; i < role.LifeSkills.size(); ++i)
    if (r.Holds(b.lifeSkills[i].proficiency)) role.LifeSkills[i] = {b.lifeSkills[i].level, b.lifeSkills[i].proficiency};
  set(role.Appearance, b.appearance);
  set(role.Profession, b.profession);
  if (man) {
    if (r.Holds(b.appearance)) man->SetAppearance(role.Appearance);
    if (r.Holds(b.profession)) man->SetProfession(role.Profession);
  }
  set(role.Recommendation, b.recommendation);
  set(role.VotingRight, b.votingRight);
  set(role.TotalBattles, b.battleStats[0]);
  set(role.Wins, b.battleStats[1]);
  set(role.Losses, b.battleStats[2]);
  set(role.Deaths, b.battleStats[3]);
  set(role.KnockDowns, b.battleStats[4]);
  set(role.PlayersKnockedDown, b.battleStats[5]);
  set(role.NpcsKnockedDown, b.battleStats[6]);
  set(role.Value238, b.value238);
  set(role.Value239, b.value239);
  set(role.Value245, b.value245);
  set(role.MentorRecommendations, b.mentorRecommendations);
  set(role.BlockEndValue, b.endValue);
  // Martial-art entries 16..49 and status values 21..27.
  const RoleBlockExtension& x = r.extension;
  for (std::size_t i = 0; i < std::size(x.arts); ++i)
    if (r.Holds(x.arts[i].id)) role.MartialArts[std::size(b.arts) + i] = ArtOf(x.arts[i]);
  for (std::size_t i = 0; i < std::size(x.status); ++i) set(role.Status[std::size(b.status) + i], x.status[i]);
}

void ApplyTail(Tqe_Role& role, const StateRecord& r) {
  const WorldEntryTail& t = r.tail;
  const auto set = [&r](auto& to, const auto& from) {
    if (r.Holds(from)) to = static_cast<std::remove_reference_t<decltype(to)>>(from);
  };
  set(role.EntryValues.OrgBattleScheduleFlag, t.orgBattleSchedule);
  set(GameMasterFlag, t.gameMaster);
  set(role.WorldEntryByte, t.entryByte);
  set(role.WorldEntryDate, t.entryDate);
  set(role.EntryValues.AssistantSwitch, t.assistantSwitch);
  set(role.EntryValues.QrTopUpValue, t.qrTopUpValue);
  set(role.EntryValues.TopUpChannels, t.topUpChannels);
  set(role.EntryValues.StageByte, t.stageByte);
}

[[noreturn]] void RecordCut(const std::string& what) { throw RangeError(what); }

}  // namespace

void Tqe_Role::ApplyWorldEntryRecord(std::string_view body) {
  if (body.size() < 2) RecordCut("world-entry record without its item count");
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;

  // Items, then the warning letters among them, then the equipment taken out of the lists.
  const std::size_t n = WordAt(body, 1);
  const std::size_t items = WholeEntries(body, 2, n);
  std::size_t lettersA = 0, lettersB = 0;
  for (std::size_t k = 0; k < items; ++k) {
    const WireItem item = ItemAt(body, 2 + kRoleItemEntrySize * k);
    AddItem({item.id, item.value, item.subValue}, ItemState::Ready);
    if (item.id == kWarningLetterA) ++lettersA;
    if (item.id == kWarningLetterB) ++lettersB;
  }
  ShowWarningLetters(lettersA);
  ShowWarningLetters(lettersB);
  if (items < n) RecordCut("world-entry record: " + std::to_string(items) + " of " + std::to_string(n) + " items");
  const std::size_t equipmentAt = 2 + kRoleItemEntrySize * n;
  const std::size_t worn = WholeEntries(body, equipmentAt, kEquipmentSlots);
  for (std::size_t j = 0; j < worn; ++j) {
    const WireItem item = ItemAt(body, equipmentAt + kRoleItemEntrySize * j);
    Equipment[j] = {item.id, item.value, item.subValue, 0};
    if (item.id == 0) continue;
    RemoveItem({item.id, item.value, item.subValue}, ItemState::Ready);
    if (man) man->SetLook(static_cast<int>(j + 1), item.id, item.subValue, item.value);
  }
  CompactItemLists();
  if (worn < static_cast<std::size_t>(kEquipmentSlots)) RecordCut("world-entry record: equipment cut short");

  StateRecord r;
  ReadStateRecord(body.substr(equipmentAt + kWorldEntryEquipmentSize), true, r);
  ApplyAttributeBlock(*this, r, man);
  ApplyTail(*this, r);
  if (!r.Whole()) RecordCut("world-entry record: " + r.why);
  if (const RoleHooks& hooks = RoleHookSet(); hooks.updateAssistant) hooks.updateAssistant();

  RefreshOwnMan(true);
  // The followers the contracts held call for, and the pet whose certificate is held.
  if (man) {
    if (const std::uint16_t bodyguard = BodyguardContractItem()) man->AttachFollower1(bodyguard);
    if (MercenaryContractItem() != 0) man->AttachFollower2(CurMercenaryId(), CurMercenaryName());
    const std::uint16_t certificate = PetCertificateItem();
    if (certificate != 0 && certificate == CurPetKind()) man->GivePet(certificate, {});
  }

  const RoleHooks& hooks = RoleHookSet();
  if (hooks.recalcSkillBonuses) hooks.recalcSkillBonuses();
  if (EntryValues.TopUpChannels != 0 && hooks.renewPaymentPictures) hooks.renewPaymentPictures();
}

void Tqe_Role::ClearItemLists() {
  ItemLists = {};
  TotalItemCount = 0;
  HotKeys = {};
  Equipment = {};
}

void Tqe_Role::ApplyFullRecord(std::string_view body) {
  if (body.size() < 2) RecordCut("message 29: no item count");
  const std::size_t n = WordAt(body, 1);
  const std::size_t items = WholeEntries(body, 2, n);
  for (std::size_t k = 0; k < items; ++k) {
    const WireItem item = ItemAt(body, 2 + kRoleItemEntrySize * k);
    AddItem({item.id, item.value, item.subValue}, ItemState::Ready);
  }
  if (items < n) RecordCut("message 29: " + std::to_string(items) + " of " + std::to_string(n) + " items");
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;
  Equipment = {};
  if (man)
    for (int slot = 1; slot <= kEquipmentSlots; ++slot) man->SetLook(slot, 0, 0, 0);
  StateRecord r;
  ReadStateRecord(body.substr(2 + kRoleItemEntrySize * n), false, r);
  ApplyAttributeBlock(*this, r, man);
  // A block without its extension: every attribute, no refresh, no error.
  if (r.BlockOnly()) return;
  if (!r.Whole()) RecordCut("message 29: " + r.why);
  RefreshOwnMan(false);
}

void Tqe_Role::ApplyNamedRecord(std::string_view body) {
  if (body.size() < Tqe_Man::kFigureBlockSize) RecordCut("message 159: figure block cut short");
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;
  if (man) man->FillFromOwnEntry(body.substr(0, Tqe_Man::kFigureBlockSize));
  StateRecord r;
  ReadStateRecord(body.substr(Tqe_Man::kFigureBlockSize), false, r);
  ApplyAttributeBlock(*this, r, man);
  if (r.BlockOnly()) return;
  if (!r.Whole()) RecordCut("message 159: " + r.why);
  RefreshOwnMan(true);
}

}  // namespace xv
