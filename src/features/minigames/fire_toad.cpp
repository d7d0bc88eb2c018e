/*
 * Runs a walking game whose rules nearly all live in Draw: until Ended is set, a call draws the
 * scene, moves the man and the bats, tests toad, bats, fire and clock, and finally ends the game.
 * The key handlers only set Moving, ManDir and Pose for the next Draw to read. Moving goes from
 * not started to walking to over; after that Draw shows the outcome for three seconds before it
 * reports to the scene. Movement is per drawn frame, while picture changes and limits go by the
 * clock.
 */
#include "features/minigames/fire_toad.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kToadBackgrounds = "pic\\ToadBG.mrg";
constexpr std::string_view kToadSprites = "pic\\ToadPic.mrg";
// The background and the fire grid share this origin, so they shift together; the man, the toad
// and ToadBox hold absolute screen points and would stay behind.
constexpr std::int32_t kToadLeft = 80, kToadTop = 10, kToadCell = 10, kToadFrameSize = 45, kToadBatWidth = 60;
constexpr std::uint32_t kToadEndShownMs = 3000;

// The field row by row, '#' fire.
constexpr std::array<std::string_view, TLF_FireToadHandle::kRows> kFireRows{{
    "################################################################",
    "################################################################",
    "################################################################",
    "################################################################",
    "################################################################",
    "#######################################################.########",
    "###...........##########################..................######",
    "................#########.##########..........................##",
    ".................#######......##..........################......",
    "......#.##...#.......#...............######......###########....",
    ".......#########....................#..............##########...",
    "..........#######........###########......#..........########...",
    "#...........#########.#############....##########.......####....",
    "###....#......#####################....##########...............",
    "#########........##################....##############........###",
    "###.....##..................########....########################",
    "##...........................########..................#########",
    "##..........####..#.............######....................######",
    "##......####################......##.##...................######",
    "##.......#####################.......#################....######",
    "###.......###..########...######....##.##############....#######",
    "#####..................................#########......##########",
    "#######................................######.........##########",
    "########......#........##.#..#####...######.......#....##.######",
    "########.....####################.....##......########.....#####",
    "########.............#......####...##.##.....########.......####",
    "#########..##......................#####.....########.........##",
    "##############......................#######....############....#",
    "############################.####.....#.####...................#",
    "####.......##################.#.###.......#####................#",
    "#.................####.###.........###......###############...##",
    "#.....................................###....##############....#",
    "#...........................######.......##..############......#",
    "#....#.########......##..############..........########.....####",
    "#.....#################...#############.##.....#######....######",
    "##.....################................#.....#.#######....######",
    "##......##.......#.........................############.....####",
    "####.....................................#############.........#",
    "#####............#.....#############################...........#",
    "#####.....##########################################...........#",
    "######....#############################################.......##",
    "######....######################################################",
    "######....######################################################",
    "#######....#####################################################",
    "#######....#####################################################",
    "#######......###################################################",
    "########.....###################################################",
    "########......##################################################",
}};

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

void ToadText(std::int32_t x, std::int32_t y, std::int32_t wrap, std::string_view text) {
  DrawGameText(true, x, y, 2, 0xFFE0, wrap, 30, text);
}

}  // namespace

// Turns a screen point into a grid cell and an offset inside that cell. The starting feet (164,
// 475) give column 84 / 10 = 8, row 465 / 10 = 46 and offsets 4 and 5, on a clear cell.
bool TLF_FireToadHandle::OnFire(std::int32_t x, std::int32_t y) {
  // Must come before the division, which rounds towards zero: x = 75 would give -5 / 10 = 0 and
  // pass for column 0.
  if (x < kToadLeft || y < kToadTop) return false;
  const std::int32_t c = (x - kToadLeft) / kToadCell, r = (y - kToadTop) / kToadCell;
  if (c >= kColumns || r >= kRows) return false;
  const std::int32_t inX = (x - kToadLeft) % kToadCell, inY = (y - kToadTop) % kToadCell;
  if (inX < 1 || inX > 8 || inY < 1 || inY > 8) return false;  // a border belongs to no cell
  // Nothing checks the string's length here, so each row of kFireRows has to be kColumns
  // characters long.
  return kFireRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
}

TLF_FireToadHandle::TLF_FireToadHandle() {
  const char* backgrounds[] = {"BG01", "BG02", "BG03"};
  for (std::size_t i = 0; i < Backgrounds.size(); ++i)
    LoadGameJpeg(kToadBackgrounds, backgrounds[i], 640, 480, Backgrounds[i], DecodeBuffer);
  for (std::size_t i = 0; i < ToadPics.size(); ++i)
    LoadGameSprite(kToadSprites, "Toad0" + std::to_string(i), ToadPics[i]);
  LoadGameSprite(kToadSprites, "ManWalk", WalkPic);
  LoadGameSprite(kToadSprites, "ManSquat", SquatPic);
  LoadGameSprite(kToadSprites, "Fall", FallPic);
  LoadGameSprite(kToadSprites, "bat", BatPic);
  for (std::size_t i = 0; i < Bats.size(); ++i) {
    // Directions 1 and 2 of MoveBat's table: the first bat sets off to the right, the second
    // downwards.
    Bats[i].BatDir = static_cast<std::int32_t>(i) + 1;
    Bats[i].X = static_cast<std::int32_t>(MiniGameRandom(720)) + 300;
    Bats[i].Y = static_cast<std::int32_t>(MiniGameRandom(480)) + 100;
  }
  StartTick = ClockGameNow();
}

void TLF_FireToadHandle::Destroy() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(-2);
}

// An arrow starts the man walking and he keeps going after its release; later arrows only turn
// him. Space leaves Moving alone, so he walks on once he stands up again.
void TLF_FireToadHandle::KeyDown(std::uint16_t& key, platform::ShiftState) {
  if (Moving == kOver) return;
  switch (key) {
    case 32: Pose = kSquatting; return;
    case 38: ManDir = 1; break;
    case 37: ManDir = 2; break;
    case 40: ManDir = 3; break;
    case 39: ManDir = 4; break;
    default: return;
  }
  Moving = kWalking;
}

void TLF_FireToadHandle::KeyUp(std::uint16_t& key, platform::ShiftState) {
  if (Moving != kOver && key == 32) Pose = kStanding;
}

// Moves a bat by four points on each axis its direction uses. At an edge the clamp stops only the
// blocked axis, so the bat may slide along until its direction changes. Box is first filled here,
// so this must run before the overlap test.
void TLF_FireToadHandle::MoveBat(TToadBat& bat) {
  if (WatchExpires(bat.TurnWatch, 500)) bat.BatDir = static_cast<std::int32_t>(MiniGameRandom(8));
  static constexpr std::int32_t kSteps[8][2] = {{-4, -4}, {4, 0}, {0, 4}, {-4, 0}, {0, -4}, {4, 4}, {-4, 4}, {4, -4}};
  const auto& step = kSteps[static_cast<std::size_t>(std::clamp(bat.BatDir, 0, 7))];
  bat.X = std::clamp(bat.X + step[0], 80, 720);
  bat.Y = std::clamp(bat.Y + step[1], 30, 450);
  // Smaller than the 60 x 35 picture, so near misses pass: a bat at (300, 200) hits within (308,
  // 204)-(345, 217).
  bat.Box = {bat.X + 8, bat.Y + 4, bat.X + 45, bat.Y + 17};
}

// Can run more than once: FireSteps stays above 2 after the limit is passed, so Draw calls this
// again in each frame until the end.
void TLF_FireToadHandle::Fall() {
  Pose = kFallen;
  Moving = kOver;
  Won = false;
  FallWatch.Start();
}

void TLF_FireToadHandle::Draw() {
  if (Ended) return;
  if (WatchExpires(BgWatch, 300)) BgFrame = BgFrame % 3 + 1;
  if (ScreenPicturesExist())
    DrawPicturePart(Backgrounds[static_cast<std::size_t>(BgFrame - 1)], PixelRect{0, 0, 640, 480}, kToadLeft, kToadTop);
  if (WatchExpires(ToadWatch, 200)) ToadFrame = ToadFrame % 4 + 1;
  // Sheet rows follow ManDir: up at 0, left at 45, down at 90, right at 135.
  const std::int32_t row = kToadFrameSize * (ManDir - 1);
  if (Pose == kStanding) {
    if (WatchExpires(WalkWatch, 200)) ManFrame = (ManFrame + 1) % 4;
    const std::int32_t left = kToadFrameSize * ManFrame;
    if (Moving == kWalking) {
      DrawSheetPart(WalkPic, PixelRect{left, row, left + kToadFrameSize, row + kToadFrameSize}, ManX, ManY);
      // The step comes after drawing, so the picture shows the old position while feet and box
      // below use the new one. A squatting man skips this branch and stays put.
      if (ManDir == 1) ManY -= 2;
      if (ManDir == 2) ManX -= 2;
      if (ManDir == 3) ManY += 2;
      if (ManDir == 4) ManX += 2;
    } else {
      DrawSheetPart(WalkPic, PixelRect{left, 0, left + kToadFrameSize, kToadFrameSize}, ManX, ManY);
    }
  } else if (Pose == kSquatting) {
    DrawSheetPart(SquatPic, PixelRect{0, row, kToadFrameSize, row + kToadFrameSize}, ManX, ManY);
  } else if (!FallWatch.Expired(2000)) {
    DrawSheetPart(FallPic, PixelRect{0, 0, FallPic.Width(), FallPic.Height()}, ManX + 5, ManY + 5);
  }
  const Tqe_Mem8bit& toad = ToadPics[static_cast<std::size_t>(ToadFrame - 1)];
  DrawSheetPart(toad, PixelRect{0, 0, toad.Width(), toad.Height()}, ToadX, ToadY);
  FeetX = ManX + 19;
  FeetY = ManY + 35;
  ManBox = {ManX + 8, ManY + 3, ManX + 30, ManY + 27};
  // Counts frames, not cells, and is not reset on clear ground. At two points a frame the man
  // spends four frames on a cell's eight inner points, so crossing a single fire cell already
  // passes the limit of two.
  if (OnFire(FeetX, FeetY)) ++FireSteps;
  for (TToadBat& bat : Bats) {
    MoveBat(bat);
    if (WatchExpires(bat.AnimWatch, 80)) bat.Frame = (bat.Frame + 1) % 4;
  }
  for (auto it = Bats.rbegin(); it != Bats.rend(); ++it)
    DrawSheetPart(BatPic, PixelRect{kToadBatWidth * it->Frame, 0, kToadBatWidth * it->Frame + kToadBatWidth, 35}, it->X, it->Y);
  // The tests run toad, bats, fire, clock, and the last one that applies decides Won: reaching the
  // toad while a bat touches the standing man counts as a loss.
  if (PointInRect(FeetX, FeetY, ToadBox.left, ToadBox.top, ToadBox.right, ToadBox.bottom)) {
    Moving = kOver;
    Won = true;
  }
  for (const TToadBat& bat : Bats)
    if (Pose != kSquatting && Overlap(bat.Box, ManBox)) Fall();
  if (FireSteps > 2) Fall();
  ToadText(130, 8, 350, "以方向键控制主角寻找火蟾蜍"_gbk);
  ToadText(130, 37, 300, "按空白键躲避蝙蝠的攻击"_gbk);
  const std::int32_t elapsed = static_cast<std::int32_t>((ClockGameNow() - StartTick) / 1000);
  if (elapsed >= kGameSeconds) {
    Moving = kOver;
    Won = false;
  }
  ClockGameSteps& steps = ClockSteps();
  // Not updated once the game is over, so the display freezes: if the last running frame was at
  // 119 seconds, it goes on showing 1.
  if (Moving != kOver) steps.toadTimeLeft = kGameSeconds - elapsed;
  ToadText(550, 8, 300, "剩余时间:"_gbk);
  ToadText(680, 8, 300, std::to_string(steps.toadTimeLeft));
  if (Moving != kOver) return;
  ToadText(300, 250, 300, Won ? "闯 关 成 功"_gbk : "闯 关 失 败"_gbk);
  // Stamps only the first frame after the end, so the wait is not restarted. It goes by
  // FrameClock, the 120 seconds by ClockGameNow; the two must not be mixed.
  if (!EndArmed) {
    EndTime = FrameClock;
    EndArmed = true;
  }
  if (FrameClock - EndTime <= kToadEndShownMs) return;
  MiniGameResult = Won ? 1 : 0;
  if (!Won)
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine("被火烧伤...路人救至破庙..."_gbk, 0);
  // Set before the scene is called, so a further Draw returns at once and cannot add the note or
  // end the game twice.
  Ended = true;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

}  // namespace xv
