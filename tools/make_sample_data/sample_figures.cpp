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

// A person: head (1), torso (2), legs (3) stepping by frame, a facing mark (4).
// The standing set keeps its legs still, so a standing man looks the same whatever his frame.
Bytes BodySet(bool stepping = true) {
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < kFramesPerDirection; ++f) {
      IndexFrame frame(kBodyWidth, kBodyHeight);
      const int step = stepping ? f % 2 : 0;
      frame.Rect(9 + 2 * step, 40, 6, 24, 3);
      frame.Rect(17 - 2 * step, 40, 6, 24, 3);
      frame.Ellipse(6, 16, 20, 28, 2);
      frame.Ellipse(9, 0, 14, 16, 1);
      frame.Rect(FacingX(d) - 1, 6, 2, 2, 4);
      // The feet stand on the anchor: 56 above it is the dressed figure's origin.
      frames.push_back(frame.Frame(-kBodyWidth / 2, 56 - kBodyHeight));
    }
  return test::SpriteSetEntry(Colours({{230, 190, 150}, {120, 120, 130}, {70, 60, 50}, {20, 20, 20}}), frames);
}

// The same person striking: standing, one arm thrust out toward its facing.
Bytes StrikeSet() {
  std::vector<test::TestFrame> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < kFramesPerDirection; ++f) {
      IndexFrame frame(kBodyWidth, kBodyHeight);
      frame.Rect(9, 40, 6, 24, 3);
      frame.Rect(17, 40, 6, 24, 3);
      frame.Ellipse(6, 16, 20, 28, 2);
      frame.Ellipse(9, 0, 14, 16, 1);
      frame.Rect(FacingX(d) - 1, 6, 2, 2, 4);
      const int reach = FacingX(d) < 16 ? 0 : (FacingX(d) > 16 ? kBodyWidth - 10 : 11);
      frame.Rect(reach, 24, 10, 4, 1);
      frames.push_back(frame.Frame(-kBodyWidth / 2, 56 - kBodyHeight));
    }
  return test::SpriteSetEntry(Colours({{230, 190, 150}, {120, 120, 130}, {70, 60, 50}, {20, 20, 20}}), frames);
}

Bytes ShadowSet() {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * kFramesPerDirection; ++i) {
    IndexFrame frame(28, 10);
    frame.Ellipse(0, 0, 28, 10, 1);
    frames.push_back(frame.Frame(-14, 56 - 5));
  }
  return test::SpriteSetEntry(Colours({{40, 40, 40}}), frames);
}

// A tunic over the torso (1) with a belt (2); its colours come from the palette record.
Bytes EquipmentSet() {
  std::vector<test::TestFrame> frames;
  for (int i = 0; i < 8 * kFramesPerDirection; ++i) {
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

// Static pictures: one frame in every direction.
Bytes StaticSet(const IndexFrame& picture, std::int16_t dx, std::int16_t dy, const test::TestPalette& palette) {
  return test::SpriteSetEntry(palette, std::vector<test::TestFrame>(8, picture.Frame(dx, dy)));
}

Bytes GroundShadowSet() {
  IndexFrame frame(28, 10);
  frame.Ellipse(0, 0, 28, 10, 1);
  return StaticSet(frame, -10, 68 - 5, Colours({{40, 40, 40}}));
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

}  // namespace

FigureCounts WriteFigures(const std::filesystem::path& root) {
  FigureCounts counts;
  // Walking (1) and standing (7) sets of the body, its shadow and its equipment, and the
  // battle's striking poses (2..5) of all three.
  std::vector<test::MrgEntrySpec> bodies = {
      {"role\\m10000.cp1", BodySet()}, {"role\\b10s.cp1", ShadowSet()}, {"role\\m1SA01.cp1", EquipmentSet()},
      {"role\\m10000.cp7", BodySet(false)}, {"role\\b10s.cp7", ShadowSet()}, {"role\\m1SA01.cp7", EquipmentSet()}};
  for (const char* part : {"2", "3", "4", "5"}) {
    bodies.push_back({std::string("role\\m10000.cp") + part, StrikeSet()});
    bodies.push_back({std::string("role\\b10s.cp") + part, ShadowSet()});
    bodies.push_back({std::string("role\\m1SA01.cp") + part, EquipmentSet()});
  }
  WriteDataFile(root / "role" / "boy01.mrg", test::BuildMrgArchive(bodies));
  const std::vector<test::MrgEntrySpec> figures = {{"role\\10100w.cp", NpcSet()},
                                                   {"role\\10100s.cp", NpcSet(false)},
                                                   {"role\\65005.cp", GroundShadowSet()},
                                                   {"role\\66002.cp", MountSet()}};
  WriteDataFile(root / "role" / "npc11.mrg", test::BuildMrgArchive(figures));
  counts.sets = static_cast<int>(bodies.size() + figures.size());

  // The three palette files the client cannot start without; the equipment's record is the
  // first boys' file's.
  WriteDataFile(root / "role" / "girl.pal", test::PaletteFile({{"G1SA01", {}}}));
  WriteDataFile(root / "role" / "boy01.pal", test::PaletteFile({EquipmentPalettes()}));
  WriteDataFile(root / "role" / "boy02.pal", test::PaletteFile({{"M2SA01", {}}}));
  counts.paletteRecords = 3;
  return counts;
}

}  // namespace xv::sample
