/*
 * Walks the rows one by one, looks each character up on the map, sets its mark flags and forwards
 * what the battle needs through the ports that are set.
 */
#include "messages/character_states.h"

#include "core/body_cursor.h"
#include "core/errors.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

constexpr std::uint8_t kOwnHidden = 3, kFirstMarkKind = 4, kLastMarkKind = 10;

}  // namespace

CharacterStatePorts& CharacterStatePortSet() {
  static CharacterStatePorts ports;
  return ports;
}

void HandleCharacterStates(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const Tqe_ManManager* men = ManManager();
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    // The throw ends the message, but the rows before this one have already taken effect.
    if (id < 0) throw RangeError("message 185/29: a negative character id");
    const std::uint8_t kind = in.Byte();
    const std::uint8_t value = in.Byte();
    Tqe_Man* man = WorldManOfId(id);
    if (man == nullptr) continue;
    const bool on = value == 1;
    const bool own = men != nullptr && men->OwnMan == man;
    const CharacterStatePorts& ports = CharacterStatePortSet();
    if (kind == 1) man->MarkOverride1 = on;
    if (kind == 2) man->MarkOverride2 = on;
    if (kind == kOwnHidden) {
      if (!own) man->HideBody = on;
      if (ports.setFighterHidden) ports.setFighterHidden(id, value);
    }
    // Kinds 4 to 10 fill ExtraMarks 0 to 6 and reach the battle as states 21 to 27: kind 6 sets
    // ExtraMarks[2] and sends 23. The own character gets the mark but is not forwarded.
    if (kind >= kFirstMarkKind && kind <= kLastMarkKind) {
      man->ExtraMarks[static_cast<std::size_t>(kind - kFirstMarkKind)] = on;
      if (!own && ports.setFighterStatus) ports.setFighterStatus(id, value, kind + 17);
    }
  }
}

}  // namespace xv
