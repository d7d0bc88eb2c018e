/*
 * Computes the new-character screen's state without a window. NewRoleAttributes moves points
 * between a shared pool and the rows, and renews texts and button states with each change.
 * NewRoleFigure holds a face and a body selector whose values alone tell which figure group is
 * current, so both are swapped together. NewRoleRefusal then judges the input, and
 * BuildNewRoleRecord packs the fields into bytes.
 */
#include "screens/new_role_rules.h"

#include <algorithm>
#include <string>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "screens/typed_text_rules.h"

namespace xv {

using namespace xv::literals;

std::int32_t FreePointsForServerKind(const std::array<std::uint8_t, 4>& flags) {
  // The order decides when several flags are set: flags[0] is tested last, so {1, 0, 1, 0} gives
  // 32, not 12.
  if (flags[1] != 0) return 12;
  if (flags[2] != 0) return 32;
  if (flags[3] != 0) return 15;
  if (flags[0] != 0) return 12;
  return 5;
}

const std::array<StartMapSpot, 4>& StartMapSpots() {
  static const std::array<StartMapSpot, 4> spots{{
      {125, 121, 30, "map008", 94, 100, 1305},
      {120, 522, 30, "map009", 86, 502, 3304},
      {742, 87, 50, "map007", 679, 44, 2802},
      {747, 457, 50, "home18", 685, 428, 8105},
  }};
  return spots;
}

int StartMapSpotAt(int x, int y) {
  const auto& spots = StartMapSpots();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const long dx = x - spots[i].centreX;
    const long dy = y - spots[i].centreY;
    const long r = spots[i].radius;
    // Squared distances avoid a root. The edge is outside: for the spot at (747, 457) with radius
    // 50, the point (797, 457) gives 2500 < 2500 and misses.
    if (dx * dx + dy * dy < r * r) return static_cast<int>(i);
  }
  return -1;
}

void NewRoleAttributes::Reset(const std::array<std::uint8_t, kNewRoleRows>& bases,
                              std::int32_t freePoints) {
  FreePoints = freePoints;
  for (int r = 0; r < kNewRoleRows; ++r) {
    Bases[r] = bases[r];
    Values[r] = bases[r];
    MinusEnabled[r] = false;
    PlusEnabled[r] = true;
  }
  RenewTexts();
}

void NewRoleAttributes::Raise(int row) {
  if (row < 1 || row > kNewRoleRows) return;
  const int r = row - 1;
  if (FreePoints <= 0 || Values[r] >= kMaxAttributeValue) return;
  ++Values[r];
  --FreePoints;
  RenewTexts();
  // The raised row is now above its base, so it can be lowered. Spending the last point then turns
  // off the plus buttons of all rows, not just this one.
  MinusEnabled[r] = true;
  UpdatePlusButtons();
}

void NewRoleAttributes::Lower(int row) {
  if (row < 1 || row > kNewRoleRows) return;
  const int r = row - 1;
  if (Values[r] <= Bases[r]) return;
  --Values[r];
  ++FreePoints;
  RenewTexts();
  PlusEnabled[r] = true;
  UpdateMinusButtons();
}

// Only turns buttons off; turning them on again is left to Lower, through UpdateMinusButtons, and
// to Reset.
void NewRoleAttributes::UpdatePlusButtons() {
  for (int r = 0; r < kNewRoleRows; ++r) {
    if (Values[r] >= kMaxAttributeValue || FreePoints <= 0) PlusEnabled[r] = false;
  }
}

// Also turns on the plus button of each row below the maximum, without looking at FreePoints.
// Lower can rely on this because it has just given a point back.
void NewRoleAttributes::UpdateMinusButtons() {
  for (int r = 0; r < kNewRoleRows; ++r) {
    if (Values[r] <= Bases[r]) MinusEnabled[r] = false;
    if (Values[r] < kMaxAttributeValue) PlusEnabled[r] = true;
  }
}

void NewRoleAttributes::RenewTexts() {
  for (int r = 0; r < kNewRoleRows; ++r) ValueTexts[r] = std::to_string(Values[r]);
  FreePointsText = std::to_string(FreePoints);
}

FigureSelector::FigureSelector(bool body, int trackStart, int trackEnd)
    : ThumbLeft(trackStart), Body(body), TrackStart(trackStart), TrackEnd(trackEnd) {}

// The group is read from Value itself: the face runs 1..4 or 128..132, the body 1..8 or 128..134.
int FigureSelector::LowerEnd() const { return Value >= 128 ? 128 : 1; }

int FigureSelector::UpperEnd() const {
  if (Value >= 128) return Body ? 134 : 132;
  return Body ? 8 : 4;
}

// Steps over a barred body value in the direction of travel: going up 5 becomes 6, going down it
// becomes 4.
void FigureSelector::SkipUnchosen(int direction) {
  if (!Body) return;
  if (Value == 5 || Value == 131) Value = static_cast<std::uint8_t>(Value + direction);
}

void FigureSelector::Down() {
  // Stopping at the lower end also keeps 128 from becoming 127, which would count as the first
  // group.
  if (Value <= LowerEnd()) return;
  --Value;
  SkipUnchosen(-1);
  MinusEnabled = Value != LowerEnd();
  PlusEnabled = true;
  PlaceThumb();
}

void FigureSelector::Up() {
  if (Value >= UpperEnd()) return;
  ++Value;
  SkipUnchosen(+1);
  PlusEnabled = Value != UpperEnd();
  MinusEnabled = true;
  PlaceThumb();
}

void FigureSelector::ThumbMoved(int left) {
  ThumbLeft = std::clamp(left, TrackStart, TrackEnd);
  // Both ends are read before Value changes, since they depend on it. The division rounds down: on
  // the body track 499..551, left 530 gives 1 + 31 * 7 / 52 = 5, which SkipUnchosen turns into 4.
  // The thumb stays where it was dragged. The track must not have zero length.
  const int lower = LowerEnd();
  const int upper = UpperEnd();
  Value = static_cast<std::uint8_t>(lower + (ThumbLeft - TrackStart) * (upper - lower) /
                                                (TrackEnd - TrackStart));
  SkipUnchosen(-1);
  SetButtons();
}

void FigureSelector::PlaceThumb() {
  const int lower = LowerEnd();
  const int upper = UpperEnd();
  // The reverse of ThumbMoved, rounded down: body value 6 on the track 499..551 stands at 499 + 52
  // * 5 / 7 = 536.
  ThumbLeft = TrackStart + (TrackEnd - TrackStart) * (Value - lower) / (upper - lower);
}

void FigureSelector::SetButtons() {
  MinusEnabled = Value != LowerEnd();
  PlusEnabled = Value != UpperEnd();
}

NewRoleFigure::NewRoleFigure() : Face(false, 338, 390), Body(true, 499, 551) {
  Face.SetButtons();
  Body.SetButtons();
  Face.PlaceThumb();
  Body.PlaceThumb();
}

void NewRoleFigure::SwapGroups() {
  // The values go first, because the button states and thumb places below are worked out from the
  // new group's ends.
  std::swap(Face.Value, OtherFace);
  std::swap(Body.Value, OtherBody);
  Face.SetButtons();
  Body.SetButtons();
  Face.PlaceThumb();
  Body.PlaceThumb();
}

void NewRoleFigure::SelectFirstGroup() {
  // The face value stands for both selectors; choosing the current group again must not swap.
  if (Face.Value < 128) return;
  SwapGroups();
}

void NewRoleFigure::SelectSecondGroup() {
  if (Face.Value >= 128) return;
  SwapGroups();
}

FacePictureRef FacePictureOf(std::uint8_t face) {
  if (face < 128) return {0, face};
  // The second group's indexes start at 1: face 128 gives 1 and face 132 gives 5.
  return {1, face - 127};
}

bool IsValidNameText(std::string_view text) { return IsPrintableGbkText(text); }

// The same walk as every other name check of the game.
bool IsAllowedName(std::string_view text) { return Tqe_StageCtrl::HasOnlyNameCharacters(text); }

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<std::uint8_t>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<std::uint8_t>(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string_view> NewRoleRefusal(std::string_view name, std::string_view nickname,
                                               std::int32_t freePoints,
                                               bool nameOrNicknameDirty) {
  constexpr std::string_view kBadName = "请输入正确玩家姓名及外号"_gbk;
  if (!IsValidNameText(name) || !IsValidNameText(nickname)) return kBadName;
  // Trimming serves this comparison alone; the name itself is not changed.
  if (TrimBlanks(name) == "系统"_gbk) return kBadName;
  if (!IsAllowedName(name)) return kBadName;
  if (nameOrNicknameDirty) return kBadName;
  // Points come last, so a bad name is reported first even while points are left.
  if (freePoints != 0) return "创建角色前,需要把属性点全部分配！"_gbk;
  return std::nullopt;
}

Bytes BuildNewRoleRecord(const NewRoleRecordFields& f) {
  // Each length is stored in a single byte, so a longer text could not be described.
  if (f.name.size() > 255 || f.nickname.size() > 255) {
    throw RangeError("new-character name or nickname longer than 255 bytes");
  }
  Bytes out;
  // The map goes low byte first: 1305 is 0x0519 and becomes 19 05. With a name of 4 bytes and a
  // nickname of 6, the record has 2 + 5 + 7 + 7 + 4 = 25 bytes.
  const auto map = static_cast<std::uint16_t>(f.startMap);
  out.push_back(static_cast<char>(map & 0xFF));
  out.push_back(static_cast<char>(map >> 8));
  out.push_back(static_cast<char>(f.name.size()));
  out.append(f.name);
  out.push_back(static_cast<char>(f.nickname.size()));
  out.append(f.nickname);
  for (std::int32_t v : f.attributes) out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(f.face));
  out.push_back(static_cast<char>(f.body));
  out.push_back(static_cast<char>(f.month));
  out.push_back(static_cast<char>(f.day));
  return out;
}

PopCell MonthCell(int value) {
  // Rows are 18 apart but cells 15 high, so the 3 pixels between them belong to no month.
  const int y = 4 + 18 * (value - 1);
  return {12, y, 28, y + 15, 12, y};
}

PopCell DayCell(int value) {
  // Five days to a row: day 7 is column 1, row 1, with its corner at (35, 37).
  const int c = (value - 1) % 5;
  const int r = (value - 1) / 5;
  const int x = 15 + 20 * c;
  const int y = 17 + 20 * r;
  return {x, y, x + 16, y + 13, x, y};
}

int PopValueAt(int count, PopCell (*cellOf)(int), int x, int y) {
  for (int i = 1; i <= count; ++i) {
    const PopCell c = cellOf(i);
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return i;
  }
  return 0;
}

int MonthAt(int x, int y) { return PopValueAt(kMonthValues, MonthCell, x, y); }
int DayAt(int x, int y) { return PopValueAt(kDayValues, DayCell, x, y); }

Bytes TwoCharNumber(int value) {
  Bytes text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), ' ');
  return text;
}

}  // namespace xv
