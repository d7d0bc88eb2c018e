#include "world/characters/world_path_finders.h"

#include <array>
#include <memory>

namespace xv {
namespace {

std::array<std::unique_ptr<Tqe_FindPath>, 6>& Finders() {
  static std::array<std::unique_ptr<Tqe_FindPath>, 6> finders;
  return finders;
}

std::array<std::unique_ptr<Tqe_FindDiamondPath>, 2>& DiamondFinders() {
  static std::array<std::unique_ptr<Tqe_FindDiamondPath>, 2> finders;
  return finders;
}

bool OnTileMaps(WorldPathFinder which) {
  return which == WorldPathFinder::ManPathTile || which == WorldPathFinder::ChildPathTile ||
         which == WorldPathFinder::NpcPathTile;
}

}  // namespace

Tqe_FindPath* PathFinder(WorldPathFinder which) { return Finders()[static_cast<std::size_t>(which)].get(); }

Tqe_FindDiamondPath* DiamondFinder(WorldDiamondFinder which) {
  return DiamondFinders()[static_cast<std::size_t>(which)].get();
}

void CreatePathFinder(WorldPathFinder which) {
  auto finder = std::make_unique<Tqe_FindPath>();
  if (OnTileMaps(which)) {
    finder->SetSize(kTileFinderWidth, kTileFinderHeight);
    finder->SetCapacity(kTileFinderCapacity);
  } else {
    finder->SetSize(kSceneFinderWidth, kSceneFinderHeight);
    finder->SetCapacity(kSceneFinderCapacity);
  }
  Finders()[static_cast<std::size_t>(which)] = std::move(finder);
}

void CreateDiamondFinder(WorldDiamondFinder which) {
  auto finder = std::make_unique<Tqe_FindDiamondPath>();
  finder->SetSize(kDiamondFinderSize, kDiamondFinderSize);
  finder->SetCapacity(kDiamondFinderCapacity);
  DiamondFinders()[static_cast<std::size_t>(which)] = std::move(finder);
}

void DestroyPathFinder(WorldPathFinder which) { Finders()[static_cast<std::size_t>(which)].reset(); }

void DestroyDiamondFinder(WorldDiamondFinder which) { DiamondFinders()[static_cast<std::size_t>(which)].reset(); }

}  // namespace xv
