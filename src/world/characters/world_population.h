// The world's population tables besides the players and the characters: factions, guilds,
// parties, kids, children, NPCs, roaming monsters, walking groups, ground items, remains and sky
// lanterns, with the operations the scene calls on them each frame, at a map change and at a
// change of the game's double-hour. Each is one instance made by the scene's world creation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/characters/ground_items.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/ods_kid_manager.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_npc.h"
#include "world/characters/slot_table.h"

namespace xv {

// A faction (sect): its head, name and the officer seats of ranks 1..4.
struct Tqe_Faction {
  static constexpr std::size_t kRecordSize = 47;
  static constexpr std::size_t kNameRoom = 20;

  // The rank 1..4 of the first officer seat holding the player, -1 when none does.
  int GradeOfMember(std::int32_t playerId) const;

  std::uint16_t Id = 0;
  Bytes Name;
  std::int32_t HeadId = 0;
  std::array<std::array<std::int32_t, 2>, 4> Seats{};
};

class Tqe_FactionManager {
 public:
  static constexpr int kSlots = 700;
  // The fixed sects made with the table; those from kFirstNamedSect to kLastNamedSect are named
  // from the sect-name table.
  static constexpr std::uint16_t kFixedSects = 42;
  static constexpr std::uint16_t kFirstNamedSect = 10;
  static constexpr std::uint16_t kLastNamedSect = 37;
  Tqe_FactionManager();

  int IndexOfId(std::uint16_t id) const;
  Tqe_Faction* FactionAt(int index) const { return factions_.At(index); }
  int Count() const { return factions_.Count(); }
  int Top() const { return factions_.Top(); }
  // The first empty slot below the used ones, else a new one at the top; -1 when full.
  int AddFaction(std::uint16_t id);
  // Adds the faction and sets its id, name (20 bytes at most) and head; nothing when full.
  void SetFaction(std::int32_t headId, std::uint16_t id, std::string_view name);
  // The head's id, -1 for an unknown faction.
  std::int32_t HeadOf(std::uint16_t id) const;
  // The faction freed, its members' entries cleared of it.
  void RemoveFaction(std::uint16_t id);
  // `count` 47-byte records from the front of `records`, each renewing its faction (added when
  // unknown; passed over when the table is full); a record cut short ends the list. The players'
  // cached faction names are renewed afterwards.
  void LoadFactions(int count, std::string_view records);
  bool IsFactionHead(std::uint16_t factionId, std::int32_t manId) const;
  bool IsFactionOfficer(std::uint16_t factionId, std::int32_t manId, int rank) const;
  // Seat 1..8 (two a rank) of the man's own faction given to him; other seats do nothing.
  void SetSeat(int seat, std::int32_t manId);
  void ClearHead(std::uint16_t id);
  // Groups of (sect code, id count, ids) into the title rows; a code above 100 carries the
  // player table's crown value and ends the body, as does a code without a row. A row keeps 7
  // ids; the rest of a longer group is read over.
  void LoadTitleHolders(std::string_view body);
  // The honour title of the man (the first row holding him, its rank the column); empty when
  // none. Professions above 127 take the second line of the sects that have one.
  Bytes TitleOf(std::int32_t manId, std::uint8_t profession) const;
  bool IsFirstTitleHolder(std::uint16_t sectCode, std::int32_t manId) const;

  // Set while the own player belongs to a sect; cleared when he leaves it.
  std::uint8_t OwnSectFlag = 0;
  // The own sect standing as 191/36 and 191/10 set it: 1 while a trainee (见习生) of his sect, 1
  // once he has founded a sect, and the server's third status byte.
  std::uint8_t OwnTrainee = 0;
  std::uint8_t OwnFoundedBefore = 0;
  std::uint8_t OwnThirdStatus = 0;
  // The sects of the tournament entries, in the order of SectFlags.
  static constexpr std::array<std::uint16_t, 12> kFlaggedSects = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};
  // The index of the sect among kFlaggedSects, -1 for another.
  static int FlaggedSectIndex(std::uint16_t sectId);
  bool GlobalSectFlag = false;
  std::array<bool, kFlaggedSects.size()> SectFlags{};
  // The honour-title holders: row r belongs to sect code kTitleSects[r], column k to rank k + 1.
  static constexpr int kTitleRanks = 7;
  static constexpr std::array<std::uint16_t, 17> kTitleSects = {25, 36, 32, 26, 33, 21, 22, 10, 11,
                                                                12, 15, 19, 23, 27, 14, 13, 101};
  static int TitleRowOf(std::uint16_t sectCode);
  std::array<std::array<std::int32_t, kTitleRanks>, kTitleSects.size()> TitleHolders{};

 private:
  SlotTable<Tqe_Faction> factions_;
};

// A guild: its fifteen seats with their fixed ranks and its name.
struct Tqe_Organization {
  static constexpr int kSeats = 15;
  static constexpr std::size_t kNameRoom = 20;
  // Rank of seat k (0-based): seat 1 rank 1, seats 2..3 rank 2, 4..7 rank 3, 8..15 rank 4.
  static constexpr std::array<std::int32_t, kSeats> kSeatRanks = {1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
  // Fifteen member ids and the counted name cut off the front of `text` (the seats' ranks back to
  // the fixed ones); a record cut short raises RangeError and changes nothing.
  void LoadFromText(Bytes& text);
  // The rank of the first seat holding the member, -1 when none does.
  std::int32_t MemberRank(std::int32_t memberId) const;
  // Guilds give their members no title text.
  Bytes MemberTitle(std::int32_t /*memberId*/) const { return {}; }

  std::uint16_t Id = 0;
  Bytes Name;
  std::array<std::int32_t, kSeats> Members{};
  // Each seat's rank: the fixed ones until the organisation replies write a seat's grade.
  std::array<std::int32_t, kSeats> Ranks = kSeatRanks;
};

class Tqe_OrgManager {
 public:
  static constexpr int kSlots = 700;
  static constexpr int kPlaces = 9;
  // Loads the nine place badges from the picture cache (none without a cache).
  Tqe_OrgManager();

  int IndexOfId(std::uint16_t id) const;
  Tqe_Organization* OrgAt(int index) const { return orgs_.At(index); }
  int Count() const { return orgs_.Count(); }
  int Top() const { return orgs_.Top(); }
  int AddOrg(std::uint16_t id);
  void RemoveOrg(std::uint16_t id);
  // The rank of the own character's seat in his guild; -1 for an unknown guild or no seat.
  std::int32_t OwnMemberRank() const;
  // Body byte 2 is the count n, then the owners of places 1..n (16 bits each); places beyond
  // nine, and beyond the body, are read over.
  void LoadZoneOwners(std::string_view body);
  // How many of the nine places the guild holds.
  int PlacesHeldBy(std::uint16_t orgId) const;
  // The bid prompt's answer: a price above 0 goes out for the bid slot (0x92 2).
  void OnBidAmount(bool ok, std::int32_t price);

  // The answers of the organisation prompts and windows: each checks the typed input against
  // the player table and the own organisation, tells a refusal on the notice line and sends the
  // request. Nothing of the table changes here; the server's replies do that.
  // Full-width blanks become blanks, then both ends lose blanks and control bytes.
  static Bytes TrimName(std::string_view text);
  void OnRecommendName(bool ok, std::string_view name);
  void OnFoundName(bool ok, std::string_view name);
  void OnAbdicateName(bool ok, std::string_view name);
  void OnWithdrawAmount(bool ok, std::int32_t amount);
  void OnDonateAmount(bool ok, std::int32_t amount);
  void OnRecruitName(bool ok, std::string_view name);
  // The invitation's answer: accepted or refused, and the inviter's name.
  void OnJoinAnswer(bool accepted, std::string_view inviter);
  // The rank window's texts: the name's byte count, "@#@", the name, the rank or title.
  void OnSetRank(bool ok, std::string_view text);
  void OnGrantTitle(bool ok, std::string_view text);
  // The rules window's and the rank window's commands.
  void OnRuleCommand(bool ok, std::string_view command);
  void OnRankCommand(bool ok, std::string_view command);

  // The organisation that bears the title of the first guild under heaven.
  std::uint16_t FirstOrgId = 0;
  std::uint16_t SelectedPlace = 0;
  std::array<std::uint16_t, kPlaces> PlaceOwners{};
  // The hall slot (1..9) a bid of an NPC service is for.
  std::uint8_t BidSlot = 0;
  // Picture-cache numbers of the places' badges, -1 when missing.
  std::array<std::int32_t, kPlaces> PlaceBadges{};

 private:
  SlotTable<Tqe_Organization> orgs_;
};

// One sky lantern rising over a map: who sent it, the lantern item and its picture, the wish,
// where and since when (frame clock), and the colours of the name and the wish.
// What a lantern pass needs of the frame: the scene kind, the own man's map, the player's
// lantern setting and the frame tick.
struct LanternScene {
  std::uint8_t sceneKind = 0;
  std::uint16_t ownMapId = 0;
  bool shown = false;
  std::uint32_t now = 0;
};

// One sky lantern: rises from its launch point, hovers, drifts up out of sight and goes out when
// its lifetime has passed.
struct Tny_AirLight {
  static constexpr std::uint32_t kShadowLow = 66002, kShadowMid = 66003, kShadowHigh = 66004;

  Tny_AirLight() { Reset(); }
  void Reset();
  // Lights it at the map point; the scene kind sets its lifetime and frame interval.
  void Launch(std::string_view name, std::uint16_t kind, std::uint16_t mapId, std::uint32_t startTick, std::int32_t x,
              std::int32_t y, std::string_view wish, std::uint8_t sceneKind);
  void Update(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene);
  void DrawBody(const LanternScene& scene);
  void DrawGlow(std::int32_t x, std::int32_t y, const LanternScene& scene) const;
  void DrawShadow(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene);
  void DrawTexts(const LanternScene& scene) const;

  std::int32_t BodyX = 0, BodyY = 0;
  std::int32_t GlowX = 0, GlowY = 0;
  std::int32_t ShadowX = 0, ShadowY = 0;
  std::int32_t RiseSteps = 0;
  std::uint32_t ShadowFigure = kShadowLow;
  std::int32_t MapX = 0, MapY = 0;
  std::uint8_t Phase = 1;  // 1 rising, 2 hovering, 3 rising away
  std::uint8_t GlowKind = 1;
  std::int32_t ShadowOffset = 90;
  std::int32_t RiseLimit = 250;
  std::uint32_t Figure = 0;
  std::uint16_t MapId = 0;
  bool Active = false;
  std::uint8_t MotionKind = 1;
  std::uint8_t Frame = 0;
  std::uint8_t Direction = 0;
  Bytes Wish;
  Bytes Name;
  std::uint32_t WishColour = 0xF800;
  std::uint32_t NameColour = 0xFFE0;
  std::uint32_t StartTick = 0;
  std::uint32_t HoverStart = 0;
  std::uint32_t HoverTime = 10000;
  std::uint32_t Lifetime = 60000;
  std::uint32_t LastFrameTick = 0;
  std::uint32_t FrameInterval = 80;
};

// Every lantern of the world in a fixed table; the map view calls the three passes each frame.
class Tny_AirLightManager {
 public:
  static constexpr int kSlots = 2000;
  // The first empty slot up to the high-water mark, else slot 0 (its lantern replaced); the
  // slot it took. `startTick` is the frame tick.
  int Add(std::string_view name, std::uint16_t kind, std::uint16_t mapId, std::uint32_t startTick, std::int32_t x,
          std::int32_t y, std::string_view wish, std::uint8_t sceneKind);
  void DrawAllShadows(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene);
  // Every lantern moved (and drawn while the setting is on); those gone out are freed.
  void UpdateAll(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene);
  void DrawAllTexts(const LanternScene& scene) const;

  // None for an empty slot or one out of range.
  const Tny_AirLight* LanternAt(int slot) const;
  Tny_AirLight* LanternAt(int slot);
  int HighWaterMark() const { return highWater_; }

 private:
  std::array<std::unique_ptr<Tny_AirLight>, kSlots> slots_;
  int highWater_ = 0;
};

// The world's instances: none until the world creation makes them and after it frees them.
Tqe_FactionManager* FactionManager();
Tqe_OrgManager* OrgManager();
Tqe_PartyManager* PartyManager();
TOds_KidManager* KidManager();
TOds_ChildManager* ChildManager();
Tqe_NPCManager* NpcManager();
Tqe_HunterManager* HunterManager();
Tqe_GroupManager* GroupManager();
Tqe_GdItemManager* GroundItems();
Tqe_BodyManager* Bodies();
Tny_AirLightManager* SkyLanterns();

void CreateFactionManager();
void CreateOrgManager();
void CreatePartyManager();
void CreateKidManager();
void CreateChildManager();
void CreateNpcManager();
void CreateHunterManager();
void CreateGroupManager();
void CreateGroundItems();
void CreateBodies();
void CreateSkyLanterns();

void DestroyFactionManager();
void DestroyOrgManager();
void DestroyPartyManager();
void DestroyKidManager();
void DestroyChildManager();
void DestroyNpcManager();
void DestroyHunterManager();
void DestroyGroupManager();
void DestroyGroundItems();
void DestroyBodies();
void DestroySkyLanterns();

}  // namespace xv
