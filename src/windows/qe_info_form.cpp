/*
 * Creates the character sheet's labels and buttons once, in the constructor, and afterwards only
 * rewrites their captions and colours. Refresh copies the own role's values into the labels of the
 * pages, works out from the skills which pages exist, and then corrects the page number, sets the
 * arrows and shows the page. PrevPage and NextPage rely on the AdvancedSkillState and LastPage
 * that the latest Refresh left, and they read no role data themselves. Pages 3 and 4 are completed
 * at paint time by hooks that other features may install, and each hook is tested before use.
 */
#include "windows/qe_info_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_chat.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_drawing.h"
#include "ui/ods_scroll_bar.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/qe_info_form2.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {

namespace {

// The single owner of the form. The static pointer starts empty, and nothing in this function
// builds a form, so InfoForm returns null until the holder has been filled.
std::unique_ptr<Tqe_InfoForm>& InfoFormInstance() {
  static std::unique_ptr<Tqe_InfoForm> form;
  return form;
}

constexpr std::uint16_t kSwiftPetKind = 52008;  // lends 基本身法 three levels
constexpr std::int32_t kLevelWidth = 32, kProficiencyWidth = 88;

// The life skills, which also name the kinds of the advanced and third-tier skills.
constexpr std::array<std::string_view, 11> kInfoLifeSkillNames{
    "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk,
    "打铁"_gbk, "铸剑"_gbk, "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
constexpr std::array<std::string_view, 3> kInfoGradeNames{"日"_gbk, "月"_gbk, "星"_gbk};

// Pairs a sect's faction id with the name of its skill. FillSect searches the table from the
// front, so the order of entries has no effect, but an id entered twice would only ever find its
// first entry.
struct InfoSectSkill {
  std::uint16_t faction;
  std::string_view skill;
};
constexpr std::array<InfoSectSkill, 16> kInfoSectSkills{{
    {10, "佛法"_gbk}, {11, "侠义"_gbk}, {12, "断恶"_gbk}, {13, "博学"_gbk}, {14, "三圣"_gbk}, {15, "儒风"_gbk},
    {19, "慈悲"_gbk}, {21, "奇门"_gbk}, {22, "教义"_gbk}, {23, "养生"_gbk}, {25, "清心"_gbk}, {26, "乞讨"_gbk},
    {27, "尚武"_gbk}, {32, "威吓"_gbk}, {33, "谄媚"_gbk}, {36, "定性"_gbk},
}};

// Kinds count from 1, so kind 7 reads index 6, 打铁. A kind outside 1..11 gives an empty name, which
// SetAdvancedRow takes as the sign to add no grade.
std::string_view InfoLifeSkillName(int kind) {
  return kind >= 1 && kind <= 11 ? kInfoLifeSkillNames[static_cast<std::size_t>(kind - 1)] : std::string_view{};
}

// Finds the player record through the own man's id. Null when there is no own man or no player
// manager, so callers test the result.
const Tqe_Player* InfoOwnPlayer() {
  const Tqe_Man* own = SheetOwnMan();
  const Tqe_PlayerManager* players = PlayerManager();
  return own != nullptr && players != nullptr ? players->PlayerAt(players->IndexOfId(own->Id)) : nullptr;
}

void SetRow(const Tqe_InfoForm::SkillRow& row, std::string_view level, std::string_view proficiency) {
  row.Level->SetCaption(level);
  row.Proficiency->SetCaption(proficiency);
}

// Fills one row of page 6 or 7. Kind 7 with grade 2 reads "(月)打铁"; a grade outside 1..3 leaves the
// bare skill name. With level and proficiency both 0 the name is still written, but the two value
// cells are blanked.
void SetAdvancedRow(const Tqe_InfoForm::SkillRow& row, const RoleSheetValues::AdvancedSkill& skill) {
  Bytes name(InfoLifeSkillName(skill.Kind));
  if (!name.empty() && skill.Grade >= 1 && skill.Grade <= 3)
    name = "(" + Bytes(kInfoGradeNames[static_cast<std::size_t>(skill.Grade - 1)]) + ")" + name;
  row.Name->SetCaption(name);
  if (skill.Level == 0 && skill.Proficiency == 0) {
    SetRow(row, {}, {});
    return;
  }
  // Proficiency is shown as a share of 10 * (level + 4)^2. At level 6 the base is 10 and the full
  // amount 1000, so a proficiency of 255 gives 25500 / 1000 = "25 %", the fraction being dropped.
  // The added 4 keeps the divisor at 160 for level 0, and the 64-bit arithmetic leaves room for
  // the multiplication by 100.
  const std::int64_t base = skill.Level + 4;
  const std::int64_t percent = static_cast<std::int64_t>(skill.Proficiency) * 100 / (10 * base * base);
  SetRow(row, std::to_string(skill.Level), std::to_string(percent) + " %");
}

// Strips bytes up to 32 from both ends. The cast to unsigned matters: where char is signed, GBK
// lead bytes would be negative and count as blanks. The result is a view into the caller's text
// and must not outlive it.
std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

}  // namespace

Tqe_InfoForm::Tqe_InfoForm() : CharacterSheetForm(kPages) {
  PrevButton->OnClick = BoundTo(this, &Tqe_InfoForm::PrevPage);
  NextButton->OnClick = BoundTo(this, &Tqe_InfoForm::NextPage);
  BuildPages();
  ScrollBar = &TOds_ScrollBar::Create(*this);
  ScrollBar->SetBounds(420, 166, 25, 170);
  ScrollBar->SetCount(5);
  ScrollBar->ScrollToTop();
  ScrollBar->SetAllVisible(false);
  for (std::size_t i = 0; i < ResistanceButtons.size(); ++i) {
    Tqe_AddButton& button = NewChild<Tqe_AddButton>();
    button.Id = static_cast<std::int32_t>(i + 1);
    button.Picture = MenuPicture("lottery3");
    // Button j (1..5) stands beside the name its page paints at screen y 175 + 20 j.
    button.SetBounds(400, static_cast<std::int32_t>(147 + 20 * (i + 1)), 11, 11);
    button.Enabled = true;
    // The hook is looked up at each click, not when the button is made, so a feature can install
    // it after the form exists. Without a hook the click does nothing.
    button.OnAddClick = [](std::int32_t tag) {
      if (const auto& click = CharacterSheetHookSet().onResistancePointClick) click(tag);
    };
    button.Visible = false;
    ResistanceButtons[i] = &button;
  }
  WeaponGrowthButton = &NewChild<Tqe_AddButton>();
  WeaponGrowthButton->Id = 1;
  WeaponGrowthButton->Picture = MenuPicture("cwugon22");
  WeaponGrowthButton->SetBounds(348, 290, 15, 15);
  WeaponGrowthButton->Enabled = true;
  WeaponGrowthButton->OnAddClick = [](std::int32_t tag) {
    if (const auto& click = CharacterSheetHookSet().onWeaponGrowthPointClick) click(tag);
  };
  WeaponGrowthButton->Visible = false;
  // Page 10 stays out of reach until a Refresh finds a third-tier skill.
  LastPage = 9;
}

// Adds the three cells of a skill row at the same height. Level and proficiency start empty and
// are written later through the returned pointers, which are the only handle the fill methods have
// on these cells.
Tqe_InfoForm::SkillRow Tqe_InfoForm::AddSkillRow(int page, std::int32_t y, std::int32_t nameX, std::int32_t nameWidth,
                                                 std::int32_t levelX, std::int32_t proficiencyX, std::string_view name) {
  SkillRow row;
  row.Name = &AddLabel(page, nameX, y, nameWidth, kSheetCaption, name);
  row.Level = &AddLabel(page, levelX, y, kLevelWidth, kSheetValue, {}, 2);
  row.Proficiency = &AddLabel(page, proficiencyX, y, kProficiencyWidth, kSheetValue, {}, 2);
  return row;
}

// Lays the pages out on a grid of 17 pixels per line. It must run once only, since each call would
// add another full set of labels, and it must run before any Refresh, which writes through the
// pointers stored here without testing them.
void Tqe_InfoForm::BuildPages() {
  BuildAttributeRows();
  const auto row1 = [this](std::int32_t y, std::string_view caption, std::int32_t captionWidth, std::int32_t valueX,
                           std::int32_t valueWidth) {
    AddLabel(1, 217, y, captionWidth, kSheetCaption, caption);
    return &AddLabel(1, valueX, y, valueWidth, kSheetValue);
  };
  WeaponStrengthValue = row1(255, "武器强度"_gbk, 64, 300, 96);
  ArmourStrengthValue = row1(272, "防具强度"_gbk, 64, 300, 96);
  EvilAuraValue = row1(289, "煞气"_gbk, 32, 267, 64);
  LearningPointsValue = row1(306, "学习点数"_gbk, 64, 307, 80);
  CombatExpValue = row1(323, "实战经验"_gbk, 64, 307, 80);

  const auto row2 = [this](std::int32_t y, std::string_view caption) {
    AddLabel(2, 217, y, 64, kSheetCaption, caption);
    return &AddLabel(2, 287, y, 128, kSheetValue);
  };
  SpouseValue = row2(136, "配偶"_gbk);
  MasterValue = row2(153, "师承"_gbk);
  SectValue = row2(170, "门派"_gbk);
  SectRankValue = row2(187, "门派位阶"_gbk);
  AddLabel(2, 217, 204, 64, kSheetCaption, "门派技能"_gbk);
  SectSkillValue = &AddLabel(2, 289, 204, 64, kSheetValue);
  AddLabel(2, 233, 221, 64, kSheetCaption, "等级"_gbk);
  SectSkillLevelValue = &AddLabel(2, 265, 221, 32, kSheetValue, {}, 2);
  AddLabel(2, 305, 221, 64, kSheetCaption, "熟练度"_gbk);
  SectSkillProficiencyValue = &AddLabel(2, 353, 221, 72, kSheetValue, {}, 2);
  OrgValue = row2(238, "组织"_gbk);
  OrgRankValue = row2(255, "组织位阶"_gbk);
  OrgTitleValue = row2(272, "组织头衔"_gbk);
  PkValue = row2(289, "PK值"_gbk);
  SeasoningValue = row2(306, "江湖历练"_gbk);
  MoralityValue = row2(323, "善恶度"_gbk);

  static constexpr std::array<std::string_view, 5> kPartnerCaptions{"配合度"_gbk, "默契值"_gbk, "合体对象"_gbk,
                                                                    "自宫"_gbk, "娱乐币"_gbk};
  // Twelve lines from y 136 to 136 + 17 * 11 = 323, the same bottom line as page 2. Lines past the
  // five captions get an empty caption but still have a value cell.
  for (std::size_t i = 0; i < PartnerValues.size(); ++i) {
    const auto y = static_cast<std::int32_t>(136 + 17 * i);
    AddLabel(3, 217, y, 80, kSheetCaption, i < kPartnerCaptions.size() ? kPartnerCaptions[i] : std::string_view{});
    PartnerValues[i] = &AddLabel(3, 309, y, 128, kSheetValue);
  }

  // Writes the heading line at y 136. Pages 8 and 9 pass an empty title and so get only the two
  // column headings.
  const auto headings = [this](int page, std::string_view title, std::int32_t titleWidth, std::int32_t levelX,
                               std::int32_t proficiencyX, std::int32_t headingWidth) {
    if (!title.empty()) AddLabel(page, 217, 136, titleWidth, kSheetCaption, title);
    AddLabel(page, levelX, 136, page == 9 ? 64 : 32, kSheetCaption, "等级"_gbk);
    AddLabel(page, proficiencyX, 136, headingWidth, kSheetCaption, "熟练度"_gbk);
  };
  headings(5, "一般技能"_gbk, 64, 297, 363, 48);
  headings(6, "进阶技能"_gbk, 192, 329, 383, 48);
  headings(7, "进阶技能"_gbk, 64, 297, 363, 48);
  headings(8, {}, 0, 297, 363, 48);
  headings(9, {}, 0, 297, 363, 64);
  headings(10, "三阶技能"_gbk, 320, 297, 363, 48);
  for (int r = 0; r < kSkillRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // Both formulas give the same heights: 153 for the first row, just below the headings, and 323
    // for the eleventh.
    const std::int32_t upper = 136 + 17 * (r + 1), lower = 153 + 17 * r;
    LifeRows[i] = AddSkillRow(5, upper, 233, 32, 293, 335, kInfoLifeSkillNames[i]);
    AdvancedRows[i] = AddSkillRow(6, upper, 217, 192, 323, 332, {});
    MoreAdvancedRows[i] = AddSkillRow(7, upper, 217, 64, 293, 335, kInfoLifeSkillNames[i]);
    BasicRows[i] = AddSkillRow(8, lower, 217, 64, 293, 335, BasicSkillNames[r]);
    ThirdTierRows[i] = AddSkillRow(10, lower, 234, 192, 297, 332, kInfoLifeSkillNames[i]);
  }
  // Page 9 continues the basic skills at index 11, four of them, and then adds reading and trade,
  // which FillSkillPages takes from role fields of their own. The six rows end at y 238, so the
  // divider follows at 255 and the four status lines at 272 to 323.
  for (int r = 0; r < 6; ++r) {
    const std::string_view name = r < 4 ? BasicSkillNames[11 + r] : r == 4 ? "读书识字"_gbk : "交易之道"_gbk;
    MoreBasicRows[static_cast<std::size_t>(r)] = AddSkillRow(9, 153 + 17 * r, 217, 64, 293, 335, name);
  }
  AddLabel(9, 217, 255, 208, kSheetCaption, "-----------状态-----------"_gbk);
  for (int i = 0; i < kStatusLines; ++i) StatusLines[static_cast<std::size_t>(i)] = &AddLabel(9, 217, 272 + 17 * i, 224, kSheetCaption);
}

// The bounds differ in whether they include the limit: for 煞气, faction 10 is over at exactly 2000,
// but faction 25 only from 2001. For 善恶度 the limit is a lower one, so faction 10 is over at -300
// and not at -299. Factions and attributes not listed are never over.
bool Tqe_InfoForm::IsOverSectLimit(std::uint16_t faction, int attribute, std::int64_t value) {
  switch (attribute) {
    case 55:  // 煞气
      return (faction == 10 && value >= 2000) || (faction == 19 && value > 3000) || (faction == 25 && value > 2000);
    case 56:  // PK值
      return (faction == 10 && value >= 3) || ((faction == 15 || faction == 19) && value > 1) ||
             (faction == 23 && value > 10) || (faction == 25 && value > 3);
    case 69: {  // 善恶度
      switch (faction) {
        case 10: case 12: case 15: case 23: case 25: return value < -299;
        case 11: return value < -99;
        case 19: return value < 0;
        default: return false;
      }
    }
    default:
      return false;
  }
}

// Needs a role, which it does not test; Refresh has already returned if there is none.
void Tqe_InfoForm::FillSect(std::uint16_t faction) {
  Tqe_Role& role = *Role();
  const Tqe_Man* own = SheetOwnMan();
  // Factions 1..99 name their master from the NPC table, where slot 0 stands for not found and
  // reads 无. With any other faction, including none, the master is a player whose name comes from
  // the role's messages.
  if (faction >= 1 && faction <= 99) {
    const std::uint16_t slot = role.MasterLine != 0 ? FindNpc(static_cast<std::uint16_t>(role.MasterLine)) : 0;
    MasterValue->SetCaption(slot != 0 ? Bytes(NpcTable[slot].name.View()) : Bytes("无"_gbk));
  } else {
    MasterValue->SetCaption(role.Messages.PlayerMasterId != 0 ? role.Messages.PlayerMasterName : Bytes("无"_gbk));
  }
  if (faction == 0) {
    for (Tqe_FixedLabel* label : {SectValue, SectRankValue, SectSkillValue}) label->SetCaption("无"_gbk);
    return;
  }
  const Tqe_FactionManager* factions = FactionManager();
  const Tqe_Faction* sect = factions != nullptr ? factions->FactionAt(factions->IndexOfId(faction)) : nullptr;
  if (sect == nullptr) return;
  Bytes name = sect->Name.empty() ? Bytes("无"_gbk) : sect->Name;
  if (role.Sheet.LifelongDisciple != 0) name += "(终身弟子)"_gbk;
  SectValue->SetCaption(name);
  SectRankValue->SetCaption(RankText(sect->GradeOfMember(own != nullptr ? own->Id : 0)));
  // For ids above 100 the player's own faction title replaces the grade text just written. If the
  // player record cannot be found, the grade text stays.
  if (sect->Id > 100)
    if (const Tqe_Player* player = InfoOwnPlayer()) SectRankValue->SetCaption(player->GetFactionTitle());
  // A faction without an entry in the table gets an empty skill cell, unlike a character without a
  // faction, who gets 无.
  const auto skill = std::find_if(kInfoSectSkills.begin(), kInfoSectSkills.end(),
                                  [faction](const InfoSectSkill& s) { return s.faction == faction; });
  SectSkillValue->SetCaption(skill != kInfoSectSkills.end() ? skill->skill : std::string_view{});
}

// Basic skills 0..10 go to page 8 and 11..14 to the first four rows of page 9, matching the names
// set in BuildPages. An index shifted in one place must be shifted in the other too.
void Tqe_InfoForm::FillSkillPages() {
  const Tqe_Role& role = *Role();
  for (std::size_t r = 0; r < LifeRows.size(); ++r)
    SetRow(LifeRows[r], std::to_string(role.LifeSkills[r].Level), std::to_string(role.LifeSkills[r].Proficiency));
  for (std::size_t r = 0; r < BasicRows.size(); ++r)
    SetRow(BasicRows[r], std::to_string(role.BasicSkills[r].Level), std::to_string(role.BasicSkills[r].Proficiency));
  // 基本身法 shows the swift pet's bonus.
  const Tqe_Man* own = SheetOwnMan();
  // Runs after the loop that wrote the plain level, which it replaces. The bonus is shown beside
  // the level and not added, so level 12 reads "12+3". The colour is set in both cases, so that it
  // goes back to normal once the pet is gone.
  const bool swiftPet = own != nullptr && own->Pet != nullptr && own->Pet->Kind == kSwiftPetKind;
  Tqe_FixedLabel& bodyArt = *BasicRows[7].Level;
  bodyArt.SetFontColor(swiftPet ? kSheetCaption : kSheetValue);
  if (swiftPet) bodyArt.SetCaption(std::to_string(role.BasicSkills[7].Level) + "+3");
  for (std::size_t r = 0; r < 4; ++r)
    SetRow(MoreBasicRows[r], std::to_string(role.BasicSkills[11 + r].Level), std::to_string(role.BasicSkills[11 + r].Proficiency));
  SetRow(MoreBasicRows[4], std::to_string(role.ReadingLevel), std::to_string(role.ReadingExp));
  SetRow(MoreBasicRows[5], std::to_string(role.TradeLevel), std::to_string(role.TradeExp));
}

void Tqe_InfoForm::FillAdvancedSkills() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (std::size_t r = 0; r < AdvancedRows.size(); ++r) SetAdvancedRow(AdvancedRows[r], role->Sheet.AdvancedSkills[r]);
}

// Page 7 shows advanced skills 11..15 in its first five rows. The other six rows are cleared,
// names included, because BuildPages gave them life skill names as a start.
void Tqe_InfoForm::FillMoreAdvancedSkills() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (std::size_t r = 0; r < MoreAdvancedRows.size(); ++r) {
    if (r < 5) {
      SetAdvancedRow(MoreAdvancedRows[r], role->Sheet.AdvancedSkills[11 + r]);
    } else {
      MoreAdvancedRows[r].Name->SetCaption({});
      SetRow(MoreAdvancedRows[r], {}, {});
    }
  }
}

// Only a level counts: a skill with proficiency but level 0 does not make page 10 available.
bool Tqe_InfoForm::HasThirdTierSkills() const {
  const Tqe_Role* role = Role();
  return role != nullptr && std::any_of(role->Sheet.ThirdTierSkills.begin(), role->Sheet.ThirdTierSkills.end(),
                                        [](const RoleSheetValues::TierSkill& s) { return s.Level > 0; });
}

void Tqe_InfoForm::FillThirdTierSkills() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (std::size_t i = 0; i < ThirdTierRows.size(); ++i) {
    const RoleSheetValues::TierSkill& skill = role->Sheet.ThirdTierSkills[i];
    // A row without the skill is empty in all three cells, not only its name.
    if (skill.Level == 0) {
      ThirdTierRows[i].Name->SetCaption({});
      SetRow(ThirdTierRows[i], {}, {});
      continue;
    }
    ThirdTierRows[i].Name->SetCaption(kInfoLifeSkillNames[i]);
    SetRow(ThirdTierRows[i], std::to_string(skill.Level), std::to_string(skill.Proficiency));
  }
}

// Shows StatusList as Refresh has just built it. Only lines that have an entry are written, so the
// old text must be cleared beforehand. Entries past the fourth are not shown.
void Tqe_InfoForm::FillStatusLines() {
  const Tqe_Role& role = *Role();
  if (StatusList.empty()) {
    StatusLines[0]->SetCaption("无"_gbk);
    return;
  }
  for (std::size_t i = 0; i < StatusList.size() && i < StatusLines.size(); ++i)
    StatusLines[i]->SetCaption(StatusText(role, StatusList[i], role.Sheet.PlainAntidote, role.Sheet.ItemAntidote));
}

// Without a role nothing changes and the labels keep their text. The order at the end matters: the
// skill state and LastPage must be known before the page is corrected, and the page must be final
// before the arrows and labels follow it.
void Tqe_InfoForm::Refresh() {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  FillBasicData();
  FillAttributeRows();
  WeaponStrengthValue->SetCaption(std::to_string(role->WeaponStrength));
  ArmourStrengthValue->SetCaption(std::to_string(role->ArmourStrength));
  EvilAuraValue->SetCaption(std::to_string(role->EvilAura));
  LearningPointsValue->SetCaption(std::to_string(role->LearningPoints));
  // The stage's high count carries the experience past what one 32-bit attribute holds.
  CombatExpValue->SetCaption(std::to_string(role->CombatExp64()));
  SpouseValue->SetCaption(role->Spouse != 0 ? role->SpouseName : Bytes("无"_gbk));
  const std::uint16_t faction = role->GetFactionId();
  FillSect(faction);
  SectSkillLevelValue->SetCaption(std::to_string(role->SchoolSkillLevel));
  SectSkillProficiencyValue->SetCaption(std::to_string(role->SchoolSkillExp));
  // The colour is chosen anew on every refresh, so a warning disappears once the value is back
  // within the sect's limit.
  EvilAuraValue->SetFontColor(IsOverSectLimit(faction, 55, role->EvilAura) ? kSheetWarning : kSheetValue);
  FillOrganisation(*OrgValue, *OrgRankValue, *OrgTitleValue);
  PkValue->SetCaption(std::to_string(role->PkValue));
  PkValue->SetFontColor(IsOverSectLimit(faction, 56, role->PkValue) ? kSheetWarning : kSheetValue);
  SeasoningValue->SetCaption(std::to_string(role->Seasoning));
  MoralityValue->SetCaption(std::to_string(role->Morality));
  MoralityValue->SetFontColor(IsOverSectLimit(faction, 69, role->Morality) ? kSheetWarning : kSheetValue);
  PartnerValues[0]->SetCaption(std::to_string(role->Partner1Affinity));
  PartnerValues[1]->SetCaption(std::to_string(role->Partner2Affinity));
  // The trimmed name only decides whether there is a partner; a name made of blanks alone reads 无,
  // and any other is shown untrimmed.
  const std::string_view partner = TrimmedBlanks(role->Sheet.PartnerName);
  PartnerValues[2]->SetCaption(partner.empty() ? "无"_gbk : std::string_view(role->Sheet.PartnerName));
  PartnerValues[3]->SetCaption(role->Castration == 1 ? "有"_gbk : "无"_gbk);
  PartnerValues[4]->SetCaption(std::to_string(role->Sheet.GameCoins));
  FillSkillPages();
  StatusList = BuildStatusList(*role, role->Sheet.PlainAntidote, role->Sheet.ItemAntidote);
  const int advanced = role->AdvancedSkillCount();
  // With 11 advanced skills the state is 1 and page 6 is enough; the twelfth makes it 2 and opens
  // page 7. State 2 passes both tests below, so both pages are filled.
  AdvancedSkillState = advanced >= 12 ? 2 : advanced >= 1 ? 1 : 0;
  if (AdvancedSkillState >= 1) FillAdvancedSkills();
  if (AdvancedSkillState == 2) FillMoreAdvancedSkills();
  for (Tqe_FixedLabel* line : StatusLines) line->SetCaption({});
  for (const SkillRow& row : ThirdTierRows) row.Name->SetCaption({});
  ThirdTierFlag = HasThirdTierSkills() ? 1 : 0;
  // Either the third-tier rows or the status lines are filled in one refresh, never both.
  LastPage = ThirdTierFlag != 0 ? 10 : 9;
  if (LastPage == 10)
    FillThirdTierSkills();
  else
    FillStatusLines();
  KeepPageInRange();
  SetArrows();
  ShowPage();
}

// Examples: page 10 becomes 9 when the last page is 9; page 7 becomes 5 without advanced skills
// and 6 with one to eleven of them.
void Tqe_InfoForm::KeepPageInRange() {
  Page = std::clamp(Page, 0, LastPage);
  if (AdvancedSkillState == 0 && (Page == 6 || Page == 7)) Page = 5;
  if (AdvancedSkillState == 1 && Page == 7) Page = 6;
}

// Jumps over missing skill pages. Going back from page 8 without advanced skills, 7 turns into 5,
// so page 6 needs no test of its own; with state 1 it turns into 6. Page 0 is the lower stop.
void Tqe_InfoForm::PrevPage() {
  --Page;
  if (AdvancedSkillState == 0 && Page == 7) Page = 5;
  if (AdvancedSkillState == 1 && Page == 7) Page = 6;
  if (Page < 1) Page = 0;
  SetArrows();
  ShowPage();
}

// The forward counterpart of PrevPage: from page 5 without advanced skills, 6 turns into 8, and
// with state 1 the step from 6 also lands on 8. At the last page it stays put.
void Tqe_InfoForm::NextPage() {
  ++Page;
  if (AdvancedSkillState == 0 && Page == 6) Page = 8;
  if (AdvancedSkillState == 1 && Page == 7) Page = 8;
  if (Page >= LastPage) Page = LastPage;
  SetArrows();
  ShowPage();
}

// The test of Visible keeps the scroll bar and resistance buttons from appearing when a hidden
// sheet is refreshed on page 4. The weapon growth button is hidden on every page here; it is left
// to the painting of page 3.
void Tqe_InfoForm::ShowPage() {
  ShowPageLabels();
  const bool resistance = Visible && Page == 4;
  ScrollBar->SetAllVisible(resistance);
  for (Tqe_AddButton* button : ResistanceButtons) button->SetVisible(resistance);
  WeaponGrowthButton->SetVisible(false);
}

void Tqe_InfoForm::DrawWeaponPoints() {
  if (const auto& draw = CharacterSheetHookSet().drawWeaponPoints) draw(*this);
}

void Tqe_InfoForm::DrawResistancePage() {
  if (const auto& draw = CharacterSheetHookSet().drawResistancePage) draw(*this);
}

// The hooks for pages 3 and 4 run before the role is tested, so they must cope with having no
// role.
void Tqe_InfoForm::Paint() {
  PaintFigure();
  // Hidden again before each painting, so the button shows only if the page 3 hook turns it on
  // during this same pass, and it cannot linger from an earlier one.
  WeaponGrowthButton->Visible = false;
  if (Page == 3) DrawWeaponPoints();
  if (Page == 4) DrawResistancePage();
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const TextLook white{.font = kSheetValue, .back = 0, .width = 192, .lineHeight = 20, .transparent = true};
  // The range test also guards the index into OfficerRankNames. A rank outside 1..10 draws no
  // line, while the knowledge points below are always drawn.
  if (role->Sheet.OfficialRank >= 1 && role->Sheet.OfficialRank <= 10)
    DrawLargeText(Left + 78, Top + 72, Bytes("官衔"_gbk) + ":" + Bytes(OfficerRankNames[role->Sheet.OfficialRank]), white);
  DrawSmallText(Left + 78, Top + 370, Bytes("学识点数"_gbk) + ":" + std::to_string(role->Sheet.KnowledgePoints), white);
}

Tqe_InfoForm* InfoForm() { return InfoFormInstance().get(); }

// Passes on the holder itself and not a form, so it can be called while no sheet exists yet.
void ConnectCharacterSheets() {
  RegisterSheetWithWorldStage(InfoFormInstance());
  ConnectMerchantSheet();
}

}  // namespace xv
