// Tqe_Player and Tqe_PlayerManager: the players the server has told the client about, found by
// id. Every man on the map reads its name, nickname and codes from the entry of its id.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/characters/slot_table.h"

namespace xv {

class Tqe_Player {
 public:
  static constexpr std::size_t kNameRoom = 16;
  static constexpr std::size_t kFactionRoom = 8;
  static constexpr std::size_t kOrgRoom = 20;

  explicit Tqe_Player(std::int32_t id = 0) : Id(id) {}

  const Bytes& GetName() const { return Name; }
  // The setters keep at most their field's room.
  void SetName(std::string_view name);
  void SetNickname(std::string_view nickname);
  const Bytes& GetFactionName() const { return FactionName; }
  void SetFactionName(std::string_view name);
  const Bytes& GetFactionTitle() const { return FactionTitle; }
  void SetFactionTitle(std::string_view title);
  void SetOrgName(std::string_view name);
  // The name with every double-byte pair A1 40 shown as A1 B7 (broadcast notices).
  Bytes GetNoticeName() const;

  // One player record cut off the front of `record`: name (cleaned), nickname, appearance,
  // profession, faction, guild and party ids, and the cached faction and guild names. A record
  // cut short raises RangeError and changes nothing.
  void ReadFromServer(Bytes& record);

  std::int32_t Id = 0;
  Bytes Name;
  Bytes Nickname;
  std::uint16_t FactionId = 0;
  Bytes FactionName;
  Bytes FactionTitle;
  std::uint16_t OrgId = 0;
  Bytes OrgName;
  std::uint16_t PartyId = 0;
  std::uint8_t Appearance = 0;
  std::uint8_t Profession = 0;
  std::uint32_t MaxQi = 100;
  std::uint8_t Marked = 0;
  std::uint8_t HasKid = 0;
  // The title the title message (150) gives the player: its values 4..10 have a picture drawn
  // over his man, the others none.
  std::uint16_t TitlePicture = 0;
  Bytes Tag;
  std::uint8_t EventFlagA = 0;
  std::uint8_t EventFlagB = 0;
  // The player's server as the event message last named it (at most 15 bytes).
  Bytes ServerName;
  // The transformation line's marks shown for the player: meridians opened, third turn done.
  std::uint8_t MeridianMark = 0;
  std::uint8_t ThirdTurnMark = 0;
  // The mark byte of messages 50 and 167: its values 4..7 are a mark his figure shows in turn
  // with its status marks.
  std::uint8_t MarkByte = 0;
  // The values of the own character's current mercenary, mirrored here for the player lists.
  struct MercenaryValues {
    std::uint16_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t Qi = 0;
    std::int32_t MaxQi = 0;
    std::uint8_t Mode = 0;
  } Mercenary;
};

class Tqe_PlayerManager {
 public:
  static constexpr int kSlots = 2800;
  static constexpr std::size_t kFactionTitleRecord = 13;

  Tqe_PlayerManager() : entries_(kSlots) {}

  // The lowest slot below Top holding this id, or -1.
  int IndexOfId(std::int32_t id) const;
  // The lowest slot whose name equals `name` with single-byte letters upper-cased, or -1.
  int IndexOfName(std::string_view name) const;
  // None for an index outside 0..Top-1 or an empty slot.
  Tqe_Player* PlayerAt(int index) const { return entries_.At(index); }
  // A new entry with only the id, in the first empty slot below Top or at Top; it does not look
  // for an entry of the id already held. -1 when all 2800 slots are taken.
  int AddPlayer(std::int32_t id);
  // The entry of the slot reads its record from the front of `record`; an empty slot leaves it.
  void ReadPlayerAt(int index, Bytes& record);
  // Frees the entry of the id (nothing when none); the message window hears that the friend
  // went off line, and the player's child (id + 30000000) leaves the children and kid tables.
  void RemovePlayer(std::int32_t id);

  void ClearOrg(std::uint16_t orgId);
  void MoveOrg(std::uint16_t oldId, std::uint16_t newId);
  void LeaveFaction(std::int32_t playerId, std::uint16_t factionId);
  // Two bytes skipped, then 13-byte records (id, title length, 8 title bytes); a record cut
  // short ends the list.
  void ReadFactionTitles(std::string_view list);
  void MarkPlayers(std::span<const std::int32_t> ids);
  void UnmarkPlayers(std::span<const std::int32_t> ids);
  void ShowMarkIfMarked(std::int32_t id) const;

  int Count() const { return entries_.Count(); }
  int Top() const { return entries_.Top(); }

  std::int32_t HighlightId = 0;
  // The server name the event message gave last; the chat compares a speaker's with it.
  Bytes ServerName;
  // The two roaming event NPCs (kinds 60234 and 60235) where the server last placed them; all
  // zero while a slot is empty.
  struct RoamingNpcSlot {
    std::uint16_t Kind = 0;
    std::int32_t Map = 0, X = 0, Y = 0;
  };
  std::array<RoamingNpcSlot, 2> RoamingNpcs{};
  // The roaming event NPCs 59000..59024 where the server last placed them (59000..59004 at
  // 0..4, 59011..59024 at 5..18), and the presence flags of the NPCs 59004..59010 (slot 0..6;
  // the server switches 59005..59010).
  static constexpr std::size_t kRoamingListSize = 19;
  std::array<RoamingNpcSlot, kRoamingListSize> RoamingList{};
  std::array<std::uint8_t, 7> NpcPresence{};
  // The entry of a roaming NPC id in RoamingList (any other id: entry 0).
  static std::size_t RoamingEntryOf(std::int32_t npcId);

  // The world-wide lists of marked players that the figure drawing reads (player ids): the
  // holders of the three titles, the men exempt from title marks, the four special figures,
  // marked lists A and B and C (the ids of A that are also in B), the first title holder while
  // he shows his disguise with his remembered profession, and the self-made arts' first master.
  static constexpr std::size_t kMarkedRoom = 256;
  std::array<std::int32_t, 3> TitleHolders{};
  std::array<std::int32_t, 3> ExemptList{};
  std::array<std::int32_t, 4> FigureList{};
  std::vector<std::int32_t> MarkedA, MarkedB, MarkedC;
  std::int32_t DisguisedHolder = 0;
  std::uint8_t DisguisedProfession = 0;
  std::int32_t SelfMadeMaster = 0;
  // The war god's player id (0 none): its name line carries the war god's title.
  std::int32_t WarGod = 0;

 private:
  SlotTable<Tqe_Player> entries_;
  IdIndex ids_;
};

// The world's player table: made by the scene controller's world creation, freed with it.
Tqe_PlayerManager* PlayerManager();
Tqe_PlayerManager& CreatePlayerManager();
void DestroyPlayerManager();

}  // namespace xv
