// Ground items and remains on the map: the carried object leaves the cursor when its slot is
// freed, the tables keep their counts and high-water marks, the map view collects them by scene
// kind, remains are carried and asked for only on the own man, labels and names by state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/common/temp_dir.h"
#include "support/world/recording_man_painter.h"
#include "support/world/world_entry_writer.h"
#include "ui/qe_cursor.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kGdHerb = 20001;
constexpr std::uint16_t kGdRemains = 700;

class GroundItemsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kGdHerb, .kind = 20, .weight = 1}});
    StageCtrl()->EnterStage(kStageLogin);
    StageCtrl()->Commute().ClearSendQueues();
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
  }
  void TearDown() override {
    SetGameCursor(nullptr);
    WorldTest::TearDown();
  }
  Tqe_GdItemManager& Ground() { return *GroundItems(); }
  Tqe_BodyManager& Remains() { return *Bodies(); }
  Tqe_Cursor& Cursor() { return *GameCursor(); }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  // The objects of `kind` the view collects at its origin.
  std::vector<const void*> Collected(DrawKind kind, std::int32_t ox, std::int32_t oy) {
    Tqe_MapCtrl& view = *MapView();
    view.DrawCount = 0;
    Ground().CollectVisible(ox, oy);
    Remains().CollectVisible(ox, oy);
    std::vector<const void*> out;
    for (std::int32_t i = 0; i < view.DrawCount; ++i)
      if (view.DrawItem(i).Kind == kind) out.push_back(view.DrawItem(i).Obj);
    return out;
  }
};

constexpr std::string_view kGdTakenByOther = "物品已被别人捡走"_gbk;
constexpr std::string_view kGdNameless = "无名遗物"_gbk;

// Whatever frees the carried item or remains takes it off the cursor: a removal by another
// player with the notice, an area reload quietly.
TEST_F(GroundItemsTest, TheCarriedObjectLeavesTheCursorWhenItsSlotIsFreed) {
  struct Case {
    const char* what;
    bool remains;
    std::function<void(Tqe_GdItemManager&, Tqe_BodyManager&)> free;
    bool notice;
  };
  const std::vector<Case> cases = {
      {"53 takes the item", false, [](Tqe_GdItemManager& g, Tqe_BodyManager&) { g.RemovePickedUp({{kGdHerb, 2, 0}, 20, 20}); }, true},
      {"61 reloads the area", false, [](Tqe_GdItemManager& g, Tqe_BodyManager&) { g.ClearForArea(); }, false},
      {"17 takes the remains", true, [](Tqe_GdItemManager&, Tqe_BodyManager& b) { b.RemoveTaken(kGdRemains, 1, 5, 5); }, true},
      {"66 reloads the remains", true, [](Tqe_GdItemManager&, Tqe_BodyManager& b) { b.Clear(); }, false},
  };
  for (const Case& c : cases) {
    Ground().ClearForArea();
    Remains().Clear();
    Ground().AddItem({{kGdHerb, 2, 0}, 20, 20});
    Remains().AddBody(0, kGdRemains, 1, 5, 5);
    if (c.remains) {
      Remains().At(0)->PickOntoCursor();
      EXPECT_EQ(Cursor().CarriedObject, Remains().At(0)) << c.what;
    } else {
      Ground().At(0)->TakeOnCursor();
      EXPECT_EQ(Cursor().CarriedObject, Ground().At(0)) << c.what;
    }
    Notes();
    c.free(Ground(), Remains());
    EXPECT_EQ(Cursor().CarriedObject, nullptr) << c.what;
    EXPECT_FALSE(Cursor().Carrying) << c.what;
    EXPECT_EQ(Ground().CarriedSlot, -1) << c.what;
    EXPECT_EQ(Notes(), c.notice ? std::vector<Bytes>{Bytes(kGdTakenByOther)} : std::vector<Bytes>{}) << c.what;
  }
}

// Placed objects' items (owner keys) leave by key and kind; kind -1 takes all of a key, lowers
// the live count per item and the high-water mark to one past the last remaining item.
TEST_F(GroundItemsTest, PlacedItemsLeaveByOwnerKeyAndKind) {
  Tqe_GdItemManager& g = Ground();
  g.AddPlacedItem({{kGdHerb, 0, 0}, 1, 1}, 21, 500);
  g.AddItem({{kGdHerb, 1, 0}, 2, 2});
  g.AddPlacedItem({{kGdHerb, 0, 0}, 3, 3}, 22, 500);
  g.AddPlacedItem({{kGdHerb, 0, 0}, 4, 4}, 22, 600);
  EXPECT_EQ(g.FindOwned(500, 2), 2);
  EXPECT_EQ(g.FindOwned(600, 1), -1);
  g.RemoveItems(600, 2);
  EXPECT_EQ(g.Top(), 3);
  g.RemoveItems(500, -1);
  EXPECT_EQ(g.Count(), 1);
  EXPECT_EQ(g.Top(), 2);
  g.AddItem({{kGdHerb, 5, 0}, 6, 6});  // fills the hole first
  EXPECT_EQ(g.At(0)->Value, 5);
  g.RemoveItems(0, -1);  // lying items carry no owner
  EXPECT_EQ(g.Count(), 2);
  g.RemoveAt(0);
  g.RemoveAt(1);
  EXPECT_EQ(g.Top(), 0);
}

// Another player's drop is refused once the high-water mark stands at the last slot, even with a
// hole below it; the own drop waiting there still comes to lie, and the area's list fills holes.
TEST_F(GroundItemsTest, ADropFindsNoRoomAtAFullHighWaterMark) {
  Tqe_GdItemManager& g = Ground();
  for (int i = 0; i < Tqe_GdItemManager::kSlots - 1; ++i)
    g.AddItem({{kGdHerb, 0, 0}, static_cast<std::uint16_t>(i % 1000), static_cast<std::uint16_t>(i / 1000)});
  const GroundPlace own{{kGdHerb, 7, 1}, 900, 900};
  g.AddPlacedItem(own, 0, -1);
  ASSERT_EQ(g.Top(), Tqe_GdItemManager::kSlots);
  g.RemoveAt(5);
  EXPECT_EQ(g.AddDropped(static_cast<std::int32_t>(kOwnId) + 1, {{kGdHerb, 2, 0}, 50, 50}), nullptr);
  EXPECT_EQ(g.Count(), Tqe_GdItemManager::kSlots - 1);
  Tqe_GroundItem* lying = g.AddDropped(static_cast<std::int32_t>(kOwnId), own);
  ASSERT_NE(lying, nullptr);
  EXPECT_EQ(lying->State, Tqe_GroundItem::kLying);
  EXPECT_NE(g.AddItem({{kGdHerb, 3, 0}, 60, 60}), nullptr) << "the area's items take the hole";
  EXPECT_EQ(g.At(5)->Value, 3);
}

// The view collects by its margins (tile map or scene kinds 1, 6, 8) and leaves out what the
// own character asked for.
TEST_F(GroundItemsTest, TheViewCollectsByScenekindMarginsAndLeavesOutAskedFor) {
  struct Case {
    std::uint8_t kind;
    std::int32_t x, y;
    bool item, remains;
  };
  const std::vector<Case> cases = {
      {0, 100 - 14, 200 - 14, true, true},   {0, 100 - 15, 300, false, true},  {0, 100 + 813, 300, true, true},
      {0, 100 + 814, 300, false, true},      {0, 100 + 839, 300, false, false}, {0, 300, 200 + 555, false, false},
      {1, 100 - 18, 200 - 18, true, true},   {1, 100 - 53, 300, false, true},  {6, 100 + 852, 200 + 559, false, true},
      {8, 100 + 817, 200 + 557, true, true}, {3, 300, 300, false, false},
  };
  for (const Case& c : cases) {
    Scene().SceneKind = c.kind;
    Ground().ClearForArea();
    Remains().Clear();
    Ground().AddItem({{kGdHerb, 0, 0}, static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y)});
    Remains().AddBody(0, kGdRemains, 1, static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y));
    const std::string at = "kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(Collected(DrawKind::GroundItem, 100, 200).size(), c.item ? 1u : 0u) << at;
    EXPECT_EQ(Collected(DrawKind::Body, 100, 200).size(), c.remains ? 1u : 0u) << at;
  }
  Scene().SceneKind = 0;
  Ground().At(0)->State = Tqe_GroundItem::kPickUpAsked;
  Remains().At(0)->State = 1;
  Ground().At(0)->X = Remains().At(0)->X = 300;
  EXPECT_TRUE(Collected(DrawKind::GroundItem, 100, 200).empty());
  EXPECT_TRUE(Collected(DrawKind::Body, 100, 200).empty());
}

// Remains go onto the cursor only while lying; let go anywhere but on the own man they go back
// without a request, on him they are asked for (0x0F with sub-value 0) and hidden until the
// answer, which names whose they were.
TEST_F(GroundItemsTest, RemainsAreAskedForOnlyWhenLetGoOnTheOwnMan) {
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(4242))->SetName("Ann");
  Remains().AddBody(4242, kGdRemains, 1, 0x20, 0x30);
  Remains().AddBody(static_cast<std::int32_t>(kOwnId), kGdRemains + 1, 1, 8, 9);
  Tqe_Body& theirs = *Remains().At(0);
  EXPECT_EQ(theirs.Label, "Ann" + Bytes("的遗物"_gbk));
  theirs.PickOntoCursor();
  EXPECT_TRUE(Cursor().Carrying);
  theirs.DropFromCursor(nullptr);
  EXPECT_EQ(theirs.OnCursor, 0);
  EXPECT_FALSE(Cursor().Carrying);
  EXPECT_EQ(theirs.State, 0);
  EXPECT_TRUE(Sent().empty());
  theirs.PickOntoCursor();
  theirs.DropFromCursor(&Own());
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("0f bc 02 01 00 00 20 00 30 00")});
  EXPECT_EQ(theirs.State, 1);
  theirs.PickOntoCursor();  // asked for: not carried again
  EXPECT_EQ(theirs.OnCursor, 0);
  EXPECT_TRUE(Collected(DrawKind::Body, 0, 0).size() == 1u);  // only the own man's remains
  Remains().PickUpRefused(kGdRemains, 1, static_cast<std::int32_t>(kOwnId));
  Remains().PickUpRefused(kGdRemains + 1, 1, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(theirs.State, 0);
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("你无权捡取此遗物"_gbk), Bytes("负重不足无法捡取"_gbk)}));
}

// Labels: remains in green left of their point by four pixels a byte; ground item names green
// below state 21, red for placed objects' items; a carried item keeps its name where it lay.
TEST_F(GroundItemsTest, LabelsAndNamesAreDrawnByState) {
  RecordingManPainter painter;
  Remains().AddBody(0, kGdRemains, 1, 100, 100);
  Remains().At(0)->DrawLabel(10, 20);
  Ground().AddItem({{kGdHerb, 0, 0}, 200, 100});
  Ground().AddPlacedItem({{kGdHerb, 0, 0}, 300, 100}, 22, 5);
  for (int i = 0; i < 2; ++i) Ground().At(i)->DrawName(10, 20);
  Ground().At(0)->TakeOnCursor();
  Ground().At(0)->DrawName(10, 20);
  const std::vector<PaintedCall> texts = painter.Of("text");
  ASSERT_EQ(texts.size(), 4u);
  const std::int32_t labelBytes = static_cast<std::int32_t>(kGdNameless.size());
  EXPECT_EQ(texts[0].x, 100 - 10 - 4 * labelBytes);
  EXPECT_EQ(texts[0].y, 100 - 20 - 8);
  EXPECT_EQ(texts[0].colour, 0x07E0);
  EXPECT_EQ(texts[1].colour, 0x07E0);
  EXPECT_EQ(texts[1].y, 100 - 20 - 8);
  EXPECT_EQ(texts[2].colour, 0xF800);
  EXPECT_EQ(texts[3].colour, 0x07E0) << "carried";
  EXPECT_EQ(texts[3].y, 100 - 20 - 8);
}

}  // namespace
}  // namespace xv::test
