/*
 * Turns a row chosen in a menu into a server command, a window or a notice. The guild rows look up
 * the own organisation afresh through the organisation manager and check ownership, seat or rank
 * before anything is sent or opened. Rows count from 1, and a row without a case does nothing. No
 * state is kept between calls, so the checks rest on what the manager and the own id hold at that
 * moment.
 */
#include "features/npc_services/sea_headquarters_choices.h"

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/npc_services/npc_service_context.h"
#include "features/rooms/vex_com_choose.h"
#include "features/sea/sea_zone_windows.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace npc_services;
using namespace xv::literals;

constexpr int kLayoutSubCode = 2, kFeedSubCode = 4, kJoinFortWar = 71, kAttackers = 2, kDefenders = 1;
// The seats that may lay the headquarters out; the guild master's rank.
constexpr std::size_t kLayoutSeats = 7;
constexpr std::int32_t kGuildMasterRank = 1;
// The tool item whose recipes are the dragon's crafting.
constexpr std::int16_t kDragonTool = 99;
// Zero-based index into PlaceOwners, so this is the ninth place.
constexpr std::size_t kSeaBasePlace = 8;

// Null without a manager or with organisation id 0, so a guild that is not null also proves that
// OrgManager() is there.
const Tqe_Organization* OwnGuild() {
  const Tqe_OrgManager* orgs = OrgManager();
  if (orgs == nullptr || OrgId() == 0) return nullptr;
  return orgs->OrgAt(orgs->IndexOfId(OrgId()));
}

// Looks at indexes 0 to 6. The test for an own id of 0 keeps a character without an id from
// matching a seat that holds 0.
bool SitsInLayoutSeat(const Tqe_Organization& guild) {
  for (std::size_t seat = 0; seat < kLayoutSeats; ++seat)
    if (OwnId() != 0 && guild.Members[seat] == static_cast<std::int32_t>(OwnId())) return true;
  return false;
}

}  // namespace

void ChooseSeaHeadquartersService(std::int32_t row) {
  Tqe_MsgSender* sender = Sender();
  switch (row) {
    case 1: {
      const Tqe_Organization* guild = OwnGuild();
      // The place's owner must be the own guild. Failing that, the row ends without a notice,
      // while a wrong seat gets one.
      if (guild == nullptr || OrgManager()->PlaceOwners[kSeaBasePlace] != guild->Id) return;
      if (!SitsInLayoutSeat(*guild)) return Notice("组织位阶不够"_gbk);
      if (sender != nullptr) sender->SendSeaZoneCommand(kLayoutSubCode, {});
      return;
    }
    case 2: {
      TVex_ComChooseForm2& recipes = OpenComChooseForm2();
      recipes.ShowRecipesForItem(kDragonTool);
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&recipes);
      return;
    }
    case 3:
      // The window is made before the command goes out, and also when there is no sender.
      CreateFeedStBeastForm();
      if (sender != nullptr) sender->SendSeaZoneCommand(kFeedSubCode, {});
      return;
    case 4: {
      const Tqe_Organization* guild = OwnGuild();
      // Having no guild and having the wrong rank share one notice.
      if (guild == nullptr || guild->MemberRank(static_cast<std::int32_t>(OwnId())) != kGuildMasterRank)
        return Notice("您不是帮主,无法使用此指令"_gbk);
      // An existing form is left as it is, so choosing the row again does not build a second one.
      if (RewardFeedForm() == nullptr) CreateRewardFeedForm().Show();
      return;
    }
    default:
      return;
  }
}

// The builder itself turns the attackers' side away from the headquarters' own guild and from a
// ghost speedboat, with the notices of this choice.
void ChooseFortWarSide(std::int32_t row) {
  Tqe_MsgSender* sender = Sender();
  // Row 3 and anything else stop here, which lets the line below treat every row but 1 as the
  // defenders.
  if (sender == nullptr || (row != 1 && row != 2)) return;
  // Row and side numbers are crossed: row 1 sends 2, row 2 sends 1.
  sender->SendFortWarCommand(kJoinFortWar, row == 1 ? kAttackers : kDefenders);
}

void ChooseSelfMadeSect(const TOds_Form& form, std::int32_t row) {
  // The test for below 1 comes first, since a negative row cast to an unsigned size would become
  // huge. Row 3 reads Values1[2], and the last valid row equals the list's size.
  if (row < 1 || static_cast<std::size_t>(row) > form.Values1.size()) return;
  const std::int32_t id = form.Values1[static_cast<std::size_t>(row - 1)];
  if (id == static_cast<std::int32_t>(OwnId())) return Notice("别闹了！"_gbk);
  if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCmd58(static_cast<std::uint32_t>(id));
}

}  // namespace xv
