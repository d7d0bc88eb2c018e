/*
 * Applies message 172's sub-codes to riders on the map, the own role and the own pet shark, and
 * forwards arena and race news through ports. RegisterHorseSharkRows ties each sub-code to a small
 * handler, which reads its fields from the body and finds its target through accessors such as
 * RiderOnMap and PetShark. Shark changes go into one PetSharkRecord, a raw byte record read at
 * fixed offsets, and several of them then ask the window to refresh. Ports may be unset, so each
 * is tested before it is called.
 */
#include <algorithm>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "messages/family_common.h"
#include "messages/horse_shark_message.h"
#include "messages/pet_shark_record.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// The id takes 4 bytes, action, kind and length 1 each, and the fixed appearance field 10, which
// makes 17.
constexpr std::size_t kHorseRecordBytes = 17;
constexpr std::size_t kAppearanceRoom = 10;
constexpr std::uint8_t kMount = 1, kDismount = 2;
constexpr std::uint8_t kStabledKindByte = 5;
constexpr std::uint16_t kJumpAttribute = 27;
constexpr std::int32_t kSharkRaceGame = 59;

// A character the map holds; others are skipped without a word.
Tqe_Man* RiderOnMap(std::uint32_t id) {
  Tqe_ManManager* men = ManManager();
  if (men == nullptr) return nullptr;
  const int index = men->IndexOfId(static_cast<std::int32_t>(id));
  return index < 0 ? nullptr : men->ManAt(index);
}

bool IsOwnRider(const Tqe_Man* man) { return man != nullptr && ManManager() != nullptr && ManManager()->OwnMan == man; }

void SetRiderHorse(Tqe_Man& man, std::uint8_t kind, std::string_view appearance) {
  // The kind arrives one higher than AttachHorse takes it, which leaves 0 free to mean no horse: 1
  // attaches kind 0, 5 attaches kind 4.
  if (kind == 0) {
    man.RemoveHorse();
    return;
  }
  man.AttachHorse(static_cast<std::uint8_t>(kind - 1));
  if (man.Horse) man.Horse->Name = Bytes(appearance);
}

void RiderHorseAction(Tqe_Man& man, std::uint8_t action) {
  if (action == kMount) man.Mount();
  if (action == kDismount) man.Dismount();
}

void HorseAppearance(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint32_t id = in.DWord();
  // The name is whatever follows the id, with no length byte. A rider without a horse is skipped
  // rather than given one.
  if (Tqe_Man* man = RiderOnMap(id); man != nullptr && man->Horse) man->Horse->Name = Bytes(in.Rest());
}

void HorseMounting(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint32_t id = in.DWord();
  const std::uint8_t action = in.Byte();
  if (Tqe_Man* man = RiderOnMap(id)) RiderHorseAction(*man, action);
}

void OwnHorseFood(std::string_view body) {
  const std::uint16_t food = BodyCursor(body, CutField::LowBytes).Word();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->RideRecord.ValueA = food;
  Tqe_Man* own = OwnMan();
  // The food is held twice, in the role's ride record and on the character's horse, and both must
  // change together.
  if (own != nullptr && own->Horse) own->Horse->ValueA = food;
  if (food != 0) {
    // Warns below a tenth of ValueB: with ValueB at 500, food 49 gives 490 and warns, while 50
    // gives 500 and does not.
    if (static_cast<std::uint32_t>(food) * 10 < role->RideRecord.ValueB) Notice("马儿快饿死了"_gbk);
    return;
  }
  // At food 0 the horse comes off the character whatever its kind; the kind byte only picks which
  // notice is shown.
  if (own != nullptr) own->RemoveHorse();
  Notice(role->RideRecord.KindByte == kStabledKindByte ? "马儿回马厩"_gbk : "马儿死亡"_gbk);
}

void HorseGone(std::string_view body) {
  if (Tqe_Man* man = RiderOnMap(BodyCursor(body, CutField::LowBytes).DWord())) man->RemoveHorse();
}

void HorseGiven(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint32_t id = in.DWord();
  const std::uint8_t kind = in.Byte();
  if (Tqe_Man* man = RiderOnMap(id)) SetRiderHorse(*man, kind, in.Rest());
}

void HorseRecords(std::string_view body) {
  // Only whole records: a cut last one is left alone.
  for (std::size_t at = 0; at + kHorseRecordBytes <= body.size(); at += kHorseRecordBytes) {
    BodyCursor in(body.substr(at, kHorseRecordBytes));
    const std::uint32_t id = in.DWord();
    const std::uint8_t action = in.Byte(), kind = in.Byte();
    // The appearance field has a fixed width, so all 10 bytes are read below even when the name is
    // shorter. A length above 10 is cut to 10.
    const std::size_t length = std::min<std::size_t>(in.Byte(), kAppearanceRoom);
    const std::string_view appearance = in.Bytes(kAppearanceRoom).substr(0, length);
    Tqe_Man* man = RiderOnMap(id);
    if (man == nullptr) continue;
    // The horse is set before the action, so a mount applies to the horse this record brings.
    SetRiderHorse(*man, kind, appearance);
    RiderHorseAction(*man, action);
  }
}

void HorseJump(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint32_t id = in.DWord();
  const std::uint16_t sx = in.Word(), sy = in.Word(), ex = in.Word(), ey = in.Word();
  Tqe_Man* man = RiderOnMap(id);
  if (man == nullptr) return;
  // The value is sent for the own character only.
  const bool own = IsOwnRider(man);
  const std::uint32_t value = own ? in.DWord() : 0;
  man->JumpTo(sx, sy, ex, ey);
  if (own)
    if (Tqe_Role* role = Role()) role->SetAttribute(kJumpAttribute, value);
}

void RefreshSharkWindow() {
  if (const auto& refresh = SharkMessagePortSet().refreshSharkWindow) refresh();
}

// 15 and 19: the training value (its rise noted), a daily count and the free points.
void SharkTraining(std::string_view body, bool games) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint16_t training = in.Word();
  const std::uint8_t today = in.Byte(), points = in.Byte();
  PetSharkRecord& shark = PetShark();
  // The rise has to be worked out before SetTraining replaces the old value: 120 followed by 135
  // shows 15.
  if (training != shark.Training())
    Notice(Bytes("训练度上升"_gbk) + std::to_string(static_cast<std::uint16_t>(training - shark.Training())));
  shark.SetTraining(training);
  // Sub-codes 15 and 19 share this layout, and the flag decides which of the two daily counts the
  // byte belongs to.
  games ? shark.SetGamesToday(today) : shark.SetTrainingsToday(today);
  shark.SetPoints(points);
  RefreshSharkWindow();
}

void SharkGone() {
  PetShark().Clear();
  if (const auto& close = SharkMessagePortSet().closeSharkWindow) close();
}

void SharkFed(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint8_t satiety = in.Byte();
  const std::string_view time = in.Bytes(8);
  PetShark().SetSatiety(satiety);
  PetShark().SetTimeBytes(PetSharkRecord::kFedTime, time);
  RefreshSharkWindow();
}

void SharkAttributes(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::string_view attributes = in.Bytes(4);
  const std::uint8_t points = in.Byte();
  for (int i = 0; i < 4; ++i) PetShark().SetAttribute(i, static_cast<std::uint8_t>(attributes[static_cast<std::size_t>(i)]));
  PetShark().SetPoints(points);
  RefreshSharkWindow();
}

bool SharkRaceRunning() {
  const auto& running = SharkMessagePortSet().raceRunning;
  // An unset port counts as no race running.
  return running && running();
}

void ToSharkArena(std::uint8_t sub, std::string_view rest) {
  // Arena news is dropped while a race runs, the opposite of the rule in ToSharkRace.
  if (SharkRaceRunning()) return;
  if (const auto& arena = SharkMessagePortSet().arenaMessage) arena(sub, rest);
}

void ToSharkRace(std::uint8_t sub, std::string_view rest) {
  const SharkMessagePorts& ports = SharkMessagePortSet();
  // Sub-code 28 starts a race: the game is opened and the arena closed before the news is passed
  // on below, so the race port hears of it after the start. Another 28 while a race runs is only
  // passed on.
  if (sub == 28 && !SharkRaceRunning()) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartMiniGame(kSharkRaceGame);
    if (ports.closeArenaForRace) ports.closeArenaForRace();
  }
  // Race news other than its start is dropped while no race runs.
  if (sub != 28 && !SharkRaceRunning()) return;
  if (ports.raceMessage) ports.raceMessage(sub, rest);
}

void SharkRowItemHanded(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  ItemKey item;
  item.id = in.Word();
  item.value = in.Word();
  item.sub = in.Byte();
  if (Tqe_Role* role = Role()) role->AddItem(item, ItemState::Ready);
}

using HorseSharkRow = void (*)(std::string_view);

}  // namespace

void RegisterHorseSharkRows() {
  SubCodeRouter& r = HorseSharkRouter();
  // The adapter drops the controller, which the rows do not use, and copies the function pointer,
  // so the stored handler does not depend on this function's locals.
  const auto row = [&r](std::uint8_t sub, HorseSharkRow handle) {
    r.Register(sub, [handle](Tqe_StageCtrl&, std::string_view body) { handle(body); });
  };
  row(2, HorseAppearance);
  row(3, HorseMounting);
  row(4, OwnHorseFood);
  row(5, HorseGone);
  row(6, HorseGiven);
  row(7, HorseRecords);
  row(10, [](std::string_view body) { Notice(Bytes("马厩中的马儿 "_gbk) + Bytes(body) + Bytes(" 老死"_gbk)); });
  row(11, HorseJump);
  row(12, [](std::string_view body) {
    Notice(Bytes("马儿正在休息，需"_gbk) + std::to_string(BodyCursor(body, CutField::LowBytes).Byte()) + Bytes("秒才能领"_gbk));
  });
  row(13, [](std::string_view body) {
    const std::uint8_t value = BodyCursor(body, CutField::LowBytes).Byte();
    if (Tqe_Role* role = Role()) role->RideRecord.Strength = value;
  });
  row(14, [](std::string_view body) { PetShark().Read(body); });
  row(15, [](std::string_view body) { SharkTraining(body, false); });
  row(16, [](std::string_view body) {
    PetShark().SetSatiety(BodyCursor(body, CutField::LowBytes).Byte());
    RefreshSharkWindow();
  });
  row(17, [](std::string_view) { SharkGone(); });
  row(21, [](std::string_view) { SharkGone(); });
  row(18, SharkFed);
  row(19, [](std::string_view body) { SharkTraining(body, true); });
  row(20, [](std::string_view body) { PetShark().SetName(body); });
  row(22, SharkAttributes);
  // These lambdas capture their sub-code, so they cannot convert to a plain HorseSharkRow pointer
  // and are registered directly. The port needs the number to tell the messages apart.
  for (const std::uint8_t sub : {23, 24, 25, 26, 27, 29, 30, 34, 35})
    r.Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) { ToSharkArena(sub, body); });
  for (const std::uint8_t sub : {28, 31, 32, 33, 36, 37})
    r.Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) { ToSharkRace(sub, body); });
  for (const std::uint8_t sub : {38, 39, 40}) {
    r.Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) {
      if (const auto& window = SharkMessagePortSet().sharkWindowMessage) window(sub, body);
    });
  }
  row(50, [](std::string_view body) {
    const auto money = static_cast<std::int32_t>(BodyCursor(body, CutField::LowBytes).DWord());
    if (Tqe_Role* role = Role()) role->TradeableMoney = money;
  });
  row(53, SharkRowItemHanded);
}

// --- the record ---

void PetSharkRecord::Read(std::string_view record) {
  // A short record is refused before a byte is copied, so the old one stays whole. Bytes beyond
  // kSize are ignored.
  if (record.size() < kSize) throw RangeError("pet shark record: " + std::to_string(record.size()) + " bytes");
  std::copy_n(record.begin(), kSize, reinterpret_cast<char*>(bytes_.data()));
}

// One nonzero byte among 17..20 is enough, so the byte order of that field does not matter here.
bool PetSharkRecord::Owned() const { return bytes_[17] != 0 || bytes_[18] != 0 || bytes_[19] != 0 || bytes_[20] != 0; }

Bytes PetSharkRecord::Name() const {
  // Read copies the length byte as the server sent it, so it is capped to the name field before
  // use.
  const std::size_t length = std::min<std::size_t>(bytes_[0], kNameRoom);
  return Bytes(reinterpret_cast<const char*>(bytes_.data()) + 1, length);
}

void PetSharkRecord::SetName(std::string_view name) {
  const std::size_t length = std::min(name.size(), kNameRoom);
  // The whole field is zeroed first, so a shorter name leaves no bytes of a longer one behind it.
  std::fill_n(bytes_.begin() + 1, kNameRoom, std::uint8_t{0});
  std::copy_n(name.begin(), length, reinterpret_cast<char*>(bytes_.data()) + 1);
  bytes_[0] = static_cast<std::uint8_t>(length);
}

// Low byte first: 44 and 1 at bytes 27 and 28 give 44 + 256 = 300. SetTraining must keep the same
// order.
std::uint16_t PetSharkRecord::Training() const { return static_cast<std::uint16_t>(bytes_[27] | bytes_[28] << 8); }

void PetSharkRecord::SetTraining(std::uint16_t v) {
  bytes_[27] = static_cast<std::uint8_t>(v & 0xFF);
  bytes_[28] = static_cast<std::uint8_t>(v >> 8);
}

void PetSharkRecord::SetTimeBytes(std::size_t at, std::string_view eight) {
  // Needs eight bytes and room for them at the offset. The time is stored as sent and not decoded
  // here.
  if (at + 8 > kSize || eight.size() < 8) throw RangeError("pet shark time");
  std::copy_n(eight.begin(), 8, reinterpret_cast<char*>(bytes_.data()) + at);
}

PetSharkRecord& PetShark() {
  static PetSharkRecord record;
  return record;
}

SharkMessagePorts& SharkMessagePortSet() {
  static SharkMessagePorts ports;
  return ports;
}

// Replacing the whole set unhooks the ports together; the shark record is left alone.
void ResetSharkMessagePorts() { SharkMessagePortSet() = {}; }

}  // namespace xv
