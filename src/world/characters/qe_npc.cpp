#include "world/characters/qe_npc.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kNpcSceneTile = 0, kNpcScenePicture = 1, kNpcSceneZone = 6, kNpcSceneHome = 8;
constexpr std::int32_t kNpcWalkLimit = 3000;
constexpr std::int32_t kHidingNpcMap = 2496, kHidingNpc = 60457;
constexpr std::uint16_t kBeastNpcMap = 2885, kBeastNpc = 56666;

std::uint8_t NpcSceneKind() { return TheSceneLink().SceneKind(); }

// The own character's map (the rules' m).
std::int32_t NpcOwnMap() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan ? men->OwnMan->MapId : 0;
}


template <typename T>
T NpcHook(const std::function<T()>& hook) {
  return hook ? hook() : T{};
}

int NpcSign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool NpcTileBlocked(std::int32_t x, std::int32_t y) {
  switch (NpcSceneKind()) {
    case kNpcSceneTile: {
      const TVex_Draw* map = TileMap();
      return map && map->IsBlocked16(x / 16, y / 16);
    }
    case kNpcScenePicture:
      return TheSceneLink().IsBlockedCell(y / 20, x / 20);
    default:
      return false;
  }
}

}  // namespace

std::int32_t NpcRandom(std::int32_t n) {
  if (n <= 0) return 0;
  if (const auto& random = TheNpcHooks().random) return random(n);
  static std::uint32_t seed = 12345;
  seed = seed * 1103515245u + 12345u;
  return static_cast<std::int32_t>((seed >> 16) % static_cast<std::uint32_t>(n));
}

NpcHooks& TheNpcHooks() {
  static NpcHooks hooks;
  return hooks;
}

void ResetNpcHooks() { TheNpcHooks() = NpcHooks{}; }

Tqe_NPC::Tqe_NPC() : WanderPause(2600 + NpcRandom(600)) {}

void Tqe_NPC::LoadKind(std::uint16_t id) {
  const std::uint16_t slot = NpcSlotIndex[id];
  Kind = slot < kNpcTableRoom ? NpcTable[slot] : NpcRecord{};
  AlternativeFigure = Kind.figure;
}

std::uint8_t Tqe_NPC::FacingToward(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
  const double u = x - tx, v = ty - y;
  const int l1 = NpcSign(0.41421 * u - v), l2 = NpcSign(u - 0.41421 * v);
  const int l3 = NpcSign(u + 0.41421 * v), l4 = NpcSign(0.41421 * u + v);
  int s = 0;
  if (l4 >= 0 && l3 < 0) s = 1;
  if (l1 <= 0 && l4 < 0) s = 2;
  if (l2 <= 0 && l1 > 0) s = 3;
  if (l3 <= 0 && l2 > 0) s = 4;
  if (l4 <= 0 && l3 > 0) s = 5;
  if (l1 >= 0 && l4 > 0) s = 6;
  if (l2 >= 0 && l1 < 0) s = 7;
  return static_cast<std::uint8_t>((s + 4) % 8);
}

void Tqe_NPC::ChooseDestination() {
  if (MotionKind == 1) {
    const bool atHome = X == HomeX && Y == HomeY;
    DestX = atHome ? PatrolX : HomeX;
    DestY = atHome ? PatrolY : HomeY;
    return;
  }
  if (MotionKind < 2 || MotionKind > 5) return;
  static constexpr std::array<std::int32_t, 4> kTileRadius = {75, 110, 150, 190};
  static constexpr std::array<std::int32_t, 4> kSceneRadius = {100, 150, 200, 250};
  const std::uint8_t kind = NpcSceneKind();
  const auto k = static_cast<std::size_t>(MotionKind - 2);
  std::int32_t r = 75;
  if (kind == kNpcSceneTile)
    r = kTileRadius[k];
  else if (kind == kNpcScenePicture || kind == kNpcSceneZone || kind == kNpcSceneHome)
    r = kSceneRadius[k];
  std::int32_t x = HomeX - r + NpcRandom(2 * r);
  std::int32_t y = HomeY - r + NpcRandom(2 * r);
  if (x < 1) x = 0;
  if (y < 1) y = 0;
  if ((x + y) % 2 != 0) ++x;
  Tqe_MapCtrl* view = MapView();
  if (view != nullptr && (kind == kNpcSceneTile || kind == kNpcScenePicture)) {
    auto fx = static_cast<std::uint16_t>(std::min(x, 0xFFFF)), fy = static_cast<std::uint16_t>(std::min(y, 0xFFFF));
    if (view->FindFreeSpot(fx, fy, 50)) {
      x = fx;
      y = fy;
    }
  } else if (view != nullptr && (kind == kNpcSceneZone || kind == kNpcSceneHome) && !view->IsReachable(X, Y, x, y)) {
    x = HomeX;
    y = HomeY;
  }
  DestX = x;
  DestY = y;
}

void Tqe_NPC::TakeBeastFigure() {
  static constexpr std::array<std::uint16_t, 6> kStageFigures = {44091, 44086, 44082, 44088, 44079, 44090};
  const auto& stage = TheNpcHooks().beastStage;
  const std::size_t s = stage ? stage() : 0;
  if (s < kStageFigures.size()) Kind.figure = kStageFigures[s];
}

void Tqe_NPC::Stop() {
  DestX = StartX = X;
  DestY = StartY = Y;
  SegmentTime = FrameClock;
  MotionState = 0;
}

void Tqe_NPC::Say(std::string_view text, std::int32_t cameraX) {
  BubbleDx = X - cameraX > 400 ? -40 : 40;
  BubbleDy = -200;
  BubbleShown = 1;
  BubbleTime = FrameClock;
  BubbleText = Bytes(text);
}

void Tqe_NPC::SetActive(std::uint8_t flag) {
  Visible = flag;
  ApplyMap8000Hiding();
}

void Tqe_NPC::PlaceAt(std::int32_t x, std::int32_t y) {
  HomeX = X = StartX = DestX = x;
  HomeY = Y = StartY = DestY = y;
}

void Tqe_NPC::Update(std::int32_t& shoutIndex) {
  if (!Visible) return;
  if (Id == kBeastNpc && TheSceneLink().MapId() == kBeastNpcMap) TakeBeastFigure();
  const std::uint32_t now = FrameClock;
  const std::uint32_t elapsed = now - SegmentTime;
  const auto advanceFrame = [this] { Frame = static_cast<std::uint8_t>(Frame >= 7 ? 0 : Frame + 1); };
  if (MotionState == 0) {
    if (elapsed > FrameInterval) {
      advanceFrame();
      SegmentTime = now;
    }
    if (MotionKind != 0 && (WanderPause < 0 || now - LastStop > static_cast<std::uint32_t>(WanderPause))) {
      MotionState = 1;
      ChooseDestination();
      StartX = X;
      StartY = Y;
      SegmentTime = LastStop = now;
      Facing = FacingToward(X, Y, DestX, DestY);
    }
  } else {
    const std::int32_t dx = DestX - StartX, dy = DestY - StartY;
    const auto stand = [&](bool atStart) {
      LastStop = now;
      MotionState = 0;
      if (atStart) {
        X = StartX;
        Y = StartY;
      } else {
        StartX = X;
        StartY = Y;
      }
    };
    if (dx == 0 && dy == 0) {
      stand(true);
      return;
    }
    if (dx < -kNpcWalkLimit || dx >= kNpcWalkLimit || dy < -kNpcWalkLimit || dy >= kNpcWalkLimit) {
      stand(false);
      return;
    }
    const float dist = std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) + static_cast<float>(dy) * static_cast<float>(dy));
    const float t = static_cast<float>(Speed) * static_cast<float>(elapsed) / dist / 2000.0f;
    auto x = static_cast<std::int32_t>(static_cast<float>(dx) * t + static_cast<float>(StartX));
    auto y = static_cast<std::int32_t>(static_cast<float>(dy) * t + static_cast<float>(StartY));
    if ((x + y) % 2 != 0) ++x;
    if ((dx > 0 && x > DestX) || (dx < 0 && x < DestX)) x = DestX;
    if ((dy > 0 && y > DestY) || (dy < 0 && y < DestY)) y = DestY;
    if (NpcTileBlocked(x, y)) {
      stand(false);
      return;
    }
    X = x;
    Y = y;
    if (X == DestX && Y == DestY) stand(false);
    if (FrameInterval != 0 && now - WalkFrameTime > FrameInterval) {
      WalkFrameTime = now;
      advanceFrame();
    }
  }
  if (BubbleShown && now - BubbleTime > 2000) {
    BubbleShown = 0;
    BubbleText.clear();
  }
  if (!ShoutLines[0].empty() && now - ShoutTime > 4000) {
    if (shoutIndex > 9) shoutIndex = 0;
    ShoutTime = now;
    ShoutText = ShoutLines[static_cast<std::size_t>(std::max(shoutIndex, 0))];
    ++shoutIndex;
  }
}

Tqe_NPCManager::Tqe_NPCManager() : slots_(kSlots) {}

Tqe_NPCManager::~Tqe_NPCManager() = default;

Tqe_NPC* Tqe_NPCManager::NpcAt(int slot) const {
  return slot >= 0 && slot < used_ ? slots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

int Tqe_NPCManager::AddNPC(std::uint16_t number, std::uint16_t id, std::string_view name) {
  if (IsSkipped(number, id)) return -1;
  int slot = -1;
  if (count_ == used_) {
    if (used_ >= kSlots) return -1;
    slot = used_++;
  } else {
    for (int i = 0; i < used_ && slot < 0; ++i)
      if (!slots_[static_cast<std::size_t>(i)]) slot = i;
    if (slot < 0) return -1;
  }
  auto npc = std::make_unique<Tqe_NPC>();
  npc->Number = number;
  npc->Id = id;
  npc->Name = Bytes(name.substr(0, Tqe_NPC::kNameRoom));
  npc->LoadKind(id);
  slots_[static_cast<std::size_t>(slot)] = std::move(npc);
  ++count_;
  return slot;
}

std::int32_t Tqe_NPCManager::IdOfNumber(std::uint16_t number) const {
  const Tqe_NPC* npc = FindByNumber(number);
  return npc ? npc->Id : -1;
}

Tqe_NPC* Tqe_NPCManager::FindByNumber(std::uint16_t number) const {
  for (int i = 0; i < used_; ++i)
    if (Tqe_NPC* npc = NpcAt(i); npc && npc->Number == number) return npc;
  return nullptr;
}

void Tqe_NPCManager::RemoveAt(int slot) {
  if (slot < 0 || slot >= used_ || count_ == 0) return;
  // The freed NPC reports its end as a hit object, so the window manager lets go of it.
  std::unique_ptr<Tqe_NPC> gone = std::move(slots_[static_cast<std::size_t>(slot)]);
  slots_[static_cast<std::size_t>(slot)] = std::move(slots_[static_cast<std::size_t>(used_ - 1)]);
  --used_;
  --count_;
}

void Tqe_NPCManager::Clear() {
  for (auto& s : slots_) s.reset();
  count_ = used_ = 0;
  CloneCount = 0;
}

void Tqe_NPCManager::Tick() {
  const std::uint8_t kind = NpcSceneKind();
  if (kind == kNpcSceneZone || kind == kNpcSceneHome) return;
  for (int i = 0; i < used_; ++i) {
    Tqe_NPC* npc = NpcAt(i);
    if (!npc) continue;
    try {
      npc->Update(ShoutIndex);
    } catch (const std::exception& e) {
      LogError("NPC " + std::to_string(npc->Id) + ": update failed (" + e.what() + ")");
    }
  }
}

void Tqe_NPCManager::FollowHidingTimer(Tqe_NPC& npc) {
  constexpr std::uint32_t kHiddenMs = 60000, kCycleMs = 63000;
  const std::uint32_t since = FrameClock - HidingTimer;
  if (since < kHiddenMs) {
    if (npc.Visible) AddStageNote("留拔..."_gbk);
    npc.Visible = 0;
  } else {
    npc.Visible = 1;
  }
  if (since > kCycleMs) HidingTimer = FrameClock;
}

void Tqe_NPCManager::CollectVisible(std::int32_t cameraX, std::int32_t cameraY) {
  const std::uint8_t kind = NpcSceneKind();
  Tqe_MapCtrl* view = MapView();
  if (!view || (kind != kNpcSceneTile && kind != kNpcScenePicture)) return;
  const bool tile = kind == kNpcSceneTile;
  const std::int32_t left = cameraX - (tile ? 45 : 60), right = cameraX + (tile ? 845 : 860);
  const std::int32_t top = cameraY, bottom = cameraY + (tile ? 630 : 660);
  const std::int32_t m = NpcOwnMap();
  for (int i = 0; i < used_; ++i) {
    Tqe_NPC* npc = NpcAt(i);
    if (npc != nullptr && m == kHidingNpcMap && npc->Id == kHidingNpc) FollowHidingTimer(*npc);
    if (!npc || !npc->Visible) continue;
    if (m == 2801 && npc->Id == 17019 && TheSceneLink().DoubleHour() != 6) continue;
    if (npc->X < left || npc->X >= right || npc->Y < top || npc->Y >= bottom) continue;
    view->AddDrawItem(npc, DrawKind::Npc, 0, npc->X, npc->Y);
  }
}

void Tqe_NPCManager::PlaceFromRecord(Tqe_NPC& npc, const NpcPlacement& record, std::int32_t cell) {
  npc.Name = Bytes(std::string_view(record.Name).substr(0, Tqe_NPC::kNameRoom));
  npc.X = npc.StartX = npc.HomeX = npc.DestX = record.CellX * cell;
  npc.Y = npc.StartY = npc.HomeY = npc.DestY = record.CellY * cell;
  npc.PatrolX = record.PatrolCellX * cell;
  npc.PatrolY = record.PatrolCellY * cell;
  npc.Facing = record.Facing > 7 ? 4 : record.Facing;
  npc.MotionKind = record.MotionKind;
  npc.WindowStart = record.WindowStart;
  npc.WindowEnd = record.WindowEnd;
}

namespace {

std::int32_t NpcCellSize() {
  switch (NpcSceneKind()) {
    case kNpcSceneTile: return 48;
    case kNpcScenePicture: return 20;
    default: return 0;
  }
}

std::optional<NpcPlacement> NpcPlacementAt(std::int32_t entry) {
  const auto& hook = TheNpcHooks().placement;
  return hook ? hook(entry) : std::nullopt;
}

}  // namespace

void Tqe_NPCManager::LoadFromScene() {
  const std::uint8_t kind = NpcSceneKind();
  if (kind == kNpcSceneZone || kind == kNpcSceneHome) return;
  const auto& countHook = TheNpcHooks().placementCount;
  const std::int32_t records = countHook ? countHook() : 0;
  const std::int32_t cell = NpcCellSize();
  const std::int32_t m = NpcOwnMap();
  if (m >= 17216 && m <= 17235) EventNpcIds.fill(0);
  const auto& eventText = TheNpcHooks().eventText;
  for (std::int32_t entry = 0; entry < records; ++entry) {
    const std::optional<NpcPlacement> found = NpcPlacementAt(entry);
    if (!found) continue;
    const NpcPlacement& record = *found;
    Tqe_NPC* npc = NpcAt(AddNPC(record.Number, record.Id, record.Name));
    if (!npc) continue;
    PlaceFromRecord(*npc, record, cell);
    npc->FindCounterSlot(npc->X, npc->Y, npc->Id);
    npc->ApplyVisibilityRules();
    ShoutIndex = 0;
    npc->ShoutTextId = record.ShoutTextId;
    if (record.ShoutTextId != 0 && eventText) {
      npc->ShoutText = eventText(record.ShoutTextId);
      npc->ShoutTime = FrameClock;
      for (int k = 0; k < Tqe_NPC::kShoutLines; ++k)
        npc->ShoutLines[static_cast<std::size_t>(k)] = eventText(record.ShoutTextId + k);
    }
    ApplyLoadRules(*npc, m);
  }
  if (const auto& locate = TheNpcHooks().locateEventNpcs) {
    if (m == 15195) locate(2);
    else if (m >= 15462 && m <= 15468) locate(1);
  }
}

void Tqe_NPCManager::ApplyLoadRules(Tqe_NPC& npc, std::int32_t m) {
  const NpcHooks& hooks = TheNpcHooks();
  constexpr std::uint16_t kMatchEnvoy = 39003, kExchanger = 39007;
  const bool fourth = hooks.fourthEdition && hooks.fourthEdition();
  const bool namesHere = fourth ? m == 8000 : m == 8206;
  if (namesHere && npc.Id == kMatchEnvoy && (!fourth || npc.Number == 200)) npc.Name = Bytes("对对碰特使"_gbk);
  if (namesHere && npc.Id == kExchanger && (!fourth || npc.Number == 199)) npc.Name = Bytes("兑换商人"_gbk);

  if (m >= 17216 && m <= 17235 && npc.Id >= 60777 && npc.Id <= 60781) {
    const bool firstSet = EventNpcIds[0] != 0;
    static constexpr std::array<int, 5> kSlot = {1, 3, 4, 5, 7};
    int slot = kSlot[static_cast<std::size_t>(npc.Id - 60777)];
    if (firstSet && (npc.Id == 60777 || npc.Id == 60780 || npc.Id == 60781)) ++slot;
    EventNpcIds[static_cast<std::size_t>(slot - 1)] = npc.Id;
    if (!(hooks.eventFlag && hooks.eventFlag(slot))) npc.SetActive(0);
  }

  constexpr std::uint16_t kFlagNpc = 41288;
  if (npc.Id == kFlagNpc && m == 2800) {
    struct Gate {
      std::uint16_t number;
      int gate;
      std::uint16_t held, contested;
    };
    static constexpr std::array<Gate, 3> kGates = {{{36, 3, 41390, 41387}, {38, 1, 41388, 41385}, {39, 2, 41389, 41386}}};
    for (const Gate& g : kGates) {
      if (npc.Number != g.number) continue;
      const std::uint8_t state = hooks.gateState ? hooks.gateState(g.gate) : 0;
      if (state == 2) npc.AlternativeFigure = g.held;
      else if (state == 1) npc.AlternativeFigure = g.contested;
      if (hooks.showSceneFigure) hooks.showSceneFigure(npc.AlternativeFigure, npc.X, npc.Y);
    }
  }
  if (npc.Id == kFlagNpc && (m == 2800 || m == 1300 || m == 3300 || m == 8100) &&
      (npc.Number == 13 || npc.Number == 14 || npc.Number == 37)) {
    const std::uint8_t rank = hooks.unionRank ? hooks.unionRank() : 0;
    if (rank == 2) npc.AlternativeFigure = 41390;
    else if (rank == 1) npc.AlternativeFigure = 41387;
    if (hooks.keepUnionFlag) hooks.keepUnionFlag(npc.X, npc.Y, npc.AlternativeFigure);
    if (npc.AlternativeFigure != 0 && hooks.showSceneFigure) hooks.showSceneFigure(npc.AlternativeFigure, npc.X, npc.Y);
  }

  if (hooks.isEventFourMap && hooks.isEventFourMap() && TakesEventDisguise(npc.Id, npc.AlternativeFigure))
    npc.AlternativeFigure = NewEventDisguise();
}

bool TakesEventDisguise(std::uint16_t kind, std::int32_t look) {
  return look / 1000 != 41 && !(kind >= 55001 && kind <= 55004);
}

std::uint16_t NewEventDisguise() { return static_cast<std::uint16_t>(10664 + NpcRandom(4)); }

bool IsShuffledEventNpc(int kind, std::uint16_t id) {
  return (kind == 1 && id == 41231) || (kind == 2 && (id == 41073 || id == 41074));
}

void Tqe_NPCManager::AddFromSceneObject(int recordIndex) {
  const std::optional<NpcPlacement> found = NpcPlacementAt(recordIndex);
  if (!found) return;
  const NpcPlacement& record = *found;
  Tqe_NPC* npc = NpcAt(AddNPC(record.Number, record.Id, record.Name));
  if (!npc) return;
  PlaceFromRecord(*npc, record, NpcCellSize());
  npc->ApplyVisibilityRules();
}

int Tqe_NPCManager::NthOfId(std::uint16_t id, int n) const {
  for (int i = 0; i < used_; ++i)
    if (const Tqe_NPC* npc = NpcAt(i); npc && npc->Id == id && --n == 0) return i;
  return -1;
}

int Tqe_NPCManager::IndexOfIdNumber(std::uint16_t id, std::int32_t number) const {
  for (int i = 0; i < used_; ++i)
    if (const Tqe_NPC* npc = NpcAt(i); npc && npc->Id == id && (number == -1 || npc->Number == number)) return i;
  return -1;
}

int Tqe_NPCManager::IndexOfIdAtHome(std::uint16_t id, std::int32_t homeX, std::int32_t homeY) const {
  for (int i = 0; i < used_; ++i)
    if (const Tqe_NPC* npc = NpcAt(i); npc && npc->Id == id && npc->HomeX == homeX && npc->HomeY == homeY) return i;
  return -1;
}

void Tqe_NPCManager::CloneOrRemove(std::uint16_t id, std::int32_t x, std::int32_t y, int mode) {
  if (mode == 1) {
    const Tqe_NPC* source = NpcAt(IndexOfIdNumber(id, -1));
    if (!source) return;
    ++CloneCount;
    Tqe_NPC* clone = NpcAt(AddNPC(source->Number, source->Id, source->Name));
    if (!clone) return;
    clone->X = clone->StartX = clone->HomeX = clone->PatrolX = clone->DestX = x;
    clone->Y = clone->StartY = clone->HomeY = clone->PatrolY = clone->DestY = y;
    clone->Facing = source->Facing;
    clone->MotionKind = source->MotionKind;
    clone->WindowStart = source->WindowStart;
    clone->WindowEnd = source->WindowEnd;
    clone->SetActive(1);
  } else if (mode == 2) {
    const int slot = IndexOfIdAtHome(id, x, y);
    if (slot < 0) return;
    RemoveAt(slot);
    --CloneCount;
  }
}

void Tqe_NPCManager::ApplyZoneFlagFigures(const std::array<std::uint8_t, 3>& zoneStates) {
  constexpr std::uint16_t kFlagNpc = 41288, kNoOwner = 41378;
  struct Zone {
    std::int32_t number;
    std::uint16_t held, contested;
  };
  static constexpr std::array<Zone, 3> kZones = {{{38, 41388, 41385}, {39, 41389, 41386}, {36, 41390, 41387}}};
  for (std::size_t z = 0; z < kZones.size(); ++z) {
    const std::uint16_t figure = zoneStates[z] == 2 ? kZones[z].held : zoneStates[z] == 1 ? kZones[z].contested : kNoOwner;
    if (Tqe_NPC* npc = NpcAt(IndexOfIdNumber(kFlagNpc, kZones[z].number)); npc && figure != 0) npc->AlternativeFigure = figure;
  }
}

void Tqe_NPCManager::ApplyUnionFlagFigure(std::uint8_t unionState, std::uint16_t& storedFigure) {
  constexpr std::uint16_t kFlagNpc = 41288, kNoOwner = 41378;
  Tqe_NPC* npc = NpcAt(IndexOfIdNumber(kFlagNpc, 37));
  if (unionState == 2 || unionState == 1) {
    storedFigure = unionState == 2 ? 41390 : 41387;
    if (npc) npc->AlternativeFigure = storedFigure;
    return;
  }
  if (storedFigure != 0 && npc) npc->AlternativeFigure = kNoOwner;
  storedFigure = 0;
}

}  // namespace xv
