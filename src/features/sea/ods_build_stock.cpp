/*
 * Runs the 120-pixel bar at the foot of the dock scene: chat input and channel choice, arrow
 * buttons that move the dock's rows and store, builder time bars, and hover tips. It keeps little
 * state of its own; scroll positions, selection and parts live in the dock object, fetched afresh
 * by each method and possibly null. Painting is also the clock: PaintAndHitTest calls Paint, which
 * ticks the time bars and so sends their completion messages. CreateBuildStock must run before
 * BuildStock gives a bar, and CloseBar ends it.
 */
#include "features/sea/ods_build_stock.h"

#include <string>

#include "core/gbk_text.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kBarLeft = 0, kBarTop = 480;
constexpr std::uint16_t kWhite = 65535, kHint = 2113, kTypeColour = 21, kNameColour = 0xFFE0;

// Owns the single bar. The function-local static is built on first use, and an empty pointer means
// that no bar is open.
std::unique_ptr<TOds_BuildStock>& BarSlot() {
  static std::unique_ptr<TOds_BuildStock> bar;
  return bar;
}

// The pointer is good for the current call and is not stored in the bar, because the dock can be
// freed or replaced between calls.
TOds_BuildShip* Dock() { return BuildShip(); }

// Selection is nonzero while a part is picked up. Scrolling is refused then, since it would change
// which slot or category the picked place stands for. Without a dock this is false, so callers
// test the dock separately.
bool DockSelecting() {
  const TOds_BuildShip* dock = Dock();
  return dock != nullptr && dock->Selection != 0;
}

void ShowButton(Tqe_Button* button, bool shown) {
  if (button) button->SetVisible(shown);
}

// Half-open test: left and top belong to the area, right and bottom do not. An area from 62 to 72
// holds x = 71 but not 72.
bool InArea(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The range or defence line of a part; empty for parts without one.
Bytes RangeLine(std::uint16_t partId) {
  if (partId == 20) return Bytes("射程：长程"_gbk);
  if (partId == 21 || partId == 22) return Bytes("射程：中程"_gbk);
  if (partId == 23 || partId == 24) return Bytes("射程：短程"_gbk);
  // Ids 40 to 44 map in order to supplies 3 to 7; id 42 gives 42 - 40 + 3 = 5. Id 45 stands apart
  // and names both ends of that span, 3 and 7.
  if (partId >= 40 && partId <= 44) return Bytes("防御："_gbk) + SupplyName(partId - 40 + 3);
  if (partId == 45) return Bytes("防御："_gbk) + SupplyName(3) + "," + SupplyName(7);
  return {};
}

// The load and power lines from offset 40; the offset after them.
std::int32_t DrawLoadAndPower(const ShipItemRecord& item, std::int32_t x, std::int32_t y) {
  // The result is the row of the power line, whether or not that line is drawn, so callers add 20
  // for the next free row. With a load the power line sits at 60 and the next row is 80; with no
  // load they are 40 and 60.
  std::int32_t o = 40;
  if (item.Amount != 0) {
    dock::Text(Bytes("置入量："_gbk) + std::to_string(item.Amount), x, y + 40, 16, 200, 0, kWhite);
    o = 60;
  }
  if (item.Power != 0) dock::Text(Bytes("影响动力："_gbk) + std::to_string(item.Power), x, y + o, 16, 200, 0, kWhite);
  return o;
}

}  // namespace

// Screen rectangle, 62 by 12 pixels, for a builder place counted from 1. Place 3 gives top 346 and
// bottom 358; a number outside 1 to 4 is clamped to the nearest place instead of reading past the
// table.
PixelRect TimeBarRect(int place) {
  static constexpr std::array<std::int32_t, 4> kTops{136, 241, 346, 446};
  const std::int32_t top = kTops[static_cast<std::size_t>(std::clamp(place, 1, 4) - 1)];
  return {732, top, 794, top + 12};
}

// --- the channel pop-up and button ---

TOds_ChannelPop::TOds_ChannelPop(std::uint8_t mode) : Mode(mode) {
  Left = mode == 1 ? 152 : 140;
  Top = mode == 1 ? 322 : 406;
  Width = 90;
  Height = 170;
  Visible = false;
  // The link is looked up on each call, so one installed after the pop-up was built still counts.
  // A missing link reads as no room list.
  roomList = [] {
    const auto& room = TheSeaLinks().channelRoomList;
    return room && room();
  };
}

// Turns the click into a row of 18 pixels and hands the row number to whoever owns the pop-up.
// With the room list there are 3 rows starting 100 pixels lower, otherwise 8. In mode 1 without
// rooms the first row starts at 336, so y = 380 gives 44 / 18 = row 2.
void TOds_ChannelPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const bool rooms = RoomList();
  const std::int32_t first = rooms ? Top + 114 : Top + 14;
  const int rows = rooms ? 3 : 8;
  if (x < Left + 12 || x >= Left + 76 || y < first || y >= first + 18 * rows) return;
  const int r = (y - first) / 18;
  // Mode 1 belongs to this bar and mode 2 to the boat control window; other modes go to the
  // onChoose callback, if one is set.
  if (Mode == 1) {
    if (TOds_BuildStock* bar = BuildStock()) bar->ChooseChannel(r);
  } else if (Mode == 2) {
    if (TOds_CtrlBoat* window = CtrlBoat()) window->SelectChannel(r);
  } else if (onChoose) {
    onChoose(r);
  }
  if (TOds_BuildStock* bar = BuildStock()) bar->HideLowerRowOnSmallHull();
}

void TOds_DlgButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const bool debug = TheDockLinks().debugFlag && TheDockLinks().debugFlag();
  const std::int32_t next = ChannelIndex + 1;
  // Each click steps to the next channel and wraps to 0 after 6, or after 7 when the debug flag is
  // on.
  SetChannelIndex(next > (debug ? 7 : 6) ? 0 : next);
  if (const auto& channel = TheSeaLinks().setChatChannel) channel(ChannelIndex);
  if (TOds_BuildStock* bar = BuildStock()) {
    bar->FocusChatInput();
    bar->HideLowerRowOnSmallHull();
  }
}

// --- the bar ---

Tqe_Button* TOds_BuildStock::NewButton(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                       std::string_view picture, void (TOds_BuildStock::*action)()) {
  Tqe_Button& b = NewChild<Tqe_Button>();
  b.SetBounds(left, top, width, height);
  b.Picture = dock::Picture(picture);
  b.OnClick = BoundTo(this, action);
  return &b;
}

// Builds all children in coordinates relative to the bar, which sits at screen y 480; a top of -88
// therefore lands at 392.
TOds_BuildStock::TOds_BuildStock() {
  SetBounds(kBarLeft, kBarTop, 800, 120);
  ChatPicture = dock::Picture("seaf33");
  DiscardPicture = dock::Picture("seaf31");
  HoverPicture = dock::Picture("seaf22");
  SelectPicture = dock::Picture("seaf23");
  LeaveButton = NewButton(3, 8, 55, 26, "seaf21", &TOds_BuildStock::LeaveClick);
  ChannelListButton = NewButton(153, 12, 20, 20, "btn001", &TOds_BuildStock::OpenChannelPop);
  // The channel is carried over from the control window's button if there is one, so entering the
  // dock does not change where chat goes; without it the channel starts at 0.
  const auto& barButton = TheSeaLinks().controlChannelButton;
  const Tqe_DlgButton* control = barButton ? barButton() : nullptr;
  const bool debug = TheDockLinks().debugFlag && TheDockLinks().debugFlag();
  ChannelButton = &NewChild<TOds_DlgButton>(control && control->RoomServer, debug || (control && control->Debug));
  ChannelButton->SetBounds(173, 13, 76, 20);
  ChannelButton->SetChannelIndex(control ? control->ChannelIndex : 0);
  ChatInput = &NewChild<Tqe_Editor>();
  ChatInput->SetBounds(246, 12, 336, 20);
  ChatInput->SetMaxLength(84);
  ChatInput->OnEnter = BoundTo(this, [](TOds_BuildStock& bar, std::uint16_t&, ShiftState) { bar.SendChatInput(); });
  ChatInput->OnPageUp = BoundTo(this, [](TOds_BuildStock& bar, std::uint16_t&, ShiftState) { bar.ChatHistoryBack(); });
  ChatInput->OnPageDown = BoundTo(this, [](TOds_BuildStock& bar, std::uint16_t&, ShiftState) { bar.ChatHistoryForward(); });
  PreviousPart = NewButton(62, 72, 10, 11, "seaf25", &TOds_BuildStock::PreviousStoreItem);
  NextPart = NewButton(62, 89, 10, 11, "seaf26", &TOds_BuildStock::NextStoreItem);
  StoreLeft = NewButton(23, 74, 28, 28, "seaf29", &TOds_BuildStock::ScrollStoreLeft);
  StoreRight = NewButton(658, 74, 28, 28, "seaf30", &TOds_BuildStock::ScrollStoreRight);
  // The row buttons lie above the bar, beside the fitting rows of the dock scene.
  UpperLeft = NewButton(136, -88, 16, 16, "seaf27", &TOds_BuildStock::ScrollUpperRowLeft);
  UpperRight = NewButton(552, -88, 16, 16, "seaf28", &TOds_BuildStock::ScrollUpperRowRight);
  LowerLeft = NewButton(166, -32, 16, 16, "seaf27", &TOds_BuildStock::ScrollLowerRowLeft);
  LowerRight = NewButton(509, -32, 16, 16, "seaf28", &TOds_BuildStock::ScrollLowerRowRight);
  // Mode 1 makes the pop-up report to ChooseChannel. It is a separate object and not a child, so
  // it has to be registered here and unregistered before it is freed.
  ChannelPop = std::make_unique<TOds_ChannelPop>(1);
  if (const auto& registerPopup = TheSeaLinks().registerPopup) registerPopup(*ChannelPop, true);
  SetVisible(true);
  ChannelPop->Visible = false;
}

TOds_BuildStock::~TOds_BuildStock() {
  // Covers a bar destroyed without CloseBar. After CloseBar the pop-up is already null, so it is
  // not unregistered twice.
  if (const auto& registerPopup = TheSeaLinks().registerPopup)
    if (ChannelPop) registerPopup(*ChannelPop, false);
}

void TOds_BuildStock::CloseBar() {
  // Emptying the slot first makes BuildStock return null during the teardown, and a second call
  // finds nothing and returns.
  std::unique_ptr<TOds_BuildStock> self = std::move(BarSlot());
  if (!self) return;
  for (auto& bar : TimeBars) bar.reset();
  if (const auto& registerPopup = TheSeaLinks().registerPopup)
    if (ChannelPop) registerPopup(*ChannelPop, false);
  ChannelPop.reset();
  dock::SetModal(this, false);
  dock::Register(*self, false);
  // Ownership passes on here, so the object may be gone afterwards; no member may be touched after
  // this line.
  dock::Release(std::move(self));
}

void TOds_BuildStock::FocusChatInput() {
  if (ChatInput) dock::Focus(*ChatInput);
}

void TOds_BuildStock::SendChatInput() {
  const auto& send = TheSeaLinks().sendChat;
  if (!send || !ChatInput) return;
  // The input is cleared just when the send reports success; refused text stays for the player to
  // edit.
  if (send(ChatInput->Text)) ChatInput->SetText("");
}

void TOds_BuildStock::ChatHistoryBack() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(-1));
}

void TOds_BuildStock::ChatHistoryForward() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(1));
}

void TOds_BuildStock::OpenChannelPop() {
  if (ChannelPop) ChannelPop->PopupAt(0, 0);
}

void TOds_BuildStock::SetChannel(int index) {
  if (ChannelButton) ChannelButton->SetChannelIndex(index);
  if (const auto& channel = TheSeaLinks().setChatChannel) channel(index);
  FocusChatInput();
}

// The path for a channel picked by hand. Channel 1 also resets the talker input, which
// SetWhisperTarget avoids by calling SetChannel directly after naming its target.
void TOds_BuildStock::ChooseChannel(int index) {
  SetChannel(index);
  if (index == 1)
    if (const auto& reset = TheSeaLinks().resetTalkerInput) reset();
}

void TOds_BuildStock::SetWhisperTarget(std::string_view name) {
  const auto& idOf = TheSeaLinks().playerIdOf;
  // A missing link and an unknown name both give no id. The method then shows a note and leaves
  // target and channel as they were.
  const std::optional<std::int32_t> id = idOf ? idOf(name) : std::nullopt;
  if (!id) {
    sea::Note(" 不在游戏中"_gbk);
    return;
  }
  if (const auto& set = TheSeaLinks().setWhisperTarget) set(*id);
  if (const auto& chat = TheSeaLinks().addChatLine) chat(Bytes("交谈对象设为 "_gbk) + Bytes(name));
  SetChannel(1);
}

void TOds_BuildStock::LeaveClick() {
  const TOds_BuildShip* dock = Dock();
  // Asks the server to leave, sending the ship number as one byte; nothing closes here. The
  // request goes out for the ship's own captain alone, and not while the build dialog is open.
  if (dock && !dock->BuildDialogOpen && dock->OwnCaptain()) sea::SendShip(7, Bytes(1, static_cast<char>(dock->ShipNumber)));
}

void TOds_BuildStock::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (TOds_BuildShip* dock = Dock()) dock->SelectAt(x, y);
}

// Hides both lower arrows on hull type 1. For other types it changes nothing; in particular it
// does not show them again.
void TOds_BuildStock::HideLowerRowOnSmallHull() {
  if (const TOds_BuildShip* dock = Dock(); dock && dock->ShipType == 1) {
    ShowButton(LowerLeft, false);
    ShowButton(LowerRight, false);
  }
}

// --- scrolling ---

namespace {

void AfterStoreScroll(TOds_BuildStock& bar, const TOds_BuildShip& dock) {
  // SelectedColumn is a screen column, so scrolling puts another category under it and the shown
  // index must follow. Column 3 with first category 2 means category 4. The clamp keeps the index
  // inside the array.
  if (dock.SelectedColumn != 0) bar.ShownIndex = dock.CurrentIndex[static_cast<std::size_t>(
      std::clamp(dock.CategoryOfColumn(dock.SelectedColumn), 0, kStoreCategories))];
}

}  // namespace

void TOds_BuildStock::ScrollStoreLeft() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  // An arrow is hidden by the click that finds no further step, not by the step that reaches the
  // end. A successful step brings back the opposite arrow. The other scroll methods follow the
  // same pattern.
  if (dock->FirstCategory < 2) {
    ShowButton(StoreLeft, false);
  } else {
    ShowButton(StoreRight, true);
    --dock->FirstCategory;
    dock->RefreshStorePictures(dock->FirstCategory);
  }
  AfterStoreScroll(*this, *dock);
}

void TOds_BuildStock::ScrollStoreRight() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  // Seven columns are shown, so first category 6 already reaches category 12, the last one.
  if (dock->FirstCategory > 5) {
    ShowButton(StoreRight, false);
  } else {
    ShowButton(StoreLeft, true);
    ++dock->FirstCategory;
    dock->RefreshStorePictures(dock->FirstCategory);
  }
  AfterStoreScroll(*this, *dock);
}

void TOds_BuildStock::ScrollUpperRowLeft() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  if (dock->FirstUpper < 14) {
    ShowButton(UpperLeft, false);
    return;
  }
  ShowButton(UpperRight, true);
  --dock->FirstUpper;
  dock->RefreshUpperRowPictures(dock->FirstUpper);
}

void TOds_BuildStock::ScrollUpperRowRight() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  // The step would bring slot FirstUpper + 5 into view, so it needs that slot to be present on
  // this hull. The limit 23 keeps the five places within slots 23 to 27, below the lower row that
  // starts at 28.
  if (dock->FirstUpper >= 23 || dock->Slot(dock->FirstUpper + 5).Present == 0) {
    ShowButton(UpperRight, false);
    return;
  }
  ShowButton(UpperLeft, true);
  ++dock->FirstUpper;
  dock->RefreshUpperRowPictures(dock->FirstUpper);
}

void TOds_BuildStock::ScrollLowerRowLeft() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  if (dock->FirstLower < 29) {
    ShowButton(LowerLeft, false);
    return;
  }
  ShowButton(LowerRight, true);
  --dock->FirstLower;
  dock->RefreshLowerRowPictures(dock->FirstLower);
}

void TOds_BuildStock::ScrollLowerRowRight() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting()) return;
  // Same rule for four places: at 39 the row shows slots 39 to 42, the last ones, and the bound is
  // tested before a slot past the array could be read.
  if (dock->FirstLower >= 39 || dock->Slot(dock->FirstLower + 4).Present == 0) {
    ShowButton(LowerRight, false);
    return;
  }
  ShowButton(LowerLeft, true);
  ++dock->FirstLower;
  dock->RefreshLowerRowPictures(dock->FirstLower);
}

void TOds_BuildStock::PreviousStoreItem() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting() || dock->SelectedColumn == 0) return;
  const int c = dock->CategoryOfColumn(dock->SelectedColumn);
  if (c < 1 || c > kStoreCategories) return;
  // A reference into the dock's own array, so stepping it changes which part of the category the
  // store column shows. The range check above must come first.
  std::uint8_t& current = dock->CurrentIndex[static_cast<std::size_t>(c)];
  if (current < 2) {
    ShowButton(PreviousPart, false);
  } else {
    ShowButton(NextPart, true);
    --current;
    dock->RefreshStorePictures(dock->FirstCategory);
  }
  ShownIndex = current;
}

void TOds_BuildStock::NextStoreItem() {
  TOds_BuildShip* dock = Dock();
  if (!dock || DockSelecting() || dock->SelectedColumn == 0) return;
  const int c = dock->CategoryOfColumn(dock->SelectedColumn);
  if (c < 1 || c > kStoreCategories) return;
  std::uint8_t& current = dock->CurrentIndex[static_cast<std::size_t>(c)];
  // The first entry with id 0 ends the walk, so parts must be stored without gaps to be reachable.
  // Testing the limit of 50 first keeps current + 1 inside the array.
  if (current < kCategoryParts && dock->Store(c, current + 1).Id != 0) {
    ShowButton(PreviousPart, true);
    ++current;
    dock->RefreshStorePictures(dock->FirstCategory);
  } else if (NextPart && NextPart->Visible) {
    ShowButton(NextPart, false);
  }
  ShownIndex = current;
}

// --- time bars ---

void TOds_BuildStock::StartTimeBar(int place) {
  if (place < 1 || place > kDockPlaces) return;
  auto bar = std::make_unique<TOds_TimeBar>();
  bar->Create();
  bar->Setup(3, {0, 0, 48, 6}, TimeBarRect(place), 21, 31, 120);
  TimeBars[static_cast<std::size_t>(place)] = std::move(bar);
  // Clears the mark left by an earlier build in this place; otherwise a hired builder would not
  // report the new one.
  PlaceDoneAsked[static_cast<std::size_t>(place)] = false;
}

void TOds_BuildStock::FreeTimeBar(int place) {
  if (place < 1 || place > kDockPlaces) return;
  TimeBars[static_cast<std::size_t>(place)].reset();
  PlaceDoneAsked[static_cast<std::size_t>(place)] = false;
}

void TOds_BuildStock::SendPlaceDone(int place) {
  const TOds_BuildShip* dock = Dock();
  // The body is two bytes, ship number and place number, with ship number 0 when no dock exists.
  sea::SendShip(4, Bytes(1, static_cast<char>(dock ? dock->ShipNumber : 0)) + Bytes(1, static_cast<char>(place)));
}

void TOds_BuildStock::TickTimeBars() {
  TOds_BuildShip* dock = Dock();
  for (int p = 1; p <= kDockPlaces; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (!TimeBars[i]) continue;
    TimeBars[i]->Update();
    TimeBars[i]->Draw();
    // A bar that is not full, or has no dock to report to, is kept for the next tick.
    if (TimeBars[i]->Full == 0 || !dock) continue;
    const bool captain = dock->OwnCaptain();
    // The captain is ruled out first, so a captain building a part takes the path below. The empty
    // test stops a place without a builder name from matching an empty own name.
    if (!captain && dock::OwnName() == dock->Place(p).Builder && !dock->Place(p).Builder.empty()) {
      // A hired builder asks once and keeps the bar until the server answers (8 or 9).
      if (!PlaceDoneAsked[i]) {
        SendPlaceDone(p);
        PlaceDoneAsked[i] = true;
      }
      return;
    }
    // The captain reports, other onlookers just clear up. Either way the animation state is zeroed
    // and the bar freed, so the message goes out once and not on each frame.
    if (captain) SendPlaceDone(p);
    dock->PartStage[i] = 0;
    dock->FigureFrame[i] = 0;
    dock->StageTime[i] = 0;
    if (dock->CaptainPlace == p) dock->CaptainPlace = 0;
    TimeBars[i].reset();
  }
}

// --- drawing ---

void TOds_BuildStock::Paint() {
  const TOds_BuildShip* dock = Dock();
  if (ChatInput && ChatInput->Visible) {
    dock::DrawPicture(ChatPicture, Left + 152, Top + 10);
    if (dock) {
      const Bytes type = dock::ShipTypeName(dock->ShipType);
      // Centres the text in 112 pixels from x 142, counting 8 pixels a byte. These are screen
      // coordinates, well above the bar.
      dock::Text(type, 142 + (112 - 8 * static_cast<std::int32_t>(type.size())) / 2, 342, 20, 300, 0, kTypeColour);
    }
  }
  // Centred in 138 pixels from x 75: a name of 6 bytes starts at 75 + (138 - 48) / 2 = 120.
  if (dock) dock::Text(dock->ShipName, 75 + (138 - 8 * static_cast<std::int32_t>(dock->ShipName.size())) / 2, 19, 20, 300, 0, kNameColour);
  // The time bars advance from painting, so a hidden bar, whose PaintAndHitTest returns at once,
  // neither updates them nor reports finished parts by this path.
  TickTimeBars();
  if (dock)
    for (int p = 1; p <= kDockPlaces; ++p)
      if (const DockPart& place = Dock()->Place(p); place.Id != 0)
        dock::Text(place.Builder, 730, 105 * p + 43, 16, 128, 0, kWhite);
}

// Stacks the tip in rows of 20 pixels. A known part with load, power and range has them at 40, 60
// and 80, and the index at 100; without a range line the index moves up to 80.
void TOds_BuildStock::DrawStoreTip(int column, std::int32_t x, std::int32_t y) {
  const TOds_BuildShip* dock = Dock();
  if (!dock) return;
  const DockPart& part = dock->CurrentOf(dock->CategoryOfColumn(column));
  if (part.Id == 0) return;
  dock::Text(part.Name, x, y, 16, 200, 0, kWhite);
  dock::Text(Bytes("耐久度："_gbk) + std::to_string(part.Durability), x, y + 20, 16, 200, 0, kWhite);
  std::int32_t o = 0;
  if (const ShipItemRecord* item = dock->ShipItemOf(part.Id)) o = DrawLoadAndPower(*item, x, y);
  o += 20;
  if (const Bytes line = RangeLine(part.Id); !line.empty()) {
    dock::Text(line, x, y + o, 16, 200, 0, kWhite);
    o += 20;
  }
  if (column == dock->SelectedColumn) dock::Text(std::to_string(ShownIndex), x, y + o, 16, 24, 0, kWhite);
}

void TOds_BuildStock::DrawFittingTip(int place, std::int32_t x, std::int32_t y) {
  const TOds_BuildShip* dock = Dock();
  if (!dock) return;
  const int slot = dock->SlotOfPlace(place);
  if (slot < 1 || slot > kDockSlots) return;
  // The cabin slot is labelled by its number before any part is looked at, so its tip appears
  // whatever the slot holds.
  if (slot == kCaptainCabin) {
    dock::Text("舰长室"_gbk, x, y, 16, 200, 0, kWhite);
    return;
  }
  const DockPart& part = dock->Slot(slot);
  if (part.Id == 0) return;
  dock::Text(part.Name, x, y, 16, 200, 0, kWhite);
  dock::Text(Bytes("耐久度："_gbk) + std::to_string(part.Durability), x, y + 20, 16, 200, 0, kWhite);
  const ShipItemRecord* item = dock->ShipItemOf(part.Id);
  if (!item) return;
  const std::int32_t o = DrawLoadAndPower(*item, x, y);
  if (const Bytes line = RangeLine(part.Id); !line.empty()) dock::Text(line, x, y + o + 20, 16, 200, 0, kWhite);
}

void TOds_BuildStock::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Paint();
  const TOds_BuildShip* dock = Dock();
  // Tested in screen coordinates, while the picture below is placed from Left and Top; the two
  // agree because the bar sits at 0, 480.
  if (InArea(mx, my, 716, 540, 748, 584)) {
    if (dock && dock->Selection != 0) dock::DrawPicture(DiscardPicture, Left + 716, Top + 60);
    dock::Text("丢弃"_gbk, 748, 564, 20, 100, 0, kHint);
  }
  if (dock && dock->SelectedColumn != 0) {
    const DockRect& r = StoreColumnRects()[static_cast<std::size_t>(dock->SelectedColumn - 1)];
    dock::DrawPicture(SelectPicture, r.left, r.top);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  // Child controls are painted after the bar's own pictures and so lie over them; the tips below
  // come later still and cover both.
  Tqe_Form::PaintAndHitTest(handler);
  // Hover frames and tips are held back while the build dialog is open or a part is picked up.
  if (dock && !dock->BuildDialogOpen && dock->Selection == 0) {
    for (int p = 1; p <= kDockPlaces; ++p) {
      const DockRect& r = BuilderPlaceRects()[static_cast<std::size_t>(p - 1)];
      if (!r.Holds(mx, my)) continue;
      // Place has no const overload, so the dock is fetched again through a non-const pointer.
      const DockPart& place = Dock()->Place(p);
      // Shifted left by 8 pixels a byte so that the name ends at the pointer; the builder places
      // lie near the right edge of the screen.
      dock::Text(place.Name, mx - 8 * static_cast<std::int32_t>(place.Name.size()), my - 20, 16, 200, 0, kWhite);
      if (place.Id == 0) dock::DrawPicture(HoverPicture, r.left, r.top);
    }
    for (int k = 1; k <= kStoreColumns; ++k) {
      const DockRect& r = StoreColumnRects()[static_cast<std::size_t>(k - 1)];
      if (!r.Holds(mx, my)) continue;
      if (dock->CurrentOf(dock->CategoryOfColumn(k)).Id != 0) dock::DrawPicture(HoverPicture, r.left, r.top);
      DrawStoreTip(k, mx + 15, my - 40);
    }
    for (int f = 1; f <= 21; ++f) {
      const DockRect& r = FittingPlaceRects()[static_cast<std::size_t>(f - 1)];
      if (!r.Holds(mx, my)) continue;
      const int slot = dock->SlotOfPlace(f);
      if (slot >= 1 && slot <= kDockSlots && dock->Slot(slot).Id != 0) dock::DrawPicture(HoverPicture, r.left, r.top);
      DrawFittingTip(f, mx + 15, my - 40);
    }
  }
  // From here the mouse is measured from the bar's corner, to match the bounds the arrow buttons
  // were given in the constructor.
  const std::int32_t bx = mx - Left, by = my - Top;
  std::string_view hint;
  if (InArea(bx, by, 62, 72, 72, 83)) hint = "快键 按「↑」"_gbk;
  if (InArea(bx, by, 62, 89, 72, 100)) hint = "快键 按「↓」"_gbk;
  if (InArea(bx, by, 23, 74, 51, 108)) hint = "快键 按「←」"_gbk;
  if (InArea(bx, by, 658, 74, 686, 108)) hint = "快键 按「→」"_gbk;
  if (!hint.empty()) dock::Text(hint, mx + 15, my, 20, 200, 0, kHint);
  // Values above 100 mean fitting place Selection - 100, so 101 picks the first rectangle and 121
  // the last. The clamp keeps larger values inside the table of 21.
  if (dock && dock->Selection > 100) {
    const DockRect& r = FittingPlaceRects()[static_cast<std::size_t>(std::clamp(dock->Selection - 101, 0, 20))];
    dock::DrawPicture(SelectPicture, r.left, r.top);
  }
  // The offset of 30 is half of a 60-pixel place, which centres the frame on the pointer while a
  // part is picked up.
  if (dock && dock->Selection != 0) dock::DrawPicture(HoverPicture, mx - 30, my - 30);
}

TOds_BuildStock* BuildStock() { return BarSlot().get(); }

// Safe to repeat: an open bar is returned as it is and not registered again. The slot is filled
// after the constructor ends, so BuildStock still gives null while the bar is being built.
TOds_BuildStock& CreateBuildStock() {
  if (!BarSlot()) {
    BarSlot() = std::make_unique<TOds_BuildStock>();
    dock::Register(*BarSlot(), true);
  }
  return *BarSlot();
}

}  // namespace xv
