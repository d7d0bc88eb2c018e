// The own character's whole-state operations: the full restore of the event messages and a
// point beside the own man.
#include <random>

#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::size_t kKeptStatus = 17;
constexpr std::size_t kFaintStatus = 9;
constexpr int kNearSpread = 20;

int UniformBelow(int n) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

}  // namespace

void Tqe_Role::RestoreAll() {
  Shen = MaxShen;
  Qi = MaxQi;
  Jing = MaxJing;
  InnerForce = MaxInnerForce;
  for (std::size_t i = 0; i < Status.size(); ++i) {
    if (i != kKeptStatus) Status[i] = 0;
  }
}

std::pair<std::int16_t, std::int16_t> Tqe_Role::PointNearOwnMan() const {
  Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men ? men->OwnMan : nullptr;
  const int x = man ? man->GetX() : 0;
  const int y = man ? man->GetY() : 0;
  const int half = kNearSpread / 2;
  return {static_cast<std::int16_t>(x + UniformBelow(kNearSpread) - half),
          static_cast<std::int16_t>(y + UniformBelow(kNearSpread) - half)};
}

std::uint16_t Tqe_Role::FaintValue() const {
  return static_cast<std::uint16_t>(Status[kFaintStatus]);
}

}  // namespace xv
