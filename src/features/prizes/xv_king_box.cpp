/*
 * Lists the champion prizes in a scrolling window and sends a claim for the amount the player
 * enters. ShowKingBox creates or reuses the single window and passes the row count to Open, while
 * the entries themselves are read from ChampionPrizes whenever they are drawn or pressed. FirstRow
 * is the scroll position shared by the arrows, the thumb, the drawing and the hit test. A press
 * stores ClickedItem and opens the shared number prompt, whose answer arrives in AmountEntered.
 */
#include "features/prizes/xv_king_box.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/contest_standing_rows.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/window_closing.h"

namespace xv {
namespace {

using namespace xv::literals;

// Rows are 21 apart but 16 high, so the 5 pixels between two rows belong to neither.
constexpr std::int32_t kKingRowTop = 80, kKingRowStep = 21, kKingRowHeight = 16, kKingRowLeft = 45, kKingRowRight = 260;
constexpr std::uint16_t kKingInk = 2113, kKingHoverInk = 0xFFE0, kKingHoverBack = 0xF800;
// The prompt's editor is shared, so the length limit of 3 digits is set for this question and put
// back to 16 once it is answered.
constexpr std::int32_t kKingPromptDigits = 3, kKingPromptDefaultDigits = 16;

std::unique_ptr<TXV_KingBox>& KingBoxCell() {
  static std::unique_ptr<TXV_KingBox> cell;
  return cell;
}

// Entry e (1-based) of the table, null past the entries kept.
const ChampionPrize* KingEntry(std::int32_t e) {
  const auto& prizes = ChampionPrizes();
  return e >= 1 && static_cast<std::size_t>(e) <= prizes.size() ? &prizes[static_cast<std::size_t>(e - 1)] : nullptr;
}

}  // namespace

TXV_KingBox* KingBox() { return KingBoxCell().get(); }

// An open window is reused and keeps its FirstRow, so a refill does not jump back to the top.
void ShowKingBox(std::int32_t count) {
  auto& cell = KingBoxCell();
  if (!cell) {
    cell = std::make_unique<TXV_KingBox>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->Open(count);
}

TXV_KingBox::TXV_KingBox() {
  SetBounds(280, 120, 290, 340);
  SetBorderWidth(8);
  Picture = MenuPicture("child02");
  AddPictureButton(*this, 262, 5, 16, 16, MenuPicture("cls002")).OnClick = [] { Close(); };
  // The scroll methods change only FirstRow; PlaceThumb must follow to bring the thumb in line.
  AddPictureButton(*this, 260, 32, 12, 12, MenuPicture("scr007")).OnClick = [this] {
    ScrollUp();
    PlaceThumb();
  };
  AddPictureButton(*this, 260, 302, 12, 12, MenuPicture("scr008")).OnClick = [this] {
    ScrollDown();
    PlaceThumb();
  };
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(260, kThumbTop, 15, 27);
  Thumb->Picture = MenuPicture("cser_2");
  Thumb->Orientation = 1;
  // These limits must equal the constants in ThumbDragged and PlaceThumb, which convert between
  // thumb position and row.
  Thumb->SetMinPos(kThumbTop);
  Thumb->SetMaxPos(kThumbBottom);
  // While dragging, the thumb leads and FirstRow follows. On release the thumb is moved to the
  // exact place of the row reached.
  Thumb->OnMove = [this] { ThumbDragged(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  Thumb->SetVisible(true);
}

void TXV_KingBox::Open(std::int32_t count) {
  RowCount = count;
  // With FirstRow 0, 4 prizes give 4 visible rows and 25 give 10. The lower bound of 0 keeps the
  // count from going negative.
  VisibleRows = std::max(0, std::min(kVisibleRows, RowCount - FirstRow));
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TXV_KingBox::Close() {
  if (!KingBoxCell()) return;
  // The cursor's action is cancelled while the window still exists.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  CloseWindowOf(KingBoxCell());
}

void TXV_KingBox::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
}

void TXV_KingBox::ScrollDown() {
  // The last start row leaves a full page: 25 prizes allow FirstRow up to 15, and 10 or fewer do
  // not scroll.
  if (FirstRow < RowCount - kVisibleRows) ++FirstRow;
}

void TXV_KingBox::ThumbDragged() {
  if (RowCount <= kVisibleRows) return;
  // Multiplying before dividing keeps the precision. With 25 prizes and the thumb at 153, 15 * 111
  // / 222 gives row 7.
  FirstRow = (RowCount - kVisibleRows) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TXV_KingBox::PlaceThumb() {
  // The inverse of ThumbDragged: row 7 of 25 prizes puts the thumb at 42 + 222 * 7 / 15 = 145. The
  // first case also avoids a division by zero at exactly 10 prizes.
  Thumb->Top = RowCount <= kVisibleRows ? kThumbTop
                                        : kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / (RowCount - kVisibleRows);
}

// Takes screen coordinates. With Top at 120, row 0 covers y 200 to 215, and 216 to 220 gives -1.
std::int32_t TXV_KingBox::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + kKingRowLeft || x >= Left + kKingRowRight) return -1;
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t top = Top + kKingRowTop + kKingRowStep * i;
    if (y >= top && y < top + kKingRowHeight) return i;
  }
  return -1;
}

void TXV_KingBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Entries are numbered from 1, so row 2 with FirstRow 5 is entry 8.
  const ChampionPrize* entry = KingEntry(FirstRow + row + 1);
  if (entry == nullptr || entry->ItemId == 0) return;
  // The item id is kept instead of the row, because the table or the scroll position may change
  // before the answer comes.
  ClickedItem = entry->ItemId;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetMaxLength(kKingPromptDigits);
  prompt->AskNumber(Bytes("  请输入数量 1.."_gbk) + std::to_string(entry->Count), 0,
                    [](bool ok, std::int32_t amount) {
                      // The box is looked up at answer time, since it may have been closed in the
                      // meantime.
                      if (TXV_KingBox* box = KingBox()) box->AmountEntered(ok, amount);
                    });
}

// The editor's length is restored before the result is examined, so a cancelled question resets it
// too.
void TXV_KingBox::AmountEntered(bool ok, std::int32_t amount) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(kKingPromptDefaultDigits);
  if (!ok) return;
  // The first entry of the item sets the limit, whichever row was pressed.
  const auto& prizes = ChampionPrizes();
  const auto entry = std::find_if(prizes.begin(), prizes.end(),
                                  [this](const ChampionPrize& p) { return p.ItemId == ClickedItem; });
  // An item that has left the table meanwhile is dropped without a note.
  if (entry == prizes.end()) return;
  if (amount < 1 || amount > entry->Count) return AddStageNote("请输入正确数字"_gbk, 0);
  // The claim is "1j", a byte 1, the item id and the amount. The list is not reduced here.
  if (Tqe_StageCtrl* stage = StageCtrl())
    stage->Commute().QueueMessage(Bytes("1j") + Bytes(1, '\x01') + PackWord(ClickedItem) +
                                  PackWord(static_cast<std::uint16_t>(amount)));
}

void TXV_KingBox::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 50, Top + 15, "请选择欲提领物品"_gbk, LineLook(0xFC00, 250, 0, 30));
}

void TXV_KingBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::int32_t i = 0; i < VisibleRows; ++i) {
    const std::int32_t e = FirstRow + i + 1;
    const ChampionPrize* entry = KingEntry(e);
    // The count given to Open may exceed the entries kept, so drawing ends at the first missing
    // one.
    if (entry == nullptr) break;
    const std::int32_t y = Top + kKingRowTop + kKingRowStep * i;
    const std::string number = std::to_string(e) + ".";
    // Each further digit moves the number 8 pixels left: "1." starts at Left + 34 and "10." at
    // Left + 26.
    DrawSmallText(Left + 42 - 8 * static_cast<std::int32_t>(number.size() - 1), y, number, LineLook(kKingInk, 40));
    const TextLook look = hovered == i ? LineLook(kKingHoverInk, 160, kKingHoverBack) : LineLook(kKingInk, 160);
    DrawSmallText(Left + 50, y, entry->Name, look);
    DrawSmallText(Left + 210, y, "x" + std::to_string(entry->Count), look);
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
