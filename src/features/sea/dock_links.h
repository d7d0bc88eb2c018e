// What the shipyard, the dock and the departure windows reach beyond the sea links: the own
// character's bag, life skills, name and followers, the command menu's pending value, the scene
// kind, the window manager, the shared prompts and the game clock. The dock wiring fills them
// from the running game; tests fill them with recording fakes. An empty link does nothing (or
// answers "no", 0, the empty text).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class Tqe_Form;
class Tqe_GrBasic;

// A character the invitation cursor picked, as its refusals need it.
struct PickedMan {
  std::int32_t Id = 0;
  bool InParty = false, PetOut = false, Mercenary = false, Escort = false, Horse = false;
  std::uint16_t Profession = 0;
};

struct GameClockParts {
  int Month = 0, Day = 0, Hour = 0, Quarter = 0;  // indexes from 0
};

struct DockLinks {
  std::function<Bytes()> ownName;
  // The own character holds at least `count` of the item (carried and worn).
  std::function<bool(std::uint16_t itemId, int count)> holdsAtLeast;
  // One item of the id taken out of the bag (value 0, sub-value `sub`, in the state); false when
  // no such entry was there.
  std::function<bool(std::uint16_t itemId, std::uint8_t sub, std::uint8_t state)> removeItem;
  std::function<std::uint8_t(int skill)> lifeSkill;  // 1..11
  std::function<Bytes(std::uint16_t itemId)> itemName;
  // The own character's followers and party, for the harbour's refusals.
  std::function<bool()> ownPet, ownMercenary, ownEscortGoods, ownHorse, ownInParty;
  std::function<std::uint16_t()> ownProfession;
  // The command menu's pending value, read and written only under the shipyard's own name
  // (none while another feature holds it).
  std::function<std::optional<std::int32_t>()> pendingValue;
  std::function<void(std::int32_t value)> setPendingValue;
  std::function<void(std::uint8_t kind)> setSceneKind;
  std::function<bool()> debugFlag;
  std::function<bool()> simplified;
  // The window manager: a window added or removed, made modal (or not), focused; a window
  // queued to be freed after the frame's handlers.
  std::function<void(Tqe_GrBasic& window, bool add)> registerWindow;
  std::function<void(Tqe_GrBasic* window, bool modal)> setModal;
  std::function<void(Tqe_GrBasic& widget)> focus;
  std::function<void(std::unique_ptr<Tqe_GrBasic> window)> queueFree;
  // The shared prompts: a text, a number (-1: not a number), the input limit of the prompt.
  std::function<void(std::string_view prompt, std::function<void(bool ok, const Bytes& text)>)> askText;
  std::function<void(std::string_view prompt, std::function<void(bool ok, std::int32_t number)>)> askNumber;
  std::function<void(int bytes)> setPromptLimit;
  std::function<bool()> lookupPromptExists;  // the family's own text-entry window
  std::function<bool(std::string_view text)> nameAllowed;
  std::function<std::vector<std::int32_t>()> visibleManIds;
  // The character the cursor's pick hit (none: no character of the player table).
  std::function<std::optional<PickedMan>()> pickedMan;
  std::function<void(std::uint8_t listCode, std::uint8_t kind)> buildServerList;
  std::function<void()> clearServiceMarker;
  std::function<GameClockParts()> gameClock;
  std::function<std::pair<std::int32_t, std::int32_t>()> sceneOffsets;
  // Text on the back surface: small glyphs (large with `large`), background 0 = none.
  std::function<void(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t lineHeight,
                     std::int32_t width, std::uint16_t back, std::uint16_t colour, bool large)>
      drawText;
};

DockLinks& TheDockLinks();
void ResetDockLinks();

namespace dock {
Bytes OwnName();
bool Holds(std::uint16_t itemId, int count);
std::uint8_t LifeSkill(int skill);
Bytes ItemName(std::uint16_t itemId);
// The pending value taken and cleared (0 when the shipyard holds none).
std::int32_t TakePendingValue();
// The shipyard's two uses of the pending value: the ship type a new ship will have, and the
// ship (or captain) id a request is about.
void PendShipType(std::uint8_t type);
void PendAskedShip(std::int32_t id);
void Register(Tqe_GrBasic& window, bool add);
void SetModal(Tqe_GrBasic* window, bool modal);
void Focus(Tqe_GrBasic& widget);
// A closed window freed after the frame's handlers (kept until the next release without the link).
void Release(std::unique_ptr<Tqe_GrBasic> window);
void Text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t lineHeight, std::int32_t width,
          std::uint16_t back, std::uint16_t colour, bool large = false);
// A menu picture by name (-1 without the cache), drawn keyed; whole or a source rectangle.
std::int32_t Picture(std::string_view name);
void DrawPicture(std::int32_t picture, std::int32_t x, std::int32_t y);
void DrawPicturePart(std::int32_t picture, std::int32_t left, std::int32_t top, std::int32_t right,
                     std::int32_t bottom, std::int32_t x, std::int32_t y);
// The life skill names 1..11; empty outside.
Bytes LifeSkillName(int skill);
// The ship type names 1..8; empty outside.
Bytes ShipTypeName(int type);
// Decimal digits only, at least one; the number clamped into 32 bits (larger ones become
// INT32_MAX).
bool AllDigits(std::string_view text);
std::int32_t DigitsValue(std::string_view text);
}  // namespace dock

}  // namespace xv
