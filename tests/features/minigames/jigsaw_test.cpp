// The jigsaw: its picture draws, grids and shuffled tray, the drops and swaps, the stages of
// level 0, the clock and the win and loss on a set frame clock, played through the host's
// routing as the player's presses reach it, and its drawing.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "client/qe_comm.h"
#include "features/minigames/minigame_registry.h"
#include "features/minigames/ods_jigsaw.h"
#include "platform/cursor.h"
#include "resources/game_surfaces.h"
#include "resources/screen_pictures.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "features/minigames/mini_game_world.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/mini_game_host.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using platform::MouseButton;

// Always the lowest value: the tray holds the pieces in order, the pictures are the list's first.
std::uint32_t Lowest(std::uint32_t) { return 0; }

class JigsawTest : public MiniGameWorldTest {
 protected:
  void SetUp() override {
    MiniGameWorldTest::SetUp();
    scope.dir().Write("pic/OdsGB3.mrg", JigsawPictureArchive());
    scope.dir().Write("pic/OdsGame4.mrg", JigsawPreviewArchive());
    RegisterMiniGames();
    MiniGameHostPortSet().warResult = [this](std::int32_t won, std::int32_t) { wars.push_back(won); };
    SetMiniGameRandomSource(Lowest);
    StageCtrl()->Commute().ClearSendQueues();
  }
  TOds_Jigsaw& Game() { return *dynamic_cast<TOds_Jigsaw*>(RunningMiniGame()); }
  // Screen centres of a tray slot and a board cell.
  std::pair<int, int> Slot(int s) {
    TOds_Jigsaw& g = Game();
    return {TOds_Jigsaw::kTrayX + (s % g.Columns) * g.PieceWidth + g.PieceWidth / 2,
            TOds_Jigsaw::kTopY + (s / g.Columns) * g.PieceHeight + g.PieceHeight / 2};
  }
  std::pair<int, int> Cell(int c) {
    auto [x, y] = Slot(c);
    return {x - TOds_Jigsaw::kTrayX + TOds_Jigsaw::kBoardX, y};
  }
  // A press and a release as the window manager hands them to the scene.
  void Drag(std::pair<int, int> from, std::pair<int, int> to) {
    Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, from.first, from.second);
    Scene().MiniGameMouseMove(0, to.first, to.second);
    Scene().MiniGameMouseUp(MouseButton::mbLeft, 0, to.first, to.second);
  }
  // Every tray piece dragged to its own cell, but for the last `leave` slots.
  void SolveStage(int leave = 0) {
    const TOds_Jigsaw& g = Game();
    const std::vector<std::uint8_t> order = g.TrayOrder;
    for (std::size_t s = 0; s + static_cast<std::size_t>(leave) < order.size(); ++s)
      Drag(Slot(static_cast<int>(s)), Cell(order[s]));
  }
  // One frame of the world stage in the mini-game scene: the tick, then the drawing.
  void Frame(std::uint32_t ms) {
    FrameClock += ms;
    Scene().MiniGameTick();
    Scene().MiniGameDraw();
  }

  std::vector<std::int32_t> wars;
};

TEST_F(JigsawTest, NeighbouringStagesShowDifferentPicturesAndTheLaterLevelsNever3Y4) {
  TOds_Jigsaw lowest(0, 24, Lowest);
  EXPECT_EQ(lowest.PictureNames[1], "1Y1");
  EXPECT_EQ(lowest.PictureNames[2], "1Y2");
  EXPECT_EQ(lowest.PictureNames[3], "1Y1");
  EXPECT_EQ(lowest.PreviewNames[2], "1S2");
  std::mt19937 engine(7);
  const auto random = [&engine](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine); };
  for (int run = 0; run < 200; ++run) {
    const int level = run % 4;
    TOds_Jigsaw game(level, 24, random);
    EXPECT_NE(game.PictureNames[1], game.PictureNames[2]);
    EXPECT_NE(game.PictureNames[2], game.PictureNames[3]);
    if (level > 0) {
      for (int stage = 1; stage <= 3; ++stage) EXPECT_NE(game.PictureNames[static_cast<std::size_t>(stage)], "3Y4");
      EXPECT_EQ(game.Stage, 3);
    }
  }
}

TEST_F(JigsawTest, EachLevelHasItsGridAndTimeLimit) {
  struct Case {
    std::int32_t number;
    int pieces, width, height, columns, rows, seconds;
  };
  const Case cases[] = {{24, 50, 64, 48, 5, 10, 300}, {33, 32, 80, 60, 4, 8, 180}, {34, 48, 40, 80, 8, 6, 240},
                        {35, 64, 40, 60, 8, 8, 600}, {50, 32, 80, 60, 4, 8, 180}};
  for (const Case& c : cases) {
    Scene().StartMiniGame(c.number);
    const TOds_Jigsaw& g = Game();
    EXPECT_EQ(std::tuple(int(g.PieceCount), int(g.PieceWidth), int(g.PieceHeight), int(g.Columns), int(g.Rows)),
              std::tuple(c.pieces, c.width, c.height, c.columns, c.rows))
        << c.number;
    EXPECT_EQ(g.SecondsLeft, c.seconds) << c.number;
    EXPECT_EQ(g.TrayOrder.size(), g.PieceCount);
    EXPECT_EQ(g.Picture->Width(), 320);
  }
}

TEST_F(JigsawTest, DropsPlaceMoveAndSwapPiecesAndReturnTheRestToTheTray) {
  Scene().StartMiniGame(33);
  TOds_Jigsaw& g = Game();
  ASSERT_EQ(g.TrayOrder[0], 0);
  // Tray slot 0 onto board cell 5.
  Drag(Slot(0), Cell(5));
  EXPECT_TRUE(g.Board[5].Present);
  EXPECT_EQ(g.Board[5].Home, 0);
  EXPECT_FALSE(g.Pieces[0].Present);
  // Onto the occupied cell, and outside the board: back in the tray.
  Drag(Slot(1), Cell(5));
  Drag(Slot(1), {10, 300});
  Drag(Slot(1), Slot(2));
  EXPECT_TRUE(g.Pieces[1].Present);
  EXPECT_EQ(g.Board[5].Home, 0);
  EXPECT_EQ(g.PickedSlot, TOds_Jigsaw::kNone);
  // A placed piece onto an empty cell moves; onto another placed piece swaps.
  Drag(Cell(5), Cell(0));
  EXPECT_FALSE(g.Board[5].Present);
  EXPECT_TRUE(g.Board[0].Present && g.Board[0].Home == 0);
  Drag(Slot(1), Cell(2));
  Drag(Cell(0), Cell(2));
  EXPECT_EQ(std::tuple(int(g.Board[0].Home), int(g.Board[2].Home)), std::tuple(1, 0));
  // A press on an emptied tray slot takes nothing.
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, Slot(0).first, Slot(0).second);
  EXPECT_EQ(std::tuple(g.PickedSlot, g.PickedCell), std::tuple(TOds_Jigsaw::kNone, TOds_Jigsaw::kNone));
}

TEST_F(JigsawTest, ABoardCompletedByASwapIsWon) {
  Scene().StartMiniGame(34);
  TOds_Jigsaw& g = Game();
  const std::vector<std::uint8_t> order = g.TrayOrder;
  // Pieces 0 and 1 go into each other's cells, the rest into their own.
  for (std::size_t s = 0; s < order.size(); ++s) {
    const int piece = order[s];
    Drag(Slot(static_cast<int>(s)), Cell(piece == 0 ? 1 : piece == 1 ? 0 : piece));
  }
  EXPECT_FALSE(g.Won);
  Drag(Cell(0), Cell(1));
  EXPECT_TRUE(g.Won);
}

TEST_F(JigsawTest, StageTwoOfLevelZeroKeepsStageOnesTrayOrderForItsFirstFiftySlots) {
  std::mt19937 engine(11);
  SetMiniGameRandomSource([&engine](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine); });
  Scene().StartMiniGame(24);
  TOds_Jigsaw& g = Game();
  const std::vector<std::uint8_t> first = g.TrayOrder;
  FrameClock += 5000;
  Scene().MiniGameTick();
  ASSERT_EQ(g.SecondsLeft, 299);
  SolveStage();
  EXPECT_EQ(g.Stage, 2);
  EXPECT_EQ(g.PieceCount, 75);
  EXPECT_EQ(g.SecondsLeft, 300);
  ASSERT_EQ(g.TrayOrder.size(), 75u);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), g.TrayOrder.begin()));
  std::vector<std::uint8_t> added(g.TrayOrder.begin() + 50, g.TrayOrder.end());
  std::sort(added.begin(), added.end());
  for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(added[i], 50 + i);
  for (const TOds_JigsawPiece& cell : g.Board) EXPECT_FALSE(cell.Present);
  SolveStage();
  EXPECT_EQ(std::tuple(int(g.Stage), int(g.PieceCount)), std::tuple(3, 100));
  SolveStage();
  EXPECT_TRUE(g.Won);
}

TEST_F(JigsawTest, WithOneSecondLeftTheClockLosesAndLoserShowsForThreeSecondsBeforeTheEnd) {
  Scene().StartMiniGame(33);
  Scene().ClearEffects();
  TVex_Effect& head = Scene().AddEffect(EventActor{1, 0});
  head.Kind = 26;
  Scene().MiniGameStamp = FrameClock - 20000;
  TOds_Jigsaw& g = Game();
  g.SecondsLeft = 1;
  Frame(1000);
  EXPECT_FALSE(g.Lost);
  Frame(1);
  EXPECT_TRUE(g.Lost);
  EXPECT_EQ(g.SecondsLeft, 0);
  // Presses are ignored once lost.
  Drag(Slot(0), Cell(0));
  EXPECT_FALSE(g.Board[0].Present);
  Frame(3000);
  EXPECT_NE(RunningMiniGame(), nullptr);
  Frame(1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_EQ(wars, std::vector<std::int32_t>{0});
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
}

TEST_F(JigsawTest, TheBagItemsGameIsWonOnASetClockUsesTheItemAndEndsQuietly) {
  RoleItemList& bag = OwnRole().ItemList(3);
  bag.Entries[2].ItemId = kJigsawItem;
  bag.Length = 3;
  CommandForm().ItemGameActive = 1;
  Scene().StartMiniGame(kItemJigsawGame);
  EXPECT_TRUE(StageCtrl()->Commute().NormalQueue().empty());
  TOds_Jigsaw& g = Game();
  Frame(600);
  SolveStage(1);
  EXPECT_FALSE(g.Won);
  Frame(600);  // the clock steps: 179 left
  EXPECT_EQ(g.SecondsLeft, 179);
  SolveStage();
  ASSERT_TRUE(g.Won);
  // The win shows until more than 4000 ms have passed since the last clock step.
  Frame(3399);
  Frame(600);
  EXPECT_NE(RunningMiniGame(), nullptr);
  EXPECT_EQ(g.SecondsLeft, 179);
  Frame(2);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);
  EXPECT_EQ(CommandForm().ItemGameActive, 0);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  // The item's use went out; the quiet end sends nothing of its own.
  const auto& sent = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent.front().find(std::string("\x60\xE4", 2)), std::string::npos);
  EXPECT_TRUE(wars.empty());
}

TEST_F(JigsawTest, TheBagItemsGameWonWithoutTheItemStillReportsAWin) {
  CommandForm().ItemGameActive = 1;
  Scene().StartMiniGame(kItemJigsawGame);
  SolveStage();
  Frame(4001);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);
  EXPECT_TRUE(StageCtrl()->Commute().NormalQueue().empty());
}

TEST_F(JigsawTest, TheDraggedPieceFollowsTheMouseAndTheOverlayDrawsTheGrids) {
  Scene().StartMiniGame(33);
  TOds_Jigsaw& g = Game();
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, Slot(5).first, Slot(5).second);
  MenuHandler()->SetMousePos(200, 300);
  ScreenPic().SetSize(800, 600);
  Scene().MiniGameDraw();
  const auto at = [](int x, int y) { return ScreenPic().Pixels()[y * 800 + x]; };
  // The picked slot is left empty; the piece lies centred on the mouse; the next slot is drawn.
  EXPECT_EQ(at(Slot(5).first, Slot(5).second), 0);
  EXPECT_NE(at(200, 300), 0);
  EXPECT_NE(at(Slot(6).first, Slot(6).second), 0);
  EXPECT_EQ(at(Cell(0).first, Cell(0).second), 0);
  EXPECT_NE(at(700, 300), 0);  // the preview
  // The board's lines in green, the tray's in red, each pair in turn (the board's right edge is
  // the tray's left one, drawn green last), one pixel short of their ends.
  Tqe_PlainPic back;
  back.SetSize(800, 600);
  SetGameBackSurface(ViewOf(back));
  Scene().SceneKind = kSceneMiniGame;
  Scene().DrawAfter();
  SetGameBackSurface(SurfaceView{});
  const auto px = [&back](int x, int y) { return back.Pixels()[y * 800 + x]; };
  EXPECT_EQ(px(34, 4), 0x0400);
  EXPECT_EQ(px(353, 4 + g.PieceHeight), 0x0400);
  EXPECT_EQ(px(354, 100), 0x0400);
  EXPECT_EQ(px(500, 4), 0xF800);
  EXPECT_EQ(px(673, 484), 0xF800);
  EXPECT_EQ(px(674, 483), 0xF800);
  EXPECT_EQ(px(674, 484), 0);
  EXPECT_EQ(px(675, 4), 0);
  EXPECT_EQ(px(34 + g.PieceWidth, 483), 0x0400);
  EXPECT_EQ(px(100, 100), 0);
}

TEST_F(JigsawTest, AMissingPictureLeavesTheGameBlackAndPlayable) {
  scope.dir().Write("pic/OdsGB3.mrg", JigsawPictureArchive({"2Y2"}));
  Scene().StartMiniGame(33);
  TOds_Jigsaw& g = Game();
  EXPECT_EQ(g.Picture->Width(), 320);
  EXPECT_FALSE(scope.errors().empty());
  Drag(Slot(0), Cell(0));
  EXPECT_TRUE(g.Board[0].Present);
}

}  // namespace
}  // namespace xv::test
