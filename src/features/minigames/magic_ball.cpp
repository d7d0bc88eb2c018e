/*
 * Plays a falling-ball duel on two boards, side 0 and side 1, with the same code for both;
 * ComputerMove steers side 1 and KeyDown the side OwnSide. Each side goes through SideState: 1
 * falls until LandBalls places the ball, 2 waits after a clear until Recheck looks for follow-up
 * groups, and 3 asks NewBall for the next ball. Tick moves this on by at most one state per side,
 * after the computer's move, the speed change, the rising stones and the fall. GameState 4 is play
 * and 5 the end, which LandBalls sets when a ball stands in row 0. DrawTexts keeps ElapsedSec,
 * which Tick reads to start the rising stones, so drawing has to run as well.
 */
#include "features/minigames/magic_ball.h"

#include <algorithm>
#include <string_view>

#include "core/gbk_text.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_chinese.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kBallArchive = "pic\\OdsGame3.mrg";
constexpr std::string_view kStoneArchive = "pic\\OdsGame4.mrg";
constexpr std::string_view kBallBackArchive = "pic\\OdsGB3.mrg";
constexpr std::uint16_t kKeyLeft = 37, kKeyRight = 39, kKeyDown = 40;
constexpr std::int32_t kBallDownPush = 10, kAiDownPush = 9;
constexpr std::uint32_t kBoomFrameMs = 150;
constexpr std::uint16_t kEndTicks = 30;

struct SpeedRow {
  std::uint32_t after;
  std::uint8_t stepPx;
  std::uint16_t fallMs, aiMs;
};
// Ordered from the longest time down, because SpeedUp takes the first row that has been passed.
constexpr std::array<SpeedRow, 3> kBallSpeeds{{{180000, 12, 50, 190}, {120000, 10, 70, 200}, {60000, 5, 100, 300}}};

// A ball counts as present only with both flags set; clearing a group resets both.
bool BallThere(const Tny_Ball& b) { return b.Occupied && b.Visible; }

void BallText(bool large, std::int32_t x, std::int32_t y, std::int32_t lineStep, std::int32_t wrap, std::int32_t colour,
              std::string_view text) {
  if (!ScreenPicturesExist() || !ChineseExists()) return;
  if (large) Chinese().DrawStringLargeToPic(x, y, 0, colour, 0, wrap, lineStep, text, ScreenPic(), 1);
  else Chinese().DrawStringToPic(x, y, 0, colour, 0, wrap, lineStep, text, ScreenPic(), 1);
}

}  // namespace

// The numbering leaves out 3, so colour 2 is MB002 and colour 3 is MB004. Colours outside 1..9,
// such as the stone, come from the other archive under their own number.
std::pair<std::string, std::string> Tny_MagicBall::BallEntry(std::uint8_t colour) {
  if (colour >= 1 && colour <= 9)
    return {"MB00" + std::to_string(colour < 3 ? colour : colour + 1), std::string(kBallArchive)};
  return {"MB0" + std::to_string(colour), std::string(kStoneArchive)};
}

// Repeats the gap from BallEntry and then cycles through four bursts: colour 2 gives 2, colour 3
// gives 4 and colour 4 gives 1. The added 4 keeps the remainder from going negative for colour 0.
std::uint8_t Tny_MagicBall::BurstKind(std::uint8_t colour) {
  const int p = colour < 3 ? colour : colour + 1;
  return static_cast<std::uint8_t>(((p - 1) % 4 + 4) % 4 + 1);
}

Tny_MagicBall::Tny_MagicBall(std::uint8_t side) : OwnSide(side) {
  const std::uint32_t now = FrameClock;
  LoadGameJpeg(kBallBackArchive, "MB000", 640, 480, Background, DecodeBuffer);
  LastFall = {now, now};
  ClearTime = {now, now};
  StartTime = AiStepTime = AiDropTime = LastRise = now;
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        Tny_Ball& b = Boards[s][r][c];
        b.FrameTime = now;
        // X and Y belong to the cell and are set just here. Code that moves balls copies colour
        // and state but not position.
        b.X = OriginX + BoardLeft[s] + CellSize * c;
        b.Y = OriginY + BoardTop + CellSize * r;
      }
    for (Tny_BallBoom& boom : Booms[s]) boom.FrameTime = now;
    for (Tny_Ball* b : {&FallingBall[s], &PreviewBall[s]}) {
      b->FrameTime = now;
      // Both the falling and the preview ball need a colour from the start, since NewBall takes
      // the falling ball's colour from the preview.
      b->Colour = static_cast<std::uint8_t>(MiniGameRandom(7) + 1);
      b->Occupied = b->Visible = true;
    }
  }
  PreviewBall[0].X = OriginX + 12;
  PreviewBall[1].X = OriginX + 601;
  PreviewBall[0].Y = PreviewBall[1].Y = OriginY + 67;
  for (std::uint8_t colour : {1, 2, 3, 4, 5, 6, 7, static_cast<int>(kStone)}) {
    const auto [entry, archive] = BallEntry(colour);
    ballPics_[colour] = std::make_unique<Tqe_Mem8bit>();
    LoadGameSprite(archive, entry, *ballPics_[colour]);
  }
  for (std::uint8_t kind = 1; kind <= 4; ++kind) {
    boomPics_[kind] = std::make_unique<Tqe_Mem8bit>();
    LoadGameSprite(kBallArchive, "MB01" + std::to_string(kind), *boomPics_[kind]);
  }
  PlayMusic(MusicName);
}

// Stops the game's music, starts one of two other pieces and records its kind in the scene, so
// that the scene's note matches what is playing.
void Tny_MagicBall::Destroy() {
  StopMusic(MusicName);
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr && scene->MusicKind() == 2) {
    PlayMusic("SCENE1");
    scene->PlayedMusicKind = 2;
  } else {
    PlayMusic("BAK001");
    if (scene != nullptr) scene->PlayedMusicKind = 1;
  }
}

// -1 means no decision yet. 0 stands for the player's win and 1 for his loss; when both boards
// fill up the higher score decides, and equal scores give 0.
std::int32_t Tny_MagicBall::Result() const {
  if (GameState != 5) return -1;
  if (Outcome == 0) return 1;
  if (Outcome == 1) return 0;
  return Score[1] > Score[0] ? 1 : 0;
}

MiniGameFinal Tny_MagicBall::FinalResult() const {
  MiniGameFinal f;
  f.magicOutcome = Result();
  return f;
}

// There is one pending sound, so a later call in the same tick replaces an earlier one. repeats is
// the number of ticks on which Tick starts it.
void Tny_MagicBall::SetSound(std::string name, std::uint8_t repeats) {
  PendingSound = std::move(name);
  SoundRepeats = repeats;
}

// Moves a column up one row and puts a stone at the bottom. What stood in row 0 is lost, and a
// ball pushed into row 0 ends the game at the next LandBalls check.
void Tny_MagicBall::PushUp(int side, int column) {
  for (int r = 0; r < kRows - 1; ++r) {
    Tny_Ball& to = Boards[side][r][column];
    const Tny_Ball& from = Boards[side][r + 1][column];
    to.Colour = from.Colour;
    to.Visible = from.Visible;
    to.Occupied = from.Occupied;
    to.CellState = from.CellState;
  }
  Tny_Ball& bottom = Boards[side][kRows - 1][column];
  bottom.Colour = StoneColour;
  bottom.Occupied = bottom.Visible = true;
  bottom.CellState = 1;
}

// Searches outward from one cell for touching balls of its colour, with the queue kept per side.
// If more than ClearMin are counted it removes them, lets the columns drop and may send stones
// across. Returns true only when something was removed, which tells the callers to wait and look
// again.
bool Tny_MagicBall::ClearGroup(int row, int column, int side) {
  auto& queue = SearchQueue[side];
  auto& read = QueueRead[side];
  auto& last = QueueLast[side];
  auto& pending = QueuePending[side];
  queue[0] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
  read = last = 0;
  pending = 1;
  int n = 1;
  bool full = false;
  while (pending > 0 && !full) {
    const auto [vr, vc] = queue[read];
    Tny_Ball& v = Boards[side][vr][vc];
    const std::uint8_t k = v.Colour;
    // Stones never spread the search, so they can't form a group.
    if (k != StoneColour) {
      const std::array<std::pair<int, int>, 4> around{{{vr, vc - 1}, {vr, vc + 1}, {vr - 1, vc}, {vr + 1, vc}}};
      // The upward step stops at row 1: row 0 is the overflow row and never joins a group through
      // it.
      const std::array<bool, 4> allowed{vc > 0, vc < kCols - 1, vr > 1, vr < kRows - 1};
      for (std::size_t i = 0; i < around.size(); ++i) {
        if (!allowed[i]) continue;
        Tny_Ball& w = Boards[side][around[i].first][around[i].second];
        if (!BallThere(w) || !w.Unvisited || w.Colour != k) continue;
        // A full queue ends the search with what it has found: groups in play stay far below it.
        if (last + 1 >= static_cast<std::uint32_t>(kQueueRoom)) {
          full = true;
          break;
        }
        // State 3 marks members of a group, and it stays on groups too small to clear. DrawBall
        // makes such balls alternate between two pictures.
        w.CellState = 3;
        v.CellState = 3;
        queue[++last] = {static_cast<std::uint8_t>(around[i].first), static_cast<std::uint8_t>(around[i].second)};
        ++pending;
        ++n;
      }
    }
    v.Unvisited = false;
    --pending;
    ++read;
  }
  // The search flags are set back for all queued cells, cleared or not; otherwise the next search
  // would pass over them.
  for (std::uint32_t q = 0; q <= last; ++q) Boards[side][queue[q].first][queue[q].second].Unvisited = true;
  bool cleared = false;
  if (n > ClearMin) {
    SetSound("sg16", 2);
    ColumnCleared[side].fill(false);
    BoomCount[side] = 0;
    for (std::uint32_t q = 0; q <= last; ++q) {
      const auto [qr, qc] = queue[q];
      Tny_Ball& b = Boards[side][qr][qc];
      // A cell can stand in the queue twice, when two neighbours found it before its turn. The
      // first pass removes the ball and this test skips the second, so it gets one burst.
      if (!BallThere(b) || b.CellState != 3) continue;
      b.Occupied = b.Visible = false;
      Tny_BallBoom& boom = Booms[side][BoomCount[side]];
      boom.X = b.X - 58;
      boom.Y = b.Y - 76;
      boom.Placed = boom.Visible = true;
      boom.Kind = BurstKind(b.Colour);
      boom.Frame = 1;
      boom.FrameTime = FrameClock;
      // The count stops at the last slot, so further bursts overwrite that slot instead of running
      // past the array.
      if (BoomCount[side] < kBooms - 1) ++BoomCount[side];
      ColumnCleared[side][qc] = true;
    }
    for (int c = 0; c < kCols; ++c) {
      if (!ColumnCleared[side][c]) continue;
      for (int m = kRows - 1; m >= 1; --m) {
        // State 3 without a ball means just removed, while state 3 with a ball is a waiting small
        // group. The loop repeats because the shift may bring down another removed cell: with rows
        // 5 and 6 gone, row 6 takes two shifts before the ball from row 4 rests there. Row 0 is
        // refilled with state 2, so the loop ends.
        while (Boards[side][m][c].CellState == 3 && !Boards[side][m][c].Occupied) {
          for (int r = m; r >= 1; --r) {
            Tny_Ball& to = Boards[side][r][c];
            const Tny_Ball& from = Boards[side][r - 1][c];
            to.Colour = from.Colour;
            to.Occupied = from.Occupied;
            to.Visible = from.Visible;
            to.CellState = from.CellState;
          }
          Tny_Ball& top = Boards[side][0][c];
          top.Occupied = top.Visible = false;
          top.CellState = 2;
        }
      }
      Tny_Ball& top = Boards[side][0][c];
      top.Occupied = top.Visible = false;
      top.CellState = 2;
    }
    cleared = true;
  }
  if (n > AttackMin) {
    SetSound("390903b", 2);
    const int other = 1 - side;
    // Sends n stones to the other side, one per column from the left, starting over after a full
    // row: kCols + 2 stones give one full row and a second stone in columns 0 and 1.
    for (int left = n; left > 0; left -= kCols)
      for (int c = 0; c < std::min(left, kCols); ++c) PushUp(other, c);
  }
  if (n == 4) Score[side] += 300;
  else if (n == 5) Score[side] += 500;
  else if (n >= 6) Score[side] += static_cast<std::int32_t>(n * 1.5);
  return cleared;
}

// Checks for the end of the game, then whether this side's ball has reached its resting place. It
// runs on each tick while the side is in state 1.
void Tny_MagicBall::LandBalls(int side) {
  if (GameState != 4) {
    // Once the game is over a side still in state 1 keeps coming here, so the balls stay hidden
    // and the end sound is asked for until Tick has started it.
    FallingBall[0].Visible = FallingBall[1].Visible = false;
    if (EndSoundDue) SetSound(Outcome == 1 ? "sg17" : "800901", 1);
    return;
  }
  // The leftmost column with a ball in row 0 on either board decides. Outcome 0 means that the
  // player's board is full, 1 the computer's, and 2 both in that column.
  for (int c = 0; c < kCols; ++c) {
    const bool player = BallThere(Boards[0][0][c]);
    const bool computer = BallThere(Boards[1][0][c]);
    if (!player && !computer) continue;
    Outcome = player ? (computer ? 2 : 0) : 1;
    GameState = 5;
    return;
  }
  const int column = FallCol[side];
  int landRow = kRows - 1;
  std::int32_t landOffset = FallLimit;
  // Finds the highest ball from row 1 down; the falling ball rests one row above it. With that
  // ball in row 5 it lands in row 4 at an offset of 4 cells, and in an empty column at the bottom
  // with FallLimit.
  for (int r = 1; r < kRows; ++r) {
    if (!BallThere(Boards[side][r][column])) continue;
    landRow = r - 1;
    landOffset = CellSize * (r - 1);
    break;
  }
  if (FallOffset[side] < landOffset) return;
  FallingBall[side].Occupied = false;
  Tny_Ball& cell = Boards[side][landRow][column];
  cell.Colour = FallingBall[side].Colour;
  cell.Occupied = cell.Visible = true;
  cell.CellState = 1;
  SetSound("sg19", 1);
  // A clear puts the side into its waiting state, so the burst shows before Recheck; otherwise the
  // next ball comes on the following tick.
  if (ClearGroup(landRow, column, side)) {
    SideState[side] = 2;
    ClearTime[side] = FrameClock;
  } else {
    SideState[side] = 3;
  }
}

// Handles chains. It clears one group at a time and waits again, since the drop moves the cells
// that this scan was reading. Only a scan that finds nothing releases the next ball.
void Tny_MagicBall::Recheck(int side) {
  for (int c = 0; c < kCols; ++c)
    for (int r = 0; r < kRows; ++r) {
      const Tny_Ball& b = Boards[side][r][c];
      if (!BallThere(b) || b.Colour == StoneColour) continue;
      if (ClearGroup(r, c, side)) {
        SideState[side] = 2;
        ClearTime[side] = FrameClock;
        return;
      }
    }
  SideState[side] = 3;
}

// The preview's colour passes to the new ball before the preview is drawn again, so the player
// gets the ball he was shown.
void Tny_MagicBall::NewBall(int side) {
  FallCol[side] = static_cast<std::uint8_t>(MiniGameRandom(kCols));
  FallOffset[side] = 0;
  FallingBall[side].Colour = PreviewBall[side].Colour;
  FallingBall[side].Occupied = FallingBall[side].Visible = true;
  PreviewBall[side].Colour = static_cast<std::uint8_t>(MiniGameRandom(7) + 1);
  SideState[side] = 1;
}

// Columns outside the board count as blocked. A ball in row r blocks once the falling ball is
// lower than row r - 1: for row 5 that is an offset of more than 4 cells.
bool Tny_MagicBall::MoveBlocked(int side, int column) const {
  if (column < 0 || column >= kCols) return true;
  for (int r = 1; r < kRows; ++r)
    if (BallThere(Boards[side][r][column]) && FallOffset[side] > CellSize * (r - 1)) return true;
  return false;
}

void Tny_MagicBall::ComputerMove() {
  if (GameState != 4) return;
  constexpr int s = 1;
  const std::uint32_t now = FrameClock;
  // On each interval the target is worked out afresh from the current board, and the ball moves at
  // most one column toward it.
  if (now - AiStepTime > AiStepInterval) {
    int target = FallCol[s];
    const std::uint8_t k = FallingBall[s].Colour;
    const auto at = [&](int r, int c) -> const Tny_Ball& { return Boards[s][r][c]; };
    bool decided = false;
    // Looks for balls of the falling colour, column by column from the left and from the bottom
    // up. The first one that offers a place decides, in this order: the gap between two alike, an
    // empty cell on its left, one on its right, the top of its own column.
    for (int i = 0; i < kCols && !decided; ++i)
      for (int r = kRows - 1; r >= 0 && !decided; --r) {
        const Tny_Ball& b = at(r, i);
        if (!BallThere(b) || b.Colour != k) continue;
        decided = true;
        if (i >= 2 && BallThere(at(r, i - 2)) && at(r, i - 2).Colour == k && !at(r, i - 1).Occupied) {
          target = i - 1;
        } else if (i <= 5 && at(r, i + 2).Occupied && at(r, i + 2).Colour == k && !at(r, i + 1).Occupied) {
          target = i + 1;
        } else if (i > 0 && !at(r, i - 1).Occupied) {
          target = i - 1;
        } else if (i < kCols - 1 && !at(r, i + 1).Occupied) {
          target = i + 1;
        } else {
          bool above = false;
          for (int u = 0; u < r; ++u) above |= at(u, i).Occupied;
          if (!above) target = i;
          else decided = false;
        }
      }
    // With no matching place, the target is the leftmost empty cell of the lowest row that has
    // one.
    if (!decided) {
      bool found = false;
      for (int r = kRows - 1; r >= 0 && !found; --r)
        for (int c = 0; c < kCols && !found; ++c)
          if (!at(r, c).Occupied && !at(r, c).Visible) {
            target = c;
            found = true;
          }
    }
    if (FallCol[s] < target && !MoveBlocked(s, FallCol[s] + 1)) ++FallCol[s];
    else if (FallCol[s] > target && !MoveBlocked(s, FallCol[s] - 1)) --FallCol[s];
    AiStepTime = now;
    AiTarget = static_cast<std::uint8_t>(target);
  }
  // The computer pushes down only when it is over its target, 9 pixels and one point at a time, as
  // the player does with the down key. An overshoot doesn't matter: LandBalls compares with at
  // least and writes the ball into its row.
  if (now - AiDropTime > AiDropInterval && AiTarget == FallCol[s]) {
    FallOffset[s] += kAiDownPush;
    Score[s] += 1;
    AiDropTime = now;
  }
}

void Tny_MagicBall::KeyDown(std::uint16_t& key, platform::ShiftState) {
  const int s = OwnSide;
  if (key == kKeyLeft && FallCol[s] > MinCol && !MoveBlocked(s, FallCol[s] - 1)) --FallCol[s];
  else if (key == kKeyRight && FallCol[s] < MaxCol && !MoveBlocked(s, FallCol[s] + 1)) ++FallCol[s];
  else if (key == kKeyDown && FallOffset[s] < FallLimit) {
    FallOffset[s] += kBallDownPush;
    Score[s] += 1;
  }
}

// After 130000 ms the second row applies: 10 pixels every 70 ms and a computer step every 200 ms.
// In the first minute no row matches and the starting values stay.
void Tny_MagicBall::SpeedUp() {
  const std::uint32_t t = FrameClock - StartTime;
  for (const SpeedRow& row : kBallSpeeds) {
    if (t <= row.after) continue;
    FallStepPx = {row.stepPx, row.stepPx};
    FallInterval = {row.fallMs, row.fallMs};
    AiStepInterval = row.aiMs;
    return;
  }
}

void Tny_MagicBall::Tick() {
  const std::uint32_t now = FrameClock;
  for (int s = 0; s < 2; ++s) {
    FallingBall[s].X = OriginX + BoardLeft[s] + CellSize * FallCol[s];
    FallingBall[s].Y = OriginY + BoardTop + FallOffset[s];
  }
  if (ComputerPlays) ComputerMove();
  SpeedUp();
  // From RiseAfter seconds on, both boards get a full row of stones from below at each interval,
  // so a game can't go on without end.
  if (GameState == 4 && ElapsedSec > RiseAfter && now - LastRise > RiseInterval) {
    for (int s = 0; s < 2; ++s)
      for (int c = 0; c < kCols; ++c) PushUp(s, c);
    LastRise = now;
  }
  for (int s = 0; s < 2; ++s) {
    if (now - LastFall[s] <= FallInterval[s]) continue;
    if (FallOffset[s] < FallLimit) FallOffset[s] += FallStepPx[s];
    LastFall[s] = now;
  }
  // The branches exclude one another, so a side that has just landed a ball gets its next one on a
  // later tick at the earliest.
  for (int s = 0; s < 2; ++s) {
    if (SideState[s] == 1) LandBalls(s);
    else if (SideState[s] == 2 && now - ClearTime[s] > ClearDelay) Recheck(s);
    else if (SideState[s] == 3) NewBall(s);
  }
  if (SoundRepeats > 0) {
    if (!PendingSound.empty()) PlaySoundOnce(PendingSound, 1);
    --SoundRepeats;
    // The end sound has been started, so LandBalls stops asking for it.
    if (GameState == 5) EndSoundDue = false;
  }
  if (GameState == 5) {
    if (EndCount > kEndTicks) {
      // The end frees this game; nothing of it is touched after.
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      return;
    }
    ++EndCount;
  }
}

// Null for a colour beyond the table or one whose picture was not loaded; DrawBall then draws
// nothing.
const Tqe_Mem8bit* Tny_MagicBall::BallPicture(std::uint8_t colour) const {
  return colour < ballPics_.size() ? ballPics_[colour].get() : nullptr;
}

// The picture holds two halves, one above the other: state 1 shows the upper, state 2 the lower,
// and state 3 switches between them by the ball's own timer. That is why drawing changes the ball.
void Tny_MagicBall::DrawBall(Tny_Ball& ball) {
  if (!BallThere(ball)) return;
  const Tqe_Mem8bit* pic = BallPicture(ball.Colour);
  if (pic == nullptr) return;
  const std::int32_t h = pic->Height() / 2;
  std::int32_t f = ball.CellState == 1 ? 1 : 2;
  if (ball.CellState == 3) {
    if (FrameClock - ball.FrameTime > static_cast<std::uint32_t>(ball.FrameInterval)) {
      ball.FrameTime = FrameClock;
      ball.Frame = ball.Frame == 1 ? 2 : 1;
    }
    f = ball.Frame;
  }
  DrawSheetPart(*pic, PixelRect{0, h * (f - 1), pic->Width(), h * f}, ball.X, ball.Y);
}

// Plays six strips of 150 ms each once, then hides the burst. It is drawn additively, so it
// brightens the balls beneath it.
void Tny_MagicBall::DrawBoom(Tny_BallBoom& boom) {
  if (!boom.Visible) return;
  if (FrameClock - boom.FrameTime > kBoomFrameMs) {
    boom.FrameTime = FrameClock;
    if (++boom.Frame > 6) {
      boom.Frame = 1;
      boom.Visible = false;
    }
  }
  const Tqe_Mem8bit* pic = boom.Kind < boomPics_.size() ? boomPics_[boom.Kind].get() : nullptr;
  if (pic == nullptr || pic->Pixels() == nullptr || !ScreenPicturesExist()) return;
  const std::int32_t h = pic->Height() / 6;
  ScreenPic().DrawAdditiveClipped(boom.X, boom.Y, *pic, PixelRect{0, h * (boom.Frame - 1), pic->Width(), h * boom.Frame}, 1);
}

void Tny_MagicBall::DrawTexts() {
  using namespace xv::literals;
  // Updated only during play, so the time shown stands still at the end.
  if (GameState == 4) ElapsedSec = (FrameClock - StartTime) / 1000;
  const std::string elapsed = std::to_string(ElapsedSec);
  const auto len = static_cast<std::int32_t>(elapsed.size());
  // Centres the time in a field 101 wide at 14 pixels a digit: three digits leave 59, so they
  // start 29 pixels in. The scores below are instead moved left by 12 a digit, which keeps their
  // right edge in place.
  BallText(true, OriginX + 275 + (101 - 14 * len) / 2, OriginY + 443, 14, 14 * len, 0xFFE0, elapsed);
  for (int s = 0; s < 2; ++s) {
    const std::string score = std::to_string(Score[s]);
    const auto l = static_cast<std::int32_t>(score.size());
    BallText(true, OriginX + (s == 0 ? 235 : 536) - 12 * l, OriginY + 450, 14, 14 * l, 0x07FF, score);
  }
  BallText(false, OriginX + 100, OriginY, 12, 648, 0xFFE0, "请使用键盘的左右键控制球的方向，向下键加速球的落下速度"_gbk);
  if (GameState != 5) return;
  // Follows the same rule as Result, with equal scores shown as a draw; the two must be changed
  // together.
  const bool won = Outcome == 1 || (Outcome == 2 && Score[1] < Score[0]);
  const bool lost = Outcome == 0 || (Outcome == 2 && Score[0] < Score[1]);
  if (lost) BallText(true, OriginX + 263, OriginY + 120, 14, 126, 0xF800, "You Lose!");
  else if (won) BallText(true, OriginX + 270, OriginY + 113, 14, 112, 0xFFE0, "You Win!");
  else BallText(true, OriginX + 270, OriginY + 113, 14, 112, 0xFFE0, "不分胜负"_gbk);
}

void Tny_MagicBall::Draw() {
  if (!ScreenPicturesExist()) return;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, OriginX, OriginY);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      DrawBall(Boards[0][r][c]);
      DrawBall(Boards[1][r][c]);
    }
  DrawBall(FallingBall[0]);
  DrawBall(FallingBall[1]);
  DrawBall(PreviewBall[0]);
  DrawBall(PreviewBall[1]);
  // Bursts come after the balls so that they lie on top. The slot at BoomCount itself is included,
  // because a full list keeps its last burst there; Placed skips slots that were never used.
  for (int s = 0; s < 2; ++s)
    for (std::uint32_t b = 0; b <= BoomCount[s] && b < static_cast<std::uint32_t>(kBooms); ++b)
      if (Booms[s][b].Placed) DrawBoom(Booms[s][b]);
  DrawTexts();
}

}  // namespace xv
