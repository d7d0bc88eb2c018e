/*
 * Runs the two captain's windows that come before a ship sails, and sends their results to the
 * server as ship messages. Closing the invitation window with players aboard opens the duty window
 * in mode 1. There Fill builds the position list from the ship's equipment, ChoosePosition moves
 * positions between the free list and the crew slots, and Confirm packs the outcome and asks
 * whether to sail. Each window lives in a function-local slot that its CloseWindow empties, so
 * callbacks that may arrive late look the window up again instead of keeping a pointer. Fill must
 * follow the creation of a duty window, because the constructor leaves the position lists empty.
 */
#include "features/sea/ods_allot_work.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_sea_supply.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kBlastShip = 8;
constexpr std::int32_t kPlayerCursor = 6, kSetSailTag = 927;
constexpr std::uint8_t kDutySub = 15, kDepartSub = 18, kInviteSub = 13, kAshoreSub = 29;

std::unique_ptr<TOds_AllotWork>& AllotSlot() {
  static std::unique_ptr<TOds_AllotWork> window;
  return window;
}

std::unique_ptr<TOds_InvitManGetOnShip>& InvitationSlot() {
  static std::unique_ptr<TOds_InvitManGetOnShip> window;
  return window;
}

std::int32_t CrewShipId() {
  const TOds_BoatManager* boats = BoatManager();
  return boats ? boats->OwnShipId : 0;
}

std::uint8_t CrewShipKind() {
  const TOds_CtrlBoat* window = CtrlBoat();
  return window ? window->ShipKind : 0;
}

// Two separate number ranges count as merchants, both ends included: 11..18 and 138..145.
bool IsMerchant(std::uint16_t profession) {
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

const Bytes& StandbyText() {
  static const Bytes text = GbkString<"待命">();
  return text;
}

}  // namespace

// Works on GBK bytes, two to a character: bytes 0-1 are the prefix, 2-3 the numeral and the rest
// the kind word. "第三炮舱" gives n = 3 and the code 3 + 9 = 12. Standby is four bytes long, so the
// size test already turns it into 0.
std::uint8_t DutyCodeOfPosition(const Bytes& position) {
  if (position.size() < 6) return 0;
  const int n = NumeralIndex(std::string_view(position).substr(2, 2));
  if (n == 0) return 0;
  const std::string_view kind = std::string_view(position).substr(4);
  if (kind == "桅杆"_gbk) return static_cast<std::uint8_t>(n);
  if (kind == "炮舱"_gbk) return static_cast<std::uint8_t>(n + 9);
  if (kind == "修复室"_gbk) return static_cast<std::uint8_t>(n + 19);
  return 0;
}

// Inverse of DutyCodeOfPosition: 12 falls in the battery range, 12 - 9 = 3, which gives "第三炮舱".
// The offsets 9 and 19 must stay equal to those added there, or a duty read from the roster would
// come back under another code.
Bytes PositionOfDuty(std::uint8_t code) {
  Bytes text = GbkString<"第">();
  if (code >= 1 && code <= 5) return text + CrewNumeral(code) + Bytes("桅杆"_gbk);
  if (code >= 10 && code <= 16) return text + CrewNumeral(code - 9) + Bytes("炮舱"_gbk);
  if (code >= 20 && code <= 26) return text + CrewNumeral(code - 19) + Bytes("修复室"_gbk);
  return {};
}

// --- the duty window ---

TOds_AllotWork::TOds_AllotWork(std::uint8_t mode) : Mode(mode) {
  SetBounds(230, 25, 330, 489);
  Picture = dock::Picture("seaf07");
  RowPicture = dock::Picture("yes003");
  auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, std::string_view picture) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(left, top, width, height);
    b.Picture = dock::Picture(picture);
    return &b;
  };
  OkButton = button(80, 387, 64, 28, "seaf11");
  OkButton->OnClick = BoundTo(this, &TOds_AllotWork::Confirm);
  ResetButton = button(190, 387, 64, 28, "seaf12");
  ResetButton->OnClick = BoundTo(this, &TOds_AllotWork::Reset);
  // Mode 2 alone gets a close button. In the other modes the window's own way out is Confirm,
  // which in mode 1 leads to the departure question.
  if (mode == 2) {
    CloseButton = button(306, 1, 23, 23, "seaf08");
    CloseButton->OnClick = BoundTo(this, &TOds_AllotWork::CloseWindow);
  }
  // Slot i stands for Roster[i - 1], so slots 2..7 cover Roster[1] to Roster[6] and the first
  // entry gets no row. A button is made just for slots occupied at this moment; a crew member who
  // arrives later has none until the window is created again.
  if (const TOds_CtrlBoat* ship = CtrlBoat())
    for (int i = 2; i <= 7; ++i) {
      if (ship->Roster[static_cast<std::size_t>(i - 1)].Id == 0) continue;
      Tqe_Button* b = button(264, 40 * i + 20, 17, 20, "ivt005");
      b->Id = i;
      b->OnClick = BoundTo(this, [i](TOds_AllotWork& w) { w.OpenPositionList(i); });
      PositionButtons[static_cast<std::size_t>(i)] = b;
    }
  // The list is registered with the dock as a window of its own, so CloseWindow has to unregister
  // it separately before freeing it.
  Pop = std::make_unique<TOds_AllotWorkPop>();
  dock::Register(*Pop, true);
}

// Defined here, where TOds_AllotWorkPop is a complete type, as the unique_ptr needs for deleting
// it.
TOds_AllotWork::~TOds_AllotWork() = default;

// Turns equipment items into position names. The tens of an item's number give its category: 1
// mast, 2 battery, 5 repair room. Items 11, 12, 21, 22, 51 become first and second mast, first and
// second battery, first repair room, then standby. The numbering relies on masts coming first and
// on the items of a category standing together.
void TOds_AllotWork::Fill() {
  AllPositions.clear();
  const TOds_CtrlBoat* ship = CtrlBoat();
  int k = 0, previous = 0;
  if (ship)
    for (const Bytes& item : ship->EquipmentItems) {
      const int category = std::atoi(item.c_str()) / 10;
      if (category == 1) {
        AllPositions.push_back(Bytes("第"_gbk) + CrewNumeral(k + 1) + Bytes("桅杆"_gbk));
        ++k;
      } else if (category == 2 || category == 5) {
        // The count starts again when the category changes, so the first battery after two masts
        // is number one and not number three.
        if (category != previous) k = 0;
        // Seven is the highest numeral for batteries and rooms, which keeps their codes within
        // 10..16 and 20..26.
        if (k < 7) {
          AllPositions.push_back(Bytes("第"_gbk) + CrewNumeral(k + 1) + Bytes(category == 2 ? "炮舱"_gbk : "修复室"_gbk));
          ++k;
        }
      }
      previous = category;
    }
  // Standby has to stay the last entry: Confirm recognises it by its place at the end of the list.
  AllPositions.push_back(StandbyText());
  FreePositions = AllPositions;
  if (ship)
    for (int i = 2; i <= 7; ++i) {
      const std::uint8_t code = ship->Roster[static_cast<std::size_t>(i - 1)].Duty;
      CrewPositions[static_cast<std::size_t>(i)] = PositionOfDuty(code);
    }
  SetVisible(true);
  if (Pop) Pop->Visible = false;
  dock::Focus(*this);
  dock::SetModal(this, true);
}

// Remembers the slot in OpenSlot, because the later click in the list reports just a row. The list
// opens 40 pixels below the base of the slot's row, for slot 2 at Top + 120.
void TOds_AllotWork::OpenPositionList(int slot) {
  if (slot < 2 || slot > 7 || !Pop) return;
  OpenSlot = static_cast<std::uint8_t>(slot);
  Pop->SetItemCount(static_cast<std::int32_t>(FreePositions.size()));
  Pop->PopupAt(Left + 185, Top + 40 * slot + 40);
}

void TOds_AllotWork::RestorePositions() { FreePositions = AllPositions; }

// Gives the chosen free position to the slot in OpenSlot, then rebuilds the free list from the
// full one, so the position that slot held before becomes free again. With mast, battery and
// standby free, choosing row 1 leaves mast and standby; choosing standby for the same slot
// afterwards brings the battery back.
void TOds_AllotWork::ChoosePosition(int row) {
  if (row < 0 || row >= static_cast<int>(FreePositions.size()) || OpenSlot < 2 || OpenSlot > 7) return;
  // The text must be copied before RestorePositions, which overwrites the list that row points
  // into.
  CrewPositions[OpenSlot] = FreePositions[static_cast<std::size_t>(row)];
  RestorePositions();
  for (int i = 2; i <= 7; ++i) {
    const Bytes& held = CrewPositions[static_cast<std::size_t>(i)];
    // Standby is not taken off the list, since several crew members may hold it at once.
    if (held.empty() || held == StandbyText()) continue;
    std::erase(FreePositions, held);
  }
  if (Pop) {
    // The list may have become shorter, so an old scroll position could lie past its end.
    Pop->FirstEntry = 0;
    Pop->SetItemCount(static_cast<std::int32_t>(FreePositions.size()));
    Pop->PlaceThumb();
  }
}

// Leaves the slots empty instead of writing standby; Confirm treats an empty slot as standby.
void TOds_AllotWork::Reset() {
  RestorePositions();
  for (Bytes& p : CrewPositions) p.clear();
}

// Hands over positions nobody holds: the first free mast, battery and repair room each go out
// under the ship's id instead of a crew id. With second mast, third mast and first battery free,
// the codes sent are 2 and 10. At most three records are added.
void TOds_AllotWork::AppendCaptainDuties(Bytes& body) const {
  bool mast = false, battery = false, room = false;
  const auto ship = static_cast<std::uint32_t>(CrewShipId());
  for (const Bytes& position : FreePositions) {
    if (position == StandbyText()) continue;
    const std::uint8_t code = DutyCodeOfPosition(position);
    // Picks the flag for the code's kind. A code outside these ranges, such as 0 for an unreadable
    // text, gives nullptr and the position is skipped.
    bool* taken = code >= 1 && code <= 7 ? &mast : code >= 10 && code <= 16 ? &battery : code >= 20 ? &room : nullptr;
    if (!taken || *taken) continue;
    *taken = true;
    body += PackDWord(ship) + Bytes(1, static_cast<char>(code));
  }
}

// Builds one five-byte record for each working crew member, a four-byte id and a duty code,
// followed by the ship's own records. The message goes out even when no record was added.
void TOds_AllotWork::Confirm() {
  Bytes body;
  if (const TOds_CtrlBoat* ship = CtrlBoat())
    for (int i = 2; i <= 7; ++i) {
      const TOds_Sailor& crew = ship->Roster[static_cast<std::size_t>(i - 1)];
      if (crew.Id == 0) continue;
      Bytes& position = CrewPositions[static_cast<std::size_t>(i)];
      if (position.empty()) position = StandbyText();
      const auto at = std::find(AllPositions.begin(), AllPositions.end(), position);
      // Skips standby, the last entry, and also a position the present equipment does not offer,
      // which can happen when the duty came from the roster.
      if (at == AllPositions.end() || at + 1 == AllPositions.end()) continue;
      body += PackDWord(static_cast<std::uint32_t>(crew.Id)) + Bytes(1, static_cast<char>(DutyCodeOfPosition(position)));
    }
  AppendCaptainDuties(body);
  sea::SendShip(kDutySub, body);
  if (Mode == 1) {
    // In mode 1 the window stays open while the question is shown. The answer finds it through
    // AllotWorkWindow(), so nothing happens if it was closed in the meantime.
    if (const auto& ask = TheSeaLinks().ask)
      ask("确定要出海吗？"_gbk, 0, [](bool ok, std::int32_t) {
        if (TOds_AllotWork* w = AllotWorkWindow()) w->DepartureAnswered(ok);
      });
    return;
  }
  CloseWindow();
}

// Both answers are reported, byte 1 for sailing and 2 for staying. After CloseWindow the object
// has been handed over for release, so nothing below it may use a member.
void TOds_AllotWork::DepartureAnswered(bool ok) {
  CloseWindow();
  sea::SendShip(kDepartSub, Bytes(1, ok ? '\x01' : '\x02'));
}

// Moving the owner out of the slot makes AllotWorkWindow() return null from here on, and a second
// call stops at the empty pointer. Ownership passes to dock::Release because this often runs
// inside a click on the window's own button, where deleting the object on the spot would pull it
// from under the handler.
void TOds_AllotWork::CloseWindow() {
  if (Pop) {
    // The dock must let go of the list before the list is destroyed.
    dock::Register(*Pop, false);
    Pop.reset();
  }
  AllPositions.clear();
  FreePositions.clear();
  dock::SetModal(this, false);
  std::unique_ptr<TOds_AllotWork> self = std::move(AllotSlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

void TOds_AllotWork::Paint() {
  dock::DrawPicture(Picture, Left, Top);
  const TOds_CtrlBoat* ship = CtrlBoat();
  for (int i = 2; ship && i <= 7; ++i) {
    const TOds_Sailor& crew = ship->Roster[static_cast<std::size_t>(i - 1)];
    if (crew.Id == 0) continue;
    // The row background is joined from two slices of one picture, 70 and 31 pixels wide, which
    // makes 101, the width of the position list that drops below it.
    dock::DrawPicturePart(RowPicture, 0, 0, 70, 32, Left + 185, Top + 40 * i + 15);
    dock::DrawPicturePart(RowPicture, 127, 0, 158, 32, Left + 255, Top + 40 * i + 15);
    dock::Text(CrewPositions[static_cast<std::size_t>(i)], Left + 194, Top + 40 * i + 23, 20, 148, 0, 0xFFE0);
    dock::Text(crew.Name, Left + 55, Top + 40 * i + 25, 20, 448, 0, 31);
  }
  dock::Text("分配工作"_gbk, Left + 132, Top + 70, 20, 300, 0, 0x0841);
}

void TOds_AllotWork::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// --- the position list ---

TOds_AllotWorkPop::TOds_AllotWorkPop() {
  SetBounds(185, 127, 101, 200);
  if (UpButton) UpButton->SetBounds(85, 4, 15, 15);
  if (DownButton) DownButton->SetBounds(85, 180, 15, 15);
  if (Thumb) Thumb->SetBounds(88, 20, 10, 10);
  Visible = false;
}

// Rows are 20 pixels apart but only 16 high, so a click in the gap between them does nothing. At
// Top + 65 the click falls in row 2 (62..77); with FirstEntry at 3 it chooses entry 5. A row below
// the last entry is refused by ChoosePosition, yet the list still closes.
void TOds_AllotWorkPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int r = 0; r < kRows; ++r)
    if (x >= Left + 4 && x < Left + 85 && y >= Top + 22 + 20 * r && y < Top + 38 + 20 * r) {
      if (TOds_AllotWork* w = AllotWorkWindow()) w->ChoosePosition(r + FirstEntry);
      SetVisible(false);
      return;
    }
}

void TOds_AllotWorkPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t back = dock::Picture("zuv001");
  dock::DrawPicturePart(back, 0, 0, 80, 199, Left, Top);
  dock::DrawPicturePart(back, 119, 0, 140, 199, Left + 80, Top);
  dock::DrawPicturePart(TrackPicture, 0, 0, 10, 150, Left + 88, Top + 20);
  dock::DrawPicturePart(TrackPicture, 0, 286, 10, 296, Left + 88, Top + 170);
  const TOds_AllotWork* w = AllotWorkWindow();
  const TOds_CtrlBoat* ship = CtrlBoat();
  for (int r = 0; w && r < kRows; ++r) {
    const std::size_t at = static_cast<std::size_t>(r + FirstEntry);
    if (at >= w->FreePositions.size()) break;
    const Bytes& position = w->FreePositions[at];
    const std::int32_t y = Top + 22 + 20 * r;
    const bool hover = mx >= Left + 4 && mx < Left + 85 && my >= y && my < y + 16;
    dock::Text(position, Left + 5, y, 15, 128, hover ? 0xF800 : 0, hover ? 0x07E0 : 31);
    const std::uint8_t code = DutyCodeOfPosition(position);
    // Hovering over a battery also shows the name of the item mounted there. Code 10 is the first
    // battery, hence index 0; the size check covers a ship that reports fewer battery items.
    if (hover && code >= 10 && code <= 16 && ship) {
      const std::size_t battery = static_cast<std::size_t>(code - 10);
      if (battery < ship->BatteryItems.size())
        dock::Text(ship->ItemNameOf(static_cast<std::uint8_t>(std::atoi(ship->BatteryItems[battery].c_str()))), Left + 75,
                   y, 15, 128, 0xFFE0, 0x0841);
    }
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the invitation window ---

TOds_InvitManGetOnShip::TOds_InvitManGetOnShip() {
  SetBounds(380, 114, 270, 350);
  Picture = dock::Picture("ash001");
  YesButton = &NewChild<Tqe_Button>();
  YesButton->SetBounds(65, 270, 48, 20);
  YesButton->Picture = dock::Picture("yes001");
  YesButton->FontColor = 0xFFE0;
  YesButton->OnClick = BoundTo(this, &TOds_InvitManGetOnShip::YesClicked);
  NoButton = &NewChild<Tqe_Button>();
  NoButton->SetBounds(148, 270, 48, 20);
  NoButton->Picture = dock::Picture("yes002");
  NoButton->FontColor = 0xFFE0;
  NoButton->OnClick = BoundTo(this, &TOds_InvitManGetOnShip::SendAllAshore);
}

// Seats depends on the ship kind: 1 for kinds 2 and 7, 3 for kind 3, 4 for kind 4, 6 for kinds 5
// and 6, and 0 for the others or when there is no ship control window. It sets how many numbered
// lines Paint draws.
void TOds_InvitManGetOnShip::Open() {
  const std::uint8_t kind = CrewShipKind();
  Seats = kind == 2 || kind == 7 ? 1 : kind == 3 ? 3 : kind == 4 ? 4 : kind == 5 || kind == 6 ? 6 : 0;
  SetVisible(true);
  dock::Focus(*this);
  dock::SetModal(this, true);
}

void TOds_InvitManGetOnShip::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (CrewShipKind() == kBlastShip) return;
  if (x >= Left + 25 && x < Left + 89 && y >= Top + 55 && y < Top + 71) {
    if (const auto& kind = TheSeaLinks().setCursorKind) kind(kPlayerCursor);
    // The window hides while the captain picks someone in the scene. The armed callback runs
    // PlayerChosen, which shows it again.
    if (const auto& arm = TheSeaLinks().armCursor)
      arm([] {
        if (TOds_InvitManGetOnShip* w = InvitationWindow()) w->PlayerChosen();
      });
    SetVisible(false);
    return;
  }
  for (std::size_t k = 0; k < Boarded.size(); ++k) {
    const Bytes& name = Boarded[k];
    const std::int32_t top = Top + 80 + 25 * static_cast<std::int32_t>(k);
    // A name's clickable width is 8 pixels per byte, so three Chinese characters, six GBK bytes,
    // make 48 pixels. PaintAndHitTest uses the same box for its highlight, and the two must change
    // together.
    if (x < Left + 45 || x >= Left + 45 + 8 * static_cast<std::int32_t>(name.size()) || y < top || y >= top + 16) continue;
    if (const auto& ask = TheSeaLinks().ask)
      ask(Bytes("你是否要请"_gbk) + name + Bytes("下船？"_gbk), 0, [name](bool ok, std::int32_t) {
        if (TOds_InvitManGetOnShip* w = InvitationWindow()) w->AskAshoreAnswered(ok, name);
      });
    return;
  }
}

// Checks the picked player and sends either an invitation or a note with the reason for refusal.
// The first matching reason wins. Captain and guest must both be merchants or both not; with no
// profession link the captain counts as a non-merchant. Picking oneself or nobody does nothing but
// bring the window back.
void TOds_InvitManGetOnShip::PlayerChosen() {
  const auto& picked = TheDockLinks().pickedMan;
  const std::optional<PickedMan> man = picked ? picked() : std::nullopt;
  if (man && man->Id != sea::OwnId()) {
    const auto& profession = TheDockLinks().ownProfession;
    const bool merchantCaptain = profession && IsMerchant(profession());
    std::string_view refusal;
    if (man->InParty)
      refusal = "此人在组队状态不能上船"_gbk;
    else if (man->PetOut)
      refusal = "宠物不能带上船"_gbk;
    else if (man->Mercenary)
      refusal = "佣兵不能带上船"_gbk;
    else if (man->Escort)
      refusal = "运镖不能上船"_gbk;
    else if (man->Horse)
      refusal = "带马不能上船"_gbk;
    else if (merchantCaptain && !IsMerchant(man->Profession))
      refusal = "只能邀请商人"_gbk;
    else if (!merchantCaptain && IsMerchant(man->Profession))
      refusal = "不能邀请商人"_gbk;
    if (refusal.empty())
      sea::SendShip(kInviteSub, PackDWord(static_cast<std::uint32_t>(man->Id)));
    else
      sea::Note(refusal);
  }
  SetVisible(true);
}

// Sends the request just for a name that still resolves to an id. The name stays in Boarded, and
// the window becomes modal again whatever the answer was.
void TOds_InvitManGetOnShip::AskAshoreAnswered(bool ok, const Bytes& name) {
  if (ok)
    if (const auto& idOf = TheSeaLinks().playerIdOf)
      if (const std::optional<std::int32_t> id = idOf(name)) sea::SendShip(kAshoreSub, PackDWord(static_cast<std::uint32_t>(*id)));
  dock::SetModal(this, true);
}

// The no button sends everyone ashore but keeps the window open. The list is emptied even of names
// for which no id was found.
void TOds_InvitManGetOnShip::SendAllAshore() {
  if (const auto& idOf = TheSeaLinks().playerIdOf)
    for (const Bytes& name : Boarded)
      if (const std::optional<std::int32_t> id = idOf(name)) sea::SendShip(kAshoreSub, PackDWord(static_cast<std::uint32_t>(*id)));
  Boarded.clear();
}

// With guests aboard the duty window comes next and asks about sailing itself; without them the
// question is asked here.
void TOds_InvitManGetOnShip::YesClicked() {
  if (!Boarded.empty()) {
    Finish(true);
    return;
  }
  if (const auto& ask = TheSeaLinks().ask)
    ask("确定要出海吗？"_gbk, kSetSailTag, [](bool ok, std::int32_t) {
      if (TOds_InvitManGetOnShip* w = InvitationWindow()) w->DepartureAnswered(ok);
    });
}

void TOds_InvitManGetOnShip::Finish(bool goOn) {
  if (!goOn) {
    dock::SetModal(this, true);
    return;
  }
  if (const auto& cancel = TheSeaLinks().cancelCursor) cancel();
  // Has to be read before CloseWindow, which clears Boarded.
  const bool someone = !Boarded.empty();
  CloseWindow();
  if (someone && AllotWorkWindow() == nullptr) CreateAllotWorkWindow(1).Fill();
}

// This path skips the duty window, so default duties are sent in its place, ahead of the departure
// message. An empty set of duties is not sent.
void TOds_InvitManGetOnShip::DepartureAnswered(bool ok) {
  CloseWindow();
  if (ok) {
    if (const TOds_CtrlBoat* ship = CtrlBoat())
      if (const Bytes duties = ship->BuildDefaultDuties(); !duties.empty()) sea::SendShip(kDutySub, duties);
    sea::SendShip(kDepartSub, Bytes(1, '\x01'));
  } else {
    sea::SendShip(kDepartSub, Bytes(1, '\x02'));
  }
}

// Follows the same hand-over as the duty window: the slot is emptied first, then the object goes
// to dock::Release.
void TOds_InvitManGetOnShip::CloseWindow() {
  Boarded.clear();
  dock::SetModal(this, false);
  std::unique_ptr<TOds_InvitManGetOnShip> self = std::move(InvitationSlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

void TOds_InvitManGetOnShip::Paint() {
  dock::DrawPicture(Picture, Left, Top);
  dock::Text("邀人上船"_gbk, Left + 86, Top + 20, 20, 300, 0, 21, true);
  for (int k = 1; k <= Seats; ++k)
    dock::Text(std::to_string(k) + ".", Left + 25, Top + 80 + 25 * (k - 1), 20, 300, 0, 31);
}

// Names are drawn here and not in Paint because their colours depend on the mouse. For the ship
// kind kBlastShip the pick label gives way to a notice to go alone, matching MouseLeftDown, which
// ignores clicks for that kind.
void TOds_InvitManGetOnShip::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Paint();
  for (std::size_t k = 0; k < Boarded.size(); ++k) {
    const Bytes& name = Boarded[k];
    const std::int32_t top = Top + 80 + 25 * static_cast<std::int32_t>(k);
    const bool hover = mx >= Left + 45 && mx < Left + 45 + 8 * static_cast<std::int32_t>(name.size()) && my >= top && my < top + 16;
    dock::Text(name, Left + 45, top, 20, 300, hover ? 31 : 0, hover ? 0xFFFF : 31);
  }
  if (CrewShipKind() == kBlastShip) {
    dock::Text("请独自前往战场"_gbk, Left + 25, Top + 55, 20, 300, 0, 21);
  } else {
    const bool hover = mx >= Left + 25 && mx < Left + 73 && my >= Top + 55 && my < Top + 71;
    dock::Text("点选玩家"_gbk, Left + 25, Top + 55, 20, 300, hover ? 31 : 0, hover ? 0xFFFF : 21);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the one windows ---

TOds_AllotWork* AllotWorkWindow() { return AllotSlot().get(); }

// An open duty window is closed and replaced, since mode and buttons are fixed at construction.
// The reference is good until CloseWindow.
TOds_AllotWork& CreateAllotWorkWindow(std::uint8_t mode) {
  if (AllotSlot()) AllotSlot()->CloseWindow();
  AllotSlot() = std::make_unique<TOds_AllotWork>(mode);
  dock::Register(*AllotSlot(), true);
  return *AllotSlot();
}

TOds_InvitManGetOnShip* InvitationWindow() { return InvitationSlot().get(); }

// Unlike the duty window, an existing invitation window is returned as it is, with its Boarded
// list kept.
TOds_InvitManGetOnShip& CreateInvitationWindow() {
  if (!InvitationSlot()) {
    InvitationSlot() = std::make_unique<TOds_InvitManGetOnShip>();
    dock::Register(*InvitationSlot(), true);
  }
  return *InvitationSlot();
}

void FreeCrewWindows() {
  if (TOds_AllotWork* w = AllotWorkWindow()) w->CloseWindow();
  if (TOds_InvitManGetOnShip* w = InvitationWindow()) w->CloseWindow();
}

}  // namespace xv
