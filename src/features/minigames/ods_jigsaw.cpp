/*
 * Runs a jigsaw in which pieces are dragged from a shuffled tray onto a board beside it. The
 * constructor chooses pictures for three stages, and SetupStage must follow to cut the grid and
 * deal the tray. Mouse releases change the board and call CompletionRule, which moves on to the
 * next stage or marks the win. Tick only counts time and sets Lost or Finished; Draw is what
 * reports the result and ends the game. TrayOrder maps tray slots to piece numbers, while Pieces
 * is indexed by piece number and Board by cell.
 */
#include "features/minigames/ods_jigsaw.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "features/minigames/game_area.h"
#include "resources/display_format.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kPictureArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kPreviewArchive = "pic\\OdsGame4.mrg";
constexpr std::int32_t kPreviewX = 674, kPreviewY = 272;
constexpr std::int32_t kStatusX = 684, kStatusY = 29;
constexpr std::int32_t kSecondsX = 694, kSecondsY = 9;
constexpr std::int32_t kStatusColour = 0xFFE0;
constexpr std::uint32_t kLossShownMs = 3000;
constexpr std::uint32_t kWinShownMs = 4000;
constexpr std::uint32_t kSecondMs = 1000;
constexpr std::int16_t kStageSeconds = 300;

// Piece size in pixels, then the number of pieces across and down. Each grid used here multiplies
// out to 320 x 480, for example 64 x 5 by 48 x 10, so a changed piece size needs a matching count.
struct Grid {
  std::uint8_t width, height, columns, rows;
};
// Level 0 by stage 1..3, then levels 1..3 (which play stage 3 only).
constexpr std::array<Grid, 3> kStageGrids{{{64, 48, 5, 10}, {64, 32, 5, 15}, {32, 48, 10, 10}}};
constexpr std::array<Grid, 3> kLevelGrids{{{80, 60, 4, 8}, {40, 80, 8, 6}, {40, 60, 8, 8}}};
// Indexed by level, in seconds. For level 0 this covers the first stage only; CompletionRule gives
// later stages kStageSeconds.
constexpr std::array<std::int16_t, 4> kTimeLimits{300, 180, 240, 600};

// Canvas lines over the frame's picture: green on the board, red on the tray.
void HorizontalLine(const SurfaceView& s, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint16_t colour) {
  if (s.pixels == nullptr || y < 0 || y >= s.height) return;
  // The pitch counts bytes, so the row is found through a byte pointer before going back to 16-bit
  // pixels. The end x1 is exclusive.
  auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
  for (std::int32_t x = std::max(x0, 0); x < std::min(x1, s.width); ++x) row[x] = colour;
}

void VerticalLine(const SurfaceView& s, std::int32_t x, std::int32_t y0, std::int32_t y1, std::uint16_t colour) {
  if (s.pixels == nullptr || x < 0 || x >= s.width) return;
  for (std::int32_t y = std::max(y0, 0); y < std::min(y1, s.height); ++y)
    reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(s.pixels) + y * s.pitch)[x] = colour;
}

}  // namespace

// Number 24 has no case of its own and gets level 0, the three-stage game, through the default.
std::int32_t JigsawLevelOf(std::int32_t gameNumber) {
  switch (gameNumber) {
    case 33: return 1;
    case 34: return 2;
    case 35: return 3;
    case kItemJigsawGame: return 1;
    default: return 0;
  }
}

// The lists are static, so the returned reference stays valid. Levels above 0 leave out the names
// starting with 1 and also 3Y4.
const std::vector<std::string>& TOds_Jigsaw::PictureList(std::int32_t level) {
  static const std::vector<std::string> kAll{"1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3",
                                             "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};
  static const std::vector<std::string> kLater{"2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"};
  return level == 0 ? kAll : kLater;
}

// The second character is replaced, so picture 2Y3 has the preview 2S3.
std::string TOds_Jigsaw::PreviewName(const std::string& picture) {
  std::string preview = picture;
  if (preview.size() >= 2) preview[1] = 'S';
  return preview;
}

TOds_Jigsaw::TOds_Jigsaw(std::int32_t level, std::int32_t gameNumber, RandomInt random)
    : gameNumber_(gameNumber), random_(std::move(random)) {
  Level = static_cast<std::uint8_t>(std::clamp(level, 0, 3));
  // Neighbouring stages show different pictures: the draw is made among the names other than
  // the previous stage's, as often as redrawing a repeat would give.
  const std::vector<std::string>& names = PictureList(Level);
  const auto n = static_cast<std::uint32_t>(names.size());
  std::uint32_t previous = random_(n) % n;
  PictureNames[1] = names[previous];
  for (std::size_t stage = 2; stage <= 3; ++stage) {
    std::uint32_t draw = random_(n - 1) % (n - 1);
    // Skips over the previous index: with 15 names and previous 4, the draw is 0..13, and 4..13
    // become 5..14. Only neighbouring stages are kept apart; stages 1 and 3 may show the same
    // picture.
    if (draw >= previous) ++draw;
    PictureNames[stage] = names[draw];
    previous = draw;
  }
  for (std::size_t stage = 1; stage <= 3; ++stage) PreviewNames[stage] = PreviewName(PictureNames[stage]);
  // Levels 1 to 3 begin at the last stage, so their first completed board already wins.
  Stage = Level == 0 ? 1 : 3;
  Picture = std::make_unique<Tqe_PlainPic>();
  Picture->SetSize(kPictureWidth, kPictureHeight);
  Picture->SetKeyMask(1);
  Picture->SetKeyColour(0);
  LoadStagePictures();
  TrayOrder.clear();
  PickedSlot = kNone;
  PickedCell = kNone;
  SecondsLeft = kTimeLimits[Level];
  LastSecondTick = FrameClock;
}

// Draw returns at once when Picture is null, so a late drawing call after this does nothing.
void TOds_Jigsaw::Destroy() {
  TrayOrder.clear();
  Preview.reset();
  Picture.reset();
  DecodeBuffer = {};
}

void TOds_Jigsaw::LoadStagePictures() {
  // A picture that is missing or does not decode stays black (logged once).
  if (!LoadGameJpeg(kPictureArchive, PictureNames[Stage], kPictureWidth, kPictureHeight, *Picture, DecodeBuffer))
    Picture->SetSize(kPictureWidth, kPictureHeight);
  Picture->SetKeyMask(1);
  Picture->SetKeyColour(0);
  // A new sheet for each stage keeps the previous stage's preview from staying on when the entry
  // cannot be loaded.
  Preview = std::make_unique<Tqe_Mem8bit>();
  LoadGameSprite(kPreviewArchive, PreviewNames[Stage], *Preview);
}

// Reads Stage and Level, so both must be set first. On level 0 the piece counts grow from 50 to 75
// to 100: the first 50 tray slots keep their piece numbers in stage 2, and 25 new numbers follow
// them. The largest count, 100, fits the 8-bit piece and cell numbers.
void TOds_Jigsaw::SetupStage() {
  const Grid grid = Level == 0 ? kStageGrids[static_cast<std::size_t>(Stage - 1)] : kLevelGrids[Level - 1u];
  PieceWidth = grid.width;
  PieceHeight = grid.height;
  Columns = grid.columns;
  Rows = grid.rows;
  PieceCount = static_cast<std::uint8_t>(grid.columns * grid.rows);
  // The tray keeps the earlier stages' order; the new pieces are drawn one by one from those not
  // yet in it (the same order as redrawing until a new one comes up).
  std::vector<std::uint8_t> left;
  for (std::uint32_t p = 0; p < PieceCount; ++p)
    if (std::find(TrayOrder.begin(), TrayOrder.end(), p) == TrayOrder.end()) left.push_back(static_cast<std::uint8_t>(p));
  if (TrayOrder.size() > PieceCount) TrayOrder.resize(PieceCount);
  while (!left.empty()) {
    const std::uint32_t draw = random_(static_cast<std::uint32_t>(left.size())) % left.size();
    TrayOrder.push_back(left[draw]);
    left.erase(left.begin() + draw);
  }
  BuildPieces();
}

// Piece i is cut row by row: with 5 columns of 64 x 48, piece 7 is column 2, row 1, and its source
// rectangle is (128, 48) to (192, 96). Board cells start empty with the rectangle of their own
// position.
void TOds_Jigsaw::BuildPieces() {
  Pieces.assign(PieceCount, TOds_JigsawPiece{});
  Board.assign(PieceCount, TOds_JigsawPiece{});
  for (std::uint32_t i = 0; i < PieceCount; ++i) {
    TOds_JigsawPiece piece;
    piece.Home = static_cast<std::uint8_t>(i);
    piece.Column = static_cast<std::uint8_t>(i % Columns);
    piece.Row = static_cast<std::uint8_t>(i / Columns);
    piece.Present = true;
    piece.Left = piece.Column * PieceWidth;
    piece.Top = piece.Row * PieceHeight;
    piece.Right = piece.Left + PieceWidth;
    piece.Bottom = piece.Top + PieceHeight;
    Pieces[i] = piece;
    Board[i] = TOds_JigsawPiece{0, 0, 0, false, piece.Left, piece.Top, piece.Right, piece.Bottom};
  }
}

// Home is the piece's number, and a cell is right when it equals the cell's index. A board without
// cells does not count as complete.
bool TOds_Jigsaw::IsComplete() const {
  for (std::size_t i = 0; i < Board.size(); ++i)
    if (!Board[i].Present || Board[i].Home != i) return false;
  return !Board.empty();
}

// The piece is copied to the board before its tray entry is cleared, since the copy carries Home
// and the source rectangle. The cell's old content is overwritten, so the caller checks first that
// it is empty.
void TOds_Jigsaw::PlacePiece(std::uint8_t cell, std::uint8_t piece) {
  if (cell >= Board.size() || piece >= Pieces.size()) return;
  Board[cell] = Pieces[piece];
  TOds_JigsawPiece& tray = Pieces[piece];
  tray.Home = 0;
  tray.Column = 0;
  tray.Row = 0;
  tray.Present = false;
}

// An empty cell may take part, which makes dropping on a free cell a plain move. Swapping a cell
// with itself changes nothing.
void TOds_Jigsaw::SwapCells(std::uint8_t a, std::uint8_t b) {
  if (a >= Board.size() || b >= Board.size()) return;
  std::swap(Board[a], Board[b]);
}

std::int32_t TOds_Jigsaw::CellAt(std::int32_t originX, std::int32_t x, std::int32_t y) const {
  if (PieceWidth == 0 || PieceHeight == 0) return -1;
  const std::int32_t dx = x - originX;
  const std::int32_t dy = y - kTopY;
  // Negative offsets must be refused before dividing, because -5 / 64 would round to column 0.
  // With 5 columns of 64 x 48, an offset of (200, 100) is column 3, row 2, thus cell 13.
  if (dx < 0 || dy < 0 || dx >= Columns * PieceWidth || dy >= Rows * PieceHeight) return -1;
  return dy / PieceHeight * Columns + dx / PieceWidth;
}

void TOds_Jigsaw::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (Lost) return;
  // The tray is tried first and returns on a hit, so a press picks either a tray slot or a board
  // cell. A slot whose piece is already on the board is not Present and cannot be picked.
  if (const std::int32_t slot = CellAt(kTrayX, x, y); slot >= 0 && static_cast<std::size_t>(slot) < TrayOrder.size()) {
    if (Pieces[TrayOrder[static_cast<std::size_t>(slot)]].Present) {
      PickedSlot = static_cast<std::uint8_t>(slot);
      return;
    }
  }
  if (const std::int32_t cell = CellAt(kBoardX, x, y); cell >= 0 && Board[static_cast<std::size_t>(cell)].Present)
    PickedCell = static_cast<std::uint8_t>(cell);
}

void TOds_Jigsaw::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (Lost) return;
  if (PickedSlot != kNone) {
    const std::int32_t cell = CellAt(kBoardX, x, y);
    // A piece dropped anywhere else goes back to its tray slot.
    if (cell >= 0 && !Board[static_cast<std::size_t>(cell)].Present && PickedSlot < TrayOrder.size()) {
      PlacePiece(static_cast<std::uint8_t>(cell), TrayOrder[PickedSlot]);
      // Cleared before CompletionRule, which may deal a new tray in which the old slot holds
      // another piece.
      PickedSlot = kNone;
      CompletionRule();
    }
    PickedSlot = kNone;
  }
  if (PickedCell != kNone) {
    const std::int32_t cell = CellAt(kBoardX, x, y);
    const std::uint8_t picked = PickedCell;
    PickedCell = kNone;
    // A board piece released off the board stays in its cell, as nothing has been moved yet.
    if (cell >= 0) {
      SwapCells(static_cast<std::uint8_t>(cell), picked);
      CompletionRule();
    }
  }
}

void TOds_Jigsaw::CompletionRule() {
  if (!IsComplete()) return;
  if (Stage > 2) {
    Won = true;
    return;
  }
  // Stage goes up first because the picture names and the grid are both looked up by it.
  // SetupStage then replaces the full board with an empty one.
  ++Stage;
  LoadStagePictures();
  SetupStage();
  SecondsLeft = kStageSeconds;
}

void TOds_Jigsaw::Tick() {
  // The unsigned difference stays right when the clock wraps past its 32-bit end.
  const std::uint32_t passed = FrameClock - LastSecondTick;
  if (Lost) {
    if (passed > kLossShownMs) Finished = true;
  } else if (Won) {
    if (passed > kWinShownMs) Finished = true;
  } else if (passed > kSecondMs) {
    // At most one second is taken off per call, however long the gap since the last one.
    // LastSecondTick is renewed along with it, so after a loss the end display is timed from the
    // moment of losing.
    --SecondsLeft;
    if (SecondsLeft <= 0) Lost = true;
    LastSecondTick = FrameClock;
  }
}

void TOds_Jigsaw::DrawPiece(const TOds_JigsawPiece& piece, std::int32_t x, std::int32_t y) const {
  ScreenPic().DrawClipped(x, y, *Picture, PixelRect{piece.Left, piece.Top, piece.Right, piece.Bottom}, 0);
}

void TOds_Jigsaw::Draw() {
  if (!ScreenPicturesExist() || Picture == nullptr || Columns == 0) return;
  Tqe_PlainPic& frame = ScreenPic();
  for (std::size_t s = 0; s < TrayOrder.size(); ++s) {
    const TOds_JigsawPiece& piece = Pieces[TrayOrder[s]];
    // The piece being dragged is left out here and drawn after the others, so that it appears on
    // top of them.
    if (!piece.Present || s == PickedSlot) continue;
    DrawPiece(piece, kTrayX + static_cast<std::int32_t>(s % Columns) * PieceWidth,
              kTopY + static_cast<std::int32_t>(s / Columns) * PieceHeight);
  }
  for (std::size_t c = 0; c < Board.size(); ++c) {
    if (!Board[c].Present || c == PickedCell) continue;
    DrawPiece(Board[c], kBoardX + static_cast<std::int32_t>(c % Columns) * PieceWidth,
              kTopY + static_cast<std::int32_t>(c / Columns) * PieceHeight);
  }
  if (Preview && Preview->Pixels() != nullptr) frame.DrawTo(kPreviewX, kPreviewY, *Preview, 1);
  const TOds_JigsawPiece* dragged = nullptr;
  if (PickedSlot != kNone && PickedSlot < TrayOrder.size()) dragged = &Pieces[TrayOrder[PickedSlot]];
  else if (PickedCell != kNone && PickedCell < Board.size()) dragged = &Board[PickedCell];
  if (dragged != nullptr) {
    const Tqe_MenuHandler* m = MenuHandler();
    const std::int32_t mx = m ? m->MouseX : 0, my = m ? m->MouseY : 0;
    // The piece is centred on the mouse: a 64 x 48 piece with the mouse at (400, 300) is drawn at
    // (368, 276).
    DrawPiece(*dragged, mx - PieceWidth / 2, my - PieceHeight / 2);
  }
  if (ChineseExists()) {
    constexpr std::int32_t kWrap = 300, kLineStep = 20;
    if (Lost)
      Chinese().DrawStringLargeToPic(kStatusX, kStatusY, 0, kStatusColour, 0, kWrap, kLineStep, "Loser!", frame, 1);
    else if (Won)
      Chinese().DrawStringLargeToPic(kStatusX, kStatusY, 0, kStatusColour, 0, kWrap, kLineStep, "Winner!", frame, 1);
    else
      Chinese().DrawStringLargeToPic(kSecondsX, kSecondsY, 0, kStatusColour, 0, kWrap, kLineStep,
                                     std::to_string(SecondsLeft), frame, 1);
  }
  if (!Finished) return;
  if (Won && gameNumber_ == kItemJigsawGame) {
    // The bag is searched only now, at the end of the game; a negative index means the item is no
    // longer there and nothing is used.
    if (const std::int32_t index = IndexOfBagItem(kJigsawItem); index >= 0)
      if (Tqe_Role* role = Role()) role->UseItem(3, index, 0);
  }
  // The result is stored before EndMiniGame so that it is in place when the end is handled.
  MiniGameResult = Won ? 1 : 0;
  // The end frees this game once the drawing call has returned; nothing of it is touched after.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TOds_Jigsaw::DrawOverlay() {
  const SurfaceView& back = GameBackSurface();
  const bool to555 = Display555();
  // The same shades in both pixel layouts: green has only the top bit of its channel, about half
  // brightness, and red has all of its bits.
  const std::uint16_t green = to555 ? 0x0200 : 0x0400;
  const std::uint16_t red = to555 ? 0x7C00 : 0xF800;
  constexpr std::int32_t kRight = kTrayX + kPictureWidth;
  constexpr std::int32_t kBottom = kTopY + kPictureHeight;
  // The loop includes Rows itself, so 10 rows get 11 lines, the last one closing the grid at the
  // bottom.
  for (std::int32_t a = 0; a <= Rows; ++a) {
    const std::int32_t y = kTopY + a * PieceHeight;
    HorizontalLine(back, kBoardX, kTrayX, y, green);
    HorizontalLine(back, kTrayX, kRight, y, red);
  }
  for (std::int32_t b = 0; b <= Columns; ++b) {
    VerticalLine(back, kBoardX + b * PieceWidth, kTopY, kBottom, green);
    VerticalLine(back, kTrayX + b * PieceWidth, kTopY, kBottom, red);
  }
}

}  // namespace xv
