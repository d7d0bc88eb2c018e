/*
 * Runs three separate windows for wedding invitations: one sends cards to a typed name or to the
 * friend list, one lists who did and did not receive a card, and one displays a received card.
 * Each lives in its own slot, is registered with the menu handler when opened, and leaves the slot
 * in Close. The sending window also owns a friend pop-up, which writes the picked name back into
 * the name box. Sending builds length-prefixed names and passes them to SendInvitations. The card
 * reuses the booking window's record reader, so both depend on the same 36-byte layout.
 */
#include "features/weddings/ods_invitations.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "features/event_windows/window_lifetime.h"
#include "features/weddings/ods_book_wedding.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kInviteSubCode = 0x04;
constexpr std::uint16_t kInviteYellow = 0xFFE0, kInviteWhite = 0xFFFF, kInviteDarkBlue = 0x0015, kInviteRed = 0xF800,
                        kInviteGrey = 0x0841, kInviteCyan = 0x07FF, kInviteGreen = 0x07E0, kInviteBlue = 0x001F;
constexpr std::int32_t kPopWidth = 140, kPopHeight = 199, kPopRowTop = 22, kPopRowHeight = 16;
constexpr std::string_view kFriendLine = "(从好友名单寄出)"_gbk;
constexpr std::string_view kThirdFirstLast[][2] = {{"子"_gbk, "寅"_gbk}, {"卯"_gbk, "巳"_gbk}, {"午"_gbk, "申"_gbk}, {"酉"_gbk, "亥"_gbk}};

// The slot owns the window, and null means closed. This and the two slots below are independent,
// so the three windows can be open side by side.
std::unique_ptr<TOds_SendInvitation>& SendSlot() {
  static std::unique_ptr<TOds_SendInvitation> window;
  return window;
}
std::unique_ptr<TOds_RcvInvit>& ResultsSlot() {
  static std::unique_ptr<TOds_RcvInvit> window;
  return window;
}
std::unique_ptr<TOds_ReadInvit>& CardSlot() {
  static std::unique_ptr<TOds_ReadInvit> window;
  return window;
}

void InviteText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
                std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(colour, width, back));
}

void SendInvitations(const Bytes& names) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendWeddingCommand(Bytes(1, static_cast<char>(kInviteSubCode)) + names);
}

void PaintBackground(const Tqe_Form& form) {
  if (form.Picture > 0 && CachePicDBExists()) CachePicDB().DrawPicture(form.Picture, GameBackSurface(), form.Left, form.Top, true);
}

const std::vector<Bytes>& FriendNames() {
  // The function returns a reference, so the fallback for missing settings has to be a static list
  // that outlives the call.
  static const std::vector<Bytes> none;
  const Tqe_GameSet* settings = GameSet();
  return settings != nullptr ? settings->FriendNames : none;
}

bool FriendLineAt(const Tqe_Form& w, std::int32_t x, std::int32_t y) {
  // Both the click and the hover colour use this test, so the line lights up exactly where it can
  // be clicked: 115 pixels wide and 16 high.
  return x >= w.Left + 43 && x < w.Left + 158 && y >= w.Top + 70 && y < w.Top + 86;
}

}  // namespace

Bytes FriendInvitationNames(const std::vector<Bytes>& friends, int cards) {
  Bytes body;
  int taken = 0;
  for (const Bytes& name : friends) {
    // Blank and overlong names are passed over without counting. An accepted name adds its length
    // byte and then its text, so a 4-byte name takes 5 bytes. An empty friend list gives an empty
    // body.
    if (name.find_first_not_of(' ') != Bytes::npos && name.size() <= TOds_SendInvitation::kNameMost) {
      body += static_cast<char>(name.size());
      body += name;
      ++taken;
    }
    if (taken > cards || taken > TOds_SendInvitation::kMostNames) break;
  }
  return body;
}

// --- the friend pop-up ---

TOds_InvitPop::TOds_InvitPop(TOds_SendInvitation& owner) : owner_(owner) {
  // The pop-up keeps a plain reference to the sending window, which owns it and so must outlive
  // it.
  SetBounds(90, 50, kPopWidth, kPopHeight);
  Picture = MenuPicture("zuv001");
  CreateScrollParts();
  MarkedRow = -1;
}

std::int32_t TOds_InvitPop::RowAt(std::int32_t x, std::int32_t y) const {
  // The result is a row on screen, not an index into the friend list; add FirstRow to get the
  // friend. Points beside the names or outside a row's 16 pixels give -1.
  if (x < Left + 4 || x >= Left + 132) return -1;
  for (std::int32_t i = FirstSlot; i < VisibleRows; ++i) {
    const std::int32_t top = Top + kPopRowTop + kPopListRowHeight * i;
    if (y >= top && y < top + kPopRowHeight) return i;
  }
  return -1;
}

void TOds_InvitPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPictureClipped(Picture, PixelRect{0, 0, kPopWidth, kPopHeight}, Left, Top, true);
  // The track's two ends along the right edge, under the scroll parts.
  const std::int32_t trackX = Left + Width - 15;
  // The upper piece is Height - 49 = 150 pixels tall and starts at Top + 20, so it ends at Top +
  // 170, exactly where the lower piece begins (199 - 29). Changing the height keeps them joined,
  // but the source picture must be tall enough.
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 0, 10, Height - 49}, trackX, Top + 20, true);
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 190, 10, 200}, trackX, Top + Height - 29, true);
  const std::vector<Bytes>& friends = FriendNames();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = RowAt(mx, my);
  for (std::int32_t i = FirstSlot; i < VisibleRows; ++i) {
    const std::int32_t entry = FirstRow + i;
    // The list may be shorter than the visible rows, so drawing stops at its end. FriendNames is
    // read anew at each paint, and this check also covers a list that has shrunk since the pop-up
    // was made.
    if (entry < 0 || entry >= static_cast<std::int32_t>(friends.size())) break;
    // Names are shown as plain text, never as link mark-up.
    const bool over = i == hovered;
    InviteText(Left + 5, Top + kPopRowTop + kPopListRowHeight * i, friends[static_cast<std::size_t>(entry)],
               over ? kInviteGreen : kInviteBlue, 128, over ? kInviteRed : 0);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  TOds_PopForm::PaintAndHitTest(handler);
}

void TOds_InvitPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t row = RowAt(x, y);
  // A row below the last name still counts as a row here; PickFriend rejects an index past the end
  // of the list.
  if (row >= 0) owner_.PickFriend(row + FirstRow);
}

// --- sending ---

TOds_SendInvitation::TOds_SendInvitation() {
  SetBounds(300, 170, 254, 240);
  Picture = MenuPicture("ash002");
  FramePicture = MenuPicture("yes003");
  NameBox = &NewChild<Tqe_Editor>();
  NameBox->SetBounds(48, 114, 136, 20);
  // The limit is the same one FriendInvitationNames applies, so typed and listed names follow one
  // maximum.
  NameBox->SetMaxLength(static_cast<std::int32_t>(kNameMost));
  NameBox->FontColor = kInviteYellow;
  NameBox->OnEnter = [this](std::uint16_t&, platform::ShiftState) { SendClick(); };
  FriendButton = &NewChild<Tqe_Button>();
  FriendButton->SetBounds(189, 114, 17, 20);
  FriendButton->Picture = MenuPicture("ivt005");
  FriendButton->OnClick = [this] { ShowFriendList(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(58, 172, 48, 20);
  OkButton->Picture = MenuPicture("yes001");
  OkButton->OnClick = [this] { SendClick(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(145, 172, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->OnClick = [this] { Close(); };
  // The pop-up is registered as a window of its own instead of being a child, which is why Close
  // has to free it explicitly. Its item count is taken from the friend list once, at this point.
  FriendPop = std::make_unique<TOds_InvitPop>(*this);
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(FriendPop.get());
  FriendPop->SetItemCount(static_cast<std::int32_t>(FriendNames().size()));
}

void TOds_SendInvitation::ShowFriendList() {
  // The name box starts at 114 and is 20 high, so the list opens right at its lower edge.
  if (FriendPop != nullptr) FriendPop->PopupAt(Left + 50, Top + 134);
}

void TOds_SendInvitation::PickFriend(std::int32_t index) {
  const std::vector<Bytes>& friends = FriendNames();
  if (index < 0 || index >= static_cast<std::int32_t>(friends.size())) return;
  const Bytes& name = friends[static_cast<std::size_t>(index)];
  // In simplified mode the stored Big5 name is converted to GB for the editor. SendClick converts
  // the other way, so a picked name goes out as Big5 again.
  NameBox->SetText(IsSimplifiedMode(false) ? Big5ToGb(name) : name);
}

void TOds_SendInvitation::FocusEditor() {
  ShowFocusedAndModal(*this);
  // Focus moves to the name box after the window itself has been shown and focused; in the other
  // order the window would take it back.
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetFocusControl(NameBox);
}

int TOds_SendInvitation::CountInvitationCards() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  const RoleItemList& list = role->ItemList(3);
  int n = 0;
  // Counts the entries that hold the card. The second bound keeps the index inside the array even
  // if Length is larger than the room.
  for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) n += list.Entries[static_cast<std::size_t>(i)].ItemId == kInvitationCard ? 1 : 0;
  return n;
}

void TOds_SendInvitation::SendClick() {
  const Bytes name = NameBox->Text;
  // A blank name leaves the window open so the player can correct it. The player's own name below
  // also leaves it open, but without a notice.
  if (name.find_first_not_of(' ') == Bytes::npos) {
    Notice("姓名不能空白"_gbk);
    return;
  }
  const Tqe_Role* role = Role();
  if (role != nullptr && name == role->GetName()) return;
  const Bytes sent = IsSimplifiedMode(false) ? GbToBig5(name, true) : name;
  // The length byte and the text are both capped at 255, so they agree even after conversion: "Li"
  // goes out as 2, 'L', 'i'.
  SendInvitations(Bytes(1, static_cast<char>(std::min<std::size_t>(sent.size(), 255))) + sent.substr(0, 255));
  Close();
}

void TOds_SendInvitation::SendToFriends() {
  // Friend names are sent as stored, without the conversion SendClick makes, because they have not
  // passed through the editor.
  SendInvitations(FriendInvitationNames(FriendNames(), CountInvitationCards()));
  Close();
}

void TOds_SendInvitation::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (FriendLineAt(*this, x, y)) SendToFriends();
}

void TOds_SendInvitation::Close() {
  // The pop-up goes first because it refers to this window. Moving the window out of its slot must
  // be the last step, since FriendPop is a member of it.
  FreeClosedWindow(std::move(FriendPop));
  FreeClosedWindow(std::move(SendSlot()));
}

void TOds_SendInvitation::Paint() {
  PaintBackground(*this);
  DrawMenuPictureClipped(FramePicture, PixelRect{0, 0, 130, 32}, Left + 43, Top + 108, true);
  // The frame is drawn in two pieces: the first is 130 wide from 43 and ends at 173, where the
  // 40-pixel right end joins it.
  DrawMenuPictureClipped(FramePicture, PixelRect{118, 0, 158, 32}, Left + 173, Top + 108, true);
  InviteText(Left + 46, Top + 25, "请输入收喜帖人的名字"_gbk, kInviteGrey, 180);
}

void TOds_SendInvitation::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const bool over = FriendLineAt(*this, handler.PaintMouseX(), handler.PaintMouseY());
  // Drawn after Paint, because its colours depend on the mouse position that Paint does not
  // receive.
  InviteText(Left + 43, Top + 70, kFriendLine, over ? kInviteWhite : kInviteDarkBlue, 128, over ? kInviteDarkBlue : 0);
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_SendInvitation* SendInvitationWindow() { return SendSlot().get(); }

void OpenSendInvitation() {
  // The card count is checked on every opening, even when the window is already there. An open
  // window is kept with the typed name and just gets the focus again.
  if (TOds_SendInvitation::CountInvitationCards() < 1) {
    Notice("身上没有喜帖"_gbk);
    return;
  }
  if (SendSlot() == nullptr) {
    SendSlot() = std::make_unique<TOds_SendInvitation>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(SendSlot().get());
  }
  SendSlot()->FocusEditor();
}

// --- the results ---

TOds_RcvInvit::TOds_RcvInvit() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("add010");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
  UpButton = &NewChild<Tqe_Button>();
  UpButton->SetBounds(230, 60, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &NewChild<Tqe_Button>();
  DownButton->SetBounds(230, 350 - 32, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  DownButton->OnClick = [this] { ScrollDown(); };
  TrackPicture = MenuPicture("scr004");
  // The thumb and the two buttons both change TopRow: the buttons move the row and then place the
  // thumb, while dragging the thumb derives the row from its position.
  Thumb =
      &AddVerticalThumb(*this, {231, kThumbStart, 10, 10, kThumbEnd}, MenuPicture("scr005"), [this] { ThumbMoved(); });
}

void TOds_RcvInvit::CountRows() {
  TotalRows = static_cast<std::int32_t>(Names.size());
  // A list shorter than a page draws all its rows, a longer one kRows. This must run after each
  // change to Names, since scrolling and painting rely on both counts.
  DrawnRows = TotalRows < TopRow + kRows ? TotalRows : kRows;
}

void TOds_RcvInvit::ShowSuccesses(const std::vector<Bytes>& names) {
  // Names and Results run in parallel, so they are cleared and filled together. Because of this
  // clearing, ShowSuccesses has to come before AddFailures, which appends to the list and does not
  // show the window.
  Names.clear();
  Results.clear();
  for (const Bytes& name : names) {
    Names.push_back(name);
    Results.emplace_back("成功"_gbk);
  }
  CountRows();
  ShowFocusedAndModal(*this);
}

void TOds_RcvInvit::AddFailures(const std::vector<Bytes>& names) {
  for (const Bytes& name : names) {
    Names.push_back(name);
    Results.emplace_back("失败"_gbk);
  }
  CountRows();
}

void TOds_RcvInvit::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void TOds_RcvInvit::ScrollDown() {
  // The last possible top row is TotalRows - kRows, so the final page stays full: three rows more
  // than a page allow three steps. When the list fits, the difference is zero or less and nothing
  // moves.
  if (TopRow < TotalRows - kRows) ++TopRow;
  PlaceThumb();
}

void TOds_RcvInvit::ThumbMoved() {
  // With a list that fits on one page there is nothing to scroll, so dragging the thumb leaves
  // TopRow alone.
  if (TotalRows > kRows) TopRow = RowOfThumb(*Thumb, TotalRows, kRows, TopRow);
}

void TOds_RcvInvit::PlaceThumb() { PlaceThumbAtRow(*Thumb, TopRow, TotalRows, kRows); }

void TOds_RcvInvit::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The mark is stored as a list index, not a screen row, so it stays with its name when the list
  // scrolls. Rows are 16 high in steps of 21, so a click in between leaves the old mark.
  for (std::int32_t i = 0; i < DrawnRows; ++i)
    if (x >= Left + 10 && x < Left + 224 && y >= Top + 80 + 21 * i && y < Top + 96 + 21 * i) MarkedRow = TopRow + i;
}

void TOds_RcvInvit::Close() { FreeClosedWindow(std::move(ResultsSlot())); }

void TOds_RcvInvit::Paint() {
  PaintBackground(*this);
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 0, 10, 40}, Left + 239, Top + 85, true);
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 100, 10, 296}, Left + 239, Top + 125, true);
  DrawLargeText(Left + 22, Top + 15, "成功收到喜帖名单"_gbk, LineLook(kInviteCyan, 224, 0, 24));
  InviteText(Left + 64, Top + 50, "姓名"_gbk, kInviteYellow, 64);
}

void TOds_RcvInvit::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The second condition keeps the index inside Names and Results even when fewer rows than
  // DrawnRows remain below TopRow.
  for (std::int32_t i = FirstDrawnRow; i < FirstDrawnRow + DrawnRows && TopRow + i < TotalRows; ++i) {
    const auto k = static_cast<std::size_t>(TopRow + i);
    const std::int32_t y = Top + 80 + 21 * i;
    const bool over = mx >= Left + 10 && mx < Left + 224 && my >= y && my < y + 16;
    const bool marked = TopRow + i == MarkedRow;
    const std::uint16_t colour = over || marked ? kInviteYellow : kInviteWhite;
    // Names are shown as plain text, never as link mark-up.
    InviteText(Left + 18, y, Names[k], colour, 128, over ? kInviteRed : 0);
    InviteText(Left + 170, y, Results[k], colour, 48, over ? kInviteRed : 0);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_RcvInvit* InvitationResultsWindow() { return ResultsSlot().get(); }

TOds_RcvInvit& OpenInvitationResults() {
  // An earlier results window is replaced, not reused, so the new one starts without old names,
  // scroll position or mark. It is registered here but becomes visible in ShowSuccesses.
  if (ResultsSlot() != nullptr) ResultsSlot()->Close();
  ResultsSlot() = std::make_unique<TOds_RcvInvit>();
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(ResultsSlot().get());
  return *ResultsSlot();
}

// --- the card ---

TOds_ReadInvit::TOds_ReadInvit() {
  SetBounds(150, 110, 504, 261);
  Picture = LetteredPicture("mag011");
}

void TOds_ReadInvit::SetWeddingTime(std::int32_t time) {
  // As in the booking window, the double modulo makes a negative time positive; here it also keeps
  // the index u / 24 within 0..3. Time 8376 leaves 2616 after two months, so it reads month 3, day
  // 28, with 24 units over: the second third, 卯 to 巳.
  const std::int32_t inYear = ((time % 34560) + 34560) % 34560;
  const std::int32_t d = inYear % 2880, u = d % 96;
  MonthText = std::to_string(inYear / 2880 + 1);
  DayText = std::to_string(d / 96 + 1);
  FirstHourName = Bytes(kThirdFirstLast[u / 24][0]);
  LastHourName = Bytes(kThirdFirstLast[u / 24][1]);
}

bool TOds_ReadInvit::ShowInvitation(std::string_view record) {
  // ReadWeddingRecord reads at fixed offsets and needs the full 36 bytes, so a shorter record is
  // turned away first.
  if (record.size() < kWeddingRecordBytes) return false;
  const WeddingRecord r = ReadWeddingRecord(record);
  SetWeddingTime(r.Time);
  CoupleName = r.Name;
  if (!CoupleName.empty()) {
    Gift1 = ItemName(r.Gifts[0].ItemId);
    Gift2 = ItemName(r.Gifts[1].ItemId);
    Gift3 = ItemName(r.Gifts[2].ItemId);
  }
  // Centres the name in its 128-pixel field at 8 pixels a byte: 6 bytes give (128 - 48) / 2 = 40.
  // The reader caps names at 16 bytes, so the offset can't become negative.
  NameOffset = (128 - 8 * static_cast<std::int32_t>(CoupleName.size())) / 2;
  // A record with neither time nor name means there is no wedding to show, and the caller reports
  // it. A time without a name is still shown, with the gift names left empty.
  if (r.Time == 0 && CoupleName.empty()) return false;
  ShowFocusedAndModal(*this);
  return true;
}

void TOds_ReadInvit::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { Close(); }

void TOds_ReadInvit::Close() { FreeClosedWindow(std::move(CardSlot())); }

void TOds_ReadInvit::Paint() {
  PaintBackground(*this);
  InviteText(Left + 43 + NameOffset, Top + 93, CoupleName, kInviteWhite, 128);
  InviteText(Left + 223, Top + 93, MonthText, kInviteWhite, 20);
  InviteText(Left + 270, Top + 93, DayText, kInviteWhite, 20);
  InviteText(Left + 322, Top + 93, FirstHourName, kInviteWhite, 20);
  InviteText(Left + 389, Top + 93, LastHourName, kInviteWhite, 20);
  InviteText(Left + 43, Top + 132, "    京  "_gbk, kInviteWhite, 100);
  InviteText(Left + 143, Top + 200, Gift1 + Bytes("，"_gbk) + Gift2 + Bytes("，"_gbk) + Gift3, kInviteWhite, 300);
}

void TOds_ReadInvit::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_ReadInvit* InvitationCardWindow() { return CardSlot().get(); }

void OpenInvitationCard(std::string_view record) {
  // A card on screen is kept and the new record ignored until it is closed.
  if (CardSlot() != nullptr) return;
  CardSlot() = std::make_unique<TOds_ReadInvit>();
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(CardSlot().get());
  // The window is already in its slot and registered when the record is rejected, so it must go
  // through Close like a card that was shown.
  if (!CardSlot()->ShowInvitation(record)) {
    Notice("婚礼已经结束"_gbk);
    CardSlot()->Close();
  }
}

void CloseInvitationWindows() {
  // The slots are tested one by one because Close is a member call and needs a window. Closing the
  // sending window also takes its friend pop-up with it.
  if (SendSlot()) SendSlot()->Close();
  if (ResultsSlot()) ResultsSlot()->Close();
  if (CardSlot()) CardSlot()->Close();
}

}  // namespace xv
