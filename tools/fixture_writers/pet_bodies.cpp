/*
 * Builds the pet bodies from PetFields and PetItem, with the sub-code in front of the fields. The
 * same pet values appear in three layouts (slot record, current state, trade start) that differ in
 * field order and in what they leave out, so a new pet field has to be placed in each one
 * separately. Signed amounts are cast to unsigned before writing, which keeps their bits: -1 goes
 * out as 0xFFFFFFFF.
 */
#include "fixture_writers/pet_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::uint8_t kPetSlots = 22, kShownSlots = 12, kPetState = 24, kPetMoney = 39, kErrandStart = 33,
                       kErrandDone = 38;

// Five bytes per item and no count, so the items have to be the last part of a body.
void WriteItems(BodyWriter& w, const std::vector<PetItem>& items) {
  for (const PetItem& item : items) w.U16(item.id).U16(item.value).U8(item.extra);
}

}  // namespace

Bytes PetSlotsBody(const std::vector<PetFields>& pets, bool show) {
  BodyWriter w;
  // The two sub-codes share one record layout, and only this first byte tells them apart.
  w.U8(show ? kShownSlots : kPetSlots).U8(static_cast<std::uint8_t>(pets.size()));
  for (const PetFields& p : pets) {
    // A record is 50 bytes plus the name, so a 6-byte name makes 56. The length byte is needed
    // here because further fields and perhaps further pets follow the name.
    w.U8(0).U16(p.kind).U8(static_cast<std::uint8_t>(p.gbkName.size())).Raw(p.gbkName);
    w.U8(p.tameness).U32(static_cast<std::uint32_t>(p.growth)).U8(p.satiety).U8(p.fatigue).U8(p.learning);
    w.U8(p.strength).U8(p.stamina).U8(p.speed).U8(p.mood).U8(p.sickness).U8(p.growthPoints).U32(p.boardingDate);
    for (const std::int32_t exp : p.skillExps) w.U32(static_cast<std::uint32_t>(exp));
  }
  return w.Body();
}

Bytes PetStateBody(const PetFields& p) {
  BodyWriter w;
  w.U8(kPetState).U8(p.tameness).U32(static_cast<std::uint32_t>(p.growth)).U8(p.satiety).U8(p.fatigue);
  // The kind comes after the growth points here, whereas the slot record has it near the front;
  // the boarding date is not part of this body.
  w.U8(p.learning).U8(p.strength).U8(p.stamina).U8(p.speed).U8(p.mood).U8(p.sickness).U8(p.growthPoints).U16(p.kind);
  for (const std::int32_t exp : p.skillExps) w.U32(static_cast<std::uint32_t>(exp));
  // The name stands last, from offset 45, and needs no length byte because it runs to the end.
  w.Raw(p.gbkName);
  return w.Body();
}

Bytes PetItemsBody(std::uint8_t subCode, const std::vector<PetItem>& items) {
  BodyWriter w;
  w.U8(subCode);
  WriteItems(w, items);
  return w.Body();
}

Bytes PetMoneyBody(std::int32_t own, std::int32_t pet) {
  return BodyWriter().U8(kPetMoney).U32(static_cast<std::uint32_t>(own)).U32(static_cast<std::uint32_t>(pet)).Body();
}

Bytes PetErrandStartBody(std::int32_t awayMs, std::uint8_t kind) {
  return BodyWriter().U8(kErrandStart).U32(static_cast<std::uint32_t>(awayMs)).U8(kind).Body();
}

Bytes PetErrandDoneBody(std::uint8_t errand, std::int32_t petMoney, const std::vector<PetItem>& items) {
  BodyWriter w;
  // The 1 is the result byte, fixed because this writer covers only the successful errand, the
  // case in which money and items follow.
  w.U8(kErrandDone).U8(errand).U8(1).U32(static_cast<std::uint32_t>(petMoney));
  WriteItems(w, items);
  return w.Body();
}

Bytes PetTripBody(std::uint8_t subCode, std::int32_t characterId, std::uint16_t flag) {
  return BodyWriter().U8(subCode).U32(static_cast<std::uint32_t>(characterId)).U16(flag).Body();
}

// Always 25 bytes: name, boarding date and skill values are left out, and the kind closes the
// body.
Bytes PetTradeStartBody(std::int32_t ownerId, std::int32_t partnerId, const PetFields& p) {
  BodyWriter w;
  w.U8(27).U32(static_cast<std::uint32_t>(ownerId)).U32(static_cast<std::uint32_t>(partnerId)).U8(p.tameness);
  w.U32(static_cast<std::uint32_t>(p.growth)).U8(p.satiety).U8(p.fatigue).U8(p.learning).U8(p.strength).U8(p.stamina);
  w.U8(p.speed).U8(p.mood).U8(p.sickness).U8(p.growthPoints).U16(p.kind);
  return w.Body();
}

Bytes PetTradeEntriesBody(std::int32_t playerId, std::uint8_t mode, const std::vector<PetItem>& entries) {
  BodyWriter w;
  w.U8(28).U32(static_cast<std::uint32_t>(playerId)).U8(mode);
  for (const PetItem& e : entries) w.U16(e.id).U16(e.value).U8(e.extra).U8(1);
  return w.Body();
}

Bytes PetTradeMoneyBody(std::int32_t playerId, std::uint32_t money) {
  return BodyWriter().U8(29).U32(static_cast<std::uint32_t>(playerId)).U32(money).Body();
}

Bytes PetTradeStateBody(std::uint8_t state, std::int32_t playerId) {
  BodyWriter w;
  w.U8(31).U8(state);
  // Higher states end after the state byte, 2 bytes in place of 6, and the player id passed in is
  // ignored.
  if (state <= 3) w.U32(static_cast<std::uint32_t>(playerId));
  return w.Body();
}

}  // namespace xv::fixture
