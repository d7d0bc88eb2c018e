// The headquarters' depot inquiry, building and holy-beast feeding windows, the sea-zone layout
// editor and the water gates' blocking of the sea-zone grid, as far as the headquarters messages
// reach them: they keep what the messages give them until their windows are built.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TPMW_InquireDepotForm {
 public:
  void FillDepot(std::string_view records) { Depot = Bytes(records); }
  void ShowForm() { Shown = true; }
  Bytes Depot;
  bool Shown = false;
};

class TSea_Build {
 public:
  void FillDepot(std::string_view records) { Depot = Bytes(records); }
  void ShowWindow() { Shown = true; }
  Bytes Depot;
  bool Shown = false;
};

class TPMW_FeedStBeast {
 public:
  // Also stores the stage and the second value as the holy beast's (HolyBeast()).
  void FillBeast(std::uint8_t stage, std::int32_t valueA, std::int32_t valueB);
  void ShowForm() { Shown = true; }
  std::int32_t ValueA = 0;
  bool Shown = false;
};

// The guild master's purchase amount for the holy beast's feed (row 4 of the headquarters list).
class TPMW_RewardFeedForm {
 public:
  void ShowForm() { Shown = true; }
  bool Shown = false;
};

class TPMW_SeaZoneEdit {
 public:
  void LoadElements(std::string_view records) { Elements = Bytes(records); }
  Bytes Elements;
};

struct HolyBeastState {
  std::uint8_t Stage = 0;
  std::int32_t Value = -1;
};
HolyBeastState& HolyBeast();

TPMW_InquireDepotForm* InquireDepotForm();
TSea_Build* SeaBuildWindow();
TSea_Build& CreateSeaBuildWindow();
TPMW_FeedStBeast* FeedStBeastForm();
TPMW_FeedStBeast& CreateFeedStBeastForm();
TPMW_RewardFeedForm* RewardFeedForm();
TPMW_RewardFeedForm& CreateRewardFeedForm();
TPMW_SeaZoneEdit* SeaZoneEditor();
TPMW_SeaZoneEdit& CreateSeaZoneEditor();
// The windows gone (tests, the world's teardown).
void FreeSeaZoneWindows();

// The water gate's cells of the sea-zone grid: state 1 or 2 closes them to ships, 0 opens them.
void SetWaterGateBlocking(int gate, int state);
// The last state written for each of the two gates (0 before any).
int WaterGateState(int gate);

}  // namespace xv
