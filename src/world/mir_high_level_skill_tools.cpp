// The advanced skills' tool checks and the resources an entry lets the character explore.
#include <algorithm>
#include <array>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// Three tools of one kind needing grades 1, 2 and 3.
struct GradedTools {
  std::uint8_t kind;
  // The position gives the grade: index 0 needs grade 1, index 2 needs grade 3.
  std::array<std::uint16_t, 3> ids;
};
// Tool 45252 stands second in a row of kind 6, so it needs an entry of kind 6 at grade 2. Holding
// another grade of that kind does not help.
constexpr GradedTools kGradedTools[] = {
    {6, {45201, 45202, 45203}}, {6, {45205, 45252, 45253}}, {6, {45256, 45257, 45258}},
    {6, {45260, 45303, 45304}}, {6, {45308, 45309, 45310}}, {6, {45312, 45355, 45356}},
    {1, {45206, 45207, 45208}}, {1, {45209, 45254, 45255}}, {1, {45261, 45262, 45263}},
    {1, {45264, 45305, 45306}}, {1, {45313, 45314, 45315}}, {1, {45316, 45357, 45358}},
    {9, {45221, 45222, 45223}}, {9, {45276, 45277, 45278}}, {9, {45328, 45329, 45330}},
    {3, {45218, 45219, 45220}}, {3, {45239, 45240, 45241}}, {3, {45273, 45274, 45275}},
    {3, {45294, 45295, 45296}}, {3, {45325, 45326, 45327}}, {3, {45346, 45347, 45348}},
    {7, {45224, 45225, 45226}}, {7, {45279, 45280, 45281}}, {7, {45331, 45332, 45333}},
    {4, {45230, 45231, 45232}}, {4, {45285, 45286, 45287}}, {4, {45337, 45338, 45339}},
    {8, {45236, 45237, 45238}}, {8, {45291, 45292, 45293}}, {8, {45343, 45344, 45345}},
    {2, {45245, 45246, 45247}}, {2, {45299, 45300, 45301}}, {2, {45351, 45352, 45353}},
};

// Lies outside the real grades 0..3, so AnyEntry can tell it from an exact grade.
constexpr std::uint8_t kAnyGrade = 0xFF;
// A run of tools needing one of up to three kinds (0 ends the kinds) at a grade (0 or any of 1..3).
struct ToolRun {
  // Both ends are inclusive, and a single tool has the same id twice.
  std::uint16_t first, last;
  std::uint8_t grade;
  // Shorter lists are filled up with 0. The search must skip those zeros, or they would be looked
  // up as kind 0.
  std::array<std::uint8_t, 3> kinds;
};
constexpr ToolRun kToolRuns[] = {
    {45204, 45204, kAnyGrade, {6}}, {45259, 45259, kAnyGrade, {6}}, {45311, 45311, kAnyGrade, {6}},
    {45251, 45251, kAnyGrade, {1}}, {45302, 45302, kAnyGrade, {1}}, {45354, 45354, kAnyGrade, {1}},
    {45214, 45214, kAnyGrade, {9}}, {45269, 45269, kAnyGrade, {9}}, {45321, 45321, kAnyGrade, {9}},
    {45244, 45244, kAnyGrade, {2}},
    {45210, 45213, 0, {10}}, {45265, 45268, 0, {10}}, {45317, 45320, 0, {10}},
    {45215, 45217, 0, {5}}, {45270, 45272, 0, {5}}, {45322, 45324, 0, {5}},
    {45242, 45243, 0, {11}}, {45297, 45298, 0, {11}}, {45349, 45350, 0, {11}},
    // Restore tools: smithing or weaving; repair tools: tailoring, sword casting or craftsman.
    {45227, 45229, kAnyGrade, {7, 3}}, {45282, 45284, kAnyGrade, {7, 3}}, {45334, 45336, kAnyGrade, {7, 3}},
    {45233, 45235, kAnyGrade, {4, 8, 2}}, {45288, 45290, kAnyGrade, {4, 8, 2}}, {45340, 45342, kAnyGrade, {4, 8, 2}},
};

using AdvancedSkill = RoleSheetValues::AdvancedSkill;

// Looks for one entry that meets both conditions. With kAnyGrade the grade must be 1..3, so an
// entry of grade 0 does not pass. Any other value must match exactly, which also lets kind 0 with
// grade 0 find an empty entry.
bool AnyEntry(const Tqe_Role& role, std::uint8_t kind, std::uint8_t grade) {
  return std::any_of(role.Sheet.AdvancedSkills.begin(), role.Sheet.AdvancedSkills.end(), [&](const AdvancedSkill& e) {
    const bool gradeFits = grade == kAnyGrade ? e.Grade >= 1 && e.Grade <= 3 : e.Grade == grade;
    return e.Kind == kind && gradeFits;
  });
}

// The life skill (kind 1..11) of tools 45401..45420; 45421..45440 repeat them. 0: tailoring,
// sword casting or craftsman.
constexpr std::array<std::uint8_t, 20> kLifeSkillTools = {6, 6, 1, 1, 10, 10, 10, 9, 5, 5, 5, 3, 3, 7, 4, 0, 8, 11, 2, 2};
// Tried in turn for the tools marked 0 in the table above, where one of the three is enough.
constexpr std::array<std::uint8_t, 3> kRepairKinds = {4, 8, 2};

// The grade 1 names. Grades 2 and 3 are made from them by WithGradeCharacter, so a name added here
// needs the sun character to differ between grades. The order is the order in which
// ExploreResourceNames returns them.
constexpr std::array<std::string_view, 30> kWoods = {
    "日杨木"_gbk, "垂日木"_gbk, "埠日木"_gbk, "噬日硬木"_gbk, "三出□日木"_gbk, "白日木"_gbk, "勾边黑日木"_gbk,
    "藏日木"_gbk, "日桐木"_gbk, "九节日木"_gbk, "纯白日木"_gbk, "盖日榉木"_gbk, "悬日无花木"_gbk, "无日火刺木"_gbk,
    "黄花岁日木"_gbk, "日澈榆木"_gbk, "揽日桔木"_gbk, "接日斑点瑰木"_gbk, "红日桧木"_gbk, "日果变叶木"_gbk,
    "洋日槐木"_gbk, "刺日木"_gbk, "盘日樟木"_gbk, "皱叶日杉木"_gbk, "包花□日木"_gbk, "破日岑木"_gbk,
    "虚日□木"_gbk, "环日□木"_gbk, "狩荚莠日柏木"_gbk, "乌日铁木"_gbk,
};
// Grade 1 names too, with the other grades derived in the same way as for the woods.
constexpr std::array<std::string_view, 30> kStones = {
    "日烁石"_gbk, "日耀石"_gbk, "日辉石"_gbk, "日影石"_gbk, "日彩石"_gbk, "日夕石"_gbk, "日雨石"_gbk, "日云石"_gbk,
    "日露石"_gbk, "日雾石"_gbk, "日冰石"_gbk, "日霜石"_gbk, "日雪石"_gbk, "日电石"_gbk, "日雷石"_gbk, "珀日石"_gbk,
    "□日石"_gbk, "□日石"_gbk, "瑜日石"_gbk, "瑶日石"_gbk, "玑日石"_gbk, "璃日石"_gbk, "璀日石"_gbk, "璨日石"_gbk,
    "璐日石"_gbk, "璞日石"_gbk, "珞日石"_gbk, "璇日石"_gbk, "玲日石"_gbk, "珑日石"_gbk,
};
// The seeds have a full list for each grade because the names differ in more than one character:
// the eleventh is 百日揽仁种子 here, 六月雪种子 at grade 2 and 繁星武竹种子 at grade 3.
constexpr std::array<std::string_view, 30> kSunSeeds = {
    "拨日草种子"_gbk, "阳日草种子"_gbk, "麝日香花种子"_gbk, "阳紫蕨种子"_gbk, "阳桐树种子"_gbk,
    "烈日芙蓉种子"_gbk, "日果茴香种子"_gbk, "火□桂草种子"_gbk, "艳日蕨种子"_gbk, "缺日海棠种子"_gbk,
    "百日揽仁种子"_gbk, "日苋草种子"_gbk, "红日地茯苓种子"_gbk, "吊阳树种子"_gbk, "红日羊蹄甲种子"_gbk,
    "午日花种子"_gbk, "归日杨柳种子"_gbk, "三叶潮日竹荚种子"_gbk, "乌日草种子"_gbk, "烘日荆棘种子"_gbk,
    "拜日草种子"_gbk, "绝日藤种子"_gbk, "枯日刺桐种子"_gbk, "日见毛柿种子"_gbk, "红日火种子"_gbk,
    "噬日决明子种子"_gbk, "千年日杨树种子"_gbk, "中日榄仁种子"_gbk, "盗日草种子"_gbk, "捣阳山毛榉种子"_gbk,
};
constexpr std::array<std::string_view, 30> kMoonSeeds = {
    "拨月草种子"_gbk, "阴月树种子"_gbk, "麝月香花种子"_gbk, "月紫蕨种子"_gbk, "月桐树种子"_gbk,
    "琴月芙蓉种子"_gbk, "月果茴香种子"_gbk, "月芽桂草种子"_gbk, "月型蕨种子"_gbk, "缺月海棠种子"_gbk,
    "六月雪种子"_gbk, "月苋草种子"_gbk, "冷月地茯苓种子"_gbk, "勾月树种子"_gbk, "青月羊蹄甲种子"_gbk,
    "白月花种子"_gbk, "归月杨柳种子"_gbk, "伞叶潮月竹荚种子"_gbk, "鬼月草种子"_gbk, "吞月荆棘种子"_gbk,
    "圆月草种子"_gbk, "绝月藤种子"_gbk, "冷月刺桐种子"_gbk, "月见毛柿种子"_gbk, "含月杜仲种子"_gbk,
    "噬月决明子种子"_gbk, "千年月杨树种子"_gbk, "疾月榄仁种子"_gbk, "断月草种子"_gbk, "映月山毛榉种子"_gbk,
};
constexpr std::array<std::string_view, 30> kStarSeeds = {
    "拨星草种子"_gbk, "灿星花种子"_gbk, "麝星香花种子"_gbk, "星紫荆种子"_gbk, "星桐树种子"_gbk,
    "□星芙蓉种子"_gbk, "星果茴香种子"_gbk, "星芒桂草种子"_gbk, "流星蕨种子"_gbk, "缺星海棠种子"_gbk,
    "繁星武竹种子"_gbk, "星苋草种子"_gbk, "坠星地茯苓种子"_gbk, "魁星树种子"_gbk, "星黄羊蹄甲种子"_gbk,
    "淡星花种子"_gbk, "归星杨柳种子"_gbk, "圆叶潮星竹荚种子"_gbk, "圣星草种子"_gbk, "吸星荆棘种子"_gbk,
    "七星草种子"_gbk, "绝星藤种子"_gbk, "星落刺桐种子"_gbk, "星见毛柿种子"_gbk, "星铁苋种子"_gbk,
    "噬星决明子种子"_gbk, "千年星杨树种子"_gbk, "缓星榄仁种子"_gbk, "抽星草种子"_gbk, "星枝山毛榉种子"_gbk,
};
// Used for kind 10, which has one list whatever the grade.
constexpr std::array<std::string_view, 30> kFishes = {
    "巨鳞甲鱼"_gbk, "虎斑曳尾雕"_gbk, "勾尾刺□"_gbk, "短吻食人鱼"_gbk, "细骨鳕鱼"_gbk, "彩面鲶鱼"_gbk,
    "钳嘴鱼"_gbk, "披甲旗鱼"_gbk, "七星电鳗"_gbk, "泪斑吴郭鱼"_gbk, "刺皮海马"_gbk, "八脚鱼"_gbk,
    "咸水河豚"_gbk, "虎爪蟹"_gbk, "棱星牡蛎"_gbk, "毒鳌龙虾"_gbk, "长尾硬皮鲨"_gbk, "扇叶螺"_gbk,
    "刀鳍鲽鱼"_gbk, "食虎鲨"_gbk, "红星狮子鱼"_gbk, "红眼细尾鳟"_gbk, "钜鹊蚵"_gbk, "吻刺背海马"_gbk,
    "石头鱼"_gbk, "叩头梭鱼石"_gbk, "牛角螯蟹"_gbk, "散樱海星"_gbk, "坚嘴马林鱼"_gbk, "褐腹鲭鱼"_gbk,
};

// The sun names with the character "日" exchanged for the grade's ("月", "星"), walking the GBK
// characters so that no trail byte is taken for a lead.
std::string WithGradeCharacter(std::string_view name, int grade) {
  const std::string_view sun = "日"_gbk;
  // Anything other than grade 2 gets the star character, so the caller must keep grade 1 away,
  // whose names need no exchange.
  const std::string_view by = grade == 2 ? "月"_gbk : "星"_gbk;
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    // A byte from 0x81 on leads a two-byte character. A lone lead byte at the very end is taken as
    // a single byte, which keeps the step inside the name.
    const bool wide = static_cast<std::uint8_t>(name[i]) >= 0x81 && i + 1 < name.size();
    const std::string_view ch = name.substr(i, wide ? 2 : 1);
    out.append(ch == sun ? by : ch);
    // Advances by the character just copied, one or two bytes, so the next read starts on a
    // character again.
    i += ch.size();
  }
  return out;
}

}  // namespace

// Searches the graded rows first and then the runs. The first row holding the tool decides the
// answer, even when that answer is no, and ids in neither table reach the fallback at the end.
bool Tmir_HighLevelSkill::HasSkillForTool(std::uint16_t toolId) const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  for (const GradedTools& g : kGradedTools)
    for (std::size_t i = 0; i < g.ids.size(); ++i)
      if (g.ids[i] == toolId) return AnyEntry(*role, g.kind, static_cast<std::uint8_t>(i + 1));
  for (const ToolRun& run : kToolRuns) {
    if (toolId < run.first || toolId > run.last) continue;
    // One fitting kind is enough: tool 45228 accepts kind 7 or kind 3 at any of the grades 1..3.
    return std::any_of(run.kinds.begin(), run.kinds.end(),
                       [&](std::uint8_t kind) { return kind != 0 && AnyEntry(*role, kind, run.grade); });
  }
  // Every other tool (and every other id) asks for an empty entry.
  return AnyEntry(*role, 0, 0);
}

bool Tmir_HighLevelSkill::HasLifeSkillForTool(std::uint16_t toolId) const {
  const Tqe_Role* role = Role();
  if (role == nullptr || toolId < 45401 || toolId > 45440) return false;
  // The remainder folds the second twenty onto the first: 45421 gives index 0 and kind 6, just
  // like 45401. Tool 45416 gives index 15, whose 0 leads to the repair kinds.
  const std::uint8_t kind = kLifeSkillTools[static_cast<std::size_t>((toolId - 45401) % 20)];
  // The tool asks for the life skill's proficiency (the records of 189/37), not its plain level.
  const auto levelOf = [&](std::uint8_t k) { return role->Sheet.ThirdTierSkills[static_cast<std::size_t>(k - 1)].Level; };
  if (kind != 0) return levelOf(kind) != 0;
  return std::any_of(kRepairKinds.begin(), kRepairKinds.end(), [&](std::uint8_t k) { return levelOf(k) != 0; });
}

// Returns the level of the first entry matching kind and grade. The -1 keeps a missing entry, or a
// missing role, apart from an entry at level 0.
int Tmir_HighLevelSkill::EntryLevel(int kind, int grade) const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return -1;
  for (const AdvancedSkill& e : role->Sheet.AdvancedSkills)
    if (e.Kind == kind && e.Grade == grade) return e.Level;
  return -1;
}

// How many resources a level opens, rising in steps up to 30, the length of the name lists.
int Tmir_HighLevelSkill::ExploreCount(int level) {
  if (level <= 0) return 0;
  // One more for every five levels: level 4 gives 1, level 5 gives 2 and level 29 gives 6.
  if (level < 30) return level / 5 + 1;
  // One more for every three levels, going on from the 6 of level 29: level 30 gives 7 and level
  // 95 gives 21 + 7 = 28.
  if (level <= 95) return (level - 30) / 3 + 7;
  // Levels 96..99 give 29, and the last resource opens at exactly 100.
  return level == 100 ? 30 : 29;
}

// Resources count from 1: the twelfth needs level 45, since (45 - 30) / 3 + 7 = 12, while level 44
// gives 11. An entry at level 0 opens none of them.
bool Tmir_HighLevelSkill::CanExploreResource(int resource, int kind, int grade) const {
  const int level = EntryLevel(kind, grade);
  return level >= 0 && ExploreCount(level) >= resource;
}

int Tmir_HighLevelSkill::ExploreResourceBase(int kind, int grade) {
  // Stands before the grade check because this kind has no grades, so its grade 0 must not be
  // refused.
  if (kind == 10) return 59500;
  if (grade < 1 || grade > 3) return -1;
  // The grades of a kind lie 33 ids apart: kind 6 at grade 3 starts at 59000 + 66 = 59066.
  const int step = 33 * (grade - 1);
  switch (kind) {
    case 6: return 59000 + step;
    case 1: return 59300 + step;
    case 9: return 59600 + step;
    default: return -1;
  }
}

std::vector<std::string> Tmir_HighLevelSkill::ExploreResourceNames(int kind, int grade) {
  std::vector<std::string> names;
  // This also filters the arguments: past it the kind is 10, 6, 1 or 9, and all but 10 have a
  // grade of 1..3. That is why the fishes can be the default list below.
  if (ExploreResourceBase(kind, grade) < 0) return names;
  const std::array<std::string_view, 30>* list = &kFishes;
  bool exchanged = false;
  if (kind == 6 || kind == 1) {
    list = kind == 6 ? &kStones : &kWoods;
    // Grade 1 uses the stone and wood names as they stand.
    exchanged = grade != 1;
  } else if (kind == 9) {
    list = grade == 1 ? &kSunSeeds : grade == 2 ? &kMoonSeeds : &kStarSeeds;
  }
  for (const std::string_view name : *list) names.push_back(exchanged ? WithGradeCharacter(name, grade) : std::string(name));
  return names;
}

namespace {
template <typename Fits>
int CountThirdList(const Fits& fits) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  // Counts list entries with a nonzero id that fit, one each, whatever amount an entry holds.
  const auto& entries = role->ItemList(3).Entries;
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [&](const RoleItemEntry& e) { return e.ItemId != 0 && fits(e.ItemId); }));
}
}  // namespace

bool Tmir_HighLevelSkill::HasEnoughFragments(int mode) const {
  // Integer division takes the whole thousand, so ids 56000..56999 count as fragments, of the same
  // or of different ids.
  const int fragments = CountThirdList([](std::uint16_t id) { return id / 1000 == 56; });
  if (mode == 1) return fragments >= 15;
  if (mode == 2) return fragments >= 20;
  // Any mode besides 1 and 2 is refused, however many fragments there are.
  return false;
}

int Tmir_HighLevelSkill::CountThirdListItem(std::uint16_t itemId) const {
  // An id of 0 gives 0, because the shared count skips empty entries before it asks this test.
  return CountThirdList([itemId](std::uint16_t id) { return id == itemId; });
}

bool Tmir_HighLevelSkill::HasTwentyManualPieces() const {
  // Twenty entries in the range are enough and may be of different ids.
  return CountThirdList([](std::uint16_t id) { return id >= 57001 && id <= 57499; }) >= 20;
}

namespace {
Tqe_MsgSender* ToolSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}
}  // namespace

// Sends the repair invitation with the target's id and the item last remembered by the command
// form, so that item must be set before the call.
void Tmir_HighLevelSkill::InviteRepairTarget(const Tqe_Man* target) {
  if (target == nullptr) return;
  const Tqe_ManManager* men = ManManager();
  const bool own = men != nullptr && men->OwnMan == target;
  const Tqe_Player* player = target->Player();
  // Being in a party blocks the invitation for others but not for the own man. A target without
  // player data counts as being in no party.
  if (!own && player != nullptr && player->PartyId != 0) {
    AddStageNote("对方在组队状态下,无法邀请"_gbk);
    return;
  }
  if (own) RepairOnSelf = 1;
  RepairInvited = 1;
  const Tqe_CommandForm& menu = CommandForm();
  TNetCommon_Write body;
  // The order of the writes is the layout of the request: target id, item id, item value, then
  // sub-value.
  body.WriteDWord(static_cast<std::uint32_t>(target->Id));
  body.WriteWord(menu.RememberedItemId);
  body.WriteWord(static_cast<std::uint16_t>(menu.RememberedItemValue));
  body.WriteByte(menu.RememberedSubValue);
  if (Tqe_MsgSender* sender = ToolSender()) sender->SendWorkCmd11(body.GetBuffer());
}

// The four worker slots hold man ids, with 0 for a free one. The array is not changed here, so the
// caller's copy stays as it was after the request.
void Tmir_HighLevelSkill::AuthoriseWorker(const Tqe_Man* target, std::uint16_t areaKey,
                                          const std::array<std::uint32_t, 4>& workers) {
  const Tqe_ManManager* men = ManManager();
  // A null target and the own man are dropped without a note.
  if (target == nullptr || (men != nullptr && men->OwnMan == target)) return;
  const auto id = static_cast<std::uint32_t>(target->Id);
  // Checked before the free slot search, so that a worker already listed in a full area gets the
  // note about being authorised and not the one about no room.
  if (std::find(workers.begin(), workers.end(), id) != workers.end()) {
    AddStageNote("此人已被授权在此资源区工作"_gbk);
    return;
  }
  // Full means that none of the four slots is 0.
  if (std::find(workers.begin(), workers.end(), 0u) == workers.end()) {
    AddStageNote("授权人数已满"_gbk);
    return;
  }
  TNetCommon_Write body;
  body.WriteDWord(id);
  if (Tqe_MsgSender* sender = ToolSender()) sender->SendWorkCmd3(areaKey, body.GetBuffer());
}

namespace {
constexpr std::uint8_t kAuthoriseByName = 0x2B;

// The shared body of granting and revoking, told apart by the mode. A cancelled dialog does
// nothing.
void AuthoriseByName(bool ok, std::string_view name, std::uint8_t mode) {
  if (!ok) return;
  const Tqe_PlayerManager* players = PlayerManager();
  // The lookup serves the test for the own name alone. A name it does not find is still sent, so
  // the player named need not be known here.
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  Tqe_StageCtrl* stage = StageCtrl();
  if (player != nullptr && stage != nullptr && static_cast<std::uint32_t>(player->Id) == stage->OwnId) {
    AddStageNote("不能授权给自己"_gbk);
    return;
  }
  // The mode byte comes first and the name fills the rest of the body, without a length or an end
  // mark.
  std::string body(1, static_cast<char>(mode));
  body.append(name);
  if (Tqe_MsgSender* sender = ToolSender()) sender->SendHomeCommand(kAuthoriseByName, body);
  // Keeps the mode of the latest request, 1 or 2, on the stage.
  if (stage != nullptr) stage->PendingAuthorisation = mode;
}
}  // namespace

// Mode 1 grants.
void Tmir_HighLevelSkill::GrantByName(bool ok, std::string_view name) { AuthoriseByName(ok, name, 1); }
// Mode 2 revokes, with the same checks, including the refusal of the own name.
void Tmir_HighLevelSkill::RevokeByName(bool ok, std::string_view name) { AuthoriseByName(ok, name, 2); }

}  // namespace xv
