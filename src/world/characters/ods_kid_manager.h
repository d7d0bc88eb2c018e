// TOds_KidManager: every child the server has reported, on the current map or not, so that the
// client can bring children onto the map by itself: beside a parent who comes into view, and for
// children on an errand, where their walk along the route tables would have taken them by now.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "world/characters/ods_child_man.h"

namespace xv {

class TOds_KidManager {
 public:
  static constexpr int kEntries = 2800;
  // The kid list record of message 191/101.
  static constexpr std::size_t kListRecordSize = 35;
  // An errand walker not heard of for longer than this is forgotten.
  static constexpr std::uint32_t kWalkerLifeMs = 155000;

  struct Kid {
    std::int32_t Id = 0;  // 0: a free entry
    std::uint8_t Figure = 0;
    std::uint8_t Face = 0;
    std::array<std::uint16_t, 3> Looks{};
    Bytes Name;
    // 0 with the parent, 4 working, 5 and 6 on an errand, 7 work stopped.
    std::uint8_t State = 0;
    std::uint16_t Seed = 0;
    std::uint16_t LastX = 0, LastY = 0;
    // An errand walker's town map code or route code, the seconds it had walked when that was
    // set, and the frame tick it was set at.
    std::uint16_t Where = 0;
    std::uint8_t SecondsWalked = 0;
    std::uint8_t Plot = 0;
    std::uint32_t WhereTime = 0;
    std::uint16_t WalkerFigure = 0;
  };

  int IndexOfKid(std::int32_t id) const;
  const Kid* KidAt(int index) const;
  int KidCount() const { return kidCount_; }

  // The entry of the record's id, else the first free one, else a new one at the top; -1 when
  // the table is full. `record` holds at least kListRecordSize bytes.
  int StoreKidFromList(std::string_view record);
  int StoreKidFromChild(const TChildRecord& record);
  void RemoveKid(std::int32_t id);
  // The child record the children table is given for the kid (no plot, no disguise).
  std::optional<TChildRecord> KidToRecord(std::int32_t id) const;
  void SetKidState(std::int32_t id, std::uint8_t state);

  // Whether one point of town walk `cityIndex` lies on the current map.
  bool PathPassesHere(int cityIndex) const;
  // Brings an errand walker onto the current map (of town code `cityCode`) where its walk has
  // taken it by now.
  void SpawnKid(int index, int cityCode);
  // Sets the child on the map walking from the start of the route or town walk `code`.
  void RouteChildTo(int childIndex, int cityCode, std::uint16_t code);
  // 191/101's kid list records (the body after its first word); a cut last record is dropped.
  void ReadKidList(std::string_view records);
  // A man came into view (player id; his index in the men's table, -1 to look him up).
  void ShowKidOfMan(std::int32_t playerId, int manIndex);
  // After a map change: the walkers on their way through this town come onto the map.
  void RespawnKids();
  // 191/83: a walker went on to another route or town.
  void KidMoved(std::int32_t id, std::uint16_t code);
  // Once a frame: walkers not heard of for too long are forgotten.
  void ExpireKids();

  // The town walk of a town code (SceneFamilyOf), -1 for none.
  static int CityIndexOf(int cityCode);

 private:
  int SlotFor(std::int32_t id);
  Kid* Entry(int index);
  std::array<Kid, kEntries> kids_{};
  int kidCount_ = 0;
};

}  // namespace xv
