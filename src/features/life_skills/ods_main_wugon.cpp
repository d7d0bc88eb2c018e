#include "features/life_skills/ods_main_wugon.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kCancelCreation = 10;
constexpr std::uint8_t kOrdinaryArt = 1;
constexpr std::uint8_t kSettingsMode = 3, kCombinedMode = 4, kInitiator = 1;
constexpr std::uint8_t kFistType = 11;
constexpr std::uint16_t kFistWeaponGroup = 18;
constexpr int kReferenceLevel = 60;
constexpr std::size_t kWeaponSlot = 5;  // slot 6
constexpr std::int32_t kFreeNameServersFirst = 201, kFreeNameServersLast = 400;

std::unique_ptr<TOds_MainWugon>& BuilderInstance() {
  static std::unique_ptr<TOds_MainWugon> instance;
  return instance;
}

struct BuilderLayout {
  std::int32_t left, top, width, height;
  const char* background;
};

BuilderLayout LayoutOfMode(std::uint8_t mode) {
  switch (mode) {
    case 3: return {280, 110, 295, 326, "cwugon2"};
    case 4: return {190, 90, 520, 361, "cwugon3"};
    default: return {280, 130, 274, 184, "cwugon1"};
  }
}

// The weapon types in the list's order: text, type code and the item category a held weapon
// must have (0: the fist, which takes none or an id of 18xxx).
struct WeaponType {
  std::string_view text;
  std::uint8_t typeCode;
  std::uint8_t category;
};
const std::array<WeaponType, 6>& WeaponTypes() {
  static const std::array<WeaponType, 6> types{{{"剑"_gbk, 2, 2},
                                                {"刀"_gbk, 0, 1},
                                                {"棍"_gbk, 4, 3},
                                                {"掌"_gbk, kFistType, 0},
                                                {"鞭"_gbk, 3, 5},
                                                {"枪"_gbk, 1, 4}}};
  return types;
}

// The double-byte codes (lead and trail byte) a self-made art's name may not hold.
constexpr std::array<std::uint16_t, 60> kForbiddenNameCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

constexpr std::array<std::uint16_t, 15> kUnreferableArts = {3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                           3867, 2511, 3811, 1033, 3808, 3873, 3862};

void BuilderNote(std::string_view text) { AddStageNote(text); }

Tqe_MsgSender* BuilderSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The attribute record of an ordinary art; nullptr when the catalogue lacks it.
const KFAttrRecord* AttributeRecordOf(const TLF_KFManager& arts, std::uint16_t artId) {
  for (const KFAttrRecord& record : arts.Attributes())
    if (record.ArtId() == artId) return &record;
  return nullptr;
}

bool ArtFitsType(const TLF_KFManager& arts, std::uint16_t artId, std::uint8_t typeCode) {
  if (artId == 10000) return arts.SkillIndex(artId) == typeCode;
  if (artId > 10000) return false;
  const KFAttrRecord* record = AttributeRecordOf(arts, artId);
  if (record == nullptr) return false;
  for (int slot = 0; slot < 3; ++slot)
    if (record->Category(slot) == typeCode + 1) return true;
  return false;
}

}  // namespace

TOds_MainWugon::TOds_MainWugon(std::uint8_t mode, std::int32_t argument) : Mode(mode), Argument(argument) {
  const BuilderLayout layout = LayoutOfMode(mode);
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = MenuPicture(layout.background);
  if (mode == 1) {
    Rows = {Bytes("一般武学"_gbk), Bytes("合体技武学"_gbk)};
  } else if (mode == 2) {
    for (const WeaponType& type : WeaponTypes()) Rows.emplace_back(type.text);
  } else if (mode == kSettingsMode) {
    ListReferenceArts(true, static_cast<std::uint8_t>(argument));
  }
}

void TOds_MainWugon::ShowBuilder() {
  SetVisible(true);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetFocusControl(this);
  handler->SetModal(true, this);
}

int TOds_MainWugon::LevelNeeded(int set) { return set == 3 ? 100 : set == 2 ? 80 : 60; }

bool TOds_MainWugon::WeaponFitsType(std::uint8_t typeCode, std::uint16_t heldWeapon) {
  const auto type = std::find_if(WeaponTypes().begin(), WeaponTypes().end(),
                                 [typeCode](const WeaponType& t) { return t.typeCode == typeCode; });
  if (type == WeaponTypes().end()) return false;
  if (type->category == 0) return heldWeapon == 0 || heldWeapon / 1000 == kFistWeaponGroup;
  return heldWeapon != 0 && ItemRecord(heldWeapon).kind == type->category;
}

void TOds_MainWugon::SelectRow(int row) {
  ChosenText.clear();
  if (row < 0 || static_cast<std::size_t>(row) >= Rows.size()) return;
  const Tqe_Role* role = Role();
  if (Mode == 1) {
    Selection = static_cast<std::uint8_t>(row);
  } else if (Mode == 2) {
    const WeaponType& type = WeaponTypes()[static_cast<std::size_t>(row)];
    if (role == nullptr || role->EquippedArts[type.typeCode] == 0) return BuilderNote("此类武功尚未装备"_gbk);
    if (!WeaponFitsType(type.typeCode, role->Equipment[kWeaponSlot].ItemId))
      return BuilderNote("自创武功必须搭配相对应的武器"_gbk);
    const int level = role->BasicSkills[type.typeCode].Level;
    const int needed = LevelNeeded(CommandForm().SelfMadeSetNumber);
    if (level < needed)
      return BuilderNote(std::string(BasicSkillLabel(type.typeCode)) + std::string("等级必须"_gbk) +
                         std::to_string(needed) + std::string("级"_gbk));
    TypeLevel = level;
    Selection = type.typeCode;
  } else {
    if (static_cast<std::size_t>(row) >= ReferenceIds.size()) return;
    if (ReferenceLevels[static_cast<std::size_t>(row)] < kReferenceLevel)
      return BuilderNote("参考武学等级必须60级以上"_gbk);
    ChosenArtId = ReferenceIds[static_cast<std::size_t>(row)];
    ChosenArtLevel = ReferenceLevels[static_cast<std::size_t>(row)];
  }
  ChosenText = Rows[static_cast<std::size_t>(row)];
}

void TOds_MainWugon::Confirm() {
  if (ChosenText.empty()) return;
  if (Mode == 1) {
    CreateSelfMadeArtBuilder(2, Selection + 1).ShowBuilder();
    return;
  }
  if (Mode != 2) return;
  if (!ListReferenceArts(false, Selection)) {
    BuilderNote("身上没有符合此种类的武功或等级不足60级"_gbk);
    CloseSelfMadeArtBuilder();
    return;
  }
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  if (Tqe_OKCancelForm* question = OKCancelForm())
    question->AskWithTag("自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？"_gbk, Selection,
                         [](bool ok, std::int32_t tag) { CommandForm().OnSelfChallengeAnswer(ok, tag); });
}

void TOds_MainWugon::ChallengeWon() {
  if (Mode != 2 || Argument != kOrdinaryArt) return;
  const std::uint8_t type = Selection;
  CreateSelfMadeArtBuilder(kSettingsMode, type).ShowBuilder();
}

bool TOds_MainWugon::ListReferenceArts(bool listMode, std::uint8_t typeCode) {
  const Tqe_Role* role = Role();
  const TLF_KFManager* arts = KFManager();
  if (role == nullptr || arts == nullptr) return false;
  bool added = false;
  for (const RoleMartialArt& art : role->MartialArts) {
    if (art.Id == 0 || !IsReferableArt(art.Id)) continue;
    if (art.Id > 99 && arts->SkillPower(art.Id, 100) >= 50) continue;
    if (arts->SkillIndex(art.Id) < 0 || !ArtFitsType(*arts, art.Id, typeCode)) continue;
    if (!listMode) {
      if (art.Level >= kReferenceLevel) return true;
      continue;
    }
    Rows.push_back(arts->SkillName(art.Id));
    ReferenceIds.push_back(art.Id);
    ReferenceLevels.push_back(art.Level);
    added = true;
  }
  return added;
}

bool TOds_MainWugon::IsReferableArt(std::uint16_t artId) {
  if (std::find(kUnreferableArts.begin(), kUnreferableArts.end(), artId) != kUnreferableArts.end()) return false;
  if (artId > 10000) return false;
  const TLF_KFManager* arts = KFManager();
  if (arts == nullptr) return true;
  const int artClass = arts->SkillClass(artId);
  return artClass != 1 && artClass != 4 && arts->SkillKind(artId) != 1;
}

bool TOds_MainWugon::IsBadArtName(std::string_view gbkName, std::int32_t serverId) {
  const bool wordsChecked = serverId < kFreeNameServersFirst || serverId > kFreeNameServersLast;
  if (const DGL_DirtyWord* words = DirtyWordFilter(); wordsChecked && words != nullptr && words->HasDirtyWord(gbkName))
    return true;
  for (std::size_t i = 0; i < gbkName.size(); ++i) {
    const auto lead = static_cast<std::uint8_t>(gbkName[i]);
    if (lead >= 0x80) {
      // A lead byte without its trail cannot be a character.
      if (i + 1 >= gbkName.size()) return true;
      const auto code = static_cast<std::uint16_t>(lead << 8 | static_cast<std::uint8_t>(gbkName[++i]));
      if (std::find(kForbiddenNameCodes.begin(), kForbiddenNameCodes.end(), code) != kForbiddenNameCodes.end()) return true;
    } else if (lead == 0 || lead == ' ') {
      return true;
    }
  }
  return false;
}

TOds_MainWugon* SelfMadeArtBuilder() { return BuilderInstance().get(); }

TOds_MainWugon& CreateSelfMadeArtBuilder(std::uint8_t mode, std::int32_t argument) {
  CloseSelfMadeArtBuilder();
  BuilderInstance() = std::make_unique<TOds_MainWugon>(mode, argument);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BuilderInstance().get());
  return *BuilderInstance();
}

void CloseSelfMadeArtBuilder() {
  std::unique_ptr<TOds_MainWugon> builder = std::move(BuilderInstance());
  if (!builder) return;
  // Leaving the settings cancels the creation unless the light stage took it over; the partner
  // of a combined art leaves it to the initiator.
  const bool cancels = builder->Mode == kSettingsMode || (builder->Mode == kCombinedMode && builder->Argument == kInitiator);
  if (cancels && builder->LightStage == 0)
    if (Tqe_MsgSender* sender = BuilderSender()) sender->SendCmd150(kCancelCreation, {});
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetModal(false, builder.get());
  handler->RemoveWindow(builder.get());
  handler->QueueFree(std::move(builder));
}

}  // namespace xv
