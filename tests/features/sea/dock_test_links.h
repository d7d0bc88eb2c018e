// The dock's links as recording fakes beside the sea links: a bag of item counts, life skills,
// the pending value, the scene kind, the prompts (their questions and the answers kept to be
// given), the windows made modal, and the nearby characters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "features/sea/dock_links.h"
#include "features/sea/sea_test_links.h"
#include "features/sea/ship_files.h"

namespace xv::test {

class DockTestLinks : public SeaTestLinks {
 public:
  DockTestLinks() {
    ResetDockLinks();
    DockLinks& l = TheDockLinks();
    l.ownName = [this] { return ownName; };
    l.holdsAtLeast = [this](std::uint16_t item, int count) { return bag[item] >= count; };
    l.removeItem = [this](std::uint16_t item, std::uint8_t, std::uint8_t state) {
      if (state != 0 || bag[item] <= 0) return false;
      --bag[item];
      return true;
    };
    l.lifeSkill = [this](int skill) { return skills[skill]; };
    l.itemName = [](std::uint16_t item) { return "item" + std::to_string(item); };
    l.pendingValue = [this] { return pending; };
    l.setPendingValue = [this](std::int32_t v) { pending = v; };
    l.setSceneKind = [this](std::uint8_t kind) { sceneKind = kind; };
    TheSeaLinks().sceneKind = [this] { return sceneKind; };
    l.debugFlag = [this] { return debug; };
    l.setModal = [this](Tqe_GrBasic* w, bool on) { modal = on ? w : (modal == w ? nullptr : modal); };
    l.queueFree = [this](std::unique_ptr<Tqe_GrBasic> w) { freed.push_back(std::move(w)); };
    l.askText = [this](std::string_view prompt, std::function<void(bool, const Bytes&)> answer) {
      prompts.emplace_back(prompt);
      textAnswer = std::move(answer);
    };
    l.askNumber = [this](std::string_view prompt, std::function<void(bool, std::int32_t)> answer) {
      prompts.emplace_back(prompt);
      numberAnswer = std::move(answer);
    };
    l.visibleManIds = [this] { return nearby; };
    l.pickedMan = [this] { return picked; };
    TheSeaLinks().ownMoney = [this] { return money; };
    TheSeaLinks().setOwnMoney = [this](std::uint32_t m) { money = m; };
    TheSeaLinks().showControlBar = [this](bool shown) { controlBar = shown; };
  }
  ~DockTestLinks() {
    FreeShipWindows();
    freed.clear();
    ResetDockLinks();
  }

  std::vector<Bytes> Notes() {
    std::vector<Bytes> n = std::move(notes);
    notes.clear();
    return n;
  }

  Bytes ownName = "captain";
  std::map<std::uint16_t, int> bag;
  std::map<int, std::uint8_t> skills;
  std::optional<std::int32_t> pending;
  std::uint8_t sceneKind = 1;
  bool debug = false, controlBar = true;
  std::uint32_t money = 0;
  Tqe_GrBasic* modal = nullptr;
  std::vector<std::unique_ptr<Tqe_GrBasic>> freed;
  std::vector<Bytes> prompts;
  std::function<void(bool, const Bytes&)> textAnswer;
  std::function<void(bool, std::int32_t)> numberAnswer;
  std::vector<std::int32_t> nearby;
  std::optional<PickedMan> picked;
};

// A ship item record of the key with a name, kind and durability.
inline ShipItemRecord Part(std::uint8_t key, std::uint8_t kind, std::uint8_t durability = 50, std::string name = "") {
  ShipItemRecord r;
  r.ItemId = key;
  r.Placement = kind;
  r.Durability = durability;
  r.Name = name.empty() ? "part" + std::to_string(key) : name;
  return r;
}

}  // namespace xv::test
