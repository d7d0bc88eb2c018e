// The horse windows: the stable's pages over the server's list with its cut and refused records,
// the fee against the money, the figure by kind and profession; the horse menu's kept choice and
// its two requests; message 172 sub-code 8 with an empty list.
#include <gtest/gtest.h>

#include <tuple>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "messages/horse_shark_message.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_fixtures.h"
#include "screens/shared_dialogs.h"
#include "messages/family_common.h"
#include "windows/qe_horse_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

// Drives the horse windows without a server: record bytes are built here, the fixture hands them
// to the message handler, and the tests then read the window, the notes and the send queue. The
// router, the hooks and the windows are global, so the fixture sets them up before each test and
// clears them after it. Figures are checked without that fixture, since they depend only on the
// two numbers passed in.
Bytes StableRecord(std::uint8_t number, std::uint8_t kind, std::string_view name, std::uint8_t nameLength) {
  Bytes field(name);
  // The name field is 14 bytes whatever the name, so a record is 22 bytes; nameLength is passed
  // separately so that a test can claim more than the field holds.
  field.resize(14, '\0');
  return BodyWriter().U8(number).U8(kind).U8(nameLength).Raw(field).U16(300).U16(1400).U8(77).Body();
}

class HorseFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    screens = std::make_unique<ScreensScope>();
    HorseSharkRouter().Clear();
    RegisterHorseWindows();
    // Drops whatever the setup queued, so that the first Sent() holds only the test's own
    // requests.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    FreeHorseWindows();
    HorseSharkRouter().Clear();
    TheHorseHooks() = {};
    screens.reset();
    WorldTest::TearDown();
  }
  void Stable(const Bytes& records) { HandleHorseAndSharkMessage(*StageCtrl(), Bytes(1, '\x08') + records); }
  // Reading empties the queue, so each call returns only what was queued since the one before.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }

  std::unique_ptr<ScreensScope> screens;
};

TEST_F(HorseFormTest, TheStablePagesItsHorsesAndTakesOneForItsFee) {
  Stable({});
  EXPECT_EQ(HorseForm(), nullptr);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("没有马匹可领"_gbk)});

  // Three horses, a record of kind 7 skipped, a long name cut to 14 bytes.
  Stable(StableRecord(3, 1, "Red", 3) + StableRecord(4, 7, "Bad", 3) + StableRecord(5, 6, "ABCDEFGHIJKLMN", 20) +
         StableRecord(9, 2, "Gray", 4));
  Tqe_HorseForm* stable = HorseForm();
  ASSERT_NE(stable, nullptr);
  EXPECT_TRUE(stable->Visible);
  ASSERT_EQ(stable->Count, 3);
  // Pages count from 0 with one horse on each, so three horses end at page 2.
  EXPECT_EQ(stable->LastPage, 2);
  EXPECT_EQ(stable->Horses[1].Name, Bytes("ABCDEFGHIJKLMN"));
  EXPECT_EQ(stable->Horses[1].Stamina, 300);
  EXPECT_EQ(stable->Horses[1].MaxStamina, 1400);
  EXPECT_EQ(stable->Horses[1].Tameness, 77);
  EXPECT_EQ(stable->Horses[2].Fee, 1000u);
  stable->PreviousPage();
  EXPECT_EQ(stable->Page, 0);
  for (int i = 0; i < 3; ++i) stable->NextPage();
  EXPECT_EQ(stable->Page, 2) << "page 3 of 3 stays";

  services.Notes.clear();
  // One below the fee of 1000 is refused with a note and no request; exactly the fee is enough.
  OwnRole().Money = 999;
  stable->TakeHorse();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("钱不够"_gbk)});
  OwnRole().Money = 1000;
  stable->TakeHorse();
  // The last byte is the horse's own number from its record, 9, not its page, 2.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9F\x06\x09", 3)});

  // A new list shows page 1 again; a single horse has no other page.
  Stable(StableRecord(1, 3, "One", 3));
  EXPECT_EQ(stable->Page, 0);
  stable->NextPage();
  EXPECT_EQ(stable->Page, 0);
  EXPECT_EQ(stable->LastPage, 0);
}

TEST_F(HorseFormTest, ACutLastRecordIsStillAHorseWithItsMissingBytesZero) {
  struct Case {
    std::size_t kept;  // bytes of the second record that arrive
    int count;
    Bytes name;
    std::uint16_t stamina, maxStamina;
  };
  // 20 bytes end after the low byte of the maximum stamina: 1400 is 0x0578, so 0x78 (120) remains.
  // 5 bytes leave two letters of the name, though its length byte says 4.
  const Case cases[] = {{20, 2, Bytes("Gray"), 300, 1400 & 0xFF}, {5, 2, Bytes("Gr"), 0, 0}, {1, 1, Bytes(), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    Stable(StableRecord(3, 1, "Red", 3) + StableRecord(9, 2, "Gray", 4).substr(0, c.kept));
    Tqe_HorseForm* stable = HorseForm();
    ASSERT_NE(stable, nullptr);
    ASSERT_EQ(stable->Count, c.count) << "a record without its kind byte is refused";
    EXPECT_EQ(stable->LastPage, c.count - 1);
    if (c.count < 2) continue;
    const StableHorse& cut = stable->Horses[1];
    EXPECT_EQ(cut.Number, 9);
    EXPECT_EQ(cut.Name, c.name);
    EXPECT_EQ(std::tuple(cut.Stamina, cut.MaxStamina, cut.Tameness), std::tuple(c.stamina, c.maxStamina, std::uint8_t{0}));
  }
}

TEST(HorseFigure, ByKindAndProfession) {
  // Within a kind, professions 7 and 133 give a figure 6 above that of 0 and 9; kinds outside 1 to
  // 6 give 0.
  const struct {
    int kind, profession, figure;
  } cases[] = {{1, 0, 20581}, {1, 7, 20587}, {6, 133, 20592}, {6, 9, 20586}, {0, 0, 0}, {7, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Tqe_HorseForm::FigureOf(c.kind, c.profession), c.figure) << c.kind << " " << c.profession;
}

TEST_F(HorseFormTest, TheHorseMenuKeepsItsChoiceAndSendsTheRenameOrTheGivingUp) {
  OpenHorseNameForm();
  Tqe_HorseNameForm* menu = HorseNameForm();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible);
  EXPECT_EQ(menu->Chosen, 0);
  // The rows' text begins at 40, 45 and a row is 20 high, so y 68 falls in the second row, choice
  // 1.
  menu->MouseLeftDown({}, menu->Left + 40 + 5, menu->Top + 45 + 20 + 3);
  EXPECT_EQ(menu->Chosen, 1);
  menu->MouseLeftDown({}, menu->Left + 40 + 16 * 12, menu->Top + 45 + 3);  // right of the first row's text
  EXPECT_EQ(menu->Chosen, 1);
  menu->OkClicked();
  ASSERT_NE(OKCancelForm(), nullptr);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9F\x05", 2)});
  menu->SetVisible(false);
  OpenHorseNameForm();
  EXPECT_EQ(menu->Chosen, 1) << "the choice is kept between openings";

  // One pixel inside the first row's corner, which brings the choice back to 0, the rename.
  menu->MouseLeftDown({}, menu->Left + 41, menu->Top + 46);
  menu->OkClicked();
  ASSERT_NE(TextInputForm(), nullptr);
  TextInputForm()->Answer(true, Bytes("Swift"));
  // The name follows the two command bytes with no length or terminator.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9F\x01Swift")});
}

}  // namespace
}  // namespace xv::test
