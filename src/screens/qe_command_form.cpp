#include "screens/qe_command_form.h"

#include <algorithm>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/single_instance.h"
#include "core/text_tables_chat.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

// The cell's name or picture name from the table of its tab; empty when there is none.
template <class Table>
std::string_view CommandCellEntry(const Table& table, int index) {
  return Table::Contains(index) ? table[index] : std::string_view();
}

std::string_view CommandPictureName(int tab, int index) {
  switch (tab) {
    case 2: return CommandCellEntry(ActionCommandPictures, index);
    case 3: return CommandCellEntry(SelfCommandPictures, index);
    case 6: return CommandCellEntry(SystemCommandPictures, index);
    default: return {};
  }
}

}  // namespace

std::int32_t Tqe_CommandForm::CommandPicture(int tab, int index) {
  const std::string_view name = CommandPictureName(tab, index);
  return name.empty() ? -1 : MenuPicture(name);
}

Bytes Tqe_CommandForm::CommandName(int tab, int index) {
  switch (tab) {
    case 1: return Bytes(CommandCellEntry(ChatCommandNames, index));
    case 2: return Bytes(CommandCellEntry(ActionCommandNames, index));
    case 3: return Bytes(CommandCellEntry(SelfCommandNames, index));
    case 4: return Bytes(CommandCellEntry(EmoteNames, index));
    case 5: return Bytes(CommandCellEntry(OrganisationCommandNames, index));
    case 6: return Bytes(CommandCellEntry(SystemCommandNames, index));
    default: return {};
  }
}

std::function<void(std::int32_t)>& Tqe_CommandForm::RunCommandHook() {
  static std::function<void(std::int32_t)> hook;
  return hook;
}

void Tqe_CommandForm::RunCommand(std::int32_t number) {
  if (const auto& hook = RunCommandHook()) hook(number);
}

namespace {

constexpr int kTeamJoin = 1;
constexpr int kTeamRefuse = 0;
constexpr int kDuelTake = 1;
constexpr int kDuelDecline = 2;

Tqe_MsgSender* CommandSender() { return StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr; }

}  // namespace

void Tqe_CommandForm::AnswerTeamRequest(bool ok, std::int32_t inviterId) {
  if (Tqe_MsgSender* sender = CommandSender())
    sender->SendTeamAnswer(ok ? kTeamJoin : kTeamRefuse, static_cast<std::uint32_t>(inviterId));
}

void Tqe_CommandForm::AnswerDuelRequest(bool ok, std::int32_t challengerId) {
  if (Tqe_MsgSender* sender = CommandSender())
    sender->SendDuelAnswer(ok ? kDuelTake : kDuelDecline, static_cast<std::uint32_t>(challengerId));
}

bool Tqe_CommandForm::IsJailMap(std::int32_t mapId) {
  static constexpr std::int32_t kJailMaps[] = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                               3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  return std::find(std::begin(kJailMaps), std::end(kJailMaps), mapId) != std::end(kJailMaps);
}

Tqe_CommandForm& CommandForm() {
  if (Tqe_CommandForm* form = GlobalInstance<Tqe_CommandForm>::Get()) return *form;
  return GlobalInstance<Tqe_CommandForm>::Create();
}
void DestroyCommandForm() { GlobalInstance<Tqe_CommandForm>::Destroy(); }

}  // namespace xv
