// Message 183's Q-pet trade sub-codes: 27 starts the trade on both clients (the owner offers the
// own pet first), 28 and 29 mirror the paying side's items and money, 30 completes it and 31
// reports confirmations and cancels.
#include <string>

#include "client/qe_gameset.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/pets/ny_pet_trade_form.h"
#include "messages/companion_message.h"
#include "messages/family_common.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kPetTradeOption = 74;
constexpr std::uint8_t kAddEntries = 1, kRemoveEntries = 2;
// Two words and two bytes: id, value, sub and one byte that is read but not used.
constexpr std::size_t kTradeRecordBytes = 6;

// Reads an unsigned DWord as signed, so values from 0x80000000 up throw instead of passing on as
// negative ids or growth.
std::int32_t TradeId(BodyCursor& in, const char* what) {
  const auto v = static_cast<std::int32_t>(in.DWord());
  if (v < 0) throw RangeError(std::string("message 183: a negative ") + what);
  return v;
}

Bytes NameOf(std::int32_t id) { return KnownPlayerName(id).value_or(Bytes()); }

std::int32_t OwnTradeId() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }

void TradeStarted(Tqe_StageCtrl&, std::string_view body) {
  const Tqe_GameSet* settings = GameSet();
  // With the option at 0 the start is dropped before the form is made, so on a first trade the
  // later sub-codes find no form.
  if (settings == nullptr || settings->Options[kPetTradeOption] == 0) return;
  BodyCursor in(body);
  const std::int32_t owner = TradeId(in, "owner id");
  const std::int32_t partner = TradeId(in, "partner id");
  PetTradeValues pet;
  // The reads follow the body's field order, which differs from the struct's: growth comes second
  // and kind last. Reordering them would shift every later value.
  pet.tameness = in.Byte();
  pet.growth = TradeId(in, "growth");
  pet.satiety = in.Byte();
  pet.fatigue = in.Byte();
  pet.learning = in.Byte();
  pet.strength = in.Byte();
  pet.stamina = in.Byte();
  pet.speed = in.Byte();
  pet.mood = in.Byte();
  pet.sickness = in.Byte();
  pet.growthPoints = in.Byte();
  pet.kind = in.Word();
  const Bytes ownerName = NameOf(owner), partnerName = NameOf(partner);
  // The form is fetched only after the whole body is read, so a negative id or growth throws
  // without touching it.
  Tny_PetTradeForm& form = PetTradeFormMadeOnce();
  // Only the owner's client offers its pet and opens as side 1; a client with any other id opens
  // as side 2.
  if (owner == OwnTradeId()) {
    form.OfferOwnPet();
    form.Open(1);
  } else {
    form.Open(2);
  }
  form.SetPet(pet, ownerName, partnerName);
}

void TradeEntries(Tqe_StageCtrl&, std::string_view body) {
  Tny_PetTradeForm* form = PetTradeForm();
  if (form == nullptr) return;
  BodyCursor in(body);
  // Read to move the cursor to the mode byte; the id itself isn't used.
  TradeId(in, "player id");
  const std::uint8_t mode = in.Byte();
  while (in.Remaining() > 0) {
    // Records are applied as they are read: with 13 bytes left, two take effect and the last byte
    // throws. An unknown mode still consumes its records but changes nothing.
    if (in.Remaining() < kTradeRecordBytes) throw RangeError("message 183/28: a record cut short");
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t sub = in.Byte();
    in.Byte();
    if (mode == kAddEntries) form->AddEntry(id, value, sub);
    else if (mode == kRemoveEntries) form->RemoveEntry(id, value, sub);
  }
}

void TradeMoney(Tqe_StageCtrl&, std::string_view body) {
  Tny_PetTradeForm* form = PetTradeForm();
  if (form == nullptr) return;
  BodyCursor in(body);
  TradeId(in, "player id");
  form->SetMoney(in.DWord());
}

void TradeDone(Tqe_StageCtrl&, std::string_view) {
  if (Tny_PetTradeForm* form = PetTradeForm()) {
    form->Conclude();
    form->Close();
  }
  Notice("完成Q宝交易!"_gbk, 2);
}

void TradeState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t state = in.Byte();
  // Only states 0 to 3 carry an id; reading one for state 4 would run past a body that holds just
  // the state byte.
  const std::int32_t id = state <= 3 ? static_cast<std::int32_t>(in.DWord()) : 0;
  Tny_PetTradeForm* form = PetTradeForm();
  switch (state) {
    case 0:
      if (form != nullptr) {
        form->Cancel();
        form->Close();
      }
      return Notice("交易取消"_gbk);
    case 1:
      // The own confirmation coming back is ignored; the other player's turns Editing off until a
      // state 3 turns it on again.
      if (form == nullptr || id == OwnTradeId()) return;
      form->Editing = false;
      return Notice(NameOf(id) + Bytes("已经确认交易"_gbk));
    case 2:
      if (form != nullptr) form->Cancel();
      return Notice("Server取消交易"_gbk);
    case 3:
      if (form == nullptr) return;
      form->Editing = true;
      return Notice(NameOf(id) + Bytes("已经取消交易"_gbk));
    case 4: return Notice("对方可拥有的Q宝数量已满,无法进行Q宝交易"_gbk);
    default: return;
  }
}

}  // namespace

void RegisterPetTradeRows() {
  SubCodeRouter& router = CompanionRouter();
  router.Register(27, TradeStarted);
  router.Register(28, TradeEntries);
  router.Register(29, TradeMoney);
  router.Register(30, TradeDone);
  router.Register(31, TradeState);
  // Reading the flag also clears it, so one trade answers true at most once until InTrade is set
  // again.
  CompanionPortSet().takePetTradeFlag = [] {
    Tny_PetTradeForm* form = PetTradeForm();
    if (form == nullptr || !form->InTrade) return false;
    form->InTrade = false;
    return true;
  };
}

}  // namespace xv
