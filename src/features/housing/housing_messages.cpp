/*
 * Hooks housing into message dispatch with one call: plots, dealings and home stalls share the
 * estate router, hall rows go to the hall router, and furniture registers without a router
 * argument.
 */
#include "features/housing/housing_messages.h"

#include "features/housing/estate_dealings.h"
#include "features/housing/estate_plots.h"
#include "features/housing/furniture_message.h"
#include "features/housing/hall_messages.h"
#include "features/housing/home_stall_messages.h"
#include "messages/estate_message.h"
#include "messages/org_hall_message.h"

namespace xv {

void RegisterHousingMessages() {
  RegisterEstatePlotSubCodes(EstateRouter());
  RegisterEstateDealingSubCodes(EstateRouter());
  RegisterHomeStallSubCodes(EstateRouter());
  RegisterFurnitureHandlers();
  RegisterHallRows(OrgHallRouter());
}

}  // namespace xv
