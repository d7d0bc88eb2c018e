/*
 * Plays a spot-the-difference game over several puzzles, with fewer lives, hints and seconds left
 * as it goes on. MouseDown starts the clock, opens found differences, charges misses and lowers
 * Level; Tick notices the changed level and builds the next puzzle. Draw does more than paint: it
 * runs the countdown, sets the result and ends the game. Members named Last hold the index of the
 * last item, so the count is one more and -1 means none. Patch points are in game-area
 * coordinates, and 74 and 4 are added to reach the screen.
 */
#include "features/minigames/find_error.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_chinese.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kFindSheetArchive = "pic\\OdsGame4.mrg";
constexpr std::string_view kFindBackArchive = "pic\\OdsGB3.mrg";
constexpr std::int32_t kFindLeftX = 128, kFindRightX = 414, kFindPictureY = 55;
constexpr std::int32_t kFindColumnX = 88, kFindLifeY = 98, kFindTokenY = 319, kFindRowStep = 38;
// Covers the whole game, since StartTime is set by the opening click and not by a new puzzle.
constexpr std::int32_t kFindSeconds = 99;
constexpr std::uint32_t kFindHintBlinkMs = 250;
// The first count past the last blink: with a period of 5 the mark shows at 0 to 5, 10 to 15 and
// 20 to 25, so 26 stays dark.
constexpr std::uint16_t kFindMissShownFrames = 26;
// The right copy's patches lie inside these game-area bounds.
constexpr std::int32_t kFindMinX = 346, kFindMaxX = 560, kFindMinY = 60, kFindMaxY = 401;

// Built in, so that one picture can be played without the data file. The first point, 467 and 70,
// lands on the screen at 541 and 74.
constexpr std::array<DiffPoint, kFindDiffsPerPicture> kFirstPicture{{
    {467, 70},  {449, 113}, {438, 139}, {474, 140}, {455, 164}, {420, 178}, {454, 188},
    {496, 203}, {429, 212}, {445, 239}, {501, 240}, {413, 244}, {373, 266}, {475, 260},
    {477, 297}, {426, 317}, {494, 339}, {422, 362}, {447, 397}, {477, 392},
}};

// Reads a little-endian 32-bit value: D3 01 00 00 gives 467. The cast to an unsigned byte prevents
// sign extension from spoiling the higher bits. The caller must make sure that four bytes remain.
std::int32_t FindLong(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

// Three lit spells with equal gaps between them, then dark for good.
bool FindBlinkOn(std::uint32_t e, std::uint32_t period) {
  return e <= period || (e >= 2 * period && e <= 3 * period) || (e >= 4 * period && e <= 5 * period);
}

}  // namespace

// A picture is playable only when all 20 of its records are present and in bounds; a bad one does
// not affect the others. Records are indexed from picture 0, whose own are skipped in favour of
// the built-in points, so picture 1 starts at byte 160. Empty input leaves just the first picture.
DiffPointTable ParseDiffPoints(std::string_view bytes) {
  DiffPointTable table;
  std::copy(kFirstPicture.begin(), kFirstPicture.end(), table.points.begin());
  table.playable[0] = true;
  constexpr std::size_t kRecord = 8;
  for (std::size_t p = 1; p < kFindPictures; ++p) {
    bool whole = true;
    for (std::size_t d = 0; d < kFindDiffsPerPicture && whole; ++d) {
      const std::size_t entry = p * kFindDiffsPerPicture + d;
      if ((entry + 1) * kRecord > bytes.size()) {
        whole = false;
        break;
      }
      const DiffPoint point{FindLong(bytes, entry * kRecord), FindLong(bytes, entry * kRecord + 4)};
      whole = point.X >= kFindMinX && point.X <= kFindMaxX && point.Y >= kFindMinY && point.Y <= kFindMaxY;
      table.points[entry] = point;
    }
    table.playable[p] = whole;
  }
  return table;
}

DiffPointTable LoadDiffPoints() {
  const auto bytes = ResourceFiles().ReadWholeFile(kDiffPointsFile, kDiffPointCount * 8);
  if (!bytes) {
    // Static, so a missing file is logged once per run and not for each new game.
    static bool logged = false;
    if (!std::exchange(logged, true))
      LogError(std::string(kDiffPointsFile) + " is missing: only the first picture is played");
    return ParseDiffPoints({});
  }
  return ParseDiffPoints(*bytes);
}

TEbaro_FindError::TEbaro_FindError() : TEbaro_FindError(LoadDiffPoints()) {}

TEbaro_FindError::TEbaro_FindError(const DiffPointTable& points)
    : Picture(std::make_unique<Tqe_Mem8bit>()), HintTokenPic(std::make_unique<Tqe_Mem8bit>()), DiffPoints(points) {
  NumberBoard.X = 86;
  NumberBoard.Y = 16;
  LoadGameJpeg(kFindBackArchive, "GMIST", 640, 480, Background, DecodeBuffer);
  for (Tqe_Mem8bit& life : LifePics) {
    LoadGameSprite(kFindSheetArchive, "GCH", life);
    life.SetKeyMask(0);
  }
  LoadGameSprite(kFindSheetArchive, "GOO", FoundMarkPic);
  LoadGameSprite(kFindSheetArchive, "GXX", MissMarkPic);
}

// Returns a sheet in every case, empty when the archive, the entry or the load fails, so callers
// dereference the result without a null test.
std::unique_ptr<Tqe_Mem8bit> TEbaro_FindError::LoadEntry(std::string_view name) {
  auto sheet = std::make_unique<Tqe_Mem8bit>();
  sheet->SetKeyMask(0);
  if (!Archive) return sheet;
  const std::int32_t entry = Archive->MrgIndexOf(name);
  if (entry < 0) {
    static bool logged = false;
    if (!std::exchange(logged, true)) LogError("no entry " + std::string(name) + " in " + Archive->Path());
    return sheet;
  }
  Archive->MrgSeek(entry, 0);
  if (!sheet->LoadFromMrg(*Archive, entry)) return std::make_unique<Tqe_Mem8bit>();
  return sheet;
}

// Goes from slot to difference number to table index: picture 2 with difference 7 in the slot
// reads point 2 * 20 + 7 = 47. A slot out of range gives a default point.
DiffPoint TEbaro_FindError::PatchPoint(std::size_t slot) const {
  if (slot >= Differences.size()) return {};
  return DiffPoints.points[PictureNo * kFindDiffsPerPicture + Differences[slot]];
}

// Returns the marker's top left in game-area coordinates: a 20 wide marker on a 30 wide patch
// starts 5 to the right of the patch. The slot must be valid, as Patches is indexed unchecked.
std::pair<std::int32_t, std::int32_t> TEbaro_FindError::Centred(std::size_t slot, const Tqe_Mem8bit& marker) const {
  const DiffPoint p = PatchPoint(slot);
  const Tqe_Mem8bit& patch = *Patches[slot];
  return {p.X + patch.Width() / 2 - marker.Width() / 2, p.Y + patch.Height() / 2 - marker.Height() / 2};
}

std::int32_t TEbaro_FindError::IndexOfDifference(std::uint8_t d) const {
  const auto at = std::find(Differences.begin(), Differences.end(), d);
  return at == Differences.end() ? -1 : static_cast<std::int32_t>(at - Differences.begin());
}

// Replaces everything that belongs to one puzzle. Lives, hints and the clock are left alone and
// carry over from level to level.
void TEbaro_FindError::BuildPuzzle() {
  // Drawn among the pictures not played yet, as redrawing until a new one comes would; when the
  // data file gave too few pictures, played ones come again rather than no puzzle at all.
  std::vector<std::uint8_t> choice;
  for (std::size_t p = 0; p < kFindPictures; ++p)
    if (DiffPoints.playable[p] && !PictureUsed[p]) choice.push_back(static_cast<std::uint8_t>(p));
  if (choice.empty())
    for (std::size_t p = 0; p < kFindPictures; ++p)
      if (DiffPoints.playable[p]) choice.push_back(static_cast<std::uint8_t>(p));
  // The list cannot be empty with a parsed table, since picture 0 is playable there and the second
  // pass takes used pictures too.
  PictureNo = choice[MiniGameRandom(static_cast<std::uint32_t>(choice.size()))];
  PictureUsed[PictureNo] = true;
  DiffUsed.fill(false);
  MissFrames.fill(0);
  LastMiss = -1;
  const std::int32_t level = std::clamp<std::int32_t>(Level, 0, 4);
  // Lower levels are harder: level 4 gives a last index of 2, so 3 differences, and level 0 gives
  // 10, so 11.
  LastDiff = LastOpen = static_cast<std::int8_t>(10 - 2 * level);
  const auto slots = static_cast<std::size_t>(LastDiff + 1);
  OpenIcons.resize(slots);
  Patches.resize(slots);
  Differences.assign(slots, 0);
  OpenFlags.assign(slots, true);
  FoundOrder.assign(slots, 0);
  // The archive stays open for later puzzles. If opening fails the puzzle is built from empty
  // sheets, and the next build tries again.
  if (!Archive) {
    try {
      Archive = std::make_unique<Tqe_MrgFile>(kFindSheetArchive);
    } catch (const GameError& e) {
      LogError(std::string(kFindSheetArchive) + ": " + e.what());
    }
  }
  Picture = LoadEntry("GB" + std::to_string(PictureNo + 1));
  HintTokenPic = LoadEntry("GDO");
  // Drawing from a shrinking list keeps the differences distinct; at most 11 of the 20 are taken.
  std::vector<std::uint8_t> free;
  for (std::uint8_t d = 0; d < kFindDiffsPerPicture; ++d) free.push_back(d);
  for (std::size_t i = 0; i < slots; ++i) {
    OpenIcons[i] = LoadEntry("GQU");
    const auto at = MiniGameRandom(static_cast<std::uint32_t>(free.size()));
    Differences[i] = free[at];
    free.erase(free.begin() + at);
    DiffUsed[Differences[i]] = true;
    char name[16];
    // Entry names count from 1: picture 2 with difference 7 is G308.
    std::snprintf(name, sizeof name, "G%d%02d", PictureNo + 1, Differences[i] + 1);
    Patches[i] = LoadEntry(name);
  }
  // Stops Tick from building again until Level changes.
  ShownLevel = Level;
}

void TEbaro_FindError::Tick() {
  if (Level != ShownLevel) BuildPuzzle();
}

// Spends a token to mark one random open difference. The difference stays open, so the player
// still has to click it.
void TEbaro_FindError::ShowHint() {
  if (LastOpen < 0 || LastHint < 0) return;
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < OpenFlags.size(); ++i)
    if (OpenFlags[i]) open.push_back(i);
  if (open.empty()) return;
  const std::size_t slot = open[MiniGameRandom(static_cast<std::uint32_t>(open.size()))];
  HintPoint = Centred(slot, FoundMarkPic);
  HintTime = FrameClock;
  --LastHint;
}

void TEbaro_FindError::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t mx, std::int32_t my) {
  if (button != platform::MouseButton::mbLeft) return;
  // The click that starts the game is used up here and cannot count as a miss.
  if (State == 0) {
    State = 1;
    StartTime = FrameClock;
    return;
  }
  if (State != 1 || Finished) return;
  // Outside the right-hand picture a click can spend a hint but does not cost a life.
  if (!PointInRect(mx, my, kFindRightX, kFindPictureY, kFindRightX + Picture->Width(), kFindPictureY + Picture->Height())) {
    const std::int32_t tokens = std::max<std::int32_t>(LastHint + 1, 0);
    if (PointInRect(mx, my, kFindColumnX, kFindTokenY, kFindColumnX + HintTokenPic->Width(),
                    kFindTokenY + HintTokenPic->Height() * tokens))
      ShowHint();
    return;
  }
  bool hit = false;
  for (std::size_t i = 0; i < Differences.size(); ++i) {
    const DiffPoint p = PatchPoint(i);
    const Tqe_Mem8bit& patch = *Patches[i];
    if (!PointInRect(mx, my, p.X + 74, p.Y + 4, p.X + 74 + patch.Width(), p.Y + 4 + patch.Height())) continue;
    // Set before the open test, so clicking a difference already found is no miss. The loop goes
    // on after a hit, so one click can open several overlapping patches.
    hit = true;
    if (!OpenFlags[i] || LastOpen < 0) continue;
    // The difference of the two indexes is the number found so far: with both at 2 the first find
    // goes to place 0.
    FoundOrder[static_cast<std::size_t>(LastDiff - LastOpen)] = Differences[i];
    --LastOpen;
    OpenFlags[i] = false;
    // Opening the last difference lowers the level, and the next Tick builds the new puzzle; on
    // level 0 it wins the game. LastOpen is now -1, so the rest of the loop opens nothing more.
    if (LastOpen != -1) continue;
    if (Level > 0) --Level;
    else State = 3;
  }
  if (hit) return;
  --LastLife;
  if (LastLife <= -1) State = 2;
  // With the mark list full the life is still lost, but no further mark is kept.
  if (LastMiss + 1 >= static_cast<std::int32_t>(MissPoints.size())) return;
  ++LastMiss;
  // Kept in screen coordinates, unlike HintPoint, so Draw adds no offset to it.
  MissPoints[static_cast<std::size_t>(LastMiss)] = {mx - MissMarkPic.Width() / 2, my - MissMarkPic.Height() / 2};
  MissFrames[static_cast<std::size_t>(LastMiss)] = 0;
}

void TEbaro_FindError::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  if (State == 0) {
    if (ChineseExists())
      Chinese().DrawStringToPic(244, 164, 0, 0x001F, 0, 300, 40,
                                "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌来使用提示功能。请点选滑鼠开始游戏……"_gbk,
                                ScreenPic(), 1);
    return;
  }
  const auto whole = [](const Tqe_Mem8bit& sheet) { return PixelRect{0, 0, sheet.Width(), sheet.Height()}; };
  DrawAreaSprite(*Picture, whole(*Picture), kFindLeftX, kFindPictureY);
  DrawAreaSprite(*Picture, whole(*Picture), kFindRightX, kFindPictureY);
  for (std::int32_t i = 0; i <= LastLife && i < static_cast<std::int32_t>(LifePics.size()); ++i)
    DrawAreaSprite(LifePics[static_cast<std::size_t>(i)], whole(LifePics[0]), kFindColumnX, kFindLifeY + kFindRowStep * i);
  for (std::int32_t i = 0; i <= LastHint; ++i)
    DrawAreaSprite(*HintTokenPic, whole(*HintTokenPic), kFindColumnX, kFindTokenY + kFindRowStep * i);
  for (std::int32_t i = 0; i <= LastOpen && i < static_cast<std::int32_t>(OpenIcons.size()); ++i) {
    const Tqe_Mem8bit& icon = *OpenIcons[static_cast<std::size_t>(i)];
    DrawAreaSprite(icon, whole(icon), 180 + 40 * i, 12);
  }
  // Patches go over the right-hand copy alone, and that is what makes the two pictures differ.
  // They are drawn for found differences too, with the marks on top.
  for (std::size_t i = 0; i < Patches.size() && i < Differences.size(); ++i) {
    const DiffPoint p = PatchPoint(i);
    DrawAreaSprite(*Patches[i], whole(*Patches[i]), p.X + 74, p.Y + 4);
  }
  // FoundOrder is filled with zeros beforehand, so reading past the number found would mark
  // difference 0 by mistake.
  for (std::int32_t k = 0; k < LastDiff - LastOpen && k < static_cast<std::int32_t>(FoundOrder.size()); ++k) {
    const std::int32_t j = IndexOfDifference(FoundOrder[static_cast<std::size_t>(k)]);
    if (j < 0) continue;
    const auto at = Centred(static_cast<std::size_t>(j), FoundMarkPic);
    DrawAreaSprite(FoundMarkPic, whole(FoundMarkPic), at.first + 74, at.second + 4);
  }
  for (std::int32_t k = 0; k <= LastMiss; ++k) {
    std::uint16_t& frames = MissFrames[static_cast<std::size_t>(k)];
    if (FindBlinkOn(frames, 5)) {
      const auto& at = MissPoints[static_cast<std::size_t>(k)];
      DrawAreaSprite(MissMarkPic, whole(MissMarkPic), at.first, at.second);
    }
    // Held past its last blink so that the counter never comes round again.
    frames = std::min<std::uint16_t>(static_cast<std::uint16_t>(frames + 1), kFindMissShownFrames);
  }
  // With a 250 ms period the hint mark shows at 0 to 250, 500 to 750 and 1000 to 1250 ms after the
  // hint.
  if (LastHint < 2 && FindBlinkOn(now - HintTime, kFindHintBlinkMs))
    DrawAreaSprite(FoundMarkPic, whole(FoundMarkPic), HintPoint.first + 74, HintPoint.second + 4);
  std::string_view result;
  if (State == 2 || State == 4) {
    result = "失败!"_gbk;
    MiniGameResult = 0;
  } else if (State == 3) {
    result = "胜利!"_gbk;
    MiniGameResult = 1;
  }
  if (!result.empty()) {
    DrawAreaText(true, 369, 439, 0xF800, 0, 300, result);
    // EndTime is stamped once; renewing it in each frame would put off the end for ever.
    if (!Finished) {
      Finished = true;
      EndTime = now;
    }
  }
  if (!Finished) {
    // Whole seconds count, so 12,400 ms after the start leaves 99 - 12 = 87. Once Finished is set
    // this is skipped and the board keeps its last value.
    SecondsLeft = std::max<std::int32_t>(0, kFindSeconds - static_cast<std::int32_t>((now - StartTime) / 1000));
    if (SecondsLeft == 0) {
      Finished = true;
      // The text and result for a timeout follow in the next Draw, which finds Finished set and
      // keeps this EndTime.
      State = 4;
      EndTime = now;
    }
  } else if (now - EndTime > kMoverEndShownMs) {
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  NumberBoard.Draw(SecondsLeft, ScreenPic());
}

}  // namespace xv
