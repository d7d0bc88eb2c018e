// What the scene's effect interpreter reaches outside the world layer: the talk window that the
// windows layer builds with the world stage, the effect kinds that later subsystems carry out,
// and the services of the other features.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/events/vex_event_records.h"

namespace xv {

class Tqe_NPC;

// The talk window as the scene's effects use it; its owner registers it while it exists.
class EffectTalkWindow {
 public:
  virtual ~EffectTalkWindow() = default;
  virtual void Clear() = 0;
  virtual void SetTitle(std::string_view text) = 0;
  // None: the partner's figure is unknown (no portrait).
  virtual void SetNpc(const Tqe_NPC* npc) = 0;
  virtual void SetFirstLine(std::string_view text) = 0;
  virtual Bytes FirstLine() const = 0;
  virtual void SetSpeakerMode(bool on) = 0;
  // Shown modally; at most 64 entries are kept.
  virtual void ShowEntries(const std::vector<Bytes>& texts) = 0;
  // One speaker (an NPC id, 0 the own character) per text; at least one entry.
  virtual void ShowDialogue(const std::vector<std::int32_t>& speakers, const std::vector<Bytes>& texts) = 0;
  // At most six choices are kept.
  virtual void SetChoices(const std::vector<Bytes>& texts) = 0;
  virtual void ShowThen(std::function<void(std::int32_t choice)> continuation) = 0;
};
void SetEffectTalkWindow(EffectTalkWindow* window);
EffectTalkWindow* EffectTalk();

// The effect kinds whose owners lie above the world (shops, arts, mini-games, services, practice,
// dice): each handler starts its effect and ends it with FinishEffect(serial), at once or later.
// A kind without a handler ends at once with a log line.
using EffectKindHandler = std::function<void(TVex_Effect& effect, const EventActor& npc, std::uint32_t serial)>;
void RegisterEffectKind(std::uint8_t kind, EffectKindHandler handler);
void ClearEffectKinds();
// The kinds that go through the registry.
bool IsRegisteredEffectKind(std::uint8_t kind);

// Where leaving a house puts the player: the outdoor map, the anchor of the house's parcel and the
// house's facing.
struct HouseExit {
  std::uint16_t map = 0;
  std::int32_t x = 0, y = 0;
  std::uint8_t direction = 0;
};

// What the portal and the scripted battle read of other features; unset ports answer
// "no", 0 or none.
struct SceneEffectPorts {
  // The porter service: hired, and its cancelling (flag and value cleared, the server told).
  std::function<bool()> porterHired;
  std::function<void()> cancelPorter;
  std::function<bool()> petCarried;
  std::function<bool()> mercenaryFollows;
  // The battle controller's siege flag of an organisation hall slot (1..8).
  std::function<bool(std::int32_t slot)> hallSiege;
  // The weather manager's part of a portal: the target's weather set up.
  std::function<void(std::uint16_t target)> portalWeather;
  // The home handle lists the player home's map as open.
  std::function<bool(std::int32_t mapId)> homeMapOpen;
  // The leave-home service's way out of the house floor it is used on; none where the floor has
  // no exit.
  std::function<std::optional<HouseExit>(std::uint16_t floorMap)> houseExit;
  // The faction manager's contest sign-up flag.
  std::function<bool()> contestSignUp;
  // The scripted battle's start for the effect and the battle object's slot (0 none), in the
  // battle layer.
  std::function<void(std::int32_t effectIndex, std::int32_t objectSlot)> startScriptedBattle;
  // A horse left at the stable before another region (the mount given up first when ridden),
  // and the sea-zone command of the ship's hall holder boarding.
  std::function<void(bool riding)> stableHorse;
  std::function<void()> seaZoneCommand;
  // The own man's martial-art effect pictures loaded.
  std::function<void()> loadArtPictures;
  // The command window's pending talk item (58204): its byte, the item then cleared; none
  // while another item or none is pending.
  std::function<std::optional<std::uint8_t>()> takePendingTalkItem;
  // The character firework of a text-firework slot (1..10) made and started with its style
  // (1..6); it frees its slot with Tqe_SceneCtrl::FreeTextFirework when it has burnt out.
  std::function<void(std::int32_t slot, std::int32_t x, std::int32_t y, std::int32_t style, std::string_view text)>
      launchTextFirework;
  // The boat manager exists (a ship is out at sea).
  std::function<bool()> boatOut;
  // A trap of a type at a map point (service 47 of kind 27): true when it was made.
  std::function<bool(std::int32_t type, std::int32_t x, std::int32_t y)> startTrap;
};
SceneEffectPorts& SceneEffectPortSet();
void ResetSceneEffectPorts();

// The level of the first learnt art of the id, -1 when none is learnt.
std::int32_t OwnArtLevel(std::int32_t artId);
// Mode 1: every id is held; mode 2: at least one is; any other mode: false.
bool HoldsItems(std::span<const std::uint16_t> ids, int mode);

// The NPC queued with an effect: the NPC of the actor's object number, none for a trigger zone.
Tqe_NPC* EffectNpc(const EventActor& actor);

// A notice line (colour 0) of a refusal; the once form only unless that very text is still
// waiting on the message window's line.
void ShowNotice(std::string_view text);
void ShowNoticeOnce(std::string_view text);

// The portal's pixel point of a map cell: 48-pixel cells on the tile maps, 20 elsewhere.
std::int32_t PortalPixel(std::uint16_t mapId, std::int32_t cell);

}  // namespace xv
