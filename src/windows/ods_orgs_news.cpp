/*
 * Turns a fixed-size war record into two parallel columns, Names and States, and draws them as a
 * scrolled list. One window exists at a time, held by NewsInstance: OpenOrgsNews replaces it,
 * registers it with the menu handler and then calls ShowNews, which fills the columns and takes
 * focus and the modal state. Scrolling and the thumb meet in TopRow, from which both painting and
 * clicks work out the row under a given line. Close and DestroyOrgsNews both end the window, the
 * first through the handler's free queue, the second at once.
 */
#include "windows/ods_orgs_news.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/game_calendar.h"

namespace xv {
namespace {

using namespace xv::literals;

// Record layout: 30 ally slots of 21 bytes fill 0 to 629, three war names of 23 bytes start at
// 630, and the war's end stands at 630 + 3 * 23 = 699 as four bytes, which makes up the 703 of
// kRecordBytes.
constexpr std::size_t kAllies = 30, kAllyRoom = 21, kNameRoom = 23, kNamesAt = 630;
constexpr std::int32_t kNewsRowStep = 20, kNewsRowsLeft = 80, kNewsStatesLeft = 312, kNewsRowsTop = 110;
constexpr std::uint16_t kNewsYellow = 0xFFE0, kNewsRed = 0xF800, kNewsWhite = 0xFFFF;
constexpr std::size_t kEndAt = kNamesAt + 3 * kNameRoom;
constexpr std::string_view kEndTail = "，战争结束时间："_gbk;
constexpr std::string_view kOpen = "(", kClose = ")", kGap = "_", kTo = "向"_gbk, kDeclare = "宣战"_gbk,
                           kDeclaredOn = "被宣战"_gbk, kAskHelp = "求援"_gbk, kWeDeclare = "本组织向"_gbk,
                           kWhile = "而"_gbk, kOnUs = "我方宣战"_gbk, kHelpFromUs = "我方求援"_gbk;

// Owns the one window; empty while none is open. The window leaves this holder before it is queued
// for freeing, so OrgsNewsWindow stops returning it at once.
std::unique_ptr<TOds_OrgsNews>& NewsInstance() {
  static std::unique_ptr<TOds_OrgsNews> instance;
  return instance;
}

// A length-prefixed name of the record.
Bytes NewsName(std::string_view record, std::size_t at, std::size_t room) {
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(record[at]), room - 1);
  return Bytes(record.substr(at + 1, n));
}

// Joins the pieces one by one, cutting the text to its limit (on a character) after each piece
// joined to the first.
Bytes JoinCut(std::initializer_list<std::string_view> pieces, std::initializer_list<std::size_t> limits) {
  Bytes out;
  auto limit = limits.begin();
  bool first = true;
  for (std::string_view piece : pieces) {
    out += piece;
    if (!first && limit != limits.end()) out = CutOnCharacter(out, *limit++);
    first = false;
  }
  return out;
}

void NewsText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, 192, back, 16));
}

}  // namespace

TOds_OrgsNews::TOds_OrgsNews() {
  SetBounds(105, 65, 599, 422);
  Picture = MenuPicture("alf001");
  TitlePicture = LetteredPicture("alf004");
  TrackPicture = MenuPicture("scr004");
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(555, 27, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [this] { Close(); };
  CloseButton = &close;
  UpButton = &AddMenuPictureButton(*this, 519, 87, 12, 12, "scr007");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddMenuPictureButton(*this, 519, 316, 12, 12, "scr008");
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(*this, {520, kThumbTop, 10, 10, kThumbBottom}, MenuPicture("scr005"), [this] { ThumbMoved(); },
                            [this] { PlaceThumb(); });
  SetVisible(false);
}

// Counts in quarters: 8 to a double hour, 96 to a day, 2880 to a month of 30 days, 34560 to a
// year, and the year itself is dropped. 2980 leaves 100 after the month, then 4 after the day:
// month 2, day 2, double hour 0, quarter 4.
Bytes TOds_OrgsNews::GameTimeText(std::int32_t time) {
  if (time == 0) return {};
  const std::int32_t year = time % 34560, day = year % 2880, quarter = day % 96;
  return Bytes(std::to_string(year / 2880 + 1)) + Bytes("月"_gbk) + std::to_string(day / 96 + 1) + Bytes("日"_gbk) +
         Bytes(DoubleHourName(static_cast<std::uint32_t>(quarter / 8))) + Bytes("时"_gbk) + std::to_string(quarter % 8) +
         Bytes("刻"_gbk);
}

void TOds_OrgsNews::ShowNews(std::string_view record, std::string_view ownOrg) {
  // Cut and then zero-filled to 703 bytes, so the fixed offsets below stay in range for a short
  // body, and missing names read as empty.
  Record = Bytes(record.substr(0, kRecordBytes));
  Record.resize(kRecordBytes, '\0');
  const std::string_view r(Record);
  const std::int32_t end = DWordOf(r.substr(kEndAt, 4));
  // With an end time of 0 the label stays but no date follows it.
  Bytes tail(kEndTail);
  tail += GameTimeText(end);
  const Bytes a = NewsName(r, kNamesAt, kNameRoom), b = NewsName(r, kNamesAt + kNameRoom, kNameRoom),
              c = NewsName(r, kNamesAt + 2 * kNameRoom, kNameRoom);
  Names.clear();
  States.clear();
  Bytes row, state;
  const std::string_view open = kOpen, close = kClose, gap = kGap, to = kTo;
  // The first name declared war on the second, and the third, if present, was asked for help by
  // the second. The branch picks the wording for the own side: the row names the other party with
  // its tag. If no name matches, or the first is empty, there is no war row and allies start the
  // list.
  if (!a.empty() && a == ownOrg) {
    row = JoinCut({b, open, kDeclaredOn, close}, {21, 27, 28});
    state = JoinCut({kWeDeclare, b, kDeclare}, {28, 32});
    if (!c.empty()) state = JoinCut({state, gap, kWhile, b, to, c, kAskHelp}, {33, 35, 55, 57, 77, 81});
  } else if (!a.empty() && b == ownOrg) {
    row = JoinCut({a, open, kDeclare, close}, {21, 25, 26});
    state = JoinCut({a, to, kOnUs}, {22, 30});
    if (!c.empty()) state = JoinCut({state, gap, kWeDeclare, c, kAskHelp}, {31, 39, 59, 63});
  } else if (!a.empty() && c == ownOrg) {
    row = JoinCut({a, open, kAskHelp, close}, {21, 25, 26});
    state = JoinCut({a, to, b, kDeclare, gap, b, to, kHelpFromUs}, {22, 42, 46, 47, 67, 69, 77});
  }
  if (!row.empty()) {
    Names.push_back(row);
    States.push_back(state + tail);
    const std::size_t n = States.back().size();
    // A status gets one blank row for each further 24 bytes begun, up to three, to keep the ally
    // rows clear of a long text: 60 bytes give two. Both columns get the blanks, because a row
    // index is used for Names and States alike.
    const int blanks = n >= 73 ? 3 : n >= 49 ? 2 : n >= 25 ? 1 : 0;
    for (int k = 0; k < blanks; ++k) {
      Names.emplace_back();
      States.emplace_back();
    }
  }
  for (std::size_t k = 0; k < kAllies; ++k) {
    const Bytes ally = NewsName(r, k * kAllyRoom, kAllyRoom);
    // Empty slots may lie between used ones; skipping them closes the gaps in the list.
    if (ally.empty()) continue;
    Names.push_back(ally);
    States.emplace_back("结盟"_gbk);
  }
  TotalRows = static_cast<std::int32_t>(Names.size());
  // From the top of the list, 5 rows draw 5 and 20 rows draw 11. Scrolling needn't recompute this,
  // as it happens only with more than 11 rows and stops at the last full page.
  DrawnRows = TotalRows < TopRow + kShownRows ? TotalRows : kShownRows;
  PlaceThumb();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_OrgsNews::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void TOds_OrgsNews::ScrollDown() {
  // With 11 rows or fewer the right side is 0 or less, so TopRow stays at 0.
  if (TopRow < TotalRows - kShownRows) ++TopRow;
  PlaceThumb();
}

void TOds_OrgsNews::ThumbMoved() {
  // The inverse of PlaceThumb over a travel of 205 pixels. With 21 rows there are 10 steps: a
  // thumb at 182 gives 82 * 10 / 205 = 4.
  if (TotalRows > kShownRows) TopRow = (Thumb->Top - kThumbTop) * (TotalRows - kShownRows) / (kThumbBottom - kThumbTop);
}

void TOds_OrgsNews::PlaceThumb() {
  // A list that fits is tested first, which also keeps the divisor above 0. With 21 rows and
  // TopRow 4 the thumb goes to 100 + 205 * 4 / 10 = 182.
  Thumb->SetTop(TotalRows <= kShownRows ? kThumbTop
                                        : kThumbTop + (kThumbBottom - kThumbTop) * TopRow / (TotalRows - kShownRows));
}

void TOds_OrgsNews::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  DrawMenuPicture(TitlePicture, Left + 121, Top + 26, true);
  DrawSmallText(Left + 80, Top + 90, "---------组织名称---------"_gbk, LineLook(kNewsYellow, 300, 0, 16));
  DrawSmallText(Left + 312, Top + 90, "----------状态----------"_gbk, LineLook(kNewsYellow, 300, 0, 16));
}

void TOds_OrgsNews::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = 0; i < DrawnRows && TopRow + i < TotalRows; ++i) {
    const auto row = static_cast<std::size_t>(TopRow + i);
    const std::int32_t y = Top + kNewsRowsTop + kNewsRowStep * i;
    const bool hover = mx >= Left + kNewsRowsLeft && mx <= Left + 504 && my >= y && my < y + 16;
    // The mark is an index into the whole list, so it moves with its row when the list scrolls. A
    // marked row changes only its ink; the red ground is for the row under the mouse.
    const bool marked = TopRow + i == MarkedRow;
    const std::uint16_t ink = hover || marked ? kNewsYellow : kNewsWhite;
    const std::uint16_t back = hover ? kNewsRed : 0;
    NewsText(Left + kNewsRowsLeft, y, Names[row], ink, back);
    NewsText(Left + kNewsStatesLeft, y, States[row], ink, back);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_OrgsNews::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Rows are 16 pixels high in steps of 20, so a click in the gap between two marks nothing.
  for (std::int32_t i = 0; i < DrawnRows; ++i) {
    const std::int32_t top = Top + kNewsRowsTop + kNewsRowStep * i;
    if (x >= Left + kNewsRowsLeft && x <= Left + 504 && y >= top && y < top + 16) {
      MarkedRow = TopRow + i;
      return;
    }
  }
  // A click on the track moves one row towards the mouse. Thumb positions are relative to the
  // window, hence the added Left and Top.
  if (x >= Left + Thumb->Left && x < Left + Thumb->Left + Thumb->Width && y >= Top + kThumbTop && y <= Top + kThumbBottom)
    y < Top + Thumb->Top ? ScrollUp() : ScrollDown();
}

// Runs from the close button's own click, so the window, which owns that button, is handed to the
// handler's queue instead of being deleted here. A window that is no longer the current one does
// nothing.
void TOds_OrgsNews::Close() {
  if (NewsInstance().get() != this) return;
  Names.clear();
  States.clear();
  std::unique_ptr<TOds_OrgsNews> self = std::move(NewsInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

TOds_OrgsNews* OrgsNewsWindow() { return NewsInstance().get(); }

TOds_OrgsNews& OpenOrgsNews(std::string_view record, std::string_view ownOrg) {
  DestroyOrgsNews();
  NewsInstance() = std::make_unique<TOds_OrgsNews>();
  TOds_OrgsNews& news = *NewsInstance();
  // Registered before ShowNews, which asks the handler for focus and the modal state.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&news);
  news.ShowNews(record, ownOrg);
  return news;
}

// Frees the window immediately, so it must not be called from one of the window's own methods or
// button clicks. The handler has to let go of the pointer before the reset.
void DestroyOrgsNews() {
  if (!NewsInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, NewsInstance().get());
    handler->RemoveWindow(NewsInstance().get());
  }
  NewsInstance().reset();
}

}  // namespace xv
