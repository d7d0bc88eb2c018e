#include "screens/qe_command_form.h"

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

}  // namespace xv
