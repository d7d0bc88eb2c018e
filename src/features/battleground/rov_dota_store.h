// The battleground store (TRov_DotaStore), least: made with its kind, made modal, and its grid of
// the hero's items that the server's item messages keep. Its tables, buying and selling come
// with the store.
#pragma once

#include <cstdint>
#include <vector>

#include "features/battleground/battlefield_data.h"

namespace xv {

class TRov_DotaStore {
 public:
  explicit TRov_DotaStore(int kind) : Kind(kind) {}

  void ShowModal() { Modal = true; }
  // Into the first free cell of the hero-item grid (page 1), else a new cell.
  void PutItem(std::uint16_t id, std::uint8_t count);
  // The first of the first six cells holding the item with the count emptied; false when none.
  bool TakeItem(std::uint16_t id, std::uint8_t count);

  int Kind = 0;
  bool Modal = false;
  std::vector<BattlefieldItem> HeroItems;
};

// The one store, none while closed.
TRov_DotaStore* DotaStore();
// Made with the kind when none exists (an open store keeps its kind), then made modal.
TRov_DotaStore& OpenDotaStore(int kind);
void CloseDotaStore();

}  // namespace xv
