/*
 * Runs the windows around hall sieges: a table of opening times, a ranking of organisations and a
 * booking dialog with its pop-up list of time slots. The Open functions make a window in its
 * static slot, add it to the menu handler and then fill it from a message body. The booking dialog
 * and its list work as a pair: the list stores the clicked line, the dialog reads it on painting
 * and confirming and tells the list which lines are taken. Closing passes ownership to the menu
 * handler, except for the ranking, which is only hidden.
 */
#include "windows/org_fight_day.h"

#include <cstdio>
#include <memory>

#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_places.h"
#include "messages/org_hall_message.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kFdFightYellow = 0xFFE0, kFdFightWhite = 0xFFFF, kFdFightBlue = 0x001F, kFdFightRed = 0xF800, kFdFightDark = 0x0841,
                        kFdFightGreen = 0x07E0;
// The two tops are more than positions: IsSlotBooked, BookedByText, TakeChosenLine and Paint
// compare Pop->Top with the first to learn which day the list was opened for. They must stay
// different, and the list must not be moved to another height while it is in use.
constexpr std::int32_t kFdFirstDayPopTop = 280, kFdSecondDayPopTop = 330, kFdPopLeft = 402;
constexpr std::uint8_t kFdBookSubCode = 10;

std::unique_ptr<TOds_ViewOrgFightDay>& FightViewSlot() {
  static std::unique_ptr<TOds_ViewOrgFightDay> view;
  return view;
}
std::unique_ptr<TOds_IntegrationRankOrg>& FightRankSlot() {
  static std::unique_ptr<TOds_IntegrationRankOrg> rank;
  return rank;
}
std::unique_ptr<TOds_SetOrgFightDay>& FightBookingSlot() {
  static std::unique_ptr<TOds_SetOrgFightDay> booking;
  return booking;
}
std::unique_ptr<TOds_OrgFightTimePop>& FightPopSlot() {
  static std::unique_ptr<TOds_OrgFightTimePop> pop;
  return pop;
}

void FightText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t width = 300,
          std::uint16_t back = 0, std::int32_t lineHeight = 20) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, lineHeight));
}

void ShowFightModal(Tqe_Form& window, Tqe_GrBasic* focus) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(focus);
    handler->SetModal(true, &window);
  }
}

// The list windows' close button and their thumb, which no event moves.
Tqe_Button& AddFightCloseButton(Tqe_Form& form) {
  Tqe_Button& close = form.NewChild<Tqe_Button>();
  close.SetBounds(555, 27, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  return close;
}

Tqe_ScrollButton& AddFightThumb(Tqe_Form& form) {
  Tqe_ScrollButton& thumb = AddVerticalThumb(form, {520, 100, 10, 10, 305}, MenuPicture("scr005"), {});
  thumb.SetVisible(true);
  return thumb;
}

// The pointer check makes a second close of the same window do nothing. The slot is emptied before
// the window is handed on, so a new one can be opened while this one waits to be freed. It is
// queued because the call can come from a click on the window's own button.
template <typename T>
void CloseFightWindow(std::unique_ptr<T>& slot, T* window) {
  if (slot.get() != window) return;
  std::unique_ptr<T> self = std::move(slot);
  self->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, self.get());
    handler->RemoveWindow(self.get());
    handler->QueueFree(std::move(self));
  }
}

std::string FightTwoDigits(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

std::string HallOwnerName(std::uint16_t orgId) {
  bool known = false;
  std::string name = OrgNameOf(orgId, known);
  return known ? name : std::string("无"_gbk);
}

// Gives 0 when there is no own player, so a caller comparing ids must rule out 0 first.
std::uint16_t OwnFightOrgId() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Player* player = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->Player() : nullptr;
  return player != nullptr ? static_cast<std::uint16_t>(player->OrgId) : 0;
}

}  // namespace

// The hall in question is the one whose keeper the player last asked (the NPC services that
// ask for a hall's bid or siege times write it), not the map the player stands on.
int CurrentHallNumber() {
  const Tqe_OrgManager* orgs = OrgManager();
  const int hall = orgs != nullptr ? orgs->BidSlot : 0;
  return hall >= 1 && hall <= 8 ? hall : 0;
}

// Halls count from 1 and the owner table from 0. A hall outside 1 to 8, such as the 0 of
// CurrentHallNumber, gives owner 0 instead of reading outside the table.
std::uint16_t HallOwnerId(int hall) {
  const Tqe_OrgManager* orgs = OrgManager();
  return orgs != nullptr && hall >= 1 && hall <= 8 ? orgs->PlaceOwners[static_cast<std::size_t>(hall - 1)] : 0;
}

std::string OrgNameOf(std::uint16_t orgId, bool& known) {
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* org = orgs != nullptr && orgId != 0 ? orgs->OrgAt(orgs->IndexOfId(orgId)) : nullptr;
  known = org != nullptr;
  return org != nullptr ? org->Name : std::string();
}

// --- the siege-time view ---

TOds_ViewOrgFightDay::TOds_ViewOrgFightDay() {
  SetBounds(105, 65, 599, 422);
  Picture = MenuPicture("alf001");
  CloseButton = &AddFightCloseButton(*this);
  CloseButton->OnClick = [this] { CloseWindow(); };
  Thumb = &AddFightThumb(*this);
  SetVisible(false);
}

// Reads eight records of 9 bytes in hall order: the first byte is passed over, the next eight are
// the time as a double. A hall whose record is missing, or whose time is 0 or does not decode,
// keeps an empty text, which Paint takes as nothing to show.
void TOds_ViewOrgFightDay::Fill(std::string_view body) {
  for (int hall = 0; hall < 8; ++hall) {
    Times[static_cast<std::size_t>(hall)].clear();
    if (body.size() < 9) continue;
    const double when = DoubleOf(body.substr(1, 8));
    body.remove_prefix(9);
    if (when == 0) continue;
    if (const auto t = DecodeDateTime(when))
      Times[static_cast<std::size_t>(hall)] = std::to_string(t->year) + "/" + FightTwoDigits(t->month) + "/" + FightTwoDigits(t->day) +
                                              " , " + FightTwoDigits(t->hour) + ":" + FightTwoDigits(t->minute) + ":" + FightTwoDigits(t->second);
  }
  ShowFightModal(*this, this);
}

void TOds_ViewOrgFightDay::CloseWindow() { CloseFightWindow(FightViewSlot(), this); }

void TOds_ViewOrgFightDay::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  FightText(Left + 80, Top + 90, "总  坛"_gbk, kFdFightYellow);
  FightText(Left + 145, Top + 90, "组      织"_gbk, kFdFightYellow);
  FightText(Left + 300, Top + 90, "开放攻坛时间"_gbk, kFdFightYellow);
  FightText(Left + 80, Top + 102, "------", kFdFightYellow);
  FightText(Left + 145, Top + 102, "----------", kFdFightYellow);
  FightText(Left + 300, Top + 102, "------------", kFdFightYellow);
  int row = 0;
  for (int hall = 1; hall <= 8; ++hall) {
    const std::string& time = Times[static_cast<std::size_t>(hall - 1)];
    if (time.empty()) continue;
    // The row number grows only for halls that have a time, so the table has no gaps: if only
    // halls 2 and 5 have one, they stand at 127 and 152.
    const std::int32_t y = Top + 127 + 25 * row++;
    FightText(Left + 80, y, OrgHallName(hall), kFdFightWhite);
    FightText(Left + 145, y, HallOwnerName(HallOwnerId(hall)), kFdFightWhite);
    FightText(Left + 300, y, time, kFdFightWhite);
  }
}

void TOds_ViewOrgFightDay::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the hall ranking ---

TOds_IntegrationRankOrg::TOds_IntegrationRankOrg() {
  SetBounds(105, 65, 599, 422);
  Picture = MenuPicture("alf001");
  CloseButton = &AddFightCloseButton(*this);
  // The button only hides the window, which stays registered.
  CloseButton->OnClick = [this] {
    SetVisible(false);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  };
  Thumb = &AddFightThumb(*this);
  SetVisible(false);
}

void TOds_IntegrationRankOrg::Fill(std::string_view body) {
  // The window is reused, so the entries of an earlier, longer message must go before the new
  // pairs of id and points, 4 bytes each, are read. An incomplete pair at the end is ignored.
  OrgIds.fill(0);
  Points.fill(0);
  for (std::size_t i = 0; i < kEntries && body.size() >= 8; ++i, body.remove_prefix(8)) {
    OrgIds[i] = DWordOf(body.substr(0, 4));
    Points[i] = DWordOf(body.substr(4, 4));
  }
  ShowFightModal(*this, this);
}

void TOds_IntegrationRankOrg::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  FightText(Left + 260, Top + 50, "总坛巅峰榜"_gbk, kFdFightYellow);
  FightText(Left + 80, Top + 95, "名次"_gbk, kFdFightYellow);
  FightText(Left + 145, Top + 95, "组      织"_gbk, kFdFightYellow);
  FightText(Left + 300, Top + 95, "积分统计"_gbk, kFdFightYellow);
  FightText(Left + 80, Top + 107, "------", kFdFightYellow);
  FightText(Left + 145, Top + 107, "----------", kFdFightYellow);
  FightText(Left + 300, Top + 107, "------------", kFdFightYellow);
  for (std::size_t i = 0; i < kEntries; ++i) {
    if (OrgIds[i] == 0) continue;
    // Rows are 30 pixels apart from 132 on; with a height of 422 the tenth, at 402, is the last
    // that can be drawn.
    const std::int32_t y = Top + 132 + 30 * static_cast<std::int32_t>(i);
    // Rows lie by rank; those below the window are not drawn.
    if (y >= Top + Height) break;
    bool known = false;
    // An id beyond 16 bits counts as unknown; cut down, 65537 would become 1 and could show
    // another organisation's name.
    const std::string name = OrgIds[i] > 0 && OrgIds[i] <= 0xFFFF ? OrgNameOf(static_cast<std::uint16_t>(OrgIds[i]), known) : "";
    FightText(Left + 80, y, std::to_string(i + 1), kFdFightWhite);
    FightText(Left + 145, y, known ? name : std::string("无"_gbk), kFdFightWhite);
    FightText(Left + 300, y, known ? std::to_string(Points[i]) : std::string("无"_gbk), kFdFightWhite);
  }
}

void TOds_IntegrationRankOrg::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the booking window and its slot list ---

TOds_OrgFightTimePop::TOds_OrgFightTimePop() {
  SetBounds(kFdPopLeft, kFdFirstDayPopTop, 105, 109);
  Picture = MenuPicture("org009");
  SetVisible(false);
}

int TOds_OrgFightTimePop::LineAt(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t height) const {
  const std::int32_t rx = x - Left, ry = y - Top;
  for (int i = 0; i < 5; ++i)
    if (rx >= 4 && rx < right && ry >= 10 + 18 * i && ry < 10 + 18 * i + height) return i;
  return -1;
}

void TOds_OrgFightTimePop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(Picture, Left, Top, true);
  const TOds_SetOrgFightDay* booking = OrgFightDayBooking();
  const int hovered = LineAt(handler.PaintMouseX(), handler.PaintMouseY(), 96, 16);
  for (int i = 0; i < 5; ++i) {
    const bool booked = booking != nullptr && booking->IsSlotBooked(i);
    // A taken line is red whether or not the mouse is on it; only a free line lights up, green on
    // red.
    const std::uint16_t ink = i == hovered ? (booked ? kFdFightRed : kFdFightGreen) : (booked ? kFdFightRed : kFdFightDark);
    const std::uint16_t back = i == hovered && !booked ? kFdFightRed : 0;
    FightText(Left + 4, Top + 10 + 18 * i, Lines[static_cast<std::size_t>(i)], ink, 96, back, 15);
  }
  if (hovered >= 0 && booking != nullptr && booking->IsSlotBooked(hovered))
    FightText(handler.PaintMouseX() + 15, handler.PaintMouseY(), booking->BookedByText(hovered), kFdFightWhite, 200, kFdFightBlue, 15);
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_OrgFightTimePop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const TOds_SetOrgFightDay* booking = OrgFightDayBooking();
  // A click takes the whole 18-pixel step of its line, the lit area only the text's 16.
  const int line = LineAt(x, y, 98, 18);
  if (line >= 0 && booking != nullptr && !booking->IsSlotBooked(line)) Chosen = line + 1;
}

TOds_SetOrgFightDay::TOds_SetOrgFightDay() {
  SetBounds(290, 110, 238, 150);
  Picture = MenuPicture("add007");
  FieldPicture = MenuPicture("yes003");
  OkButton = &AddPictureButton(*this, 60, 250, 48, 20, MenuPicture("yes001"));
  OkButton->OnClick = [this] { ConfirmClicked(); };
  CancelButton = &AddPictureButton(*this, 145, 250, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [this] { CancelClicked(); };
  FirstListButton = &AddPictureButton(*this, 216, 151, 17, 20, MenuPicture("ivt005"));
  FirstListButton->OnClick = [this] { OpenFirstDayList(); };
  SecondListButton = &AddPictureButton(*this, 216, 201, 17, 20, MenuPicture("ivt005"));
  SecondListButton->OnClick = [this] { OpenSecondDayList(); };
  FightPopSlot() = std::make_unique<TOds_OrgFightTimePop>();
  Pop = FightPopSlot().get();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Pop);
  SetVisible(false);
}

TOds_SetOrgFightDay::~TOds_SetOrgFightDay() {
  // The list leaves the menu handler before it is freed, so the handler keeps no pointer to it.
  // The comparison spares a list that a newer booking window has put in the slot.
  if (FightPopSlot().get() == Pop) {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(Pop);
    FightPopSlot().reset();
  }
}

// The body holds a 16-bit day number, then eight pairs of slot code and hall. FirstDate has to be
// set before the loop, since FormatSlot puts it into the text of the own booking.
void TOds_SetOrgFightDay::Fill(std::string_view body) {
  FirstDate.clear();
  if (body.size() >= 2)
    if (const auto t = DecodeDateTime(WordOf(body.substr(0, 2))))
      FirstDate = std::to_string(t->year) + "/" + FightTwoDigits(t->month) + "/" + FightTwoDigits(t->day);
  SecondDate.clear();
  OwnBooking.clear();
  body.remove_prefix(std::min<std::size_t>(2, body.size()));
  for (std::size_t i = 0; i < 8; ++i) {
    // A missing pair is stored as 0, which matches no slot code (1 to 10). With 6 bytes left,
    // pairs 0 to 2 are read and the rest become 0.
    Codes[i] = body.size() >= 2 * i + 2 ? static_cast<std::uint8_t>(body[2 * i]) : 0;
    Halls[i] = body.size() >= 2 * i + 2 ? static_cast<std::uint8_t>(body[2 * i + 1]) : 0;
    const int here = CurrentHallNumber();
    // Only a booking of the hall in question counts, and only if the player's organisation owns
    // that hall. The test for 0 keeps a hall without an owner from matching a player without an
    // organisation.
    if (here != 0 && Halls[i] == here && HallOwnerId(here) != 0 && HallOwnerId(here) == OwnFightOrgId()) OwnBooking = FormatSlot(Codes[i]);
  }
  ShowFightModal(*this, this);
  SecondListButton->SetVisible(!SecondDate.empty());
}

// Codes 1 to 5 are the first day's slots, 6 to 10 the second's: code 8 takes SecondDate and slot
// 3. Other codes give an empty text. The date is padded to 12 columns, so a ten-character date is
// followed by two spaces.
std::string TOds_SetOrgFightDay::FormatSlot(int code) const {
  const bool first = code >= 1 && code <= 5, second = code >= 6 && code <= 10;
  if (!first && !second) return {};
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-12s", (first ? FirstDate : SecondDate).c_str());
  return std::string(padded) + std::string(SiegeTimeSlots[first ? code : code - 5]);
}

void TOds_SetOrgFightDay::FillSlotList() {
  for (int i = 1; i <= 5; ++i) Pop->Lines[static_cast<std::size_t>(i - 1)] = std::string(SiegeTimeSlots[i]);
  Pop->Lines[0] = "14:00?5:30";
}

void TOds_SetOrgFightDay::OpenFirstDayList() {
  FillSlotList();
  FirstChosen.clear();
  SecondChosen.clear();
  // Without this the next Paint would take the former line again and fill the text just cleared.
  Pop->Chosen = -1;
  Pop->PopupAt(kFdPopLeft, kFdFirstDayPopTop);
}

void TOds_SetOrgFightDay::OpenSecondDayList() {
  FillSlotList();
  FirstChosen.clear();
  SecondChosen.clear();
  Pop->Chosen = -1;
  Pop->PopupAt(kFdPopLeft, kFdSecondDayPopTop);
}

bool TOds_SetOrgFightDay::IsSlotBooked(int line) const {
  const int code = Pop->Top == kFdFirstDayPopTop ? line + 1 : line + 6;
  for (std::uint8_t c : Codes)
    if (c == code) return true;
  return false;
}

std::string TOds_SetOrgFightDay::BookedByText(int line) const {
  const int code = Pop->Top == kFdFirstDayPopTop ? line + 1 : line + 6;
  std::string text;
  for (std::size_t i = 0; i < 8; ++i)
    if (Codes[i] == code) text = std::string(OrgHallName(Halls[i])) + std::string("已预定"_gbk);
  return text;
}

void TOds_SetOrgFightDay::ConfirmClicked() {
  // A click made since the last painting is not yet in the chosen texts, so it is fetched before
  // they are tested.
  TakeChosenLine();
  // The fourth line of the second day gives 4 + 5 = 9. With nothing chosen the code is 0: no
  // message goes out, and the window still closes.
  const int code = !FirstChosen.empty() ? Pop->Chosen : !SecondChosen.empty() ? Pop->Chosen + 5 : 0;
  if (code > 0) {
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendCmd148(kFdBookSubCode, 0, {}, code);
  }
  CloseWindow();
}

void TOds_SetOrgFightDay::CancelClicked() { CloseWindow(); }

void TOds_SetOrgFightDay::CloseWindow() {
  if (FightBookingSlot().get() != this) return;
  // The list is a separate window that is freed only in the dialog's destructor, so it has to be
  // hidden here or it could stay on screen until then.
  Pop->SetVisible(false);
  CloseFightWindow(FightBookingSlot(), this);
}

// Runs on each Paint and before confirming, so a click in the list reaches the dialog without a
// callback. The range test covers the -1 of a freshly opened list and guards the index into Lines.
void TOds_SetOrgFightDay::TakeChosenLine() {
  if (Pop->Chosen < 1 || Pop->Chosen > 5) return;
  const std::string& line = Pop->Lines[static_cast<std::size_t>(Pop->Chosen - 1)];
  if (Pop->Top == kFdFirstDayPopTop) {
    FirstChosen = line;
    SecondChosen.clear();
  } else {
    SecondChosen = line;
  }
}

void TOds_SetOrgFightDay::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(FieldPicture, {0, 0, 106, 32}, Left + 105, Top + 145, true);
  DrawMenuPictureClipped(FieldPicture, {130, 0, 158, 32}, Left + 211, Top + 145, true);
  if (!SecondDate.empty()) {
    DrawMenuPictureClipped(FieldPicture, {0, 0, 106, 32}, Left + 105, Top + 195, true);
    DrawMenuPictureClipped(FieldPicture, {130, 0, 158, 32}, Left + 211, Top + 195, true);
  }
  FightText(Left + 103, Top + 15, OrgHallName(CurrentHallNumber()), kFdFightBlue);
  FightText(Left + 47, Top + 35, "预定下次开放攻坛时间"_gbk, kFdFightBlue);
  FightText(Left + 15, Top + 65, "预定时间："_gbk, kFdFightRed);
  FightText(Left + 15, Top + 105, "修改时间："_gbk, kFdFightBlue);
  FightText(Left + 100, Top + 65, OwnBooking, kFdFightDark, 96);
  FightText(Left + 15, Top + 153, FirstDate, kFdFightBlue);
  if (!SecondDate.empty()) FightText(Left + 15, Top + 203, SecondDate, kFdFightBlue);
  TakeChosenLine();
  char padded[64];
  if (Pop->Top == kFdFirstDayPopTop) {
    FightText(Left + 115, Top + 153, FirstChosen, kFdFightWhite);
    // Padded to the same 12 columns as in FormatSlot, so the new time stands in line with the
    // booked one above it.
    std::snprintf(padded, sizeof padded, "%-12s", FirstDate.c_str());
    if (!FirstChosen.empty()) FightText(Left + 100, Top + 105, std::string(padded) + FirstChosen, kFdFightDark, 96);
  } else {
    FightText(Left + 115, Top + 203, SecondChosen, kFdFightWhite);
    std::snprintf(padded, sizeof padded, "%-12s", SecondDate.c_str());
    if (!SecondChosen.empty()) FightText(Left + 100, Top + 105, std::string(padded) + SecondChosen, kFdFightDark, 96);
  }
}

void TOds_SetOrgFightDay::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

TOds_ViewOrgFightDay* OrgFightDayView() { return FightViewSlot().get(); }
TOds_IntegrationRankOrg* HallRanking() { return FightRankSlot().get(); }
TOds_SetOrgFightDay* OrgFightDayBooking() { return FightBookingSlot().get(); }

void OpenOrgFightDayView(std::string_view body) {
  if (FightViewSlot()) return;
  FightViewSlot() = std::make_unique<TOds_ViewOrgFightDay>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(FightViewSlot().get());
  FightViewSlot()->Fill(body);
}

void OpenHallRanking(std::string_view body) {
  // One ranking window is kept and filled again.
  if (!FightRankSlot()) {
    FightRankSlot() = std::make_unique<TOds_IntegrationRankOrg>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(FightRankSlot().get());
  }
  // Fill also shows the window again after its close button has hidden it.
  FightRankSlot()->Fill(body);
}

void OpenOrgFightDayBooking(std::string_view body) {
  // A second message leaves the open dialog and the choice made in it untouched.
  if (FightBookingSlot()) return;
  FightBookingSlot() = std::make_unique<TOds_SetOrgFightDay>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(FightBookingSlot().get());
  FightBookingSlot()->Fill(body);
}

void CloseHallWindowsForTests() {
  // The windows leave the menu handler while they still exist; resetting the slots frees them
  // afterwards. The pop-up list needs no entry here because the booking window's destructor
  // removes it.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    for (Tqe_GrBasic* w : {static_cast<Tqe_GrBasic*>(FightViewSlot().get()), static_cast<Tqe_GrBasic*>(FightRankSlot().get()),
                           static_cast<Tqe_GrBasic*>(FightBookingSlot().get())})
      if (w != nullptr) handler->RemoveWindow(w);
  }
  FightViewSlot().reset();
  FightRankSlot().reset();
  FightBookingSlot().reset();
}

}  // namespace xv
