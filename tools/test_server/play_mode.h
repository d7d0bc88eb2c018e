// The test server's play mode: a small stand-in for the game server, kept in memory, through
// which the client logs in, sets its passwords, creates a character and enters the world.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_server/scene_board_games.h"
#include "test_server/play_scenes.h"
#include "test_server/scene_stalls.h"
#include "test_server/scene_trade.h"
#include "test_server/scene_pet_trade.h"
#include "test_server/scene_affection.h"
#include "test_server/scene_word_ball.h"
#include "test_server/scene_home_stalls.h"
#include "test_server/scene_mail.h"
#include "test_server/server_wire.h"

namespace xv::test_server {

// Codes of the messages the play mode reads and writes.
namespace play {
inline constexpr std::uint8_t kLogin = 1;
inline constexpr std::uint8_t kWalk = 6;
inline constexpr std::uint8_t kPlaceAt = 7;
inline constexpr std::uint8_t kGroupCommand = 18;
inline constexpr std::uint8_t kSystemText = 20;
inline constexpr std::uint8_t kChangePasswords = 20;
inline constexpr std::uint8_t kPasswordResult = 22;
inline constexpr std::uint8_t kClientState = 24;
inline constexpr std::uint8_t kEnterStep = 25;
// Code 36 is a family: sub-code 5 is the scene-loaded acknowledgement, the others the client's
// option switches.
inline constexpr std::uint8_t kSceneCommand = 36;
inline constexpr std::uint8_t kSceneLoadedSubCode = 5;
// The client's chat channel switches, pairs of channel and value as the option switches are.
inline constexpr std::uint8_t kChannelSwitches = 42;
inline constexpr std::uint8_t kWorldEntry = 30;
inline constexpr std::uint8_t kRoleName = 32;
inline constexpr std::uint8_t kNameCheck = 37;
inline constexpr std::uint8_t kSceneReady = 49;
// The game clock and the own online time, both in units of 75 s (1/48 hour).
inline constexpr std::uint8_t kGameDate = 51;
inline constexpr int kGameDateUnitSeconds = 75;
inline constexpr std::uint8_t kSetPasswords = 88;
inline constexpr std::uint8_t kNewAttributes = 90;
inline constexpr std::uint8_t kChecksumReport = 116;
inline constexpr std::uint8_t kMapEntryDone = 114;
inline constexpr std::uint8_t kRequestByte = 118;
inline constexpr std::uint8_t kKeepAlive = 0xAA;
// Channel chat from the client (code, channel byte, link block, text) and the chat line the
// server sends (code, channel, sender id, link block, text); the echo comes from a staff id.
inline constexpr std::uint8_t kChannelChat = 2;
inline constexpr std::uint8_t kChatLine = 4;
inline constexpr std::uint32_t kChatEchoSender = 351;
// A scene event the client fired for the server to decide (byte sum, map, serial, event, signed
// value, counted conditions, effects) and the server's grant of its effects.
inline constexpr std::uint8_t kEventFired = 0x6B;
inline constexpr std::uint8_t kSceneEffects = 125;
// An effect the client reports to the server (byte sum, map, serial, event, effect).
inline constexpr std::uint8_t kEventEffect = 0x6F;

// The entry marker of a new account whose passwords are not set yet.
inline constexpr char kNewAccountMarker[] = "%&wen!elor*#";
// Any other marker is the ordinary entry of an account that has a character.
inline constexpr char kPlayMarker[] = "play";
// The sample tile map; its start point is free.
inline constexpr std::uint16_t kStartMap = 1000;
inline constexpr std::uint16_t kStartX = 1200, kStartY = 900;
inline constexpr std::uint8_t kOwnMapChange = 8;
// The client's scene-change requests: to another region (8: serial, map, x, y, direction, an
// optional marker byte) and within the region (0x5D: map, x, y, direction, serial).
inline constexpr std::uint8_t kSceneChangeRequest = 8;
inline constexpr std::uint8_t kSceneChangeInRegion = 0x5D;
// The client's battle request, answered when the "battle" scene is chosen.
inline constexpr std::uint8_t kStartBattle = 48;
// The client's answer to the estate probe (188/97): the code and our fixed 32-bit value, which
// the report only says is right or wrong.
inline constexpr std::uint8_t kEstateProbeAnswer = 0x25;
// The client's choice of a martial art for a slot (slot byte, art id) and the server's grant of
// it (the same fields), which the play mode sends for every choice.
inline constexpr std::uint8_t kChooseArt = 0x61;
inline constexpr std::uint8_t kArtSlot = 110;
inline constexpr std::uint8_t kArtSlots = 15;
// The system-text kind that the client's message window shows as a system line.
inline constexpr std::uint8_t kSystemLineKind = 3;
}  // namespace play

// The game clock sent at every world entry unless another is asked for: day 100, the middle of
// double-hour 6 (full daylight).
inline constexpr std::uint32_t kNoonGameClock = 96 * 100 + 8 * 6 + 4;

struct PlayOptions {
  // The account that exists with the sample character from the start (compared blank-stripped, lower
  // case); an account a scene gives its own character (the game master's) keeps that one.
  std::string sampleAccount = "sample";
  // The timed scenes played after each world entry (names from play_scenes.h); none by default
  // (the program plays PlayModeScenes() unless --scenes names others).
  std::vector<std::string> scenes;
  // The game time of the world entry (--clock).
  std::uint32_t gameClock = kNoonGameClock;
};

struct PlayCharacter {
  std::uint32_t id = 0;
  Bytes name;      // GBK
  Bytes nickname;  // GBK
  std::uint16_t map = play::kStartMap;
  std::uint8_t face = 1;
  std::uint8_t body = 1;
  std::array<std::uint8_t, 7> attributes{};
  // The items of the world entry when the items scene does not give its own.
  std::vector<items_scene::WorldItem> items;
  // The spouse's id in the world entry (0 unmarried).
  std::int32_t spouse = 0;
  // 1 male, 2 female; the birthday the new-character screen chose.
  std::uint8_t sex = 1;
  std::uint8_t birthMonth = 3, birthDay = 15;
  // The world entry's top-up switches.
  std::uint16_t topUpFlags = 0;
  // The GM switch of the world entry.
  bool gameMaster = false;
  // The world entry's nine equipment records by slot (an id of 0: nothing there).
  std::array<items_scene::WorldItem, 9> equipment{};
};

// Every connection of one server run shares the accounts; a connection is one login session.
class PlayServer {
 public:
  using Report = std::function<void(const std::string& line)>;

  explicit PlayServer(PlayOptions options);

  // The records that answer one message of the client, each to be sent as its own packet.
  // `report` gets one line per message received: its meaning, never a password.
  std::vector<Bytes> Handle(int connection, const ClientMessage& message, const Report& report);
  void Closed(int connection);

  // The scene records whose time has come, for their connections, each reported; and when the
  // next one falls due (none when nothing waits).
  using Clock = std::chrono::steady_clock;
  std::vector<std::pair<int, Bytes>> DueRecords(Clock::time_point now, const Report& report);
  std::optional<Clock::time_point> NextDue() const;

  // The play mode's "now", which times every scene step: the wall clock, or, once the client's
  // frames are followed, the client's own time (its frames times the frame's 20 ms).
  Clock::time_point Now() const;
  // In lockstep with a client: `framesDone` frames of it are over. A count below the last one is
  // a new client run, whose frames carry the time on from there.
  void FramesDone(std::uint64_t framesDone);

  const PlayCharacter* CharacterOf(const std::string& account) const;

 private:
  struct Account {
    std::optional<PlayCharacter> character;
    Clock::duration online{};  // in the world in the sessions closed
    mail_scene::Mailbox mailbox;  // as the account's sessions left it
  };
  struct Session {
    std::string account;  // empty until a login was accepted
    Bytes pendingName;    // the name the last name question asked about
    std::array<std::uint8_t, 7> attributes{};
    int rerolls = 0;
    int keepAlives = 0;  // counted, and logged now and then
    std::optional<Clock::time_point> enteredAt;  // the world entry
    std::int64_t dateUnitsSent = 0;              // of the session, in the last game date sent
    bool dateFromScene = false;                  // a scene sets the game date and online time
    std::int64_t clockShift = 0;                 // units the session's clock runs off the options' (a town talk's)
    bool scenesStarted = false;
    int equipsAnswered = 0;  // the items scene refuses the first
    int usesAnswered = 0;    // and every item use after the first
    // Each scripted reply but a portal's is given once a session: (map, event) answered.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> answeredEvents;
    // The town NPC talk asked last (map, event) and when: a touch asked again at once is the same.
    std::optional<std::pair<std::uint16_t, std::uint16_t>> lastTownTalk;
    Clock::time_point lastTownTalkAt{};
    std::int32_t fightNpcHp = 0;                // the fight scene's NPC in the running battle
    bool fightAttackDeclared = false;           // an attack declared whose hit is still to come
    board_games_scene::TableState boardTable;   // the board-game scenes' scripted opponent
    std::uint8_t boardKind = 0;                 // the game kind of the lobby last asked for
    std::uint8_t fourSeatKind = 0;              // the four-seat kind of the lobby last asked for
  };
  // The fight scene's answer to a battle report of the player; none when it is not one.
  std::optional<std::vector<Bytes>> FightReport(int connection, Session& s, const ClientMessage& m, const Report& report,
                                                const std::string& who);

  std::vector<Bytes> Login(Session& s, std::string_view body, const Report& report,
                           const std::string& who);
  std::vector<Bytes> EnterWorld(Session& s, std::string_view body, const Report& report,
                                const std::string& who);
  // The game date (51) of a session in the world: the clock and the online time run on from the
  // world entry in whole units; the online time adds the account's earlier sessions. `said`, when
  // given, gets the log's words for it.
  Bytes GameDate(Session& s, std::string* said = nullptr);
  std::vector<Bytes> NameQuestion(Session& s, std::string_view body, const Report& report,
                                  const std::string& who);
  std::vector<Bytes> EventFired(int connection, Session& s, std::string_view body, const Report& report,
                                const std::string& who);
  std::optional<std::vector<Bytes>> WoodcutterServices(std::uint16_t map, std::uint16_t event, std::uint32_t ownId,
                                                       const Report& report, const std::string& who);
  bool NameTaken(std::string_view name) const;
  void StartScenes(int connection, Session& s);
  // The steps timed from now for the connection.
  void PlayFromNow(int connection, const std::vector<SceneStep>& steps);
  // A scene played from the start (--scenes) or started since by a town NPC's talk.
  bool SceneChosen(std::string_view name) const;
  std::uint32_t NextId() { return nextId_++; }

  PlayOptions options_;
  std::map<std::string, Account> accounts_;
  std::map<int, Session> sessions_;
  std::uint32_t nextId_ = 10001;
  struct TimedRecord {
    int connection = 0;
    Clock::time_point due;
    Bytes record;
    std::string note;
  };
  std::vector<TimedRecord> timed_;
  stalls_scene::StallMarket stallMarket_;
  trade_scene::TradeDesk tradeDesk_;
  home_stalls_scene::HomeStallDesk homeStallDesk_;
  pet_trade_scene::PetTradeDesk petTradeDesk_;
  word_ball_scene::WordBallDesk wordBallDesk_;
  affection_scene::AffectionDesk affectionDesk_;
  // The stall market's answers and relays, each timed from now for its connection.
  void PlayRelays(const std::vector<stalls_scene::Relay>& relays);
  std::optional<Clock::time_point> frameTime_;
  std::uint64_t lastFrames_ = 0;
  // The mover-game scenes: the woodcutter's talks answered so far.
  int moverTalks_ = 0;
  int duelTalks_ = 0;
  // The duel-puzzles scene: the woodcutter's talks answered so far.
  int puzzleTalks_ = 0;
  // The clock-games scene: the woodcutter's talks answered so far.
  int clockTalks_ = 0;
  int festiveTalks_ = 0;
  int catchTalks_ = 0;
  // The champion scene: the woodcutter's talks answered so far.
  int championTalks_ = 0;
  // The scenes a town NPC's talk has started: their requests are answered from then on.
  std::vector<std::string> startedInTown_;
};

// The bodies the play mode writes, for its tests.
// Message 30: the game clock, the items scene's items (none without it), empty equipment, the 50-byte figure block, the
// attribute block with its extension and the world-entry tail.
// `armed`: the claw in hand and the sword art in its slot, for the art list of the battle's art
// attack; `formation`: the group formation art in the formation slot.
Bytes WorldEntryBody(const PlayCharacter& c, std::uint32_t gameClock = kNoonGameClock, bool withItems = false,
                     bool armed = false, bool formation = false);
// Message 20: the welcome line that follows every world entry.
Bytes WelcomeLineBody();
// Message 1, success: the entry marker and the character part that follows it (name,
// attribute bytes, id, server kind).
Bytes LoginReplyBody(std::string_view marker, const PlayCharacter& c, std::uint8_t serverKind);

// What the play mode answers through whole logins, in the login stage (before the world entry):
// the sample account's, a new account's (passwords, new starting values, name questions, the
// new character), a login record cut short and a name that is taken. One scene per login, its
// steps the records in the order sent (`afterMs` unused). The client's passwords are in none.
std::vector<ServerScene> LoginExchanges();

}  // namespace xv::test_server
