#include "features/shop/vex_store.h"

#include <memory>

namespace xv {

namespace {
std::unique_ptr<TVex_Store>& StoreReference() {
  static std::unique_ptr<TVex_Store> store;
  return store;
}
}  // namespace

TVex_Store* TVex_Store::Create() {
  StoreReference() = std::make_unique<TVex_Store>();
  return StoreReference().get();
}

TVex_Store* CurrentStore() { return StoreReference().get(); }

void FreeStore() { StoreReference().reset(); }

}  // namespace xv
