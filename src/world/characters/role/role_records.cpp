// The own character's world-entry record (message 30): checked whole, then applied.
#include <cstring>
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

  if (r.block.morality > kMaxOffsetWireValue || r.block.martialLeaning > kMaxOffsetWireValue)
    throw RangeError("world-entry record: standing or leaning out of range");
  if (r.block.endValue < 0) throw RangeError("world-entry record: negative final value");
  if (r.block.artCount > Tqe_Role::kMartialArts)
    throw RangeError("world-entry record: more martial arts than entries");
  return r;
}

RoleMartialArt ArtOf(const WireMartialArt& w) { return {w.first, w.level, w.proficiency, w.id}; }

void ShowWarningLetters(std::size_t count) {
  if (count == 0) return;
  AddStageNote(Bytes("目前身上有"_gbk) + std::to_string(count) +
                   Bytes("封警告函，超过三封就被开除，慎思..."_gbk),
               0);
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

  const RoleAttributeBlock& b = r.block;
  MaxJing = b.maxJing;
  Jing = b.jing;
  MaxQi = b.maxQi;
  Qi = b.qi;
  MaxShen = b.maxShen;
  Shen = b.shen;
  InnerForce = b.innerForce;
  MaxInnerForce = b.maxInnerForce;
  Strength = b.strength;
  Courage = b.courage;
  Insight = b.insight;
  Fortune = b.fortune;
  Composure = b.composure;
  Agility = b.agility;
  Constitution = b.constitution;
  Castration = b.castration;
  LearningPoints = b.learningPoints;
  Attack = b.attack;
  Defence = b.defence;
  Experience = b.experience;
  ArtAttack = b.artAttack;
  ThrownAttack = b.thrownAttack;
  Medicine = b.medicine;
  WeaponStrength = b.weaponStrength;
  ArmourStrength = b.armourStrength;
  Load = b.load;
  MedicineTaken = b.medicineTaken;
  Fullness = b.fullness;
  Drink = b.drink;
  EvilAura = b.evilAura;
  PkValue = b.pkValue;
  EntryPoint = b.entryPoint;
  Bounty = b.bounty;
  Money = b.money;
  Fame = b.fame;
  std::copy(std::begin(b.status), std::end(b.status), Status.begin());
  std::copy(std::begin(b.birthRecord), std::end(b.birthRecord), BirthRecord.begin());
  Sex = b.sex;
  SetFactionId(b.factionId);
  MasterLine = b.masterLine;
  Spouse = b.spouse;
  Seasoning = b.seasoning;
  Morality = static_cast<std::int16_t>(b.morality - kWireOffset);
  SetOrgId(b.orgId);
  SetPartyId(b.partyId);
  SchoolSkillLevel = b.schoolSkillLevel;
  SchoolSkillExp = b.schoolSkillExp;
  MartialLeaning = static_cast<std::int16_t>(b.martialLeaning - kWireOffset);
  Partner1 = b.partner1;
  Partner1Affinity = b.partner1Affinity;
  Partner2 = b.partner2;
  Partner2Affinity = b.partner2Affinity;
  std::copy(std::begin(b.equippedArts), std::end(b.equippedArts), EquippedArts.begin());
  for (std::size_t i = 0; i < BasicSkills.size(); ++i)
    BasicSkills[i] = {b.basicSkills[i].level, b.basicSkills[i].proficiency};
  ReadingLevel = b.readingLevel;
  ReadingExp = b.readingExp;
  TradeLevel = b.tradeLevel;
  TradeExp = b.tradeExp;
  InnerForceShare = b.innerForceShare;
  ArtCount = b.artCount;
  for (std::size_t i = 0; i < std::size(b.arts); ++i) MartialArts[i] = ArtOf(b.arts[i]);
  for (std::size_t i = 0; i < LifeSkills.size(); ++i)
    LifeSkills[i] = {b.lifeSkills[i].level, b.lifeSkills[i].proficiency};
  Appearance = b.appearance;
  Profession = b.profession;
  if (man) {
    man->SetAppearance(Appearance);
    man->SetProfession(Profession);
  }
  Recommendation = b.recommendation;
  VotingRight = b.votingRight;
  TotalBattles = b.battleStats[0];
  Wins = b.battleStats[1];
  Losses = b.battleStats[2];
  Deaths = b.battleStats[3];
  KnockDowns = b.battleStats[4];
  PlayersKnockedDown = b.battleStats[5];
  NpcsKnockedDown = b.battleStats[6];
  Value238 = b.value238;
  Value239 = b.value239;
  Value245 = b.value245;
  MentorRecommendations = b.mentorRecommendations;
  BlockEndValue = b.endValue;
  std::memcpy(&EntryValues.BirthWord, b.birthRecord, sizeof EntryValues.BirthWord);

  for (std::size_t i = 0; i < std::size(r.extension.arts); ++i)
    MartialArts[std::size(b.arts) + i] = ArtOf(r.extension.arts[i]);
  for (std::size_t i = 0; i < std::size(r.extension.status); ++i)
    Status[std::size(b.status) + i] = r.extension.status[i];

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

  if (hooks.recalcSkillBonuses) hooks.recalcSkillBonuses();
  if (EntryValues.TopUpChannels != 0 && hooks.renewPaymentPictures) hooks.renewPaymentPictures();
}

}  // namespace xv
