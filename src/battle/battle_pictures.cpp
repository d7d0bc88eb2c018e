/*
 * Loads, frees and looks up the pictures a battle draws, fills the random table from its file, and
 * draws battle text and gauges. Both loaders open archives, pass them as one ordered list to each
 * picture they build, and close them again, so archives are held only during a load. Names and
 * storage are tied together by ordinal: the name at position i fills the slot that PictureSlot
 * returns for i. The drawing routines need the pictures loaded first, since a gauge without its
 * picture draws nothing. The colour helpers read the running battle's state and fall back to fixed
 * answers when there is none.
 */
#include "battle/battle_pictures.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "resources/surface_view.h"

namespace xv {
namespace {

constexpr std::string_view kPicturesRandomTablePath = "FightDat\\RandomTab.Dat";
// Serves both as the bytes in a row and as the largest number of rows read.
constexpr std::size_t kPicturesRandomRow = 256;
// Entry 0 belongs to slot 1, so reordering this list changes which archive SearchOrder tries
// first.
constexpr std::array<std::string_view, TGUBattlePictures::kBattleArchiveSlots> kPicturesArchivePaths = {
    "FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg", "FightPic\\Fight3t.mrg",
    "FightPic\\FightP3.mrg",  "FightPic\\FightM.mrg",  "Pic\\Tenth.mrg",        "Pic\\FightN.mrg",
    "Pic\\Twelve.mrg",        "Pic\\FightO.mrg"};
constexpr std::string_view kPicturesKongFu = "pic\\KongFu.mrg";
constexpr std::string_view kPicturesScenePic = "pic\\ScenePic.mrg";
constexpr std::string_view kPicturesKongFu3 = "pic\\KongFu3.mrg";
// Slot 6 is entry 5 of the path list, "FightPic\\FightM.mrg".
constexpr std::int32_t kPicturesGiantSlot = 6;

// The three archives of other owners the battle pictures are searched in; opened here for the
// duration of a load (read only), a broken one counting as not open.
struct PicturesSharedArchives {
  std::unique_ptr<Tqe_MrgFile> kongFu = OpenUsableArchive(kPicturesKongFu, "battle pictures");
  std::unique_ptr<Tqe_MrgFile> scenePic = OpenUsableArchive(kPicturesScenePic, "battle pictures");
  std::unique_ptr<Tqe_MrgFile> kongFu3 = OpenUsableArchive(kPicturesKongFu3, "battle pictures");
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// Tqe_MrgFile, and unique_ptr needs the complete type to delete it.
TGUBattlePictures::TGUBattlePictures() = default;
TGUBattlePictures::~TGUBattlePictures() = default;

// The position of a name is its PictureSlot ordinal; inserting or moving one means changing the
// mapping there too.
const std::array<std::string_view, TGUBattlePictures::kBattlePictureCount>& TGUBattlePictures::BattlePictureNames() {
  static constexpr std::array<std::string_view, kBattlePictureCount> kNames = {
      "Chip2",    "Table2",   "bone",     "Obj0",     "092",      "048",      "110",      "TalkWin2", "T010",
      "arrow1",   "aBone",    "B10200",   "B11200",   "Table4",   "217",      "Chip2g",   "Table5a",  "Table6a",
      "Tiger",    "Bk916",    "Beast1",   "Bar1",     "Break3",   "Table7",   "003",      "Table8",   "Table9",
      "LifeBtn1", "Life05",   "Life06",   "Life07",   "Table10",  "KBut28",   "cwugon29", "Status9",  "t00920",
      "t00921",   "t00922",   "t00923",   "nBArt1",   "nBArt2",   "nBArt3",   "nBArt4",   "nBArt5",   "nBArt6",
      "Twelve1",  "Twelve2",  "Twelve21", "Twelve22", "Twelve23", "Twelve24", "Twelve25", "Table30s", "Twelve13",
      "Twelve14", "Twelve15", "Twelve16", "Twelve17", "Twelve18", "Twelve19", "Twelve20", "Twelve12", "m9_004"};
  return kNames;
}

// Positions 6, 7 and 8 must stay Wood, Smoke and Fire, because the header's accessors use those
// indices.
const std::array<std::string_view, TGUBattlePictures::kGiantMonsterCount>& TGUBattlePictures::GiantMonsterNames() {
  static constexpr std::array<std::string_view, kGiantMonsterCount> kNames = {
      "Dinosaur", "Taco", "Taco1", "Taco2", "Taco3", "Lizard", "Wood", "Smoke", "Fire"};
  return kNames;
}

std::string_view TGUBattlePictures::CountdownPictureName() { return "Countdown8"; }

std::string_view TGUBattlePictures::BattleArchivePath(std::int32_t slot) {
  if (slot < 1 || slot > kBattleArchiveSlots) throw RangeError("battle archive slot");
  return kPicturesArchivePaths[static_cast<std::size_t>(slot - 1)];
}

// Maps a load ordinal to the member that owns the picture. The returned reference lets one loop
// create all the pictures and another free them. Ordinals 0 to 34 come from the table, the rest
// from the ranges below, and anything outside 0..62 throws.
std::unique_ptr<TMyImage>& TGUBattlePictures::PictureSlot(std::int32_t ordinal) {
  std::unique_ptr<TMyImage>* const singles[] = {
      &ChipPicture,       &TablePicture,       &BonePicture,        &ObjectPicture,   &Picture092,
      &Picture048,        &Picture110,         &TalkPicture,        &TitlePicture,    &ArrowPicture,
      &BonePictureA,      &Picture10200,       &Picture11200,       &CommandPanelPicture, &Picture217,
      &ChipPictureG,      &LeavePromptPicture, &ResultPanelPicture, &TigerPicture,    &Picture916,
      &BeastPicture,      &LifeBarPicture,     &BreakPicture,       &CommandPicture7, &Picture003,
      &CommandPicture8,   &CommandPicture9,    &LifeButtonPicture,  &SectGaugeFrame,  &SectGaugeBright,
      &SectGaugeDim,      &CommandPicture10,   &CommandPicture28,   &CommandPicture29, &StatusPicture};
  constexpr std::int32_t kSingles = 35;
  static_assert(sizeof(singles) / sizeof(singles[0]) == kSingles);
  if (ordinal < 0 || ordinal >= kBattlePictureCount) throw RangeError("battle picture");
  if (ordinal < kSingles) return *singles[ordinal];
  if (ordinal < 38) return CountPictures[static_cast<std::size_t>(ordinal - 35)];
  if (ordinal < 47) return TwelvePictures[static_cast<std::size_t>(ordinal - 38)];  // t00923, nBArt1..6, Twelve1, 2
  // The load order is not the array order: ordinal 47, "Twelve21", goes to index 18, and ordinal
  // 51 to index 22.
  if (ordinal < 52) return TwelvePictures[static_cast<std::size_t>(ordinal - 47 + 18)];  // Twelve21..25
  if (ordinal == 52) return CommandPicture30;
  // Ordinals 53 to 60 fill indices 9 to 16; the next line but one, for ordinal 61, fills the
  // remaining index 17.
  if (ordinal < 61) return TwelvePictures[static_cast<std::size_t>(ordinal - 53 + 9)];  // Twelve13..20
  if (ordinal == 61) return TwelvePictures[17];
  return ModeButtonPicture;
}

// Builds the list from borrowed raw pointers, so it must not be used after the slots or the shared
// archives are reset. A slot that is not open contributes null.
MyImageArchives TGUBattlePictures::SearchOrder(Tqe_MrgFile* kongFu, Tqe_MrgFile* scenePic,
                                                Tqe_MrgFile* kongFu3) const {
  auto slot = [this](std::size_t s) { return Archives[s].get(); };
  MyImageArchives a;
  // Slot 2 leads and slot 1 closes the list, with slots 10 down to 3 between them; scenePic
  // appears here and again as the fallback.
  a.searchOrder = {slot(2), kongFu, scenePic, slot(10), slot(9), slot(8), slot(7),
                   slot(6), slot(5), slot(4),  slot(3),  kongFu3, slot(1)};
  a.fallback = scenePic;
  return a;
}

void TGUBattlePictures::LoadBattlePictures() {
  // Slots count from 1, so element 0 of Archives stays empty.
  for (std::int32_t s = 1; s <= kBattleArchiveSlots; ++s)
    Archives[static_cast<std::size_t>(s)] = OpenUsableArchive(BattleArchivePath(s), "battle pictures");
  {
    // The inner scope keeps these archives open until the last picture is built, then closes them.
    PicturesSharedArchives shared;
    const MyImageArchives order = SearchOrder(shared.kongFu.get(), shared.scenePic.get(), shared.kongFu3.get());
    const auto& names = BattlePictureNames();
    for (std::int32_t i = 0; i < kBattlePictureCount; ++i)
      PictureSlot(i) = std::make_unique<TMyImage>(names[static_cast<std::size_t>(i)], order);
    CountdownPicture = std::make_unique<TMyImage>(CountdownPictureName(), order);
  }
  for (auto& archive : Archives) archive.reset();
}

void TGUBattlePictures::LoadGiantMonsterPictures() {
  // Only this slot is opened here; an archive already open in it is reused, but it is closed at
  // the end either way.
  auto& slot = Archives[kPicturesGiantSlot];
  if (!slot) slot = OpenUsableArchive(BattleArchivePath(kPicturesGiantSlot), "giant monsters");
  {
    PicturesSharedArchives shared;
    const MyImageArchives order = SearchOrder(shared.kongFu.get(), shared.scenePic.get(), shared.kongFu3.get());
    const auto& names = GiantMonsterNames();
    // Pictures that already exist are kept, so a repeated call builds only the missing ones.
    for (std::size_t i = 0; i < GiantMonsterPictures.size(); ++i)
      if (!GiantMonsterPictures[i]) GiantMonsterPictures[i] = std::make_unique<TMyImage>(names[i], order);
  }
  slot.reset();
}

// Also drops the giant monsters, so the next LoadGiantMonsterPictures builds them all again.
// Resetting an empty slot does nothing, so this may run before any load.
void TGUBattlePictures::FreeBattlePictures() {
  for (std::int32_t i = 0; i < kBattlePictureCount; ++i) PictureSlot(i).reset();
  CountdownPicture.reset();
  for (auto& picture : GiantMonsterPictures) picture.reset();
}

void TGU::LoadRandomTable() {
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(kPicturesRandomTablePath);
  if (!file) return;  // the table keeps what it held
  // Whole rows only, and no more than the table holds.
  std::uint64_t rows = file->Size() / kPicturesRandomRow;
  if (rows > kPicturesRandomRow) {
    LogError("FightDat\\RandomTab.Dat has " + std::to_string(rows) + " rows; the first 256 are read");
    rows = kPicturesRandomRow;
  }
  // A trailing partial row is dropped: a file of 1000 bytes gives 3 rows, so 768 bytes are read.
  const std::size_t want = static_cast<std::size_t>(rows) * kPicturesRandomRow;
  file->Seek(0);
  const std::size_t got = file->Read(RandomTable.data(), want);
  // A short read is reported but not thrown, and the caller gets no result to test.
  if (got != want) {
    if (const auto& box = BattlePortSet().messageBox) box("RandomTab.Dat Error");
    LogError("FightDat\\RandomTab.Dat: read error");
  }
}

// Kinds 1, 4 and 5 write into the current frame picture, kinds 2 and 3 onto the surface from
// GameBackSurface.
void TGUBattlePictures::DrawText(std::int32_t kind, std::int32_t x, std::int32_t y, std::string_view text,
                                 std::int32_t lineHeight, std::int32_t colour) {
  // Checked before the kind, so a bad colour throws even for kind 4, which ignores it, or for a
  // kind that draws nothing.
  if (colour < 0 || colour > 0xFFFF) throw RangeError("battle text colour");
  if (kind < 1 || kind > 5 || !ChineseExists()) return;
  Tqe_Chinese& glyphs = Chinese();
  constexpr std::uint8_t kBackgroundMode = 1;
  switch (kind) {
    case 1:
    case 4:
    case 5: {
      Tqe_PlainPic* frame = TMyImage::Target();
      if (!frame) return;
      const GlyphSize size = kind == 1 ? GlyphSize::Small : GlyphSize::Large;
      // Kind 5 gets a wider wrap than the others, and kind 4 has a fixed foreground.
      const std::int32_t wrap = kind == 5 ? 600 : 468;
      const std::int32_t fore = kind == 4 ? 0xFFFF : colour;
      glyphs.DrawStringIntoPic(size, x, y, kBackgroundMode, fore, 0, wrap, lineHeight, text, *frame, 1);
      return;
    }
    default: {
      const SurfaceView& primary = GameBackSurface();
      glyphs.DrawStringOnSurface(GlyphSize::Small, x, y, kBackgroundMode, colour, kind == 3 ? 0xF800 : 0,
                                 kind == 2 ? 448 : 468, lineHeight, text, primary, 1);
      return;
    }
  }
}

// Returns whole units, so a full gauge need not reach 35. With maximum 100 the unit is 100 / 35 =
// 2.86, rounded to 3, and value 100 gives 33. With maximum 50 the unit is 1, so any value from 35
// up gives 35.
std::int32_t TGUBattlePictures::GaugeFill(std::int32_t maximum, std::int32_t value) {
  std::int32_t unit = static_cast<std::int32_t>(std::nearbyint(maximum / 35.0));  // halves to even
  // A maximum below 18 rounds to 0, which would divide by zero below; zero and negative maximums
  // end up here too.
  if (unit <= 0) unit = 1;
  if (value < 0) value = 0;
  const std::int32_t n = value / unit;
  return n > 35 ? 35 : n;
}

void TGUBattlePictures::DrawGauge(std::int32_t maximum, std::int32_t style, std::int32_t x, std::int32_t y,
                                  std::int32_t value) {
  // The horizontal extent is computed once for every style; styles 0 and 1 differ only in their
  // strip in ChipPicture and their height above the point.
  const std::int32_t n = GaugeFill(maximum, value);
  if (style == 0 || style == 1) {
    if (ChipPicture) ChipPicture->Draw(0, 0, 799, style == 0 ? 11 : 15, n, 3, x - 18, y - (style == 0 ? 116 : 112), 1, 0);
    return;
  }
  if (!LifeBarPicture) return;
  LifeBarPicture->Draw(0, 0, 0, 9, 46, 10, x - 22, y - 115, 1, 0);
  // Drawn after the frame so that it lies on top. The extra 1 keeps one column visible at zero.
  LifeBarPicture->Draw(0, 0, 5, 0, n + 1, 6, x - 17, y - 113, 1, 0);
}

namespace {
// Gives the blinking colours a shared clock; without a battle or its third step timer it stays at
// 0, so they hold their first colour.
std::int32_t PicturesStepCounter() {
  const TGU_Fight* state = BattleState();
  if (!state || !state->StepTimers[2]) return 0;
  return state->StepTimers[2]->Counter;
}
}  // namespace

std::uint16_t TGUBattlePictures::BlinkColour() {
  // One entry per counter step, repeating after four: counter 6 picks index 2, 0xFFE0.
  static constexpr std::array<std::uint16_t, 4> kBlink = {0xF800, 0xFFFF, 0xFFE0, 0xFFFF};
  return kBlink[static_cast<std::size_t>(PicturesStepCounter() % 4)];
}

std::uint16_t TGUBattlePictures::CampColour(std::uint8_t camp) {
  const TGU_Fight* state = BattleState();
  // In battle kind 5, camp 2 alternates, two counter steps in each colour, instead of its fixed
  // colour below.
  if (state && state->BattleKind == 5 && camp == 2) return PicturesStepCounter() % 4 < 2 ? 0xF800 : 0xFC00;
  switch (camp) {
    case 0: return 0x07FF;
    case 1: return 0xFFE0;
    case 2: return 0xFC00;
    // Camps above 2 are coloured relative to the first side-1 fighter: its own camp gets the
    // colour of camp 0, others 0x001F, as does every such camp when no battle runs.
    default: return state && state->Side1[0].Camp == camp ? 0x07FF : 0x001F;
  }
}

std::string_view TGUBattlePictures::BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace xv
