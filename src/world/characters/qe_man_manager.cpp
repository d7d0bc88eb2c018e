#include "world/characters/qe_man_manager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "client/data_checksums.h"
#include "client/qe_stage.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_ManManager>& Instance() {
  static std::unique_ptr<Tqe_ManManager> instance;
  return instance;
}

// Characters that walk fast while the own character is a game master.
constexpr std::array<std::int32_t, 9> kFastWithGameMaster = {341,  342,  345,  347, 1020,
                                                             1050, 1051, 1066, 1069};
constexpr std::int32_t kGameMasterSpeed = 1000;

}  // namespace

int Tqe_ManManager::IndexOfId(std::int32_t id) const {
  for (int i = 0; i < men_.Top(); ++i) {
    const Tqe_Man* m = men_.At(i);
    if (m && m->Id == id) return i;
  }
  return -1;
}

bool Tqe_ManManager::FindSlot(std::int32_t id, int& slot) const {
  slot = -1;
  const int last = std::min(men_.Top(), men_.Size() - 1);
  for (int i = 0; i <= last; ++i) {
    const Tqe_Man* m = men_.At(i);
    if (!m) {
      slot = i;
      return true;
    }
    if (m->Id == id) {
      slot = i;
      return false;
    }
  }
  return true;
}

int Tqe_ManManager::AddMan(std::int32_t id) {
  int slot = -1;
  if (!FindSlot(id, slot) || slot < 0) return slot;
  Tqe_Man& man = men_.Put(slot, std::make_unique<Tqe_Man>());
  man.SetId(id);
  if (GameMasterFlag != 0 &&
      std::find(kFastWithGameMaster.begin(), kFastWithGameMaster.end(), id) !=
          kFastWithGameMaster.end())
    man.Speed = kGameMasterSpeed;
  return slot;
}

void Tqe_ManManager::RemoveMan(std::int32_t id) {
  const int slot = IndexOfId(id);
  if (slot < 0) return;
  if (men_.At(slot) == OwnMan) OwnMan = nullptr;
  men_.Free(slot);
}

void Tqe_ManManager::SaveOwnManAndClear() {
  if (OwnMan) SavedSpeed = OwnMan->Speed;
  men_.Clear();
  OwnMan = nullptr;
}

void Tqe_ManManager::RestoreOwnMan(std::int32_t x, std::int32_t y) {
  OwnMan = ManAt(AddMan(OwnId));
  RouteLeg = -1;
  if (!OwnMan) return;
  OwnMan->SetX(x);
  OwnMan->SetY(y);
  if (SavedSpeed != 0) OwnMan->Speed = SavedSpeed;
}

void Tqe_ManManager::ResetOwnEntry(std::int32_t x, std::int32_t y) {
  SaveOwnManAndClear();
  RestoreOwnMan(x, y);
}

Bytes Tqe_ManManager::CleanName(std::string_view name) {
  // The display rule, and beyond it every character with lead byte 0xFA.
  Bytes out = MakeNameDisplayable(name);
  for (std::size_t i = 0; i + 1 < out.size();) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (b <= 0x7F) {
      ++i;
      continue;
    }
    if (b == 0xFA) {
      const auto [first, second] = NameSubstituteSymbols(b, static_cast<std::uint8_t>(out[i + 1]));
      out[i] = first;
      out[i + 1] = second;
    }
    i += 2;
  }
  return out;
}

int Tqe_ManManager::OwnWalkDirection() const {
  if (!OwnMan || OwnMan->MotionState != kMotionWalking) return -1;
  return OwnMan->Direction;
}

Tqe_ManManager* ManManager() { return Instance().get(); }

Tqe_ManManager& CreateManManager() {
  Instance() = std::make_unique<Tqe_ManManager>();
  return *Instance();
}

void DestroyManManager() { Instance().reset(); }

}  // namespace xv
