// The battle tests' kit: a fake battle clock, a scripted battle generator, recording ports, a
// battle state built from ASCII terrain with fighters by side and slot, and a message builder
// whose sent messages (and raw requests) are captured.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/byte_string.h"

namespace xv::test {

// The battle clock stands where the test puts it; the platform clock comes back afterwards.
class FakeClock {
 public:
  explicit FakeClock(std::uint64_t startMs = 1000000);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Set(std::uint64_t ms) { now_ = ms; }
  void Advance(std::uint64_t ms) { now_ += ms; }
  void Back(std::uint64_t ms) { now_ -= ms; }
  std::uint64_t Now() const { return now_; }

 private:
  std::uint64_t now_;
};

// The battle generator answers from a script and records each bound it was asked for.
class ScriptedRng {
 public:
  explicit ScriptedRng(std::vector<std::int32_t> answers);
  ~ScriptedRng();
  const std::vector<std::int32_t>& Bounds() const { return bounds_; }

 private:
  std::deque<std::int32_t> answers_;
  std::vector<std::int32_t> bounds_;
};

// Every battle port filled with a recorder: the calls in order, by name with their argument.
class RecordingBattlePorts {
 public:
  RecordingBattlePorts();
  ~RecordingBattlePorts();
  RecordingBattlePorts(const RecordingBattlePorts&) = delete;
  RecordingBattlePorts& operator=(const RecordingBattlePorts&) = delete;

  std::vector<std::string> calls;
  std::string music = "town";
  std::int32_t mapId = 1000;
  std::uint16_t value130 = 0;
  // How many of each item the own character holds.
  std::map<std::uint16_t, int> heldItems;
  std::uint64_t memory = 1ull << 32;
  bool challengeWaiting = false;
  bool shipSailing = false;
  bool fog = false;
  bool debugOption = false;
  // The window step that raises (none when outside the steps).
  int failingWindowStep = -1;
  std::int32_t cursorKind = 0;
  bool ownFreeOrLeading = true;
  bool specialLocked = false;
  bool commandMode = false;
};

// Raw requests queued through the core request hook, captured while it lives.
class CapturedRequests {
 public:
  CapturedRequests();
  ~CapturedRequests();
  std::vector<Bytes> requests;
};

// A message builder on a connection that is never opened; Sent() returns what was queued.
class CaptureSender {
 public:
  explicit CaptureSender(std::int32_t serialStart = 0);
  Tqe_MsgSender& sender() { return *sender_; }
  Tqe_Commute& connection() { return comm_; }
  std::vector<Bytes> Sent();

  int randomStep = 0;  // the serial advances by randomStep + 1

 private:
  Tqe_Commute comm_;
  std::unique_ptr<Tqe_MsgSender> sender_;
};

// A battle state from rows of terrain: '.' open, '~' rough (step cost 2), 'S' a structure (30),
// '#' impassable (step cost 99), '1' and '2' the start areas of camps 1 and 2, 'E' an exit cell,
// ' ' off the field. Row y is line y.
class BattleStateBuilder {
 public:
  explicit BattleStateBuilder(std::vector<std::string_view> rows);
  BattleStateBuilder& Fighter(int side, int slot, std::int32_t id, std::uint8_t camp, int x, int y);
  BattleStateBuilder& Kind(std::uint8_t kind, std::int32_t arg = 0);
  // A field object in slot `index` (the object count grows to cover it): standing, in use.
  BattleStateBuilder& Object(int index, std::uint16_t kind, std::uint16_t code, int row, int col, int rows, int cols,
                             std::uint8_t camp);
  // A state without timers (never Create()d): enough for the grid and list routines.
  std::unique_ptr<TGU_Fight> Build() const;

 private:
  std::vector<std::string_view> rows_;
  struct Placed {
    int side, slot;
    std::int32_t id;
    std::uint8_t camp;
    int x, y;
  };
  std::vector<Placed> fighters_;
  struct PlacedObject {
    int index;
    std::uint16_t kind, code;
    int row, col, rows, cols;
    std::uint8_t camp;
  };
  std::vector<PlacedObject> objects_;
  std::uint8_t kind_ = 0;
  std::int32_t arg_ = 0;
};

// Every cell's base and screen position for a field of w x h pixels seen at view (0, 0), the
// way the cell under a screen point finds them back.
void LayOutTestCells(TGU_Fight& f, int w = 8032, int h = 4016);
// A standing field object in use in slot `index` of a state already built, as the builder's
// Object() places it (the object count grows to cover it).
FieldObject& PlaceFieldObject(TGU_Fight& f, int index, std::uint16_t kind, std::uint16_t code, int row, int col,
                              int rows, int cols, std::uint8_t camp = 1);
// The 16-bit field of rows and columns 0..GridMax as rows of numbers, each two wide.
std::string FieldPicture(const TGU_Fight& f, std::uint16_t FightCell::*field);

// Rows 0..rows-1 of '*' where `marked` holds and '.' elsewhere, each row ending in '\n'.
std::string CellPicture(int rows, int cols, const std::function<bool(int row, int col)>& marked);
// The same picture of one mark byte of the state's cells (rows and columns 0..GridMax).
std::string MarkPicture(const TGU_Fight& f, std::uint8_t FightCell::*mark);
// The cells of rows and columns 0..GridMax whose byte is non-zero, as "row,col" words in
// row-major order separated by spaces (golden text lists).
std::string CellList(const TGU_Fight& f, std::uint8_t FightCell::*mark);

// Items 1..n of the item table get these (id, category) pairs (the table is taken to be empty);
// they are emptied again when the scope ends.
class ItemCategoryScope {
 public:
  explicit ItemCategoryScope(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& items);
  ~ItemCategoryScope();
  ItemCategoryScope(const ItemCategoryScope&) = delete;
  ItemCategoryScope& operator=(const ItemCategoryScope&) = delete;

 private:
  std::vector<std::uint16_t> ids_;
};

}  // namespace xv::test
