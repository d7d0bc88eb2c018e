/*
 * Lists the martial arts from a message body with their levels, in one window kept in
 * RecordWugonCell. OpenRecordWugon makes and registers the window on first use and passes each
 * body to ShowRecords, which keeps the arts the role has and sends the ids of the others back in
 * one message. Painting and clicks share RowAt, so the lit row and the marked row follow the same
 * bounds. Closing empties the cell first and leaves the freeing to the menu handler.
 */
#include "windows/ods_record_wugon.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kRecordReportSubCode = 181;
constexpr std::int32_t kRecordRowLeft = 15, kRecordRowTop = 70, kRecordRowStep = 21, kRecordRowHeight = 16;
constexpr std::int32_t kRecordLevelEdge = 224;
constexpr std::uint16_t kRecordBlue = 0x001F, kRecordDarkBlue = 0x0015, kRecordYellow = 0xFFE0, kRecordRed = 0xF800;

std::unique_ptr<TOds_RecordWugon>& RecordWugonCell() {
  static std::unique_ptr<TOds_RecordWugon> cell;
  return cell;
}

}  // namespace

TOds_RecordWugon* RecordWugonWindow() { return RecordWugonCell().get(); }

// An open window is used again, and its rows stay: ShowRecords adds the new body's arts after
// them.
void OpenRecordWugon(std::string_view body) {
  auto& cell = RecordWugonCell();
  if (!cell) {
    cell = std::make_unique<TOds_RecordWugon>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->ShowRecords(body);
}

void CloseRecordWugon() {
  // Taking the window out of the cell first makes a second call return at once, and lets a later
  // open build a new one. The free is queued because CloseWindow gets here from inside the window
  // itself.
  std::unique_ptr<TOds_RecordWugon> window = std::move(RecordWugonCell());
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

TOds_RecordWugon::TOds_RecordWugon() {
  SetBounds(290, 85, 270, 350);
  Picture = MenuPicture("ash001");
  TrackPicture = MenuPicture("scr004");
  // ShowRecords counts the drawn rows from this, so it is set before any body arrives.
  VisibleLines = kVisibleRecords;
  CloseButton->SetBounds(233, 0, 16, 16);
  UpButton->SetBounds(237, 40, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  DownButton->SetBounds(237, 278, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  Thumb->SetBounds(238, 58, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  // The thumb travels between the two buttons: the upper ends at 40 + 12 = 52, and the thumb's
  // lowest place ends at 260 + 10 = 270, above the lower one at 278.
  Thumb->SetMinPos(58);
  Thumb->SetMaxPos(260);
}

void TOds_RecordWugon::ShowRecords(std::string_view body) {
  const Tqe_Role* role = Role();
  const TLF_KFManager* catalogue = KFManager();
  Bytes missing;
  BodyCursor in(body);
  // Four bytes a record, art id then level. A shorter rest is ignored: a body of 10 bytes gives
  // two records.
  while (in.Remaining() >= 4) {
    const std::uint16_t id = in.Word();
    const std::uint16_t level = in.Word();
    // Names and Levels grow together, as painting reads both with one index. Without a catalogue
    // the row stays, with an empty name; without a role every id counts as missing.
    if (role != nullptr && role->HasArt(id)) {
      Names.push_back(catalogue != nullptr ? catalogue->SkillName(id) : Bytes());
      Levels.push_back(level);
    } else {
      missing += PackWord(id);
    }
  }
  // All missing ids go out together, two bytes each; nothing is sent when there are none or the
  // stage has no sender.
  if (!missing.empty())
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendTableGameCommand(kRecordReportSubCode, missing);
  TotalLines = static_cast<std::int32_t>(Names.size());
  DrawnRowCount = TotalLines < FirstLine + VisibleLines ? TotalLines : VisibleLines;
  FirstDrawnRow = 0;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Gives the row's place in the window, not in the list; callers add FirstLine. Rows take 16 of
// every 21 pixels: 95 below Top falls in row 1 (91 to 106), while 88 lies between two rows and
// gives -1.
std::int32_t TOds_RecordWugon::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + kRecordRowLeft || x >= Left + kRecordLevelEdge) return -1;
  for (std::int32_t i = 0; i < DrawnRowCount; ++i) {
    const std::int32_t top = Top + kRecordRowTop + kRecordRowStep * i;
    if (y >= top && y < top + kRecordRowHeight) return i;
  }
  return -1;
}

void TOds_RecordWugon::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const std::int32_t row = RowAt(x, y); row >= 0) MarkedRow = FirstLine + row;
}

void TOds_RecordWugon::CloseWindow() { CloseRecordWugon(); }

void TOds_RecordWugon::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(TrackPicture, {0, 0, 10, 40}, Left + 246, Top + 65, true);
  // Starts at 65 + 40 = 105, right where the first piece ends, so the two pieces of the track
  // picture join without a gap.
  DrawMenuPictureClipped(TrackPicture, {0, 120, 10, 296}, Left + 246, Top + 105, true);
  DrawLargeText(Left + 55, Top + 15, "目前武功记录"_gbk, LineLook(kRecordBlue, 200));
  DrawSmallText(Left + 192, Top + 47, "等级"_gbk, LineLook(kRecordBlue, 200));
}

void TOds_RecordWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::int32_t i = 0; i < DrawnRowCount; ++i) {
    const auto entry = static_cast<std::size_t>(FirstLine + i);
    // The drawn count was worked out when the body came in, so the index is checked against the
    // list again here.
    if (entry >= Names.size()) break;
    const bool lit = hovered == i || MarkedRow == FirstLine + i;
    const std::int32_t y = Top + kRecordRowTop + kRecordRowStep * i;
    const std::uint16_t ink = lit ? kRecordYellow : kRecordDarkBlue, back = lit ? kRecordRed : 0;
    DrawSmallText(Left + kRecordRowLeft, y, Names[entry], LineLook(ink, 144, back));
    const std::string level = std::to_string(Levels[entry]);
    // Right-aligned at 8 pixels a digit: a level of 120 starts at 224 - 24 = 200 and ends at the
    // column's edge.
    DrawSmallText(Left + kRecordLevelEdge - 8 * static_cast<std::int32_t>(level.size()), y, level,
                  LineLook(ink, 90, back));
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
