/*
 * Shows a modal, scrollable list of the mini games and starts the one that is clicked. Opening
 * through the window registry runs ShowGameList, which fills the names and takes the focus;
 * painting and clicking both find the row through RowAt, so the highlighted name is the one a
 * press starts. FirstRow, moved by the pager, links the visible rows to the name list. A choice
 * goes through GameOfBoardRow to the scene, and the board then closes itself.
 */
#include "features/housing/game_board.h"

#include <memory>
#include <string_view>

#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/housing/home_layout.h"
#include "features/housing/housing_world.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// 16-bit colours with five bits of red on top, six of green and five of blue at the bottom.
constexpr std::uint16_t kBoardBlue = 31, kBoardRed = 0xF800;
// The glyph width is multiplied by the byte length of a name, so a two-byte character counts as
// 24.
constexpr std::int32_t kBoardRowStep = 20, kGlyphWidth = 12;

}  // namespace

// Rows count from 1. The games have two numbers without a row, 10 and 17: row 9 is game 9, row 10
// is game 11, row 15 is game 16 and row 16 is game 18.
std::int32_t GameOfBoardRow(std::int32_t row) {
  if (row <= 9) return row;
  if (row <= 15) return row + 1;
  return row + 2;
}

Tmir_Game_BoardForm::Tmir_Game_BoardForm() {
  SetBounds(100, 50, 300, 400);
  LoadBorderStyle2();
  SetBorderWidth(8);
  Picture = MenuPicture("ash004");
  Visible = false;
  AddPictureButton(*this, 220, 350, 48, 20, LetteredPicture("flw003")).OnClick = [this] { Close(); };
  AddPictureButton(*this, 230, 60, 12, 12, MenuPicture("scr007")).OnClick = [this] { Pager.Up(); };
  AddPictureButton(*this, 230, 318, 12, 12, MenuPicture("scr008")).OnClick = [this] { Pager.Down(); };
  Tqe_ScrollButton& thumb = AddVerticalThumb(
      *this, {231, kThumbStart, 10, 10, kThumbEnd}, MenuPicture("scr005"), [this] { Pager.ThumbMoved(); },
      [this] { Pager.PlaceThumb(); });
  thumb.SetVisible(true);
  // The pager works on the form's own fields through pointers, so it is valid only as long as this
  // form stays at its address.
  Pager.Thumb = &thumb;
  Pager.First = &FirstRow;
  Pager.Total = &TotalRows;
  Pager.Shown = kShown;
}

void Tmir_Game_BoardForm::ShowGameList() {
  for (int row = MiniGameNames.kLow; row <= MiniGameNames.kHigh; ++row) Names.emplace_back(MiniGameNames[row]);
  TotalRows = static_cast<std::int32_t>(Names.size());
  // With fewer names than the board holds, only the existing ones count as shown, which keeps
  // painting and hit testing inside the list.
  ShownRows = FirstRow + kShown <= TotalRows ? kShown : TotalRows;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tmir_Game_BoardForm::Close() {
  // The registry gives up ownership first, so a second Close finds no window and returns.
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::GameBoard);
  Tqe_MenuHandler* handler = MenuHandler();
  if (window == nullptr || handler == nullptr) return;
  // Modality ends while the window still exists, and only if it is this window that holds it.
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  // The board closes inside one of its own clicks.
  handler->QueueFree(std::move(window));
}

int Tmir_Game_BoardForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (int r = 0; r < ShownRows; ++r) {
    // `r` is the row on the board, `e` the entry in the list; the result is the board row, so
    // callers add FirstRow themselves.
    const int e = FirstRow + r;
    if (e < 0 || e >= static_cast<int>(Names.size())) break;
    const std::int32_t top = Top + 88 + kBoardRowStep * r;
    const std::int32_t right = Left + kGlyphWidth * static_cast<std::int32_t>(Names[static_cast<std::size_t>(e)].size());
    // Only 16 of each row's 20 pixels react. A y of 45 below the first row's top hits row 2, which
    // spans 40..55; a y of 57 falls in the gap and gives -1.
    if (x >= Left + 30 && x < right && y >= top && y < top + 16) return r;
  }
  return -1;
}

void Tmir_Game_BoardForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t track = MenuPicture("scr004");
  // The track is drawn in two pieces that meet: the first is 40 high from 85, the second starts at
  // 125.
  DrawMenuPictureClipped(track, {0, 0, 10, 40}, Left + 239, Top + 85, true);
  DrawMenuPictureClipped(track, {0, 100, 10, 296}, Left + 239, Top + 125, true);
}

void Tmir_Game_BoardForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawSmallText(Left + 50, Top + 30, "请 点 选 想 要 玩 的 游 戏"_gbk, LineLook(kBoardBlue, 312, 0, 12));
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const int hovered = RowAt(mx, my);
  for (int r = 0; r < ShownRows; ++r) {
    const int e = FirstRow + r;
    if (e < 0 || e >= static_cast<int>(Names.size())) break;
    const Bytes& text = Names[static_cast<std::size_t>(e)];
    DrawSmallText(Left + 30, Top + 88 + kBoardRowStep * r, text,
                  LineLook(r == hovered ? kBoardRed : kBoardBlue, kGlyphWidth * static_cast<std::int32_t>(text.size()), 0, 16));
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_Game_BoardForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int r = RowAt(x, y);
  if (r < 0) return;
  // The added 1 turns the zero-based entry into the row number GameOfBoardRow expects: with
  // FirstRow 5, board row 4 is row 10, game 11.
  const std::int32_t game = GameOfBoardRow(FirstRow + r + 1);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartMiniGame(game);
  // The board closes after a hit even when there is no scene; a press beside the names leaves it
  // open.
  Close();
}

Tmir_Game_BoardForm* GameBoardForm() { return dynamic_cast<Tmir_Game_BoardForm*>(WindowInstance(RegisteredWindow::GameBoard)); }

void OpenGameBoard() {
  EnsureWindow(RegisteredWindow::GameBoard);
  OpenWindow(RegisteredWindow::GameBoard);
}

void RegisterGameBoard() {
  RegisterWindowKind(RegisteredWindow::GameBoard,
                     {[] { return std::make_unique<Tmir_Game_BoardForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        if (auto* board = dynamic_cast<Tmir_Game_BoardForm*>(&window)) board->ShowGameList();
                        // Set at each opening through the registry, after the list is shown.
                        if (Tmir_homeHandle* home = HomeHandle()) home->PlayedFromHome = true;
                      }});
  // The furniture code opens the board through this port, so it needs no direct call to this
  // window.
  HomeFurniturePortSet().openGameBoard = OpenGameBoard;
}

}  // namespace xv
