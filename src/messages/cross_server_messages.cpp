/*
 * Keeps the client's picture of the cross-server lobby in step with the server, through sub-codes
 * 47..69. The games, records, sect names and arts live in ctrl.CrossServer, and the own man's
 * CurrentCrossServerGame holds the index of his table, 0 for none. Sub-codes 54 and 57 enter
 * games, 47 fills in the full record and seats the own man, and the seat messages then work on
 * that game through OwnSeat. Leaving, expulsion or closing resets the index and returns to the
 * lobby. Windows are reached through CrossServerPortSet after the tables are updated. Sub-codes 67
 * and 69 frame the move to the battle host.
 */
#include "messages/cross_server_messages.h"

#include <algorithm>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/small_utils.h"
#include "core/xv_log.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

constexpr std::uint8_t kGameSub = 47, kJoinedSub = 48, kLeftSub = 49, kCampSub = 50, kSeatStateSub = 51,
                       kExpelledSub = 52, kSettingSub = 53, kCreatedSub = 54, kClosedSub = 55, kValuesSub = 56,
                       kGameListSub = 57, kScoresSub = 58, kStoredRecordsSub = 59, kConfirmedSub = 60,
                       kWithdrawnSub = 61, kChatSub = 62, kSectNamesSub = 63, kArtsSub = 64, kCountsSub = 65,
                       kCrossServerSub = 66, kHandOverSub = 67, kRecordsSub = 68, kHandOverDoneSub = 69;
constexpr std::uint8_t kSeatOpens = 1, kSeatCloses = 2;
constexpr std::uint8_t kCreated = 1, kCreateRefused = 2;
constexpr std::uint8_t kFirstCamp = 1;
constexpr std::uint8_t kNewGameLimit = 16;
// Wire sizes of one entry, tested before each read so that a partial entry at the end is skipped.
// A score entry, for example, is three dwords and a word: 3 * 4 + 2 = 14.
constexpr std::size_t kValuesEntry = 34, kGameListEntry = 39, kScoresEntry = 14, kSectNameEntry = 9;
constexpr std::size_t kNoticeNameRoom = 16, kHostRoom = 15;
constexpr int kRankingBoardFrom = 200;
constexpr int kFirstMasterId = 1, kLastMasterId = 400;
constexpr std::int32_t kStaffIdsFrom = 1100;
constexpr std::uint8_t kLinksOn = 1;

constexpr std::uint8_t kRequestCode = 0x31, kSeatRequest = 0x24, kCloseSeat = 0x02;

// Id 0 stands for nobody, as in an emptied seat, and is never looked up.
Tqe_Man* ManOnMap(std::int32_t id) {
  Tqe_ManManager* men = ManManager();
  if (men == nullptr || id == 0) return nullptr;
  return men->ManAt(men->IndexOfId(id));
}

// Returns 0 without a stage, which equals the id of an empty seat or game. Callers therefore test
// for 0 before they compare.
std::int32_t OwnCharacterId() {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? static_cast<std::int32_t>(ctrl->OwnId) : 0;
}

template <typename F>
void Call(const F& port) {
  if (port) port();
}

// An unset port counts as a closed table, so handlers update the seats and skip the window and its
// notices.
bool TableOpen() {
  const CrossServerPorts& ports = CrossServerPortSet();
  return ports.tableOpen && ports.tableOpen();
}

// The seat of the own game a seat message names; none while the own man sits at no table or for
// a seat outside 1..16.
CrossServerSeat* OwnSeat(int seat) {
  CrossServerGame* game = OwnCrossServerGame();
  return game != nullptr ? game->Seat(seat) : nullptr;
}

// Index 0 means that the own man sits at no table; OwnCrossServerGame looks his game up by this
// value on every call.
void SetOwnGameIndex(int index) {
  if (Tqe_Man* own = OwnMan()) own->CurrentCrossServerGame = static_cast<std::uint16_t>(index);
}

void HandleGame(Tqe_StageCtrl& ctrl, std::string_view body) {
  CrossServerGame record = CrossServerGame::Read(body);
  // The game must already be in the table, entered by 54 or 57; a record whose creator is unknown
  // is dropped.
  const int index = ctrl.CrossServer.FindGame(record.CreatorId);
  if (index == 0) return;
  SetOwnGameIndex(index);
  *ctrl.CrossServer.Game(index) = std::move(record);
  Call(CrossServerPortSet().hideLobby);
  Call(CrossServerPortSet().openTable);
}

void HandleJoined(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const int seatNo = in.Byte();
  CrossServerSeat* seat = OwnSeat(seatNo);
  if (seat == nullptr) return;
  seat->PlayerId = id;
  seat->Camp = kFirstCamp;
  Tqe_Man* man = ManOnMap(id);
  // The seat is already taken at this point; only the notice and the window depend on the man
  // being on the map and the table being open.
  if (man == nullptr || !TableOpen()) return;
  Notice(man->GetName() + Bytes("加入了此桌"_gbk));
  if (CrossServerPortSet().fillTableSeat) CrossServerPortSet().fillTableSeat(seatNo, id);
}

// A player leaves the own table by himself or is expelled: the seat is emptied; the own
// character goes back to the lobby. The host's client closes an expelled player's seat at once.
void LeaveSeat(std::string_view body, std::string_view text, bool expelled) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const int seatNo = in.Byte();
  // The seat number alone decides which seat is emptied. The id is used only further down, to see
  // whether the own character left.
  CrossServerSeat* seat = OwnSeat(seatNo);
  if (seat == nullptr) return;
  seat->PlayerId = 0;
  seat->Camp = kFirstCamp;
  seat->Confirmed = 0;
  const CrossServerPorts& ports = CrossServerPortSet();
  if (TableOpen()) {
    // The window hands back the name it showed in the seat, since the player's id has just been
    // erased from the table.
    const Bytes name = ports.clearTableSeat ? ports.clearTableSeat(seatNo) : Bytes();
    Notice(name + Bytes(text));
    const bool shownOpen = !(ports.tableSeatShownClosed && ports.tableSeatShownClosed(seatNo));
    // The request is sent only while the window shows the seat open; an unset port counts as open.
    // For seat 5 the bytes are 0x31, 0x24, 0x02, 0x05. The ownership test needs the own game
    // index, so it has to run before that is reset below.
    if (expelled && OwnsCrossServerGame() && shownOpen)
      if (Tqe_StageCtrl* ctrl = StageCtrl())
        ctrl->Commute().QueueMessage(Bytes{static_cast<char>(kRequestCode), static_cast<char>(kSeatRequest),
                                           static_cast<char>(kCloseSeat), static_cast<char>(seatNo)});
  }
  // The test for 0 matters because OwnCharacterId gives 0 without a stage, and an id of 0 would
  // then match.
  if (id != 0 && id == OwnCharacterId()) {
    Call(ports.closeTable);
    SetOwnGameIndex(0);
    Call(ports.showLobby);
  }
}

void HandleLeft(Tqe_StageCtrl&, std::string_view body) { LeaveSeat(body, "已离开此桌"_gbk, false); }
void HandleExpelled(Tqe_StageCtrl&, std::string_view body) { LeaveSeat(body, "已被逐出此桌"_gbk, true); }

void HandleCamp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The leading dword is read only to move the cursor to the seat number.
  in.DWord();
  const int seatNo = in.Byte();
  const std::uint8_t camp = in.Byte();
  if (CrossServerSeat* seat = OwnSeat(seatNo)) seat->Camp = camp;
}

void HandleSeatState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int seatNo = in.Byte();
  const std::uint8_t value = in.Byte();
  CrossServerSeat* seat = OwnSeat(seatNo);
  // Only 1 and 2 are accepted; any other value leaves seat and window as they were.
  if (seat == nullptr || (value != kSeatOpens && value != kSeatCloses)) return;
  seat->Closed = value == kSeatCloses ? 1 : 0;
  if (TableOpen() && CrossServerPortSet().setTableSeatClosed)
    CrossServerPortSet().setTableSeatClosed(seatNo, value == kSeatCloses);
}

// Shared by 60 (confirmed, 1) and 61 (withdrawn, 0). LeaveSeat clears the same mark when the seat
// is emptied.
void SetConfirmed(std::string_view body, std::uint8_t confirmed) {
  BodyCursor in(body);
  in.DWord();
  if (CrossServerSeat* seat = OwnSeat(in.Byte())) seat->Confirmed = confirmed;
}

void HandleSetting(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t setting = BodyCursor(body).Byte();
  CrossServerGame* game = OwnCrossServerGame();
  if (game == nullptr) return;
  game->Setting = setting;
  if (TableOpen() && CrossServerPortSet().setTableSetting) CrossServerPortSet().setTableSetting(setting);
}

void HandleCreated(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const auto creator = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t result = in.Byte();
  if (result == kCreateRefused) {
    Notice("创立游戏失败..."_gbk);
    return;
  }
  if (result != kCreated) return;
  // The creator has to be on the map because the game's server name is taken from him. An index of
  // 0 means that the table has no free entry.
  const Tqe_Man* man = ManOnMap(creator);
  const int index = ctrl.CrossServer.FreeGame();
  if (man == nullptr || index == 0) return;
  CrossServerGame& game = *ctrl.CrossServer.Game(index);
  // Resetting the entry leaves seats 2 to 16 empty; the creator then gets seat 1 in the first
  // camp. The own man's game index is not set here, not even when he is the creator: that is done
  // by 47.
  game = {};
  game.CreatorId = creator;
  game.Name = CutOnCharacter(in.Rest(), CrossServerGame::kNameRoom);
  game.MostPlayers = kNewGameLimit;
  game.Players = 1;
  game.CreatorServer = CutOnCharacter(man->HomeServer, CrossServerGame::kServerNameRoom);
  game.Seats[0] = {creator, kFirstCamp, 0, 0};
  Call(CrossServerPortSet().refillLobby);
}

void HandleClosed(Tqe_StageCtrl& ctrl, std::string_view body) {
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  const int index = ctrl.CrossServer.FindGame(id);
  if (index == 0) return;
  CrossServerGame& game = *ctrl.CrossServer.Game(index);
  const Tqe_Man* own = OwnMan();
  // A game the own man does not sit at is simply emptied, without a notice or a change of window.
  if (own == nullptr || own->CurrentCrossServerGame != index) {
    game = {};
    return;
  }
  // The notice reads the creator's id and server from the entry, so it must be built before the
  // entry is emptied. A server name of 15 bytes and its dash just fill the 16 allowed.
  if (const Tqe_Man* creator = ManOnMap(game.CreatorId))
    Notice(CutOnCharacter(game.CreatorServer + "-", kNoticeNameRoom) + creator->GetName() +
           Bytes("关闭了此桌或战役已开始"_gbk));
  else
    Notice("此战役已关闭"_gbk);
  Call(CrossServerPortSet().closeTable);
  game = {};
  SetOwnGameIndex(0);
  Call(CrossServerPortSet().showLobby);
}

void HandleValues(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  // Both limits are needed: a count of 10 with only three whole entries in the body gives three
  // rounds.
  for (std::uint16_t i = 0; i < count && in.Remaining() >= kValuesEntry; ++i) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const auto wins = static_cast<std::int32_t>(in.DWord());
    const auto losses = static_cast<std::int32_t>(in.DWord());
    const auto rank = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t server = in.Word();
    const std::size_t length = std::min<std::size_t>(in.Byte(), CrossServerGame::kServerNameRoom);
    // The full room is consumed even for a shorter name, which keeps the cursor on the entry grid.
    const std::string_view name = in.Bytes(CrossServerGame::kServerNameRoom).substr(0, length);
    Tqe_Man* man = ManOnMap(id);
    // The test comes after the entry's last read, so an unknown man does not shift the entries
    // behind him.
    if (man == nullptr) continue;
    man->Wins = wins;
    man->Losses = losses;
    man->Rank = rank;
    man->HomeServer = CutOnCharacter(name, length);
    // A server number outside the table's range keeps the man's earlier number, while his other
    // values are still renewed.
    if (server >= 1 && server <= CrossServerTables::kServers) man->HomeServerNo = server;
  }
}

void HandleGameList(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  for (std::uint16_t i = 0; i < count && in.Remaining() >= kGameListEntry; ++i) {
    // The entry read as the front of a table record: id, then the two counted texts and counts.
    Bytes front(2, '\0');
    front += in.Bytes(kGameListEntry);
    front.resize(CrossServerGame::kBytes, '\0');
    const CrossServerGame entry = CrossServerGame::Read(front);
    const int index = ctrl.CrossServer.FreeGame();
    // With the table full the remaining entries are still read but not kept.
    if (index == 0) continue;
    CrossServerGame& game = *ctrl.CrossServer.Game(index);
    // Only the fields that the entry carries are copied; everything behind them in the padded
    // record is zero. The seats arrive later with 47.
    game.CreatorId = entry.CreatorId;
    game.CreatorServer = entry.CreatorServer;
    game.Name = entry.Name;
    game.Players = entry.Players;
    game.MostPlayers = entry.MostPlayers;
  }
}

void HandleScores(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // This form has no count: 30 bytes hold two entries, and the 2 bytes left over are ignored. The
  // rank is a word here but a dword in HandleValues.
  while (in.Remaining() >= kScoresEntry) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const auto wins = static_cast<std::int32_t>(in.DWord());
    const auto losses = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t rank = in.Word();
    if (Tqe_Man* man = ManOnMap(id)) {
      man->Wins = wins;
      man->Losses = losses;
      man->Rank = rank;
    }
  }
}

void HandleCounts(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t players = in.Byte();
  const std::uint8_t most = in.Byte();
  const int index = ctrl.CrossServer.FindGame(id);
  if (index == 0) return;
  ctrl.CrossServer.Game(index)->Players = players;
  ctrl.CrossServer.Game(index)->MostPlayers = most;
  Call(CrossServerPortSet().refillLobby);
}

// The whole records a counted body holds, at most its count.
std::uint16_t WholeRecords(std::uint16_t count, std::string_view records) {
  // A count of 50 with bytes for only 30 records gives 30, and a record cut at the end is not
  // counted.
  return static_cast<std::uint16_t>(std::min<std::size_t>(count, records.size() / CrossServerRecord::kBytes));
}

void HandleStoredRecords(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  const std::string_view records = in.Rest();
  // Clearing every slot first keeps rows of a longer earlier list from remaining behind a shorter
  // one.
  ctrl.CrossServer.Records.fill({});
  const std::size_t stored = std::min<std::size_t>(WholeRecords(count, records), CrossServerTables::kRecords);
  for (std::size_t i = 0; i < stored; ++i)
    ctrl.CrossServer.Records[i] =
        CrossServerRecord::Read(records.substr(i * CrossServerRecord::kBytes, CrossServerRecord::kBytes));
  if (const auto& show = CrossServerPortSet().showStoredRecords) {
    // The choice follows the count the server sent, not the number stored: 199 calls show(0, 100),
    // while 200 takes the other form even if the body held fewer records.
    if (count >= kRankingBoardFrom) show(1, CrossServerTables::kRecords);
    else show(0, 100);
  }
}

void HandleRecords(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t count = in.Word();
  const std::string_view records = in.Rest();
  // Nothing is stored here. The port receives a view into the message body, so it has to copy
  // whatever it keeps beyond the call.
  if (CrossServerPortSet().showRecords) CrossServerPortSet().showRecords(WholeRecords(count, records), records);
}

bool Ignored(std::int32_t id) {
  const Tqe_GameSet* settings = GameSet();
  if (settings == nullptr) return false;
  // The ignore list holds ids as text, so the number is compared in its decimal form.
  const Bytes idText = std::to_string(id);
  return std::find(settings->IgnoreIds.begin(), settings->IgnoreIds.end(), idText) != settings->IgnoreIds.end();
}

struct LobbyChannel {
  std::string_view tag;
  int kind;
};

// The lobby's four chat channels: all, table, team and whisper.
LobbyChannel LobbyChannelOf(std::uint8_t channel) {
  switch (channel) {
    case 1: return {"<全>"_gbk, 1};
    case 2: return {"<桌>"_gbk, 7};
    case 3: return {"<队>"_gbk, 5};
    case 4: return {"<密>"_gbk, 3};
    default: return {{}, 0};
  }
}

void HandleChat(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t channelByte = in.Byte();
  const std::string_view text = in.Rest();
  if (id == static_cast<std::int32_t>(ctrl.OwnId)) return;
  // Other channels build no line; we add none rather than an empty one.
  const LobbyChannel channel = LobbyChannelOf(channelByte);
  if (channel.kind == 0) return;
  // Ids 1..400 are game masters. They need no player or man on the map and bypass the ignore list;
  // sender 7 is named "GM7".
  const bool master = id >= kFirstMasterId && id <= kLastMasterId;
  Bytes name;
  Bytes home;
  if (master) {
    name = "GM" + std::to_string(id);
  } else {
    const Tqe_Player* player = PlayerOfId(id);
    // Any other sender must be known both as a player, for the name, and as a man on the map, for
    // the home server.
    if (player == nullptr || Ignored(id)) return;
    const Tqe_Man* man = ManOnMap(id);
    if (man == nullptr) return;
    name = player->GetNoticeName();
    home = ShortRoleName(man->HomeServer);
  }
  name = Tqe_StageCtrl::MaskNameChars(name);
  StageServices& services = Services();
  // The staff's debug display (the own character's data sets it) shows the sender once more.
  Bytes extra;
  // With the flag set, an own id of 1101 or more adds the masked name alone; 1100 or less puts the
  // sender's id in front, as in "5000 name". Without the flag this part stays empty.
  if (services.gameMasterFlag && services.gameMasterFlag())
    extra = static_cast<std::int32_t>(ctrl.OwnId) > kStaffIdsFrom ? name : std::to_string(id) + " " + name;
  // The port gets the text twice, as sent and with Latin letters in upper case; CensorText does
  // the work while the port is unset.
  const Bytes censored = services.censorText ? services.censorText(text, UpcaseLatin(text)) : CensorText(text);
  const Bytes line = master ? Bytes(channel.tag) + "GM:" + extra + ": " + censored
                            : Bytes(channel.tag) + home + " " + extra + ": " + censored;
  AddStageChatLine(line, channel.kind, kLinksOn, id);
  // Only whispers enter the sender in the talker list, game masters included.
  if (channelByte == 4 && services.addTalker) services.addTalker(static_cast<std::uint32_t>(id), name);
}

void HandleSectNames(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const int server = in.Word();
  in.Word();
  // Names carry no sect number: the first entry belongs to kFirstSect and each further one to the
  // next sect. The loop ends when the slots or the whole entries run out.
  for (int sect = CrossServerTables::kFirstSect;
       sect < CrossServerTables::kFirstSect + CrossServerTables::kSectSlots && in.Remaining() >= kSectNameEntry; ++sect) {
    const std::size_t length = std::min<std::size_t>(in.Byte(), CrossServerTables::kSectNameRoom);
    const std::string_view name = in.Bytes(CrossServerTables::kSectNameRoom).substr(0, length);
    // A refused name ends the message, and the names set before it stay.
    if (!ctrl.CrossServer.SetSectName(server, sect, name)) return;
  }
}

void HandleArts(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const int server = in.Word();
  in.Word();
  // One buffer serves all records. Each copy overwrites it completely, so nothing of the previous
  // art carries over.
  HomeServerArt art{};
  while (in.Remaining() >= art.size()) {
    const std::string_view record = in.Bytes(art.size());
    std::copy(record.begin(), record.end(), reinterpret_cast<char*>(art.data()));
    ctrl.CrossServer.SetArt(server, art);
  }
}

void HandleCrossServerMode(Tqe_StageCtrl& ctrl, std::string_view) {
  ctrl.Commute().CrossServerMode = true;
  // Entering the mode also empties the buff slots, when the skill object exists.
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->BuffSlots.fill({});
}

// The battle host takes the client over: the ticket and the host are kept, the socket closed,
// and the connection logs in to the new host. A host that is no plain address or host name is
// refused (and logged), leaving the connection as it is.
void HandleHandOver(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t ticket = in.DWord();
  const std::string_view host = in.Rest();
  // The host is checked before anything else changes, so a refusal leaves ticket, flags and socket
  // untouched. At most 15 bytes of the host are passed on.
  if (!ctrl.AcceptHandOverHost(host.substr(0, std::min(host.size(), kHostRoom)))) return;
  if (TForm1* form = Form1()) form->TransferTicket = ticket;
  // Stays set until 69 reports the hand-over done.
  ctrl.HandOverInProgress = true;
  ctrl.Commute().TransferPending = false;
  // Closing comes last: the ticket and both flags are already in place when the socket goes down.
  ctrl.Commute().ActiveSocket().Close();
}

}  // namespace

CrossServerPorts& CrossServerPortSet() {
  static CrossServerPorts ports;
  return ports;
}

// Empties every port in place, so references obtained from CrossServerPortSet stay valid.
void ResetCrossServerPorts() { CrossServerPortSet() = {}; }

CrossServerGame* OwnCrossServerGame() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  const Tqe_Man* own = OwnMan();
  if (ctrl == nullptr || own == nullptr) return nullptr;
  // The result points into the stage's table, so what the seat handlers write through it lasts;
  // null means no stage, no own man or no table.
  return ctrl->CrossServer.Game(own->CurrentCrossServerGame);
}

bool OwnsCrossServerGame() {
  const CrossServerGame* game = OwnCrossServerGame();
  // An emptied game has creator 0 and OwnCharacterId is 0 without a stage, so the test for 0 keeps
  // those two from matching.
  return game != nullptr && game->CreatorId != 0 && game->CreatorId == OwnCharacterId();
}

void RegisterCrossServerSubCodes(SubCodeRouter& router) {
  router.Register(kGameSub, HandleGame);
  router.Register(kJoinedSub, HandleJoined);
  router.Register(kLeftSub, HandleLeft);
  router.Register(kCampSub, HandleCamp);
  router.Register(kSeatStateSub, HandleSeatState);
  router.Register(kExpelledSub, HandleExpelled);
  router.Register(kSettingSub, HandleSetting);
  router.Register(kCreatedSub, HandleCreated);
  router.Register(kClosedSub, HandleClosed);
  router.Register(kValuesSub, HandleValues);
  router.Register(kGameListSub, HandleGameList);
  router.Register(kScoresSub, HandleScores);
  router.Register(kStoredRecordsSub, HandleStoredRecords);
  // Sub-codes 60 and 61 differ only in the value they store, so both go through SetConfirmed.
  router.Register(kConfirmedSub, [](Tqe_StageCtrl&, std::string_view body) { SetConfirmed(body, 1); });
  router.Register(kWithdrawnSub, [](Tqe_StageCtrl&, std::string_view body) { SetConfirmed(body, 0); });
  router.Register(kChatSub, HandleChat);
  router.Register(kSectNamesSub, HandleSectNames);
  router.Register(kArtsSub, HandleArts);
  router.Register(kCountsSub, HandleCounts);
  router.Register(kCrossServerSub, HandleCrossServerMode);
  router.Register(kHandOverSub, HandleHandOver);
  router.Register(kRecordsSub, HandleRecords);
  router.Register(kHandOverDoneSub, [](Tqe_StageCtrl& ctrl, std::string_view) { ctrl.HandOverInProgress = false; });
}

}  // namespace xv
