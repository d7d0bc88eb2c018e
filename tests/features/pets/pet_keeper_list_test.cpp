// The keeper's list of boarded pets: the days boarded and what they bring (fee, tameness, mood),
// the list message opening the window on its first pet, the arrows and the fetch.
#include <memory>
#include <utility>

#include "core/gbk_text.h"
#include "features/pets/ny_pet_list_form.h"
#include "fixture_writers/pet_bodies.h"
#include "messages/companion_message.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/game_calendar.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

// Year from 0, month and day from 1.
constexpr std::uint32_t Date(std::uint32_t year, std::uint32_t month, std::uint32_t day) {
  // Month and day become zero-based here, so Date(4, 3, 10) is 4 years, 2 months and 9 days in
  // ticks. The arithmetic is unsigned: a month or day of 0 would wrap.
  return year * kTicksPerYear + (month - 1) * kTicksPerMonth + (day - 1) * kTicksPerDay;
}

TEST(PetKeeperDays, FeeAndGainsFollowTheDaysBoarded) {
  struct Case {
    const char* what;
    std::uint32_t boarded, now;
    std::int32_t fee, tamenessGain, moodGain;
  };
  // The expected values fit 30-day months and a fee of 10 a day: 10 March to 5 April is 30 - 5 =
  // 25 days, hence 250. At 60 days the tameness gain stops at 50 while the mood gain runs on.
  // Ticks within one day do not count, and a boarding date ahead of now yields -1 from all three
  // functions.
  const Case cases[] = {
      {"25 days across a month", Date(4, 3, 10), Date(4, 4, 5), 250, 25, 25},
      {"the same day, later in it", Date(4, 3, 10) + 5, Date(4, 3, 10) + 90, 0, 0, 0},
      {"60 days", Date(4, 3, 10), Date(4, 5, 10), 600, 50, 60},
      {"across a year", Date(4, 12, 28), Date(5, 1, 2), 40, 4, 4},
      {"a date ahead", Date(4, 3, 11), Date(4, 3, 10), -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Tny_PetListForm::FetchFee(c.boarded, c.now), c.fee);
    EXPECT_EQ(Tny_PetListForm::TamenessGain(c.boarded, c.now), c.tamenessGain);
    EXPECT_EQ(Tny_PetListForm::MoodGain(c.boarded, c.now), c.moodGain);
  }
  // Shown values grow to their caps; one at or above its cap stays as it is.
  const std::uint32_t boarded = Date(4, 3, 10), now = Date(4, 5, 10);
  // 10 + 50 would be 60, so the cap of 50 cuts it. The 55 below is already past that cap and is
  // not pulled down to it.
  EXPECT_EQ(Tny_PetListForm::ShownTameness(10, boarded, now), 50);
  EXPECT_EQ(Tny_PetListForm::ShownTameness(55, boarded, now), 55);
  // 20 + 60 = 80 is cut to the mood cap of 65.
  EXPECT_EQ(Tny_PetListForm::ShownMood(20, boarded, now), 65);
  // A date ahead takes one off; a stored 0 stays 0.
  const std::uint32_t ahead = Date(4, 6, 1);
  EXPECT_EQ(Tny_PetListForm::ShownTameness(10, ahead, now), 9);
  EXPECT_EQ(Tny_PetListForm::ShownTameness(0, ahead, now), 0);
  EXPECT_EQ(Tny_PetListForm::ShownMood(0, ahead, now), 0);
  EXPECT_EQ(Tqe_Role::PetMoodKindOf(65), 0) << "shown as 正常";
  // The values sit on both sides of each step: 24/25, 75/76 and 100/101. Above 100 the kind falls
  // back to 0, the same as for 65 and 75.
  for (const auto& [mood, kind] : {std::pair{24, 3}, std::pair{25, 4}, std::pair{75, 0}, std::pair{76, 2},
                                   std::pair{100, 2}, std::pair{101, 0}, std::pair{200, 0}})
    EXPECT_EQ(Tqe_Role::PetMoodKindOf(mood), kind) << mood;
  EXPECT_EQ(Tny_PetListForm::FetchFee(kFirstDateWithoutYear, now), -1) << "a date without a year";
}

class PetKeeperListTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The list message reaches the window through this port, so without it List() would open
    // nothing. TearDown empties it again.
    CompanionPortSet().showBoardedPets = [] { OpenPetListForm(); };
    // Today is 5 April of year 4 for the window tests, so a pet boarded on 10 March has been there
    // 25 days.
    Scene().SetClockBase(static_cast<std::int32_t>(Date(4, 4, 5)));
    TakeSent();
  }
  void TearDown() override {
    DestroyPetListForm();
    CompanionPortSet().showBoardedPets = {};
    FamilyTest::TearDown();
  }
  // Boards one pet per date, in the given order: the first date lands in Records[0], which the
  // window shows as slot 1.
  void List(std::vector<std::uint32_t> boardingDates) {
    std::vector<fixture::PetFields> pets;
    for (std::uint32_t date : boardingDates) pets.push_back({.gbkName = "Bao", .boardingDate = date});
    HandleCompanionMessage(Ctrl(), fixture::PetSlotsBody(pets, true));
  }
  // Being a member, it is built before SetUp runs and destroyed after TearDown, so it outlives the
  // window.
  ToolkitScope toolkit;
};

TEST_F(PetKeeperListTest, TheListOpensOnTheFirstPetAndTheArrowsStopAtItsEnds) {
  List({Date(4, 3, 10), Date(4, 4, 5), Date(4, 4, 6)});
  Tny_PetListForm* w = PetListForm();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, w);
  EXPECT_EQ(Role()->Pets.Records[0].BoardingDate, Date(4, 3, 10));
  EXPECT_EQ(w->ShownSlot, 1);
  EXPECT_EQ(w->PetCount, 3);
  // The third click finds the last pet already shown and stays there instead of wrapping to the
  // first.
  for (int expected : {2, 3, 3}) {
    w->NextButton->OnClick();
    EXPECT_EQ(w->ShownSlot, expected);
  }
  for (int expected : {2, 1, 1}) {
    w->PrevButton->OnClick();
    EXPECT_EQ(w->ShownSlot, expected);
  }
}

TEST_F(PetKeeperListTest, TheFetchAsksForTheShownPetWhenTheFeeIsCoveredOrFree) {
  struct Case {
    const char* what;
    std::uint32_t boarded;
    std::uint32_t money;
    std::vector<std::string> sent, notes;
  };
  // 25 days cost 250, so 249 is one short. The fees of 0 and -1 both let the request go out with
  // no money held.
  const Case cases[] = {
      {"25 days, 250 held", Date(4, 3, 10), 250, {"970b01"}, {}},
      {"25 days, 249 held", Date(4, 3, 10), 249, {}, {"银两不足,无法领取Q宝"}},
      {"the boarding day: free without money", Date(4, 4, 5), 0, {"970b01"}, {}},
      {"a date ahead: no money check", Date(4, 4, 6), 0, {"970b01"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List({c.boarded});
    // Set after the window opens, so the fee is checked against the money held at the click: the
    // second case opens with 250 left from the first and is still refused at 249.
    Role()->Money = c.money;
    Tny_PetListForm& w = *PetListForm();
    w.FetchButton->OnClick();
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(MenuHandler()->ModalWindow, nullptr) << "closed either way";
    // The modal slot is free right after the click, but the window is expected hidden only once
    // the queues have run. The reference w is still read then, so closing must not free the
    // window.
    MenuHandler()->ProcessQueues();
    EXPECT_FALSE(w.Visible);
  }
}

}  // namespace
}  // namespace xv::test
