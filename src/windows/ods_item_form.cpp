#include "windows/ods_item_form.h"

#include <memory>

#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<TOds_ItemForm>& ItemFormInstance() {
  static std::unique_ptr<TOds_ItemForm> instance;
  return instance;
}

}  // namespace

TOds_ItemForm::TOds_ItemForm(std::uint8_t layout) : Layout(layout) {}

void TOds_ItemForm::ShowWithData(std::string_view data) {
  Data = Bytes(data);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(this);
}

TOds_ItemForm* ItemForm() { return ItemFormInstance().get(); }

TOds_ItemForm& CreateItemForm(std::uint8_t layout) {
  DestroyItemForm();
  ItemFormInstance() = std::make_unique<TOds_ItemForm>(layout);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ItemFormInstance().get());
  return *ItemFormInstance();
}

void DestroyItemForm() {
  if (!ItemFormInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(ItemFormInstance().get());
  ItemFormInstance().reset();
}

}  // namespace xv
