/*
 * Runs two windows that work as a pair: the list of five rooms and the room the player sits in.
 * OnArenaMessage takes what the server sends and either fills Matches and Grid or hands a room
 * block to the TOrb_SmallMenu that the list owns. The buttons send requests without changing seat
 * data here; that waits for the next block. The room window takes the list's place, and LeaveRoom
 * brings the list back. ClosedByServer and LeftByServer must be set before a close the server
 * already knows of, because they hold back the leave requests.
 */
#include "features/pet_shark/orb_shark_race_menu.h"

#include <algorithm>
#include <string>

#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_general.h"
#include "features/minigames/orb_forms.h"
#include "features/pet_shark/orb_shark_menu.h"
#include "messages/pet_shark_record.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/world_services.h"

namespace xv {
namespace {

using namespace xv::literals;

// Sub-codes the client sends. The numbers overlap with those OnArenaMessage receives but mean
// other things there: 23 sent is the ready request, 23 received is the match list.
constexpr std::uint8_t kArenaLeave = 20, kOpenMatch = 21, kHostCloses = 22, kReadyRequest = 23, kStartRace = 24,
                       kJoinMatch = 25, kLeaveRoom = 26, kKickPlayer = 27;
// The values double as the answers of the select form in AskCurrency, so they must keep the order
// of its two choices.
constexpr std::uint8_t kMoney = 1, kChips = 2;
// The upper limits are also written out in the two prompts of AskStake; change them together.
constexpr std::uint32_t kMostMoneyStake = 6000000, kMostChipStake = 6000;
constexpr std::uint32_t kBlinkMs = 250;
constexpr std::int32_t kHeaderX[] = {20, 112, 244, 344};
// Column 0 uses its value as a left edge, while columns 1 to 3 use theirs as the middle of the
// text, which Paint passes through Centred.
constexpr std::int32_t kRowX[] = {28, 120, 268, 408};
constexpr std::int32_t kGlyphWidth = 8;

// Room numbers index Grid and the numeral table directly, so a number from the server has to pass
// here first. Room 0 is refused too, since Grid row 0 holds the headings.
bool ValidRoom(std::uint16_t room) { return room >= 1 && room <= kArenaRooms; }

// Indexes the table without a check; callers pass a room that ValidRoom accepted or a loop value
// from 1 to 5.
std::string_view RoomNumeral(std::uint16_t room) { return ChineseNumerals[room]; }

// An unknown currency gives an empty name, which WriteRow takes as the sign to show no stake.
Bytes CurrencyName(std::uint8_t currency) {
  return currency == kMoney ? Bytes("岱川币"_gbk) : currency == kChips ? Bytes("娱乐币"_gbk) : Bytes();
}

// The name of a player the map knows; none otherwise.
std::optional<Bytes> KnownPlayerName(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  // Id 0 marks a free seat or a match without a host, so it is not looked up.
  if (players == nullptr || id == 0) return std::nullopt;
  const int index = players->IndexOfId(id);
  const Tqe_Player* player = index < 0 ? nullptr : players->PlayerAt(index);
  if (player == nullptr) return std::nullopt;
  return player->GetName();
}

// Without a role the player counts as having nothing, so a stake above 0 is refused.
std::uint32_t OwnMoney() { return Role() != nullptr ? Role()->Money : 0; }
// The entertainment chips (172/50).
std::uint32_t OwnChips() { return Role() != nullptr ? static_cast<std::uint32_t>(Role()->TradeableMoney) : 0; }
// 0 when there is no role. Free seats also carry id 0, so ShowRoom tests for it before it compares
// ids.
std::int32_t OwnCharacter() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }

void ArenaNote(std::string_view text) { AddStageNote(text, 0); }

void ArenaText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::uint16_t back = 0,
               std::int32_t width = 200) {
  DrawSmallText(x, y, text, LineLook(colour, width, back));
}

// Counts 8 pixels a byte, so a two-byte GBK character takes 16. A single such character centred on
// 120 starts at 120 - 8 * 2 / 2 = 112.
std::int32_t Centred(std::int32_t x, std::string_view text) {
  return x - kGlyphWidth * static_cast<std::int32_t>(text.size()) / 2;
}

// The blink of a button picture pair: true when the phase changed.
bool BlinkDue(std::uint32_t& tick) {
  // The tick moves on when the phase changes and not before, so calling this every frame still
  // gives one change per interval.
  if (FrameClock - tick <= kBlinkMs) return false;
  tick = FrameClock;
  return true;
}

}  // namespace

// The fields are read in wire order and add up to 14 bytes: 2 + 1 + 4 + 1 + 1 + 1 + 4. Values are
// not checked here; callers test the room number themselves.
std::optional<SharkMatch> ReadSharkMatch(std::string_view bytes) {
  if (bytes.size() < kMatchRecordBytes) return std::nullopt;
  BodyCursor in(bytes);
  SharkMatch m;
  m.Room = in.Word();
  m.Status = in.Byte();
  m.Host = static_cast<std::int32_t>(in.DWord());
  m.Players = in.Byte();
  m.Limit = in.Byte();
  m.Currency = in.Byte();
  m.Stake = static_cast<std::int32_t>(in.DWord());
  return m;
}

std::optional<SharkRoomBlock> ReadSharkRoomBlock(std::string_view bytes) {
  if (bytes.size() < kRoomBlockBytes) return std::nullopt;
  SharkRoomBlock block;
  // The dereference holds because the size test above asks for 144 bytes, well over the 14 that
  // ReadSharkMatch needs.
  block.Match = *ReadSharkMatch(bytes);
  for (std::size_t i = 0; i < block.Seats.size(); ++i) {
    // A seat gets a cursor over its own 26 bytes. Seat 2, for example, starts at 14 + 2 * 26 = 66.
    BodyCursor in(bytes.substr(kMatchRecordBytes + i * kRoomSeatBytes, kRoomSeatBytes));
    SharkSeat& seat = block.Seats[i];
    seat.Id = static_cast<std::int32_t>(in.DWord());
    // The length byte is cut to the room of the name field, and the whole field is read whatever
    // the length, so that Wins, Losses and Ready stay at their places behind it.
    const std::size_t length = std::min<std::size_t>(in.Byte(), PetSharkRecord::kNameRoom);
    seat.SharkName = Bytes(in.Bytes(PetSharkRecord::kNameRoom).substr(0, length));
    seat.Wins = in.Word();
    seat.Losses = in.Word();
    seat.Ready = in.Byte();
  }
  return block;
}

// --- the room window ---

TOrb_SmallMenu::TOrb_SmallMenu() {
  SetBounds(250, 35, 300, 400);
  Picture = MenuPicture("ash004");
  SharkPictureButton(*this, 265, 13, 16, 16, "cls002").OnClick = [this] { LeaveRoom(); };
  SharkPictureButton(*this, 160, 340, 48, 20, "amuse06").OnClick = [this] { LeaveRoom(); };
  ActionButton = &SharkPictureButton(*this, 92, 340, 48, 20, "OrbCk1");
  ActionButton->OnClick = [this] { RoomButton(); };
  ResetTexts();
}

// Gives rows without a known player a default text: the seat's numeral and two "none" entries.
// Players is emptied as well, so no name stays from the previous room.
void TOrb_SmallMenu::ResetTexts() {
  for (std::uint16_t i = 0; i < kArenaRooms; ++i)
    Texts[i] = {Bytes(RoomNumeral(static_cast<std::uint16_t>(i + 1))), Bytes("无"_gbk), Bytes("无"_gbk)};
  Players = {};
}

// The picture depends on Host and BlinkPhase, so both must be set before the call. The host gets
// the start pictures, the other players the ready pictures.
void TOrb_SmallMenu::ShowActionPicture() {
  if (Host != 0) ActionButton->Picture = BlinkPhase == 0 ? LetteredPicture("amuse07", "amuse09") : LetteredPicture("amuse08", "amuse10");
  else ActionButton->Picture = BlinkPhase == 0 ? LetteredPicture("OrbCk1") : LetteredPicture("OrbCk2");
}

// Rebuilds the whole window from one block, so a change to a seat means calling it again with a
// new block. A short block leaves the window as it was; a block with a bad room number shows it
// without rows.
void TOrb_SmallMenu::ShowRoom(std::string_view bytes) {
  const std::optional<SharkRoomBlock> block = ReadSharkRoomBlock(bytes);
  if (!block) return;
  ShowSharkWindowModal(*this);
  AllReady = 0;
  ResetTexts();
  HoveredSeat = -1;
  // Clears what an earlier close by the server left behind; otherwise LeaveRoom would send no
  // request for this room.
  ClosedByServer = 0;
  Block = *block;
  // The stake is copied to the scene before the room number is tested, so it is set even when the
  // rows stay empty.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->SharkBetKind = Block.Match.Currency;
    scene->SharkBetAmount = Block.Match.Stake;
  }
  Host = 0;
  NotReady = 0;
  RowCount = 0;
  if (!ValidRoom(Block.Match.Room)) return;
  for (std::size_t i = 0; i < Block.Seats.size(); ++i) {
    const SharkSeat& seat = Block.Seats[i];
    Players[i].Id = seat.Id;
    const std::optional<Bytes> name = KnownPlayerName(seat.Id);
    // A seat whose player the map does not know keeps its id and the default texts from
    // ResetTexts.
    if (!name) continue;
    Players[i].Name = *name;
    Texts[i][0] = *name + (i == 0 ? Bytes("("_gbk) + Bytes("桌长"_gbk) + Bytes(")"_gbk) : Bytes());
    Texts[i][1] = seat.SharkName;
    Texts[i][2] = std::to_string(seat.Wins) + Bytes("胜"_gbk) + std::to_string(seat.Losses) + Bytes("负"_gbk);
  }
  const std::int32_t own = OwnCharacter();
  // Seat 0 is the host's. Being host is worked out from the seat, not from the match's Host field.
  Host = own != 0 && Block.Seats[0].Id == own ? 1 : 0;
  if (Host != 0) {
    const std::size_t limit = std::clamp<std::size_t>(Block.Match.Limit, 1, kArenaRooms);
    // The first Limit seats must all be ready, and a free seat has to count as ready for that too.
    // With a limit of 3, two ready players and a third seat whose Ready is 0, AllReady stays 0.
    // The clamp keeps the range within the five seats.
    AllReady = std::all_of(Block.Seats.begin(), Block.Seats.begin() + static_cast<std::ptrdiff_t>(limit),
                           [](const SharkSeat& s) { return s.Ready == 1; })
                   ? 1
                   : 0;
  } else {
    // NotReady is 1 while the player's own seat is not ready. It drives the blinking and picks the
    // value that RoomButton sends.
    for (std::size_t i = 1; i < Block.Seats.size(); ++i)
      if (Block.Seats[i].Id == own && own != 0) NotReady = Block.Seats[i].Ready == 1 ? 0 : 1;
  }
  // Rows run up to the last taken seat, with gaps kept so that row and seat numbers agree. Seats 0
  // and 2 taken give three rows.
  for (int i = kArenaRooms - 1; i >= 0; --i)
    if (Block.Seats[static_cast<std::size_t>(i)].Id != 0) {
      RowCount = i + 1;
      break;
    }
  BlinkPhase = 0;
  ShowActionPicture();
}

// Brings the list back before it looks at ClosedByServer, so the player returns to the list in
// either case. The flag is used up here and suppresses one request.
void TOrb_SmallMenu::LeaveRoom() {
  HideSharkWindow(*this);
  if (TOrb_SharkRaceMenu* menu = SharkRaceMenu()) {
    ShowSharkWindowModal(*menu);
    menu->ConfirmButton->Picture = MenuPicture("amuse04");
  }
  if (ClosedByServer != 0) {
    ClosedByServer = 0;
    return;
  }
  // A host closes the room for everyone and names it; another player's request carries no room
  // number.
  if (Host != 0) SendSharkRequest(kHostCloses, PackWord(RoomNumber()));
  else SendSharkRequest(kLeaveRoom);
}

void TOrb_SmallMenu::RoomButton() {
  if (Host == 0) {
    // Asks for the opposite of the present state: 1 when the seat is not ready, 2 when it is.
    // NotReady itself changes with the next room block.
    SendSharkRequest(kReadyRequest, PackWord(RoomNumber()) + Bytes(1, static_cast<char>(NotReady != 0 ? 1 : 2)));
    return;
  }
  // Until AllReady is set, the host's button does nothing.
  if (AllReady != 0) SendSharkRequest(kStartRace, PackWord(RoomNumber()));
}

int TOrb_SmallMenu::SeatAt(std::int32_t x, std::int32_t y) const {
  if (x < 50 || x > 550) return -1;
  // Starts at seat 1, so the host's own row cannot be picked. Rows are 40 high: seat 1 covers y
  // from 120 to 159, the same lines Paint draws.
  for (int s = 1; s < RowCount; ++s)
    if (y >= 80 + 40 * s && y < 120 + 40 * s) return s;
  return -1;
}

// Needs the host, a seat from 1 to 4 and a player the map knows, because the question shows his
// name. A free seat has id 0 and ends at the name lookup.
void TOrb_SmallMenu::AskKick(int seat) {
  if (Host == 0 || seat < 1 || seat >= kArenaRooms) return;
  const std::optional<Bytes> name = KnownPlayerName(Block.Seats[static_cast<std::size_t>(seat)].Id);
  if (!name) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  KickSeat = seat;
  ask->AskWithTag(Bytes("确定是踢除"_gbk) + *name + "?", seat, [this](bool ok, std::int32_t tag) {
    if (ok && tag >= 1 && tag < kArenaRooms)
      SendSharkRequest(kKickPlayer, PackWord(RoomNumber()) + PackDWord(static_cast<std::uint32_t>(Block.Seats[static_cast<std::size_t>(tag)].Id)));
    // The question was on top of the room window, so whatever the answer, the room becomes modal
    // again if it is still on show.
    if (Visible) ShowSharkWindowModal(*this);
  });
}

void TOrb_SmallMenu::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Mouse positions arrive in screen coordinates; SeatAt works from the window's corner.
  HoveredSeat = SeatAt(x - Left, y - Top);
  if (HoveredSeat >= 1) AskKick(HoveredSeat);
}

void TOrb_SmallMenu::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  HoveredSeat = SeatAt(handler.PaintMouseX() - Left, handler.PaintMouseY() - Top);
  // The button blinks when a press is awaited: for the host once the race can start, for the
  // others while they are not ready.
  const bool blinking = Host != 0 ? AllReady != 0 : NotReady != 0;
  if (blinking && BlinkDue(BlinkTick)) {
    BlinkPhase ^= 1;
    ShowActionPicture();
  }
  PaintWindow(handler);
}

void TOrb_SmallMenu::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  if (ValidRoom(RoomNumber()))
    DrawLargeText(Left + 114, Top + 40, Bytes("第"_gbk) + Bytes(RoomNumeral(RoomNumber())) + Bytes("桌"_gbk),
                  LineLook(0x001F, 200, 0, 24));
  for (int i = 0; i < RowCount && i < kArenaRooms; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool hovered = i == HoveredSeat;
    const std::uint16_t ink = hovered ? 0x07E0 : 0x0841, back = hovered ? 0xF800 : 0;
    ArenaText(Left + 50, Top + 80 + 40 * i, Texts[k][0], ink, back, 128);
    ArenaText(Left + 50, Top + 100 + 40 * i, Texts[k][1], ink, back, 128);
    ArenaText(Left + 198, Top + 100 + 40 * i, Texts[k][2], ink, back, 128);
    // Seat 0 gets no ready mark, as it is the host's.
    if (i >= 1) ArenaText(Left + 25, Top + 90 + 40 * i, Block.Seats[k].Ready == 1 ? "?" : "  ", 0xFFE0, 0xF800, 16);
  }
}

// --- the arena menu ---

TOrb_SharkRaceMenu::TOrb_SharkRaceMenu() {
  SetBounds(150, 35, 500, 400);
  Picture = MenuPicture("ash005");
  SharkPictureButton(*this, 470, 13, 16, 16, "cls002").OnClick = [this] { CloseMenu(); };
  SharkPictureButton(*this, 260, 340, 48, 20, "amuse06").OnClick = [this] { CloseMenu(); };
  ConfirmButton = &SharkPictureButton(*this, 192, 340, 48, 20, "amuse04");
  ConfirmButton->OnClick = [this] { ConfirmRow(); };
  Grid[0] = {Bytes("场次"_gbk), Bytes("桌长"_gbk), Bytes("赌注大小"_gbk), Bytes("目前人数/人数上限"_gbk)};
  for (int r = 1; r <= kArenaRooms; ++r) ResetRow(r);
}

// The menu handler holds a plain pointer to the room window, so the window is taken out of its
// modal state and its list before the member is destroyed.
TOrb_SharkRaceMenu::~TOrb_SharkRaceMenu() {
  if (!MatchMenu) return;
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetModal(false, MatchMenu.get());
    m->RemoveWindow(MatchMenu.get());
  }
}

// Row and room number are the same, 1 to 5. Row 0 must not be passed, as it holds the headings.
void TOrb_SharkRaceMenu::ResetRow(int row) {
  Grid[static_cast<std::size_t>(row)] = {Bytes(RoomNumeral(static_cast<std::uint16_t>(row))), Bytes("无"_gbk), Bytes("无"_gbk), Bytes("/")};
  StakeShifted[static_cast<std::size_t>(row)] = 0;
}

// `single` marks an update of one match as opposed to a line of the full list. With no players an
// update shows "/" where the list shows "0/5" for a limit of 5, and its stake is drawn 8 further
// right.
void TOrb_SharkRaceMenu::WriteRow(const SharkMatch& match, bool single) {
  if (!ValidRoom(match.Room)) return;
  auto& row = Grid[match.Room];
  row[1] = KnownPlayerName(match.Host).value_or(Bytes("无"_gbk));
  const Bytes currency = CurrencyName(match.Currency);
  row[2] = currency.empty() ? Bytes("无"_gbk) : currency + std::to_string(match.Stake);
  row[3] = single && match.Players == 0 ? Bytes("/") : std::to_string(match.Players) + "/" + std::to_string(match.Limit);
  StakeShifted[match.Room] = single ? 1 : 0;
}

TOrb_SmallMenu& TOrb_SharkRaceMenu::EnsureMatchMenu() {
  if (!MatchMenu) {
    // Made hidden and handed to the menu handler once; later calls return the same window.
    MatchMenu = std::make_unique<TOrb_SmallMenu>();
    MatchMenu->SetVisible(false);
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(MatchMenu.get());
  }
  return *MatchMenu;
}

bool TOrb_SharkRaceMenu::MatchMenuShown() const { return MatchMenu && MatchMenu->Visible; }

void TOrb_SharkRaceMenu::ShowMatchList(std::string_view body) {
  ShowSharkWindowModal(*this);
  // With ReadyFlag at 0 ConfirmRow does nothing, so an old JoinSlot cannot be used before
  // SelectRow sets both again.
  HoveredRow = SelectedRow = 0;
  ReadyFlag = 0;
  for (int r = 1; r <= kArenaRooms; ++r) ResetRow(r);
  LeftByServer = 0;
  Matches.clear();
  if (body.size() < 2) return;
  const std::uint16_t count = BodyCursor(body).Word();
  // Whole records only, five at most, each in a room of its own.
  for (std::size_t i = 0, at = 2; i < count && at + kMatchRecordBytes <= body.size() && Matches.size() < kArenaRooms;
       ++i, at += kMatchRecordBytes) {
    const SharkMatch match = *ReadSharkMatch(body.substr(at, kMatchRecordBytes));
    // Skips a record that repeats a room already listed, so the first one stands and IndexOfRoom
    // has one answer per room.
    if (!ValidRoom(match.Room) || match.Host == 0 || IndexOfRoom(match.Room) >= 0) continue;
    Matches.push_back(match);
    WriteRow(match, false);
  }
}

int TOrb_SharkRaceMenu::IndexOfRoom(std::uint16_t room) const {
  for (std::size_t i = 0; i < Matches.size(); ++i)
    if (Matches[i].Room == room && Matches[i].Host != 0) return static_cast<int>(i);
  return -1;
}

void TOrb_SharkRaceMenu::UpdateMatch(const SharkMatch& match) {
  if (!ValidRoom(match.Room)) return;
  const int index = IndexOfRoom(match.Room);
  if (match.Host == 0) {
    // A match that is gone: its slot cleared (a gone match never takes one).
    if (index >= 0) Matches.erase(Matches.begin() + index);
    // The row is reset even if the match was not in the table, so a message about an unlisted room
    // still leaves a clean row.
    ResetRow(match.Room);
    return;
  }
  if (index >= 0) {
    Matches[static_cast<std::size_t>(index)] = match;
  } else {
    if (Matches.size() >= kArenaRooms) return;
    Matches.push_back(match);
  }
  WriteRow(match, true);
}

int TOrb_SharkRaceMenu::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < 20 || x > 520) return 0;
  // Rows are 20 high and begin below the headings: row 1 covers y from 120 to 139.
  for (int r = 1; r <= kArenaRooms; ++r)
    if (y >= 100 + 20 * r && y < 120 + 20 * r) return r;
  return 0;
}

void TOrb_SharkRaceMenu::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  HoveredRow = RowAt(x - Left, y - Top);
  if (HoveredRow == 0) return;
  SelectedRow = HoveredRow;
  SelectRow();
}

// Sorts the row into three cases. A room without a match sets ReadyFlag and leaves JoinSlot at -1,
// which means open a new one; a match with space sets both; a running or full match leaves
// ReadyFlag at 0, so the button stays dead.
void TOrb_SharkRaceMenu::SelectRow() {
  ReadyFlag = 0;
  JoinSlot = -1;
  if (SelectedRow < 1 || SelectedRow > kArenaRooms) return;
  const int index = IndexOfRoom(static_cast<std::uint16_t>(SelectedRow));
  if (index < 0) {
    ReadyFlag = 1;
    return;
  }
  const SharkMatch& match = Matches[static_cast<std::size_t>(index)];
  if (match.Status == 1) return ArenaNote("比赛尚在进行中，无法加入..."_gbk);
  if (match.Players >= match.Limit) return;
  JoinSlot = index;
  ReadyFlag = 1;
}

void TOrb_SharkRaceMenu::ConfirmRow() {
  if (ReadyFlag == 0) return;
  // Cleared first, so a second press does nothing until a row is chosen again.
  ReadyFlag = 0;
  if (JoinSlot >= 0 && JoinSlot < static_cast<int>(Matches.size())) return Join(Matches[static_cast<std::size_t>(JoinSlot)]);
  // The room is stored before SelectedRow is cleared, since the three questions that follow need
  // it until AskStake sends it.
  PendingRoom = static_cast<std::uint16_t>(SelectedRow);
  SelectedRow = 0;
  // The blinking stops with ReadyFlag, possibly on its second picture, so the first is put back.
  ConfirmButton->Picture = MenuPicture("amuse04");
  AskLimit();
}

void TOrb_SharkRaceMenu::Join(const SharkMatch& match) {
  // As an unsigned number a negative stake becomes huge and is refused. A match without a currency
  // skips both tests.
  const auto stake = static_cast<std::uint32_t>(match.Stake);
  if ((match.Currency == kMoney && stake > OwnMoney()) || (match.Currency == kChips && stake > OwnChips()))
    return ArenaNote(CurrencyName(match.Currency) + Bytes("筹码不足，无法加入游戏"_gbk));
  SendSharkRequest(kJoinMatch, PackWord(match.Room));
}

void TOrb_SharkRaceMenu::AskLimit() {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskNumber("请输入人数上限(2~5人)"_gbk, 0, [this](bool ok, std::int32_t value) {
    if (!ok) return;
    // A number outside 2 to 5 asks again, while a cancel ends the chain with nothing sent.
    if (value < 2 || value > kArenaRooms) return AskLimit();
    PendingLimit = static_cast<std::uint8_t>(value);
    AskCurrency();
  });
}

void TOrb_SharkRaceMenu::AskCurrency() {
  TOrb_SelectForm* choice = OrbSelectForm();
  if (choice == nullptr) return;
  choice->Open({Bytes("选择筹码类型"_gbk), Bytes("岱川币"_gbk), Bytes("娱乐币"_gbk)}, 2, [this](std::int32_t kind, std::int32_t selected) {
    if (kind != 1) return;
    if (selected != kMoney && selected != kChips) return AskCurrency();
    PendingCurrency = static_cast<std::uint8_t>(selected);
    AskStake();
  });
}

void TOrb_SharkRaceMenu::AskStake() {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  const bool money = PendingCurrency == kMoney;
  prompt->AskNumber(money ? "  请输入此局筹码      0~6000000两"_gbk : "  请输入此局筹码       0~6000两"_gbk, 0,
                    [this, money](bool ok, std::int32_t value) {
                      if (!ok) return;
                      // Unsigned: a refused entry (negative) is too much.
                      const auto stake = static_cast<std::uint32_t>(value);
                      if (money && (stake > kMostMoneyStake || stake > OwnMoney())) {
                        ArenaNote("金钱不足！"_gbk);
                        return AskStake();
                      }
                      if (!money && (stake > kMostChipStake || stake > OwnChips())) {
                        ArenaNote("你没这么多娱乐币喔!"_gbk);
                        return AskStake();
                      }
                      // The last of the three answers, so the request can go out: room as a word,
                      // limit and currency as a byte each, stake as four bytes. A stake of 0
                      // passes.
                      PendingStake = stake;
                      SendSharkRequest(kOpenMatch, PackWord(PendingRoom) + Bytes(1, static_cast<char>(PendingLimit)) +
                                                       Bytes(1, static_cast<char>(PendingCurrency)) + PackDWord(stake));
                    });
}

void TOrb_SharkRaceMenu::CloseMenu() {
  // The room has to go first: LeaveRoom puts this list back on show, and the hide further down
  // then takes it away.
  if (MatchMenuShown()) MatchMenu->LeaveRoom();
  if (TOrb_SelectForm* choice = OrbSelectForm(); choice != nullptr && choice->Shown != 0) {
    choice->Shown = 0;
    choice->OnResult = nullptr;
    HideSharkWindow(*choice);
  }
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->Visible) {
    prompt->Cancel();
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueHide(prompt);
  }
  HideSharkWindow(*this);
  // LeftByServer stays set until ShowMatchList clears it, so closing again before then sends
  // nothing either.
  if (LeftByServer == 0) SendSharkRequest(kArenaLeave);
}

void TOrb_SharkRaceMenu::OnArenaMessage(std::uint8_t subCode, std::string_view body) {
  switch (subCode) {
    case 23: return ShowMatchList(body);
    case 24:
      if (!Visible) return;
      LeftByServer = 1;
      return CloseMenu();
    case 25:
      if (const std::optional<SharkMatch> match = ReadSharkMatch(body)) UpdateMatch(*match);
      return;
    case 26:
    case 30:
      if (!MatchMenuShown()) return;
      // Set before LeaveRoom, which would otherwise answer the server with a leave request.
      MatchMenu->ClosedByServer = 1;
      return MatchMenu->LeaveRoom();
    case 29:
      // Tested before EnsureMatchMenu, so a short message neither makes the room window nor hides
      // the list.
      if (body.size() < kRoomBlockBytes) return;
      EnsureMatchMenu().ShowRoom(body);
      HideSharkWindow(*this);
      if (MatchMenu->Visible) ShowSharkWindowModal(*MatchMenu);
      return;
    case 34: {
      if (body.size() < 2) return;
      const std::uint16_t room = BodyCursor(body).Word();
      if (ValidRoom(room)) ArenaNote(Bytes("你成功开启"_gbk) + Bytes("第"_gbk) + Bytes(RoomNumeral(room)) + Bytes("桌"_gbk));
      return;
    }
    case 35: {
      if (body.size() < 2 || !MatchMenuShown()) return;
      // The message may name another room; the window closes if it is the one on show.
      if (BodyCursor(body).Word() != MatchMenu->RoomNumber()) return;
      MatchMenu->ClosedByServer = 1;
      return MatchMenu->LeaveRoom();
    }
    default: return;
  }
}

void TOrb_SharkRaceMenu::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  HoveredRow = RowAt(handler.PaintMouseX() - Left, handler.PaintMouseY() - Top);
  if (ReadyFlag != 0 && BlinkDue(BlinkTick)) {
    BlinkPhase ^= 1;
    ConfirmButton->Picture = MenuPicture(BlinkPhase == 0 ? "amuse04" : "amuse05");
  }
  PaintWindow(handler);
}

void TOrb_SharkRaceMenu::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  DrawLargeText(Left + 190, Top + 45, "斗鱼场比赛"_gbk, LineLook(0x001F, 200, 0, 24));
  for (std::size_t c = 0; c < Grid[0].size(); ++c) ArenaText(Left + kHeaderX[c], Top + 100, Grid[0][c], 0x0841);
  for (int r = 1; r <= kArenaRooms; ++r) {
    const auto k = static_cast<std::size_t>(r);
    const bool hovered = r == HoveredRow, selected = r == SelectedRow;
    // The chosen row's colour wins over the hovered one's.
    const std::uint16_t ink = selected ? 0xF800 : hovered ? 0x07E0 : 0x0841;
    const std::uint16_t back = hovered && !selected ? 0xF800 : 0;
    const std::int32_t y = Top + 100 + 20 * r;
    ArenaText(Left + kRowX[0], y, Grid[k][0], ink, back, 40);
    ArenaText(Left + Centred(kRowX[1], Grid[k][1]), y, Grid[k][1], ink, back, 130);
    ArenaText(Left + Centred(kRowX[2], Grid[k][2]) + (StakeShifted[k] != 0 ? 8 : 0), y, Grid[k][2], ink, back, 130);
    ArenaText(Left + Centred(kRowX[3], Grid[k][3]), y, Grid[k][3], ink, back, 130);
  }
}

// --- instance and wiring ---

TOrb_SharkRaceMenu* SharkRaceMenu() {
  return dynamic_cast<TOrb_SharkRaceMenu*>(WindowInstance(RegisteredWindow::SharkRace));
}

bool SharkArenaShown() {
  const TOrb_SharkRaceMenu* menu = SharkRaceMenu();
  return menu != nullptr && (menu->Visible || menu->MatchMenuShown());
}

void RegisterSharkArena() {
  RegisterWindowKind(RegisteredWindow::SharkRace,
                     {[] { return std::make_unique<TOrb_SharkRaceMenu>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        // The opener passes an empty body, which shows five free rooms until the
                        // server's list arrives.
                        if (auto* menu = dynamic_cast<TOrb_SharkRaceMenu*>(&window)) menu->ShowMatchList({});
                      }});
  SharkMessagePorts& ports = SharkMessagePortSet();
  ports.arenaMessage = [](std::uint8_t subCode, std::string_view body) {
    // Makes the window if it does not exist yet, so a message is handled even before the player
    // opened the arena.
    if (auto* menu = dynamic_cast<TOrb_SharkRaceMenu*>(EnsureWindow(RegisteredWindow::SharkRace)))
      menu->OnArenaMessage(subCode, body);
  };
  ports.closeArenaForRace = [] {
    TOrb_SharkRaceMenu* menu = SharkRaceMenu();
    if (menu == nullptr) return;
    // Both flags are set before CloseMenu, so neither the room nor the list sends a leave request
    // when the race begins.
    if (menu->MatchMenu) menu->MatchMenu->ClosedByServer = 1;
    menu->LeftByServer = 1;
    menu->CloseMenu();
  };
  SetMapChangeStepAction(OwnMapChangeStep::CloseSharkRace, [](const OwnMapChange&) {
    // Leaves both flags as they are, so the leave requests go out unless the server had already
    // closed the arena.
    if (TOrb_SharkRaceMenu* menu = SharkRaceMenu()) menu->CloseMenu();
  });
}

}  // namespace xv
