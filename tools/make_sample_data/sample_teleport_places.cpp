#include "make_sample_data/sample_teleport_places.h"

#include <string>
#include <string_view>

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

void WriteTeleportPlaces(const std::filesystem::path& resourceRoot) {
  // Fifteen landmarks, each with a town, a village, a harbour, a valley and a market.
  constexpr std::string_view kLandmarks[] = {"青石", "白沙", "落霞", "碧水", "黄松", "红枫", "乌山", "金沙",
                                             "银杏", "翠竹", "紫云", "苍狼", "赤岩", "寒江", "望月"};
  constexpr std::string_view kKinds[] = {"镇", "村", "港", "谷", "集"};
  std::string text;
  for (std::string_view landmark : kLandmarks)
    for (std::string_view kind : kKinds) text += fixture::Gbk(std::string(landmark) + std::string(kind)) + "\r\n";
  WriteDataFile(resourceRoot / "dat" / "TeleportPlaces.txt", text);
}

}  // namespace xv::sample
