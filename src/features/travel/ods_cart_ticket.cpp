/*
 * Sells cart and ferry tickets through a window with three drop-down lists, each passing its
 * clicks back to the window that owns it. A route must come first: RouteChosen fills the
 * destinations and the ticket kinds and clears the old destination and price. Picking either of
 * the other two calls UpdatePrice, which waits until both are set. BuyTicket checks the choices
 * and the money, sends the purchase and closes the window. Choices are list indexes starting at 0,
 * with -1 for none, while positions on a line start at 1, so the free functions at the top convert
 * between them.
 */
#include "features/travel/ods_cart_ticket.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_places.h"
#include "features/travel/cart_lines.h"
#include "features/travel/cart_window_parts.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kPurchaseSubCode = 0x05;
constexpr std::int32_t kListTop = 253, kListWidth = 129, kListHeight = 151;

// These stations still list all four cart lines, because TicketLinesAt has no case for them. The
// refusal happens when an entry is clicked.
bool CaveOrMazeStation(int s) { return (s >= 6 && s <= 9) || (s >= 11 && s <= 13); }

// Gives the three lists the same top, size and picture, so they differ just in their left edge.
// They start hidden, and their paint methods return at once until they are shown.
void SetupList(Tqe_Form& list, std::int32_t left) {
  list.SetBounds(left, kListTop, kListWidth, kListHeight);
  list.Picture = MenuPicture("Ctg002");
  list.SetVisible(false);
}

void DrawListBack(const Tqe_Form& list) { DrawMenuPicture(list.Picture, list.Left, list.Top, false); }

}  // namespace

std::vector<int> TicketLinesAt(int station) {
  if (station == 2 || station == 5) return {1, 2};
  if (station == 14) return {5, 6};
  if (station == 15) return {6};
  if (station == 16) return {5};
  return {1, 2, 3, 4};
}

int TicketLineOf(int station, int entry) {
  const std::vector<int> lines = TicketLinesAt(station);
  return entry >= 0 && entry < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(entry)] : 0;
}

bool TicketLineRefused(int station, int entry) { return (entry == 0 || entry == 1) && CaveOrMazeStation(station); }

std::vector<std::string_view> TicketDestinations(int station, int entry) {
  const int line = TicketLineOf(station, entry);
  const int from = PositionOnLine(line, station);
  std::vector<std::string_view> names;
  if (from == 0) return names;
  // Destination d is position from + 1 + d, and TicketPurchaseBody relies on the same mapping. The
  // last stop of a line gives an empty list. The names are views kept by the window, so their text
  // must outlive it.
  for (int p = from + 1; p <= static_cast<int>(LineStations(line).size()); ++p) names.push_back(LineStopName(line, p));
  return names;
}

std::uint16_t TicketItemOf(int station, int entry) {
  const int line = TicketLineOf(station, entry);
  return line == 0 ? 0 : static_cast<std::uint16_t>(kCartTicketBase + line);
}

std::uint8_t PeopleCodeOf(int kind) { return kind == 1 ? 7 : 1; }

std::int64_t TicketPrice(std::int32_t unitPrice, int destination, int kind) {
  // Unit price times stops travelled times people, widened to 64 bits before multiplying. A unit
  // price of 50 with destination 2 and kind 1 gives 50 * 3 * 7 = 1050. The factor 7 repeats
  // PeopleCodeOf and has to change with it.
  return static_cast<std::int64_t>(unitPrice) * (destination + 1) * (kind == 1 ? 7 : 1);
}

std::optional<Bytes> TicketPurchaseBody(int station, int entry, int destination, int kind) {
  const int line = TicketLineOf(station, entry);
  const int from = PositionOnLine(line, station);
  // The target position may equal the line's length but not pass it. A negative destination,
  // meaning none chosen, is turned away as well.
  if (from == 0 || destination < 0 || from + destination + 1 > static_cast<int>(LineStations(line).size()))
    return std::nullopt;
  Bytes body;
  for (int b : {static_cast<int>(kPurchaseSubCode), line, from, from + destination + 1, static_cast<int>(PeopleCodeOf(kind))})
    body.push_back(static_cast<char>(b));
  return body;
}

// --- the lists ---

TOds_CartTicketPop1::TOds_CartTicketPop1() { SetupList(*this, 109); }

void TOds_CartTicketPop1::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = PopListRowAt(x, y, Left + 8, Left + 132, Top, 20, static_cast<int>(Entries.size()));
  // Choice is not set here, because the owner may refuse the line and then the earlier choice must
  // stand.
  if (row >= 0 && Owner != nullptr) Owner->RouteChosen(row);
}

void TOds_CartTicketPop1::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawListBack(*this);
  for (std::size_t i = 0; i < Entries.size(); ++i)
    DrawPopListRow(Left + 8, Top + 10 + 20 * static_cast<std::int32_t>(i), Entries[i], handler.PaintMouseX(),
                    handler.PaintMouseY(), Left + 8, Left + 132);
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartTicketPop2::TOds_CartTicketPop2() { SetupList(*this, 327); }

void TOds_CartTicketPop2::CreateScrollParts() {
  // The base class creates the scroll parts first, so that there is something to reskin.
  TOds_PopForm::CreateScrollParts();
  ReskinPopListScroll(*this);
}

void TOds_CartTicketPop2::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = PopListRowAt(x, y, Left + 20, Left + 132, Top, 20, VisibleRows);
  // Rows below the last destination can still be hit when the list is short, so they are dropped
  // here.
  if (row < 0 || FirstRow + row >= ItemCount) return;
  // Stores the index in the whole list, not the visible row: FirstRow 3 and row 2 give 5. It has
  // to be set before UpdatePrice, which reads it.
  Choice = FirstRow + row;
  if (Owner != nullptr) Owner->UpdatePrice();
}

void TOds_CartTicketPop2::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawListBack(*this);
  DrawPopListTrack(*this);
  // The names come straight from the owner's Destinations, while clicks are limited by ItemCount.
  // RouteChosen updates both together to keep them in step.
  if (Owner != nullptr)
    for (std::int32_t i = 0; i < VisibleRows; ++i) {
      const std::int32_t k = FirstRow + i;
      if (k < 0 || k >= static_cast<std::int32_t>(Owner->Destinations.size())) break;
      DrawPopListRow(Left + 15, Top + 10 + 20 * i, Owner->Destinations[static_cast<std::size_t>(k)],
                      handler.PaintMouseX(), handler.PaintMouseY(), Left + 15, Left + 132);
    }
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartTicketPop3::TOds_CartTicketPop3() { SetupList(*this, 540); }

void TOds_CartTicketPop3::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = PopListRowAt(x, y, Left + 20, Left + 132, Top, 20, std::min<int>(2, static_cast<int>(Entries.size())));
  if (row < 0) return;
  // The row serves directly as the ticket kind, so the single ticket must stay at 0 and the group
  // ticket at 1.
  Choice = row;
  if (Owner != nullptr) Owner->UpdatePrice();
}

void TOds_CartTicketPop3::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawListBack(*this);
  for (std::size_t i = 0; i < Entries.size(); ++i)
    DrawPopListRow(Left + 15, Top + 10 + 20 * static_cast<std::int32_t>(i), Entries[i], handler.PaintMouseX(),
                    handler.PaintMouseY(), Left + 15, Left + 132);
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the window ---

TOds_CartTicket::TOds_CartTicket() {
  SetBounds(35, 80, 738, 351);
  Picture = LetteredPicture("ctg001", "ctg001s");
  BuyButton = &AddPictureButton(*this, 211, 285, 97, 30, MenuPicture("Ctg004"));
  BuyButton->OnClick = [this] { BuyTicket(); };
  CancelButton = &AddPictureButton(*this, 425, 285, 97, 30, MenuPicture("Ctg005"));
  CancelButton->OnClick = [] { CloseWindow(); };
  RouteButton = &AddPictureButton(*this, 203, 148, 25, 25, MenuPicture("Ctg003"));
  DestinationButton = &AddPictureButton(*this, 421, 148, 25, 25, MenuPicture("Ctg003"));
  KindButton = &AddPictureButton(*this, 634, 148, 25, 25, MenuPicture("Ctg003"));
  // The window owns the lists and the menu handler gets raw pointers to them, which the destructor
  // must take back.
  RouteList = std::make_unique<TOds_CartTicketPop1>();
  DestinationList = std::make_unique<TOds_CartTicketPop2>();
  KindList = std::make_unique<TOds_CartTicketPop3>();
  RouteList->Owner = this;
  DestinationList->Owner = this;
  KindList->Owner = this;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(RouteList.get());
    handler->AddWindow(DestinationList.get());
    handler->AddWindow(KindList.get());
  }
  DestinationList->CreateScrollParts();
  RouteButton->OnClick = [this] { RouteList->PopupAt(0, 0); };
  DestinationButton->OnClick = [this] { DestinationList->PopupAt(0, 0); };
  KindButton->OnClick = [this] { KindList->PopupAt(0, 0); };
}

TOds_CartTicket::~TOds_CartTicket() {
  if (Tqe_MenuHandler* handler = MenuHandler())
    for (Tqe_GrBasic* list : {static_cast<Tqe_GrBasic*>(RouteList.get()), static_cast<Tqe_GrBasic*>(DestinationList.get()),
                              static_cast<Tqe_GrBasic*>(KindList.get())}) {
      // Runs before the unique_ptr members are destroyed, so the lists still exist. A list that is
      // open as the pop-up is released first and then removed from the handler.
      if (handler->PopList == list) handler->SetPopList(nullptr);
      handler->RemoveWindow(list);
    }
}

void TOds_CartTicket::OpenAtStation(std::uint8_t station) {
  RouteList->Entries.clear();
  // Keeps the order of TicketLinesAt, so a clicked row can be used as the entry without
  // conversion.
  for (int line : TicketLinesAt(station)) RouteList->Entries.push_back(CartLineName(line));
  StationTitle = Bytes(CartStationName(station));
  // Toward zero, as the window has always placed its title.
  TitleOffset = (167 - 8 * static_cast<std::int32_t>(StationTitle.size())) / 2;
  Station = station;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_CartTicket::RouteChosen(int entry) {
  // Refusal comes before any change, so a route chosen earlier keeps its destination and price.
  if (TicketLineRefused(Station, entry)) {
    Notice("本站无售此路线的票"_gbk);
    return;
  }
  RouteList->Choice = entry;
  // A destination index means another stop on another line, so it is cleared together with the
  // price computed from it.
  DestinationList->Choice = -1;
  Price = 0;
  TicketLine = IsPortStation(Station) ? Station : entry;
  // The kinds are filled only here, so none can be picked before a route. Ports offer the single
  // ticket alone.
  KindList->Entries.clear();
  KindList->Entries.push_back(TicketKindNames[0]);
  if (!IsPortStation(Station)) KindList->Entries.push_back(TicketKindNames[1]);
  // The kind survives a change of route if it is still offered, and then the price appears as soon
  // as a destination is picked.
  if (KindList->Choice >= static_cast<std::int32_t>(KindList->Entries.size())) KindList->Choice = -1;
  Destinations = TicketDestinations(Station, entry);
  DestinationList->SetItemCount(static_cast<std::int32_t>(Destinations.size()));
}

void TOds_CartTicket::UpdatePrice() {
  // Called after either choice, in any order. Until both are made the price stays at the 0 set by
  // RouteChosen.
  if (KindList->Choice < 0 || DestinationList->Choice < 0) return;
  const std::uint16_t item = TicketItemOf(Station, RouteList->Choice);
  // An item that is not in the table counts as price 0, and its record is not read.
  const std::int32_t unit = ItemIndexOf(item) != 0 ? ItemRecord(item).price : 0;
  Price = TicketPrice(unit, DestinationList->Choice, KindList->Choice);
}

void TOds_CartTicket::BuyTicket() {
  // The first missing choice decides the notice, in the order route, destination, number of
  // people. Whichever branch runs, the window closes at the end.
  if (RouteList->Choice < 0) {
    Notice("请选择路线"_gbk);
  } else if (DestinationList->Choice < 0) {
    Notice("请选择讫站"_gbk);
  } else if (KindList->Choice < 0) {
    Notice("请选择人数"_gbk);
  } else if (const Tqe_Role* role = Role(); Price >= 0 && role != nullptr && static_cast<std::int64_t>(role->Money) < Price) {
    // Reached when the money is strictly less than the price, so an exact amount goes on to the
    // purchase.
    Notice("钱不够"_gbk);
  } else if (std::optional<Bytes> body =
                 TicketPurchaseBody(Station, RouteList->Choice, DestinationList->Choice, KindList->Choice)) {
    // The body exists only if the station and destination fit the line. Without a stage or a
    // sender nothing is sent.
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendCmd153(*body);
  }
  CloseWindow();
}

void TOds_CartTicket::CloseWindow() {
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::CartTicket);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Must come before the move below, after which self.get() would be null.
    handler->SetModal(false, self.get());
    // Closing runs inside the window's own button: freed after the frame.
    if (self) handler->QueueFree(std::move(self));
  }
}

void TOds_CartTicket::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  CartText(Left + TitleOffset + 284, Top + 70, StationTitle, 0xFFFF, 144);
  if (RouteList->Choice >= 0 && RouteList->Choice < static_cast<std::int32_t>(RouteList->Entries.size()))
    CartText(Left + 76, Top + 153, RouteList->Entries[static_cast<std::size_t>(RouteList->Choice)], 0x07FF, 128);
  // Checked against the current list, because both the destination field and the summary index
  // into it.
  const bool hasDestination =
      DestinationList->Choice >= 0 && DestinationList->Choice < static_cast<std::int32_t>(Destinations.size());
  if (hasDestination) CartText(Left + 300, Top + 153, Destinations[static_cast<std::size_t>(DestinationList->Choice)], 0xFFFF, 128);
  if (KindList->Choice >= 0 && KindList->Choice < static_cast<std::int32_t>(KindList->Entries.size()))
    CartText(Left + 511, Top + 153, KindList->Entries[static_cast<std::size_t>(KindList->Choice)], 0xFFE0, 128);
  Bytes summary = StationTitle + " -> ";
  if (hasDestination) summary += Destinations[static_cast<std::size_t>(DestinationList->Choice)];
  CartText(Left + 294, Top + 248, summary, 0xFFFF, 300);
  // Zero stands for no price yet, so the field stays blank until UpdatePrice has both choices.
  if (Price != 0) CartText(Left + 302, Top + 216, std::to_string(Price), 0xFFFF, 128);
}

void TOds_CartTicket::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartTicket* CartTicket() { return dynamic_cast<TOds_CartTicket*>(WindowInstance(RegisteredWindow::CartTicket)); }

void RegisterCartTicketWindow() {
  RegisterWindowKind(RegisteredWindow::CartTicket,
                     {[] { return std::make_unique<TOds_CartTicket>(); },
                      [](Tqe_GrBasic& window, std::int32_t station, std::int32_t) {
                        // A window of another type gives null and is left alone. The station is
                        // narrowed to the one byte that OpenAtStation takes.
                        if (auto* ticket = dynamic_cast<TOds_CartTicket*>(&window))
                          ticket->OpenAtStation(static_cast<std::uint8_t>(station));
                      }});
}

}  // namespace xv
