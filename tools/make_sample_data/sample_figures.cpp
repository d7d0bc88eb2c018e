#include "make_sample_data/sample_figures.h"

#include <string>
#include <vector>

#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/figure_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv::sample {
namespace {

// Palette indices on a small grid: the generated shapes of one frame.
class IndexFrame {
 public:
  IndexFrame(int width, int height) : width_(width), height_(height), indices_(static_cast<std::size_t>(width * height), '\0') {}

  void Rect(int x, int y, int w, int h, std::uint8_t index) {
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) Set(c, r, index);
  }
  void Ellipse(int x, int y, int w, int h, std::uint8_t index) {
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) {
        const double u = (c + 0.5 - x - rx) / rx;
        const double v = (r + 0.5 - y - ry) / ry;
        if (u * u + v * v <= 1.0) Set(c, r, index);
      }
  }
  test::TestFrame Frame(std::int16_t dx, std::int16_t dy) const {
    return {dx, dy, static_cast<std::uint16_t>(width_), static_cast<std::uint16_t>(height_), indices_, false};
  }

 private:
  void Set(int c, int r, std::uint8_t index) {
    if (c >= 0 && r >= 0 && c < width_ && r < height_) indices_[static_cast<std::size_t>(r * width_ + c)] = static_cast<char>(index);
  }
  int width_;
  int height_;
  std::string indices_;
};

// As many frames a direction as a man or an NPC steps through; the pictures alternate in pairs.
constexpr int kFramesPerDirection = 8;
constexpr int kBodyWidth = 32;
constexpr int kBodyHeight = 64;

// Where a small mark sits for each direction, so the eight directions differ.
int FacingX(int direction) {
  static constexpr int kX[8] = {16, 22, 25, 22, 16, 10, 7, 10};
  return kX[direction];
}

test::TestPalette Colours(std::initializer_list<Rgb> colours) {
  std::vector<std::uint16_t> packed;
  for (Rgb c : colours) packed.push_back(ToRgb565(c));
  return test::PaletteOf(packed);
}

// How one body of the new-character screen looks: skin (1), tunic (2), legs or skirt (3), the
// facing mark (4) and hair (5); women wear a skirt and long hair.
struct BodyLook {
  std::int32_t kind = 1;
  Rgb tunic, legs, hair;
  bool woman = false;
};

// Every body the new-character screen offers (1..8 but 5, 128..134 but 131); kind 1 keeps the
// colours its goldens were taken with.
const std::vector<BodyLook>& BodyLooks() {
  static const std::vector<BodyLook> looks = {
      {1, {120, 120, 130}, {70, 60, 50}, {20, 20, 20}},       {2, {60, 90, 150}, {50, 50, 60}, {30, 25, 20}},
      {3, {150, 60, 50}, {60, 50, 40}, {40, 30, 20}},         {4, {90, 120, 60}, {70, 60, 40}, {90, 90, 90}},
      {6, {170, 140, 60}, {80, 60, 40}, {20, 20, 20}},        {7, {80, 60, 110}, {40, 40, 50}, {60, 40, 30}},
      {8, {200, 200, 190}, {90, 80, 70}, {120, 110, 100}},    {128, {200, 90, 120}, {150, 60, 90}, {30, 20, 20}, true},
      {129, {90, 160, 170}, {50, 110, 130}, {70, 40, 20}, true}, {130, {230, 200, 110}, {180, 120, 60}, {20, 20, 30}, true},
      {132, {140, 190, 120}, {80, 130, 70}, {100, 60, 30}, true}, {133, {170, 120, 200}, {120, 80, 160}, {20, 20, 20}, true},
      {134, {240, 240, 235}, {170, 60, 60}, {60, 30, 20}, true},
  };
  return looks;
}

// What a set shows: walking (legs stepping), standing, striking (an arm thrust toward the
// facing) or a raised arm.
enum class Stance { Walk, Stand, Strike, Raise };

// The pose sets are read with frame counters up to 14 (the new-character screen's preview), the
// walking and standing sets up to 7.
constexpr int kPoseFrames = 15;

// A person with legs (3) stepping by frame when walking; the standing and pose sets keep their
// legs still, so a standing man looks the same whatever his frame.
Bytes PersonSet(const BodyLook& look, Stance stance) {
  const int perDirection = stance == Stance::Walk || stance == Stance::Stand ? kFramesPerDirection : kPoseFrames;
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < perDirection; ++f) {
      IndexFrame frame(kBodyWidth, kBodyHeight);
      const int step = stance == Stance::Walk ? f % 2 : 0;
      if (look.woman) {
        frame.Rect(11 + step, 56, 4, 8, 3);
        frame.Rect(17 - step, 56, 4, 8, 3);
        for (int r = 0; r < 20; ++r) frame.Rect(11 - r / 4, 38 + r, 10 + 2 * (r / 4), 1, 3);
        frame.Ellipse(7, 0, 18, 30, 5);
      } else {
        frame.Rect(9 + 2 * step, 40, 6, 24, 3);
        frame.Rect(17 - 2 * step, 40, 6, 24, 3);
      }
      frame.Ellipse(6, 16, 20, 28, 2);
      frame.Ellipse(9, 0, 14, 16, 1);
      if (!look.woman && look.kind != 1) frame.Rect(9, 0, 14, 4, 5);
      frame.Rect(FacingX(d) - 1, 6, 2, 2, 4);
      if (stance == Stance::Strike) {
        const int reach = FacingX(d) < 16 ? 0 : (FacingX(d) > 16 ? kBodyWidth - 10 : 11);
        frame.Rect(reach, 24, 10, 4, 1);
      } else if (stance == Stance::Raise) {
        frame.Rect(FacingX(d) < 16 ? 3 : 25, 2, 4, 22, 1);
      }
      // The feet stand on the anchor: 56 above it is the dressed figure's origin.
      frames.push_back(frame.Frame(-kBodyWidth / 2, 56 - kBodyHeight));
    }
  return test::SpriteSetEntry(Colours({{230, 190, 150}, look.tunic, look.legs, {20, 20, 20}, look.hair}), frames);
}

Bytes ShadowSet(int perDirection = kFramesPerDirection) {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * perDirection; ++i) {
    IndexFrame frame(28, 10);
    frame.Ellipse(0, 0, 28, 10, 1);
    frames.push_back(frame.Frame(-14, 56 - 5));
  }
  return test::SpriteSetEntry(Colours({{40, 40, 40}}), frames);
}

// A tunic over the torso (1) with a belt (2); its colours come from the palette record.
Bytes EquipmentSet(int perDirection = kFramesPerDirection) {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * perDirection; ++i) {
    IndexFrame frame(kBodyWidth, kBodyHeight);
    frame.Rect(7, 20, 18, 24, 1);
    frame.Rect(7, 34, 18, 3, 2);
    frames.push_back(frame.Frame(-kBodyWidth / 2, 56 - kBodyHeight));
  }
  return test::SpriteSetEntry(test::TestPalette{}, frames);
}

test::TestPaletteRecord EquipmentPalettes() {
  test::TestPaletteRecord record{"M1SA01", {}};
  const Rgb tunics[6] = {{160, 40, 40}, {40, 120, 60}, {40, 70, 160}, {150, 120, 40}, {110, 50, 130}, {200, 200, 200}};
  for (std::size_t k = 0; k < record.palettes.size(); ++k) record.palettes[k] = Colours({tunics[k], {60, 40, 20}});
  return record;
}

// A robed figure with a wide hat.
Bytes NpcSet(bool stepping = true) {
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < kFramesPerDirection; ++f) {
      IndexFrame frame(kBodyWidth, kBodyHeight);
      for (int r = 0; r < 44; ++r) frame.Rect(10 - r / 5, 20 + r, 12 + 2 * (r / 5), 1, 2);
      frame.Ellipse(10, 6, 12, 14, 1);
      frame.Rect(3 + (stepping ? f % 2 : 0), 4, 26, 4, 3);
      frame.Rect(FacingX(d) - 1, 12, 2, 2, 4);
      frames.push_back(frame.Frame(-kBodyWidth / 2, 52 - kBodyHeight));
    }
  return test::SpriteSetEntry(Colours({{230, 190, 150}, {60, 110, 90}, {90, 70, 40}, {20, 20, 20}}), frames);
}

// A covered wagon with two wheels, the public cart of routes 1 and 2, turning its wheels.
Bytes CartSet() {
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < 8; ++f) {
      IndexFrame frame(64, 48);
      frame.Rect(4, 10, 56, 22, 1);
      frame.Ellipse(6, 2, 52, 16, 2);
      for (int wheel : {10, 42}) {
        frame.Ellipse(wheel, 30, 14, 14, 3);
        frame.Rect(wheel + 6, 31 + f % 4 * 3, 2, 2, 4);
      }
      frame.Rect(FacingX(d) * 2, 16, 4, 4, 4);
      frames.push_back(frame.Frame(-32, -44));
    }
  return test::SpriteSetEntry(Colours({{150, 100, 50}, {230, 220, 190}, {60, 40, 20}, {240, 240, 240}}), frames);
}

// The cart's shadow, in the cart's frames.
Bytes CartShadowSet() {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * 8; ++i) {
    IndexFrame frame(60, 12);
    frame.Ellipse(0, 0, 60, 12, 1);
    frames.push_back(frame.Frame(-30, -6));
  }
  return test::SpriteSetEntry(Colours({{40, 40, 40}}), frames);
}

// A flat-bottomed ferry with a cabin and a sail, rocking on the water, for routes 5 and 6.
Bytes FerrySet() {
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < 8; ++f) {
      IndexFrame frame(120, 80);
      const int rock = f % 4 < 2 ? 0 : 1;
      frame.Rect(6, 50 + rock, 108, 16, 1);
      frame.Rect(14, 66 + rock, 92, 6, 3);
      frame.Rect(40, 30 + rock, 36, 20, 2);
      frame.Rect(58, 2 + rock, 3, 48, 3);
      frame.Rect(62, 6 + rock, 26, 30, 4);
      frame.Rect(FacingX(d) * 3 + 10, 54 + rock, 6, 6, 4);
      frames.push_back(frame.Frame(-60, -70));
    }
  return test::SpriteSetEntry(Colours({{120, 80, 40}, {200, 170, 120}, {60, 40, 20}, {240, 240, 240}}), frames);
}

// Static pictures: one frame in every direction.
Bytes StaticSet(const IndexFrame& picture, std::int16_t dx, std::int16_t dy, const test::TestPalette& palette) {
  return test::SpriteSetEntry(palette, std::vector<test::TestFrame>(8, picture.Frame(dx, dy)));
}

Bytes GroundShadowSet() {
  IndexFrame frame(28, 10);
  frame.Ellipse(0, 0, 28, 10, 1);
  return StaticSet(frame, -10, 68 - 5, Colours({{40, 40, 40}}));
}

// A sky lantern: a red paper body over a flickering yellow flame, in every direction's frames;
// and its shadow on the ground, a plain dark ellipse.
Bytes SkyLanternSet() {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * kFramesPerDirection; ++i) {
    IndexFrame frame(24, 34);
    frame.Rect(2, 0, 20, 4, 2);
    frame.Ellipse(0, 2, 24, 28, 1);
    frame.Ellipse(7 - i % 2, 20, 10 + 2 * (i % 2), 12, 3);
    frames.push_back(frame.Frame(-12, -34));
  }
  return test::SpriteSetEntry(Colours({{220, 40, 30}, {150, 30, 20}, {255, 230, 90}}), frames);
}

Bytes SkyLanternShadowSet() {
  IndexFrame frame(20, 8);
  frame.Ellipse(0, 0, 20, 8, 1);
  return test::SpriteSetEntry(Colours({{40, 40, 40}}), std::vector<test::TestFrame>(8 * kFramesPerDirection, frame.Frame(-10, -4)));
}

// A four-legged mount seen from the side.
Bytes MountSet() {
  IndexFrame frame(56, 40);
  frame.Ellipse(6, 8, 40, 20, 1);
  frame.Ellipse(40, 0, 14, 12, 1);
  for (int leg : {10, 18, 32, 40}) frame.Rect(leg, 22, 4, 18, 2);
  frame.Rect(2, 10, 6, 3, 2);
  return StaticSet(frame, -28, -40, Colours({{140, 100, 60}, {80, 55, 35}}));
}

// The battle field's markers: the flat diamond of an area mark (figure 42007) and a post with a
// pennant that marks listed cells (figure 41131).
Bytes AreaMarkSet() {
  IndexFrame frame(40, 14);
  for (int r = 0; r < 14; ++r) {
    const int half = 1 + (r < 7 ? 3 * r : 3 * (13 - r));
    frame.Rect(20 - half, r, 2 * half, 1, r == 0 || r == 13 ? 2 : 1);
  }
  return StaticSet(frame, -20, -7, Colours({{230, 200, 60}, {150, 90, 20}}));
}

Bytes MarkerPostSet() {
  IndexFrame frame(20, 44);
  frame.Rect(2, 0, 3, 44, 1);
  frame.Rect(5, 2, 14, 9, 2);
  return StaticSet(frame, -3, -44, Colours({{90, 60, 30}, {200, 40, 40}}));
}

// The headquarters' sea facilities as the layout editor draws them at their anchor: a spiked
// sea mine (figure 41194) and a stone battery with its gun (41200), taller than wide as its
// footprint is.
Bytes SeaMineSet() {
  IndexFrame frame(36, 36);
  frame.Rect(16, 0, 4, 36, 2);
  frame.Rect(0, 16, 36, 4, 2);
  frame.Ellipse(5, 5, 26, 26, 1);
  frame.Rect(12, 11, 5, 4, 3);
  return StaticSet(frame, -18, -18, Colours({{50, 50, 60}, {120, 120, 130}, {220, 220, 230}}));
}

Bytes SeaBatterySet() {
  IndexFrame frame(96, 150);
  frame.Rect(8, 40, 80, 110, 1);
  for (int x = 8; x < 88; x += 20) frame.Rect(x, 28, 12, 12, 1);
  for (int y = 58; y < 150; y += 22) frame.Rect(8, y, 80, 2, 2);
  frame.Rect(48, 52, 46, 12, 3);
  frame.Ellipse(36, 46, 24, 24, 3);
  return StaticSet(frame, -40, -150 + 24, Colours({{150, 140, 120}, {90, 80, 70}, {40, 40, 45}}));
}

// The parts a body is read with: walking (1) and standing (7) on the map; the battle's striking
// poses (2..5) and the new-character screen's poses (2..6, read as 2..4 by most kinds, whose
// part 3 is part 2 for kinds 6..8 and 132..134).
std::vector<std::pair<int, Stance>> PartsOf(std::int32_t kind) {
  std::vector<std::pair<int, Stance>> parts = {{1, Stance::Walk}, {7, Stance::Stand}, {2, Stance::Strike}};
  const bool allPoses = kind == 1 || kind == 2 || kind == 128;
  if (allPoses || !((kind >= 6 && kind <= 8) || (kind >= 132 && kind <= 134))) parts.push_back({3, Stance::Strike});
  parts.push_back({4, Stance::Strike});
  if (allPoses) {
    parts.push_back({5, Stance::Strike});
    parts.push_back({6, Stance::Raise});
  }
  return parts;
}

// A man's body sets "m<kind>0000", shadows "b<kind>0s"; a woman's "g<n>0000" and "g<n>0s" for
// kind 127 + n. Each kind's own archive (boy01..boy08, girl, girl02, ...).
void WriteBodies(const std::filesystem::path& root, FigureCounts& counts) {
  for (const BodyLook& look : BodyLooks()) {
    const int n = look.woman ? look.kind - 127 : look.kind;
    const std::string body = std::string("role\\") + (look.woman ? "g" : "m") + std::to_string(n) + "0000.cp";
    const std::string shadow = std::string("role\\") + (look.woman ? "g" : "b") + std::to_string(n) + "0s.cp";
    std::vector<test::MrgEntrySpec> sets;
    for (const auto& [part, stance] : PartsOf(look.kind)) {
      const std::string p = std::to_string(part);
      const bool pose = stance == Stance::Strike || stance == Stance::Raise;
      sets.push_back({body + p, PersonSet(look, stance)});
      sets.push_back({shadow + p, ShadowSet(pose ? kPoseFrames : kFramesPerDirection)});
      // The sample equipment is made for kind 1 only.
      if (look.kind == 1) sets.push_back({"role\\m1SA01.cp" + p, EquipmentSet(pose ? kPoseFrames : kFramesPerDirection)});
    }
    counts.sets += static_cast<int>(sets.size());
    const std::string archive = look.woman ? (n == 1 ? std::string("girl") : "girl" + std::string(n < 10 ? "0" : "") + std::to_string(n))
                                           : "boy" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    WriteDataFile(root / "role" / (archive + ".mrg"), test::BuildMrgArchive(sets));
  }
}

}  // namespace

FigureCounts WriteFigures(const std::filesystem::path& root) {
  FigureCounts counts;
  WriteBodies(root, counts);
  std::vector<test::MrgEntrySpec> figures = {{"role\\10100w.cp", NpcSet()},
                                                   {"role\\10100s.cp", NpcSet(false)},
                                                   {"role\\65005.cp", GroundShadowSet()},
                                                   {"role\\66002.cp", MountSet()},
                                                   // The companions: a horse of kind 1, a pet of
                                                   // kind 52001 and the first mercenary kind, in
                                                   // the NPC figure's frames.
                                                   {"role\\20582w.cp", NpcSet()},
                                                   {"role\\20582s.cp", NpcSet(false)},
                                                   {"role\\20504w.cp", NpcSet()},
                                                   {"role\\20504s.cp", NpcSet(false)},
                                                   // The pets scene's pet, kind 52003.
                                                   {"role\\20500w.cp", NpcSet()},
                                                   {"role\\20500s.cp", NpcSet(false)},
                                                   {"role\\10136w.cp", NpcSet()},
                                                   {"role\\10136s.cp", NpcSet(false)},
                                                   // The area mark turns through three pictures.
                                                   {"role\\420071.cp", AreaMarkSet()},
                                                   {"role\\420072.cp", AreaMarkSet()},
                                                   {"role\\420073.cp", AreaMarkSet()},
                                                   {"role\\41131w.cp", MarkerPostSet()},
                                                   {"role\\41194w.cp", SeaMineSet()},
                                                   {"role\\41200w.cp", SeaBatterySet()},
                                                   // The public cart, moving and standing.
                                                   {"role\\42104w.cp", CartSet()},
                                                   {"role\\42104s.cp", CartSet()},
                                                   {"role\\42104w-s.cp", CartShadowSet()},
                                                   {"role\\42104s-s.cp", CartShadowSet()},
                                                   // The ferry, crossing and moored.
                                                   {"role\\20605w.cp", FerrySet()},
                                                   {"role\\20605s.cp", FerrySet()},
                                                   {"role\\20605w-s.cp", CartShadowSet()},
                                                   {"role\\20605s-s.cp", CartShadowSet()},
                                                   // The sky lantern of item 40497 rising, and
                                                   // its shadow once it has climbed (the low
                                                   // shadow's code is the mount's above).
                                                   {"role\\42006w.cp", SkyLanternSet()},
                                                   {"role\\66003.cp", SkyLanternShadowSet()},
                                                   {"role\\66004.cp", SkyLanternShadowSet()}};
  // The figures the sample disguise's list (its first kind) shows walking when one is picked.
  for (const int code : {10416, 10179, 10532, 10102, 10049, 10271})
    figures.push_back({"role\\" + std::to_string(code) + "w.cp", NpcSet()});
  WriteDataFile(root / "role" / "npc11.mrg", test::BuildMrgArchive(figures));
  counts.sets += static_cast<int>(figures.size());

  // The three palette files the client cannot start without; the equipment's record is the
  // first boys' file's.
  WriteDataFile(root / "role" / "girl.pal", test::PaletteFile({{"G1SA01", {}}}));
  WriteDataFile(root / "role" / "boy01.pal", test::PaletteFile({EquipmentPalettes()}));
  WriteDataFile(root / "role" / "boy02.pal", test::PaletteFile({{"M2SA01", {}}}));
  counts.paletteRecords = 3;
  return counts;
}

}  // namespace xv::sample
