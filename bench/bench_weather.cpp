// The heaviest weather: 700 snowflakes moved and drawn over the map in one frame, beside the
// drawing of 700 ground items' pictures of the same size (what the map view's busiest ground
// costs), so a frame's share of each shows side by side.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "ui/game_clock.h"
#include "world/scene/weather_manager.h"

namespace {

constexpr int kWeatherBenchFlakes = 700;

// A 6 x 6 flake: a light cross on the transparent index 0.
xv::Bytes WeatherBenchFlake() {
  std::vector<std::uint8_t> indices(36, 0);
  for (int i = 0; i < 6; ++i) indices[static_cast<std::size_t>(2 * 6 + i)] = indices[static_cast<std::size_t>(i * 6 + 2)] = 1;
  xv::test::PalettePicture picture;
  picture.width = picture.height = 6;
  picture.palette = {0, 0xFFFF};
  picture.packedRows = xv::test::PackPaletteRows(indices, 6, 6);
  return xv::test::PalettePictureEntry(picture);
}

class WeatherBench {
 public:
  WeatherBench() {
    std::vector<xv::test::MrgEntrySpec> entries;
    for (int r = 1; r <= 5; ++r)
      for (int f = 1; f <= 4; ++f) entries.push_back({"snow" + std::to_string(r) + "_" + std::to_string(f), WeatherBenchFlake()});
    scope_.dir().Write("pic/ItemNpc1.mrg", xv::test::BuildMrgArchive(entries));
    if (!xv::ScreenPicturesExist()) xv::CreateScreenPictures();
  }
  ~WeatherBench() { xv::DestroyScreenPictures(); }

 private:
  xv::test::ResourceScope scope_;
};

void BM_WeatherSnowFrame(benchmark::State& state) {
  WeatherBench bench;
  xv::TB_WeatherManager weather;
  weather.SetBuildFrame({100000, 400, 300, false});
  weather.SetWeather(1, 3);
  xv::WeatherFrame frame{100000, 400, 300, false};
  for (auto _ : state) {
    frame.now += 20;
    weather.Update(frame);
    weather.Paint(xv::ScreenPic(), frame.viewX, frame.viewY);
    benchmark::DoNotOptimize(xv::ScreenPic().Pixels());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(weather.Elements().size()));
}
BENCHMARK(BM_WeatherSnowFrame)->Unit(benchmark::kMicrosecond);

// 700 keyed copies of the same picture at the places a ground list would put them.
void BM_WeatherBesideGroundItems(benchmark::State& state) {
  WeatherBench bench;
  xv::Tqe_MrgFile archive("pic\\ItemNpc1.mrg");
  xv::Tqe_Mem8bit item;
  archive.MrgSeek(0, 0);
  item.LoadFromMrg(archive, 0);
  item.SetKeyMask(1);
  item.SetKeyColour(0);
  for (auto _ : state) {
    for (int i = 0; i < kWeatherBenchFlakes; ++i) xv::ScreenPic().DrawTo(i * 37 % 800, i * 53 % 600, item, 1);
    benchmark::DoNotOptimize(xv::ScreenPic().Pixels());
  }
  state.SetItemsProcessed(state.iterations() * kWeatherBenchFlakes);
}
BENCHMARK(BM_WeatherBesideGroundItems)->Unit(benchmark::kMicrosecond);

}  // namespace
