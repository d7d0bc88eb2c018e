/*
 * Shows a modal chooser of board names and turns a click into a numbered request to the server.
 * The window registry creates the window and calls ShowPage with a family, which fills Entries and
 * takes focus. Painting and clicking both go through EntryBox, so the highlighted name and the
 * clickable name cover the same pixels. A click maps family and entry to a number with RequestOf,
 * sends it and ends in CloseBoard, which hands the window to the menu handler for freeing.
 */
#include "windows/ods_billboard.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "core/text_tables_events.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace xv::literals;

// Text width is counted at 9 pixels per byte, so a two-byte GBK character takes 18.
constexpr std::int32_t kChooserRows = 9, kChooserColumn = 130, kChooserByte = 9, kChooserFirstRow = 55,
                       kChooserRowStep = 22, kChooserTextHeight = 16;
constexpr std::uint16_t kChooserYellow = 0xFFE0, kChooserRed = 0xF800, kChooserCyan = 0x07FF;
// The general family: the first eight board names, then the two boards past the name table.
constexpr int kGeneralFromTable = 8, kLifeSkillsFrom = 9, kLifeSkills = 11;

}  // namespace

TOds_billboard::TOds_billboard() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("add010");
  auto& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(223, 5, 16, 16);
  close.Picture = MenuPicture("cls002");
  // The click runs CloseBoard, which removes the window from the registry instead of merely hiding
  // it.
  close.HidesOwner = false;
  close.OnClick = [this] { CloseBoard(); };
  CloseButton = &close;
}

// The order of Entries is a contract with RequestOf, which knows an entry by its index alone.
// Adding or moving a name here means changing the numbers there. A family outside 1 to 3 leaves
// the list empty.
void TOds_billboard::ShowPage(std::int32_t family) {
  Family = family;
  Entries.clear();
  if (family == 1) {
    for (int i = 0; i < kGeneralFromTable; ++i) Entries.emplace_back(TopTenBoardNames[i]);
    Entries.emplace_back("十大金头脑"_gbk);
    Entries.emplace_back("十大名官"_gbk);
  } else if (family == 2) {
    for (int i = kLifeSkillsFrom; i < kLifeSkillsFrom + kLifeSkills; ++i) Entries.emplace_back(TopTenBoardNames[i]);
  } else if (family == 3) {
    for (std::string_view sect : SectBoardNames.Entries()) Entries.emplace_back(sect);
    Entries.emplace_back("无 门 派"_gbk);
  }
  EntryCount = static_cast<std::int32_t>(Entries.size());
  DrawnCount = std::min(EntryCount, kMostDrawn);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Entries fill a column of nine rows before moving right, and each name is centred in its
// 130-pixel column. For a 10-byte name at entry 10, column and row are both 1, so x is Left + (3 *
// 130 - 90) / 2 = Left + 150 and y is Top + 55 + 22 = Top + 77. The entry must be a valid index,
// as it is not checked.
WidgetRect TOds_billboard::EntryBox(std::int32_t entry) const {
  const auto length = static_cast<std::int32_t>(Entries[static_cast<std::size_t>(entry)].size());
  const std::int32_t column = entry / kChooserRows, row = entry % kChooserRows;
  const std::int32_t x = Left + ((2 * column + 1) * kChooserColumn - kChooserByte * length) / 2;
  const std::int32_t y = Top + kChooserFirstRow + kChooserRowStep * row;
  // The text's right and bottom edges count as on it.
  return {x, y, x + kChooserByte * length + 1, y + kChooserTextHeight + 1};
}

// The general family is not contiguous: entries 0 to 6 give 2 to 8, entry 7 gives 10, and the last
// two give 40 and 41. Family 2 covers 12 to 22 and family 3 covers 23 to 39, so the ranges never
// overlap.
std::int32_t TOds_billboard::RequestOf(std::int32_t family, std::int32_t entry) {
  switch (family) {
    case 1:
      if (entry >= 0 && entry <= 6) return entry + 2;
      if (entry == 7) return 10;
      if (entry == 8) return 40;
      if (entry == 9) return 41;
      return -1;
    case 2: return entry >= 0 && entry <= 10 ? entry + 12 : -1;
    case 3: return entry >= 0 && entry <= 16 ? entry + 23 : -1;
    default: return -1;
  }
}

void TOds_billboard::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const std::string_view title = Family == 1 ? "观看十大金榜"_gbk : Family == 2 ? "观看十大技能"_gbk : "各大门派十大高手"_gbk;
  // The family 3 title is two characters longer than the others, so it starts 16 pixels further
  // left.
  DrawLargeText(Left + (Family == 3 ? 32 : 48), Top + 15, title, LineLook(kChooserYellow, 260));
}

void TOds_billboard::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = FirstDrawn; i < FirstDrawn + DrawnCount && i < EntryCount; ++i) {
    const WidgetRect box = EntryBox(i);
    const bool hover = box.Contains(mx, my);
    DrawLargeText(box.left, box.top, Entries[static_cast<std::size_t>(i)],
                  hover ? LineLook(kChooserYellow, kChooserColumn, kChooserRed) : LineLook(kChooserCyan, kChooserColumn));
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_billboard::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::int32_t i = FirstDrawn; i < FirstDrawn + DrawnCount && i < EntryCount; ++i) {
    if (!EntryBox(i).Contains(x, y)) continue;
    ChosenEntry = i;
    const std::int32_t request = RequestOf(Family, i);
    // The modal state is released before the request goes out. An entry without a number sends
    // nothing but still closes the chooser.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
    if (Tqe_MsgSender* sender = ListSender(); sender != nullptr && request >= 0) sender->SendBillboardRequest(request);
    CloseBoard();
    // The window now belongs to the handler's free queue, so the loop must not go on.
    return;
  }
}

void TOds_billboard::CloseBoard() {
  // Once the registry no longer holds this window, a repeated close does nothing, so the window is
  // queued for freeing only once.
  if (WindowInstance(RegisteredWindow::Billboard) != this) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) handler->SetModal(false, this);
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::Billboard);
  // Freed after the frame: the click that closes it is still running in it.
  if (handler != nullptr) handler->QueueFree(std::move(self));
}

TOds_billboard* BillboardWindow() {
  return dynamic_cast<TOds_billboard*>(WindowInstance(RegisteredWindow::Billboard));
}

void RegisterBillboardKind() {
  // Maker and opener are registered as a pair, which is what makes the static_cast valid. The
  // opener's second number is unused.
  RegisterWindowKind(RegisteredWindow::Billboard,
                     {[] { return std::make_unique<TOds_billboard>(); },
                      [](Tqe_GrBasic& window, std::int32_t family, std::int32_t) {
                        static_cast<TOds_billboard&>(window).ShowPage(family);
                      }});
}

}  // namespace xv
