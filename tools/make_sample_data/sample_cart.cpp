#include "make_sample_data/sample_cart.h"

#include <stdexcept>
#include <string>

#include "fixture_writers/cart_files.h"
#include "make_sample_data/sample_tables.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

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
  TVex_Effect schedule = ticket;
  schedule.Param = kScheduleService;
  schedule.Param2 = kSampleScheduleStation;
  if (pack.AddEffect(ticket) != kSampleCartTicketEffect || pack.AddEffect(schedule) != kSampleCartScheduleEffect)
    throw std::logic_error("sample cart effects misplaced");
}

void WriteCartFiles(const std::filesystem::path& root) {
  const auto x = static_cast<std::uint16_t>(kSampleCartStandX), y = static_cast<std::uint16_t>(kSampleCartStandY);
  WriteDataFile(root / "dat" / "CartSta.dat",
                fixture::CartStationFile({{1, x, y, x, y, static_cast<std::uint16_t>(x - 60), y, static_cast<std::uint16_t>(x - 60), y},
                                          {10, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}}));
  fixture::CartRouteRecord route1;
  route1.stops = {{1, 0, 2}, {10, 30, 35}, {1, 60, 60}};
  WriteDataFile(root / "dat" / "CartRoot.dat", fixture::CartRouteFile({route1}));
  fixture::CartPathRecord piece{1, 1, {}};
  for (int i = 0; i <= 6; ++i) piece.points.emplace_back(static_cast<std::uint16_t>(x - 40 * i), static_cast<std::uint16_t>(y + 24 * i));
  WriteDataFile(root / "dat" / "CartPath.dat", fixture::CartPathFile({piece}));
}

std::vector<NamedPicture> CartWindowPictures(FontFace& font) {
  Picture office = CartPanel(738, 351, {96, 70, 44}, {52, 36, 22});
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
