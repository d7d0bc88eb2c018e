// A world with a game-room table (table 3: the own character and player 20031) and the board
// games registered; presses, frames, the sent messages and the notice lines of a test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "screens/qe_command_form.h"
#include "features/board_games/board_game_messages.h"
#include "platform/cursor.h"
#include "platform/code_page.h"
#include "resources/screen_pictures.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_sgame_kit.h"
#include "world/characters/qe_player.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/world_fixture.h"

namespace xv::test {

inline constexpr std::int32_t kOpponentId = 20031;
inline constexpr std::uint8_t kTable = 3;

class BoardGameTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scope.dir().Write("pic/OdsGame4.mrg", BoardGameArchive());
    scope.dir().Write("pic/OrbGame.mrg", OrbGameArchive());
    StageCtrl()->EnterStage(kStageLogin);
    CreateScreenPictures();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateNoteForm();
    CreateControlForm();
    RegisterBoardGames();
    Services().addNoteLine = [this](std::string_view text, int colour) {
      notes.push_back(platform::GbkToUtf8(text));
      noteColours.push_back(colour);
    };
    Scene().RoomTable = kTable;
    Scene().RoomPlayers = {static_cast<std::int32_t>(kOwnId), kOpponentId};
    Scene().RoomMoveMinutes = 30;
    Scene().RoomStakeKind = 1;
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    FreeRunningMiniGame();
    FreeSGameMsgForm();
    ClearMiniGames();
    ResetStageServices();
    DestroyControlForm();
    DestroyCommandForm();
    DestroyNoteForm();
    DestroyUiSystem();
    DestroyScreenPictures();
    WorldTest::TearDown();
  }

  // The sent messages as hex, cleared.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) out.push_back(HexOf(m));
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  static std::string HexOf(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
      out += digits[c >> 4];
      out += digits[c & 15];
    }
    return out;
  }
  // One frame's drawing with the mouse at (x, y): the kit objects claim the hit.
  void Frame(std::int32_t x, std::int32_t y, std::uint32_t ms = 20) {
    FrameClock += ms;
    Tqe_MenuHandler& menu = *MenuHandler();
    menu.MouseX = x;
    menu.MouseY = y;
    menu.Hit = nullptr;
    Scene().MiniGameDraw();
  }
  // A left press where the last frame left the mouse.
  void Press() { Scene().MiniGameMouseDown(platform::MouseButton::mbLeft, 0, MenuHandler()->MouseX, MenuHandler()->MouseY); }
  // A kit button pressed and its click fired 250 ms later.
  void ClickAt(std::int32_t x, std::int32_t y) {
    Frame(x, y);
    Press();
    Frame(x, y, 251);
  }
  // The board point (x, y) pressed.
  void PressPoint(int x, int y) {
    Frame(285 + 21 * x + 10, 45 + 21 * y + 10);
    Press();
  }
  TB_SGameMsgForm& Box() { return *SGameMsgForm(); }
  std::string BoxText() {
    std::string text;
    for (const TB_Str& line : Box().Lines) text += line.Text;
    return platform::GbkToUtf8(text);
  }
  void AnswerYes() { ClickAt(302 + (Box().ButtonKind == 2 ? 74 : 30) + 5, 228 + 105); }
  void AnswerNo() { ClickAt(302 + 113 + 5, 228 + 105); }
  void KnowOpponent(std::uint8_t appearance) {
    Tqe_PlayerManager& players = *PlayerManager();
    Tqe_Player* p = players.PlayerAt(players.AddPlayer(kOpponentId));
    p->SetName("Bo");
    p->Appearance = appearance;
  }

  ResourceScope scope;
  std::vector<std::string> notes;
  std::vector<int> noteColours;
};

}  // namespace xv::test
