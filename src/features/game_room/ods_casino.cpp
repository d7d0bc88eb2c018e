/*
 * Runs the lobby of the table games: it keeps a record per table, copies the current page's eight
 * tables into slots for drawing, and turns clicks into sub-code commands. Server messages update
 * the records and, for tables on the page, the slots; painting reads both. SelectedTable is the
 * table whose details are shown, GameTable the one whose start is awaited, and Browsing tells
 * whether a click may pick a table. Seat 1 belongs to the owner, so joins and departures work on
 * seats 2 to 4. Functions set in CasinoPortSet() take the place of the stage, the scene and the
 * player manager.
 */
#include "features/game_room/ods_casino.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/game_room/room_pictures.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_player.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Title, seats, tables and mini-game id, indexed by kind - 1. The table counts are multiples of 8
// because a page holds eight tables: 16 make 2 pages, 40 make 5.
constexpr CasinoKind kKinds[] = {
    {"围棋"_gbk, 2, 16, 36}, {"象棋"_gbk, 2, 16, 37}, {"麻将"_gbk, 4, 40, 38},
    {"五子棋"_gbk, 2, 16, 39}, {"象棋麻将"_gbk, 4, 40, 55}, {"步步高升"_gbk, 4, 40, 56},
};
// Indexed by kind - 5, currency - 1 and row - 1; only kinds 5 and 6 send a stake row instead of an
// amount.
constexpr std::string_view kStakeTexts[2][2][4] = {
    {{"底   5000 - 台  1000"_gbk, "底  10000 - 台  2000"_gbk, "底  50000 - 台 10000"_gbk, "底 100000 - 台 20000"_gbk},
     {"底   5 - 台  1"_gbk, "底  10 - 台  2"_gbk, "底  50 - 台 10"_gbk, "底 100 - 台 20"_gbk}},
    {{"一张牌 2000"_gbk, "一张牌 4000"_gbk, "一张牌 6000"_gbk, "一张牌 8000"_gbk},
     {"一张牌 2"_gbk, "一张牌 4"_gbk, "一张牌 6"_gbk, "一张牌 8"_gbk}},
};
// Indexed by a table's state, so a state of 4 or more must be kept away from it.
constexpr std::string_view kStateTexts[] = {""_gbk, "欠脚中"_gbk, "公开桌"_gbk, "私人桌"_gbk};
constexpr std::string_view kSetUpInProgress = "开桌设定中..."_gbk;
constexpr std::string_view kPasswordPrompt = "请输入该桌通行密码"_gbk;
// Widths count bytes, not characters: a Chinese character takes two bytes in GBK.
constexpr std::size_t kStakeWidth = 22, kDescriptionMax = 100, kPasswordBytes = 6;
constexpr int kVisibleLines = 6;
constexpr std::uint16_t kDark = 0x0841, kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;

Bytes Byte1(int v) { return Bytes(1, static_cast<char>(v & 0xFF)); }
Bytes KindTable(int kind, int table) { return Byte1(kind) + Byte1(table); }

Bytes PadBlanks(std::string_view text, std::size_t width) {
  Bytes out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Name and raw look of a player. Id 0 marks an empty seat and is answered before any lookup; an id
// the client does not know gives nothing too, so callers must cope with a seat that has an id but
// no name.
std::optional<std::pair<Bytes, std::uint8_t>> LobbyPlayer(std::int32_t id) {
  if (id == 0) return std::nullopt;
  if (CasinoPortSet().player) return CasinoPortSet().player(id);
  Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return std::nullopt;
  const Tqe_Player* p = players->PlayerAt(players->IndexOfId(id));
  if (p == nullptr) return std::nullopt;
  return std::make_pair(p->GetName(), p->Appearance);
}

// Returns 0 without a stage. Empty seats are 0 as well, so comparisons with a seat first rule out
// 0; otherwise an empty seat would pass for the own one.
std::uint32_t OwnCharacterId() {
  if (CasinoPortSet().ownId) return CasinoPortSet().ownId();
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}


void TalkTo(std::int32_t id) {
  if (id != 0 && CasinoPortSet().setTalkTarget) CasinoPortSet().setTalkTarget(id);
}

// Both edges count as inside, so a box from 349 to 365 covers 17 rows.
bool InBox(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  return x >= l && x <= r && y >= t && y <= b;
}

void LobbyText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0,
               std::int32_t width = 200) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, 20));
}

// Looks 1 to 4 give amuse17 to amuse20, and 128 to 132 give amuse12 to amuse16 (130 - 116 = 14).
// Other looks, including the 0 of a cleared seat, give -1, and Paint then draws no figure.
std::int32_t FigurePicture(std::uint8_t look) {
  if (look >= 1 && look <= 4) return MenuPicture(("amuse" + std::to_string(16 + look)).c_str());
  if (look >= 128 && look <= 132) return MenuPicture(("amuse" + std::to_string(look - 116)).c_str());
  return -1;
}

// Seat positions within the first slot, relative to the window; Paint adds 117 per column and 136
// for the lower row.
constexpr std::int32_t kSeatDx[4] = {50, 111, 92, 67};
constexpr std::int32_t kSeatDy[4] = {79, 98, 65, 112};

}  // namespace

CasinoPorts& CasinoPortSet() {
  static CasinoPorts ports;
  return ports;
}

// An unknown kind gets an empty title, no seats and 16 tables, so callers need no check of their
// own before using the row.
CasinoKind CasinoKindOf(int kind) {
  if (kind >= 1 && kind <= 6) return kKinds[kind - 1];
  return {{}, 0, 16, 0};
}

// Kind 6, currency 2, row 3 reads kStakeTexts[1][1][2], "一张牌 6". The bounds are checked here
// because currency and row come straight from a message.
std::string_view CasinoStakeText(int kind, int currency, int row) {
  if ((kind != 5 && kind != 6) || currency < 1 || currency > 2 || row < 1 || row > 4) return {};
  return kStakeTexts[kind - 5][currency - 1][row - 1];
}

std::string_view CasinoCurrencyName(int currency) {
  if (currency == 1) return "岱川币"_gbk;
  if (currency == 2) return "娱乐币"_gbk;
  return {};
}

// Folds 11..18 onto 1..8 and 138..145 onto 128..135, so that both forms of a look share a figure:
// 12 becomes 2, 140 becomes 130. Other values pass unchanged.
std::uint8_t CasinoLookOf(std::uint8_t a) {
  return (a >= 11 && a <= 18) || (a >= 138 && a <= 145) ? static_cast<std::uint8_t>(a - 10) : a;
}

TOds_Casino* Casino() { return dynamic_cast<TOds_Casino*>(WindowInstance(RegisteredWindow::GameRoom)); }

// The registry owns the window and the menu handler gets a plain pointer. Both know the lobby
// before OpenForGameKind asks the handler to focus it.
TOds_Casino& CreateCasino(int kind) {
  SetWindowInstance(RegisteredWindow::GameRoom, std::make_unique<TOds_Casino>());
  TOds_Casino& lobby = *Casino();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&lobby);
  lobby.OpenForGameKind(kind);
  return lobby;
}

TOds_Casino::TOds_Casino() {
  SetBounds(263, 0, 538, 507);
  Picture = MenuPicture("amuse01");
  VisibleLines = kVisibleLines;
  TrackPicture = MenuPicture("cwugon21");
  const auto button = [](Tqe_GrBasic* b, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const char* picture) {
    b->SetBounds(x, y, w, h);
    b->Picture = MenuPicture(picture);
  };
  button(CloseButton, 479, 20, 16, 16, "cls002");
  button(UpButton, 475, 317, 15, 15, "cwugon22");
  button(DownButton, 475, 434, 15, 15, "cwugon23");
  button(Thumb, 476, 317, 13, 13, "cwugon24");
  // The thumb's travel in window coordinates, between the up button at 317 and the down button at
  // 434.
  Thumb->MinPos = 335;
  Thumb->MaxPos = 418;
  const auto action = [&](std::int32_t x, std::int32_t y, std::int32_t w, const char* picture, void (TOds_Casino::*run)()) {
    Tqe_Button* b = &NewChild<Tqe_Button>();
    button(b, x, y, w, w == 21 ? 31 : 20, picture);
    // The method pointer is captured by value: the handler outlives this constructor and the
    // lambda that made it.
    b->OnClick = [this, run] { (this->*run)(); };
    return b;
  };
  PreviousButton = action(495, 109, 21, "cwugon8", &TOds_Casino::PreviousPage);
  NextButton = action(495, 186, 21, "cwugon9", &TOds_Casino::NextPage);
  JoinButton = action(54, 428, 48, "amuse04", &TOds_Casino::JoinSelectedTable);
  LeaveButton = action(122, 428, 48, "amuse06", &TOds_Casino::LeaveTable);
  StartButton = action(190, 428, 48, "amuse09", &TOds_Casino::StartGame);
  // Comes last because it writes to the join and start buttons, which exist only from here on.
  ButtonPictures();
}

// A button shows its lit picture only while it is enabled and the shared blink phase is 1. Whoever
// changes an enabled flag calls this for an immediate change; otherwise Animate catches up at its
// next toggle.
void TOds_Casino::ButtonPictures() {
  const bool simplified = CasinoPortSet().simplified && CasinoPortSet().simplified();
  JoinButton->Picture = MenuPicture(JoinEnabled && BlinkPhase == 1 ? "amuse05" : "amuse04");
  const bool lit = StartEnabled && BlinkPhase == 1;
  StartButton->Picture = MenuPicture(simplified ? (lit ? "amuse10" : "amuse09") : (lit ? "amuse08" : "amuse07"));
}

// The port, when set, replaces the network entirely. Without a port, a stage or its sender the
// command is dropped silently.
void SendGameRoomCommand(int subCode, std::string_view body) {
  if (CasinoPortSet().send) return CasinoPortSet().send(subCode, body);
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendTableGameCommand(subCode, body);
}

void GameRoomNote(std::string_view text) {
  if (CasinoPortSet().note) return CasinoPortSet().note(text);
  AddStageNote(text, 0);
}

void TOds_Casino::Send(int subCode, std::string_view body) const { SendGameRoomCommand(subCode, body); }

void TOds_Casino::OpenForGameKind(int kind) {
  GameKind = static_cast<std::uint8_t>(kind);
  const CasinoKind row = CasinoKindOf(kind);
  Title = Bytes(row.title);
  TableCount = row.tables;
  TablePicture = MenuPicture(row.seats == 4 ? "amuse03" : "amuse02");
  RecountPlayers();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

// Every change of the player list passes through here and scrolls back to the top, since the old
// first line may no longer exist in a shorter list.
void TOds_Casino::RecountPlayers() {
  FirstLine = 0;
  TotalLines = static_cast<std::int32_t>(LobbyPlayers.size());
  DrawnRowCount = std::min(TotalLines, VisibleLines);
  PlaceThumb();
}

// Reads one entry of variable length; the lobby's own GameKind, not a value in the entry, selects
// the layout. With n description bytes, a page entry of kind 1 takes 3 + 1 + 4 + 1 + n + 2 * 4 =
// 17 + n bytes, one of kind 5 takes 3 + 2 + 1 + n + 4 * 4 = 22 + n. Any misread field shifts all
// entries behind it.
void TOds_Casino::ReadEntry(BodyCursor& in, bool ownerOnly, int& table, CasinoTable& entry) {
  table = in.Byte();
  entry.State = in.Byte();
  entry.MoveTime = in.Byte();
  Bytes stake;
  if (GameKind == 5 || GameKind == 6) {
    entry.Currency = in.Byte();
    const std::uint8_t row = in.Byte();
    stake = PadBlanks(CasinoStakeText(GameKind, entry.Currency, row), kStakeWidth);
  } else if (GameKind == 1 || GameKind == 2 || GameKind == 4) {
    entry.Currency = in.Byte();
    const std::int32_t chips = static_cast<std::int32_t>(in.DWord());
    stake = PadBlanks(std::to_string(chips), kStakeWidth);
  }
  const std::uint8_t n = in.Byte();
  // The stake, padded to 22 bytes, is put before the table's own text; kind 3 has no stake and
  // keeps the bare text. The cut at 100 bytes must not split a two-byte character.
  entry.Description = CutOnCharacter(stake + Bytes(in.Bytes(n)), kDescriptionMax);
  // An opening message carries only the owner's id, a page entry one id per seat of the kind.
  const int seats = ownerOnly ? 1 : CasinoKindOf(GameKind).seats;
  for (int s = 0; s < seats; ++s) entry.SeatIds[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(in.DWord());
  entry.SeatCount = CasinoKindOf(GameKind).seats;
}

// A table's entry as the server sent it, in the currency of the game kind, with its owner's name.
CasinoTable& TOds_Casino::TakeTableEntry(int t, const CasinoTable& entry) {
  // Entries of kind 3 carry no currency, so the one in use stays and is stored in the record
  // below.
  if (GameKind != 3) CurrencyInUse = entry.Currency;
  CasinoTable& r = Record(t);
  r.State = entry.State;
  r.MoveTime = entry.MoveTime;
  r.Description = entry.Description;
  r.SeatCount = entry.SeatCount;
  r.SeatIds = entry.SeatIds;
  r.Currency = CurrencyInUse;
  if (auto owner = LobbyPlayer(r.SeatIds[0])) r.OwnerName = owner->first;
  return r;
}

void TOds_Casino::FillTablePage(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    int t = 0;
    CasinoTable entry;
    ReadEntry(in, false, t, entry);
    // Entries vary in length: each is read whole, and only then dropped when its number lies
    // outside the lobby's tables.
    if (!ValidTable(t)) continue;
    TakeTableEntry(t, entry);
  }
  // The slots are copied once, after the whole body has been taken into the records.
  CopyPageToSlots();
}

// Takes a 1-based seat. The id is stored even for an unknown player, so the seat counts as taken
// without a name or figure. The first blink comes after 3000 to 5999 ticks, drawn per seat so that
// the figures do not blink in step.
void TOds_Casino::FreshSeat(CasinoSlot& slot, int seat, std::int32_t id) {
  const std::size_t s = static_cast<std::size_t>(seat - 1);
  slot.SeatIds[s] = id;
  if (auto p = LobbyPlayer(id)) {
    slot.SeatNames[s] = p->first;
    slot.SeatLooks[s] = CasinoLookOf(p->second);
    slot.SeatBlinks[s] = {FrameClock, 0, static_cast<std::uint16_t>(3000 + Random() % 3000)};
  }
}

void TOds_Casino::CopyPageToSlots() {
  for (int k = 1; k <= kCasinoSlots; ++k) {
    CasinoSlot& slot = Slot(k);
    slot = CasinoSlot{};
    // Slot 3 of page 2 shows table 8 * 2 - 8 + 3 = 11. The slot was emptied beforehand, so one
    // without a valid table shows nobody.
    const int t = 8 * Page - 8 + k;
    if (!ValidTable(t)) continue;
    const CasinoTable& r = Record(t);
    slot.State = r.State;
    slot.SeatCount = r.SeatCount;
    for (int s = 1; s <= std::min<int>(r.SeatCount, 4); ++s) FreshSeat(slot, s, r.SeatIds[static_cast<std::size_t>(s - 1)]);
  }
}

void TOds_Casino::TableOpened(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  int t = 0;
  CasinoTable entry;
  ReadEntry(in, true, t, entry);
  // Checked after reading because the table number comes out of the entry itself; nothing has been
  // stored up to here.
  if (kind != GameKind || !ValidTable(t)) return;
  entry.SeatIds = {entry.SeatIds[0], 0, 0, 0};
  CasinoTable& r = TakeTableEntry(t, entry);
  if (OnPage(t)) {
    CasinoSlot& slot = Slot(SlotOf(t));
    slot = CasinoSlot{};
    slot.State = r.State;
    slot.SeatCount = r.SeatCount;
    slot.SeatIds[0] = r.SeatIds[0];
    slot.SeatNames[0] = r.OwnerName;
    FreshSeat(slot, 1, r.SeatIds[0]);
  }
  if (r.SeatIds[0] != 0 && static_cast<std::uint32_t>(r.SeatIds[0]) == OwnCharacterId()) SitAsOwner(t);
}

// GameTable is set along with the selection because StartTableGame accepts only a start for that
// table.
void TOds_Casino::SitAsOwner(int table) {
  SelectedTable = static_cast<std::uint8_t>(table);
  SelectedSeatNames = {};
  GameTable = static_cast<std::uint16_t>(table);
}

bool TOds_Casino::OwnsTable(int table) const {
  if (!ValidTable(table)) return false;
  const std::int32_t owner = Record(table).SeatIds[0];
  return owner != 0 && static_cast<std::uint32_t>(owner) == OwnCharacterId();
}

// Only tables on the page or selected are updated; a page fetched later brings the seats of the
// others. Seat 1 is never searched, since the owner holds it. With seats {7, 9, 0, 0}, id 12 takes
// seat 3: SeatIds[2] and, for the selected table, SelectedSeatNames[1], whose three entries stand
// for seats 2 to 4.
void TOds_Casino::PlayerSeated(int kind, int t, std::int32_t id) {
  if (kind != GameKind || !ValidTable(t)) return;
  CasinoTable& r = Record(t);
  const int seats = std::min<int>(r.SeatCount, 4);
  const auto firstFree = [&]() {
    for (int s = 2; s <= seats; ++s)
      if (r.SeatIds[static_cast<std::size_t>(s - 1)] == 0) return s;
    return 0;
  };
  const bool own = id != 0 && static_cast<std::uint32_t>(id) == OwnCharacterId();
  const auto known = LobbyPlayer(id);
  if (OnPage(t)) {
    // A repeated message for a player already seated must not take a second seat.
    bool already = false;
    for (int s = 2; s <= seats; ++s) already = already || r.SeatIds[static_cast<std::size_t>(s - 1)] == id;
    if (const int s = already ? 0 : firstFree(); s != 0) {
      r.SeatIds[static_cast<std::size_t>(s - 1)] = id;
      FreshSeat(Slot(SlotOf(t)), s, id);
      if (t == SelectedTable && known) SelectedSeatNames[static_cast<std::size_t>(s - 2)] = known->first;
    }
    if (own) {
      JoinEnabled = false;
      ButtonPictures();
      SelectedTable = static_cast<std::uint8_t>(t);
    }
  } else if (t == SelectedTable) {
    if (const int s = firstFree(); s != 0) {
      r.SeatIds[static_cast<std::size_t>(s - 1)] = id;
      if (known) SelectedSeatNames[static_cast<std::size_t>(s - 2)] = known->first;
    }
  }
  if (OwnsTable(t)) {
    // Starting with seats >= 2 keeps a record without seats from counting as full, as the loop
    // would then check nothing.
    bool full = seats >= 2;
    for (int s = 2; s <= seats; ++s) full = full && r.SeatIds[static_cast<std::size_t>(s - 1)] != 0;
    if (full) StartEnabled = true;
  }
}

// Empties the seat in the record, the slot and the shown names together, since each is drawn or
// tested separately. Seat 1 is left alone: an owner's table ends through TableClosed.
void TOds_Casino::PlayerLeftSeat(int kind, int t, std::int32_t id) {
  if (kind == GameKind && ValidTable(t)) {
    CasinoTable& r = Record(t);
    const bool onPage = OnPage(t), selected = t == SelectedTable;
    if (onPage || selected) {
      for (int s = 2; s <= std::min<int>(r.SeatCount, 4); ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (r.SeatIds[i] != id) continue;
        r.SeatIds[i] = 0;
        if (onPage) {
          CasinoSlot& slot = Slot(SlotOf(t));
          slot.SeatIds[i] = 0;
          slot.SeatNames[i].clear();
          slot.SeatLooks[i] = 0;
        }
        if (selected) SelectedSeatNames[i - 1].clear();
        break;
      }
    }
  }
  // The resets apply for every kind: the lobby compares only its own records.
  if (OwnsTable(t)) {
    StartEnabled = false;
    ButtonPictures();
  }
  // After the own departure nothing is selected and tables can be picked again.
  if (id != 0 && static_cast<std::uint32_t>(id) == OwnCharacterId()) {
    SelectedTable = 0;
    Browsing = true;
  }
}

void TOds_Casino::StartTableGame(int kind, int t) {
  if (kind != GameKind || t != GameTable || !ValidTable(t)) return;
  const CasinoTable& r = Record(t);
  // What the game needs is copied out before FreeLobby: r points into the lobby, which is
  // destroyed at once when there is no menu handler to defer it. From there on only locals and the
  // static ports are used.
  std::vector<std::int32_t> players(r.SeatIds.begin(), r.SeatIds.begin() + std::min<int>(r.SeatCount, 4));
  const std::int32_t miniGame = CasinoKindOf(GameKind).miniGame;
  if (CasinoPortSet().hideDrillWindow) CasinoPortSet().hideDrillWindow();
  const CasinoPorts& ports = CasinoPortSet();
  const std::uint8_t moveTime = r.MoveTime, currency = r.Currency;
  FreeLobby();
  if (ports.startGame) {
    ports.startGame(static_cast<std::uint8_t>(t), players, moveTime, currency, miniGame);
  } else if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->RoomTable = static_cast<std::uint8_t>(t);
    scene->RoomPlayers = players;
    scene->RoomMoveMinutes = moveTime;
    scene->RoomStakeKind = currency;
    scene->StartMiniGame(miniGame);
  }
}

void TOds_Casino::TableClosed(int kind, int t) {
  if (kind != GameKind || !ValidTable(t)) return;
  CasinoTable& r = Record(t);
  // The list holds names, not ids, so the owner is found by name; an empty name, left when the
  // owner was unknown, matches nothing.
  if (auto it = std::find(LobbyPlayers.begin(), LobbyPlayers.end(), r.OwnerName); it != LobbyPlayers.end() && !r.OwnerName.empty()) {
    LobbyPlayers.erase(it);
    RecountPlayers();
  }
  // Ownership is read from the record and so must be tested before the record is reset below. The
  // owner loses the chosen settings, which makes the next empty table open the settings menu
  // again; a client that had the table selected asks for the page anew.
  if (OwnsTable(t))
    SettingsChosen = false;
  else if (t == SelectedTable)
    Send(22, KindTable(GameKind, Page));
  const std::uint8_t currency = r.Currency;
  r = CasinoTable{};
  r.Currency = currency;
  if (OnPage(t)) Slot(SlotOf(t)) = CasinoSlot{};
  if (t == SelectedTable) {
    SelectedSeatNames = {};
    SelectedTable = 0;
    JoinEnabled = StartEnabled = false;
    ButtonPictures();
    Browsing = true;
  }
}

// Takes packed 4-byte ids; a shorter remainder is ignored. The own id, unknown players and names
// already listed are skipped, so the same list may arrive twice without duplicates.
void TOds_Casino::AddLobbyPlayers(int kind, std::string_view ids) {
  if (kind != GameKind) return;
  BodyCursor in(ids);
  while (in.Remaining() >= 4) {
    const std::int32_t id = static_cast<std::int32_t>(in.DWord());
    if (static_cast<std::uint32_t>(id) == OwnCharacterId()) continue;
    if (auto p = LobbyPlayer(id); p && std::find(LobbyPlayers.begin(), LobbyPlayers.end(), p->first) == LobbyPlayers.end())
      LobbyPlayers.push_back(p->first);
  }
  RecountPlayers();
}

void TOds_Casino::RemoveLobbyPlayer(int kind, std::string_view body) {
  if (kind != GameKind) return;
  BodyCursor in(body);
  const std::int32_t id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t flag = in.Byte();
  // Flag 1 turns the message into an addition. The first id and those behind the flag are joined
  // without the flag byte: a body of 4 + 1 + 8 bytes becomes 12 bytes, three ids.
  if (flag == 1) return AddLobbyPlayers(kind, std::string(body.substr(0, 4)) + std::string(in.Rest()));
  if (auto p = LobbyPlayer(id)) {
    std::erase(LobbyPlayers, p->first);
    RecountPlayers();
  }
}

// The page's tables forget all but their currency until the server's answer fills them again.
void TOds_Casino::RequestPage() {
  // Page 2 covers tables 8 * 2 - 7 = 9 to 16.
  for (int t = 8 * Page - 7; t <= 8 * Page; ++t) {
    const std::uint8_t c = Record(t).Currency;
    Record(t) = CasinoTable{};
    Record(t).Currency = c;
  }
  Send(22, KindTable(GameKind, Page));
  // The mark is an index into the player list; -1 matches no row.
  MarkedPlayer = -1;
}

void TOds_Casino::PreviousPage() {
  if (Page <= 1) return;
  --Page;
  RequestPage();
}

void TOds_Casino::NextPage() {
  // 40 tables end at page 5, 16 at page 2.
  if (Page >= TableCount / 8) return;
  ++Page;
  RequestPage();
}

// The table under a point relative to the window, 0 for none, as tables count from 1. The upper
// row starts at 8 * Page - 7, the lower at 8 * Page - 3: on page 2 the third column of the lower
// row is 13 + 2 = 15.
int TOds_Casino::TableAt(std::int32_t x, std::int32_t y) const {
  for (int i = 0; i < 4; ++i) {
    if (InBox(x, y, 44 + 117 * i, 53, 146 + 117 * i, 159)) return 8 * Page - 7 + i;
    if (InBox(x, y, 44 + 117 * i, 189, 146 + 117 * i, 295)) return 8 * Page - 3 + i;
  }
  return 0;
}

// Three areas are tried in turn: the selected table's names, the player list, the tables. The
// first two work even while Browsing is off; only picking a table needs it. Empty seats pass id 0,
// which TalkTo ignores.
void TOds_Casino::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  if (SelectedTable != 0 && OnPage(SelectedTable)) {
    CasinoSlot& slot = Slot(SlotOf(SelectedTable));
    if (InBox(x, y, 90, 349, 218, 365)) TalkTo(slot.SeatIds[0]);
    for (int s = 2; s <= std::min<int>(slot.SeatCount, 4); ++s)
      if (InBox(x, y, 42, 329 + 20 * s, 170, 345 + 20 * s)) TalkTo(slot.SeatIds[static_cast<std::size_t>(s - 1)]);
  }
  for (int i = FirstDrawnRow; i < DrawnRowCount; ++i) {
    if (!InBox(x, y, 276, 335 + 20 * i, 496, 351 + 20 * i)) continue;
    // i counts visible rows; adding FirstLine gives the index in the whole list, so the mark stays
    // on its player while the list scrolls.
    MarkedPlayer = FirstLine + i;
    if (MarkedPlayer < static_cast<std::int32_t>(LobbyPlayers.size()) && CasinoPortSet().playerNamed)
      if (auto id = CasinoPortSet().playerNamed(LobbyPlayers[static_cast<std::size_t>(MarkedPlayer)])) TalkTo(*id);
    return;
  }
  if (!Browsing) return;
  if (const int t = TableAt(x, y); t != 0) PickTable(t);
}

// Joining is switched off first and enabled again only by SelectSlot, so no permission carries
// over from the table picked before. SelectedTable is set before HasFreeSeat, which reads it. An
// empty table (state 0) leads to opening instead: the question when settings were chosen,
// otherwise the menu.
void TOds_Casino::PickTable(int t) {
  if (!ValidTable(t)) return;
  JoinEnabled = false;
  ButtonPictures();
  SelectedTable = static_cast<std::uint8_t>(t);
  if (Record(t).State == 0) {
    if (SettingsChosen) {
      const std::string question = GbkString<"确定要开第">() + std::to_string(t) + GbkString<"桌？">();
      // The answer may come after the lobby was closed, so the callback looks the lobby up again
      // instead of keeping this.
      if (CasinoPortSet().askYesNo) CasinoPortSet().askYesNo(question, [](bool yes) {
        if (TOds_Casino* lobby = Casino()) lobby->ConfirmOpenTable(yes);
      });
    } else if (CasinoPortSet().openMenu) {
      CasinoPortSet().openMenu(2);
    }
    return;
  }
  if (HasFreeSeat()) SelectSlot(SlotOf(t));
}

void TOds_Casino::ConfirmOpenTable(bool yes) {
  if (yes) SendTableSettings();
}

bool TOds_Casino::HasFreeSeat() const {
  if (!ValidTable(SelectedTable)) return false;
  const CasinoTable& r = Record(SelectedTable);
  int taken = 0;
  for (int s = 0; s < std::min<int>(r.SeatCount, 4); ++s) taken += r.SeatIds[static_cast<std::size_t>(s)] != 0;
  return taken < r.SeatCount;
}

// The slot's names are shifted by one because the owner is shown from the record: seat 2 goes to
// SelectedSeatNames[0]. One empty seat is enough to enable joining.
void TOds_Casino::SelectSlot(int k) {
  CasinoSlot& slot = Slot(k);
  if (slot.State == 0) return;
  for (std::size_t s = 0; s < 3; ++s) SelectedSeatNames[s] = slot.SeatNames[s + 1];
  for (int s = 0; s < std::min<int>(slot.SeatCount, 4); ++s)
    if (slot.SeatIds[static_cast<std::size_t>(s)] == 0) JoinEnabled = true;
}

void TOds_Casino::SendTableSettings() {
  if (Settings.PrivateChoice == 1) Settings.Password = Bytes(kPasswordBytes, ' ');
  // The body is kind, table, exactly six password bytes, the move time and the message, which runs
  // to the end. Padding before the cut keeps the later fields in place: "ab12" goes out as "ab12"
  // and two blanks.
  Send(25, KindTable(GameKind, SelectedTable) + PadBlanks(Settings.Password, kPasswordBytes).substr(0, kPasswordBytes) +
               Byte1(Settings.MoveTimeChoice) + Settings.TableMessage);
  // The password is kept only until it is sent.
  Settings.Password.clear();
  Browsing = false;
}

void TOds_Casino::JoinSelectedTable() {
  if (!JoinEnabled || !ValidTable(SelectedTable)) return;
  // State 3 asks for a password first, 2 joins at once, 1 only tells that the table is being set
  // up.
  switch (Record(SelectedTable).State) {
    case 3:
      if (CasinoPortSet().askPassword)
        CasinoPortSet().askPassword(kPasswordPrompt, [](bool ok, const Bytes& text) {
          if (TOds_Casino* lobby = Casino()) lobby->JoinWithPassword(ok, text);
        });
      break;
    case 2:
      Send(26, KindTable(GameKind, SelectedTable));
      Browsing = false;
      // Set before the server has answered, so that a start can be matched; HandleJoinResult puts
      // it back to 0 after a refusal.
      GameTable = SelectedTable;
      break;
    case 1:
      GameRoomNote(kSetUpInProgress);
      break;
    default:
      break;
  }
}

void TOds_Casino::JoinWithPassword(bool ok, const Bytes& text) {
  if (!ok) return;
  // Cut or padded to six bytes, the same form in which SendTableSettings sends the password.
  Bytes password = PadBlanks(std::string_view(text).substr(0, std::min(text.size(), kPasswordBytes)), kPasswordBytes);
  Send(26, KindTable(GameKind, SelectedTable) + password);
  password.assign(password.size(), '\0');
  Browsing = false;
  GameTable = SelectedTable;
}

void TOds_Casino::LeaveTable() {
  if (SelectedTable == 0 || Browsing) return;
  // The owner's leaving closes the table, and the records stay until the server's closing message
  // reaches TableClosed. Another player's seat is cleared here without waiting.
  if (OwnsTable(SelectedTable)) {
    Send(28, KindTable(GameKind, SelectedTable));
    GameTable = 0;
    return;
  }
  const CasinoTable& r = Record(SelectedTable);
  for (int s = 2; s <= 4; ++s) {
    if (r.SeatIds[static_cast<std::size_t>(s - 1)] == 0 ||
        static_cast<std::uint32_t>(r.SeatIds[static_cast<std::size_t>(s - 1)]) != OwnCharacterId())
      continue;
    // Sent before ClearOwnSeat, which resets SelectedTable to 0.
    Send(24, KindTable(GameKind, SelectedTable));
    ClearOwnSeat();
    return;
  }
}

// Works on GameTable, the table joined, and skips index 0, the owner's seat. The selection is
// reset even when no seat was found.
void TOds_Casino::ClearOwnSeat() {
  if (ValidTable(GameTable)) {
    CasinoTable& r = Record(GameTable);
    for (std::size_t i = 1; i < 4; ++i) {
      if (r.SeatIds[i] == 0 || static_cast<std::uint32_t>(r.SeatIds[i]) != OwnCharacterId()) continue;
      r.SeatIds[i] = 0;
      if (OnPage(GameTable)) {
        CasinoSlot& slot = Slot(SlotOf(GameTable));
        slot.SeatIds[i] = 0;
        slot.SeatNames[i].clear();
        slot.SeatLooks[i] = 0;
      }
      SelectedSeatNames[i - 1].clear();
    }
  }
  SelectedTable = 0;
  GameTable = 0;
  Browsing = true;
}

void TOds_Casino::StartGame() {
  if (!StartEnabled || !OwnsTable(SelectedTable)) return;
  Send(27, KindTable(GameKind, SelectedTable));
  // Disabled at once so that a second click sends nothing; the game itself begins only when the
  // server's start message reaches StartTableGame.
  StartEnabled = false;
  ButtonPictures();
}

// An owner closes the table with 28; anyone else sends 22 with 0 in the place of the page number,
// which otherwise starts at 1.
void TOds_Casino::CloseWindow() {
  if (SelectedTable != 0 && OwnsTable(SelectedTable))
    Send(28, KindTable(GameKind, SelectedTable));
  else
    Send(22, KindTable(GameKind, 0));
  if (CasinoPortSet().restoreCursor) CasinoPortSet().restoreCursor(false);
  FreeLobby();
}

void TOds_Casino::FreeLobby() {
  // Taking the window out of the registry makes Casino() return null at once, even while the
  // object waits to be freed.
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::GameRoom);
  if (!window) return;
  // The lobby may close from inside its own button: freed after the frame.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueFree(std::move(window));
}

// Differences of unsigned ticks stay right when the clock wraps around.
void TOds_Casino::Animate(std::uint32_t now) {
  bool toggled = false;
  if (StartEnabled && now - StartBlinkTick > 250) {
    BlinkPhase ^= 1;
    StartBlinkTick = now;
    toggled = true;
  }
  if (JoinEnabled && now - JoinBlinkTick > 250) {
    // Both buttons share one phase. When both are due in the same frame it may flip only once, as
    // a second flip would undo the first.
    if (!toggled) BlinkPhase ^= 1;
    JoinBlinkTick = now;
    toggled = true;
  }
  if (toggled) ButtonPictures();
  for (CasinoSlot& slot : Slots) {
    for (std::size_t s = 0; s < 4; ++s) {
      if (slot.SeatIds[s] == 0) continue;
      CasinoSeatBlink& b = slot.SeatBlinks[s];
      // Frame 0 lasts for the seat's interval, frame 1 for at least 81 ticks. The next interval is
      // 3000 to 7999 ticks, which fits the 16-bit field.
      if (b.Frame == 0 && now - b.LastTick > b.Interval) {
        b.Frame = 1;
        b.Interval = static_cast<std::uint16_t>(3000 + Random() % 5000);
        b.LastTick = now;
      } else if (b.Frame == 1 && now - b.LastTick >= 81) {
        b.Frame = 0;
        b.LastTick = now;
      }
    }
  }
}

void TOds_Casino::Paint() {
  DrawRoomPicture(Picture, Left, Top, false);
  // The track is shortened by drawing its top 41 rows and its rows from 142 to 201, leaving out
  // the middle. The first piece ends at 342 + 41 = 383, so the second, starting at 382, overlaps
  // it by a row and leaves no gap.
  DrawRoomPictureClipped(TrackPicture, PixelRect{0, 0, 15, 41}, Left + 483, Top + 342, true);
  DrawRoomPictureClipped(TrackPicture, PixelRect{0, 142, 15, 201}, Left + 483, Top + 382, true);
  for (int k = 1; k <= kCasinoSlots; ++k) {
    const int i = (k - 1) % 4;
    const std::int32_t row = k <= 4 ? 0 : 136;
    DrawRoomPicture(TablePicture, Left + 44 + 117 * i, Top + 53 + row, true);
    const CasinoSlot& slot = Slots[static_cast<std::size_t>(k - 1)];
    for (std::size_t s = 0; s < 4; ++s) {
      if (slot.SeatIds[s] == 0) continue;
      const std::int32_t figure = FigurePicture(slot.SeatLooks[s]);
      if (figure < 0) continue;
      const std::int32_t f = slot.SeatBlinks[s].Frame;
      // The two frames lie side by side in the figure's picture, 26 pixels wide: frame 1 is cut
      // from 26 to 52.
      DrawRoomPictureClipped(figure, PixelRect{26 * f, 0, 26 * f + 26, 26}, Left + kSeatDx[s] + 117 * i,
                             Top + kSeatDy[s] + row, true);
    }
  }
  DrawLargeText(Left + 240, Top + 20, Title, LineLook(kDark, 200, 0, 24));
  LobbyText(Left + 492, Top + 164, std::to_string(Page) + "/" + std::to_string(TableCount / 8), kDark, 0, 100);
}

void TOds_Casino::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Animation runs first so that this frame is drawn with the current button pictures and blink
  // frames.
  Animate(FrameClock);
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  if (ValidTable(SelectedTable) && Record(SelectedTable).State != 0 && !Record(SelectedTable).OwnerName.empty()) {
    const auto hoverInk = [&](std::int32_t y) { return InBox(mx, my, 42, y, 218, y + 16); };
    LobbyText(Left + 42, Top + 327, std::string("桌号:"_gbk) + std::to_string(SelectedTable), kDark);
    LobbyText(Left + 42, Top + 349, "桌长:"_gbk, kDark);
    const bool h = hoverInk(349);
    LobbyText(Left + 90, Top + 349, Record(SelectedTable).OwnerName, h ? kWhite : kDark, h ? kDark : 0);
    for (int s = 2; s <= 4; ++s) {
      const Bytes& name = SelectedSeatNames[static_cast<std::size_t>(s - 2)];
      if (name.empty()) continue;
      const bool hs = hoverInk(329 + 20 * s);
      LobbyText(Left + 42, Top + 329 + 20 * s, name, hs ? kWhite : kDark, hs ? kDark : 0);
      LobbyText(Left + 218, Top + 329 + 20 * s, "准备中"_gbk, kRed);
    }
  }
  for (int i = FirstDrawnRow; i < DrawnRowCount; ++i) {
    const std::size_t n = static_cast<std::size_t>(FirstLine + i);
    if (n >= LobbyPlayers.size()) break;
    const bool hover = InBox(mx, my, 276, 335 + 20 * i, 472, 351 + 20 * i);
    const bool marked = FirstLine + i == MarkedPlayer;
    // A marked row keeps its colours under the mouse; hovering shows only on unmarked rows.
    const std::uint16_t ink = marked ? kWhite : hover ? kGreen : kBlue;
    const std::uint16_t back = marked ? kBlue : hover ? kRed : 0;
    LobbyText(Left + 276, Top + 335 + 20 * i, LobbyPlayers[n], ink, back);
    LobbyText(Left + 420, Top + 335 + 20 * i, "未加入"_gbk, ink, back);
  }
  // The frame marks the table while picking is off, that is while the player sits at it or waits
  // for an answer.
  if (SelectedTable != 0 && OnPage(SelectedTable) && !Browsing) {
    const int k = SlotOf(SelectedTable);
    DrawRoomPicture(MenuPicture("amuse23"), Left + 42 + 117 * ((k - 1) % 4), Top + (k <= 4 ? 50 : 186), true);
  }
  const bool menuOpen = CasinoPortSet().menuOpen && CasinoPortSet().menuOpen();
  if (const int t = TableAt(mx, my); t != 0 && !menuOpen && ValidTable(t)) {
    const int k = SlotOf(t), i = (k - 1) % 4;
    const std::int32_t row = k <= 4 ? 0 : 136;
    DrawRoomPicture(MenuPicture("amuse11"), Left + 42 + 117 * i, Top + 50 + row, true);
    // The box lies to the left of the hovered table: in the first column its text ends at -159 +
    // 10 + 176 = 27, before the highlight at 42.
    const std::int32_t px = Left + 117 * i - 159, py = Top + 30 + row;
    const CasinoSlot& slot = Slot(k);
    const CasinoTable& r = Record(t);
    DrawRoomPicture(MenuPicture("add013"), px, py, true);
    LobbyText(px + 10, py + 10, std::string("桌号:"_gbk) + std::to_string(t), kYellow);
    // States of 4 and more have no text, and the test keeps the index within the array.
    if (slot.State < 4) LobbyText(px + 106, py + 10, kStateTexts[slot.State], kYellow);
    LobbyText(px + 10, py + 30, std::string("桌长:"_gbk) + slot.SeatNames[0], kWhite);
    for (int s = 1; s < 4; ++s)
      LobbyText(px + 10, py + 30 + 20 * s, std::string("玩家："_gbk) + slot.SeatNames[static_cast<std::size_t>(s)], kWhite);
    if (r.MoveTime != 0) {
      const std::string n = std::to_string(r.MoveTime);
      // The same number is shown in minutes per 25 moves for kind 1, in minutes per 10 moves for
      // kind 2 and in seconds for the other kinds.
      std::string text = GameKind == 1   ? std::string("出手时间：25手,"_gbk) + n + std::string("分"_gbk)
                         : GameKind == 2 ? std::string("出手时间：10手,"_gbk) + n + std::string("分"_gbk)
                                         : std::string("出手时间："_gbk) + n + std::string("秒"_gbk);
      LobbyText(px + 10, py + 110, text, kWhite);
      LobbyText(px + 14, py + 130, "---", kWhite);
      if (CurrencyInUse != 0)
        LobbyText(px + 38, py + 130, std::string("台桌讯息("_gbk) + std::string(CasinoCurrencyName(CurrencyInUse)) + ")", kYellow);
      LobbyText(px + 166, py + 130, "---", kWhite);
    } else {
      LobbyText(px + 10, py + 110, "出手时间："_gbk, kWhite);
      LobbyText(px + 14, py + 130, "-------", kWhite);
      LobbyText(px + 70, py + 130, "台桌讯息"_gbk, kYellow);
      LobbyText(px + 134, py + 130, "-------", kWhite);
    }
    LobbyText(px + 10, py + 150, r.Description, kWhite, 0, 176);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
