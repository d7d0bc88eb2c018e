// The rules of the new-character screen that need no window: free attribute points and the
// seven attribute rows, the face and body selectors with their two figure groups, the start-map
// spots, the name tests and the new-character record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

inline constexpr int kNewRoleRows = 7;
inline constexpr std::int32_t kMaxAttributeValue = 30;
inline constexpr std::int16_t kFirstStartMap = 1305;

// Free points by the main window's server-kind flags A, B, C, D (B, C, D: kinds 2, 3, 4; A: any
// other announced kind); 5 when none is set.
std::int32_t FreePointsForServerKind(const std::array<std::uint8_t, 4>& flags);

// A start town on the start-map page: under the mouse when the distance from its centre is
// less than its radius.
struct StartMapSpot {
  int centreX;
  int centreY;
  int radius;
  std::string_view highlight;
  int highlightX;
  int highlightY;
  std::int16_t map;
};
const std::array<StartMapSpot, 4>& StartMapSpots();
// Index 0..3 of the first spot under the screen point, or -1.
int StartMapSpotAt(int x, int y);

// The seven attribute rows (1-based row numbers in the operations) and their buttons' states.
class NewRoleAttributes {
 public:
  void Reset(const std::array<std::uint8_t, kNewRoleRows>& bases, std::int32_t freePoints);
  // Spends a point on the row; nothing when no point is left or the row is at the maximum.
  void Raise(int row);
  // Gives a point back; nothing when the row is at its base value.
  void Lower(int row);
  void UpdatePlusButtons();
  void UpdateMinusButtons();

  std::int32_t FreePoints = 0;
  std::array<std::int32_t, kNewRoleRows> Values{};
  std::array<std::int32_t, kNewRoleRows> Bases{};
  std::array<Bytes, kNewRoleRows> ValueTexts{};
  Bytes FreePointsText = "0";
  std::array<bool, kNewRoleRows> PlusEnabled{};
  std::array<bool, kNewRoleRows> MinusEnabled{};

 private:
  void RenewTexts();
};

// One figure selector (face or body): its value in the range of the current figure group, its
// thumb on the horizontal track and its two buttons' states. Values from 128 belong to the
// second group; the body values 5 and 131 are never chosen.
class FigureSelector {
 public:
  FigureSelector(bool body, int trackStart, int trackEnd);

  int LowerEnd() const;
  int UpperEnd() const;
  void Down();
  void Up();
  // The thumb was dragged to `left` (kept on the track).
  void ThumbMoved(int left);
  void PlaceThumb();
  // Minus enabled unless at the lower end, plus unless at the upper end.
  void SetButtons();

  std::uint8_t Value = 1;
  int ThumbLeft = 0;
  bool MinusEnabled = false;
  bool PlusEnabled = true;
  const bool Body;
  const int TrackStart;
  const int TrackEnd;

 private:
  void SkipUnchosen(int direction);
};

// Face and body with the values each group last had.
class NewRoleFigure {
 public:
  NewRoleFigure();
  void SelectFirstGroup();
  void SelectSecondGroup();

  FigureSelector Face;
  FigureSelector Body;
  std::uint8_t OtherFace = 128;
  std::uint8_t OtherBody = 128;

 private:
  void SwapGroups();
};

// The face picture of the value: set 0 (index = face) for the first group, set 1
// (index = face - 127) for the second.
struct FacePictureRef {
  int set;
  int index;
};
FacePictureRef FacePictureOf(std::uint8_t face);

// Printable text: not empty, no single byte below 0x21.
bool IsValidNameText(std::string_view text);
// The character walk of names: barred characters, pairs outside BIG5, four barred ranges and
// seventeen symbols are refused; a lead byte without its second byte is refused too.
bool IsAllowedName(std::string_view text);

// Why the create button refuses, or nothing when the name may be asked for.
std::optional<std::string_view> NewRoleRefusal(std::string_view name, std::string_view nickname,
                                               std::int32_t freePoints,
                                               bool nameOrNicknameDirty);

struct NewRoleRecordFields {
  std::int16_t startMap = kFirstStartMap;
  std::string_view name;
  std::string_view nickname;
  std::array<std::int32_t, kNewRoleRows> attributes{};
  std::uint8_t face = 1;
  std::uint8_t body = 1;
  std::uint8_t month = 1;
  std::uint8_t day = 1;
};
// The body of the new-character message after its step byte. A name or nickname longer than
// 255 bytes raises RangeError.
Bytes BuildNewRoleRecord(const NewRoleRecordFields& fields);

// The birthday pop-ups' cells in window coordinates (right and bottom exclusive) and where each
// value's text stands.
struct PopCell {
  int left;
  int top;
  int right;
  int bottom;
  int textX;
  int textY;
};
inline constexpr int kMonthValues = 12;
inline constexpr int kDayValues = 30;
PopCell MonthCell(int value);
PopCell DayCell(int value);
// The first value 1..count whose cell holds the point relative to the pop-up, or 0.
int PopValueAt(int count, PopCell (*cellOf)(int), int x, int y);
int MonthAt(int x, int y);
int DayAt(int x, int y);
// " 1" .. " 9", then "10", "11", ...
Bytes TwoCharNumber(int value);

}  // namespace xv
