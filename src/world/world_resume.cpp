#include "world/world_resume.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"
#include "world/world_services.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kResumedWorkState = 2;
constexpr std::int32_t kResumedWorkCursor = 22;
constexpr int kResumedAutoWorkByTool = 2, kResumedAutoWorkByPlot = 1;
constexpr std::uint8_t kBookBoyResumedFlags =
    ResumeActivityRecord::kSubModeTwo | ResumeActivityRecord::kSkillFlag | ResumeActivityRecord::kSelfPractice;
constexpr std::uint32_t kBookBoyHireMoney = 1000;
constexpr int kBookBoyHire = 1;
constexpr std::uint32_t kLastWorkByteValue = 255;
constexpr std::uint16_t kFirstProficiencyBookId = 63182, kLastProficiencyBookId = 63511;
constexpr std::uint8_t kOwlNotOut = 0, kOwlCalledBack = 4;

Tqe_MsgSender* ResumeSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void PutOwnToWork() {
  if (Tqe_Role* role = Role()) role->WorkStep = kResumedWorkState;
}

bool IsProficiencyBook(std::uint32_t id) { return id >= kFirstProficiencyBookId && id <= kLastProficiencyBookId; }

// A map action (types 2..5). With its parameter the cursor is given back what it held (its
// item and work kind), timed, and the scene's work runs again; without, the automatic work
// starts again from the block the re-login restored: by tool for types 2..4, by plot for type 5.
// A ship work in its timed mode (type 4) keeps the cursor the work leaves.
void ResumeMapAction(const ResumeActivityRecord& r) {
  PutOwnToWork();
  const std::string_view file = ResumeCursorFile(r.Type, r.AutoWork.ToolItem);
  const bool cursorAtOnce = ResumeShowsCursorAtOnce(r);
  Tqe_Cursor* cursor = GameCursor();
  if (r.Parameter != 0) {
    if (!cursorAtOnce || cursor == nullptr) return;
    cursor->LoadCursorFile(kResumedWorkCursor, file);
    cursor->ApplyCursor(kResumedWorkCursor);
    cursor->ItemIndex = r.CursorValue;
    cursor->WorkKind = r.ActivityKind;
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->TimedActionOn = 1;
      scene->TimedActionTick = FrameClock;
    }
    cursor->TimedMode = true;
    cursor->TimedStart = FrameClock;
    return;
  }
  if (r.Type == 2)
    if (const auto& mark = ResumeWindowLinkSet().markWorkAreasResumed) mark();
  if (!cursorAtOnce) return;
  if (Tqe_Role* role = Role()) role->StartAutoWork(r.Type == 5 ? kResumedAutoWorkByPlot : kResumedAutoWorkByTool);
  if (cursor != nullptr) cursor->LoadCursorFile(kResumedWorkCursor, file);
}

// The advanced book practice (type 6): the holder practises again in its recorded mode, and the
// command menu has its book back.
void ResumeAdvancedPractice(const ResumeActivityRecord& r) {
  PutOwnToWork();
  if (Tmir_HighLevelSkill* holder = HighLevelSkill()) {
    holder->PracticeTick = FrameClock;
    holder->PracticeMode = r.ActivityKind;
  }
  if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->RememberedItemId = r.ItemId;
  HireBookBoyAgain(r.Flags);
}

// The furnace run (type 7): the servant hired again when he worked it, the run's steps and
// product back in the holder, and the furnace opened on that product (above the world).
void ResumeFurnaceRun(const ResumeActivityRecord& r) {
  if ((r.Flags & ResumeActivityRecord::kSkillFlag) != 0)
    if (Tqe_MsgSender* sender = ResumeSender()) sender->SendHomeCmd52();
  if (Tmir_HighLevelSkill* holder = HighLevelSkill()) {
    holder->SynthesisCount = static_cast<std::int32_t>(r.Parameter);
    holder->SynthesisKey = r.Value;
  }
  if (const auto& reopen = ResumeWindowLinkSet().reopenFurnace) reopen(r.Value);
}

// The life-skill book practice (type 8): a value that fits a byte is the life skill, a
// proficiency book's id is the book. Returns true when the practice was by proficiency book,
// whose resume leaves the porter and the owl alone.
bool ResumeLifeSkillPractice(const ResumeActivityRecord& r) {
  PutOwnToWork();
  Tmir_HighLevelSkill* holder = HighLevelSkill();
  if (holder == nullptr) return false;
  holder->PracticeTick = FrameClock;
  if (r.Value <= kLastWorkByteValue) {
    holder->PracticeLifeSkill = static_cast<std::uint8_t>(r.Value);
    holder->PracticeBook = 0;
  } else if (IsProficiencyBook(r.Value)) {
    holder->PracticeBook = static_cast<std::uint16_t>(r.Value);
  }
  holder->UpperTier = static_cast<std::uint8_t>(r.Parameter);
  holder->PracticeMode = r.ActivityKind;
  ShowBookPracticeCursor();
  Tqe_MsgSender* sender = ResumeSender();
  const bool byBook = IsProficiencyBook(holder->PracticeBook);
  if (sender != nullptr) {
    if (byBook)
      sender->SendHomeCmd89(holder->PracticeBook);
    else
      sender->SendWorkBytes(holder->PracticeLifeSkill, holder->UpperTier);
  }
  HireBookBoyAgain(r.Flags);
  return byBook;
}

// The porter carrying again in its mode (1 to the bank, 2 to the strongbox) with the items it
// carried; a record without an item leaves the holder's entry.
void ResumePorter(const ResumeActivityRecord& r, std::uint8_t mode) {
  Tmir_HighLevelSkill* holder = HighLevelSkill();
  if (holder == nullptr) return;
  holder->PorterMode = mode;
  static_assert(std::tuple_size_v<decltype(r.Records)> == Tmir_HighLevelSkill::kPorterItems,
                "a resume record holds one item per porter entry");
  for (std::size_t i = 0; i < r.Records.size(); ++i) {
    const RememberedItem& item = r.Records[i];
    if (item.ItemId != 0) holder->PorterItems[i] = {item.ItemId, item.Value, item.SubValue};
  }
  holder->PorterClock = FrameClock;
  if (Tqe_MsgSender* sender = ResumeSender()) sender->SendHomeCmd37();
}

// The owl back on its errand; one that was home or called back stays.
void ResumeOwl(const ResumeActivityRecord& r) {
  if (r.PetValue == kOwlNotOut || r.PetValue == kOwlCalledBack) return;
  if (Tmir_HighLevelSkill* holder = HighLevelSkill()) holder->OwlErrand = r.PetValue;
  if (Tqe_MsgSender* sender = ResumeSender()) sender->SendHomeCmd51(r.PetValue);
  AddStageNote("枭出去罗"_gbk);
}

}  // namespace

void HireBookBoyAgain(std::uint8_t flags) {
  if ((flags & kBookBoyResumedFlags) == 0) return;
  Tqe_Role* role = Role();
  if (role == nullptr || role->Money < kBookBoyHireMoney) {
    AddStageNote("金钱不足 无法雇用书僮"_gbk);
    return;
  }
  if (Tqe_MsgSender* sender = ResumeSender()) sender->SendHomeCmd55(kBookBoyHire);
  role->SelfPractice.BookBoy = 1;
}

void ResumeActivityInWorld(const ResumeActivityRecord& r) {
  bool flagsLeft = false;
  switch (r.Type) {
    case 2:
    case 3:
    case 4:
    case 5: ResumeMapAction(r); break;
    case 6: ResumeAdvancedPractice(r); break;
    case 7: ResumeFurnaceRun(r); break;
    // The self-practice (type 1) comes back with the arts catalogue's first page instead.
    case 8: flagsLeft = ResumeLifeSkillPractice(r); break;
    default: break;
  }
  if (flagsLeft) return;
  if ((r.Flags & ResumeActivityRecord::kSubModeOne) != 0) ResumePorter(r, 1);
  if ((r.Flags & ResumeActivityRecord::kSubModeTwo) != 0) ResumePorter(r, 2);
  if ((r.Flags & ResumeActivityRecord::kSecondActivity) != 0) ResumeOwl(r);
}

}  // namespace xv
