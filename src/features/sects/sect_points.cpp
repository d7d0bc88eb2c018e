/*
 * Lets the player spread a sect's free points over ten art values with plus and minus buttons and
 * sends the outcome. Fill sets the stored points and values, from the server's body or from a
 * table of starting values by sect type, and copies them into the working Points and Values that
 * the buttons change. A raise takes one point and a lowering gives one back, never below the
 * stored value. Confirming sends the working figures and closes the window; resetting copies the
 * stored ones back.
 */
#include "features/sects/sect_points.h"

#include <memory>
#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_chat.h"
#include "features/sects/sect_requests.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;
using Values = std::array<std::int16_t, TOds_MyFactionFeature::kArts>;

constexpr std::uint16_t kPointsNameInk = 0x001F;
constexpr std::int32_t kPointsRowStep = 27;

// A founded sect's starting art values by sect type 1..12.
constexpr std::array<Values, TOds_MyFactionFeature::kSectTypes> kPointsStartingValues{{
    {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},
    {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
    {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},
    {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
    {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
    {20, -50, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
    {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},
    {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
}};
constexpr Values kPointsNoValues{};

std::unique_ptr<TOds_MyFactionFeature>& PointsInstance() {
  static std::unique_ptr<TOds_MyFactionFeature> window;
  return window;
}

// The art's row place in the window: arts 1..5 on the left, 6..10 on the right.
std::int32_t PointsArtColumn(int art) { return art <= 5 ? 0 : 145; }
// Arts 1 and 6 share the top row: art 7 lies in the right column at 27 * (6 % 5) = 27 pixels down.
std::int32_t PointsArtRow(int art) { return kPointsRowStep * ((art - 1) % 5); }

}  // namespace

// Types outside 1..12 give ten zeros, so the result can be used without a check.
const Values& SectStartingValues(std::uint8_t type) {
  return type >= 1 && type <= TOds_MyFactionFeature::kSectTypes ? kPointsStartingValues[type - 1u] : kPointsNoValues;
}

TOds_MyFactionFeature::TOds_MyFactionFeature() {
  SetBounds(275, 150, 353, 217);
  Picture = MenuPicture("amuse21");
  FramePicture = MenuPicture("myteam06");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(320, 17, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  for (int art = 1; art <= static_cast<int>(kArts); ++art) {
    const std::int32_t x = 128 + PointsArtColumn(art), y = 30 + PointsArtRow(art);
    Tqe_Button& plus = NewChild<Tqe_Button>();
    plus.SetBounds(x, y, 15, 15);
    plus.Picture = MenuPicture("new005");
    // The number is captured by copy, so each button keeps its own art after the loop moves on.
    plus.OnClick = [this, art] { RaiseArt(art); };
    Tqe_Button& minus = NewChild<Tqe_Button>();
    minus.SetBounds(x + 20, y, 15, 15);
    minus.Picture = MenuPicture("new006");
    minus.OnClick = [this, art] { LowerArt(art); };
    RaiseButtons[static_cast<std::size_t>(art - 1)] = &plus;
    LowerButtons[static_cast<std::size_t>(art - 1)] = &minus;
  }
  OKButton = &NewChild<Tqe_Button>();
  OKButton->SetBounds(206, 170, 48, 20);
  OKButton->Picture = MenuPicture("yes001");
  OKButton->OnClick = [this] { ConfirmPoints(); };
  ResetButton = &NewChild<Tqe_Button>();
  ResetButton->SetBounds(261, 170, 48, 20);
  ResetButton->Picture = MenuPicture("yes002");
  ResetButton->OnClick = [this] { ResetPoints(); };
  Colours.fill(kStoredInk);
  SetVisible(false);
}

// Type 0 reads the figures from the body; another type stands for a sect being founded and uses
// the table, ignoring the body. A body that is too short returns false before anything is changed
// or shown.
bool TOds_MyFactionFeature::Fill(std::uint8_t type, std::string_view body) {
  if (type == 0) {
    if (body.size() < kBodyBytes) return false;
    StoredPoints = static_cast<std::uint8_t>(body[0]);
    // Value k lies at byte 1 + 2k, after the points byte, so art 10 takes bytes 19 and 20. The
    // cast brings back the sign: 0xFFCE becomes -50.
    for (std::size_t k = 0; k < kArts; ++k) StoredValues[k] = static_cast<std::int16_t>(WordOf(body.substr(1 + 2 * k, 2)));
  } else {
    StoredPoints = kFoundingPoints;
    StoredValues = SectStartingValues(type);
  }
  Points = StoredPoints;
  Values = StoredValues;
  Colours.fill(kStoredInk);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  for (int art = 1; art <= static_cast<int>(kArts); ++art) {
    // Nothing has been raised yet, so there is nothing to take back.
    SetLowerVisible(art, false);
    if (Points == 0) SetRaiseVisible(art, false);
  }
  return true;
}

void TOds_MyFactionFeature::SetRaiseVisible(int art, bool visible) {
  if (art >= 1 && art <= static_cast<int>(kArts)) RaiseButtons[static_cast<std::size_t>(art - 1)]->SetVisible(visible);
}
void TOds_MyFactionFeature::SetLowerVisible(int art, bool visible) {
  if (art >= 1 && art <= static_cast<int>(kArts)) LowerButtons[static_cast<std::size_t>(art - 1)]->SetVisible(visible);
}
// Unlike the two setters, these readers don't check the range; art must be 1..10.
bool TOds_MyFactionFeature::RaiseShown(int art) const { return RaiseButtons[static_cast<std::size_t>(art - 1)]->Visible; }
bool TOds_MyFactionFeature::LowerShown(int art) const { return LowerButtons[static_cast<std::size_t>(art - 1)]->Visible; }

// With 3 points and an art stored at -50, one raise gives -49 and 2 points, changes the ink and
// brings up the minus button. Spending the last point hides the plus buttons of all arts, since
// they draw on the same pool.
void TOds_MyFactionFeature::RaiseArt(int art) {
  if (art < 1 || art > static_cast<int>(kArts) || Points == 0) return;
  const auto k = static_cast<std::size_t>(art - 1);
  Values[k] = static_cast<std::int16_t>(Values[k] + 1);
  --Points;
  Colours[k] = kRaisedInk;
  if (Values[k] > StoredValues[k]) SetLowerVisible(art, true);
  if (Points == 0)
    for (int a = 1; a <= static_cast<int>(kArts); ++a) SetRaiseVisible(a, false);
}

void TOds_MyFactionFeature::LowerArt(int art) {
  if (art < 1 || art > static_cast<int>(kArts)) return;
  const auto k = static_cast<std::size_t>(art - 1);
  // The stored value is the floor, so only points spent since the last fill or reset can be taken
  // back.
  if (Values[k] <= StoredValues[k]) return;
  Values[k] = static_cast<std::int16_t>(Values[k] - 1);
  ++Points;
  if (Values[k] == StoredValues[k]) {
    Colours[k] = kStoredInk;
    SetLowerVisible(art, false);
  }
  // A point has just come back, so every art can be raised again, including those whose buttons
  // vanished at zero.
  for (int a = 1; a <= static_cast<int>(kArts); ++a) SetRaiseVisible(a, true);
}

// Same layout as the body Fill reads: the points byte, then ten 16-bit values. The unsigned cast
// keeps the bits of negative values.
Bytes TOds_MyFactionFeature::PointsBody() const {
  Bytes body(1, static_cast<char>(Points));
  for (const std::int16_t v : Values) body += PackWord(static_cast<std::uint16_t>(v));
  return body;
}

void TOds_MyFactionFeature::ConfirmPoints() {
  StoredValues = Values;
  const Bytes body = PointsBody();
  // The points go as a separate argument, so their byte is skipped. The view points into body,
  // which therefore has to be a named local that outlives the call.
  sect::SendSkillPoints(Points, std::string_view(body).substr(1));
  CloseWindow();
}

void TOds_MyFactionFeature::ResetPoints() {
  Points = StoredPoints;
  Values = StoredValues;
  // Reaching zero here means there were no points to begin with, so no art was raised and the
  // buttons and colours are already right.
  if (Points == 0) return;
  for (int art = 1; art <= static_cast<int>(kArts); ++art) {
    SetRaiseVisible(art, true);
    SetLowerVisible(art, false);
    Colours[static_cast<std::size_t>(art - 1)] = kStoredInk;
  }
}

// The holder is emptied first, so a repeated call does nothing. Freeing is queued because the call
// comes from a click handler of a button this window owns.
void TOds_MyFactionFeature::CloseWindow() {
  if (PointsInstance().get() != this) return;
  std::unique_ptr<TOds_MyFactionFeature> gone = std::move(PointsInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, gone.get());
    handler->RemoveWindow(gone.get());
    handler->QueueFree(std::move(gone));
  }
}

// A hidden button doesn't paint itself, so the part of its picture from x 30 to 45 is drawn in its
// place. Button positions are relative to the window, hence the added Left and Top.
void TOds_MyFactionFeature::DrawDisabledButtons() {
  for (std::size_t k = 0; k < kArts; ++k)
    for (const Tqe_Button* b : {RaiseButtons[k], LowerButtons[k]})
      if (!b->Visible) DrawMenuPictureClipped(b->Picture, {30, 0, 45, 15}, Left + b->Left, Top + b->Top, true);
}

void TOds_MyFactionFeature::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // Builds a 58-pixel box from both ends of a wider picture: 50 pixels from its left, then the 18
  // from x 70 to 88 drawn at offset 40, overlapping by 10.
  const auto strip = [this](std::int32_t x, std::int32_t y) {
    DrawMenuPictureClipped(FramePicture, {0, 0, 50, 24}, x, y, true);
    DrawMenuPictureClipped(FramePicture, {70, 0, 88, 24}, x + 40, y, true);
  };
  for (std::int32_t r = 0; r < 5; ++r) {
    strip(Left + 65, Top + 25 + kPointsRowStep * r);
    strip(Left + 210, Top + 25 + kPointsRowStep * r);
  }
  strip(Left + 65, Top + 167);
  const TextLook names = LineLook(kPointsNameInk, 80, 0, 16);
  for (int art = 1; art <= static_cast<int>(kArts); ++art)
    DrawSmallText(Left + 28 + PointsArtColumn(art), Top + 30 + PointsArtRow(art), ArtKindShortNames[art - 1], names);
  DrawSmallText(Left + 28, Top + 172, "点数"_gbk, names);
  DrawDisabledButtons();
  const std::string points = std::to_string(Points);
  DrawSmallText(Left + 110 - 8 * static_cast<std::int32_t>(points.size()), Top + 172, points, LineLook(kStoredInk, 80, 0, 16));
  for (int art = 1; art <= static_cast<int>(kArts); ++art) {
    const std::string v = std::to_string(Values[static_cast<std::size_t>(art - 1)]);
    const std::int32_t right = Left + (art <= 5 ? 110 : 255);
    // Right-aligned at 8 pixels a character: "-50" in the left column starts at 110 - 24 = 86.
    DrawSmallText(right - 8 * static_cast<std::int32_t>(v.size()), Top + 30 + PointsArtRow(art), v,
                  LineLook(Colours[static_cast<std::size_t>(art - 1)], 80, 0, 16));
  }
}

void TOds_MyFactionFeature::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_MyFactionFeature* SectFeatureWindow() { return PointsInstance().get(); }

// A new window starts hidden with no figures loaded; Fill loads them and shows it.
TOds_MyFactionFeature& OpenSectFeatureWindow() {
  if (!PointsInstance()) {
    PointsInstance() = std::make_unique<TOds_MyFactionFeature>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PointsInstance().get());
  }
  return *PointsInstance();
}

// Discards unsent changes. The handler gives up its pointer before the window is freed.
void DestroySectFeatureWindow() {
  if (!PointsInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, PointsInstance().get());
    handler->RemoveWindow(PointsInstance().get());
  }
  PointsInstance().reset();
}

}  // namespace xv
