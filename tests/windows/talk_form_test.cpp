// The talk window: paging over empty entries, which arrow each speaker gets, the choices' layout,
// hover and click rules, and the continuation's contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "core/npc_table.h"
#include "resources/qe_mainrole.h"
#include "support/resources/figure_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_talk_form.h"

namespace xv::test {
namespace {

// Drives one talk window by hand, without a running game: a test shows texts or a question, runs
// Frame to carry out the queues and paint, then pages or clicks and asks Hidden whether the window
// closed. The continuation given in AskThree writes its answers into chosen and modalWhenCalled,
// which the click test reads afterwards.
class TalkFormTest : public ::testing::Test {
 protected:
  TalkFormTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    menus = MenuHandler();
    form = std::make_unique<Tqe_TalkForm>();
    menus->AddWindow(form.get());
  }
  ~TalkFormTest() override {
    // The handler holds a raw pointer to the window, so it is taken out here while form is still
    // alive; the member itself is destroyed only after this body.
    menus->RemoveWindow(form.get());
    // The NPC table is global, so entries set by one test would otherwise reach the next.
    ResetNpcTables();
  }
  // One frame over the window with the mouse at (x, y).
  void Frame(std::int32_t x = 0, std::int32_t y = 0) {
    // The queues run before the paint, so a window change queued by the test's last call already
    // counts in this frame.
    menus->ProcessQueues();
    menus->SetMousePos(x, y);
    form->PaintAndHitTest(*menus);
  }
  bool Hidden() {
    menus->ProcessQueues();
    return !form->Visible;
  }
  static std::vector<Bytes> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }
  // The three choices of a question, shown.
  void AskThree() {
    form->Clear();
    form->SetFirstLine("question");
    form->SetChoices(Texts({"first", "second", "third"}));
    // The modal flag is read inside the call, because afterwards it could no longer show which
    // came first, the release or the answer.
    form->ShowThen([this](std::int32_t k) {
      chosen.push_back(k);
      modalWhenCalled = menus->ModalFlag != 0;
    });
    Frame();
  }

  ToolkitScope scope;
  Tqe_MenuHandler* menus = nullptr;
  std::unique_ptr<Tqe_TalkForm> form;
  std::vector<std::int32_t> chosen;
  // Starts as true, so the check for false passes only if the continuation ran and found the flag
  // at 0.
  bool modalWhenCalled = true;
};

TEST_F(TalkFormTest, PagingSkipsEmptyEntriesAndClosesAfterTheLast) {
  // The window opens at index 1, pages to 3 and then closes. Index 1 belongs to the partner (upper
  // arrow), while index 0 further down belongs to the own character (lower arrow).
  form->ShowEntries(Texts({"", "A", "", "B"}));
  Frame();
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(menus->ModalWindow, form.get());
  EXPECT_EQ(form->Index(), 1);
  EXPECT_FALSE(form->OwnSpeaks());
  EXPECT_TRUE(form->UpperArrow->Visible);
  EXPECT_FALSE(form->LowerArrow->Visible);
  form->NextPage();
  EXPECT_EQ(form->Index(), 3);
  EXPECT_TRUE(form->UpperArrow->Visible);
  form->NextPage();
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(menus->ModalFlag, 0);

  // Trailing empty entries close the window from the first page.
  form->Clear();
  form->ShowEntries(Texts({"X", "", ""}));
  Frame();
  EXPECT_EQ(form->Index(), 0);
  EXPECT_TRUE(form->OwnSpeaks());
  EXPECT_TRUE(form->LowerArrow->Visible);
  EXPECT_FALSE(form->UpperArrow->Visible);
  form->NextPage();
  EXPECT_TRUE(Hidden());
}

TEST_F(TalkFormTest, EntriesAreCutToTheirLimits) {
  std::vector<Bytes> many(70, "line");
  many[0] = Bytes(300, 'x');
  form->ShowEntries(many);
  EXPECT_EQ(form->Count(), Tqe_TalkForm::kEntries);
  EXPECT_EQ(form->Entry(0).size(), Tqe_TalkForm::kEntryBytes);
  form->SetChoices(std::vector<Bytes>(8, "c"));
  EXPECT_EQ(form->ChoiceCount(), Tqe_TalkForm::kChoices);
  // An index past the last choice must not raise the count.
  form->SetChoice(6, "beyond");
  EXPECT_EQ(form->ChoiceCount(), Tqe_TalkForm::kChoices);
}

TEST_F(TalkFormTest, ChoicesTakeFifteenPixelsPerFortyBytesWithTwoPixelGaps) {
  // Lengths on both sides of each step: 40 bytes still fit one row of 15 pixels, 41 need two (30)
  // and 81 need three (45).
  const std::pair<std::size_t, std::int32_t> heights[] = {{1, 15}, {40, 15}, {41, 30}, {80, 30}, {81, 45}};
  for (const auto& [length, height] : heights) {
    form->SetChoice(0, Bytes(length, 'a'));
    const WidgetRect& r = form->ChoiceRect(0);
    EXPECT_EQ(r.bottom - r.top, height) << length;
    EXPECT_EQ(r.top, 330) << length;
    EXPECT_EQ(r.left, 305);
    EXPECT_EQ(r.right, 620);
  }
  form->SetChoice(0, Bytes(41, 'a'));
  form->SetChoice(1, "b");
  // The 41 bytes above span y 330 to 360, so this choice starts at 362 and ends at 377.
  EXPECT_EQ(form->ChoiceRect(1).top, form->ChoiceRect(0).bottom + 2);
  EXPECT_EQ(form->ChoiceRect(1).bottom, form->ChoiceRect(1).top + 15);
}

TEST_F(TalkFormTest, AQuestionHidesTheArrowsAndColoursTheHoveredChoice) {
  AskThree();
  EXPECT_TRUE(form->Visible);
  EXPECT_FALSE(form->UpperArrow->Visible);
  EXPECT_FALSE(form->LowerArrow->Visible);
  const WidgetRect second = form->ChoiceRect(1);
  // With one row per choice the second spans y 347 to 362, so the mouse stands at (310, 350).
  Frame(second.left + 5, second.top + 3);
  EXPECT_EQ(form->ChoiceColour(0), Tqe_TalkForm::kWhite);
  EXPECT_EQ(form->ChoiceColour(1), Tqe_TalkForm::kHovered);
  EXPECT_EQ(form->ChoiceColour(2), Tqe_TalkForm::kWhite);
}

TEST_F(TalkFormTest, AChoiceCallsTheContinuationOnceAfterTheModalStateIsReleased) {
  AskThree();
  // Between two choices, and outside them: nothing.
  const WidgetRect second = form->ChoiceRect(1);
  // This is y 346, inside the gap between the first choice's bottom at 345 and the second's top at
  // 347.
  form->MouseLeftDown({}, second.left + 5, second.top - 1);
  form->MouseLeftDown({}, 10, 10);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(menus->ModalWindow, form.get());
  form->MouseLeftDown({}, second.left + 5, second.top + 3);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{1}));
  EXPECT_FALSE(modalWhenCalled);
  EXPECT_TRUE(Hidden());

  // Paging never calls it.
  chosen.clear();
  // The continuation of the answered question must not live on into plain paging.
  form->Clear();
  form->ShowEntries(Texts({"only"}));
  Frame();
  form->NextPage();
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(chosen.empty());
}

TEST_F(TalkFormTest, DialoguesNameEachSpeakerFromTheNpcTable) {
  NpcTable[1].id = 30001;
  NpcTable[1].portrait = 0;
  NpcTable[1].figure = 77;
  NpcTable[1].name.Assign("Elder");
  NpcCount = 1;
  // Filled after the id and the count are set, since it works from the table as it stands.
  FillNpcSlotIndex();
  form->Clear();
  form->SetSpeakerMode(true);
  // Speaker ids and texts run in parallel: "spoken" at index 1 goes with 30001, and the zeros
  // stand beside empty texts.
  form->ShowDialogue({0, 30001, 0, 0}, Texts({"", "spoken", "", ""}));
  Frame();
  EXPECT_EQ(form->Index(), 1);
  EXPECT_EQ(form->Title(), "Elder");
  EXPECT_EQ(form->Figure(), 77);
  // A table portrait of 0 is reported as kNoPortrait, not as picture 0.
  EXPECT_EQ(form->Portrait(), Tqe_TalkForm::kNoPortrait);
  EXPECT_TRUE(form->UpperArrow->Visible);
  // Paging from the last spoken line closes the window and ends the speaker mode.
  form->NextPage();
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(form->SpeakerMode());
}

// A speaker without a portrait picture is drawn as his figure, and only inside the portrait
// square (Left + 50, Top + 58)-(Left + 170, Top + 178), wherever the window stands.
TEST_F(TalkFormTest, TheSpeakersFigureShowsOnlyInsideThePortraitSquare) {
  WriteRequiredPalettes(scope.resources().dir());
  scope.resources().dir().Write("dat/item3.dat", "");
  ResetItemTables();
  // One solid frame of 300 x 300 around the figure's point, in every direction.
  const TestFrame big{-150, -150, 300, 300, std::string(300 * 300, '\x01'), false};
  scope.resources().dir().Write(
      "role/npc11.mrg",
      BuildMrgArchive({{"role\\30000w-s.cp", SpriteSetEntry(PaletteOf({0xF800}), std::vector<TestFrame>(16, big))}}));
  CreateMainRole();
  NpcTable[1].id = 30001;
  NpcTable[1].portrait = 0;
  NpcTable[1].figure = 30000;
  NpcCount = 1;
  FillNpcSlotIndex();
  // Two window positions, because a clip fixed to the screen would pass at 0 and fail at 200.
  for (const std::int32_t left : {0, 200}) {
    form->Clear();
    form->SetSpeakerMode(true);
    form->ShowDialogue({0, 30001, 0, 0}, Texts({"", "spoken", "", ""}));
    form->Left = left;
    form->Top = 100;
    // A known background, laid anew in each pass, tells untouched pixels from drawn ones and
    // removes the figure of the pass before.
    std::fill_n(scope.canvas().Pixels(), 800 * 600, std::uint16_t{0x0841});
    Frame();
    const auto at = [&](std::int32_t x, std::int32_t y) { return scope.canvas().Pixel(left + x, 100 + y); };
    // The square's first and last pixels: its right and bottom edges, 170 and 178, are already
    // outside. With the window at 200 the last one is canvas pixel (369, 277).
    EXPECT_EQ(at(50, 58), 0xF800) << left;
    EXPECT_EQ(at(169, 177), 0xF800) << left;
    EXPECT_EQ(at(49, 120), 0x0841) << left << ": left of the square";
    EXPECT_EQ(at(170, 120), 0x0841) << left << ": right of the square";
    EXPECT_EQ(at(110, 57), 0x0841) << left << ": above the square";
    EXPECT_EQ(at(110, 178), 0x0841) << left << ": below the square";
  }
  // The fixture's destructor resets only the NPC tables, so this test takes down its own role and
  // item data.
  DestroyMainRole();
  ResetItemTables();
}

TEST_F(TalkFormTest, APartnerThatIsNoNpcLeavesEveryEntryToTheOwnCharacter) {
  form->SetOtherPartner();
  form->ShowEntries(Texts({"a", "b"}));
  Frame();
  EXPECT_TRUE(form->OwnSpeaks());
  form->NextPage();
  // Index 1 would be the partner's entry in an ordinary talk, as the paging test shows.
  EXPECT_TRUE(form->OwnSpeaks());
}

}  // namespace
}  // namespace xv::test
