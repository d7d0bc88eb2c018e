#include "features/sea/sea_zone_windows.h"

#include <array>

namespace xv {
namespace {

struct SeaZoneWindows {
  std::unique_ptr<TPMW_InquireDepotForm> depot;
  std::unique_ptr<TSea_Build> build;
  std::unique_ptr<TPMW_FeedStBeast> feed;
  std::unique_ptr<TPMW_RewardFeedForm> reward;
  std::unique_ptr<TPMW_SeaZoneEdit> editor;
  std::array<int, 2> gates{};
};

SeaZoneWindows& Windows() {
  static SeaZoneWindows windows;
  return windows;
}

}  // namespace

void TPMW_FeedStBeast::FillBeast(std::uint8_t stage, std::int32_t valueA, std::int32_t valueB) {
  ValueA = valueA;
  HolyBeast().Stage = stage;
  HolyBeast().Value = valueB;
}

HolyBeastState& HolyBeast() {
  static HolyBeastState state;
  return state;
}

TPMW_InquireDepotForm* InquireDepotForm() { return Windows().depot.get(); }
TSea_Build* SeaBuildWindow() { return Windows().build.get(); }
TSea_Build& CreateSeaBuildWindow() {
  if (!Windows().build) Windows().build = std::make_unique<TSea_Build>();
  return *Windows().build;
}
TPMW_FeedStBeast* FeedStBeastForm() { return Windows().feed.get(); }
TPMW_FeedStBeast& CreateFeedStBeastForm() {
  if (!Windows().feed) Windows().feed = std::make_unique<TPMW_FeedStBeast>();
  return *Windows().feed;
}
TPMW_RewardFeedForm* RewardFeedForm() { return Windows().reward.get(); }
TPMW_RewardFeedForm& CreateRewardFeedForm() {
  if (!Windows().reward) Windows().reward = std::make_unique<TPMW_RewardFeedForm>();
  return *Windows().reward;
}
TPMW_SeaZoneEdit* SeaZoneEditor() { return Windows().editor.get(); }
TPMW_SeaZoneEdit& CreateSeaZoneEditor() {
  if (!Windows().editor) Windows().editor = std::make_unique<TPMW_SeaZoneEdit>();
  return *Windows().editor;
}

void FreeSeaZoneWindows() {
  Windows() = SeaZoneWindows();
  HolyBeast() = HolyBeastState();
}

void SetWaterGateBlocking(int gate, int state) {
  if (gate == 1 || gate == 2) Windows().gates[static_cast<std::size_t>(gate - 1)] = state;
}

int WaterGateState(int gate) { return gate == 1 || gate == 2 ? Windows().gates[static_cast<std::size_t>(gate - 1)] : 0; }

}  // namespace xv
