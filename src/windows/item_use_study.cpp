/*
 * Carries out the use of manuals, practice books and related study items. A table of id ranges
 * leads to handlers that test the player's state and then use the entry, open a window through a
 * port, or ask a question whose answer finishes the job. The three study checks of Tqe_ItemForm
 * (practice, member, top manual) do more than test: on success they have already taken Jing and
 * Shen and armed the study cursor, so the item must be used right after a true result. The command
 * form remembers the item in use for steps that come later, and ManualOilFlag links the top
 * manuals' handler with their check.
 */
#include "windows/item_use_study.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <unordered_set>

#include "client/msg_sender.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "messages/art_manuals.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;
using item_use_steps::Hide;
using item_use_steps::IdIn;
using item_use_steps::Note;
using item_use_steps::UseThird;

// The kind tells which check armed the cursor: 47 for CheckPractice, 65 for CheckManualStudy, 67
// for CheckMemberStudy. File and mode are the same for all three.
constexpr std::int32_t kPracticeCursorKind = 47, kManualCursorKind = 65, kMemberCursorKind = 67;
constexpr char kStudyCursorFile[] = "cursor\\cur50_02.ani";
constexpr std::uint16_t kVioletOil = 28408;
constexpr std::int32_t kTargetCursorMode = 1;

// A port not set yet: the use is logged once per port and ends as a "no".
void ArmStudyCursor(std::int32_t kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadTargetCursor(kTargetCursorMode, kind, kStudyCursorFile);
}

// Without an art manager the name is empty, and a notice built from it consists of its fixed text
// alone.
Bytes ArtNameOf(std::uint16_t art) {
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(art) : Bytes();
}

// The fields are overwritten by the next use that calls this, so a later step sees the latest item
// and not a history.
void SetCommandContext(const ItemUse& use) {
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = use.id;
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
}

// The counterpart of UseThird for list 7; it does nothing without an own role.
void UseSeventh(const ItemUse& use, std::int32_t target = 0) {
  if (Tqe_Role* role = Role()) role->UseItem(7, use.row, target);
}

// True means refused, with the notice already shown. The skills are tested in table order and the
// first below 100 ends the loop: with slot 5 at 100 and slot 7 at 99, the text of slot 7 appears
// and slots 13 and 12 are not looked at.
bool FourBasicSkillsRefuse(const Tqe_Role& role) {
  static constexpr std::pair<std::size_t, std::string_view> kSkills[] = {{5, "基本内功等级不足"_gbk},
                                                                           {7, "基本轻功等级不足"_gbk},
                                                                           {13, "拆招卸力等级不足"_gbk},
                                                                           {12, "闪躲踪跃等级不足"_gbk}};
  for (const auto& [skill, text] : kSkills)
    if (role.BasicSkills[skill].Level < 100) {
      Note(text);
      return true;
    }
  return false;
}

// The pools must equal their maximum exactly, so 887 of 888 is refused. The callers rely on this
// before they set both pools to 0.
bool FullPoolsRefuse(const Tqe_Role& role) {
  if (role.Jing != role.MaxJing) {
    Note("精需要全满"_gbk);
    return true;
  }
  if (role.Shen != role.MaxShen) {
    Note("神需要全满"_gbk);
    return true;
  }
  return false;
}

struct SectManual {
  std::uint16_t item, faction;
};
// Pairs an item with the faction that may use it, so 33542 needs faction 27. An item registered
// for SectManualItem must also stand here, or CheckSectManual refuses it for everybody.
constexpr SectManual kSectManuals[] = {{33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12},
                                       {58187, 15}, {58188, 23}, {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
                                       {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};

// ---- the manual families ----

enum class ManualGate : std::uint8_t { Practice2, Practice0, Evening, Member };

// A true result has side effects: the check behind the gate has taken Jing and Shen and armed the
// cursor. Call it after all other tests and use the item when it succeeds.
bool RunManualGate(ManualGate gate, std::uint16_t art) {
  switch (gate) {
    case ManualGate::Practice2: return Tqe_ItemForm::CheckPractice(2);
    case ManualGate::Practice0: return Tqe_ItemForm::CheckPractice(0);
    case ManualGate::Evening: {
      // From 20:00:00 to 22:00:00 of the server's day, both ends included.
      constexpr int kEveningStart = 20 * 3600, kEveningEnd = 22 * 3600;
      const auto& second = StudyItemPortSet().serverSecondOfDay;
      // With no port or no known time the evening ban does not apply. Otherwise seconds 72000 to
      // 79200 are refused, and 79201 goes on to the practice check.
      const std::optional<int> now = second ? second() : std::nullopt;
      if (now && *now >= kEveningStart && *now <= kEveningEnd) {
        Note("活动期间无法使用"_gbk);
        return false;
      }
      return Tqe_ItemForm::CheckPractice(1);
    }
    case ManualGate::Member: return Tqe_ItemForm::CheckMemberStudy(art);
  }
  return false;
}

// The art linked to the item must pass the skill test for 1 and fail the one for 200. The gate
// stands last in the chain because it spends the pools, so a refusal on level costs nothing. The
// inventory is hidden after a refusal as well, except when there is no role.
UseOutcome ManualFamily(const ItemUse& use, ManualGate gate, int useKind) {
  const std::uint16_t art = ItemRecord(use.id).linkedArt;
  const Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  if (!role->TestSkillLevel(art, 1, 2)) {
    Note(ArtNameOf(art) + Bytes("等级不足"_gbk));
  } else if (role->TestSkillLevel(art, 200, 2)) {
    Note(ArtNameOf(art) + Bytes("等级超过200级"_gbk));
  } else if (RunManualGate(gate, art)) {
    // 7 selects the seventh list; any other value selects the third.
    if (useKind == 7) UseSeventh(use);
    else UseThird(use);
    SetCommandContext(use);
  }
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome FamilyA(const ItemUse& use) { return ManualFamily(use, ManualGate::Practice2, 7); }
UseOutcome FamilyB(const ItemUse& use) { return ManualFamily(use, ManualGate::Practice0, 3); }
UseOutcome FamilyC(const ItemUse& use) { return ManualFamily(use, ManualGate::Evening, 3); }
UseOutcome FamilyD(const ItemUse& use) { return ManualFamily(use, ManualGate::Member, 7); }

// The top manuals: with a violet oil in the bag (outside a battle) the player is asked first.
UseOutcome TopManual(const ItemUse& use) {
  // CheckManualStudy waives the learning points while this flag is true, so it is cleared first to
  // keep a waiver from carrying over into this use.
  ManualOilFlag() = false;
  const Tqe_Role* role = Role();
  const std::uint16_t art = ItemRecord(use.id).linkedArt;
  const bool oil = role != nullptr && role->CompareItemCount(kVioletOil, 0, 1);
  // This branch needs no question. It also takes in every use during a battle, hence the second
  // battle test: in a battle the inventory is hidden and nothing is studied.
  if (!oil || BattleExists()) {
    if (!BattleExists() && Tqe_ItemForm::CheckManualStudy(art)) {
      UseSeventh(use);
      SetCommandContext(use);
    }
    Hide(use);
    return UseOutcome::Done;
  }
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return UseOutcome::Category;
  // The answer comes after this function has returned, so the callback keeps its own copies of id,
  // value and sub-value. The study itself is left to the oilAnswered port.
  ask->AskWithTag("你身上有紫罗兰精油要使用它吗?"_gbk, 0,
                  [id = use.id, value = use.value, sub = use.sub](bool ok, std::int32_t) {
                    if (const auto& answered = StudyItemPortSet().oilAnswered) answered(ok, id, value, sub);
                    else item_use_steps::LogMissingOnce("TVex_ComChooseForm2.OilAnswered");
                  });
  return UseOutcome::Category;
}

UseOutcome NamedArtManual(const ItemUse& use) {
  if (BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  if (const Bytes full = ArtListFullText(); !full.empty()) {
    Note(full);
    return UseOutcome::Done;
  }
  // Level 0 stands for "cannot be learned". Any other level is written into the question, so 30
  // appears there as "30级".
  const std::uint16_t level = GetManualLearnLevel(use.id);
  if (level == 0) {
    Note("条件不足,无法阅读"_gbk);
    return UseOutcome::Done;
  }
  // The art's name: the catalogue's name of the art the manual teaches.
  Bytes question(GbkString<"「使用秘笈,将可获得">());
  question += ArtNameOf(ItemRecord(use.id).linkedArt);
  question += "武功"_gbk;
  question += std::to_string(level);
  question += "级，确定要使用吗？」"_gbk;
  // The entry is not used here: AskToUse does that on the answer, if the row still holds the item.
  item_use_steps::AskToUse(use, question);
  return UseOutcome::Done;
}

// ---- practice and point items ----

int PointKindOf(std::uint16_t id) {
  // Gives the window's kind for an item, such as 3 for 28285, and -1 for an id without a row. The
  // ids registered for PointItem are all listed, and a new one has to be added in both places.
  static constexpr std::pair<std::uint16_t, int> kKinds[] = {{28285, 3}, {28286, 4}, {28287, 5},  {28288, 6},
                                                             {28309, 7}, {28344, 8}, {37849, 9},  {28348, 10},
                                                             {58495, 0}, {63554, 1}, {63576, 2}};
  for (const auto& [item, kind] : kKinds)
    if (item == id) return kind;
  return -1;
}

UseOutcome PointItem(const ItemUse& use) {
  const Tqe_Role* role = Role();
  // Of the registered ids this covers 28285 to 28288 and 28309. The others are not stopped by a
  // battle at this point.
  if (IdIn(use.id, 28285, 28310) && BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  // Own ids from 71 to 400, both included, end the use without a notice.
  if (role != nullptr && role->OwnId >= 71 && role->OwnId <= 400) return UseOutcome::Done;
  if (item_use_steps::OwnMap() == 1802) {
    Note("此处无法修练武功"_gbk);
    return UseOutcome::Done;
  }
  const StudyItemPorts& ports = StudyItemPortSet();
  // An unset port counts as not busy and is not logged.
  if (ports.cursorOrSceneBusy && ports.cursorOrSceneBusy()) return UseOutcome::Done;
  if (ports.openPointWindow) ports.openPointWindow(PointKindOf(use.id));
  else item_use_steps::LogMissingOnce("the martial-art point window");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome ArtSlotLimitItem(const ItemUse&) {
  const auto& limit = StudyItemPortSet().artSlotLimit;
  const Tqe_ControlForm* bar = ControlForm();
  // The port's limit comes first, then the control bar's capacity, then 0 when neither exists. A
  // result of 49 gives Category and 50 gives Done; the item is neither used nor refused with a
  // notice here.
  const int slots = limit ? limit() : bar != nullptr ? bar->ArtCapacity : 0;
  return slots > 49 ? UseOutcome::Done : UseOutcome::Category;
}

// Needs a character whose basic skills are all at level 0 and whose seven attributes add up to 145
// at most; 146 is refused. When both hold, the inventory is hidden and Category is returned
// without using the entry here.
UseOutcome FirstArtsItem(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  if (std::any_of(role->BasicSkills.begin(), role->BasicSkills.end(), [](const RoleSkill& s) { return s.Level != 0; })) {
    Note("已拥有基本武功，无法使用此物品"_gbk);
    return UseOutcome::Done;
  }
  const int sum = role->Strength + role->Courage + role->Insight + role->Fortune + role->Composure + role->Agility +
                  role->Constitution;
  if (sum > 145) {
    Note("初始属性错误，不能使用"_gbk);
    return UseOutcome::Done;
  }
  Hide(use);
  return UseOutcome::Category;
}

UseOutcome CastrationManual(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  const StudyItemPorts& ports = StudyItemPortSet();
  // An unset port counts as 0 units, which fails the online test below.
  const std::int64_t online = ports.onlineUnits ? ports.onlineUnits() : 0;
  std::optional<Bytes> refusal;
  // The first condition that fails gives the notice. The bounds name the highest refused value, so
  // courage 29 is refused and 30 passes, and the online count must reach 192001.
  if (role->HasArt(3004)) refusal = ArtNameOf(3004) + Bytes("已学会"_gbk);
  else if (role->Courage <= 29) refusal = Bytes("胆识不足"_gbk);
  else if (role->Insight <= 39) refusal = Bytes("悟性不足"_gbk);
  else if (role->Agility <= 49) refusal = Bytes("机敏不足"_gbk);
  else if (role->Seasoning <= 45999) refusal = Bytes("江湖历练不足"_gbk);  // jianghu experience, not combat
  else if (role->BasicSkills[5].Level <= 99) refusal = Bytes("基本内功不足"_gbk);
  else if (online <= 192000) refusal = Bytes("上线时数不足"_gbk);
  if (refusal) {
    Note(*refusal);
  } else if (role->Sex != 0) {
    // With a Sex other than 0 the entry is used at once. With 0 a question comes first, and its
    // answer goes to the castrationAnswer port instead of UseThird.
    UseThird(use);
  } else if (Tqe_OKCancelForm* ask = OKCancelForm()) {
    ask->AskWithTag("欲练神功，引刀自宫"_gbk, 0, [](bool ok, std::int32_t) {
      if (const auto& answer = StudyItemPortSet().castrationAnswer) answer(ok);
      else item_use_steps::LogMissingOnce("the castration answer");
    });
  }
  Hide(use);
  return UseOutcome::Done;
}

// Gives the art whose learning conditions ArtItem tests, such as 4021 for 58662, and 0 for an id
// without a row.
std::uint16_t LearnedArtOf(std::uint16_t id) {
  static constexpr std::pair<std::uint16_t, std::uint16_t> kArts[] = {{57981, 4247}, {58662, 4021}, {58663, 3827},
                                                                      {58664, 4019}, {58665, 4018}, {58666, 4010},
                                                                      {58667, 4020}, {58451, 3809}, {58452, 3879}};
  for (const auto& [item, art] : kArts)
    if (item == id) return art;
  return 0;
}

UseOutcome ArtItem(const ItemUse& use) {
  if (BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  // An empty text means that the art may be learned. A refusal leaves the inventory open.
  if (const Bytes why = ArtLearnConditionText(LearnedArtOf(use.id)); !why.empty()) {
    Note(why);
    return UseOutcome::Done;
  }
  UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome SpecialArtItem(const ItemUse& use) {
  if (const Bytes why = ManualUseConditionText(use.id); !why.empty()) {
    Note(why);
    return UseOutcome::Done;
  }
  const Tqe_Role* role = Role();
  // Slots with Id 0 are empty and not counted, so 49 arts still leave room and 50 refuse. Without
  // a role the count is 0.
  const auto held = role != nullptr ? std::count_if(role->MartialArts.begin(), role->MartialArts.end(),
                                                    [](const RoleMartialArt& a) { return a.Id != 0; })
                                    : 0;
  if (held >= 50) {
    Note("可以学习的特殊武功已经满了"_gbk);
    return UseOutcome::Done;
  }
  UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

// Works in a battle alone, unlike the other art items. An unset hook or port skips its test, and
// the inventory is not hidden here.
UseOutcome BattleSkillItem(const ItemUse& use) {
  if (!BattleExists()) {
    Note("非战斗中,无法使用"_gbk);
    return UseOutcome::Done;
  }
  const RoleHooks& hooks = RoleHookSet();
  if (hooks.clayFigureValue && hooks.clayFigureValue() != 0) {
    Note("绝学泥偶效用仍在"_gbk);
    return UseOutcome::Done;
  }
  const StudyItemPorts& ports = StudyItemPortSet();
  if (ports.forceCostRefusal)
    if (const std::optional<Bytes> why = ports.forceCostRefusal(use.id)) {
      Note(*why);
      return UseOutcome::Done;
    }
  UseThird(use);
  // Set after the use, so that a refusal above leaves the clay figure as it was.
  if (ports.setClayFigure) ports.setClayFigure(use.id);
  return UseOutcome::Done;
}

UseOutcome AdvancedBook(const ItemUse& use) {
  if (BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  // The item is remembered before the port runs, so the context is in place for whatever the study
  // does next.
  SetCommandContext(use);
  if (const auto& study = StudyItemPortSet().studyAdvancedBook) study(use.id);
  else item_use_steps::LogMissingOnce("Tmir_HighLevelSkill.StudyAdvancedBook");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome PracticeBook(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  if (role != nullptr && role->CartId != 0) {
    Note("目前状态不能修练"_gbk);
    return UseOutcome::Done;
  }
  // An unset port counts as not riding. Like the two refusals above, this one leaves the inventory
  // open and the remembered item unchanged.
  if (const auto& riding = InventoryPortSet().riding; riding && riding()) {
    Note("骑马中不能使用修练书"_gbk);
    return UseOutcome::Done;
  }
  SetCommandContext(use);
  if (const auto& practise = StudyItemPortSet().startPracticeBook) practise(use.id);
  else item_use_steps::LogMissingOnce("Tmir_HighLevelSkill.StartPracticeBook");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome LogoutStudy(const ItemUse& use) {
  if (const auto& open = StudyItemPortSet().openLogoutStudy) open();
  else item_use_steps::LogMissingOnce("the offline study window");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome SectManualItem(const ItemUse& use) {
  // The check shows the notice or sends the message itself and returns nothing, so the inventory
  // is hidden in both cases.
  Tqe_ItemForm::CheckSectManual(use.id);
  Hide(use);
  return UseOutcome::Done;
}

// ---- conversions and book lists ----

UseOutcome BookConversion(const ItemUse& use) {
  // 63553 turns eight of item 58182 into the big book; 63575 does the same with four of item
  // 63524.
  const bool big = use.id == 63553;
  const Tqe_Role* role = Role();
  if (role == nullptr || !role->CompareItemCount(big ? 58182 : 63524, 0, big ? 8 : 4)) {
    Note(big ? "记忆天书(满)不足！"_gbk : "中记忆天书(满)不足！"_gbk);
    return UseOutcome::Done;
  }
  Tqe_CommandForm& menu = CommandForm();
  // Row and item are stored before the question, because the answer handler receives just the yes
  // or no and a tag of 0.
  menu.ManIndex = use.row;
  SetCommandContext(use);
  Tqe_OKCancelForm* ask = OKCancelForm();
  // The callback keeps this plain pointer, so the form must still exist when the question is
  // answered.
  Tqe_ItemForm* form = use.form;
  if (ask != nullptr && form != nullptr)
    ask->AskWithTag(big ? "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？"_gbk
                        : "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？"_gbk,
                    0, [form](bool ok, std::int32_t tag) { form->OnAnswerUseCommandItem(ok, tag); });
  Hide(use);
  return UseOutcome::Done;
}

void ShowBookList(std::uint16_t kind, const std::vector<std::uint16_t>& ids) {
  if (const auto& show = StudyItemPortSet().showBookList) show(kind, ids);
  else item_use_steps::LogMissingOnce("the book list windows");
}

UseOutcome BookList(const ItemUse& use) {
  if (BattleExists()) {
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  switch (use.id) {
    case 58520: {
      // Twenty secret books (57001..57499) are exchanged for one treasure book of the list.
      const Tmir_HighLevelSkill* skills = HighLevelSkill();
      if (skills == nullptr || !skills->HasTwentyManualPieces()) {
        Note("你身上要有20本以上的秘本才能换宝典"_gbk);
        return UseOutcome::Done;
      }
      SetCommandContext(use);
      ShowBookList(use.id, TreasureBookIds());
      return UseOutcome::Category;
    }
    case 58522:
      SetCommandContext(use);
      ShowBookList(use.id, RestorableBookIds());
      break;
    // Opens its list without touching the remembered item, unlike the other cases.
    case 58535:
      ShowBookList(use.id, DoublingMaterialIds());
      break;
    default:  // 48024, 48028: the binding kinds
      SetCommandContext(use);
      // Both binding items open the list under 48024 with no ids; the remembered item still tells
      // 48024 and 48028 apart.
      ShowBookList(48024, {});
      break;
  }
  Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kStudyFamily = "manuals and practice";

// Both ends of a range belong to it. PointItem, ArtItem and SectManualItem look the id up again in
// tables of their own, so a new row for one of them needs an entry there as well.
const ItemUseRow kStudyRows[] = {
    {33553, 33557, FamilyA, kStudyFamily},   {33624, 33635, FamilyA, kStudyFamily},
    {33742, 33742, FamilyA, kStudyFamily},   {33788, 33813, FamilyA, kStudyFamily},
    {57701, 57900, FamilyA, kStudyFamily},   {56001, 56999, FamilyB, kStudyFamily},
    {57001, 57499, FamilyC, kStudyFamily},   {33618, 33619, FamilyD, kStudyFamily},
    {33782, 33784, FamilyD, kStudyFamily},   {57501, 57523, FamilyD, kStudyFamily},
    {33550, 33552, TopManual, kStudyFamily}, {33620, 33622, TopManual, kStudyFamily},
    {33727, 33728, TopManual, kStudyFamily}, {33785, 33787, TopManual, kStudyFamily},
    {57901, 57950, TopManual, kStudyFamily}, {33612, 33615, NamedArtManual, kStudyFamily},
    {33704, 33709, NamedArtManual, kStudyFamily}, {33818, 33819, NamedArtManual, kStudyFamily},
    {33852, 33852, NamedArtManual, kStudyFamily}, {57967, 57980, NamedArtManual, kStudyFamily},
    {58668, 58678, NamedArtManual, kStudyFamily}, {28285, 28288, PointItem, kStudyFamily},
    {28309, 28309, PointItem, kStudyFamily},  {28344, 28344, PointItem, kStudyFamily},
    {28348, 28348, PointItem, kStudyFamily},  {37849, 37849, PointItem, kStudyFamily},
    {58495, 58495, PointItem, kStudyFamily},  {63554, 63554, PointItem, kStudyFamily},
    {63576, 63576, PointItem, kStudyFamily},  {28263, 28263, ArtSlotLimitItem, kStudyFamily},
    {28389, 28389, FirstArtsItem, kStudyFamily}, {58005, 58005, CastrationManual, kStudyFamily},
    {57981, 57981, ArtItem, kStudyFamily},    {58662, 58667, ArtItem, kStudyFamily},
    {58451, 58452, ArtItem, kStudyFamily},    {58652, 58661, SpecialArtItem, kStudyFamily},
    {58998, 58998, SpecialArtItem, kStudyFamily}, {58603, 58635, BattleSkillItem, kStudyFamily},
    {58679, 58900, AdvancedBook, kStudyFamily}, {58901, 58922, PracticeBook, kStudyFamily},
    {63182, 63511, PracticeBook, kStudyFamily}, {37368, 37368, LogoutStudy, kStudyFamily},
    {33542, 33542, SectManualItem, kStudyFamily}, {33617, 33617, SectManualItem, kStudyFamily},
    {33781, 33781, SectManualItem, kStudyFamily}, {58184, 58194, SectManualItem, kStudyFamily},
    {64806, 64807, SectManualItem, kStudyFamily}, {63553, 63553, BookConversion, kStudyFamily},
    {63575, 63575, BookConversion, kStudyFamily}, {58520, 58520, BookList, kStudyFamily},
    {58522, 58522, BookList, kStudyFamily},   {48024, 48024, BookList, kStudyFamily},
    {48028, 48028, BookList, kStudyFamily},   {58535, 58535, BookList, kStudyFamily},
};

}  // namespace

StudyItemPorts& StudyItemPortSet() {
  static StudyItemPorts ports;
  return ports;
}

// Returns a reference to one shared flag, so callers both read and set it through this function.
bool& ManualOilFlag() {
  static bool flag = false;
  return flag;
}

std::optional<std::uint16_t> SectManualFaction(std::uint16_t itemId) {
  for (const SectManual& m : kSectManuals)
    if (m.item == itemId) return m.faction;
  return std::nullopt;
}

void Tqe_ItemForm::CheckSectManual(std::uint16_t itemId) {
  const Tqe_Role* role = Role();
  const std::optional<std::uint16_t> faction = SectManualFaction(itemId);
  // An unlisted item, a missing role and a wrong faction all give the same notice. With 33617 a
  // role of faction 14 gets past this line and the command is sent.
  if (!faction || role == nullptr || role->GetFactionId() != *faction) return Note("此抄本非所属门派的物品"_gbk);
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd163(1, {});
}

// All the tests come before the pools are touched, so a refusal costs nothing. On success Jing and
// Shen are emptied, the cursor is armed and the caller uses the item.
bool Tqe_ItemForm::CheckManualStudy(std::uint16_t art) {
  Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const int level = role->SkillLevel(art);
  std::optional<Bytes> refusal;
  // Levels 1 to 200 are accepted, so 0 and 201 are both refused here.
  if (level < 1 || level > 200) refusal = ArtNameOf(art) + Bytes("等级不足"_gbk);
  else if (role->Experience < 10000000) refusal = Bytes("实战不足"_gbk);
  else if (role->LearningPoints < 65200 && !ManualOilFlag()) refusal = Bytes("学点不足"_gbk);
  else if (role->MaxJing < 888) refusal = Bytes("精最大值不够喔"_gbk);
  else if (role->MaxQi < 8888) refusal = Bytes("气最大值不够喔"_gbk);
  else if (role->MaxShen < 888) refusal = Bytes("神最大值不够喔"_gbk);
  if (refusal) {
    Note(*refusal);
    return false;
  }
  // The first helper that refuses has shown its notice and stops the second, so the player sees
  // one text.
  if (FullPoolsRefuse(*role) || FourBasicSkillsRefuse(*role)) return false;
  if (role->SchoolSkillLevel < 100) {
    Note("门派技能等级不足"_gbk);
    return false;
  }
  role->Jing = 0;
  role->Shen = 0;
  ArmStudyCursor(kManualCursorKind);
  return true;
}

// Unlike CheckManualStudy it asks for lifetime membership, an unset port counting as "not a
// member", and for level 100 in the art. It needs half the experience, 5000000, and the oil flag
// does not waive the learning points.
bool Tqe_ItemForm::CheckMemberStudy(std::uint16_t art) {
  Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const auto& member = StudyItemPortSet().lifetimeSectMember;
  std::optional<Bytes> refusal;
  if (!(member && member())) refusal = Bytes("你不是NPC门派终身制人员"_gbk);
  else if (role->SkillLevel(art) < 100) refusal = ArtNameOf(art) + Bytes("等级不足"_gbk);
  else if (role->SchoolSkillLevel < 100) refusal = Bytes("门派技能等级不足"_gbk);
  else if (role->Experience < 5000000) refusal = Bytes("实战经验不足"_gbk);
  else if (role->LearningPoints < 65200) refusal = Bytes("学点不足"_gbk);
  if (refusal) {
    Note(*refusal);
    return false;
  }
  if (FourBasicSkillsRefuse(*role) || FullPoolsRefuse(*role)) return false;
  role->Jing = 0;
  role->Shen = 0;
  ArmStudyCursor(kMemberCursorKind);
  return true;
}

bool Tqe_ItemForm::CheckPractice(int kind) {
  Tqe_Role* role = Role();
  // The kind is the index into kPracticeRows, so it is bounded before the row is read.
  if (role == nullptr || kind < 0 || kind > 2) return false;
  const PracticeRow& row = kPracticeRows[kind];
  // Whole-number division rounds the share down: a maximum of 333 at 50 percent gives 16650 / 100
  // = 166.
  const int j = role->MaxJing * row.sharePercent / 100;
  const int s = row.sharePercent * role->MaxShen / 100;
  std::optional<Bytes> refusal;
  // The first unmet condition gives the notice. Experience is stored in the row in units of ten
  // thousand, so a value of 500 there would ask for 5000000.
  if (role->LearningPoints < row.learningPoints) refusal = Bytes("学习点数不足"_gbk);
  else if (role->Jing < j) refusal = Bytes("「精」必须"_gbk) + std::to_string(j) + Bytes("以上"_gbk);
  else if (role->Shen < s) refusal = Bytes("「神」必须"_gbk) + std::to_string(s) + Bytes("以上"_gbk);
  else if (role->ReadingLevel < row.readingLevel)
    refusal = Bytes("读书识字必须"_gbk) + std::to_string(row.readingLevel) + Bytes("级以上"_gbk);
  else if (role->Experience < std::uint32_t{row.experienceTenThousands} * 10000)
    refusal = Bytes("实战经验必须"_gbk) + std::to_string(row.experienceTenThousands) + Bytes("万以上"_gbk);
  else if (std::any_of(role->Status.begin() + 1, role->Status.end(), [](std::int16_t v) { return v != 0; })) {
    // Reached when a status slot other than slot 0 is set; the search starts one past the
    // beginning.
    const Tqe_ControlForm* bar = ControlForm();
    refusal = (bar != nullptr ? bar->StatusText() : Bytes("无"_gbk)) + Bytes("不能修练"_gbk);
  } else {
    const auto& busy = StudyItemPortSet().ownFigureBusy;
    if (BattleExists() || (busy && busy()) || role->CartId != 0) refusal = Bytes("目前状态无法修练"_gbk);
  }
  if (refusal) {
    Note(*refusal);
    return false;
  }
  // Takes just the required share, not the whole pool. The tests above ensured Jing >= j and Shen
  // >= s, so neither difference drops below 0: 500 less 166 leaves 334.
  role->Jing = static_cast<std::uint16_t>(role->Jing - j);
  role->Shen = static_cast<std::uint16_t>(role->Shen - s);
  ArmStudyCursor(kPracticeCursorKind);
  return true;
}

std::vector<std::uint16_t> TreasureBookIds() {
  std::vector<std::uint16_t> ids;
  const auto add = [&ids](std::uint16_t first, std::uint16_t last) {
    // The counter is wider than the ids, so the loop would end even for a last id of 65535, where
    // a 16-bit counter would wrap to 0.
    for (std::uint32_t id = first; id <= last; ++id) ids.push_back(static_cast<std::uint16_t>(id));
  };
  // 57861 is left out between the first two ranges. The list keeps the order of these calls and
  // holds 243 ids.
  add(57701, 57860);
  add(57862, 57900);
  add(33553, 33557);
  add(33624, 33635);
  add(33742, 33742);
  add(33788, 33813);
  return ids;
}

std::vector<std::uint16_t> RestorableBookIds() {
  std::vector<std::uint16_t> ids;
  const Tqe_Role* role = Role();
  if (role == nullptr) return ids;
  for (const RoleItemEntry& e : role->ItemList(3).Entries) {
    const std::uint16_t id = e.ItemId;
    const bool treasure = IdIn(id, 33553, 33557) || IdIn(id, 33624, 33635) || IdIn(id, 33788, 33813) || IdIn(id, 57701, 57900);
    // Treasure books count from sub-value 5 and the secret books 57001 to 57499 from 3. An id is
    // added for each entry that qualifies, so it can appear more than once.
    if ((treasure && e.SubValue >= 5) || (IdIn(id, 57001, 57499) && e.SubValue >= 3)) ids.push_back(id);
  }
  return ids;
}

std::vector<std::uint16_t> DoublingMaterialIds() {
  constexpr std::size_t kMostMaterials = 200;
  constexpr std::uint8_t kMaterialCategory = 34;
  std::vector<std::uint16_t> ids;
  const Tqe_Role* role = Role();
  if (role == nullptr) return ids;
  for (const RoleItemEntry& e : role->ItemList(4).Entries) {
    // The limit counts the distinct ids collected, not the entries looked at.
    if (ids.size() >= kMostMaterials) break;
    // The record's kind is read after the id has proved to be nonzero and to have an item index.
    // The search through ids keeps several stacks of one material down to a single line.
    if (e.ItemId != 0 && ItemIndexOf(e.ItemId) != 0 && ItemRecord(e.ItemId).kind == kMaterialCategory &&
        std::find(ids.begin(), ids.end(), e.ItemId) == ids.end())
      ids.push_back(e.ItemId);
  }
  return ids;
}

std::span<const ItemUseRow> StudyItemUseRows() { return kStudyRows; }

void RegisterStudyItemUseRows() {
  // Runs on the first call alone, so calling this again does not add the rows twice.
  static const bool done = [] {
    AddItemUseRows(kStudyRows);
    return true;
  }();
  (void)done;
}

}  // namespace xv
