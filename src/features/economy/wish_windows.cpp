/*
 * Runs three windows: one shows a lantern's wish, one lets the player write a wish, and one is a
 * treasure box that holds items by kind and count. They live in the shared window registry, where
 * two helper functions create and remove them. The wish windows get their text and slot number
 * through the hooks in WishWindowPortSet. The treasure box is filled from a message body and asks
 * the server for a store or withdrawal after a number prompt; ChosenEntry carries the chosen kind
 * from the click to the answer. A reported success closes the box, so its counts are not updated
 * in place.
 */
#include "features/economy/wish_windows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "core/item_table.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/grid_item_source.h"
#include "ui/ods_grid.h"
#include "ui/ods_memo.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/role/qe_role.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kSendWishSubCode = 0x3E;
constexpr std::uint16_t kWishColour = 0xFFF2;
constexpr std::int32_t kMemoLines = 7;
constexpr std::uint16_t kTreasureTextColour = 0xFFFF, kTreasureTitleColour = 0xFE04;
constexpr std::uint16_t kTreasureHoverInk = 0xFFE0, kTreasureHoverBack = 0xF800;
constexpr std::int32_t kTreasureRowLeft = 110, kTreasureRowRight = 294, kTreasureFirstRowTop = 292, kTreasureRowStep = 21,
                       kTreasureRowHeight = 16;
constexpr std::uint8_t kTreasureBagTag = 1;
constexpr std::size_t kTreasureBagRoom = 256;

// Taking the instance out first empties the registry slot, while self keeps the window alive for
// the calls below. The handler then gets it through QueueFree, because a close can come from the
// window's own click handler, which is still running. Without a handler the window is destroyed on
// return.
void CloseRegistered(RegisteredWindow which, Tqe_GrBasic* window) {
  if (window == nullptr) return;
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(which);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window);
    handler->RemoveWindow(window);
    window->SetVisible(false);
    if (self) handler->QueueFree(std::move(self));
  }
}

template <typename Window>
Window& EnsureRegistered(RegisteredWindow which) {
  // An empty slot and a window of another type both fail the cast, and either is replaced by a new
  // Window.
  if (dynamic_cast<Window*>(WindowInstance(which)) == nullptr) {
    SetWindowInstance(which, std::make_unique<Window>());
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(WindowInstance(which));
  }
  return *dynamic_cast<Window*>(WindowInstance(which));
}

// The right and bottom edges lie outside: a window at Left 250 that is 376 wide holds x from 250
// to 625.
bool Inside(const Tqe_GrBasic& w, std::int32_t x, std::int32_t y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

}  // namespace

// The hooks may be unset, so the windows test a hook before they call it.
WishWindowPorts& WishWindowPortSet() {
  static WishWindowPorts ports;
  return ports;
}

// --- reading ---

Tmir_ReadWishMsg::Tmir_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Picture = MenuPicture("Beatify");
}

void Tmir_ReadWishMsg::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // The text is asked for anew on every paint, by lantern number, so a wish that becomes known
  // while the window is open appears without a further call. With no hook only the panel is drawn.
  const auto& text = WishWindowPortSet().wishText;
  if (text) DrawSmallText(Left + 55, Top + 40, text(Lantern), LineLook(kWishColour, 270));
}

void Tmir_ReadWishMsg::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The window has no button, so a left click on it is what closes it.
void Tmir_ReadWishMsg::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { CloseReadWish(); }

void Tmir_ReadWishMsg::ShowWish(std::uint8_t lantern) {
  Lantern = lantern;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// --- writing ---

Tmir_EditWishMsg::Tmir_EditWishMsg() {
  SetBounds(214, 209, 353, 217);
  Picture = LetteredPicture("org016");
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(154, 169, 48, 20);
  OkButton->Picture = LetteredPicture("org007");
  OkButton->OnClick = [this] { SendClick(); };
  // Traditional lettering has a left and a right title; simplified only the right one.
  const std::int32_t traditionalLeft = MenuPicture("wish1");
  RightTitle = LetteredPicture("wish2", "wish3");
  // The two lookups agree only with traditional lettering; otherwise -1 tells Paint to leave the
  // left title out.
  LeftTitle = LetteredPicture("wish1") == traditionalLeft ? traditionalLeft : -1;
  Text = &NewChild<TOds_Memo>();
  Text->SetBounds(49, 57, 252, 100);
  Text->SetMaxLength(kWishBytes);
  Text->WrapBytes = kLineBytes;
  Text->MaxLine = kMemoLines;
}

void Tmir_EditWishMsg::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (LeftTitle >= 0) DrawMenuPicture(LeftTitle, Left + 18, Top + 18, true);
  if (RightTitle >= 0) DrawMenuPicture(RightTitle, Left + 98, Top + 17, true);
}

void Tmir_EditWishMsg::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_EditWishMsg::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Focus goes to the memo and not to the window, so that typing lands in the text at once.
    handler->SetFocusControl(Text);
    handler->SetModal(true, this);
  }
}

// The memo's lines are joined with nothing between them, so the places where it wrapped do not
// reach the server. An empty wish brings a notice and leaves the window open for another try.
void Tmir_EditWishMsg::SendClick() {
  Bytes wish;
  for (const Bytes& line : Text->Lines) wish += line;
  if (wish.empty()) return Notice("你还没许愿啊"_gbk);
  const auto& slot = WishWindowPortSet().grantedSlot;
  // The body starts with one byte for the slot number, 0 when no hook is set, and the bytes of the
  // wish follow.
  Bytes body(1, static_cast<char>(slot ? slot() : 0));
  body += wish;
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendHomeCommand(kSendWishSubCode, body);
  CloseEditWish();
}

// --- the instances ---

void ReadWish(std::uint8_t lantern) { EnsureRegistered<Tmir_ReadWishMsg>(RegisteredWindow::ReadWish).ShowWish(lantern); }

void WriteWish() { EnsureRegistered<Tmir_EditWishMsg>(RegisteredWindow::EditWish).ShowModal(); }

Tmir_ReadWishMsg* ReadWishWindow() { return dynamic_cast<Tmir_ReadWishMsg*>(WindowInstance(RegisteredWindow::ReadWish)); }

Tmir_EditWishMsg* EditWishWindow() { return dynamic_cast<Tmir_EditWishMsg*>(WindowInstance(RegisteredWindow::EditWish)); }

// With no such window the lookup gives null and CloseRegistered returns at once, so a repeated
// close does nothing.
void CloseReadWish() { CloseRegistered(RegisteredWindow::ReadWish, ReadWishWindow()); }

void CloseEditWish() { CloseRegistered(RegisteredWindow::EditWish, EditWishWindow()); }

// --- the treasure box ---

Tmir_JewelBox::Tmir_JewelBox() {
  SetBounds(277, 24, 383, 460);
  Picture = MenuPicture("psn001");
  BoxPicture = MenuPicture("advskl04");
  LoadBorderStyle2();
  Visible = true;
  UpButton = &AddPictureButton(*this, 256, 267, 12, 12, MenuPicture("scr007"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 256, 425, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { ScrollDown(); };
  // The first callback works out the start row from the thumb's place; the second puts the thumb
  // on the exact spot for that whole row.
  Thumb = &AddVerticalThumb(*this, {257, kThumbTop, 10, 10, kThumbBottom}, MenuPicture("scr005"), [this] { ThumbDragged(); },
                            [this] { PlaceThumb(); });
  // The thumb stands two pixels above its track until it is first placed.
  Thumb->Top = kThumbStart;
  CloseButton = &AddPictureButton(*this, 320, 30, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseTreasureBox(); };
  BagGrid = &NewChild<TOds_Grid>();
  BagGrid->SetBounds(64, 88, 272, 50);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(4, 5, 0, kTreasureBagTag);
  BagGrid->AttachScrollBar({250, 0, 12, 50}, "scr001", {250, 0, 12, 12}, "scr002", {250, 38, 12, 12}, "scr003",
                           {250, 12, 12, 10}, 16, 4);
  // Items are not dragged in this grid; a right click on a cell is what starts a store.
  BagGrid->DragLocked = true;
  BagGrid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    StoreByRightClick(id);
    return true;
  };
  // The box's own kinds of the fourth list, in list order.
  std::vector<GridSourceEntry> carried = GridItems().OwnItems(4);
  // The cut comes before the test of the ids, so the 256 count all entries of the list and not
  // just those that are shown.
  if (carried.size() > kTreasureBagRoom) carried.resize(kTreasureBagRoom);
  for (const GridSourceEntry& e : carried)
    if ((e.ItemId >= 59201 && e.ItemId <= 59300) || (e.ItemId >= 61766 && e.ItemId <= 61810))
      BagGrid->PutItem(1, e.ItemId, e.Value, e.Sub, 0);
}

Tmir_JewelBox::~Tmir_JewelBox() = default;

void Tmir_JewelBox::Paint() {
  // The list's well is a second look at the panel's bag well.
  if (Picture >= 0) {
    DrawMenuPicture(Picture, Left, Top, true);
    DrawMenuPictureClipped(Picture, {50, 72, 285, 130}, Left + 64, Top + 250, true);
  }
  DrawMenuPicture(BoxPicture, Left + 96, Top + 267, true);
  BagGrid->Paint();
  DrawLargeText(Left + 118, Top + 58, "使用聚宝盒"_gbk, LineLook(kTreasureTitleColour, 180, 0, 18));
}

// Rows are 16 pixels high and 21 apart: row 0 covers 292 to 307 below the window's top and row 1
// starts at 313, so the 5 pixels between them belong to no row. Both painting and clicking use
// this test, which keeps the highlighted row and the chosen row the same.
std::int32_t Tmir_JewelBox::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t top = Top + kTreasureFirstRowTop + kTreasureRowStep * i;
    if (x >= Left + kTreasureRowLeft && x < Left + kTreasureRowRight && y >= top && y < top + kTreasureRowHeight) return i;
  }
  return -1;
}

void Tmir_JewelBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    // Screen row i shows entry FirstRow + i, so with FirstRow at 3 the top line is entry 3.
    const auto entry = static_cast<std::size_t>(FirstRow + i);
    if (entry >= Entries.size()) break;
    const Content& c = Entries[entry];
    const TextLook look = i == hovered ? LineLook(kTreasureHoverInk, 128, kTreasureHoverBack) : LineLook(kTreasureTextColour, 128);
    DrawSmallText(Left + kTreasureRowLeft, Top + kTreasureFirstRowTop + kTreasureRowStep * i,
                  c.Name + " " + std::to_string(c.Count), look);
  }
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_JewelBox::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Form::MouseLeftDown(shift, x, y);
  const std::int32_t row = RowAt(x, y);
  if (row < 0) return;
  // VisibleRows is at most EntryCount, and FirstRow goes no further than EntryCount - kRows while
  // the thumb is on its track, so the sum stays within the filled entries. OnTakeOutCount reads
  // ChosenEntry again when the prompt is answered.
  ChosenEntry = static_cast<std::uint8_t>(FirstRow + row);
  const Content& c = Entries[ChosenEntry];
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes("您将提领"_gbk) + c.Name + Bytes("  请输入数量 1.."_gbk) + std::to_string(c.Count), 0,
                      [this](bool ok, std::int32_t n) { OnTakeOutCount(ok, n); });
}

// Finds the box entry for the item's kind before asking for a number. The test for a free slot
// comes first and ends the search, so this relies on the used entries being packed from index 0,
// as ShowContents leaves them.
void Tmir_JewelBox::StoreByRightClick(std::uint16_t itemId) {
  CurrentCount = 0;
  ChosenEntry = 0;
  for (std::size_t i = 0; i < kKinds; ++i) {
    Content& c = Entries[i];
    if (c.ItemId == 0) {
      // The slot is claimed before the server is asked, because the prompt needs the name and
      // OnStoreCount needs the id. EntryCount does not grow, so the list does not show the new
      // kind yet.
      ChosenEntry = static_cast<std::uint8_t>(i);
      c.ItemId = itemId;
      c.Count = 0;
      c.Name = ItemName(itemId);
      break;
    }
    if (c.ItemId == itemId) {
      CurrentCount = c.Count;
      ChosenEntry = static_cast<std::uint8_t>(i);
      break;
    }
    // Reached on the last entry only when it is neither free nor of this kind, which means that no
    // slot is left.
    if (i == kKinds - 1) {
      Notice("聚宝盒空间已满"_gbk);
      return;
    }
  }
  // The prompt offers 1 to kMostPieces - CurrentCount. A kind already at the limit is turned away
  // here, since that range would be empty.
  if (CurrentCount >= kMostPieces) {
    Notice("已超过存放上限"_gbk);
    return;
  }
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes("您将存入"_gbk) + Entries[ChosenEntry].Name + Bytes("  请输入数量 1.."_gbk) + std::to_string(kMostPieces - CurrentCount),
                      0, [this](bool ok, std::int32_t n) { OnStoreCount(ok, n); });
}

void Tmir_JewelBox::OnStoreCount(bool ok, std::int32_t n) {
  // A cancelled prompt, 0 and -1 all end the matter without a notice.
  if (!ok || n == 0 || n == -1) return;
  const Content& c = Entries[ChosenEntry];
  const Tqe_Role* role = Role();
  // The role has to carry at least n of the item. Nothing is taken from the bag or added to the
  // box here; only the request goes out.
  if (role == nullptr || role->CountItem(c.ItemId) < n) {
    Notice("输入数量不符"_gbk);
    return;
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendHomeCmd65(c.ItemId, n);
}

void Tmir_JewelBox::OnTakeOutCount(bool ok, std::int32_t n) {
  if (!ok || n == 0 || n == -1) return;
  const Content& c = Entries[ChosenEntry];
  if (n > c.Count) {
    Notice("输入数量不符"_gbk);
    return;
  }
  // The carrying test counts the whole stored pile, whatever number was asked.
  const Tqe_Role* role = Role();
  // The sum is taken in 64 bits so that it cannot overflow. With 10 pieces of weight 5 stored, a
  // Load of 60 and a MaxLoad of 100, 10 x 5 + 60 = 110 is refused even if a single piece was asked
  // for.
  if (role == nullptr || static_cast<std::int64_t>(role->MaxLoad()) <
                             static_cast<std::int64_t>(c.Count) * c.Weight + static_cast<std::int64_t>(role->Load)) {
    Notice("负重不足"_gbk);
    return;
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendHomeCmd66(c.ItemId, n);
}

void Tmir_JewelBox::ScrollUp() {
  if (FirstRow < 1) return;
  --FirstRow;
  PlaceThumb();
}

void Tmir_JewelBox::ScrollDown() {
  // EntryCount - kRows is the last start row, the one that puts the final entry on the bottom
  // line. When all entries fit it is zero or less, and nothing moves.
  if (FirstRow >= EntryCount - kRows) return;
  ++FirstRow;
  PlaceThumb();
}

// Turns the thumb's place on its track into a start row, rounded down: with 4 rows more than fit,
// a thumb half way down gives 4 / 2 = 2.
void Tmir_JewelBox::ThumbDragged() {
  if (EntryCount <= kRows) return;
  FirstRow = (EntryCount - kRows) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

// The reverse of ThumbDragged. The test for a short list comes first and also keeps the divisor
// above zero.
void Tmir_JewelBox::PlaceThumb() {
  Thumb->Top = EntryCount <= kRows ? kThumbTop : kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (EntryCount - kRows);
}

// A record takes three bytes, a word for the item id and a byte for the count, so a body of six
// bytes gives two kinds. Records past kKinds are still read, so that the loop reaches the end of
// the body and the log can tell how many were dropped.
std::vector<Tmir_JewelBox::Content> Tmir_JewelBox::ReadContents(std::string_view body) {
  BodyCursor in(body);
  std::vector<Content> read;
  std::size_t dropped = 0;
  while (in.Remaining() > 0) {
    Content c;
    c.ItemId = in.Word();
    c.Count = in.Byte();
    if (read.size() < kKinds) read.push_back(c);
    else ++dropped;
  }
  if (dropped != 0) LogError("message 188/79: " + std::to_string(dropped) + " kinds past the box's 30 dropped");
  return read;
}

void Tmir_JewelBox::ShowContents(std::vector<Content> contents) {
  // Cleared first so that nothing from before remains in the slots past EntryCount, where
  // StoreByRightClick looks for a free place.
  Entries = {};
  EntryCount = static_cast<std::int32_t>(std::min(contents.size(), kKinds));
  for (std::int32_t k = 0; k < EntryCount; ++k) {
    Content& entry = Entries[static_cast<std::size_t>(k)];
    entry = contents[static_cast<std::size_t>(k)];
    // The body carries only id and count; the name and the weight are looked up here by id.
    // OnTakeOutCount needs the weight for its load test.
    entry.Name = ItemName(entry.ItemId);
    entry.Weight = ItemRecord(entry.ItemId).weight;
  }
  VisibleRows = std::min(EntryCount, kRows);
  FirstRow = 0;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// While a box is open, a further body is ignored and the open box keeps its contents and scroll
// position.
void OpenTreasureBox(std::string_view body) {
  if (JewelBoxWindow() != nullptr) return;
  // The body is read before the box is made: a cut record leaves no box behind.
  std::vector<Tmir_JewelBox::Content> contents = Tmir_JewelBox::ReadContents(body);
  EnsureRegistered<Tmir_JewelBox>(RegisteredWindow::TreasureBox).ShowContents(std::move(contents));
}

Tmir_JewelBox* JewelBoxWindow() { return dynamic_cast<Tmir_JewelBox*>(WindowInstance(RegisteredWindow::TreasureBox)); }

void CloseTreasureBox() { CloseRegistered(RegisteredWindow::TreasureBox, JewelBoxWindow()); }

namespace {

// Reads one item id word and one count byte, and the lead text says whether the pieces were stored
// or taken. The box is closed afterwards, so the player sees the new counts when it is next opened
// with a fresh body.
void TreasureNotice(std::string_view body, std::string_view lead) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint8_t count = in.Byte();
  Notice(Bytes(lead) + std::to_string(count) + Bytes("颗"_gbk) + ItemName(id));
  CloseTreasureBox();
}

}  // namespace

void ShowTreasureStored(std::string_view body) { TreasureNotice(body, "已成功放置"_gbk); }

void ShowTreasureTaken(std::string_view body) { TreasureNotice(body, "已成功提领"_gbk); }

}  // namespace xv
