// What Go and five-in-a-row share at a game-room table: the 19 x 19 board and its pictures, the
// side panel with names, chips, portraits and hints, the turn label, the message box, the table
// fields read from the scene, and leaving the table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "ui/tb_sgame_kit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

class Tqe_MsgSender;

inline constexpr int kBoardSide = 19;
inline constexpr std::uint8_t kBoardMax = kBoardSide - 1;
inline constexpr std::string_view kBoardArchive = "pic\\OdsGame4.mrg";

struct BoardCell {
  std::uint8_t Stone = 0;  // 0 empty, else the colour
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::int32_t StoneX = 0, StoneY = 0;
  std::uint8_t Shown = 1;  // five-in-a-row's flashing stones
};

// The point's hit rectangle: 21 pixels a point from (285, 45).
BoardCell CellAt(int x, int y, std::int32_t stonesWidth, std::int32_t stonesHeight);
// The centre of a point for a picture of w x h, halves to even.
std::pair<std::int32_t, std::int32_t> MarkerPosition(const BoardCell& cell, std::int32_t w, std::int32_t h);
// The portrait's entry by appearance code ("man01", "bwoman05"); empty for other codes.
Bytes PortraitName(std::uint8_t appearance);
// Minutes ":" seconds in two digits (30:00, 4:07).
Bytes ClockText(std::int32_t ms);

// An end-of-game question by reason, as the player's own reason and as the opponent's.
struct BoardEndQuestion {
  std::uint8_t reason;
  std::string_view own, theirs;
};

// A panel item's place: bottom (the player's) and top (the opponent's) corners, its size, and
// whether it belongs to a slot (0 the player) or to a seat.
struct BoardPanelPlace {
  std::int32_t bx, by, tx, ty, w, h;
  bool bySlot;
};

class TB_BoardTable : public IMiniGame {
 public:
  static constexpr int kPanelItems = 7;

  void Destroy() override;
  // Left presses: a kit button or the message box under the mouse takes the press; otherwise
  // the board's own click (BoardPress) with the window manager's mouse point.
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The answer to a question of the message box.
  virtual void OnAnswer(std::uint8_t answer, std::int32_t tag) = 0;

  // Two messages leaving the table, then the game's end.
  void LeaveTable();
  void SendLeaveMessages() const;

  // The resign and draw buttons (questions of tags 1 and 2); nothing while the game is not active.
  void ResignClick();
  void DrawClick();

  std::uint8_t DrawOffers = 0;
  std::array<std::uint8_t, 2> Reason{};  // by seat: the last request or end reason
  std::uint8_t MySeat = 0;
  std::uint8_t MyColour = 1;
  std::int32_t BoardX = 263, BoardY = 0, BoardWidth = 537, BoardHeight = 487;
  std::unique_ptr<Tqe_MrgFile> Archive;
  std::unique_ptr<Tqe_Mem8bit> BoardPic, MarkPic, StonesPic;
  std::array<std::array<BoardCell, kBoardSide>, kBoardSide> Cells;  // [x][y]
  std::unique_ptr<TB_SGameImage> LastMoveMarker;
  TB_SGameLabel TurnLabel;
  std::uint8_t Active = 0;
  std::array<std::array<TB_Str, kPanelItems>, 2> Panel{};
  std::unique_ptr<Tqe_Mem8bit> StatusPic;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 2> Portraits;
  std::array<std::uint8_t, 2> HoverPortrait{}, HoverChips{};

 protected:
  // Opens the archive, loads the board, marker and stones, lays out the points, makes the box.
  TB_BoardTable(std::string_view boardEntry, std::int32_t labelX, std::int32_t labelY, std::int32_t portraitItem);

  virtual void BoardPress(std::int32_t mouseX, std::int32_t mouseY) = 0;
  // The game stops taking moves (Go clears Active; five-in-a-row also stops its clocks).
  virtual void StopPlay() = 0;
  // The game's control request (what, answer) for the own seat.
  virtual void SendControl(std::uint8_t what, std::uint8_t answer) const = 0;

  // An offer (draw or abort) the opponent's seat `s` sent or answered: the answer to the own
  // pending offer, or the opponent's own offer asked about.
  void OpponentOffer(std::uint8_t s, std::uint8_t pending, std::uint8_t answer, std::string_view question,
                     std::int32_t tag);
  // The opponent's leaving confirmed: the leave messages, the control (0, 0), the end.
  void ConfirmOpponentLeft();
  // The game's answer to another game (1 again, 2 stop).
  virtual void SendAgain(std::uint8_t choice) const = 0;
  // The answers both games give alike: to another game (yes waits with `againReason`, no leaves
  // the table) and, with a yes, to the own resignation (tag 1), draw offer (tag 2) and the
  // opponent's leaving (`leftTag`). False for the game's other tags.
  bool AnswerShared(std::uint8_t answer, std::int32_t tag, std::int32_t againTag, std::int32_t leftTag,
                    std::uint8_t againReason);

  // The end question of the opponent's reason when it has one, else of the own; none without.
  void AskEndQuestion(std::span<const BoardEndQuestion> questions, std::int32_t tag);

  void LayOutPanel(std::span<const BoardPanelPlace> places);

  // The first free point (x 0..18, then y 0..18) holding the point.
  std::optional<std::pair<int, int>> FreePointAt(std::int32_t mx, std::int32_t my) const;
  // A kit button of mode 2, 86 x 48, from the board archive ("s" appended in simplified mode).
  std::unique_ptr<TB_SGameBtn> MakeButton(std::string_view entry, std::int32_t x, std::int32_t y,
                                          std::function<void()> click);
  void Ask(std::string_view text, std::uint8_t mode, std::int32_t tag);
  bool BoxShown() const;

  // Board, stones with Shown set, the hover marker, the last move's marker, the turn label.
  void DrawBoard();
  // The six text items of both slots, the status plate at item 0 and the portraits; then the
  // hints after the mouse's rest.
  void DrawPanel(int textItems);
  void RecordHover();
  void LoadPlayers();
  void PaintKit(const std::vector<TB_SGameBtn*>& buttons);

  std::uint8_t TableNo() const;
  std::uint8_t TableTime() const;
  std::uint8_t Currency() const;  // 1 or 2
  std::uint32_t OwnId() const;
  // The seat of the table whose id is the own one; none when neither.
  std::optional<std::uint8_t> OwnSeat() const;
  std::optional<std::int32_t> SeatId(int seat) const;
  static Tqe_MsgSender* Sender();

  std::int32_t PortraitItem = 6;
};

// A player leaving a table (198): the player's name as the game knows it (else from the player
// table), the reason's text, a notice line; then, when the game runs, its leave.
void BoardPlayerLeftNotice(std::string_view body, TB_BoardTable* game);

// A new game's selector: 1 makes the first seat black (colour 1) and gives it the first turn,
// 2 the second seat; any other selector changes neither.
template <class Table>
void TakeOpeningColours(Table& table, std::uint8_t selector) {
  if (selector == 1) {
    table.MyColour = table.MySeat == 0 ? 1 : 2;
    table.SetTurn(0);
  } else if (selector == 2) {
    table.MyColour = table.MySeat == 0 ? 2 : 1;
    table.SetTurn(1);
  }
}

}  // namespace xv
