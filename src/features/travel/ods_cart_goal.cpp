/*
 * Lets the player pick a destination for a waiting vehicle, finds an item that covers the ride and
 * sends the boarding message. OpenCartGoal makes the single window, and OpenForVehicle fills it
 * with the stops after the current one. The pop-up list owned by the window stores the picked row
 * in Choice, which Confirm and Paint read. Confirm gathers the party and the carried items, and
 * FindCartTicket and BoardingBody turn them into the message. Each way out goes through
 * CloseWindow, which must cope with being called from the window's own buttons.
 */
#include "features/travel/ods_cart_goal.h"

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/travel/cart_lines.h"
#include "features/travel/cart_window_parts.h"
#include "features/travel/ods_cart_manager.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBoardAlone = 0x01, kBoardGroup = 0x03;
constexpr std::int32_t kNoCost = 1000000;
std::unique_ptr<TOds_CartGoal> goalWindow;

// Writes the low n bytes, lowest first: 0x1234 with n = 2 becomes 34 12.
void Put(Bytes& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

int PositionAt(int line, int station) {
  if (line == 5) return station == 14 ? 1 : station == 16 ? 2 : 0;
  if (line == 6) return station == 14 ? 1 : station == 15 ? 2 : 0;
  return PositionOnLine(line, station);
}

}  // namespace

// A ticket's value packs three fields: from in bits 3 to 7, people in bits 8 to 10, to in bits 11
// to 15. For example 0x2910 reads as from 2, for 1 person, to 5.
int TicketFrom(std::uint16_t value) { return (value >> 3) & 0x1F; }
int TicketPeople(std::uint16_t value) { return (value >> 8) & 0x07; }
int TicketTo(std::uint16_t value) { return (value >> 11) & 0x1F; }

// Ranks tickets against each other: from 2 to 5 for one person costs 3 * 2000 = 6000. A people
// count of 0 yields kNoCost, which FindCartTicket can never pick because it wants a cost strictly
// below that.
std::int32_t TicketCost(int from, int to, int people) {
  return people >= 1 && people <= 7 ? (to - from) * 2000 * people : kNoCost;
}

// Takes the cheapest ticket whose stretch covers the ride; on equal cost the first found stays.
// Passes are tried only when no ticket fits.
std::optional<CartTicketChoice> FindCartTicket(const std::vector<RoleItemEntry>& items, int line, int position,
                                               int destination, int groupSize, bool inGroup) {
  const auto ticketId = static_cast<std::uint16_t>(kCartTicketBase + line);
  std::optional<CartTicketChoice> best;
  std::int32_t bestCost = kNoCost;
  for (const RoleItemEntry& e : items) {
    if (e.ItemId != ticketId || TicketFrom(e.Value) > position || TicketTo(e.Value) < destination) continue;
    const int people = TicketPeople(e.Value);
    // Outside a party the ticket must be for exactly one person. Inside one, a group of 1 may use
    // any size, while a group of 3 needs a ticket for 3 or more.
    if (inGroup ? !(groupSize == 1 || people >= groupSize) : people != 1) continue;
    const std::int32_t cost = TicketCost(TicketFrom(e.Value), TicketTo(e.Value), people);
    if (cost < bestCost) {
      bestCost = cost;
      best = CartTicketChoice{e.ItemId, e.Value, e.SubValue, 0};
    }
  }
  if (best) return best;
  // The break leaves only the inner loop, so among several passes held the one with the highest id
  // is returned. A pass names no stops of its own here, so the destination travels with it; for a
  // ticket that field is 0.
  for (std::uint16_t pass = kFirstCartPass; pass <= kLastCartPass; ++pass)
    for (const RoleItemEntry& e : items)
      if (e.ItemId == pass) {
        best = CartTicketChoice{e.ItemId, e.Value, e.SubValue, static_cast<std::uint8_t>(destination)};
        break;
      }
  return best;
}

// The fixed part is 9 bytes, and a pass adds one for the destination. A group adds 4 bytes for the
// player and 4 for each member, so a leader with two members and a ticket sends 9 + 12 = 21. No
// member count is written, and only the low 16 bits of the vehicle id go out.
Bytes BoardingBody(std::int32_t vehicleId, std::uint8_t station, const CartTicketChoice& ticket, std::int32_t ownId,
                   const std::vector<std::int32_t>& members) {
  Bytes body(1, static_cast<char>(members.empty() ? kBoardAlone : kBoardGroup));
  Put(body, static_cast<std::uint32_t>(vehicleId), 2);
  body.push_back(static_cast<char>(station));
  Put(body, ticket.itemId, 2);
  Put(body, ticket.value, 2);
  body.push_back(static_cast<char>(ticket.subValue));
  if (ticket.destination != 0) body.push_back(static_cast<char>(ticket.destination));
  if (!members.empty()) {
    Put(body, static_cast<std::uint32_t>(ownId), 4);
    for (std::int32_t m : members) Put(body, static_cast<std::uint32_t>(m), 4);
  }
  return body;
}

TOds_CartGoalPop::TOds_CartGoalPop() {
  SetBounds(55, 119, 129, 151);
  Picture = MenuPicture("Ctg002");
  SetVisible(false);
}

void TOds_CartGoalPop::CreateScrollParts() {
  TOds_PopForm::CreateScrollParts();
  ReskinPopListScroll(*this);
}

void TOds_CartGoalPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = PopListRowAt(x, y, Left + 4, Left + 132, Top, 20, VisibleRows);
  // Choice counts from the top of the whole list, not the visible part: row 2 with FirstRow 3
  // selects entry 5. Clicks below the last entry keep the old choice.
  if (row >= 0 && FirstRow + row < ItemCount) Choice = FirstRow + row;
}

void TOds_CartGoalPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, false);
  DrawPopListTrack(*this);
  if (Owner != nullptr)
    for (std::int32_t i = 0; i < VisibleRows; ++i) {
      const std::int32_t k = FirstRow + i;
      if (k < 0 || k >= static_cast<std::int32_t>(Owner->DestinationNames.size())) break;
      DrawPopListRow(Left + 15, Top + 10 + 20 * i, Owner->DestinationNames[static_cast<std::size_t>(k)],
                      handler.PaintMouseX(), handler.PaintMouseY(), Left + 15, Left + 132);
    }
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartGoal::TOds_CartGoal() {
  SetBounds(290, 110, 238, 210);
  Picture = MenuPicture("add005");
  FramePicture = MenuPicture("yes003");
  OkButton = &AddPictureButton(*this, 55, 160, 48, 20, MenuPicture("yes001"));
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddPictureButton(*this, 140, 160, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [] { CloseWindow(); };
  LookUpButton = &AddPictureButton(*this, 181, 111, 17, 20, MenuPicture("ivt005"));
  LookUpButton->OnClick = [this] { ShowDestinations(); };
  DestinationList = std::make_unique<TOds_CartGoalPop>();
  DestinationList->Owner = this;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DestinationList.get());
  DestinationList->CreateScrollParts();
}

// The handler holds plain pointers to the list, so both its pop-up reference and its window entry
// must go before the list is freed with this object.
TOds_CartGoal::~TOds_CartGoal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->PopList == DestinationList.get()) handler->SetPopList(nullptr);
    handler->RemoveWindow(DestinationList.get());
  }
}

void TOds_CartGoal::OpenForVehicle(std::int32_t vehicleId, std::uint8_t line, std::uint8_t station) {
  DestinationNames.clear();
  DestinationPositions.clear();
  VehicleId = vehicleId;
  Line = line;
  Station = station;
  const int p = PositionAt(line, station);
  CurrentPosition = static_cast<std::uint8_t>(p);
  StationTitle = Bytes(LineStopName(line, p));
  // Only later stops are offered: position 2 of 5 lists 3, 4 and 5. Position 0 leaves the list
  // empty. Names and positions are filled in step, because one Choice indexes both.
  if (p != 0)
    for (int q = p + 1; q <= static_cast<int>(LineStations(line).size()); ++q) {
      DestinationNames.push_back(LineStopName(line, q));
      DestinationPositions.push_back(q);
    }
  DestinationList->Choice = -1;
  DestinationList->SetItemCount(static_cast<std::int32_t>(DestinationNames.size()));
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Without a choice this just closes the window; without a fitting ticket it also shows a notice.
void TOds_CartGoal::Confirm() {
  const std::int32_t choice = DestinationList->Choice;
  if (choice >= 0 && choice < static_cast<std::int32_t>(DestinationPositions.size())) {
    const std::vector<std::int32_t> party = CartWorld().partyMembers ? CartWorld().partyMembers() : std::vector<std::int32_t>{};
    // Only the leader boards for the whole party; a member rides alone, on a ticket of any size.
    const bool leads = !party.empty() && CartWorld().leadsParty && CartWorld().leadsParty();
    const std::vector<std::int32_t> members = leads ? party : std::vector<std::int32_t>{};
    const int d = DestinationPositions[static_cast<std::size_t>(choice)];
    std::vector<RoleItemEntry> items;
    if (const Tqe_Role* role = Role())
      for (int list = 1; list <= Tqe_Role::kItemLists; ++list)
        for (const RoleItemEntry& e : role->ItemList(list).Entries) items.push_back(e);
    const std::int32_t own = CartWorld().ownId ? CartWorld().ownId() : 0;
    // The + 1 counts the player, so a leader with three members needs a ticket for four. A party
    // member who does not lead passes a group size of 1 with inGroup true.
    if (const std::optional<CartTicketChoice> ticket =
            FindCartTicket(items, Line, CurrentPosition, d, static_cast<int>(members.size()) + 1, !party.empty())) {
      if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
        stage->MsgSender()->SendCmd153(BoardingBody(VehicleId, Station, *ticket, own, members));
      if (TOds_CartManager* carts = CartManager()) carts->BoardingPending = true;
    } else {
      Notice("身上无符合的票"_gbk);
    }
  }
  // Stays last, since without a menu handler this frees the object at once.
  CloseWindow();
}

void TOds_CartGoal::ShowDestinations() { DestinationList->PopupAt(Left + 52, Top + 130); }

// Ends the modal state and removes the window while goalWindow still points to it, then hands over
// ownership. The final reset does the freeing when there is no handler.
void TOds_CartGoal::CloseWindow() {
  if (!goalWindow) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) {
    handler->SetModal(false, goalWindow.get());
    handler->RemoveWindow(goalWindow.get());
    // Closing runs inside the window's own button: freed after the frame.
    handler->QueueFree(std::move(goalWindow));
  }
  goalWindow.reset();
}

void TOds_CartGoal::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // The frame is drawn as two slices that meet: the first is 106 wide from Left + 45, and the
  // second starts at Left + 151.
  DrawMenuPictureClipped(FramePicture, {0, 0, 106, 32}, Left + 45, Top + 105, true);
  DrawMenuPictureClipped(FramePicture, {105, 0, 158, 32}, Left + 151, Top + 105, true);
  CartLargeText(Left + 68, Top + 22, StationTitle, 0x001F, 144);
  CartText(Left + 72, Top + 50, CartLineName(Line), 0x0841, 144);
  CartText(Left + 45, Top + 73, "请选择欲到达的站名"_gbk, 0x0841, 144);
  const std::int32_t choice = DestinationList->Choice;
  if (choice >= 0 && choice < static_cast<std::int32_t>(DestinationNames.size()))
    CartText(Left + 60, Top + 114, DestinationNames[static_cast<std::size_t>(choice)], 0xFFFF, 144);
}

void TOds_CartGoal::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartGoal* CartGoal() { return goalWindow.get(); }

// A request while the window is open is ignored, so the first vehicle stays. The window joins the
// handler before OpenForVehicle asks for focus and the modal state.
void OpenCartGoal(std::int32_t vehicleId, std::uint8_t line, std::uint8_t station) {
  if (goalWindow) return;
  goalWindow = std::make_unique<TOds_CartGoal>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(goalWindow.get());
  goalWindow->OpenForVehicle(vehicleId, line, station);
}

}  // namespace xv
