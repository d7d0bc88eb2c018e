#include "features/storage/storage_states.h"

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr int kContentsRequest = 6;

std::unique_ptr<ROV_PlayerBoxHandle>& BoxSlot() {
  static std::unique_ptr<ROV_PlayerBoxHandle> box;
  return box;
}

std::unique_ptr<ROV_PlayerBookHandle>& BookSlot() {
  static std::unique_ptr<ROV_PlayerBookHandle> book;
  return book;
}

}  // namespace

bool StorageGrid::Put(int index, std::uint16_t itemId, std::uint16_t value, std::uint8_t extra) {
  if (index < 0 || index >= kCells) return false;
  cells_[static_cast<std::size_t>(index)] = {itemId, value, extra, 0};
  ++ItemCount;
  return true;
}

StorageHandle::~StorageHandle() {
  if (window_ == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  if (handler->ModalWindow == window_.get()) handler->SetModal(false, window_.get());
  handler->RemoveWindow(window_.get());
  // A state may be replaced inside one of its window's own clicks.
  handler->QueueFree(std::move(window_));
}

void StorageHandle::OpenWindow(std::unique_ptr<StorageItemForm> window, int cabinet) {
  window_ = std::move(window);
  window_->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(window_.get());
    handler->SetModal(true, window_.get());
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendCmd157(kContentsRequest, cabinet);
}

ROV_PlayerBoxHandle::ROV_PlayerBoxHandle(int cabinet) { OpenWindow(std::make_unique<ROV_PlayerBoxItemForm>(), cabinet); }

ROV_PlayerBookHandle::ROV_PlayerBookHandle(int cabinet) {
  OpenWindow(std::make_unique<ROV_PlayerBookItemForm>(), cabinet);
}

void ROV_PlayerBookHandle::AddTakenItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint8_t extra) {
  for (BagPlace& place : BagPlaces) {
    if (place.ItemId != 0) continue;
    place = {itemId, value, state, extra};
    return;
  }
}

ROV_PlayerBoxHandle* PlayerBox() { return BoxSlot().get(); }
ROV_PlayerBookHandle* PlayerBook() { return BookSlot().get(); }

ROV_PlayerBoxHandle& OpenPlayerBox(int cabinet) {
  BoxSlot().reset();
  BoxSlot() = std::make_unique<ROV_PlayerBoxHandle>(cabinet);
  return *BoxSlot();
}

ROV_PlayerBookHandle& OpenPlayerBook(int cabinet) {
  BookSlot().reset();
  BookSlot() = std::make_unique<ROV_PlayerBookHandle>(cabinet);
  return *BookSlot();
}

void ClosePlayerStorage() {
  BoxSlot().reset();
  BookSlot().reset();
}

}  // namespace xv
