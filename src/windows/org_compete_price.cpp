/*
 * Shows the bids for one hall in a single modal window that a server message opens. The router
 * callback makes the window in a static slot, adds it to the menu handler and passes the body to
 * Fill, which turns the records into texts. Hovering and clicks both go through RowAt, so they
 * agree on where a row lies. Scrolling changes TopRow, and the thumb is kept in step with it.
 * Closing empties the slot and hands the window to the menu handler to be freed.
 */
#include "windows/org_compete_price.h"

#include <memory>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/org_hall_message.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_item_form.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBidYellow = 0xFFE0, kBidWhite = 0xFFFF, kBidRed = 0xF800;
constexpr std::int32_t kRowsLeft = 80, kRowsTop = 110, kRowsRight = 504, kRowStep = 20, kPriceEnd = 488;
constexpr std::int32_t kBidThumbLeft = 520, kBidThumbSize = 10, kBidThumbTop = 100, kBidThumbBottom = 305;

std::unique_ptr<TOds_OrgCompetePrice>& BidInstance() {
  static std::unique_ptr<TOds_OrgCompetePrice> instance;
  return instance;
}

void BidRowText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back) {
  DrawSmallText(x, y, text, LineLook(ink, 192, back, 20));
}

}  // namespace

TOds_OrgCompetePrice::TOds_OrgCompetePrice() {
  SetBounds(105, 65, 599, 422);
  Picture = MenuPicture("alf001");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(555, 27, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  UpButton = &AddPictureButton(*this, 519, 87, 12, 12, MenuPicture("scr007"));
  UpButton->OnClick = [this] { LineUp(); };
  DownButton = &AddPictureButton(*this, 519, 316, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { LineDown(); };
  Thumb = &AddVerticalThumb(
      *this, {kBidThumbLeft, kBidThumbTop, kBidThumbSize, kBidThumbSize, kBidThumbBottom}, MenuPicture("scr005"),
      [this] { ThumbMoved(); }, [this] { PlaceThumb(); });
  SetVisible(false);
}

void TOds_OrgCompetePrice::LineUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

// The last full page is the limit: with 20 bids TopRow stops at 9, which shows indexes 9 to 19.
// With 11 bids or fewer the limit is zero or below, so the list stays put.
void TOds_OrgCompetePrice::LineDown() {
  if (TopRow < RowCount - kShownRows) ++TopRow;
  PlaceThumb();
}

void TOds_OrgCompetePrice::ThumbMoved() { TopRow = RowOfThumb(*Thumb, RowCount, kShownRows, TopRow); }

void TOds_OrgCompetePrice::PlaceThumb() { PlaceThumbAtRow(*Thumb, TopRow, RowCount, kShownRows); }

void TOds_OrgCompetePrice::Fill(std::uint8_t hall, std::string_view records) {
  Title = std::string("「"_gbk) + std::string(OrgHallName(hall)) + std::string("」竞标情况"_gbk);
  Names.clear();
  Prices.clear();
  while (!records.empty()) {
    // The length goes through an unsigned byte because a plain char may be signed, and a name of
    // 128 bytes or more would then turn into a huge size. A record takes 1 + n + 8 bytes, so a
    // 4-byte name uses 13.
    const std::size_t n = static_cast<std::uint8_t>(records[0]);
    if (records.size() < 1 + n + 8) break;
    Names.push_back(std::to_string(Names.size() + 1) + "_" + std::string(records.substr(1, n)));
    Prices.push_back(std::to_string(Int64Of(records.substr(1 + n, 8))));
    records.remove_prefix(1 + n + 8);
  }
  RowCount = static_cast<std::int32_t>(Names.size());
  // The router callback fills a window right after making it, so TopRow is still 0 and this is the
  // smaller of the two counts: 5 bids give 5 rows, 20 give 11.
  VisibleRows = TopRow + kShownRows > RowCount ? RowCount : kShownRows;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_OrgCompetePrice::CloseWindow() {
  if (BidInstance().get() != this) return;
  // Taking the window out of the slot lets the next bid message open a new one. The object must
  // outlive this call, which runs inside its own close button's click, so it is queued for freeing
  // instead of deleted.
  std::unique_ptr<TOds_OrgCompetePrice> self = std::move(BidInstance());
  Names.clear();
  Prices.clear();
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

// Takes window coordinates and gives an index into the whole list, not a place on screen. A row
// answers on 17 of its 20 pixels: y 130 to 146 is the second shown row, while 127 to 129 hits
// nothing.
int TOds_OrgCompetePrice::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t top = kRowsTop + kRowStep * i;
    if (x >= kRowsLeft && x <= kRowsRight && y >= top && y <= top + 16) return TopRow + i;
  }
  return -1;
}

void TOds_OrgCompetePrice::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 180, Top + 41, Title, LineLook(kBidYellow, 300, 0, 24));
  BidRowText(Left + 80, Top + 90, "---------组织名称---------"_gbk, kBidYellow, 0);
  BidRowText(Left + 312, Top + 90, "---------竞标价---------"_gbk, kBidYellow, 0);
}

void TOds_OrgCompetePrice::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  const int hovered = RowAt(mx, my);
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t k = TopRow + i;
    if (k < 0 || k >= RowCount) break;
    const std::string& name = Names[static_cast<std::size_t>(k)];
    const std::string& price = Prices[static_cast<std::size_t>(k)];
    const std::int32_t y = Top + kRowsTop + kRowStep * i;
    // Right-aligns the price at 8 pixels a character: five digits start 40 pixels left of the end,
    // at 448.
    const std::int32_t priceX = Left + kPriceEnd - 8 * static_cast<std::int32_t>(price.size());
    const bool hover = k == hovered;
    BidRowText(Left + kRowsLeft, y, name, hover ? kBidYellow : kBidWhite, hover ? kBidRed : 0);
    BidRowText(priceX, y, price, hover ? kBidYellow : kBidWhite, hover ? kBidRed : 0);
    if (k == SelectedRow) {
      BidRowText(Left + kRowsLeft, y, name, kBidYellow, 0);
      BidRowText(priceX, y, price, kBidYellow, 0);
    }
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_OrgCompetePrice::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x - Left, y - Top);
  // A press on the thumb's track moves one row towards it.
  const std::int32_t tx = x - Left, ty = y - Top;
  if (tx >= kBidThumbLeft && tx < kBidThumbLeft + kBidThumbSize && ty >= kBidThumbTop && ty < kBidThumbBottom + kBidThumbSize)
    ty < Thumb->Top ? LineUp() : LineDown();
  if (row >= 0) SelectedRow = row;
}

TOds_OrgCompetePrice* OrgCompetePrice() { return BidInstance().get(); }

void RegisterHallBidWindows(SubCodeRouter& router) {
  // The bid list: only while none is open.
  router.Register(1, [](Tqe_StageCtrl&, std::string_view body) {
    // The first byte is the hall, so an empty body has nothing to show. A message that comes while
    // a list is open is dropped and leaves that list unchanged.
    if (body.empty() || BidInstance() != nullptr) return;
    BidInstance() = std::make_unique<TOds_OrgCompetePrice>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BidInstance().get());
    BidInstance()->Fill(static_cast<std::uint8_t>(body[0]), body.substr(1));
  });
  // The donations of building material: the open item-grid window takes the new totals (its grid
  // is left as it is), else a new one opens in the donation layout.
  router.Register(4, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_ItemForm* form = ItemForm()) return form->SetHallTotals(body);
    CreateItemForm(kHallDonationLayout).ShowWithData(body);
  });
}

}  // namespace xv
