/*
 * Draws and runs a scrolling pop-up list whose geometry and colours come from one row of a
 * constant table. The owner fills Texts and PageSize first; Show then derives Count, VisibleRows
 * and a valid TopRow, which painting, clicking and scrolling share. The arrow buttons change
 * TopRow and move the thumb to match, while a dragged thumb sets TopRow instead. The last
 * functions keep one shared member form and fill it from a stream of length-prefixed records.
 */
#include "windows/ny_air_light_list.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kAirYellow = 0xFFE0, kAirRed = 0xF800, kAirWhite = 0xFFFF;
constexpr std::array<AirLightLayout, 4> kAirLightLayouts = {{
    {"tnd005", 86, 107, 70, 6, 70, 90, 72, 17, 81, 84, 72, 6, 5, 5, 224, 5, kAirYellow, kAirRed, kAirWhite, kAirYellow},
    {"tnd006", 474, 107, 458, 3, 458, 92, 460, 13, 83, 91, 460, 6, 5, 5, 448, 5, kAirYellow, kAirRed, kAirRed, kAirYellow},
    {"add007", 254, 300, 230, 13, 230, 276, 232, 23, 266, 269, 231, 15, 15, 15, 230, 15, 0x001F, 0x07E0, 0x0841, 0x001F},
    {"alf001", 599, 422, 518, 87, 518, 314, 520, 98, 304, -1, 0, 0, 75, 90, 525, 75, kAirYellow, kAirRed, kAirWhite,
     kAirYellow},
}};
// Index of the "add007" row, the fallback of LayoutNamed; it has to follow that row if the table
// is reordered.
constexpr std::size_t kDropDownLayout = 2;
constexpr std::int32_t kGradesLeft = 90, kGradesTop = 60, kGradesPage = 14;

// The result refers into the constant table, so the Layout reference kept by a list stays valid
// for the whole run.
const AirLightLayout& LayoutNamed(std::string_view name) {
  for (const AirLightLayout& layout : kAirLightLayouts)
    if (layout.picture == name) return layout;
  return kAirLightLayouts[kDropDownLayout];
}

std::unique_ptr<Tny_OrgMemberForm>& MemberFormInstance() {
  static std::unique_ptr<Tny_OrgMemberForm> instance;
  return instance;
}

}  // namespace

Tny_AirLightList::Tny_AirLightList(std::string_view layout) : Layout(LayoutNamed(layout)) {
  SetBounds(0, 0, Layout.width, Layout.height);
  Picture = MenuPicture(Layout.picture);
  TrackPicture = MenuPicture("scr004");
  UpButton = &AddMenuPictureButton(*this, Layout.upX, Layout.upY, 12, 12, "lvr008");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddMenuPictureButton(*this, Layout.downX, Layout.downY, 12, 12, "lvr009");
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(*this, {Layout.thumbX, Layout.thumbMin, 10, 10, Layout.thumbMax}, MenuPicture("scr005"),
                            [this] { ThumbMoved(); }, [this] { PlaceThumb(); });
  // Rewinding TopRow on closing makes the next showing start at the first entry.
  if (Layout.picture == "alf001") {
    auto& close = NewChild<Tqe_CloseButton>();
    close.SetBounds(555, 28, 16, 16);
    close.Picture = MenuPicture("cls002");
    close.OnClick = [this] { TopRow = 0; };
    CloseButton = &close;
  }
}

// PageSize and Texts must be set before this call. With 20 texts and a page of 14, VisibleRows is
// 14 and TopRow may reach 6. Count is a snapshot: texts added later are not listed until Show runs
// again.
void Tny_AirLightList::Show(std::uint8_t mode) {
  Mode = mode;
  Count = static_cast<std::int32_t>(Texts.size());
  VisibleRows = std::min(PageSize, Count);
  // The pop-up is shown again for lists of other lengths: a top row kept from a longer list
  // would leave the first rows out of view and the thumb below its track.
  TopRow = std::clamp(TopRow, 0, std::max(0, Count - PageSize));
  PlaceThumb();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, nullptr);
    handler->QueueShow(this);
  }
}

void Tny_AirLightList::Hide() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(this);
}

void Tny_AirLightList::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

// When the texts fit on one page the bound is zero or negative, so TopRow stays at 0.
void Tny_AirLightList::ScrollDown() {
  if (TopRow < Count - PageSize) ++TopRow;
  PlaceThumb();
}

// Maps the thumb's travel to the first visible entry, rounding down. In "alf001" the travel is 304
// - 98 = 206; with 20 entries, 14 a page, a thumb at 201 gives 103 * 6 / 206 = 3.
void Tny_AirLightList::ThumbMoved() {
  if (PageSize < Count)
    TopRow = (Thumb->Top - Layout.thumbMin) * (Count - PageSize) / (Layout.thumbMax - Layout.thumbMin);
}

// The reverse of ThumbMoved: TopRow 3 of 6 gives 98 + 206 * 3 / 6 = 201. The first test also keeps
// the divisor Count - PageSize from being zero.
void Tny_AirLightList::PlaceThumb() {
  Thumb->SetTop(PageSize >= Count ? Layout.thumbMin
                                  : Layout.thumbMin + (Layout.thumbMax - Layout.thumbMin) * TopRow / (Count - PageSize));
}

// Takes screen coordinates. Rows are 16 high but 17 apart, so the pixel between two rows belongs
// to neither: with the form's top at 60 and rowY 90, the first row covers 150..165 and the second
// starts at 167.
std::int32_t Tny_AirLightList::EntryAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < VisibleRows && TopRow + i < Count; ++i) {
    const std::int32_t top = Top + Layout.rowY + kRowStep * i;
    if (x >= Left + Layout.clickLeft && x < Left + Layout.hotRight && y >= top && y < top + kRowHeight) return TopRow + i;
  }
  return -1;
}

void Tny_AirLightList::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (Layout.trackRows >= 0)
    DrawMenuPictureClipped(TrackPicture, {0, 0, 16, Layout.trackRows + 1}, Left + Layout.trackX, Top + Layout.trackY, true);
}

void Tny_AirLightList::PaintList(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = 0; i < VisibleRows && TopRow + i < Count; ++i) {
    const auto entry = static_cast<std::size_t>(TopRow + i);
    const std::int32_t x = Left + Layout.rowX, y = Top + Layout.rowY + kRowStep * i;
    const bool hover = mx >= x && mx < Left + Layout.hotRight && my >= y && my < y + kRowHeight;
    // "tnd005" wraps at a fixed width, a little wider under the mouse; the other layouts get 17
    // per byte of text, so ten bytes give 170.
    const std::int32_t wrap = Layout.picture == "tnd005" ? (hover ? 144 : 128) : kRowStep * static_cast<std::int32_t>(Texts[entry].size());
    const TextLook look = hover ? LineLook(Layout.hoverInk, wrap, Layout.hoverBack, kRowStep)
                                : LineLook(TopRow + i == Selected ? Layout.selectedInk : Layout.ink, wrap, 0, kRowStep);
    DrawSmallText(x, y, Texts[entry], look);
    // Statuses may be shorter than Texts; rows past its end are drawn without one.
    if (ShowStatus && Layout.picture == "add007" && entry < Statuses.size())
      DrawSmallText(Left + 150, y, Statuses[entry], look);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  // The base pass comes last, so the child buttons are painted over the background and not under
  // it.
  Tqe_Form::PaintAndHitTest(handler);
}

void Tny_AirLightList::PaintAndHitTest(PaintHandler& handler) { PaintList(handler); }

// The index passed on counts from the start of Texts, not from the first visible row. Selected is
// updated before the callback, so the owner already sees the new choice.
void Tny_AirLightList::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t entry = EntryAt(x, y);
  if (entry < 0) return;
  Selected = entry;
  if (OnPick) OnPick(Mode, entry);
}

void Tny_OrgMemberForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  static constexpr std::string_view kTitle = "组 织 成 员 名 单"_gbk;
  DrawLargeText(Left + 184, Top + 40, kTitle,
                {kAirYellow, 0, 24 * static_cast<std::int32_t>(kTitle.size()), 20, true, 1});
  PaintList(handler);
}

Tny_OrgMemberForm* OrgMemberForm() { return MemberFormInstance().get(); }

void DestroyOrgMemberForm() {
  if (!MemberFormInstance()) return;
  // The handler has to drop its pointer before the form is destroyed, or it would be left with a
  // dangling one.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(MemberFormInstance().get());
  MemberFormInstance().reset();
}

// "第" takes two bytes in GBK, so byte 2 is the first digit. Grade 10 therefore ranks with grade 1,
// ahead of grade 2. Lines too short to have that byte count as 0 and come first. Equal digits can
// change places: 2a, 2b, 1 becomes 1, 2b, 2a, so a stable sort would give another order.
void SortGradeLines(std::vector<Bytes>& lines) {
  const auto digit = [](const Bytes& line) { return line.size() > 2 ? static_cast<std::uint8_t>(line[2]) : 0; };
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      if (digit(lines[j]) < digit(lines[i])) std::swap(lines[i], lines[j]);
}

// Walks the records by their own lengths. The bytes 3, 2, 'a', 'b' give the line "第3位阶  ab" and
// move the position on by 4. An empty body shows an empty list.
void ShowOrgGrades(std::string_view body) {
  if (!MemberFormInstance()) {
    MemberFormInstance() = std::make_unique<Tny_OrgMemberForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(MemberFormInstance().get());
  }
  Tny_OrgMemberForm& form = *MemberFormInstance();
  form.SetTop(kGradesTop);
  form.SetLeft(kGradesLeft);
  form.Texts.clear();
  std::size_t at = 0;
  while (at < body.size()) {
    const auto grade = static_cast<std::uint8_t>(body[at]);
    // A lone grade byte without its length is dropped. Past this test at + 2 is at most the body's
    // size, so substr cannot throw and merely shortens a cut text.
    if (at + 1 >= body.size()) break;
    // The unsigned cast keeps lengths above 127 from turning negative.
    const std::size_t length = static_cast<std::uint8_t>(body[at + 1]);
    const std::string_view text = body.substr(at + 2, length);
    form.Texts.push_back(Bytes("第"_gbk) + std::to_string(grade) + Bytes("位阶"_gbk) + "  " + Bytes(text));
    at += 2 + length;
  }
  SortGradeLines(form.Texts);
  // Set before Show, which works out the visible rows and the scroll limit from it.
  form.PageSize = kGradesPage;
  form.Show(Tny_AirLightList::kOrgMembers);
}

}  // namespace xv
