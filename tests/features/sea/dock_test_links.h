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
#include "ui/qe_gr_basic.h"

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

// A paint pass with the mouse at a chosen point.
struct FixedMouse final : PaintHandler {
  std::int32_t x = 0, y = 0;
  std::int32_t PaintMouseX() const override { return x; }
  std::int32_t PaintMouseY() const override { return y; }
  void ClaimHit(HitObject*) override {}
};

// A text the dock's links drew: where, on which background, in which colour.
struct DrawnText {
  Bytes text;
  std::int32_t x, y;
  std::uint16_t back, colour;
  bool operator==(const DrawnText&) const = default;
};

// From now on the dock's texts go into the list returned (until the links are reset).
inline std::vector<DrawnText>& RecordDockTexts() {
  static std::vector<DrawnText> drawn;
  drawn.clear();
  TheDockLinks().drawText = [](std::string_view text, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                               std::uint16_t back, std::uint16_t colour, bool) { drawn.push_back({Bytes(text), x, y, back, colour}); };
  return drawn;
}

// The texts a window's paint pass draws with the mouse at (x, y).
template <class Window>
std::vector<DrawnText> TextsPaintedAt(Window& window, std::int32_t x, std::int32_t y) {
  std::vector<DrawnText>& drawn = RecordDockTexts();
  FixedMouse mouse;
  mouse.x = x;
  mouse.y = y;
  window.PaintAndHitTest(mouse);
  return drawn;
}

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
