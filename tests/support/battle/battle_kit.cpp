/*
 * Puts fakes behind the battle code's global hooks, and turns small hand-written battle states
 * into objects and back into text. The clock, generator, port and request fakes install callbacks
 * that capture `this` and unhook them in their destructors, so each must outlive the battle calls
 * made under it. They do not nest: when an inner fake of the same kind ends, the hook is cleared,
 * not handed back to the outer one. States come from BattleStateBuilder::Build(), and
 * LayOutTestCells() and the picture functions then work on its grid, bounded by GridMax.
 */
#include "support/battle/battle_kit.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/battle_clock.h"
#include "battle/gu.h"
#include "core/item_table.h"
#include "core/request_queue.h"
#include "support/client/sent_records.h"

namespace xv::test {

// The hook reads now_ at each call, so Set(), Advance() and Back() take effect at once without
// installing it again.
FakeClock::FakeClock(std::uint64_t startMs) : now_(startMs) {
  SetBattleClock([this] { return now_; });
}

FakeClock::~FakeClock() { SetBattleClock({}); }

// Answers go out in order and unchanged, with no check against the bound: a scripted 7 is returned
// even when the bound is 5.
ScriptedRng::ScriptedRng(std::vector<std::int32_t> answers) : answers_(answers.begin(), answers.end()) {
  BattleCtrl().SetRandomSource([this](std::int32_t n) {
    // Recorded before the check for an empty script, so Bounds() also shows the request that made
    // it throw.
    bounds_.push_back(n);
    if (answers_.empty()) throw std::logic_error("the battle generator was asked more often than scripted");
    const std::int32_t answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

ScriptedRng::~ScriptedRng() { BattleCtrl().SetRandomSource({}); }

namespace {

std::string StepName(BattleWindowStep step) {
  switch (step) {
    case BattleWindowStep::NoteFormMode2: return "note form mode 2";
    case BattleWindowStep::TournamentWindows: return "tournament windows";
    case BattleWindowStep::Bank: return "bank";
    case BattleWindowStep::BankStorage: return "bank storage";
    case BattleWindowStep::NpcShop: return "npc shop";
    case BattleWindowStep::Crafting: return "crafting";
    case BattleWindowStep::BattlegroundStore: return "battleground store";
  }
  return "?";
}

}  // namespace

RecordingBattlePorts::RecordingBattlePorts() {
  // Reset first, so that the recorders below are laid over a fresh set of ports and not over an
  // earlier test's.
  ResetBattlePorts();
  BattlePorts& p = BattlePortSet();
  // The inner lambda holds its own copy of the name, because both `note` and its argument are gone
  // once the constructor returns, while the ports are called later.
  auto note = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
  p.playMusic = [this](std::string_view name) {
    calls.push_back("music " + std::string(name));
    music = std::string(name);
  };
  // The queries read the public fields when asked, so a test can change them midway. They add
  // nothing to `calls`.
  p.currentMusic = [this] { return music; };
  p.ownMapId = [this] { return mapId; };
  p.setControlBarText = [this](std::string_view text) { calls.push_back("bar text " + std::string(text)); };
  p.settleSceneMusicAndWeather = note("scene music and weather");
  p.stopArtEffects = note("art effects stopped");
  p.debugViewOption = [this] { return debugOption; };
  p.ownValue130 = [this] { return value130; };
  // Uses find() and not operator[], so asking about an item that is not held answers 0 without
  // adding it to heldItems.
  p.ownItemCount = [this](std::uint16_t item) {
    const auto it = heldItems.find(item);
    return it == heldItems.end() ? 0 : it->second;
  };
  p.ownLearnPoints = [] { return std::uint16_t{321}; };
  // Does not fit in 32 bits: code that narrowed it to an unsigned 32-bit value would show
  // 705032704.
  p.ownCombatExp = [] { return std::int64_t{5000000000}; };
  p.clearOwnBattleValues = note("own battle values cleared");
  p.clearOtherSectArts = note("other sect arts cleared");
  p.challengeWaiting = [this] { return challengeWaiting; };
  p.answerWaitingChallenge = note("challenge answered");
  p.endOwnArtEffect = note("own art effect ended");
  p.closeWindow = [this](BattleWindowStep step) {
    calls.push_back("close " + StepName(step));
    // The close is recorded before the throw, so `calls` lists the failing step too and shows
    // whether later steps still ran.
    if (static_cast<int>(step) == failingWindowStep) throw std::runtime_error("window failed");
  };
  p.shipSailing = [this] { return shipSailing; };
  p.showShipControls = [this](bool ship) { calls.push_back(ship ? "ship controls shown" : "control bar shown"); };
  p.dismountForBattle = note("dismounted");
  p.refreshArtsWindow = note("arts window refreshed");
  p.loadThirteenPictures = note("thirteen pictures loaded");
  p.freeThirteenPictures = note("thirteen pictures freed");
  p.showSystemButtons = note("system buttons shown");
  p.clearSceneBattleByte = note("scene battle byte cleared");
  p.clearSceneBattleTables = note("scene battle tables cleared");
  p.fogExists = [this] { return fog; };
  // Creating and freeing also update `fog`, so the fogExists port agrees with what the battle code
  // has just done.
  p.createFog = [this] {
    calls.push_back("fog created");
    fog = true;
  };
  p.freeFog = [this] {
    calls.push_back("fog freed");
    fog = false;
  };
  p.clearEffectSlots = note("effect slots cleared");
  p.finishSceneEffect = note("scene effect finished");
  p.availableMemory = [this] { return memory; };
  p.clearOwnBattleScratch = note("own battle scratch cleared");
  p.cursorKind = [this] { return cursorKind; };
  // Only recorded: the cursorKind field stays as the test set it, so the cursorKind port does not
  // reflect this call.
  p.setCursorKind = [this](std::int32_t kind) { calls.push_back("cursor kind " + std::to_string(kind)); };
  p.releaseHeldTargetItem = note("held item released");
  p.ownManFreeOrLeading = [this] { return ownFreeOrLeading; };
  p.haltOwnMan = note("own man halted");
  p.specialBattleLocked = [this] { return specialLocked; };
  p.setSpecialBattle = [this](bool on) { calls.push_back(on ? "special battle on" : "special battle off"); };
  p.clearFourthEventBlock = note("fourth event block cleared");
  p.clearFirstEventBlocks = note("first event blocks cleared");
  p.showBattlegroundScreen = note("battleground screen shown");
  p.setBattleWeather = [this](std::uint8_t kind) { calls.push_back("weather " + std::to_string(kind)); };
  p.cursorInCommandMode = [this] { return commandMode; };
  p.leaveVehicleView = note("vehicle view left");
  p.clearBoatSteering = note("boat steering cleared");
  p.closeSelfMadeArtBuilder = note("art builder closed");
  p.closeEffectChooser = note("effect chooser closed");
  p.clearOwnEventCells = note("own event cells cleared");
  p.addNoteLine = [this](std::string_view text) { calls.push_back("note " + std::string(text)); };
}

RecordingBattlePorts::~RecordingBattlePorts() { ResetBattlePorts(); }

CapturedRequests::CapturedRequests() {
  SetRequestSink([this](const std::string& request) { requests.push_back(request); });
}

CapturedRequests::~CapturedRequests() { SetRequestSink({}); }

CaptureSender::CaptureSender(std::int32_t serialStart) {
  MsgSenderHooks hooks;
  // The bound is ignored and randomStep is read at each call, so a test can change the step
  // between messages.
  hooks.random = [this](int) { return randomStep; };
  // The sender works on comm_, which is declared before sender_ and is therefore destroyed after
  // it.
  sender_ = std::make_unique<Tqe_MsgSender>(comm_, std::move(hooks));
  sender_->SetActionSerial(serialStart);
}

std::vector<Bytes> CaptureSender::Sent() {
  return test::TakeSent(comm_);
}

// Only the views are kept, not the characters, so the terrain text must stay alive until the last
// Build().
BattleStateBuilder::BattleStateBuilder(std::vector<std::string_view> rows) : rows_(std::move(rows)) {}

BattleStateBuilder& BattleStateBuilder::Fighter(int side, int slot, std::int32_t id, std::uint8_t camp, int x, int y) {
  fighters_.push_back({side, slot, id, camp, x, y});
  return *this;
}

// A second call replaces the first, whereas Fighter() and Object() add to their lists.
BattleStateBuilder& BattleStateBuilder::Kind(std::uint8_t kind, std::int32_t arg) {
  kind_ = kind;
  arg_ = arg;
  return *this;
}

BattleStateBuilder& BattleStateBuilder::Object(int index, std::uint16_t kind, std::uint16_t code, int row, int col,
                                               int rows, int cols, std::uint8_t camp) {
  objects_.push_back({index, kind, code, row, col, rows, cols, camp});
  return *this;
}

// Writes only the fields below; the slot's other fields keep their values. An index outside
// FieldObjects makes at() throw, and a negative one becomes a huge unsigned value and throws as
// well.
FieldObject& PlaceFieldObject(TGU_Fight& f, int index, std::uint16_t kind, std::uint16_t code, int row, int col,
                              int rows, int cols, std::uint8_t camp) {
  FieldObject& object = f.FieldObjects.at(static_cast<std::size_t>(index));
  object.InUse = 1;
  object.Kind = kind;
  object.Number = code;
  object.AnchorRow = static_cast<std::uint16_t>(row);
  object.AnchorCol = static_cast<std::uint16_t>(col);
  object.Rows = rows;
  object.Cols = cols;
  object.Tag = camp;
  object.Hp = 35;
  // The count never shrinks: with a count of 4, index 1 leaves it at 4 and index 6 raises it to 7.
  f.FieldObjectCount = std::max(f.FieldObjectCount, index + 1);
  return object;
}

// Leaves the builder unchanged, so each call gives a separate state from the same script. Terrain
// comes first, then fighters and objects; the sides are merged and totalled last, when both side
// counts are final.
std::unique_ptr<TGU_Fight> BattleStateBuilder::Build() const {
  auto state = std::make_unique<TGU_Fight>();
  std::size_t widest = 0;
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    widest = std::max(widest, rows_[y].size());
    for (std::size_t x = 0; x < rows_[y].size(); ++x) {
      // The line number is the row and comes first. Cells past the end of a short line are not
      // written and stay as the new state made them.
      TerrainCell& cell = state->Ground(static_cast<int>(y), static_cast<int>(x));
      const char c = rows_[y][x];
      cell.OnField = c == ' ' ? 0 : 1;
      // Every other character costs 1, including '1', '2', 'E' and the space; a space is told
      // apart by OnField alone.
      cell.StepCost = c == '#' ? kImpassableStep : c == '~' ? 2 : c == 'S' ? 30 : 1;
      cell.Blocked = c == '1' ? 1 : c == '2' ? 2 : 0;
      cell.ExitCell = c == 'E' ? 1 : 0;
    }
  }
  const std::size_t size = std::max(widest, rows_.size());
  // The grid is square and GridMax is its last index, so 3 lines of 5 characters give 4. Without
  // the test for zero, an empty terrain would wrap round to 255.
  state->GridMax = static_cast<std::uint8_t>(size == 0 ? 0 : size - 1);
  state->BattleKind = kind_;
  state->BattleArg = arg_;
  for (const Placed& p : fighters_) {
    // Any side other than 1 is taken as side 2, here and for the count below.
    Human& h = p.side == 1 ? state->Fighter1(p.slot) : state->Fighter2(p.slot);
    h.InUse = 1;
    h.Id = p.id;
    h.Camp = p.camp;
    h.CellX = static_cast<std::uint8_t>(p.x);
    h.CellY = static_cast<std::uint8_t>(p.y);
    h.Hp = h.MaxHp = 100;
    std::uint8_t& count = p.side == 1 ? state->Side1Count : state->Side2Count;
    // The count is the highest slot plus one, not the number of fighters: slots 0 and 3 give 4,
    // and the two empty slots between them are counted in FighterCount as well.
    if (p.slot + 1 > count) count = static_cast<std::uint8_t>(p.slot + 1);
  }
  for (const PlacedObject& o : objects_) PlaceFieldObject(*state, o.index, o.kind, o.code, o.row, o.col, o.rows, o.cols, o.camp);
  state->MergeSides();
  state->FighterCount = static_cast<std::uint8_t>(state->Side1Count + state->Side2Count);
  return state;
}

// Call it after the state is built, since GridMax bounds the loops. The screen positions use the
// view as it is now and do not follow later changes to it.
void LayOutTestCells(TGU_Fight& f, int w, int h) {
  f.FieldWidth = w;
  f.FieldHeight = h;
  for (int row = 0; row <= f.GridMax; ++row) {
    for (int col = 0; col <= f.GridMax; ++col) {
      FightCell& cell = f.Cell(row, col);
      // A column step moves 48 pixels right and 16 down, a row step 48 left and 16 down. With the
      // default size, cell (0, 0) has its base at (3920, -2008), and row 1, column 2 at (3968,
      // -1960).
      cell.BaseX = 48 * (col - row) + w / 2 - 96;
      cell.BaseY = 16 * (col + row) - h / 2;
      cell.ScreenX = cell.BaseX + f.ViewX;
      cell.ScreenY = cell.BaseY + f.ViewY;
    }
  }
}

std::string FieldPicture(const TGU_Fight& f, std::uint16_t FightCell::*field) {
  std::string picture;
  for (int row = 0; row <= f.GridMax; ++row) {
    for (int col = 0; col <= f.GridMax; ++col) {
      const std::string value = std::to_string(f.Cell(row, col).*field);
      // 7 becomes " 7" and 42 stays as it is. A value of three digits gets no padding and shifts
      // the rest of its row; the size test keeps the unsigned 2 - size from wrapping.
      picture += (col == 0 ? "" : " ") + std::string(value.size() < 2 ? 2 - value.size() : 0, ' ') + value;
    }
    picture += '\n';
  }
  return picture;
}

std::string CellPicture(int rows, int cols, const std::function<bool(int row, int col)>& marked) {
  std::string picture;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) picture += marked(row, col) ? '*' : '.';
    picture += '\n';
  }
  return picture;
}

std::string MarkPicture(const TGU_Fight& f, std::uint8_t FightCell::*mark) {
  // GridMax is an index, so the number of rows and columns is one more.
  return CellPicture(f.GridMax + 1, f.GridMax + 1, [&](int row, int col) { return f.Cell(row, col).*mark != 0; });
}

// Marks at row 0, column 3 and row 2, column 1 give "0,3 2,1"; no marks give an empty string.
std::string CellList(const TGU_Fight& f, std::uint8_t FightCell::*mark) {
  std::string list;
  for (int row = 0; row <= f.GridMax; ++row) {
    for (int col = 0; col <= f.GridMax; ++col) {
      if (f.Cell(row, col).*mark == 0) continue;
      if (!list.empty()) list += ' ';
      list += std::to_string(row) + ',' + std::to_string(col);
    }
  }
  return list;
}

// Slots start at 1, because 0 in ItemIndexMap is the value for an id without an entry. The pairs
// (500, 3) and (501, 4) fill slots 1 and 2, map 500 to 1 and 501 to 2, and set ItemCount to 2. If
// an id is repeated, the map points to its last slot.
ItemCategoryScope::ItemCategoryScope(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& items) {
  std::uint16_t index = 0;
  for (const auto& [id, category] : items) {
    ++index;
    ItemTable[index] = ItemData{};
    ItemTable[index].id = id;
    ItemTable[index].kind = category;
    ItemIndexMap[id] = index;
    ids_.push_back(id);
  }
  ItemCount = index;
}

// Only the entries it wrote: emptying the whole table takes long.
ItemCategoryScope::~ItemCategoryScope() {
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    // ids_ counts from 0 and the table from 1, hence the shift by one.
    ItemTable[i + 1] = ItemData{};
    ItemIndexMap[ids_[i]] = 0;
  }
  ItemCount = 0;
}

}  // namespace xv::test
