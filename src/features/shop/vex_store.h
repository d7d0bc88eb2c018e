// TVex_Store: the stock of the NPC shop the player is trading with. At most one shop is open;
// it lives in one global reference that the shop window and the message handlers read.
#pragma once

namespace xv {

class TVex_Store {
 public:
  // Makes a new, empty shop the current one (the old one, if any, is freed).
  static TVex_Store* Create();
};

// The current shop, or nullptr when none is open.
TVex_Store* CurrentStore();
// Frees the current shop.
void FreeStore();

}  // namespace xv
