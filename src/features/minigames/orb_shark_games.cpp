/*
 * Runs two timed mini-games on one sprite type whose Kind picks how it moves. A game's Tick moves
 * the shark and its bombs or food, launches more of them and watches the countdown; MouseMove just
 * stores a point to aim at, which Follow turns into steps on later ticks. Sprites keep a pointer
 * to their game's Owner, whose area bounds and crops them. The training tests for hits in Tick,
 * the catching game in Draw. At zero seconds Finish pauses shark and bombs or food and reports the
 * result; once kClosingMs have passed, Tick asks the scene to end the game.
 */
#include "features/minigames/orb_shark_games.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "messages/pet_shark_record.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kRaceStepMs = 30;
constexpr std::uint32_t kClosingMs = 3000;
constexpr std::uint32_t kSpawnGapMs = 100;
// First byte of a report. kTrainingHit goes out alone; the other three are followed by one byte
// holding the hit count, the item type or the score.
constexpr std::uint8_t kTrainingHit = 0x0A, kTrainingEnd = 0x0B, kCaught = 0x0E, kCatchingEnd = 0x0F;

// Left and top belong to the rectangle, right and bottom do not: with left 85 and right 715, x =
// 85 is inside and x = 715 is outside.
bool InRect(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// One of the four corners of the sprite's box lies in `box`.
bool CornerIn(const PixelRect& box, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // Only the sprite's corners are looked up, so the two boxes are not interchangeable: a sprite
  // that spans `box` with its four corners outside does not count.
  return InRect(box, x, y) || InRect(box, x + w, y) || InRect(box, x, y + h) || InRect(box, x + w, y + h);
}

PixelRect BoxOf(const TOrb_GameUnit& u) { return PixelRect{u.X, u.Y, u.X + u.Width, u.Y + u.Height}; }

void SendSharkReport(std::uint8_t kind, std::optional<std::uint8_t> value = std::nullopt) {
  // The body has one byte, or two when a value is given. With no stage or no sender the report is
  // dropped and the game goes on.
  Bytes body(1, static_cast<char>(kind));
  if (value) body += static_cast<char>(*value);
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendCmd159(body);
}

void EndSharkGame() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

}  // namespace

void DrawSharkSheet(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y) {
  if (picture != nullptr && picture->Pixels() != nullptr && ScreenPicturesExist()) ScreenPic().DrawTo(x, y, *picture, 1);
}

void DrawSharkText(std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour, std::int32_t width,
                   std::int32_t lineHeight, std::string_view text) {
  if (ChineseExists() && ScreenPicturesExist())
    Chinese().DrawStringLargeToPic(x, y, style, colour, 0, width, lineHeight, text, ScreenPic(), 1);
}

std::unique_ptr<TOrb_Ani> SharkAnimation(std::string_view entry, std::int32_t columns) {
  Tqe_MrgFile archive(kOrbGameArchive);
  return std::make_unique<TOrb_Ani>(archive, entry, columns, 1);
}

std::string_view SharkPictureName(std::int32_t colour) {
  static constexpr std::string_view kNames[] = {"A_S_Black", "A_S_Blue", "A_S_Green", "A_S_Red"};
  // Codes count from 1 and the table from 0, so code 2 gives kNames[1], "A_S_Blue". The view
  // points into a string literal and stays valid.
  return colour >= 1 && colour <= 4 ? kNames[colour - 1] : std::string_view{};
}

// --- TOrb_GameUnit ---

TOrb_GameUnit::TOrb_GameUnit(std::string_view entryName, std::uint8_t frameCount, const SharkGameOwner* owner)
    : Owner(owner), FrameCount(std::max<std::uint8_t>(frameCount, 1)), FrameTick(FrameClock) {
  // FrameCount was raised to at least 1 above because Move takes the frame modulo it. With an
  // empty name Picture stays null, and DrawFrame then draws nothing.
  if (!entryName.empty()) {
    Picture = LoadArchivePicture(kOrbGameArchive, entryName);
    PictureName = std::string(entryName);
  }
}

// PosX and PosY become the sprite's centre, as Follow expects, while X and Y stay its top left
// corner. The training shark at 268, 243 with size 123 x 50 gets the centre 329, 268. The aim
// starts on the centre, so a follower rests until the mouse gives it another.
void TOrb_GameUnit::Place(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t speed,
                          std::uint8_t kind) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  SrcRect = PixelRect{0, 0, width, height};
  PosX = AimX = x + width / 2;
  PosY = AimY = y + height / 2;
  Speed = speed;
  Kind = kind;
  Wrapping = kind == kScrolling;
  Visible = 1;
}

// Sends a placed sprite off again with its size, picture and kind unchanged. For a crossing bomb
// PosX is its right edge rather than a centre, so a start on the area's left border lets it slide
// in from nothing.
void TOrb_GameUnit::Start(std::int32_t x, std::int32_t y, std::int32_t speed) {
  X = PosX = x;
  Y = PosY = y;
  // Starting Width short of the right border, AimX passes that border once the bomb has fully
  // entered; MoveCrossing then uses it as the left edge.
  if (Owner != nullptr && Owner->kind == SharkGameOwner::Training) AimX = Owner->area.right - Width;
  if (Owner != nullptr && Owner->kind == SharkGameOwner::Race) {
    PosX = x + Width / 2;
    AimY = PosY;
  }
  Speed = speed;
  Visible = 1;
  Paused = 0;
}

void TOrb_GameUnit::Launch(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t speed,
                           std::string_view entryName) {
  X = PosX = x;
  Y = PosY = y;
  Width = width;
  Height = height;
  if (Owner != nullptr && Owner->kind != SharkGameOwner::Catching) AimX = Owner->area.right - Width;
  // The vertical counterpart for falling items: MoveFalling needs AimY to start Height above the
  // bottom border.
  if (Owner != nullptr && Owner->kind == SharkGameOwner::Catching) AimY = Owner->area.bottom - Height;
  // Falling items come back with the same few pictures: one is loaded only when it changes.
  if (!Picture || PictureName != entryName) {
    Picture = LoadArchivePicture(kOrbGameArchive, entryName);
    PictureName = std::string(entryName);
  }
  Speed = speed;
  Visible = 1;
  SrcRect = PixelRect{0, 0, width, height};
  Paused = 0;
}

void TOrb_GameUnit::DrawFrame() const {
  if (Owner == nullptr || !Picture || Picture->Pixels() == nullptr || !ScreenPicturesExist()) return;
  // Frames lie side by side in one row. SrcRect is written for frame 0 and shifted here, so the
  // movement code can ignore the animation: frame 2 of a shark 123 pixels wide starts at column
  // 246.
  const std::int32_t shift = Frame * Width;
  const auto moved = [shift](const PixelRect& r) { return PixelRect{r.left + shift, r.top, r.right + shift, r.bottom}; };
  ScreenPic().DrawClipped(X, Y, *Picture, moved(SrcRect), 1);
  if (Wrapping) ScreenPic().DrawClipped(WrapX, Y, *Picture, moved(WrapSrcRect), 1);
}

std::pair<std::int32_t, std::int32_t> TOrb_GameUnit::MousePoint() {
  const Tqe_MenuHandler* m = MenuHandler();
  // Without a menu handler the point lies far outside the games' areas. Follow widens it to 64
  // bits before subtracting, since the difference could overflow 32.
  if (m == nullptr) return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  return {m->MouseX, m->MouseY};
}

void TOrb_GameUnit::Move() {
  // A gate plays its frames once and then stays on the last one.
  if (Kind == kGate && Frame == FrameCount - 1) return;
  // The animation comes before the Paused test, so a paused sprite still changes frames. A
  // negative FrameInterval counts as 0; cast directly to unsigned it would become a huge wait.
  if (FrameClock - FrameTick > static_cast<std::uint32_t>(std::max(FrameInterval, 0))) {
    Frame = static_cast<std::uint8_t>((Frame + 1) % FrameCount);
    FrameTick = FrameClock;
  }
  // Racers and posts step at most once in 30 ms, however often Move is called; MoveRacing and
  // MovePost restart MoveTick.
  if ((Kind == kRacing || Kind == kPost) && FrameClock - MoveTick < kRaceStepMs) return;
  if (Paused != 0 || Owner == nullptr) return;
  const PixelRect& r = Owner->area;
  switch (Kind) {
    case kScrolling: MoveScrolling(r); break;
    case kCrossing: MoveCrossing(r); break;
    case kFalling: MoveFalling(r); break;
    case kFollowing: Follow(r, false); break;
    case kFollowingAcross: Follow(r, true); break;
    case kRacing: MoveRacing(r); break;
    case kPost: MovePost(r); break;
    default: break;
  }
}

void TOrb_GameUnit::MoveScrolling(const PixelRect& r) {
  const std::int32_t start = r.left - 12, end = r.right + 12;
  PosX += Speed;
  AimX += Speed;
  if (AimX > end) AimX = start;
  if (AimX < PosX) {
    X = AimX;
    SrcRect = PosX > end ? PixelRect{0, 0, r.right - AimX, Height} : PixelRect{0, 0, Width, Height};
  } else {
    X = start;
    SrcRect = PixelRect{Width - (PosX - start), 0, Width, Height};
  }
  // The second copy fills what the first leaves open. With the first at X = 105 and r.left = 85,
  // the picture's last 20 columns go at 85; in the other case the copy starts at AimX and is cut
  // at the right border.
  if (X > start) {
    WrapX = r.left;
    WrapSrcRect = PixelRect{Width - X + r.left, 0, Width, Height};
  } else {
    WrapX = AimX;
    WrapSrcRect = PixelRect{0, 0, r.right - WrapX, Height};
  }
}

// PosX is the right edge; AimX becomes the left edge once it has wrapped. A bomb 28 wide at speed
// 2 in the area 85..715 starts with PosX 85 and AimX 687. After one step PosX is 87 and only the
// source columns from 26 on show at X = 85. On step 15 AimX reaches 717, wraps to 85, and the
// whole bomb is drawn and travels with AimX.
void TOrb_GameUnit::MoveCrossing(const PixelRect& r) {
  PosX += Speed;
  AimX += Speed;
  // Gone completely: for that bomb once PosX exceeds 743. Visible 0 is also what marks a slot as
  // free for the spawning code.
  if (PosX > r.right + Width) Visible = 0;
  if (AimX > r.right) AimX = r.left;
  if (AimX < PosX) {
    X = AimX;
    SrcRect = PosX > r.right ? PixelRect{0, 0, r.right - AimX, Height} : PixelRect{0, 0, Width, Height};
  } else {
    X = r.left;
    SrcRect = PixelRect{Width - (PosX - r.left), 0, Width, Height};
  }
}

void TOrb_GameUnit::MoveFalling(const PixelRect& r) {
  // Items not launched yet have speed 0 and stay as they are.
  if (Speed == 0) return;
  // The same scheme turned downwards: PosY is the bottom edge and AimY the later top edge. A fish
  // 73 high launched at 12 with speed 2 first shows its lowest 2 rows, the source rows from 71 on.
  PosY += Speed;
  AimY += Speed;
  if (PosY > r.bottom + Height) Visible = 0;
  if (AimY > r.bottom) AimY = r.top;
  if (AimY < PosY) {
    Y = AimY;
    SrcRect = PosY > r.bottom ? PixelRect{0, 0, Width, r.bottom - AimY} : PixelRect{0, 0, Width, Height};
  } else {
    Y = r.top;
    SrcRect = PixelRect{0, Height - (PosY - r.top), Width, Height};
  }
}

void TOrb_GameUnit::Follow(const PixelRect& r, bool across) {
  const std::int32_t w = Width / 2, h = Height / 2;
  const auto [mx, my] = MousePoint();
  // The shark stops when the mouse is within 5 pixels of its centre in x; the training shark also
  // needs the mouse between its top and bottom. Stopping drops the old aim, so it does not creep
  // on towards it.
  const bool stop = across ? std::llabs(static_cast<long long>(mx) - PosX) < 5
                           : InRect(PixelRect{PosX - 5, Y, PosX + 5, Y + Height}, mx, my);
  if (stop) {
    AimX = PosX;
    AimY = PosY;
  } else if (const std::int32_t dx = AimX - PosX, dy = AimY - PosY; dx != 0 || dy != 0) {
    // Dividing by the distance makes the step equally long in any direction: Speed * 15 / 2000
    // pixels, 4.5 for speed 600. The casts below cut each axis towards zero, so a purely
    // horizontal step there is 4 pixels.
    const float f = static_cast<float>(Speed * 15) /
                    (static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)) * 2000.0f);
    PosX += static_cast<std::int32_t>(static_cast<float>(dx) * f);
    PosY += static_cast<std::int32_t>(static_cast<float>(dy) * f);
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, even if the sprite is wider than the area.
  PosX = std::clamp(PosX, r.left + w, std::max(r.left + w, r.right - w));
  if (across) {
    if (PosY < r.top + h) PosY = r.top + h;
    // A centre within the last 12 rows snaps to the bottom. The catching shark, 136 high, has its
    // centre at 390, past 458 - 12 - 68 = 378, and is set to 458 - 68 = 390, so it keeps its
    // height.
    if (PosY > r.bottom - 12 - h) PosY = r.bottom - h;
  } else {
    PosY = std::clamp(PosY, r.top + h + 45, std::max(r.top + h + 45, r.bottom - h - 70));
  }
  X = PosX - w;
  Y = PosY - h;
}

void TOrb_GameUnit::MoveRacing(const PixelRect& r) {
  MoveTick = FrameClock;
  const std::int32_t w = Width / 2, h = Height / 2;
  const std::int32_t dx = AimX - PosX, dy = AimY - PosY;
  if (dx != 0 || dy != 0) {
    // The step is SpeedPercent * RaceSpeed / 2000 pixels along the line to the aim. Each axis is
    // then held to the distance left, so a racer cannot run past its aim.
    const float f = static_cast<float>(SpeedPercent * RaceSpeed) /
                    (static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)) * 2000.0f);
    std::int32_t sx = static_cast<std::int32_t>(static_cast<float>(dx) * f);
    if (std::abs(sx) > std::abs(dx)) sx = dx;
    // From 10000 on, a step that was cut to 0 still moves one pixel towards the aim.
    if (SpeedPercent >= 10000 && sx == 0) sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    PosX += sx;
    std::int32_t sy = static_cast<std::int32_t>(static_cast<float>(dy) * f);
    if (std::abs(sy) > std::abs(dy)) sy = dy;
    PosY += sy;
  }
  SrcRect = PixelRect{0, 0, Width, Height};
  if (PosX >= r.right - w && PosX < r.right + w) SrcRect = PixelRect{0, 0, Width - (w + PosX - r.right - 11), Height};
  X = PosX - w;
  Y = PosY - h;
  if (PosX < r.left + w + 12) {
    X = r.left;
    SrcRect = PixelRect{w - (PosX - r.left), 0, Width, Height};
  }
  // Worked out anew on each step, so a racer that left the area shows again when it comes back.
  Visible = InRect(r, X, Y) ? 1 : 0;
}

void TOrb_GameUnit::MovePost(const PixelRect& r) {
  MoveTick = FrameClock;
  const std::int32_t w = Width / 2;
  // A post has no speed of its own: it jumps to wherever AimX was set.
  PosX = AimX;
  SrcRect = PixelRect{0, 0, Width, Height};
  X = PosX - w;
  if (PosX < r.left + w) {
    X = r.left;
    // Cuts off the part left of the border: a post 40 wide whose centre is 5 pixels inside loses
    // its first 15 columns.
    SrcRect = PixelRect{w - (PosX - r.left), 0, Width, Height};
  }
  Visible = InRect(r, X, Y) ? 1 : 0;
}

// --- the training (game 57) ---

TOrb_TrainShark::TOrb_TrainShark(std::int32_t sharkColour)
    : BorderPic(LoadArchivePicture(kOrbGameArchive, "F_S_BF")),
      Water("F_S_Shoal", 3, &Owner),
      Shark(SharkPictureName(sharkColour), 8, &Owner),
      Countdown(1) {
  // The sprites hold the address of Owner, so the game object must stay where it was built.
  Water.Place(OriginX, OriginY, Width, Height, 1, TOrb_GameUnit::kStill);
  Shark.Place(268, 243, 123, 50, 600, TOrb_GameUnit::kFollowing);
  const std::string_view colour = SharkPictureName(sharkColour);
  JumpAni = SharkAnimation(colour.empty() ? std::string() : std::string(colour) + "J", 16);
  JumpAni->EndMode = 2;
  JumpAni->OnEnd = [this] { Jumping = 0; };
  for (auto& bomb : Bombs) {
    bomb = std::make_unique<TOrb_GameUnit>("f_S_Bomb", 1, &Owner);
    bomb->Place(0, 0, 28, 25, 1, TOrb_GameUnit::kCrossing);
    // Place makes a sprite visible, so this has to come after it; the slot then waits for
    // SpawnBombs.
    bomb->Visible = 0;
  }
  Countdown.SetBounds(OriginX + 315, OriginY + 235, 55, 55);
  Countdown.Start(30);
}

void TOrb_TrainShark::SpawnBombs() {
  const std::int32_t v = Countdown.Value;
  // With 30 seconds left 6 slots are open at pace 2, with 0 left 21 at pace 4. The clamp keeps the
  // index inside Bombs.
  const std::int32_t allowed = std::clamp(AllowedBombs(v), 0, kTrainingBombs);
  const std::int32_t pace = BombPace(v);
  if (Launched != allowed) {
    for (std::int32_t i = 0; i < allowed; ++i) {
      TOrb_GameUnit& bomb = *Bombs[static_cast<std::size_t>(i)];
      // A free slot gets a one in six chance per tick, which spreads the launches out.
      if (bomb.Visible != 0 || MiniGameRandom(6) != 0) continue;
      const std::int32_t y = 45 + static_cast<std::int32_t>(MiniGameRandom(330));
      bool overlaps = false;
      for (std::int32_t k = 0; k < allowed && !overlaps; ++k) {
        const TOrb_GameUnit& other = *Bombs[static_cast<std::size_t>(k)];
        overlaps = k != i && other.Visible != 0 && CornerIn(BoxOf(other), OriginX, y, bomb.Width, bomb.Height);
      }
      // The place is taken by another bomb; the slot tries again on a later tick with a new
      // height.
      if (overlaps) continue;
      bomb.Start(OriginX, y, pace);
      ++Launched;
    }
  }
  for (auto& bomb : Bombs) bomb->Move();
}

void TOrb_TrainShark::HitTest() {
  // The box is 10 pixels shorter at top and bottom, so of the shark's 50 rows the middle 30 can be
  // hit.
  const PixelRect box{Shark.X, Shark.Y + 10, Shark.X + Shark.Width, Shark.Y + Shark.Height - 10};
  for (auto& bomb : Bombs) {
    if (bomb->Visible == 0 || !CornerIn(box, bomb->X, bomb->Y, bomb->Width, bomb->Height)) continue;
    // Hiding the bomb keeps it from being counted again on the next tick.
    bomb->Visible = 0;
    AddStageNote("误触炸弹"_gbk);
    SendSharkReport(kTrainingHit);
    ++HitCount;
    --Launched;
  }
}

void TOrb_TrainShark::Tick() {
  Water.Move();
  if (Over == 0) SpawnBombs();
  Countdown.Tick();
  if (Jumping != 0) JumpAni->Advance();
  else Shark.Move();
  if (Countdown.Value == 0) {
    if (Over == 0) {
      Finish();
    } else if (FrameClock - OverTick > kClosingMs) {
      // The host frees the game once this call has returned.
      EndSharkGame();
      return;
    }
  }
  // Finish sets Stopped earlier in the same call, so no hit is added after the total was sent.
  // While jumping, the shark passes bombs unharmed.
  if (Jumping == 0 && Stopped == 0) HitTest();
}

void TOrb_TrainShark::Finish() {
  for (auto& bomb : Bombs) bomb->Paused = 1;
  Shark.Paused = 1;
  Over = 1;
  OverTick = FrameClock;
  Stopped = 1;
  // Only the low byte is sent: 260 hits would arrive as 4.
  SendSharkReport(kTrainingEnd, static_cast<std::uint8_t>(HitCount & 0xFF));
}

void TOrb_TrainShark::Draw() {
  Water.Paint();
  for (const auto& bomb : Bombs) bomb->Paint();
  if (Jumping != 0) JumpAni->Step();
  else Shark.Paint();
  Countdown.Draw();
  if (Over != 0)
    DrawSharkText(OriginX + 231, OriginY + 235, 0, 0x07FF, 240, 24, Bytes("误触炸弹数:"_gbk) + std::to_string(HitCount));
  DrawSharkSheet(BorderPic.get(), OriginX, OriginY);
}

void TOrb_TrainShark::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  if (Jumping != 0) return;
  Jumping = 1;
  JumpAni->Play(Shark.X - JumpAni->FrameWidth / 2, Shark.Y - JumpAni->FrameHeight / 2, 100, 0);
  // A sheet without frames never plays: the jump is over at once.
  if (JumpAni->Playing == 0) Jumping = 0;
}

void TOrb_TrainShark::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  // Points outside the area leave the last aim in force, and a finished game takes no new one.
  if (!InRect(Owner.area, x, y) || Shark.Paused != 0) return;
  Shark.AimX = x;
  Shark.AimY = y;
}

// --- the catching game (game 58) ---

const SharkGameItem& SharkGameItemOf(std::uint32_t draw) {
  static constexpr SharkGameItem kLeg{"F_S_Leg", 43, 95, 1}, kFish{"F_S_Fish", 26, 73, 2}, kMeat{"F_S_Meet", 40, 40, 3},
      kBomb{"F_S_BombB", 42, 37, 4};
  // Of the nine draws, three give a leg, two a fish, one meat and three, 6 to 8, a bomb.
  if (draw <= 2) return kLeg;
  if (draw <= 4) return kFish;
  if (draw == 5) return kMeat;
  return kBomb;
}

std::int32_t ScoreAfterCatch(std::int32_t score, std::uint8_t type) {
  switch (type) {
    case 1: return score + 1;
    case 2: return score + 3;
    case 3: return score + 5;
    // A bomb takes 10 points but not below zero: 15 becomes 5, 7 becomes 0.
    case 4: return score < 10 ? 0 : score - 10;
    default: return score;
  }
}

TOrb_SharkGame::TOrb_SharkGame()
    : BorderPic(LoadArchivePicture(kOrbGameArchive, "F_S_BF")),
      BackPic(LoadArchivePicture(kOrbGameArchive, "F_S_GetBack")),
      Shark("A_S_Get", 8, &Owner),
      Countdown(1) {
  Shark.Place(315, 322, 116, 136, 400, TOrb_GameUnit::kFollowingAcross);
  for (auto& item : Items) {
    // The slots start without picture, size or speed and hidden; Launch fills them in.
    item = std::make_unique<TOrb_GameUnit>("", 1, &Owner);
    item->Kind = TOrb_GameUnit::kFalling;
  }
  Countdown.SetBounds(OriginX + 315, OriginY + 235, 55, 55);
  Countdown.Start(60);
}

void TOrb_SharkGame::SpawnItem() {
  if (FrameClock - LastSpawnTick < kSpawnGapMs) return;
  const std::int32_t v = Countdown.Value;
  // More slots open as time runs down: 3 above 40 seconds, 4 above 20, then 5. The base speed
  // rises with them, from 2..4 to 4..6.
  const std::int32_t n = v > 40 ? 3 : v > 20 ? 4 : 5;
  std::int32_t speed = (v > 40 ? 2 : v > 20 ? 3 : 4) + static_cast<std::int32_t>(MiniGameRandom(3));
  for (std::int32_t i = 0; i < n; ++i) {
    TOrb_GameUnit& slot = *Items[static_cast<std::size_t>(i)];
    if (slot.Visible != 0) continue;
    // The extra speed adds up over the free slots tried in this call, until one launches.
    if (MiniGameRandom(6) == 0) speed += static_cast<std::int32_t>(MiniGameRandom(3));
    const SharkGameItem& item = SharkGameItemOf(MiniGameRandom(9));
    // Keeps the item inside the area: a fish 26 wide gets x from 97 to 670 and ends at 696 or
    // less, before the border at 703.
    const std::int32_t x = OriginX + 12 + static_cast<std::int32_t>(MiniGameRandom(static_cast<std::uint32_t>(600 - item.width)));
    bool overlaps = false;
    for (std::int32_t k = 0; k < n && !overlaps; ++k) {
      const TOrb_GameUnit& other = *Items[static_cast<std::size_t>(k)];
      overlaps = k != i && other.Visible != 0 && CornerIn(BoxOf(other), x, 12, slot.Width, slot.Height);
    }
    if (overlaps) continue;
    slot.Launch(x, 12, item.width, item.height, speed, item.entry);
    slot.ItemType = item.type;
    LastSpawnTick = FrameClock;
    // One launch per call, so kSpawnGapMs holds between any two items.
    return;
  }
}

void TOrb_SharkGame::Tick() {
  if (Over == 0) {
    Shark.Move();
    Countdown.Tick();
    SpawnItem();
    for (auto& item : Items) item->Move();
  }
  if (Countdown.Value != 0) return;
  if (Over == 0) {
    Finish();
  } else if (FrameClock - OverTick > kClosingMs) {
    // Has to stay the last statement, as the host frees the game after this call.
    EndSharkGame();
  }
}

void TOrb_SharkGame::CatchTest() {
  // Just a 50 x 20 part of the sprite catches; with the shark at 315, 322 it covers 340..390 by
  // 342..362.
  const PixelRect mouth{Shark.X + 25, Shark.Y + 20, Shark.X + 75, Shark.Y + 40};
  for (auto& item : Items) {
    if (item->Visible == 0 || !CornerIn(mouth, item->X, item->Y, item->Width, item->Height)) continue;
    item->Visible = 0;
    Score = ScoreAfterCatch(Score, item->ItemType);
    SendSharkReport(kCaught, item->ItemType);
    Shark.Frame = 2;
  }
}

void TOrb_SharkGame::Draw() {
  DrawSharkSheet(BackPic.get(), OriginX, OriginY);
  if (Over == 0) {
    Shark.Paint();
    for (const auto& item : Items) item->Paint();
    Countdown.Draw();
    // Runs after the items were painted, so a caught one is still seen in this frame. Once Over is
    // set it no longer runs, and the score stays as reported.
    CatchTest();
  }
  DrawSharkSheet(BorderPic.get(), OriginX, OriginY);
  if (Over != 0) {
    DrawSharkText(352, 150, 1, 0xFE04, 200, 60, Won != 0 ? "游戏胜利"_gbk : "游戏失败"_gbk);
    DrawSharkText(352, 350, 1, 0xFE04, 200, 60, Bytes("得到"_gbk) + std::to_string(Score) + Bytes("分"_gbk));
    if (EndAni) EndAni->Step();
  } else {
    DrawSharkText(OriginX + 20, OriginY + 20, 1, 0xF800, 200, 60, std::to_string(Score));
  }
}

void TOrb_SharkGame::MouseMove(platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (!InRect(Owner.area, x, y) || Shark.Paused != 0) return;
  Shark.AimX = x;
}

void TOrb_SharkGame::Finish() {
  Won = Score >= 30 ? 1 : 0;
  EndAni = Won != 0 ? SharkAnimation("A_S_Win", 8) : SharkAnimation("A_S_Lost", 1);
  EndAni->Play(283, 191, Won != 0 ? 300 : 2400, 0);
  SendSharkReport(kCatchingEnd, static_cast<std::uint8_t>(Score & 0xFF));
  // Matters when Finish is called before time is up: with Over set the countdown no longer ticks,
  // and Tick would return at its Value test without ever closing the game.
  Countdown.Value = 0;
  for (auto& item : Items) item->Paused = 1;
  Shark.Paused = 1;
  Over = 1;
  OverTick = FrameClock;
}

void RegisterSharkGames() {
  auto training = std::make_shared<MiniGameFactory>();
  training->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> {
    // The kind is read when a game is created, not at registration, so the shark has its current
    // colour.
    return std::make_unique<TOrb_TrainShark>(PetShark().Kind());
  };
  RegisterMiniGame(57, training);
  auto catching = std::make_shared<MiniGameFactory>();
  catching->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TOrb_SharkGame>(); };
  RegisterMiniGame(58, catching);
}

}  // namespace xv
