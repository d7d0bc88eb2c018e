// The auction window's layout, channel texts, position query and the position pop-up with the
// own batches' places in the channels' queues (181/32).
#include <algorithm>
#include <cstdio>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/economy/auction.h"
#include "features/economy/economy_windows.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kSellsQueryLabel = "查询自拍物品的顺位"_gbk;
constexpr std::string_view kSellsHeaderStart = "第"_gbk;
constexpr std::string_view kSellsHeaderChannel = "频道"_gbk;
constexpr std::string_view kSellsHeaderPlace = "顺位"_gbk;
constexpr std::string_view kSellsNumerals[kAuctionChannels] = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk};

// Left edges of the buttons by channel, in window pixels. They are listed one by one because the
// gaps are not even: 167, 166 and 167 for the bid buttons.
constexpr std::int32_t kBidLeft[kAuctionChannels] = {116, 283, 449, 616};
constexpr std::int32_t kSellLeft[kAuctionChannels] = {193, 361, 526, 694};
constexpr std::int32_t kSellsButtonTop = 422, kSellsButtonWidth = 60, kSellsButtonHeight = 24;
// One rectangle serves both to draw the query label and to test the mouse on it, so moving the
// label moves its click area too.
constexpr std::int32_t kLabelLeft = 113, kLabelTop = 460, kLabelRight = 257, kLabelBottom = 476;
constexpr std::uint32_t kQueryPauseMs = 3000;
constexpr std::int32_t kPopLeft = 270, kPopTop = 410;
constexpr std::uint8_t kSellsQuerySubCode = 19;
// Sixteen-bit colours with five bits of red, six of green and five of blue.
constexpr std::uint16_t kSellsWhite = 0xFFFF, kSellsBlue = 0x001F, kSellsRed = 0xF800, kSellsYellow = 0xFFE0,
                        kSellsGreen = 0x07E0, kSellsCyan = 0x07FF;
// Widths in bytes. A position line is 22 bytes of name and 3 of place, 25 in all, and a Chinese
// character in GBK takes two of them. LineName and LinePosition cut by these offsets.
constexpr std::size_t kNameColumns = 22, kPlaceColumns = 3;

// The nine texts of a channel: batch name, count, bidder, counter, price, queued names 1..5.
enum ChannelText { kBatchName, kBatchCount, kBidderName, kCounter, kPrice, kQueueFirst };

void DrawSellsText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t wrap,
                   std::uint16_t back = 0, std::uint8_t style = kStyleBox) {
  TextLook look = LineLook(colour, wrap, back, 20);
  look.style = style;
  DrawSmallText(x, y, text, look);
}

// Strips spaces only. For a text of nothing but spaces the first loop runs to the end and the
// result is empty.
Bytes Trimmed(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return Bytes(text.substr(a, b - a));
}

// Fills up with spaces to the width in bytes. A text that is already as long or longer comes back
// uncut.
Bytes PaddedRight(std::string_view text, std::size_t width) {
  Bytes out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// The name (characters 1..22, trimmed) and position (23..25) of a position line.
Bytes LineName(const Bytes& line) { return Trimmed(std::string_view(line).substr(0, std::min(line.size(), kNameColumns))); }
// Reads the place back out of the line's text. Zero stands for no place: the line is too short,
// the field is blank or it holds something other than digits. A field of two spaces and a 7 gives
// 7.
int LinePosition(const Bytes& line) {
  if (line.size() <= kNameColumns) return 0;
  const Bytes digits = Trimmed(std::string_view(line).substr(kNameColumns, kPlaceColumns));
  int v = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
  }
  return v;
}
// Writes a new place behind the name part, which is taken over with its padding.
Bytes WithPosition(const Bytes& line, int position) {
  return SellPositionLine(std::string_view(line).substr(0, std::min(line.size(), kNameColumns)), position);
}

bool MouseOnLabel(std::int32_t x, std::int32_t y) {
  return x >= kLabelLeft && x <= kLabelRight && y >= kLabelTop && y <= kLabelBottom;
}

}  // namespace

// Builds the fixed-width line that the lists store: "abc" with place 7 becomes abc, 19 spaces, two
// spaces and the 7. The name has to fit its 22 bytes for the place to be found again at its
// offset.
Bytes SellPositionLine(std::string_view name, int position) {
  Bytes place = std::to_string(position);
  if (place.size() < kPlaceColumns) place.insert(0, kPlaceColumns - place.size(), ' ');
  return PaddedRight(name, kNameColumns) + place;
}

// --- the window ---

TLF_SellsMainForm::TLF_SellsMainForm() {
  SetBounds(0, 0, 800, 548);
  Picture = LetteredPicture("Frm008", "Frm008s");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(760, 17, 16, 20);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [] { CloseAuction(); };
  for (int c = 0; c < kAuctionChannels; ++c) {
    Tqe_Button& bid = NewChild<Tqe_Button>();
    bid.SetBounds(kBidLeft[c], kSellsButtonTop, kSellsButtonWidth, kSellsButtonHeight);
    bid.Picture = LetteredPicture("saf003", "saf003s");
    // The channel number is captured by value, because the loop variable is gone by the time of a
    // click. It counts from 0 here, unlike the channel numbers in QueuePosition and
    // FillChannelList.
    bid.OnClick = [c] {
      if (TLF_SellsHandle* state = Auction()) state->Bid(c);
    };
    BidButtons[static_cast<std::size_t>(c)] = &bid;
    Tqe_Button& sell = NewChild<Tqe_Button>();
    sell.SetBounds(kSellLeft[c], kSellsButtonTop, kSellsButtonWidth, kSellsButtonHeight);
    sell.Picture = LetteredPicture("saf004", "saf004s");
    sell.OnClick = [this, c] { SellClick(c); };
    SellButtons[static_cast<std::size_t>(c)] = &sell;
  }
  // This window owns the pop-up, while the menu handler is given a plain pointer to it. The
  // destructor has to take that pointer back.
  PositionPop = std::make_unique<TOds_MySellPop>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PositionPop.get());
  PositionPop->CreateScrollParts();
  LayoutChannels();
}

TLF_SellsMainForm::~TLF_SellsMainForm() {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && PositionPop) {
    // The handler may still have the pop-up as its open list, so that is cleared before the window
    // is removed. Both happen before the member's own destruction frees the pop-up.
    if (handler->PopList == PositionPop.get()) handler->SetPopList(nullptr);
    handler->RemoveWindow(PositionPop.get());
  }
}

// Works out where each text of a channel goes. The step between channels differs from text to
// text, 165 to 170 pixels, to follow the columns of the picture. For the third channel the batch
// name starts at 113 + 2 * 167 = 447.
void TLF_SellsMainForm::LayoutChannels() {
  for (int i = 0; i < kAuctionChannels; ++i) {
    auto& places = TextPlaces[static_cast<std::size_t>(i)];
    places[kBatchName] = {113 + 167 * i, 162};
    places[kBatchCount] = {132 + 168 * i, 187};
    places[kBidderName] = {123 + 170 * i, 213};
    places[kCounter] = {150 + 165 * i, 238};
    // The price is right-aligned when drawn; its place is the column's left edge.
    places[kPrice] = {108 + 167 * i, 262};
    // The five queued names stand 25 pixels apart, from 287 down to 387.
    for (int q = 0; q < kAuctionQueue; ++q) places[static_cast<std::size_t>(kQueueFirst + q)] = {113 + 167 * i, 287 + 25 * q};
  }
}

// Shows the window, then gives it the focus and makes it modal. The selection window's CloseClick
// uses this to return here.
void TLF_SellsMainForm::Activate() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TLF_SellsMainForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawSellsText(kLabelLeft, kLabelTop, kSellsQueryLabel, kSellsYellow, 182);
}

void TLF_SellsMainForm::DrawChannels() {
  const TLF_SellsHandle* state = Auction();
  if (state == nullptr) return;
  for (int c = 0; c < kAuctionChannels; ++c) {
    const TChanelInfo& info = state->Channels[static_cast<std::size_t>(c)];
    const auto& at = TextPlaces[static_cast<std::size_t>(c)];
    // The batch's name stands out in the outlined glyphs, whose cells are wider.
    DrawSellsText(at[kBatchName].x, at[kBatchName].y, info.Batch.Name, kSellsWhite, 182, 0, kStyleOutline);
    DrawSellsText(at[kBatchCount].x, at[kBatchCount].y, std::to_string(info.Batch.Count), kSellsBlue, 150);
    DrawSellsText(at[kBidderName].x, at[kBidderName].y, info.Bidder, kSellsWhite, 150);
    DrawSellsText(at[kCounter].x, at[kCounter].y, std::to_string(info.Counter), kSellsRed, 150);
    const std::string price = std::to_string(info.Price);
    // Right-aligns the price by allowing 8 pixels per digit. In the first channel 12500 starts at
    // 108 + 150 - 40 = 218 and ends at 258, where a one-digit price ends as well.
    DrawSellsText(at[kPrice].x + 150 - 8 * static_cast<std::int32_t>(price.size()), at[kPrice].y, price, kSellsYellow, 150);
    for (int q = 0; q < kAuctionQueue; ++q) {
      const TextPlace& p = at[static_cast<std::size_t>(kQueueFirst + q)];
      DrawSellsText(p.x, p.y, info.Queue[static_cast<std::size_t>(q)].Name, kSellsWhite, 182);
    }
  }
}

// Goes from back to front: picture, channel texts, highlighted label, child controls and last the
// channels' item cells.
void TLF_SellsMainForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChannels();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // Draws the label a second time in red on green, over the yellow one from Paint, while the mouse
  // is on it.
  if (MouseOnLabel(mx, my)) DrawSellsText(kLabelLeft, kLabelTop, kSellsQueryLabel, kSellsRed, 250, kSellsGreen);
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  if (TLF_SellsHandle* state = Auction())
    for (int c = 0; c < kAuctionChannels; ++c)
      if (state->Channels[static_cast<std::size_t>(c)].Batch.ItemId != 0 && state->ChannelCells[static_cast<std::size_t>(c)])
        state->ChannelCells[static_cast<std::size_t>(c)]->PaintAndHitTest(handler);
}

void TLF_SellsMainForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!MouseOnLabel(x, y)) return;
  const std::uint32_t now = FrameClock;
  // After a query at 10000, a click at 13000 is still dropped and one at 13001 goes out. The
  // unsigned difference stays right when the clock's counter wraps round.
  if (now - LastQuery <= kQueryPauseMs) return;
  if (Tqe_MsgSender* s = EconomySender()) s->SendCmd148(kSellsQuerySubCode, 0, {}, 0);
  LastQuery = now;
}

void TLF_SellsMainForm::SellClick(int channel) {
  // Modal state is given up first so that the selection window can take input. That window is
  // made, if need be, before OpenSelect is called.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
  EnsureAuctionSelectWindow();
  if (TLF_SellsHandle* state = Auction()) state->OpenSelect(channel);
}

// Looks for a name in a channel's queue, with the channel counted from 1. The result is the queue
// index, and only if exactly one place matches. Zero therefore covers no match, several matches
// and a match at index 0, and FillChannelList treats it as no answer.
int TLF_SellsMainForm::QueuePosition(int channel, std::string_view name) const {
  const TLF_SellsHandle* state = Auction();
  if (state == nullptr || channel < 1 || channel > kAuctionChannels) return 0;
  int found = 0, matches = 0;
  const auto& queue = state->Channels[static_cast<std::size_t>(channel - 1)].Queue;
  // Only the places that hold a batch count: an empty place's blank name is no match, also for
  // a line whose item the table does not name.
  for (int q = 0; q < kAuctionQueue; ++q)
    if (queue[static_cast<std::size_t>(q)].ItemId != 0 && queue[static_cast<std::size_t>(q)].Name == name) {
      found = q;
      ++matches;
    }
  return matches == 1 ? found : 0;
}

// Joins the channels' lists into one list of lines, each channel under its own heading. StartLines
// notes the heading's line, or -1 for a channel with no lines. With two lines in channel 1 and one
// in channel 3, StartLines is 0, -1, 3, -1 and the joined list has five lines.
void TLF_SellsMainForm::BuildPositionList() {
  JoinedList.clear();
  StartLines.fill(-1);
  for (int c = 0; c < kAuctionChannels; ++c) {
    const auto& lines = ChannelLists[static_cast<std::size_t>(c)];
    if (lines.empty()) continue;
    StartLines[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(JoinedList.size());
    const Bytes title = Bytes(kSellsHeaderStart) + Bytes(kSellsNumerals[c]) + Bytes(kSellsHeaderChannel);
    // Padding to 21 and then the four bytes of the place heading give 25, so the heading ends in
    // the same column as the numbers below it.
    JoinedList.push_back(PaddedRight(title, 21) + Bytes(kSellsHeaderPlace));
    JoinedList.insert(JoinedList.end(), lines.begin(), lines.end());
  }
}

void TLF_SellsMainForm::ShowPositionList() {
  BuildPositionList();
  if (!PositionPop) return;
  // The line count is set before the pop-up appears, so its scrolling matches the list just built.
  PositionPop->SetItemCount(static_cast<std::int32_t>(JoinedList.size()));
  PositionPop->SetVisible(true);
  PositionPop->PopupAt(kPopLeft, kPopTop);
}

// Brings the stored places of one channel up to date without a new query. With a name, that
// batch's line goes to place 1; without one, the whole channel moves up by a place. A channel that
// had no lines at the last build is left alone.
void TLF_SellsMainForm::FillChannelList(int channel, std::optional<std::string_view> name) {
  if (channel < 1 || channel > kAuctionChannels || StartLines[static_cast<std::size_t>(channel - 1)] == -1) return;
  auto& lines = ChannelLists[static_cast<std::size_t>(channel - 1)];
  const auto rebuild = [this] {
    BuildPositionList();
    if (PositionPop) PositionPop->SetItemCount(static_cast<std::int32_t>(JoinedList.size()));
  };
  if (name) {
    for (Bytes& line : lines) {
      if (LineName(line) != *name) continue;
      // A line at place 0 is not raised again. Only the first line with this name is looked at,
      // whichever way the test goes.
      if (LinePosition(line) != 0) {
        line = WithPosition(line, 1);
        rebuild();
      }
      return;
    }
    return;
  }
  if (lines.empty()) return;
  std::vector<Bytes> kept;
  for (const Bytes& line : lines) {
    const int p = LinePosition(line);
    // A line lives through one step at place 0 and is dropped at the next: places 0, 1 and 9
    // become 0 and 8, and the step after that leaves only 7.
    if (p == 0) continue;
    int moved = p - 1;
    // Places 2 to 6 are compared with the five queued batches. A single match at a non-zero index
    // replaces the counted number; otherwise the place is just one less.
    if (p >= 2 && p <= 6)
      if (const int q = QueuePosition(channel, LineName(line)); q != 0) moved = q;
    kept.push_back(WithPosition(line, moved));
  }
  lines = std::move(kept);
  // Has to follow the assignment, since the rebuild reads the stored lists. If no line was kept,
  // the channel's heading goes too and its StartLines entry becomes -1.
  rebuild();
}

void HandleOwnSellPositions(Tqe_StageCtrl&, std::string_view body) {
  TLF_SellsMainForm* window = AuctionWindow();
  if (window == nullptr) return;
  // The new message replaces the old lists completely, so a channel it does not mention ends up
  // empty.
  for (auto& lines : window->ChannelLists) lines.clear();
  window->JoinedList.clear();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    // A cut record ends the handling: the lines so far stay and the pop-up is not shown.
    if (in.Remaining() < 4) return;
    // A record is four bytes: channel, two-byte item id and place. They are read in full before
    // the channel is judged, so that a record with a channel out of range is skipped without
    // losing the start of the next one.
    const std::uint8_t channel = in.Byte();
    const std::uint16_t id = in.Word();
    const std::uint8_t position = in.Byte();
    const Bytes name = ItemName(id);
    // An item the table does not know still holds its place, under a blank name.
    if (channel < 1 || channel > kAuctionChannels) continue;
    window->ChannelLists[static_cast<std::size_t>(channel - 1)].push_back(SellPositionLine(name, position));
  }
  window->ShowPositionList();
}

// --- the position pop-up ---

TOds_MySellPop::TOds_MySellPop() {
  SetBounds(327, 253, 250, 180);
  Picture = MenuPicture("add012");
  SetVisible(false);
}

void TOds_MySellPop::CreateScrollParts() {
  // The base class goes first, because the lines below place and dress the buttons and thumb it
  // provides.
  TOds_PopForm::CreateScrollParts();
  TrackPicture = MenuPicture("cwugon21");
  UpButton->SetBounds(Width - 23, 10, 15, 15);
  UpButton->Picture = MenuPicture("cwugon22");
  DownButton->SetBounds(Width - 23, Height - 21, 15, 15);
  DownButton->Picture = MenuPicture("cwugon23");
  Thumb->SetBounds(Width - 22, 27, 13, 13);
  Thumb->Picture = MenuPicture("cwugon24");
  Thumb->SetMinPos(27);
  // The thumb's travel follows the height: at 180 it runs from 27 to 144, between the two buttons.
  Thumb->SetMaxPos(Height - 36);
}

void TOds_MySellPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The background is put together from two pieces of one picture, 180 pixels from its left and
  // the 70 from 130 to 200, which together fill the width of 250.
  DrawMenuPictureClipped(Picture, {0, 0, 180, 180}, Left, Top, false);
  DrawMenuPictureClipped(Picture, {130, 0, 200, 180}, Left + 180, Top, false);
  DrawMenuPictureClipped(TrackPicture, {0, 0, 15, Height - 60}, Left + Width - 23, Top + 27, false);
  // The end of the track joins the main piece: that one starts at 27 and is 120 high at a height
  // of 180, so this one begins at 147.
  DrawMenuPictureClipped(TrackPicture, {0, 190, 15, 200}, Left + Width - 23, Top + Height - 33, false);
  if (const TLF_SellsMainForm* window = AuctionWindow()) {
    for (std::int32_t i = 0; i < VisibleRows; ++i) {
      const std::int32_t line = FirstRow + i;
      if (line < 0 || line >= static_cast<std::int32_t>(window->JoinedList.size())) break;
      // A line is a heading if its number is in StartLines. The -1 of an empty channel cannot
      // match, because negative lines were ruled out above.
      const bool header = std::find(window->StartLines.begin(), window->StartLines.end(), line) != window->StartLines.end();
      DrawSmallText(Left + 12, Top + 26 + 20 * i, window->JoinedList[static_cast<std::size_t>(line)],
                    LineLook(header ? kSellsCyan : kSellsWhite, 200, 0, 15));
    }
  }
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
