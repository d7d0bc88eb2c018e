/*
 * Registers the handlers of the ship messages, one for each sub code, with the ship router. A
 * handler gets the body without its sub code, reads the fields strictly in order through a
 * BodyCursor, and passes them to the boat manager, to a window, or to the rest of the client
 * through the optional hooks of TheSeaLinks, which are tested before each call. Some messages
 * create the manager or window they need; others are dropped when it does not exist.
 * RegisterShipRows is the entry point and must run before ship messages can reach these handlers.
 */
#include "features/sea/ship_rows.h"

#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_rows.h"
#include "messages/family_common.h"
#include "messages/ship_message.h"
#include "screens/qe_command_form.h"
#include "windows/ods_main_sel_form.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kShopPromotionId = 30425846;
// The motion size is the sum of the reads in sub code 27: a 4-byte id, seven words and a direction
// byte. Change it together with those reads.
constexpr std::size_t kMotionRecordBytes = 19, kNpcRecordBytes = 14;

bool IsHarbourMap(std::uint16_t map) { return map >= 9853 && map <= 9856; }

constexpr std::uint8_t kTileMapScene = 0, kPictureScene = 1;
constexpr std::uint16_t kSeaZoneMapOfShips = 9857;

// Without the hook the scene counts as a tile map, so a crew member is then boarded from a harbour
// map only.
std::uint8_t SceneKind() {
  const auto& kind = TheSeaLinks().sceneKind;
  return kind ? kind() : kTileMapScene;
}

// One fixed point for each pair of harbour maps. ShipsOnTheSea leaves out ships lying exactly
// there.
bool AtBerth(std::uint16_t map, std::int32_t x, std::int32_t y) {
  if (map == 9853 || map == 9854) return x == 980 && y == 1127;
  if (map == 9855 || map == 9856) return x == 1056 && y == 1104;
  return false;
}

// A 32-bit id that must not be negative.
std::int32_t Id(BodyCursor& in) {
  // Values from 0x80000000 up turn negative here and end the handler by exception. Handlers that
  // call DWord directly accept such ids.
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("ship message: a negative id");
  return id;
}

std::uint32_t OwnMoney() {
  const auto& money = TheSeaLinks().ownMoney;
  return money ? money() : 0;
}

void SetOwnMoney(std::uint32_t money) {
  if (const auto& set = TheSeaLinks().setOwnMoney) set(money);
}

// The repair list opened from the service list whose first value is 156 takes mode 7.
std::uint8_t RepairListMode() {
  constexpr std::int32_t kShipServiceValue = 156;
  const auto& first = TheSeaLinks().serviceListFirstValue;
  const std::optional<std::int32_t> value = first ? first() : std::nullopt;
  // An empty optional equals no number, so a missing hook or an empty list gives mode 4.
  return value == kShipServiceValue ? 7 : 4;
}

// Puts the sub code back in front of the body, since one method of the control window serves all
// these codes and tells them apart by the first byte. Without a window the message is dropped.
void ToControlWindow(std::uint8_t sub, std::string_view body) {
  if (TOds_CtrlBoat* window = CtrlBoat()) window->HandleShipUpdate(Bytes(1, static_cast<char>(sub)) + Bytes(body));
}

// Puts a ship to sea with the player aboard, as captain or crew. The ship's id is its captain's
// own id, so comparing it with OwnId tells the two apart. The place comes from the harbour point,
// or from the kept click point for a captain outside the harbours, with the player's own position
// as the last resort.
void ShipPutsToSea(std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = Id(in);
  const std::uint8_t kind = in.Byte();
  const std::string_view name = in.Bytes(in.Byte());
  const std::uint16_t map = sea::MapId();
  const bool own = id == sea::OwnId();
  std::int32_t x = 0, y = 0;
  if (IsHarbourMap(map) || !own) {
    std::int32_t scene = 0;
    HarbourPointOf(x, y, scene, map);
    // A crew member is taken to the sea from a picture scene or a harbour only.
    if (!own && (SceneKind() == kPictureScene || IsHarbourMap(map)))
      if (const auto& board = TheSeaLinks().boardFromLand) board(static_cast<std::uint16_t>(scene), x, y, id);
  } else if (const auto& kept = TheSeaLinks().keptClickPoint) {
    std::tie(x, y) = kept();
  }
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = id;
  // Both coordinates at 0 mean that no place was found above; a single 0 is taken as a real
  // coordinate.
  if (x == 0 && y == 0)
    if (const auto& position = TheSeaLinks().ownPosition)
      if (const auto p = position()) std::tie(x, y) = *p;
  // The message carries no durability, so maximum and current value start at 0.
  boats.AddShip(id, kind, 0, 0, x, y, name);
  if (const auto& set = TheSeaLinks().setOwnShip) set(id);
  TOds_CtrlBoat& window = CreateCtrlBoat();
  // Uses the map read at the start, before boardFromLand was called, so it tells where the message
  // found the player.
  window.ArrivedFromLand = !IsSeaMap(map);
  // The equipment is whatever follows the name, so every other field must have been read by now.
  window.LoadEquipment(in.Rest());
  window.ShipKind = kind;
  if (own) {
    window.ShowWindow(false);
  } else {
    if (const auto& bar = TheSeaLinks().showControlBar) bar(false);
    boats.AtSea = 1;
    window.ShowWindow(true);
    window.Focus();
  }
  boats.CaptainName = sea::NameOf(id);
}

void ShipFires(std::string_view body) {
  TOds_BoatManager* boats = BoatManager();
  if (!boats) return;
  BodyCursor in(body);
  const std::int32_t ship = Id(in);
  const std::uint8_t battery = in.Byte();
  const std::uint16_t shot = in.Word();
  const std::uint16_t tx = in.Word(), ty = in.Word();
  const std::uint8_t elevation = in.Byte();
  const std::uint8_t ammunition = in.Byte();
  const std::uint8_t type = in.Byte();
  // Id 0 stands for no ship; without the second test it would match an OwnShipId of 0.
  if (ship == boats->OwnShipId && ship != 0) {
    if (TOds_CtrlBoat* window = CtrlBoat()) {
      window->UseAmmunition(ammunition);
      // Battery 2 answers to code 11. Code 0 never recoils, and the sum is made in int, so it does
      // not wrap at 255.
      if (window->OwnBatteryCode != 0 && window->OwnBatteryCode == battery + 9) window->StartRecoil();
    }
  }
  // The captain's own client reports where its shot lands.
  const std::uint8_t report = ship != 0 && ship == boats->OwnShipId && boats->OwnCaptain() ? 1 : 0;
  boats->ShipFires(ship, tx, ty, shot, ammunition, elevation, report, type);
  if (boats->NearView(tx, ty))
    if (const auto& play = TheSeaLinks().playSound) play("Ammu09");
}

// Brings the manager up to date with a list of ships: unknown ones are added, known ones only
// change their damage look and, for the own ship, the durability numbers. A known ship's position
// in the list is ignored.
void ShipsOnTheSea(std::string_view body) {
  TOds_BoatManager& boats = CreateBoatManager();
  BodyCursor in(body);
  const std::uint16_t map = sea::MapId();
  std::int32_t last = 0;
  while (in.Remaining() > 0) {
    const std::int32_t id = Id(in);
    // Noted before the berth test, so an own ship lying at its berth still counts as the last one.
    last = id;
    const std::uint8_t kind = in.Byte();
    const std::string_view name = in.Bytes(in.Byte());
    const std::uint16_t maximum = in.Word(), durability = in.Word();
    const std::int32_t x = in.Word(), y = in.Word();
    // The whole record has been read by now, so skipping it leaves the cursor at the next one.
    if (AtBerth(map, x, y)) continue;
    if (TOds_Boat* ship = boats.BoatAt(boats.IndexOfBoat(id))) {
      boats.SetDamageLook(*ship, durability, maximum);
      if (id == boats.OwnShipId) {
        ship->Durability = static_cast<std::int16_t>(durability);
        ship->MaxDurability = maximum;
      }
      continue;
    }
    boats.AddShip(id, kind, maximum, static_cast<std::int16_t>(durability), x, y, name);
  }
  // Only the final record decides: an own ship followed by another gives false.
  const bool ownLast = last != 0 && last == sea::OwnId();
  // Runs only while no control window exists; an open window and AtSea stay as they are.
  if (CtrlBoat() == nullptr) {
    boats.AtSea = 0;
    CreateCtrlBoat().ShowWindow(!ownLast && SceneKind() != kTileMapScene);
  }
  // The own ship on the sea zone's map takes the zone's facilities the command menu keeps.
  if (map == kSeaZoneMapOfShips && ownLast && !CommandForm().SeaZoneData.empty()) ApplyKeptSeaZoneRecords();
}

void ShipsSank(std::string_view body) {
  TOds_BoatManager* boats = BoatManager();
  if (!boats) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    // This byte, the string after it and the byte behind the position are read only to move the
    // cursor on.
    in.Byte();
    in.Bytes(in.Byte());
    const std::int32_t x = in.Word(), y = in.Word();
    in.Byte();
    const bool own = id == boats->OwnShipId && id != 0;
    // The deck is left before SinkShip is called for the ship the player stands on.
    if (own && boats->OnDeck) boats->LeaveDeck();
    boats->SinkShip(id, x, y);
    if (own)
      if (const auto& set = TheSeaLinks().setOwnShip) set(0);
  }
}

// The money in these messages is the new total, not the price, so it replaces the stored amount.
void RegisterMoneyRows(SubCodeRouter& r) {
  r.Register(42, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint32_t money = in.DWord();
    // Must be worked out before SetOwnMoney replaces the old total: 5000 before and 4200 now gives
    // 800 paid. In 64 bits a higher new total gives a negative number instead of wrapping.
    const std::int64_t paid = static_cast<std::int64_t>(OwnMoney()) - money;
    sea::Note(Bytes("整艘船已修复好"_gbk) + std::to_string(paid));
    SetOwnMoney(money);
  });
  r.Register(46, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint32_t money = in.DWord();
    // Checked before anything is stored, so a refused message leaves the money unchanged.
    if (static_cast<std::int32_t>(money) < 0) throw RangeError("ship message 46: negative money");
    const std::uint8_t result = in.Byte();
    SetOwnMoney(money);
    sea::Note(result == 1 ? "补给成功"_gbk : "补给失败"_gbk);
  });
  r.Register(48, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    SetOwnMoney(in.DWord());
    sea::Note("卖船成功"_gbk);
  });
  r.Register(103, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    sea::Note(in.Byte() == 1 ? "寄卖成功"_gbk : "寄卖失败"_gbk);
  });
  r.Register(108, [](Tqe_StageCtrl&, std::string_view) {
    if (const auto& send = TheSeaLinks().sendCmd102) send(kShopPromotionId);
  });
}

void RegisterWindowRows(SubCodeRouter& r) {
  r.Register(1, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint8_t result = in.Byte();
    // Only result 1 opens the building window, which gets the body with the result byte still in
    // it. Results 2 and 3 just show a note; others do nothing.
    if (result == 1)
      CreateBuildShip().HandleMessage(Bytes(1, '\x01') + Bytes(body));
    else if (result == 2)
      sea::Note("造船厂已客满，请稍待！"_gbk);
    else if (result == 3)
      sea::Note("每人最多只能拥有三艘船"_gbk);
  });
  r.Register(2, [](Tqe_StageCtrl&, std::string_view body) { CreateBuildShip().HandleMessage(Bytes(1, '\x02') + Bytes(body)); });
  // These codes reach a building window that is already open and never create one. The code is
  // captured by value because the handlers outlive the loop.
  for (std::uint8_t sub : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 40})
    r.Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) {
      if (TOds_BuildShip* dock = BuildShip()) dock->HandleMessage(Bytes(1, static_cast<char>(sub)) + Bytes(body));
    });
  r.Register(14, [](Tqe_StageCtrl&, std::string_view body) {
    if (body.empty()) {
      sea::Note("你没有任何船只"_gbk);
      return;
    }
    // An existing window is left untouched; a new one that refuses the body is closed at once.
    if (RebuildShipWindow() == nullptr && !CreateRebuildShipWindow().FillAndShow(1, body)) CloseRebuildShipWindow();
  });
  // Pairs of sub code and window mode. For 47 the mode is chosen when the message arrives, so the
  // 4 in its pair is not used.
  for (const auto& row : {std::pair<std::uint8_t, std::uint8_t>{15, 2}, {44, 3}, {47, 4}, {49, 5}, {83, 6}})
    r.Register(row.first, [sub = row.first, mode = row.second](Tqe_StageCtrl&, std::string_view body) {
      if (!CreateRebuildShipWindow().FillAndShow(sub == 47 ? RepairListMode() : mode, body)) CloseRebuildShipWindow();
    });
  r.Register(45, [](Tqe_StageCtrl&, std::string_view body) {
    CreateSeaSupplyWindow(2).FillAndShow(body);
  });
  // Opens the market menu, or destroys it when the body cannot fill it; 105 and 106 then add and
  // remove rows only while it exists.
  r.Register(104, [](Tqe_StageCtrl&, std::string_view body) {
    if (!CreateMainSelForm(3, 1).FillAndShow(body)) DestroyMainSelForm();
  });
  r.Register(105, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_MainSelForm* menu = MainSelForm()) menu->AddMarketRow(body);
  });
  r.Register(106, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_MainSelForm* menu = MainSelForm()) menu->RemoveMarketRow(body);
  });
  r.Register(107, [](Tqe_StageCtrl&, std::string_view body) { BuildServerList(181, 107, body); });
}

void RegisterSceneRows(SubCodeRouter& r) {
  r.Register(27, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    // The first record is read without a length test, later ones only while 19 bytes remain. A
    // 40-byte body gives two records and the last 2 bytes are ignored.
    do {
      BoatMotionRecord m;
      m.Id = static_cast<std::int32_t>(in.DWord());
      // Speeds travel as unsigned words raised by 30000, so 29990 means -10. Sub code 52 sends its
      // point the same way.
      m.Vx = in.Word() - 30000;
      m.Vy = in.Word() - 30000;
      in.Word();
      m.X = in.Word();
      m.Y = in.Word();
      m.DestX = in.Word();
      m.DestY = in.Word();
      m.Direction = in.Byte();
      boats->UpdateMotion(m);
    } while (in.Remaining() >= kMotionRecordBytes);
  });
  r.Register(30, [](Tqe_StageCtrl&, std::string_view body) { ShipPutsToSea(body); });
  r.Register(51, [](Tqe_StageCtrl&, std::string_view body) { ShipFires(body); });
  r.Register(52, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    const std::uint16_t shot = in.Word();
    const std::int32_t x = in.Word() - 30000, y = in.Word() - 30000;
    const std::int32_t target = Id(in);
    const std::uint8_t kind = in.Byte();
    const std::uint8_t hit = in.Byte();
    boats->ShotLands(shot, x, y, target, kind, hit);
  });
  r.Register(53, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    // Read in its own statement: the order in which call arguments are evaluated is not fixed, and
    // the id comes first in the body.
    const auto id = static_cast<std::int32_t>(in.DWord());
    boats->SetDurability(id, in.Word());
  });
  r.Register(60, [](Tqe_StageCtrl&, std::string_view body) { ShipsOnTheSea(body); });
  r.Register(62, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    const auto id = static_cast<std::int32_t>(in.DWord());
    // The own ship is never removed by this message.
    if (id != boats->OwnShipId) boats->RemoveShip(id);
  });
  r.Register(75, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    const std::int32_t id = Id(in);
    const std::uint8_t flag = in.Byte();
    if (id != boats->OwnShipId) boats->SetMotionState(id, flag);
  });
  r.Register(77, [](Tqe_StageCtrl&, std::string_view body) { ShipsSank(body); });
  r.Register(80, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const auto a = static_cast<std::int32_t>(in.DWord());
    const auto b = static_cast<std::int32_t>(in.DWord());
    // Only the client of the first id reacts, and only with its control window open.
    if (TOds_CtrlBoat* window = CtrlBoat(); window && a == sea::OwnId()) window->StartBoardingFight(a, b);
  });
  r.Register(82, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    while (in.Remaining() > 0) {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // Both fields are read even without the hook, otherwise the loop would not advance. Values
      // other than 1 count as not aboard.
      const std::uint8_t aboard = in.Byte();
      if (const auto& mark = TheSeaLinks().setManAboard) mark(id, aboard == 1);
    }
  });
  r.Register(100, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager& boats = CreateBoatManager();
    // Takes whole 14-byte records only: 30 bytes give two, and the last 2 are left out.
    for (std::size_t at = 0; at + kNpcRecordBytes <= body.size(); at += kNpcRecordBytes)
      boats.AddNpcShip(body.substr(at, kNpcRecordBytes));
  });
  // An NPC ship that comes back (the only ship placement of the list that takes a bare id): it
  // waits at its home point, whole and hunting nobody.
  r.Register(101, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    boats->AddNpcShipAtHome(static_cast<std::int32_t>(in.DWord()));
  });
  r.Register(102, [](Tqe_StageCtrl&, std::string_view body) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats) return;
    BodyCursor in(body);
    const auto id = static_cast<std::int32_t>(in.DWord());
    boats->SetNpcTarget(id, static_cast<std::int32_t>(in.DWord()));
  });
}

}  // namespace

// The codes handed on unread to the control window. They must stay apart from the codes registered
// one by one above, because RegisterShipRows registers these as well.
bool IsShipControlSubCode(std::uint8_t s) {
  return s == 16 || (s >= 18 && s <= 26) || (s >= 31 && s <= 33) || s == 41 || s == 43 || s == 50 || s == 54 ||
         s == 61 || (s >= 70 && s <= 74) || s == 76 || s == 81;
}

void RegisterShipRows() {
  SubCodeRouter& r = ShipRouter();
  RegisterMoneyRows(r);
  RegisterWindowRows(r);
  RegisterSceneRows(r);
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
  for (int sub = 0; sub < 256; ++sub) {
    const auto s = static_cast<std::uint8_t>(sub);
    if (IsShipControlSubCode(s)) r.Register(s, [s](Tqe_StageCtrl&, std::string_view body) { ToControlWindow(s, body); });
  }
}

}  // namespace xv
