// The own character's world-entry record (message 30): checked whole, then applied.
#include <cstring>
#include <optional>
#include <string>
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

// Everything message 30 carries for the own character, read and checked before any of it is
// applied.
struct WorldEntryRecord {
  std::vector<WireItem> items;
  std::array<WireItem, Tqe_Role::kEquipmentSlots> equipment{};
  RoleAttributeBlock block{};
  RoleBlockExtension extension{};
  WorldEntryTail tail{};
};

WireItem ItemAt(std::string_view body, std::size_t at) {
  return {WordAt(body, static_cast<int>(at + 1)), WordAt(body, static_cast<int>(at + 3)),
          ByteAt0(body, at + 4)};
}

template <typename Record>
void ReadRecordAt(std::string_view body, std::size_t at, Record& record) {
  RecordFromBytes(body.data() + at, record);
}

void CheckAttributeBlock(const RoleAttributeBlock& block, const std::string& what) {
  if (block.morality > kMaxOffsetWireValue || block.martialLeaning > kMaxOffsetWireValue)
    throw RangeError(what + ": standing or leaning out of range");
  if (block.endValue < 0) throw RangeError(what + ": negative final value");
  if (block.artCount > Tqe_Role::kMartialArts) throw RangeError(what + ": more martial arts than entries");
}

// The state record of messages 29 and 159: the attribute block, whole and checked (else
// RangeError and nothing applied), then its extension when the body holds it whole.
struct StateRecord {
  RoleAttributeBlock block{};
  std::optional<RoleBlockExtension> extension;
};

StateRecord ReadStateRecord(std::string_view record, const std::string& what) {
  if (record.size() < kRoleBlockSize)
    throw RangeError(what + ": state record of " + std::to_string(record.size()) + " bytes");
  StateRecord r;
  ReadRecordAt(record, 0, r.block);
  CheckAttributeBlock(r.block, what);
  if (record.size() >= kRoleBlockSize + kRoleExtensionSize) {
    r.extension.emplace();
    ReadRecordAt(record, kRoleBlockSize, *r.extension);
  }
  return r;
}

WorldEntryRecord ReadWorldEntryRecord(std::string_view body) {
  if (body.size() < 2) throw RangeError("world-entry record without its item count");
  const std::size_t n = WordAt(body, 1);
  const std::size_t equipmentAt = 2 + kRoleItemEntrySize * n;
  const std::size_t blockAt = equipmentAt + kWorldEntryEquipmentSize;
  const std::size_t extensionAt = blockAt + kRoleBlockSize;
  const std::size_t tailAt = extensionAt + kRoleExtensionSize;
  if (body.size() < tailAt + kWorldEntryTailSize)
    throw RangeError("world-entry record of " + std::to_string(body.size()) + " bytes, " +
                     std::to_string(tailAt + kWorldEntryTailSize) + " needed");

  WorldEntryRecord r;
  r.items.reserve(n);
  for (std::size_t k = 0; k < n; ++k) r.items.push_back(ItemAt(body, 2 + kRoleItemEntrySize * k));
  for (std::size_t j = 0; j < r.equipment.size(); ++j)
    r.equipment[j] = ItemAt(body, equipmentAt + kRoleItemEntrySize * j);
  ReadRecordAt(body, blockAt, r.block);
  ReadRecordAt(body, extensionAt, r.extension);
  ReadRecordAt(body, tailAt, r.tail);

  CheckAttributeBlock(r.block, "world-entry record");
  return r;
}

RoleMartialArt ArtOf(const WireMartialArt& w) { return {w.first, w.level, w.proficiency, w.id}; }

void ShowWarningLetters(std::size_t count) {
  if (count == 0) return;
  AddStageNote(Bytes("目前身上有"_gbk) + std::to_string(count) +
                   Bytes("封警告函，超过三封就被开除，慎思..."_gbk),
               0);
}

// The attribute block common to messages 29, 30 and 159, checked by its reader, stored field by
// field; appearance and profession shown on the own man at once.
void ApplyAttributeBlock(Tqe_Role& role, const RoleAttributeBlock& b, Tqe_Man* man) {
  role.MaxJing = b.maxJing;
  role.Jing = b.jing;
  role.MaxQi = b.maxQi;
  role.Qi = b.qi;
  role.MaxShen = b.maxShen;
  role.Shen = b.shen;
  role.InnerForce = b.innerForce;
  role.MaxInnerForce = b.maxInnerForce;
  role.Strength = b.strength;
  role.Courage = b.courage;
  role.Insight = b.insight;
  role.Fortune = b.fortune;
  role.Composure = b.composure;
  role.Agility = b.agility;
  role.Constitution = b.constitution;
  role.Castration = b.castration;
  role.LearningPoints = b.learningPoints;
  role.Attack = b.attack;
  role.Defence = b.defence;
  role.Experience = b.experience;
  role.ArtAttack = b.artAttack;
  role.ThrownAttack = b.thrownAttack;
  role.Medicine = b.medicine;
  role.WeaponStrength = b.weaponStrength;
  role.ArmourStrength = b.armourStrength;
  role.Load = b.load;
  role.MedicineTaken = b.medicineTaken;
  role.Fullness = b.fullness;
  role.Drink = b.drink;
  role.EvilAura = b.evilAura;
  role.PkValue = b.pkValue;
  role.EntryPoint = b.entryPoint;
  role.Bounty = b.bounty;
  role.Money = b.money;
  role.Fame = b.fame;
  std::copy(std::begin(b.status), std::end(b.status), role.Status.begin());
  std::copy(std::begin(b.birthRecord), std::end(b.birthRecord), role.BirthRecord.begin());
  role.Sex = b.sex;
  role.SetFactionId(b.factionId);
  role.MasterLine = b.masterLine;
  role.Spouse = b.spouse;
  role.Seasoning = b.seasoning;
  role.Morality = static_cast<std::int16_t>(b.morality - kWireOffset);
  role.SetOrgId(b.orgId);
  role.SetPartyId(b.partyId);
  role.SchoolSkillLevel = b.schoolSkillLevel;
  role.SchoolSkillExp = b.schoolSkillExp;
  role.MartialLeaning = static_cast<std::int16_t>(b.martialLeaning - kWireOffset);
  role.Partner1 = b.partner1;
  role.Partner1Affinity = b.partner1Affinity;
  role.Partner2 = b.partner2;
  role.Partner2Affinity = b.partner2Affinity;
  std::copy(std::begin(b.equippedArts), std::end(b.equippedArts), role.EquippedArts.begin());
  for (std::size_t i = 0; i < role.BasicSkills.size(); ++i)
    role.BasicSkills[i] = {b.basicSkills[i].level, b.basicSkills[i].proficiency};
  role.ReadingLevel = b.readingLevel;
  role.ReadingExp = b.readingExp;
  role.TradeLevel = b.tradeLevel;
  role.TradeExp = b.tradeExp;
  role.InnerForceShare = b.innerForceShare;
  role.ArtCount = b.artCount;
  for (std::size_t i = 0; i < std::size(b.arts); ++i) role.MartialArts[i] = ArtOf(b.arts[i]);
  for (std::size_t i = 0; i < role.LifeSkills.size(); ++i)
    role.LifeSkills[i] = {b.lifeSkills[i].level, b.lifeSkills[i].proficiency};
  role.Appearance = b.appearance;
  role.Profession = b.profession;
  if (man) {
    man->SetAppearance(role.Appearance);
    man->SetProfession(role.Profession);
  }
  role.Recommendation = b.recommendation;
  role.VotingRight = b.votingRight;
  role.TotalBattles = b.battleStats[0];
  role.Wins = b.battleStats[1];
  role.Losses = b.battleStats[2];
  role.Deaths = b.battleStats[3];
  role.KnockDowns = b.battleStats[4];
  role.PlayersKnockedDown = b.battleStats[5];
  role.NpcsKnockedDown = b.battleStats[6];
  role.Value238 = b.value238;
  role.Value239 = b.value239;
  role.Value245 = b.value245;
  role.MentorRecommendations = b.mentorRecommendations;
  role.BlockEndValue = b.endValue;
  std::memcpy(&role.EntryValues.BirthWord, b.birthRecord, sizeof role.EntryValues.BirthWord);
}

// Martial-art entries 16..49 and status values 21..27.
void ApplyBlockExtension(Tqe_Role& role, const RoleAttributeBlock& b, const RoleBlockExtension& extension) {
  for (std::size_t i = 0; i < std::size(extension.arts); ++i)
    role.MartialArts[std::size(b.arts) + i] = ArtOf(extension.arts[i]);
  for (std::size_t i = 0; i < std::size(extension.status); ++i)
    role.Status[std::size(b.status) + i] = extension.status[i];
}

}  // namespace

void Tqe_Role::ApplyWorldEntryRecord(std::string_view body) {
  const WorldEntryRecord r = ReadWorldEntryRecord(body);
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;

  // Items, then the warning letters among them, then the equipment taken out of the lists.
  std::size_t lettersA = 0, lettersB = 0;
  for (const WireItem& item : r.items) {
    AddItem({item.id, item.value, item.subValue}, ItemState::Ready);
    if (item.id == kWarningLetterA) ++lettersA;
    if (item.id == kWarningLetterB) ++lettersB;
  }
  ShowWarningLetters(lettersA);
  ShowWarningLetters(lettersB);
  for (std::size_t j = 0; j < r.equipment.size(); ++j) {
    const WireItem& item = r.equipment[j];
    Equipment[j] = {item.id, item.value, item.subValue, 0};
    if (item.id == 0) continue;
    RemoveItem({item.id, item.value, item.subValue}, ItemState::Ready);
    if (man) man->SetLook(static_cast<int>(j + 1), item.id, item.subValue, item.value);
  }
  CompactItemLists();

  ApplyAttributeBlock(*this, r.block, man);
  ApplyBlockExtension(*this, r.block, r.extension);

  const WorldEntryTail& t = r.tail;
  EntryValues.OrgBattleScheduleFlag = t.orgBattleSchedule;
  GameMasterFlag = t.gameMaster;
  WorldEntryByte = t.entryByte;
  WorldEntryDate = t.entryDate;
  EntryValues.AssistantSwitch = t.assistantSwitch;
  EntryValues.QrTopUpValue = t.qrTopUpValue;
  EntryValues.TopUpChannels = t.topUpChannels;
  EntryValues.StageByte = t.stageByte;
  const RoleHooks& hooks = RoleHookSet();
  if (hooks.updateAssistant) hooks.updateAssistant();

  RefreshOwnMan(true);
  // The followers the contracts held call for, and the pet whose certificate is held.
  if (man) {
    if (const std::uint16_t bodyguard = BodyguardContractItem()) man->AttachFollower1(bodyguard);
    if (MercenaryContractItem() != 0) man->AttachFollower2(CurMercenaryId(), CurMercenaryName());
    const std::uint16_t certificate = PetCertificateItem();
    if (certificate != 0 && certificate == CurPetKind()) man->GivePet(certificate, {});
  }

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
  if (body.size() < 2) throw RangeError("message 29: no item count");
  const std::size_t n = WordAt(body, 1);
  const std::size_t blockAt = 2 + kRoleItemEntrySize * n;
  if (body.size() < blockAt) throw RangeError("message 29: item entries cut short");
  const StateRecord r = ReadStateRecord(body.substr(blockAt), "message 29");
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;
  for (std::size_t k = 0; k < n; ++k) {
    const WireItem item = ItemAt(body, 2 + kRoleItemEntrySize * k);
    AddItem({item.id, item.value, item.subValue}, ItemState::Ready);
  }
  Equipment = {};
  if (man)
    for (int slot = 1; slot <= kEquipmentSlots; ++slot) man->SetLook(slot, 0, 0, 0);
  ApplyAttributeBlock(*this, r.block, man);
  if (!r.extension) return;
  ApplyBlockExtension(*this, r.block, *r.extension);
  RefreshOwnMan(false);
}

void Tqe_Role::ApplyNamedRecord(std::string_view body) {
  if (body.size() < Tqe_Man::kFigureBlockSize) throw RangeError("message 159: figure block cut short");
  const StateRecord r = ReadStateRecord(body.substr(Tqe_Man::kFigureBlockSize), "message 159");
  Tqe_Man* man = ManManager() ? ManManager()->OwnMan : nullptr;
  if (man) man->FillFromOwnEntry(body.substr(0, Tqe_Man::kFigureBlockSize));
  ApplyAttributeBlock(*this, r.block, man);
  if (!r.extension) return;
  ApplyBlockExtension(*this, r.block, *r.extension);
  RefreshOwnMan(true);
}

}  // namespace xv
