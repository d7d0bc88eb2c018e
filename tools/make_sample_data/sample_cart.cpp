/*
 * Supplies the cart and ferry travel of the sample data: the effects that open its services, the
 * tickets, the station, route and path files, the interiors to ride in and the windows' pictures.
 * WriteCartFiles derives the stations and the path points from the same start and step constants,
 * which keeps the cart's path ending on its station. The interior scenes and their ground pictures
 * come from two functions that must agree on picture names and sizes.
 */
#include "make_sample_data/sample_cart.h"

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/gbk_text.h"
#include "fixture_writers/cart_files.h"
#include "support/core/item_file_writer.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/world/event_pack_builder.h"
#include "support/world/picture_scene_builder.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

Picture CartPanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Released and pressed halves side by side, each with the caption.
Picture CartButton(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // Unlike a plain shade, the pressed half is lighter than the released one, and its bevel is
    // sunken.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{120, 84, 40} : Rgb{170, 128, 70}, f == 0 ? Rgb{80, 52, 24} : Rgb{130, 92, 46});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 13, ToRgb565({255, 240, 200}));
  }
  return p;
}

}  // namespace

void AddSampleCartEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 27;
  constexpr std::int32_t kTicketService = 5, kScheduleService = 6;
  TVex_Effect ticket;
  ticket.Kind = kServiceKind;
  ticket.Param = kTicketService;
  ticket.Param2 = kSampleTicketStation;
  // Copied from the ticket effect to keep its kind; the service and the station are then replaced.
  TVex_Effect schedule = ticket;
  schedule.Param = kScheduleService;
  schedule.Param2 = kSampleScheduleStation;
  // The || runs left to right, so the ticket effect is added first, and the schedule effect is not
  // added at all if the ticket's index is wrong.
  if (pack.AddEffect(ticket) != kSampleCartTicketEffect || pack.AddEffect(schedule) != kSampleCartScheduleEffect)
    throw std::logic_error("sample cart effects misplaced");
}

void AddSampleCartItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 1;
  for (const auto& [id, name] : {std::pair{kSampleCartTicket, "京华上行线车票"_gbk}, std::pair{kSampleFerryTicket, "扬州赤嵌线船票"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kCarried;
    items.push_back(item);
  }
}

void WriteCartFiles(const std::filesystem::path& root) {
  // The sums below are done in int and cast back to 16 bits, so the stand must lie far enough from
  // the map's edge: an x under 60, or under the path's whole run to the left, would wrap to a
  // large number.
  const auto x = static_cast<std::uint16_t>(kSampleCartStandX), y = static_cast<std::uint16_t>(kSampleCartStandY);
  // Station 10 stands where route 1's piece (1, 2) ends.
  const auto x10 = static_cast<std::uint16_t>(x - kSampleCartStepX * (kSampleCartPoints - 1)),
             y10 = static_cast<std::uint16_t>(y + kSampleCartStepY * (kSampleCartPoints - 1));
  const auto x14 = static_cast<std::uint16_t>(kSamplePort14X), y14 = static_cast<std::uint16_t>(kSamplePort14Y);
  const auto x15 = static_cast<std::uint16_t>(kSamplePort15X), y15 = static_cast<std::uint16_t>(kSamplePort15Y);
  // In each record the last two points are shifted from the stand: 60 to the left for stations 1
  // and 10, 70 up for ports 14 and 15.
  WriteDataFile(root / "dat" / "CartSta.dat",
                fixture::CartStationFile({{1, x, y, x, y, static_cast<std::uint16_t>(x - 60), y, static_cast<std::uint16_t>(x - 60), y},
                                          {10, x10, y10, x10, y10, static_cast<std::uint16_t>(x10 - 60), y10,
                                           static_cast<std::uint16_t>(x10 - 60), y10},
                                          {14, x14, y14, x14, y14, x14, static_cast<std::uint16_t>(y14 - 70), x14,
                                           static_cast<std::uint16_t>(y14 - 70)},
                                          {15, x15, y15, x15, y15, x15, static_cast<std::uint16_t>(y15 - 70), x15,
                                           static_cast<std::uint16_t>(y15 - 70)}}));
  // Both routes are round trips: 1 to 10 and back, and below 14 to 15 and back.
  fixture::CartRouteRecord route1;
  route1.stops = {{1, 0, 2}, {10, 30, 35}, {1, 60, 60}};
  fixture::CartRouteRecord route6;
  route6.stops = {{14, 0, 2}, {15, 30, 35}, {14, 60, 60}};
  // The empty records hold places 2 to 5, so that route6 stands sixth in the file.
  WriteDataFile(root / "dat" / "CartRoot.dat", fixture::CartRouteFile({route1, {}, {}, {}, {}, route6}));
  fixture::CartPathRecord piece{1, 1, {}};
  // Point 0 is station 1's stand, and the last, at i = kSampleCartPoints - 1, is the x10, y10
  // computed above, so a change to the step or the count moves station 10 along with the path.
  for (int i = 0; i < kSampleCartPoints; ++i)
    piece.points.emplace_back(static_cast<std::uint16_t>(x - kSampleCartStepX * i), static_cast<std::uint16_t>(y + kSampleCartStepY * i));
  fixture::CartPathRecord crossing{6, 1, {}};
  // Starts on port 14's stand; port 15 has constants of its own, so the step and count here do not
  // move it.
  for (int i = 0; i < kSampleFerryPoints; ++i)
    crossing.points.emplace_back(static_cast<std::uint16_t>(x14 + kSampleFerryStepX * i),
                                 static_cast<std::uint16_t>(y14 + kSampleFerryStepY * i));
  WriteDataFile(root / "dat" / "CartPath.dat", fixture::CartPathFile({piece, crossing}));
}

std::vector<test::MrgEntrySpec> CartInteriorScenes() {
  // Open floors, walled at their edges: 800 x 600 in the carts, 1555 x 1023 on the ferry. The
  // scene loader looks numbered scenes up by four digits; each floor names its ground picture.
  std::vector<test::MrgEntrySpec> records;
  for (const auto& [entry, ground, w, h] :
       {std::tuple{"0007", "7", 800, 600}, std::tuple{"0061", "61", 800, 600}, std::tuple{"0109", "109", 1560, 1040}}) {
    // Cells are 20 pixels wide and high: 800 x 600 gives 40 columns and 30 rows. The ferry's size
    // is rounded up to 1560 x 1040 for 78 columns and 52 rows, as 1555 / 20 would drop the part
    // cell at the edge.
    const int rows = h / 20, cols = w / 20;
    test::PictureSceneBuilder scene(ground, w, h, rows, cols);
    for (int c = 0; c < cols; ++c) scene.Block(0, c).Block(rows - 1, c);
    for (int r = 0; r < rows; ++r) scene.Block(r, 0).Block(r, cols - 1);
    records.push_back({entry, scene.Record()});
  }
  return records;
}

std::vector<test::MrgEntrySpec> CartInteriorGrounds() {
  // Wooden planks: the cart's run across, the ferry's deck lengthwise with a darker hull edge.
  const auto planks = [](int w, int h, bool deck) {
    return test::MakeJpeg(w, h, test::JpegKind::Colour, [deck, h](int px, int py) {
      // Joints fall where this coordinate is a multiple of 32, so they are upright lines in the
      // carts and level lines on the deck.
      const int along = deck ? py : px;
      const bool joint = along % 32 == 0;
      const bool hull = deck && (py < 60 || py > h - 60);
      // Every second plank is 12 darker. The darkest case, a joint on such a plank in the hull, is
      // 70 - 50 - 12 = 8, and the lightest is 150, so the channels stay between 4 and 180 and the
      // casts lose nothing.
      const int shade = (hull ? 70 : 150) - (joint ? 50 : 0) - ((along / 32) % 2) * 12;
      return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(shade + 30), static_cast<std::uint8_t>(shade + 5),
                                         static_cast<std::uint8_t>(shade / 2), 0};
    });
  };
  // The names and sizes repeat the ground names and sizes in CartInteriorScenes; change them
  // together.
  return {{"7", planks(800, 600, false)}, {"61", planks(800, 600, false)}, {"109", planks(1560, 1040, true)}};
}

std::vector<NamedPicture> CartRidingButtonPictures(FontFace& font) {
  return {{"ctg006", CartButton(font, 36, 36, "V")}, {"ctg007", CartButton(font, 36, 36, "X")}};
}

std::vector<NamedPicture> CartWindowPictures(FontFace& font) {
  Picture office = CartPanel(738, 351, {96, 70, 44}, {52, 36, 22});
  // These and the following bevels are sunken fields pressed into the raised panel, so they must
  // come after CartPanel has filled it.
  for (int x : {60, 276, 494}) office.Bevel(x, 145, 150, 30, false);
  office.Bevel(270, 62, 180, 30, false);
  office.Bevel(280, 210, 200, 26, false);
  office.Bevel(60, 242, 620, 30, false);
  return {{"ctg001", office},
          {"Ctg002", CartPanel(129, 151, {236, 226, 200}, {204, 188, 150})},
          {"Ctg003", CartButton(font, 25, 25, "v")},
          {"Ctg004", CartButton(font, 97, 30, "Buy")},
          {"Ctg005", CartButton(font, 97, 30, "Cancel")}};
}

}  // namespace xv::sample
