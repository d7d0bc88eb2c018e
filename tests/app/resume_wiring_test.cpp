// The first map entry after an automatic re-login in the wired game: a recorded activity of each
// type, and each of the holder's flags, taken up again with the requests, the cursor, the work
// modes and the notices it brings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "client/resume_activity.h"
#include "core/gbk_text.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/rooms/vex_work.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "support/client/sent_records.h"
#include "support/ui/cursor_file_writer.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "wired_game.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The note queue holds GBK bytes and the test compares byte for byte, so the expected texts go
// through the _gbk literal.
constexpr std::string_view kShortOfMoney = "金钱不足 无法雇用书僮"_gbk;
constexpr std::string_view kOwlOut = "枭出去罗"_gbk;

// The requests of the resume: the home and work families; the acknowledgement and the state
// messages of every map entry are left out.
std::vector<Bytes> ResumeRequests(Tqe_Commute& comm) {
  std::vector<Bytes> out;
  // The empty check must come before m[0] is read. The casts matter because plain char may be
  // signed: 0x9E would then compare as a negative number and match neither family.
  for (const Bytes& m : TakeSent(comm))
    if (!m.empty() && (static_cast<std::uint8_t>(m[0]) == 0x9E || static_cast<std::uint8_t>(m[0]) == 0xA0))
      out.push_back(m);
  return out;
}

// Copies the waiting texts in queue order and then empties the queue, so the next call returns
// just what was added since. Without a note form the list is empty.
std::vector<Bytes> TakeNotices() {
  std::vector<Bytes> out;
  if (Tqe_NoteForm* notes = NoteForm()) {
    for (const auto& n : notes->Notice.Queue) out.push_back(n.text);
    notes->Notice.Queue.clear();
  }
  return out;
}

// One row of the table. The loop applies record and money before the map entry, compares sent,
// workStep and notices after it, and runs check last.
struct ResumeCase {
  std::string what;
  // Edits the controller's record after the reset; fields it leaves alone keep the fresh game's
  // values.
  std::function<void(ResumeActivityRecord&)> record;
  std::uint32_t money;
  // Compared as a whole list, so the order counts and an extra request of either family fails the
  // case.
  std::vector<std::string> sent;  // hex
  std::uint8_t workStep;          // 0: the map entry's own clearing stands
  std::vector<std::string_view> notices;
  std::function<void()> check;
};

TEST(ResumeWiring, TheFirstMapEntryAfterAReLoginTakesEachActivityUpByTypeAndFlag) {
  WiredGame game(fixture::RecordStage::World);
  // The middle row has no item but nonzero values, so a wrongly copied row would show up as 9. The
  // std::function cases hold this lambda by reference, so it has to outlive the table.
  const auto withRecords = [](ResumeActivityRecord& r) {
    r.Records = {{{28001, 3, 1}, {0, 9, 9}, {28003, 5, 2}}};
  };
  const ResumeCase cases[] = {
      {"a work by tool without its parameter starts the automatic work again and waives the mining level of the work areas",
       [](ResumeActivityRecord& r) { r.Type = 2; }, 0, {}, 2, {},
       [] {
         // Type 2 sets the waiver, while type 3 in the next case must leave it at 0 although both
         // load the work shape.
         EXPECT_EQ(WorkAreas()->MiningWaiver, 1);
         EXPECT_TRUE(GameCursor()->HasShape(22));
         EXPECT_FALSE(GameCursor()->TimedMode);
       }},
      {"mining without its parameter leaves the work areas' flag",
       [](ResumeActivityRecord& r) { r.Type = 3; }, 0, {}, 2, {},
       [] {
         EXPECT_EQ(WorkAreas()->MiningWaiver, 0);
         EXPECT_TRUE(GameCursor()->HasShape(22));
       }},
      {"a ship work in its timed mode keeps the cursor",
       [](ResumeActivityRecord& r) {
         // TimedMode alone makes the difference here: the work step still becomes 2, but slot 22
         // stays without a shape.
         r.Type = 4;
         r.TimedMode = 1;
       },
       0, {}, 2, {}, [] { EXPECT_FALSE(GameCursor()->HasShape(22)); }},
      {"a work with its parameter gives the cursor its item and kind back, timed, and the scene works",
       [](ResumeActivityRecord& r) {
         r.Type = 4;
         r.AutoWork.ToolItem = 45405;
         // A nonzero parameter selects the timed resume. CursorValue 512 then becomes the cursor's
         // ItemIndex and ActivityKind 3 its WorkKind.
         r.Parameter = 7;
         r.CursorValue = 512;
         r.ActivityKind = 3;
       },
       0, {}, 2, {},
       [] {
         const Tqe_Cursor& cursor = *GameCursor();
         EXPECT_EQ(cursor.ShownSlot(), 22);
         EXPECT_EQ(cursor.ItemIndex, 512);
         EXPECT_EQ(cursor.WorkKind, 3);
         EXPECT_TRUE(cursor.TimedMode);
         EXPECT_EQ(SceneCtrl()->TimedActionOn, 1);
         EXPECT_EQ(SceneCtrl()->TimedActionTick, FrameClock);
       }},
      {"a farm work without its parameter", [](ResumeActivityRecord& r) { r.Type = 5; }, 0, {}, 2, {},
       [] { EXPECT_TRUE(GameCursor()->HasShape(22)); }},
      {"the advanced book practice with its servant and enough money",
       [](ResumeActivityRecord& r) {
         r.Type = 6;
         r.ActivityKind = 1;
         r.ItemId = 58700;
         // Flag 0x04 asks for the servant, and 1000 is enough to pay for it, which gives the
         // request 9E 37 01.
         r.Flags = 0x04;
       },
       1000, {"9E 37 01"}, 2, {},
       [] {
         EXPECT_EQ(HighLevelSkill()->PracticeTick, FrameClock);
         EXPECT_EQ(HighLevelSkill()->PracticeMode, 1);
         EXPECT_EQ(CommandForm().RememberedItemId, 58700);
         EXPECT_EQ(Role()->SelfPractice.BookBoy, 1);
       }},
      {"the advanced book practice whose servant the money no longer pays",
       [](ResumeActivityRecord& r) {
         r.Type = 6;
         // Flag 0x10 asks for the servant too. With 999, one less than in the case above, no
         // request goes out and the notice appears, yet the practice itself resumes with work step
         // 2.
         r.Flags = 0x10;
       },
       999, {}, 2, {kShortOfMoney}, [] { EXPECT_EQ(Role()->SelfPractice.BookBoy, 0); }},
      {"a practice without a servant hires none", [](ResumeActivityRecord& r) { r.Type = 6; }, 0, {}, 2, {}, {}},
      {"a furnace run with its servant opens the furnace on its product",
       [](ResumeActivityRecord& r) {
         r.Type = 7;
         // For the furnace the same flag sends 9E 34 ahead of the furnace's own request, and it
         // does so even with no money.
         r.Flags = 0x04;
         r.Value = 61538;
         r.Parameter = 12;
       },
       0, {"9E 34", "A0 1D 0000"}, 0, {},
       [] {
         const Tmir_GoldStoveForm* furnace = GoldStoveForm();
         // The lines below dereference the form. A fatal assertion leaves just this lambda, so the
         // loop's remaining check still runs.
         ASSERT_NE(furnace, nullptr);
         EXPECT_TRUE(furnace->Visible);
         EXPECT_EQ(furnace->RecipeKey, 61538u);
         EXPECT_EQ(HighLevelSkill()->SynthesisCount, 12);
         EXPECT_EQ(HighLevelSkill()->SynthesisKey, 61538u);
         EXPECT_EQ(GameCursor()->Kind, 89);
         EXPECT_TRUE(GameCursor()->TargetMode);
       }},
      {"a furnace run alone", [](ResumeActivityRecord& r) {
         r.Type = 7;
         r.Value = 61532;
       },
       0, {"A0 1D 0000"}, 0, {}, [] { EXPECT_NE(GoldStoveForm(), nullptr); }},
      {"a life-skill practice sends its two work bytes and then takes the porter up",
       [&withRecords](ResumeActivityRecord& r) {
         r.Type = 8;
         r.ActivityKind = 2;
         // A small value is a life skill: 6 and the parameter 3 become the last two bytes of 9E 31
         // 06 03, and PracticeBook stays 0.
         r.Value = 6;
         r.Parameter = 3;
         r.Flags = 0x01;
         withRecords(r);
       },
       0, {"9E 31 06 03", "9E 25"}, 2, {},
       [] {
         const Tmir_HighLevelSkill& holder = *HighLevelSkill();
         EXPECT_EQ(holder.PracticeLifeSkill, 6);
         EXPECT_EQ(holder.PracticeBook, 0);
         EXPECT_EQ(holder.UpperTier, 3);
         EXPECT_EQ(holder.PracticeMode, 2);
         EXPECT_EQ(holder.PorterMode, 1);
         EXPECT_EQ(GameCursor()->Kind, 88);
         EXPECT_TRUE(GameCursor()->TargetMode);
       }},
      {"a proficiency-book practice sends its book, hires the servant and skips the flags",
       [](ResumeActivityRecord& r) {
         r.Type = 8;
         r.ActivityKind = 2;
         // This value is taken as a book instead: 63300 is 0xF744, sent low byte first as 44 F7.
         r.Value = 63300;
         // Either flag would start an errand in the cases below, the porter's or the owl's. Here
         // both must be ignored, so PorterMode and OwlErrand stay 0.
         r.Flags = 0x02 | 0x08;
         r.PetValue = 2;
       },
       5000, {"9E 59 44F7", "9E 37 01"}, 2, {},
       [] {
         EXPECT_EQ(HighLevelSkill()->PracticeBook, 63300);
         EXPECT_EQ(HighLevelSkill()->PorterMode, 0);
         EXPECT_EQ(HighLevelSkill()->OwlErrand, 0);
       }},
      {"the porter to the strongbox with its items, whatever the type",
       [&withRecords](ResumeActivityRecord& r) {
         r.Type = 1;
         r.Flags = 0x02;
         withRecords(r);
       },
       0, {"9E 25"}, 0, {},
       [] {
         const Tmir_HighLevelSkill& holder = *HighLevelSkill();
         EXPECT_EQ(holder.PorterMode, 2);
         EXPECT_EQ(holder.PorterClock, FrameClock);
         EXPECT_EQ(holder.PorterItems[0].ItemId, 28001);
         // Slots keep their record's index: the third record lands in slot 2 and does not move up
         // into the gap.
         EXPECT_EQ(holder.PorterItems[1].Value, 0) << "a record without an item is skipped";
         EXPECT_EQ(holder.PorterItems[2].SubValue, 2);
       }},
      {"the owl back on its errand", [](ResumeActivityRecord& r) {
         r.Flags = 0x08;
         r.PetValue = 3;
       },
       0, {"9E 33 03"}, 0, {kOwlOut}, [] { EXPECT_EQ(HighLevelSkill()->OwlErrand, 3); }},
      {"an owl called back stays home", [](ResumeActivityRecord& r) {
         r.Flags = 0x08;
         // Errand 3 above is sent again as 9E 33 03; with 4 there is neither a request nor a
         // notice.
         r.PetValue = 4;
       },
       0, {}, 0, {}, [] { EXPECT_EQ(HighLevelSkill()->OwlErrand, 0); }},
      {"a type without a row resumes nothing", [](ResumeActivityRecord& r) { r.Type = 9; }, 0, {}, 0, {}, {}},
  };
  // The constructor already supplies a fresh game, so the first round skips the reset. Later
  // rounds need it, or one case's flags and holder state would leak into the next.
  bool fresh = true;
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (!fresh) game.Reset();
    fresh = false;
    // The installation's cursor files of the map actions.
    for (const char* file : {"cursor/cur08_03.ani", "cursor/cur01_03.ani", "cursor/cur43_01.ani", "cursor/cur14_02.ani",
                             "cursor/cur12_02.ani"})
      game.Folder().Write(file, CurFileBytes());
    Tqe_StageCtrl& ctrl = game.Ctrl();
    ASSERT_TRUE(GameCursor() != nullptr && WorkAreas() != nullptr && HighLevelSkill() != nullptr);
    // This name is not among the files written above, so slot 22 starts empty and a shape found
    // there later was loaded by the resume.
    GameCursor()->LoadCursorFile(22, "cursor\\none.ani");  // no work shape before the entry
    // The value 5 matches neither expected result: 0 shows the clearing, and 2 shows that the
    // resume set the step after it.
    Role()->WorkStep = 5;  // cleared by every map entry
    Role()->Money = c.money;
    c.record(ctrl.ResumeActivity);
    ctrl.ResumeInProgress = true;
    // Drops requests and notices left from the setup, so that the comparisons see just what the
    // entry brings.
    TakeSent(ctrl.Commute());
    TakeNotices();
    SceneCtrl()->SceChanging = 1;
    ctrl.HandleSceneReady("");
    std::vector<Bytes> expected;
    for (const std::string& hex : c.sent) expected.push_back(FromHex(hex));
    EXPECT_EQ(ResumeRequests(ctrl.Commute()), expected);
    EXPECT_EQ(Role()->WorkStep, c.workStep);
    std::vector<Bytes> notices;
    for (std::string_view n : c.notices) notices.emplace_back(n);
    EXPECT_EQ(TakeNotices(), notices);
    // A row may leave check empty, and calling an empty std::function throws.
    if (c.check) c.check();
    // The type is cleared even when nothing was resumed, as with type 9.
    EXPECT_EQ(ctrl.ResumeActivity.Type, 0) << "taken up once";
  }
}

}  // namespace
}  // namespace xv::test
