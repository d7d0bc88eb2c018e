#include "windows/celebration_windows.h"

#include <algorithm>

#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<TLFTransmigration>& TransmigrationInstance() {
  static std::unique_ptr<TLFTransmigration> instance;
  return instance;
}

std::unique_ptr<TOds_TenBoard>& TenBoardInstance() {
  static std::unique_ptr<TOds_TenBoard> instance;
  return instance;
}


// Hidden, out of the window manager and freed once the frame is done with it.
template <typename Window>
void CloseWindowOf(std::unique_ptr<Window>& instance) {
  if (!instance) return;
  instance->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == instance.get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(instance.get());
    handler->QueueFree(std::move(instance));
  }
  instance.reset();
}

}  // namespace

void TLFTransmigration::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

TLFTransmigration* TransmigrationForm() { return TransmigrationInstance().get(); }

TLFTransmigration& CreateTransmigrationForm() {
  CloseTransmigrationForm();
  TransmigrationInstance() = std::make_unique<TLFTransmigration>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(TransmigrationInstance().get());
  return *TransmigrationInstance();
}

void CloseTransmigrationForm() { CloseWindowOf(TransmigrationInstance()); }

TOds_TenBoard* TenBoard() { return TenBoardInstance().get(); }

TOds_TenBoard& OpenTenBoard(std::uint8_t kind, const std::vector<TopTenEntry>& entries) {
  CloseTenBoard();
  TenBoardInstance() = std::make_unique<TOds_TenBoard>();
  TOds_TenBoard& board = *TenBoardInstance();
  board.Kind = kind;
  board.Entries = entries;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(&board);
    board.SetVisible(true);
    handler->SetFocusControl(&board);
    handler->SetModal(true, &board);
  }
  return board;
}

void CloseTenBoard() { CloseWindowOf(TenBoardInstance()); }


}  // namespace xv
