/*
 * Fills, searches and edits the one table of known players. AddPlayer claims a slot that holds
 * only an id, and ReadPlayerAt then fills that slot from the front of a server record. Searches by
 * id go through an index kept beside the slots, while searches by name walk the slots, so adding
 * and removing have to change both. Faction, guild and mark changes edit the entries in place. The
 * table is null before CreatePlayerManager and after DestroyPlayerManager.
 */
#include "world/characters/qe_player.h"

#include <memory>

#include "core/errors.h"
#include "core/qe_util.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_PlayerManager>& PlayerManagerInstance() {
  static std::unique_ptr<Tqe_PlayerManager> instance;
  return instance;
}

// Counts bytes, not characters: a room of 16 holds eight double-byte characters.
Bytes Cut(std::string_view text, std::size_t room) { return Bytes(text.substr(0, room)); }

// A trail byte can have the value of a small letter: in the pair B0 61 the 61 would become 41 and
// give another character, so pairs are stepped over whole.
Bytes UpperAscii(std::string_view text) {
  Bytes out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (b > 0x7F) {
      ++i;  // the trail byte of a double-byte character stays as it is
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

constexpr std::size_t kRecordCodes = 8;  // appearance, profession, faction, guild, party

}  // namespace

void Tqe_Player::SetName(std::string_view name) { Name = Cut(name, kNameRoom); }
void Tqe_Player::SetNickname(std::string_view nickname) { Nickname = Cut(nickname, kNameRoom); }
void Tqe_Player::SetFactionName(std::string_view name) { FactionName = Cut(name, kFactionRoom); }
void Tqe_Player::SetFactionTitle(std::string_view title) { FactionTitle = Cut(title, kFactionRoom); }
void Tqe_Player::SetOrgName(std::string_view name) { OrgName = Cut(name, kOrgRoom); }

Bytes Tqe_Player::GetNoticeName() const {
  Bytes out = Name;
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (static_cast<std::uint8_t>(out[i]) <= 0x7F) continue;
    if (static_cast<std::uint8_t>(out[i]) == 0xA1 && out[i + 1] == 0x40) out[i + 1] = static_cast<char>(0xB7);
    // Keeps the pairs aligned: in B0 A1 40 the A1 ends the first character and the 40 is a plain
    // @, which must not change.
    ++i;
  }
  return out;
}

void Tqe_Player::ReadFromServer(Bytes& record) {
  // The whole record is measured first: one cut short changes nothing.
  const std::string_view r = record;
  const std::size_t n = ByteAt0(r, 0);
  // The nickname's length byte sits at 1 + n, so it may be read only after this check.
  if (r.size() < 1 + n + 1) throw RangeError("player record cut short in its name");
  const std::size_t m = ByteAt0(r, 1 + n);
  const std::size_t size = 1 + n + 1 + m + kRecordCodes;
  if (r.size() < size) throw RangeError("player record cut short");
  // Only the stored name is cut to its room; the later offsets use the full n, so a longer name
  // does not shift the fields behind it.
  SetName(Tqe_ManManager::CleanName(r.substr(1, std::min(n, kNameRoom))));
  SetNickname(r.substr(2 + n, m));
  const std::string_view codes = r.substr(2 + n + m, kRecordCodes);
  Appearance = ByteAt0(codes, 0);
  Profession = ByteAt0(codes, 1);
  FactionId = WordAt(codes, 3);
  OrgId = WordAt(codes, 5);
  PartyId = WordAt(codes, 7);
  // Both names are looked up by the ids just read, so the ids have to be set first.
  SetFactionName(Tqe_ManManager::FactionNameOf(FactionId));
  SetOrgName(Tqe_ManManager::OrgNameOf(OrgId));
  // Comes last because r and codes are views into record.
  record.erase(0, size);
}

int Tqe_PlayerManager::IndexOfId(std::int32_t id) const { return ids_.Lowest(id); }

// The second range closes up behind the first: 59004 gives 4, 59011 gives 5 and 59024 gives 18,
// the last entry.
std::size_t Tqe_PlayerManager::RoamingEntryOf(std::int32_t npcId) {
  if (npcId >= 59000 && npcId <= 59004) return static_cast<std::size_t>(npcId - 59000);
  if (npcId >= 59011 && npcId <= 59024) return static_cast<std::size_t>(npcId - 59011 + 5);
  return 0;
}

int Tqe_PlayerManager::IndexOfName(std::string_view name) const {
  const Bytes wanted = UpperAscii(name);
  for (int i = 0; i < entries_.Top(); ++i) {
    const Tqe_Player* p = entries_.At(i);
    if (p && UpperAscii(p->Name) == wanted) return i;
  }
  return -1;
}

int Tqe_PlayerManager::AddPlayer(std::int32_t id) {
  const int slot = entries_.FirstFree();
  if (slot < 0) return -1;
  entries_.Put(slot, std::make_unique<Tqe_Player>(id));
  ids_.Add(id, slot);
  return slot;
}

void Tqe_PlayerManager::ReadPlayerAt(int index, Bytes& record) {
  if (Tqe_Player* p = PlayerAt(index)) p->ReadFromServer(record);
}

void Tqe_PlayerManager::RemovePlayer(std::int32_t id) {
  const int slot = IndexOfId(id);
  if (slot < 0) return;
  // Runs while the entry still exists, so the hook can still look the player up.
  if (const auto& notify = TheCharacterHooks().notifyFriendOnline) notify(id, 2);
  ids_.Remove(id, slot);
  entries_.Free(slot);
  const auto childId = ChildIdOfMan(id);
  if (!childId) return;
  if (TOds_ChildManager* children = ChildManager()) children->RemoveChild(*childId);
  if (TOds_KidManager* kids = KidManager()) kids->RemoveKid(*childId);
}

void Tqe_PlayerManager::ClearOrg(std::uint16_t orgId) {
  for (int i = 0; i < entries_.Top(); ++i)
    if (Tqe_Player* p = entries_.At(i); p && p->OrgId == orgId) p->OrgId = 0;
}

void Tqe_PlayerManager::MoveOrg(std::uint16_t oldId, std::uint16_t newId) {
  for (int i = 0; i < entries_.Top(); ++i)
    if (Tqe_Player* p = entries_.At(i); p && p->OrgId == oldId) p->OrgId = newId;
}

// The two arguments work independently, and 0 switches either off: (500, 0) clears player 500
// alone, (0, 12) clears every entry of faction 12.
void Tqe_PlayerManager::LeaveFaction(std::int32_t playerId, std::uint16_t factionId) {
  auto leave = [](Tqe_Player& p) {
    p.FactionId = 0;
    p.FactionName.clear();
    p.FactionTitle.clear();
  };
  if (playerId != 0)
    if (Tqe_Player* p = PlayerAt(IndexOfId(playerId))) leave(*p);
  if (factionId == 0) return;
  for (int i = 0; i < entries_.Top(); ++i)
    if (Tqe_Player* p = entries_.At(i); p && p->FactionId == factionId) leave(*p);
}

void Tqe_PlayerManager::ReadFactionTitles(std::string_view list) {
  constexpr std::size_t kSkipped = 2;
  if (list.size() < kSkipped) return;
  list.remove_prefix(kSkipped);
  while (list.size() >= kFactionTitleRecord) {
    const std::int32_t id = DWordOf(list);
    // The length is held to the 8 title bytes, so a larger value cannot reach into the next
    // record.
    const std::size_t n = std::min<std::size_t>(ByteAt0(list, 4), Tqe_Player::kFactionRoom);
    if (Tqe_Player* p = PlayerAt(IndexOfId(id))) p->SetFactionTitle(list.substr(5, n));
    list.remove_prefix(kFactionTitleRecord);
  }
}

// The flag stays in the entry, so ShowMarkIfMarked can start the effect again later; the effect is
// also requested for ids without an entry.
void Tqe_PlayerManager::MarkPlayers(std::span<const std::int32_t> ids) {
  for (const std::int32_t id : ids) {
    if (Tqe_Player* p = PlayerAt(IndexOfId(id))) p->Marked = 1;
    if (const Tqe_ManManager* men = ManManager()) men->StartMarkEffect(id);
  }
}

void Tqe_PlayerManager::UnmarkPlayers(std::span<const std::int32_t> ids) {
  for (const std::int32_t id : ids) {
    if (Tqe_Player* p = PlayerAt(IndexOfId(id))) p->Marked = 0;
    if (const Tqe_ManManager* men = ManManager()) men->StopMarkEffect(id);
  }
}

void Tqe_PlayerManager::ShowMarkIfMarked(std::int32_t id) const {
  const Tqe_Player* p = PlayerAt(IndexOfId(id));
  if (!p || !p->Marked) return;
  if (const Tqe_ManManager* men = ManManager()) men->StartMarkEffect(id);
}

Tqe_PlayerManager* PlayerManager() { return PlayerManagerInstance().get(); }

// Frees a table that already exists, so pointers to it or its entries must not be kept across this
// call.
Tqe_PlayerManager& CreatePlayerManager() {
  PlayerManagerInstance() = std::make_unique<Tqe_PlayerManager>();
  return *PlayerManagerInstance();
}

void DestroyPlayerManager() { PlayerManagerInstance().reset(); }

}  // namespace xv
