#include "features/battleground/rov_dota_store.h"

#include <algorithm>
#include <memory>

namespace xv {
namespace {

std::unique_ptr<TRov_DotaStore>& StoreInstance() {
  static std::unique_ptr<TRov_DotaStore> store;
  return store;
}

constexpr std::size_t kStoreSearchedCells = 6;

}  // namespace

void TRov_DotaStore::PutItem(std::uint16_t id, std::uint8_t count) {
  const auto free = std::find_if(HeroItems.begin(), HeroItems.end(), [](const BattlefieldItem& i) { return i.Id == 0; });
  if (free != HeroItems.end())
    *free = {id, count};
  else
    HeroItems.push_back({id, count});
}

bool TRov_DotaStore::TakeItem(std::uint16_t id, std::uint8_t count) {
  const std::size_t n = std::min(HeroItems.size(), kStoreSearchedCells);
  for (std::size_t i = 0; i < n; ++i)
    if (HeroItems[i].Id == id && HeroItems[i].Count == count) {
      HeroItems[i] = {};
      return true;
    }
  return false;
}

TRov_DotaStore* DotaStore() { return StoreInstance().get(); }

TRov_DotaStore& OpenDotaStore(int kind) {
  auto& store = StoreInstance();
  if (!store) store = std::make_unique<TRov_DotaStore>(kind);
  store->ShowModal();
  return *store;
}

void CloseDotaStore() { StoreInstance().reset(); }

}  // namespace xv
