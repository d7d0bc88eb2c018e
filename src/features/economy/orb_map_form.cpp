/*
 * Turns a map number and a position inside that map into a point on one of four region pictures,
 * and paints an 800 by 600 view of that picture with marks on it. A map number splits into a group
 * (number / 100) and a number within it (number % 100); the row strings, expanded once into lookup
 * arrays, lead from there to a point. Showing the map places the own man first, because that sets
 * the region and the view's origin, and the other marks are kept only when they fall in the same
 * region. Marks are stored in region pixels and the origin is subtracted when they are drawn, so
 * scrolling leaves them untouched.
 */
#include "features/economy/orb_map_form.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "screens/screen_drawing.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// Larger than any row number in the tables, so it can stand for a map number that has no point.
constexpr std::uint8_t kNoRow = 0xFF;
constexpr std::int32_t kMarkSide = 12;
constexpr std::int32_t kScrollStepX = 80, kScrollStepY = 60;
// Map pixels to region pixels: 0.10625 = 17 / 160, kept whole so that halves round exactly.
constexpr std::int64_t kScaleNumerator = 17, kScaleDenominator = 160;

// A fixed point stands for the whole map, wherever the man is on it. Otherwise x and y are where
// the map's own origin lies in the region picture, and the scaled position is added.
struct PointRow {
  std::int16_t x, y;
  bool fixed;
};

// The size must be the picture's own in pixels: Scroll stops the view at these edges.
struct RegionLook {
  const char* picture;
  std::int32_t width, height;
};
// Indexed by region - 1, so region 0 (no spot) must be sorted out before the lookup.
constexpr RegionLook kRegions[] = {{"SMap002", 1374, 600}, {"SMap003", 820, 600}, {"SMap004", 1100, 650}, {"SMap005", 1374, 600}};

// The position in this array is the row number used in kGroup13Rows. A point inserted in the
// middle shifts the maps of every later row; the other three groups work the same way.
constexpr PointRow kGroup13Points[] = {
    {40, 355, true},   {28, 259, false},  {311, 183, false}, {594, 280, false}, {310, 376, false}, {56, 83, false},
    {879, 328, false}, {1102, 218, false}, {1230, 230, true}, {760, 310, true},  {1322, 258, true}, {805, 330, true},
    {70, 110, true},   {220, 270, true},  {255, 110, true},  {110, 170, true},  {560, 215, true},  {365, 390, true},
    {65, 310, true},   {450, 210, true},  {700, 300, true},  {75, 180, true},   {260, 255, true},  {760, 375, true}};
constexpr PointRow kGroup28Points[] = {
    {24, 402, true},  {6, 48, false},   {518, 424, false}, {592, 205, false}, {470, 50, true},  {46, 90, true},
    {777, 260, true}, {415, 365, true}, {143, 318, true},  {300, 190, true},  {660, 435, true}, {385, 232, true},
    {13, 267, true},  {182, 237, true}, {133, 224, true},  {464, 156, true},  {239, 250, true}, {510, 305, true}};
constexpr PointRow kGroup33Points[] = {
    {787, 483, true}, {537, 350, false}, {272, 262, false}, {8, 298, false},  {253, 447, false}, {510, 153, false},
    {214, 22, false}, {701, 207, false}, {871, 133, false}, {762, 419, true}, {368, 580, true},  {293, 279, true},
    {313, 362, true}, {227, 304, true},  {388, 468, true},  {60, 361, true},  {118, 320, true},  {711, 405, true},
    {282, 83, true},  {1000, 176, true}, {121, 447, true},  {76, 426, true},  {36, 413, true},   {283, 577, true}};
constexpr PointRow kGroup81Points[] = {
    {900, 440, true},  {544, 280, false}, {842, 203, false}, {304, 388, false}, {284, 173, false}, {1072, 104, false},
    {51, 109, false},  {103, 127, true},  {451, 213, true},  {665, 308, true},  {363, 418, true},  {335, 281, true},
    {1267, 132, true}, {446, 418, true},  {945, 225, true},  {804, 357, true},  {731, 304, true},  {972, 292, true},
    {329, 187, true},  {1157, 153, true}, {1113, 170, true}, {1239, 206, true}, {535, 500, true},  {92, 206, true}};
constexpr PointRow kGroup0Map8Point{16, 366, true};
// Row 21 of kGroup81Points, {1239, 206}, serves maps 8204 and 8205 as well as 8130 and 8149. It
// has to follow if that array is reordered.
constexpr std::uint8_t kGroup82SharedRow = 21;

// Each group's map numbers by row: "row:numbers;" with ranges a-b.
constexpr std::string_view kGroup13Rows =
    "0:0,45,47,67;1:1,51,52;2:2;3:3,48,49;4:4;5:5;6:6;7:7,64;8:8,27-29,36,37;"
    "9:9,10,34,35,40,41,46,50,53-55,60,65,66;10:22-26,30,42,44,56;11:11;12:12;13:13;14:14;15:15;16:16;17:17;"
    "18:18,38;19:19,61,68;20:20;21:21;22:33;23:62,63";
constexpr std::string_view kGroup28Rows =
    "0:0,77,81,90;1:1;2:2;3:3;4:6-11,37,40,51-70;5:4,76,80,88;6:5,71,72,74,87,89,92;"
    "7:22,23,34,38,39,41-48,73,78,79,82,91;8:24;9:25;10:26;11:27;12:12,28,35,36,75;13:13,29;"
    "14:14,30,49,83,84,86;15:15,31,50;16:16,32,93;17:17,33";
constexpr std::string_view kGroup33Rows =
    "0:0;1:1;2:2;3:3;4:4;5:5;6:6,51,52,61;7:7;8:8;9:9,10,47,49,64-67;10:20,21,36,50;11:11;12:12;13:13;14:14;"
    "15:15;16:16;17:17;18:18,48,53-58,62;19:19,22,59,60,63;23:23";
constexpr std::string_view kGroup81Rows =
    "0:0,52,82,83;1:1,53;2:2,54;3:3,55;4:4,50,51,56;5:5,57;6:6,32-35,58;7:7-10,15,39,59,63,85;"
    "8:11-14,60-62,69-71,84;9:16,17,36,37,41-43,45-48,64-68,74,86-89,93,94,96;10:18;11:20;12:21,80,81,98;"
    "13:22;14:23,75;15:24;16:25;17:26,72;18:27,90;19:19,28,40;20:29,44;21:30,49;22:38;23:31";

using RowsByNumber = std::array<std::uint8_t, 100>;

// Leaves `at` on the first character that is not a digit. Without a digit it returns 0 and does
// not move.
std::uint32_t ReadNumber(std::string_view text, std::size_t& at) {
  std::uint32_t v = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') v = v * 10 + static_cast<std::uint32_t>(text[at++] - '0');
  return v;
}

// Expands a row string into one row per map number. From "10:22-26,30;" the entries 22 to 26 and
// 30 become 10, and numbers that are not listed keep kNoRow.
RowsByNumber RowsOf(std::string_view text) {
  RowsByNumber rows;
  rows.fill(kNoRow);
  std::size_t at = 0;
  while (at < text.size()) {
    const auto row = static_cast<std::uint8_t>(ReadNumber(text, at));
    ++at;  // ':'
    // Only digits, '-' and ',' move this loop forward, so a row's list must hold nothing else, not
    // even a space.
    while (at < text.size() && text[at] != ';') {
      const std::uint32_t first = ReadNumber(text, at);
      std::uint32_t last = first;
      // A single number is a range of one; with a '-' the end is read from just behind it.
      if (at < text.size() && text[at] == '-') last = ReadNumber(text, ++at);
      // The second condition keeps a range that runs past 99 inside the array.
      for (std::uint32_t n = first; n <= last && n < rows.size(); ++n) rows[n] = row;
      if (at < text.size() && text[at] == ',') ++at;
    }
    ++at;  // ';'
  }
  return rows;
}

// Ties a group's points to its row string; the two must be changed together. `region` counts from
// 1.
struct GroupTable {
  std::uint16_t group;
  std::uint8_t region;
  const PointRow* points;
  std::size_t pointCount;
  std::string_view rows;
};
constexpr GroupTable kGroups[] = {{13, 1, kGroup13Points, std::size(kGroup13Points), kGroup13Rows},
                                  {28, 2, kGroup28Points, std::size(kGroup28Points), kGroup28Rows},
                                  {33, 3, kGroup33Points, std::size(kGroup33Points), kGroup33Rows},
                                  {81, 4, kGroup81Points, std::size(kGroup81Points), kGroup81Rows}};

// Takes the position in kGroups, not the group number. The strings are parsed on the first call
// and the arrays are kept for the rest of the run.
const RowsByNumber& RowsOfGroup(std::size_t index) {
  static const std::array<RowsByNumber, std::size(kGroups)> rows = [] {
    std::array<RowsByNumber, std::size(kGroups)> all{};
    for (std::size_t i = 0; i < std::size(kGroups); ++i) all[i] = RowsOf(kGroups[i].rows);
    return all;
  }();
  return rows[index];
}

// x * 17 / 160 rounded to the nearest whole number, halves to the even neighbour.
std::int32_t Scaled(std::int32_t v) {
  // 80 gives 1360 = 8 * 160 + 80, an exact half, and stays at the even 8; 240 gives 4080 = 25 *
  // 160 + 80 and goes up to 26. The 64-bit product cannot overflow for any 32-bit input.
  const std::int64_t n = static_cast<std::int64_t>(v) * kScaleNumerator;
  std::int64_t q = n / kScaleDenominator, r = n % kScaleDenominator;
  // Division truncates toward zero, so a negative remainder is moved into 0..159 and the quotient
  // down by one. The rounding below then works alike for both signs: -80 becomes -9 with remainder
  // 80 and ends at -8.
  if (r < 0) {
    r += kScaleDenominator;
    --q;
  }
  if (r * 2 > kScaleDenominator || (r * 2 == kScaleDenominator && (q & 1) != 0)) ++q;
  return static_cast<std::int32_t>(q);
}

bool NumberIn(std::uint32_t n, std::initializer_list<std::uint32_t> set) {
  for (const std::uint32_t v : set)
    if (v == n) return true;
  return false;
}

std::unique_ptr<TOrb_MapForm>& OrbMapInstance() {
  static std::unique_ptr<TOrb_MapForm> form;
  return form;
}

const Tqe_Man* OrbMapOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// `at` is in region pixels; taking off the form's origin gives the window position. `sourceX`
// chooses which 12-pixel square of the mark's picture is drawn.
void DrawMarkFrom(std::int32_t picture, std::int32_t sourceX, RegionPoint at, const TOrb_MapForm& form) {
  DrawMenuPictureClipped(picture, {sourceX, 0, sourceX + kMarkSide, kMarkSide}, at.x - form.OriginX, at.y - form.OriginY,
                         true);
}

}  // namespace

TOrb_MapForm::TOrb_MapForm() {
  SetBounds(0, 0, kWidth, kHeight);
  FramePicture = MenuPicture("SMap001");
  OwnMarkPicture = MenuPicture("inf005");
  ReportedMarkPicture = MenuPicture("inf006");
  LookedUpMarkPicture = MenuPicture("fpoint");
  struct ButtonPlace {
    const char* picture;
    std::int32_t left, top;
  };
  // The order fixes the ids 1 to 4 given below, which Scroll reads as left, right, up and down.
  static constexpr ButtonPlace kButtons[] = {{"map011", 25, 287}, {"map012", 750, 287}, {"map013", 387, 25}, {"map014", 387, 550}};
  for (std::size_t i = 0; i < ScrollButtons.size(); ++i) {
    auto& button = NewChild<TOrb_AddButton>();
    button.Picture = MenuPicture(kButtons[i].picture);
    button.SetBounds(kButtons[i].left, kButtons[i].top, 25, 25);
    button.Id = static_cast<std::int32_t>(i + 1);
    button.OnPressId = [this](Tqe_GrBasic*, std::int32_t id) { Scroll(id); };
    ScrollButtons[i] = &button;
  }
  // Without a scene the draw is 1, so the marks show steadily instead of blinking.
  BlinkDraw = [] {
    Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr ? scene->Random(2) : 1u;
  };
  SetVisible(false);
}

// Used to filter reported positions before they are placed. The numbers are kept apart from the
// row strings that Place reads, so a map added to one needs a look at the other, and callers still
// compare the region they get.
bool TOrb_MapForm::IsOnWorldMap(std::uint16_t mapId) {
  const std::uint32_t g = mapId / 100, n = mapId % 100;
  switch (g) {
    case 0: return n == 8;
    case 13: return n <= 68 && !NumberIn(n, {31, 32, 39, 43, 57, 58, 59});
    case 28: return n <= 93 && !(n >= 12 && n <= 21) && n != 85;
    case 33: return n <= 67 && !(n >= 39 && n <= 46);
    case 81: return !NumberIn(n, {19, 73, 76, 77, 78, 79, 91, 92, 95, 97, 99});
    case 82: return n == 4 || n == 5;
    default: return false;
  }
}

// Region 0 is returned for a map without a point. Example: map 1301 at (800, 400) uses row 1, {28,
// 259}, not fixed; 800 scales to 85 and 400 to 42 (42.5 to the even side), giving (113, 301) in
// region 1.
WorldMapSpot TOrb_MapForm::Place(std::uint16_t mapId, std::int32_t x, std::int32_t y) {
  const std::uint32_t g = mapId / 100, n = mapId % 100;
  const PointRow* row = nullptr;
  std::uint8_t region = 0;
  if (g == 0 && n == 8) {
    row = &kGroup0Map8Point;
    region = 2;
  } else if (g == 82 && (n == 4 || n == 5)) {
    row = &kGroup81Points[kGroup82SharedRow];
    region = 4;
  } else {
    for (std::size_t i = 0; i < std::size(kGroups); ++i) {
      if (kGroups[i].group != g) continue;
      const std::uint8_t r = RowsOfGroup(i)[n];
      if (r != kNoRow && r < kGroups[i].pointCount) {
        row = &kGroups[i].points[r];
        region = kGroups[i].region;
      }
    }
  }
  if (row == nullptr) return {};
  WorldMapSpot spot{{row->x, row->y}, region};
  if (!row->fixed) {
    spot.point.x += Scaled(x);
    spot.point.y += Scaled(y);
  }
  return spot;
}

// A map without a spot leaves the shown region and origin as they were. The centred origin may lie
// outside the picture: (113, 301) gives (-287, 1), which Scroll later pulls back to (0, 0).
WorldMapSpot TOrb_MapForm::Locate(std::uint8_t mode, std::uint16_t mapId, std::int32_t x, std::int32_t y) {
  const WorldMapSpot spot = Place(mapId, x, y);
  if (mode == 1 && spot.region != 0) {
    const RegionLook& look = kRegions[spot.region - 1];
    RegionPicture = MenuPicture(look.picture);
    RegionWidth = look.width;
    RegionHeight = look.height;
    OriginX = spot.point.x - kWidth / 2;
    OriginY = spot.point.y - kHeight / 2;
  }
  return spot;
}

// Any direction outside 1..4 moves nothing and only brings the origin back inside the picture. On
// the 820-pixel-wide region a step right from 0 reaches 80, and 80 + 800 passes the edge, so the
// origin becomes 20.
void TOrb_MapForm::Scroll(std::int32_t direction) {
  switch (direction) {
    case 1: OriginX -= kScrollStepX; break;
    case 2: OriginX += kScrollStepX; break;
    case 3: OriginY -= kScrollStepY; break;
    case 4: OriginY += kScrollStepY; break;
    default: break;
  }
  if (OriginX <= 0) OriginX = 0;
  else if (OriginX + kWidth >= RegionWidth) OriginX = RegionWidth - kWidth;
  if (OriginY <= 0) OriginY = 0;
  else if (OriginY + kHeight >= RegionHeight) OriginY = RegionHeight - kHeight;
}

void TOrb_MapForm::ShowWorldMap() {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(this);
  SetVisible(true);
  // Without an own man the former view, mark and region stay in use.
  if (const Tqe_Man* own = OrbMapOwnMan()) {
    const WorldMapSpot spot = Locate(1, own->MapId, own->GetX(), own->GetY());
    OwnMark = spot.point;
    OwnRegion = spot.region;
  }
  LookedUpMark = {};
  const MapFormPorts& ports = MapFormPortSet();
  if (const std::optional<FoundPlayerRecord> found = ports.foundPlayer ? ports.foundPlayer() : std::nullopt;
      found && found->mapId != 0 && IsOnWorldMap(found->mapId)) {
    const WorldMapSpot spot = Locate(2, found->mapId, found->x, found->y);
    // A point of another region would appear at a meaningless place on the shown picture, so it is
    // dropped.
    if (spot.region == OwnRegion) LookedUpMark = spot.point;
  }
  UpdateMemberMarks();
  // Direction 0 just clamps the origin that Locate centred on the own man.
  Scroll(0);
}

// Relies on OwnRegion, which ShowWorldMap sets before calling this. Mark i here belongs to mark i
// of the area map, so a skipped one leaves a gap and the rest do not move up.
void TOrb_MapForm::UpdateMemberMarks() {
  const TVex_MapForm* area = MapForm();
  const std::size_t count = area != nullptr ? std::min<std::size_t>(area->MarkCount, ReportedMarks.size()) : 0;
  // A position the server no longer reports keeps no mark.
  ReportedMarks.fill({});
  for (std::size_t i = 0; i < count; ++i) {
    const MapMark& mark = area->Marks[i];
    if (mark.MapId == 0 || !IsOnWorldMap(mark.MapId)) continue;
    const WorldMapSpot spot = Locate(2, mark.MapId, mark.X, mark.Y);
    if (spot.region == OwnRegion) ReportedMarks[i] = spot.point;
  }
}

void TOrb_MapForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPictureClipped(RegionPicture, {OriginX, OriginY, OriginX + kWidth, OriginY + kHeight}, 0, 0, false);
  DrawMenuPicture(FramePicture, 0, 0, true);
  // One draw per frame decides for all marks, so they blink together.
  if (BlinkDraw && BlinkDraw() == 1) {
    if (const Tqe_Man* own = OrbMapOwnMan()) {
      // Mode 2 lets the mark follow the walking man while the view stays where the player scrolled
      // it.
      OwnMark = Locate(2, own->MapId, own->GetX(), own->GetY()).point;
      DrawMarkFrom(OwnMarkPicture, kMarkSide, OwnMark, *this);
    }
    // A zero in either coordinate means no mark, which is why cleared entries are simply {}.
    for (const RegionPoint& mark : ReportedMarks)
      if (mark.x != 0 && mark.y != 0) DrawMarkFrom(ReportedMarkPicture, kMarkSide, mark, *this);
    if (LookedUpMark.x != 0 && LookedUpMark.y != 0) DrawMarkFrom(LookedUpMarkPicture, 0, LookedUpMark, *this);
  }
  handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOrb_MapForm* OrbMapForm() { return OrbMapInstance().get(); }

TOrb_MapForm& EnsureOrbMapForm() {
  std::unique_ptr<TOrb_MapForm>& form = OrbMapInstance();
  if (!form) {
    form = std::make_unique<TOrb_MapForm>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(form.get());
  }
  return *form;
}

// The window leaves the menu handler before it is destroyed, so the handler is not left holding a
// dead pointer.
void FreeOrbMapForm() {
  std::unique_ptr<TOrb_MapForm>& form = OrbMapInstance();
  if (!form) return;
  if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(form.get());
  form.reset();
}

}  // namespace xv
