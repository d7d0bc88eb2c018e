#include "world/characters/qe_player.h"

#include <memory>

namespace xv {
namespace {

std::unique_ptr<Tqe_PlayerManager>& Instance() {
  static std::unique_ptr<Tqe_PlayerManager> instance;
  return instance;
}

}  // namespace

void Tqe_Player::SetName(std::string_view name) { Name = Bytes(name.substr(0, kNameRoom)); }

void Tqe_Player::SetNickname(std::string_view nickname) {
  Nickname = Bytes(nickname.substr(0, kNameRoom));
}

int Tqe_PlayerManager::IndexOfId(std::int32_t id) const {
  for (int i = 0; i < entries_.Top(); ++i) {
    const Tqe_Player* p = entries_.At(i);
    if (p && p->Id == id) return i;
  }
  return -1;
}

int Tqe_PlayerManager::AddPlayer(std::int32_t id) {
  const int slot = entries_.FirstFree();
  if (slot < 0) return -1;
  entries_.Put(slot, std::make_unique<Tqe_Player>(id));
  return slot;
}

void Tqe_PlayerManager::RemovePlayer(std::int32_t id) { entries_.Free(IndexOfId(id)); }

Tqe_PlayerManager* PlayerManager() { return Instance().get(); }

Tqe_PlayerManager& CreatePlayerManager() {
  Instance() = std::make_unique<Tqe_PlayerManager>();
  return *Instance();
}

void DestroyPlayerManager() { Instance().reset(); }

}  // namespace xv
