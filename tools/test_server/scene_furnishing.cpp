#include "test_server/scene_furnishing.h"

#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"

namespace xv::test_server::furnishing_scene {
namespace {

constexpr std::uint8_t kFurniture = 187;
constexpr std::uint8_t kLandTaxDue = 14, kLoanDue = 16, kHouseTaken = 18, kProbe = 20;
constexpr std::uint8_t kProbeAnswerCode = 0x1C;

}  // namespace

ServerScene Scene() {
  using fixture::BodyWriter;
  ServerScene scene{kName, {}};
  scene.steps.push_back({100, kFurniture, BodyWriter().U8(kLandTaxDue).U16(kVillage).U8(kPlot).U8(kDaysLeft).Body(),
                         "furnishing: land tax due"});
  scene.steps.push_back({150, kFurniture, BodyWriter().U8(kLoanDue).U16(kOtherTown).U8(kLoanPlot).U8(kLoanDays).Body(),
                         "furnishing: loan due"});
  scene.steps.push_back({200, kFurniture, BodyWriter().U8(kHouseTaken).U16(kTown).U8(kTakenPlot).Body(),
                         "furnishing: house taken"});
  scene.steps.push_back({250, kFurniture, BodyWriter().U8(kProbe).Body(), "furnishing: probe"});
  return scene;
}

std::optional<std::string> ProbeAnswerNote(std::uint8_t code, std::string_view body) {
  if (code != kProbeAnswerCode || body.size() != 6 || body[0] != 1 || body[1] != 1) return std::nullopt;
  std::uint32_t value = 0;
  for (int i = 5; i >= 2; --i) value = value << 8 | static_cast<std::uint8_t>(body[static_cast<std::size_t>(i)]);
  return std::string("furniture probe answer ") + (value == FurnitureProbeAnswer() ? "right" : "wrong");
}

}  // namespace xv::test_server::furnishing_scene
