/*
 * Runs a three-reel lottery window whose prize arrives by message instead of being drawn here.
 * OpenVariant takes a row of the fixed table or reads the symbols from a ticket item, and a lever
 * click in MouseLeftDown sends a request or uses the ticket. HandleSlotPrize then passes the prize
 * to SpinToPrize, which works out where each reel must stop, and Paint drives TickReels until all
 * have stopped and the prize is announced. Spinning, LeverIdle, Announced and LeverDone carry the
 * round between these calls. Symbols must be loaded before ShuffleReels, which decodes their
 * pictures.
 */
#include "features/game_room/ods_laba.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/family_common.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_plain_pic.h"
#include "screens/qe_close_button.h"
#include "features/game_room/room_pictures.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// One fixed machine. A ticket of 0 marks a machine that spends no bag item and sends its own
// request; unused places in misses stay 0, which is why IsMissPrize refuses a prize of 0.
struct LabaVariant {
  std::uint16_t ticket;
  std::string_view title;
  std::array<std::uint16_t, kLabaSymbols> symbols;
  std::array<std::uint16_t, 6> misses;
};

// Variant v is row v - 1, so the order of the rows matters and their number must agree with the
// 1..9 range in FixedVariant.
constexpr LabaVariant kVariants[] = {
    {58216, "欢喜拉霸"_gbk, {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008}, {40332, 40759}},
    {58240, "欢乐拉霸送"_gbk, {48022, 28166, 28055, 28056, 40270, 48008, 28172, 48016, 28165}, {58117, 58118}},
    {63055, "欢喜中秋大连线"_gbk, {48022, 31081, 28170, 40270, 28172, 48015, 58264, 28199, 44025}, {48014}},
    {0, "欢乐拉霸送"_gbk, {28283, 28284, 31081, 63537, 28055, 28056, 63523, 58181, 28273},
     {37294, 63018, 63019, 63020, 63021, 63022}},
    {37279, "鼠来宝拉霸送"_gbk, {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37277}, {37268}},
    {37287, "金采拉霸送"_gbk, {40270, 37150, 28304, 28256, 63064, 28205, 58535, 58419, 28287}, {37199}},
    {37293, "天神拉霸送"_gbk, {63035, 58264, 37149, 58595, 63064, 37294, 28313, 63523, 58181}, {28291, 28295, 28302}},
    {58988, "怀旧拉霸送"_gbk, {28199, 28285, 28291, 58181, 28170, 48018, 40759, 58265, 31087}, {40332}},
    {0, "一路发拉霸"_gbk, {28295, 28302, 28291, 31122, 58265, 28281, 63524, 28314, 58182}, {28280}},
};
// Replaces the symbols of variant 4 for its bonus spin; see RearmAfterSpin.
constexpr std::array<std::uint16_t, kLabaSymbols> kBonusSymbols = {28312, 28313, 37285, 37286, 58535,
                                                                   48040, 37175, 37174, 28311};
constexpr std::string_view kBonusTitle = "拉霸加码送"_gbk;
// Variant 5: the prize each symbol slot stands for.
constexpr std::array<std::uint16_t, kLabaSymbols> kPrizeOfSlot = {58643, 37125, 37125, 37130, 37130,
                                                                  37267, 63010, 63010, 40774};
constexpr std::string_view kDrawing = "开奖中..."_gbk;
constexpr std::string_view kGained = "获得"_gbk;
constexpr std::string_view kNoTicket = "拉霸券不足!"_gbk;
constexpr std::int32_t kSymbolSize = 120;
constexpr std::int32_t kLeverWidth = 49, kLeverHeight = 257;
constexpr std::uint32_t kReelStepMs = 40, kLeverStepMs = 150;
// Steps added in front of every stop. It must stay a multiple of the nine symbols (45 = 5 turns),
// or each reel would halt on the wrong symbol. It also puts the stops at steps 46 to 54, inside
// the slowing part of SetReelSpeed.
constexpr int kFullTurns = 45;
constexpr int kUnknownStop = 255;
constexpr std::uint16_t kLabaYellow = 0xFFE0, kLabaWhite = 0xFFFF, kLabaDark = 0x0841;

bool FixedVariant(int v) { return v >= 1 && v <= 9; }

// An index of 0 means the item table has no such id, so the record is not read and the sub value
// is 0.
std::uint8_t SubValueOf(std::uint16_t id) { return ItemIndexOf(id) != 0 ? ItemRecord(id).fullValue : 0; }

void LabaText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, 622, back, 20));
}

}  // namespace

LabaPorts& LabaPortSet() {
  static LabaPorts ports;
  return ports;
}

TOds_Laba* SlotMachine() { return dynamic_cast<TOds_Laba*>(WindowInstance(RegisteredWindow::SlotMachine)); }

TOds_Laba::TOds_Laba() {
  SetBounds(75, 50, 622, 450);
  Picture = MenuPicture("Laba01");
  LeverPicture = MenuPicture("Laba02");
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->SetBounds(592, 13, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  // The picture buffers are made once and filled again by each LoadSymbolPicture, so they must
  // exist before the first shuffle.
  for (auto& picture : ReelPictures) {
    picture = std::make_unique<Tqe_PlainPic>();
    picture->SetSize(kSymbolSize, kSymbolSize);
  }
  Status = Bytes(kDrawing);
}

TOds_Laba::~TOds_Laba() = default;

void TOds_Laba::Note(std::string_view text) const {
  if (LabaPortSet().note) return LabaPortSet().note(text);
  AddStageNote(text, 0);
}

void TOds_Laba::GiveItem(std::uint16_t id) const {
  if (LabaPortSet().addItem) return LabaPortSet().addItem(id, SubValueOf(id));
  if (Tqe_Role* role = Role()) role->AddItem(ItemKey{id, 0, SubValueOf(id)}, ItemState::Ready);
}

// A value outside 1..9 leaves Variant alone and is cut to 16 bits as the ticket id; on a new
// window Variant is then 0, and SetupVariant turns that into item mode.
void TOds_Laba::OpenVariant(std::int32_t value) {
  std::uint16_t ticket = static_cast<std::uint16_t>(value);
  if (FixedVariant(value)) {
    Variant = static_cast<std::uint8_t>(value);
    ticket = kVariants[value - 1].ticket;
  }
  SetupVariant(ticket);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_Laba::SetupVariant(std::uint16_t ticket) {
  TicketItem = ticket;
  if (FixedVariant(Variant)) {
    Title = Bytes(kVariants[Variant - 1].title);
    if (Variant == 9) {
      Picture = MenuPicture("Laba01n");
      LeverPicture = MenuPicture("Laba02n");
    }
  } else {
    Variant = kLabaItemMode;
    Title = ItemName(ticket);
  }
  // This order is required: ShuffleReels decodes the pictures of the ids that LoadSymbols has just
  // stored.
  LoadSymbols();
  ShuffleReels();
}

// Not const because item mode also stores the ticket's miss prize, the tenth content id after the
// nine symbols. An unknown ticket gives nine zeros, which later draw no icon or picture, and
// leaves ItemMissPrize as it was.
std::array<std::uint16_t, kLabaSymbols> TOds_Laba::GetSymbolIds() {
  if (FixedVariant(Variant)) return kVariants[Variant - 1].symbols;
  std::array<std::uint16_t, kLabaSymbols> ids{};
  if (ItemIndexOf(TicketItem) == 0) return ids;
  const ItemData& record = ItemRecord(TicketItem);
  for (int i = 0; i < kLabaSymbols; ++i) ids[static_cast<std::size_t>(i)] = record.contentIds[i];
  ItemMissPrize = record.contentIds[kLabaSymbols];
  return ids;
}

void TOds_Laba::LoadSymbols() {
  const std::array<std::uint16_t, kLabaSymbols> ids = GetSymbolIds();
  for (std::size_t i = 0; i < kLabaSymbols; ++i) {
    Symbols[i] = {ids[i], 0, SubValueOf(ids[i])};
    SymbolNames[i] = ItemName(ids[i]);
  }
}

// Picks the n-th slot not yet taken and marks it. With slots 0 and 2 taken, a pick of 1 passes
// over slot 1 and returns 3. When nothing is left, the max avoids a division by zero and the
// result is 0.
int TOds_Laba::DrawRemaining(std::array<bool, kLabaSymbols>& taken) {
  const int left = static_cast<int>(std::count(taken.begin(), taken.end(), false));
  int pick = static_cast<int>(Random() % static_cast<std::uint32_t>(std::max(left, 1)));
  for (int s = 0; s < kLabaSymbols; ++s) {
    if (taken[static_cast<std::size_t>(s)]) continue;
    if (pick-- == 0) {
      taken[static_cast<std::size_t>(s)] = true;
      return s;
    }
  }
  return 0;
}

// Gives each reel its own permutation of the nine slots, so every symbol has exactly one place on
// every reel, then puts the reels back at their start.
void TOds_Laba::ShuffleReels() {
  for (auto& order : ReelOrders) {
    std::array<bool, kLabaSymbols> taken{};
    for (auto& slot : order) slot = static_cast<std::uint8_t>(DrawRemaining(taken));
  }
  for (int s = 0; s < kLabaSymbols; ++s) LoadSymbolPicture(s);
  for (int r = 0; r < kLabaReels; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    ReelOffsets[i] = 5;
    // Step 1 goes with position 0. TickReels advances both together, so the position is always
    // (step - 1) % 9, and the stop steps computed in SpinToPrize rely on that.
    ReelSteps[i] = 1;
    ReelIntervals[i] = kReelStepMs;
    ReelPositions[i] = 0;
    ReelSpeeds[i] = 5;
  }
}

void TOds_Laba::LoadSymbolPicture(int slot) {
  const std::size_t s = static_cast<std::size_t>(slot);
  if (DXSurItemDBExists() && Symbols[s].Id != 0) DXSurItemDB().DecodeItemPicture(Symbols[s].Id, *ReelPictures[s]);
}

// Item mode has a single miss id taken from the ticket, a fixed variant a short list. Before a
// variant is set up every prize counts as a miss.
bool TOds_Laba::IsMissPrize(std::uint16_t prize) const {
  if (Variant == kLabaItemMode) return prize == ItemMissPrize;
  if (!FixedVariant(Variant)) return true;
  const auto& misses = kVariants[Variant - 1].misses;
  return prize != 0 && std::find(misses.begin(), misses.end(), prize) != misses.end();
}

// For variant 5 the prize is not itself a symbol: reel 0 first translates it into ChosenSymbol,
// and the other reels reuse that choice. Reel 0 must therefore be asked first, or the three reels
// would not agree.
int TOds_Laba::ReelStopIndex(int reel, std::uint16_t id) {
  if (Variant == 5) {
    if (reel == 0) {
      int matches = 0;
      for (int j = 0; j < kLabaSymbols; ++j) {
        if (kPrizeOfSlot[static_cast<std::size_t>(j)] != id) continue;
        const std::int16_t symbol = static_cast<std::int16_t>(Symbols[static_cast<std::size_t>(j)].Id);
        // The first matching slot is taken, and a second one replaces it on a draw of 51 to 99 out
        // of 0 to 99, so the two are nearly even. Prize 37125 matches slots 1 and 2 and shows
        // either 37270 or 37271.
        if (matches == 0) {
          ChosenSymbol = symbol;
        } else if (static_cast<int>(Random() % static_cast<std::uint32_t>(100 / matches)) > 50 / matches) {
          ChosenSymbol = symbol;
        }
        ++matches;
      }
    }
    // The signed field holds ids above 32767 as negative numbers; the cast back to 16 unsigned
    // bits restores them.
    if (ChosenSymbol != 0) id = static_cast<std::uint16_t>(ChosenSymbol);
  }
  const auto& order = ReelOrders[static_cast<std::size_t>(reel)];
  for (int p = 0; p < kLabaSymbols; ++p)
    if (Symbols[order[static_cast<std::size_t>(p)]].Id == id) return p + 1;
  return kUnknownStop;
}

// Starts the reels for a prize that is already decided. Fixed variants put the item in the bag
// here, before the animation, while item mode only names it.
void TOds_Laba::SpinToPrize(std::uint16_t prize) {
  PrizeName = ItemName(prize);
  if (FixedVariant(Variant)) GiveItem(prize);
  // Variant 5's choice is made afresh for every spin: a prize that maps to no slot must not
  // show the previous spin's symbol.
  ChosenSymbol = 0;
  bool miss = IsMissPrize(prize);
  if (!miss) {
    for (int r = 0; r < kLabaReels; ++r) {
      const int index = ReelStopIndex(r, prize);
      // A prize outside the symbols has no stop: it shows as a miss and is still announced.
      if (index == kUnknownStop) miss = true;
      // A symbol at place 3 of a reel's order has index 4 and stop step 49. From step 1 that is 48
      // advances, and 48 % 9 = 3 brings the reel to that place.
      ReelStopSteps[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(index + kFullTurns);
    }
  }
  if (miss) {
    // A choice left standing would override the ids drawn below and stop all three reels on the
    // same symbol.
    ChosenSymbol = 0;
    // One taken set is shared by the three draws, so the reels get three different slots.
    std::array<bool, kLabaSymbols> taken{};
    for (int r = 0; r < kLabaReels; ++r) {
      const int slot = DrawRemaining(taken);
      ReelStopSteps[static_cast<std::size_t>(r)] =
          static_cast<std::uint16_t>(ReelStopIndex(r, Symbols[static_cast<std::size_t>(slot)].Id) + kFullTurns);
    }
  }
  Spinning = true;
  LeverIdle = false;
  RequestPending = false;
  // Item mode keeps the prize here and leaves the close button usable, so CloseWindow can still
  // announce it if the window is closed during the spin. The other variants hide the button until
  // TickReels has announced the prize.
  if (Variant == kLabaItemMode)
    PendingItemPrize = prize;
  else
    CloseButton->SetVisible(false);
  // Counts the first interval from now instead of from the ticks of an earlier spin.
  ReelTicks.fill(FrameClock);
}

// Speeds up over steps 1 to 12, runs at 50 pixels a tick up to step 41 and then slows down to 10
// for steps 51 to 54, the last possible stop.
void TOds_Laba::SetReelSpeed(int reel) {
  const int s = ReelSteps[static_cast<std::size_t>(reel)];
  int speed = 50;
  if (s >= 1 && s <= 3) speed = 10;
  else if (s >= 4 && s <= 6) speed = 20;
  else if (s >= 7 && s <= 9) speed = 30;
  else if (s >= 10 && s <= 12) speed = 40;
  else if (s >= 13 && s <= 41) speed = 50;
  else if (s >= 42 && s <= 44) speed = 40;
  else if (s >= 45 && s <= 47) speed = 30;
  else if (s >= 48 && s <= 50) speed = 20;
  else if (s >= 51 && s <= 54) speed = 10;
  ReelSpeeds[static_cast<std::size_t>(reel)] = static_cast<std::uint8_t>(speed);
}

// Moves each running reel at most once per call, however late the call is, then finishes the round
// once all three have stopped.
void TOds_Laba::TickReels(std::uint32_t now) {
  for (int r = 0; r < kLabaReels; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    // The unsigned subtraction stays correct when the clock wraps round to 0.
    if (ReelStopped[i] || now - ReelTicks[i] <= ReelIntervals[i]) continue;
    ReelOffsets[i] = static_cast<std::uint8_t>(ReelOffsets[i] + ReelSpeeds[i]);
    // The surplus is dropped, so each symbol starts at offset 0. At speed 50 the offsets run 50,
    // 100, 150 and the symbol changes on the third tick; at 10 it takes thirteen. The largest sum,
    // 120 + 50, still fits the byte.
    if (ReelOffsets[i] > kSymbolSize) {
      ReelOffsets[i] = 0;
      ++ReelSteps[i];
      ReelPositions[i] = static_cast<std::uint8_t>((ReelPositions[i] + 1) % kLabaSymbols);
      if (ReelSteps[i] == ReelStopSteps[i]) ReelStopped[i] = true;
    }
    SetReelSpeed(r);
    ReelTicks[i] = now;
  }
  // Announced makes the lines below run once per spin, although Paint keeps calling this while the
  // stopped reels are on screen.
  if (Announced || !std::all_of(ReelStopped.begin(), ReelStopped.end(), [](bool b) { return b; })) return;
  const Bytes line = Bytes(kGained) + PrizeName;
  Note(line);
  Status = line;
  Announced = true;
  CloseButton->SetVisible(true);
  // Without a bonus or an item-mode prize the lever stays locked, because MouseLeftDown ignores
  // clicks while Spinning is set and LeverIdle is not.
  if (BonusPrize != 0 || PendingItemPrize != 0) RearmAfterSpin();
}

int TOds_Laba::ShownSlot(int reel) const {
  const std::size_t r = static_cast<std::size_t>(reel);
  return ReelOrders[r][ReelPositions[r] % kLabaSymbols];
}

// Each reel is a 120 pixel window over two pictures moving down. At offset 30 the current symbol
// shows its rows 0 to 89 starting 30 pixels lower, and the next symbol's rows 90 to 119 fill the
// gap above it.
void TOds_Laba::DrawReels() {
  if (!DXSurItemDBExists()) return;
  for (int r = 0; r < kLabaReels; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    const std::int32_t x = Left + 40 + 210 * r;
    const std::int32_t offset = std::min<std::int32_t>(ReelOffsets[i], kSymbolSize);
    const int current = ShownSlot(r);
    const int next = ReelOrders[i][(ReelPositions[i] + 1u) % kLabaSymbols];
    DXSurItemDB().DrawPicToSurface(x, Top + 80 + offset, PixelRect{0, 0, kSymbolSize, kSymbolSize - offset},
                                   *ReelPictures[static_cast<std::size_t>(current)]);
    if (offset > 0)
      DXSurItemDB().DrawPicToSurface(x, Top + 80, PixelRect{0, kSymbolSize - offset, kSymbolSize, kSymbolSize},
                                     *ReelPictures[static_cast<std::size_t>(next)]);
  }
}

// Switches between the first and fifth pictures of the lever strip, at source x 0 and 196, as long
// as a pull is possible.
void TOds_Laba::DrawLeverIdle(std::uint32_t now) {
  if (now - LeverTick > kLeverStepMs) {
    LeverFrame = LeverFrame == 0 ? 1 : 0;
    LeverTick = now;
  }
  const std::int32_t frame = LeverFrame == 0 ? 0 : 4;
  DrawRoomPictureClipped(LeverPicture, PixelRect{kLeverWidth * frame, 0, kLeverWidth * frame + kLeverWidth, kLeverHeight},
                         Left + Width, Top + 30, true);
}

// Plays the strip forward with LeverFrame and then back with ReturnFrames. From frame 0 the
// pictures run 0, 1, 2, 3, stay on 3 while ReturnFrames is 4 and 3, then go 2, 1, 0, where
// LeverDone holds them.
void TOds_Laba::DrawLeverPull(std::uint32_t now) {
  if (now - LeverTick > kLeverStepMs && !LeverDone) {
    if (LeverFrame < 4)
      ++LeverFrame;
    else if (ReturnFrames > 0)
      --ReturnFrames;
    if (LeverFrame >= 4 && ReturnFrames == 0) LeverDone = true;
    LeverTick = now;
  }
  const std::int32_t frame = LeverFrame < 4 ? LeverFrame : std::min<std::int32_t>(ReturnFrames, 3);
  DrawRoomPictureClipped(LeverPicture, PixelRect{kLeverWidth * frame, 0, kLeverWidth * frame + kLeverWidth, kLeverHeight},
                         Left + Width, Top + 30, true);
}

void TOds_Laba::Paint() {
  DrawRoomPicture(Picture, Left, Top, false);
  // Centres by bytes at 8 pixels each, which suits GBK, where a Chinese character takes two bytes.
  // An 8-byte title is 64 pixels wide and starts (220 - 64) / 2 = 78 pixels into its box.
  LabaText(Left + 200 + (220 - 8 * static_cast<std::int32_t>(Title.size())) / 2, Top + 35, Title, kLabaYellow);
  if (Spinning) {
    // The spin advances only through painting, so a hidden window neither turns its reels nor
    // announces the prize.
    TickReels(FrameClock);
    DrawReels();
    LabaText(Left + (622 - 8 * static_cast<std::int32_t>(Status.size())) / 2, Top + 236, Status, kLabaYellow);
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Slots run down the columns: slot 5 is column 1, row 2. SymbolAt and ShowSymbolTip use the
      // same numbering and must change together with this.
      const std::size_t s = static_cast<std::size_t>(3 * i + j);
      if (DXSurItemDBExists() && Symbols[s].Id != 0)
        DXSurItemDB().DrawItemIcon(Left + 20 + 200 * i, Top + 275 + 56 * j, true, Symbols[s].Id);
      LabaText(Left + 75 + 200 * i, Top + 288 + 56 * j, SymbolNames[s], kLabaWhite);
    }
  }
  if (LeverIdle)
    DrawLeverIdle(FrameClock);
  else
    DrawLeverPull(FrameClock);
}

// Tests a 40 by 40 box set 5 pixels inside each icon's drawing position. A point at Left + 230,
// Top + 340 lies in column 1, row 1, which is slot 4; a point outside every box gives -1.
int TOds_Laba::SymbolAt(std::int32_t x, std::int32_t y) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const std::int32_t bx = Left + 25 + 200 * i, by = Top + 280 + 56 * j;
      if (x >= bx && x < bx + 40 && y >= by && y < by + 40) return 3 * i + j;
    }
  return -1;
}

void TOds_Laba::ShowSymbolTip(int slot) {
  const int i = slot / 3, j = slot % 3;
  const LabaSymbol& s = Symbols[static_cast<std::size_t>(slot)];
  ShowItemInfo(s.Id, 0, s.SubValue, Left + 15 + 200 * i - 50, Top + 270 + 56 * j - 50, -1);
  HoveredSymbol = slot;
}

// Only the upper 40 pixels of the lever react. They lie to the right of the form's own width, so
// PaintAndHitTest widens the claimed area by the lever's width.
bool TOds_Laba::OnLever(std::int32_t x, std::int32_t y) const {
  return x >= Left + Width + 4 && x <= Left + Width + 48 && y >= Top + 30 && y <= Top + 70;
}

void TOds_Laba::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const int slot = SymbolAt(mx, my);
  // HoveredSymbol remembers the slot whose tip was last requested, so the tip is asked for once on
  // entering a slot and not on every frame.
  if (slot >= 0 && slot != HoveredSymbol)
    ShowSymbolTip(slot);
  else if (slot < 0)
    HoveredSymbol = -1;
  if (OnLever(mx, my) && !Spinning) LabaText(Left + Width + 6, Top + 75, "开始!"_gbk, kLabaDark, kLabaYellow);
  if (mx >= Left && mx <= Left + Width + kLeverWidth && my >= Top && my <= Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_Laba::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Ignores clicks during a spin and after a final one. In item mode RearmAfterSpin sets LeverIdle
  // but leaves Spinning on, so the result stays visible and clicks get through.
  if (Spinning && !LeverIdle) return;
  const bool lever = OnLever(x, y);
  // Comes before every request below, so a bonus spin costs no ticket. The prize is cleared before
  // the spin starts, so it cannot be played twice or paid again by CloseWindow.
  if (lever && BonusPrize != 0) {
    const std::uint16_t bonus = BonusPrize;
    BonusPrize = 0;
    SpinToPrize(bonus);
    return;
  }
  // The first click after an item-mode result, anywhere in the window, clears it and shuffles the
  // reels. If that click is on the lever, it goes on to make the next request as well.
  if (PendingItemPrize != 0) {
    ShuffleReels();
    ReelStopped.fill(false);
    Announced = LeverDone = Spinning = false;
    Status = Bytes(kDrawing);
    PendingItemPrize = 0;
  }
  // One request at a time: a second pull before the prize arrives would spend another ticket.
  if (!lever || RequestPending) return;
  const auto queue = [this](std::string_view message) {
    RequestPending = true;
    if (LabaPortSet().queue) return LabaPortSet().queue(message);
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendRaw(message);
  };
  if (Variant == 4) return queue(std::string{'\x31', '\x88'});
  if (Variant == 9) return queue(std::string{'\x31', '\xB7'});
  if (Variant == kLabaItemMode) {
    const Tqe_Role* role = Role();
    // Returns before queue sets RequestPending, so the lever still works once the player has a
    // ticket.
    if (role == nullptr || !role->CompareItemCount(TicketItem, 0, 1)) return Note(kNoTicket);
    // The ticket id is sent low byte first: 0x1234 goes out as 34 12.
    return queue(std::string{'\xA2', '\x32', static_cast<char>(TicketItem & 0xFF), static_cast<char>(TicketItem >> 8)});
  }
  Tqe_Role* role = Role();
  // The counter is set by HandleSlotClosingFlag; once it is non-zero, the next click on the lever
  // closes this variant instead of using a ticket.
  if (Variant == 5 && role != nullptr && role->SlotMachineCounter != 0) return CloseWindow();
  if (role == nullptr) return;
  RoleItemList& list = role->ItemList(3);
  // The stored length is clamped to the list's capacity, so the loop stays inside Entries. If no
  // entry holds the ticket, nothing is sent and the lever stays armed.
  for (int i = 0; i < std::clamp(list.Length, 0, RoleItemList::kRoom); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != TicketItem || TicketItem == 0) continue;
    // The key is a copy, so the use request below does not depend on the entry after its hot key
    // reference is released.
    const ItemKey key{e.ItemId, e.Value, e.SubValue};
    if (StateCodeOf(e.State) == StateByte(ItemState::OnHotKeys)) role->ReleaseHotKeyRef(key, i);
    RequestPending = true;
    if (LabaPortSet().useItem)
      LabaPortSet().useItem(key.id, key.value, key.sub);
    else if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendUseItem(key.id, key.value, key.sub, 1);
    return;
  }
}

// Makes the lever usable again after a result. Variant 4 changes to the bonus pictures, symbols
// and title but keeps its number, so its miss list still applies to the bonus prize.
void TOds_Laba::RearmAfterSpin() {
  if (Variant == 4) {
    Picture = MenuPicture("Laba01n");
    LeverPicture = MenuPicture("Laba02n");
    for (std::size_t i = 0; i < kLabaSymbols; ++i) {
      Symbols[i] = {kBonusSymbols[i], 0, SubValueOf(kBonusSymbols[i])};
      SymbolNames[i] = ItemName(kBonusSymbols[i]);
    }
    Title = Bytes(kBonusTitle);
    ShuffleReels();
  } else if (Variant == kLabaItemMode) {
    // The reels are not shuffled here: that would remove the result still on screen, so
    // MouseLeftDown does it on the next click.
    LoadSymbols();
  }
  // Item mode keeps Announced set, which stops TickReels from announcing the same prize again
  // while the result stays up.
  if (Variant != kLabaItemMode) {
    ReelStopped.fill(false);
    Announced = LeverDone = Spinning = false;
    Status = Bytes(kDrawing);
  }
  LeverIdle = true;
  LeverFrame = 0;
  ReturnFrames = 4;
}

// Settles what is still owed before the window goes: an unused bonus, or an item-mode prize whose
// reels have not finished. Fixed variants also receive the item; a normal prize of theirs was
// already given in SpinToPrize.
void TOds_Laba::CloseWindow() {
  std::uint16_t owed = BonusPrize;
  if (!Announced && PendingItemPrize != 0) owed = PendingItemPrize;
  if (owed != 0) {
    PrizeName = ItemName(owed);
    Note(Bytes(kGained) + PrizeName);
    if (FixedVariant(Variant)) GiveItem(owed);
  }
  BonusPrize = PendingItemPrize = 0;
  // Takes ownership out of the registry, so SlotMachine() stops finding this window while the
  // object itself lives on until the queued free.
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::SlotMachine);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    // Closing runs inside the window's own button: freed after the frame.
    if (self) handler->QueueFree(std::move(self));
  }
}

void RegisterSlotMachineWindow() {
  RegisterWindowKind(RegisteredWindow::SlotMachine,
                     {[] { return std::make_unique<TOds_Laba>(); },
                      [](Tqe_GrBasic& window, std::int32_t value, std::int32_t) {
                        if (auto* machine = dynamic_cast<TOds_Laba*>(&window)) machine->OpenVariant(value);
                      }});
}

// With no machine open the prize message has no effect here.
void HandleSlotPrize(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t prize = BodyCursor(body).Word();
  if (TOds_Laba* machine = SlotMachine()) machine->SpinToPrize(prize);
}

// Only stores the prize; the spin waits for the player's next pull. The notice appears even when
// no machine is open.
void HandleSlotBonus(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t prize = BodyCursor(body).Word();
  if (TOds_Laba* machine = SlotMachine()) machine->SetBonusPrize(prize);
  Notice(GbkString<"恭喜获得\"拉霸加码送\"一次机会">());
}

// The flag is kept on the role and not on the window, so it can arrive before the machine is
// opened and outlasts its closing.
void HandleSlotClosingFlag(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t flag = BodyCursor(body).Byte();
  if (Tqe_Role* role = Role()) role->SlotMachineCounter = flag;
}

}  // namespace xv
