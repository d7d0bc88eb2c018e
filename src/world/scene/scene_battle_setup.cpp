// The scene's side of a battle the server started.
#include "world/scene/qe_scene.h"

namespace xv {

void Tqe_SceneCtrl::PrepareBattle(std::int32_t battleId, bool option, std::uint8_t fieldA, std::uint8_t fieldB,
                                  std::uint8_t kind, std::uint8_t fieldC, std::uint8_t fieldD, std::int32_t groundId,
                                  std::int32_t fieldE, std::uint16_t fieldF) {
  PendingBattleSetUp = BattleSetUp{false, battleId, static_cast<std::uint8_t>(option ? 1 : 0), fieldA, fieldB, kind,
                                   fieldC, fieldD, groundId, fieldE, fieldF, 0};
}

void Tqe_SceneCtrl::PrepareEffectBattle(std::int32_t battleId, std::uint8_t /*zero*/, std::uint8_t fieldB,
                                        std::uint8_t fieldD, std::uint8_t fieldC, std::uint8_t kind,
                                        std::int32_t groundId, std::uint8_t rawOption, std::uint8_t fieldA,
                                        std::int32_t fieldE, std::uint16_t objectIndex) {
  PendingBattleSetUp = BattleSetUp{true, battleId, rawOption, fieldA, fieldB, kind, fieldC, fieldD, groundId, fieldE, 0,
                                   objectIndex};
}

}  // namespace xv
