// The carts and ferries: the ticket office's and the timetable board's registry windows.
#include "app/game_wiring.h"
#include "features/travel/ods_cart_schedule.h"
#include "features/travel/ods_cart_ticket.h"

namespace xv::app {

void ConnectTravel() {
  RegisterCartTicketWindow();
  RegisterCartScheduleWindow();
}

}  // namespace xv::app
