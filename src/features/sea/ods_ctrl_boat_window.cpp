// The ship control window's controls, drawing, commands, cannon and keys.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/sea_links.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/script_setting.h"
#include "screens/control_bar_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

// These are Windows virtual-key codes: letters use the code of their capital, and F1 to F6 run
// from 112 to 117 without a gap, which lets ShipKeyDown turn a function key into a command number
// by subtraction.
constexpr std::uint16_t kKeyEnter = 13, kKeySpace = 32, kKeyA = 65, kKeyC = 67, kKeyD = 68, kKeyS = 83, kKeyW = 87;
constexpr std::uint16_t kKeyF1 = 112, kKeyF6 = 117;
constexpr std::int32_t kAimCursor = 46, kLandCursor = 49;
constexpr std::uint16_t kSeaHeadquarters = 9857;
constexpr std::uint32_t kCrewPopDelayMs = 400;
constexpr std::int32_t kCommandHintWidth = 148, kGaugeHintWidth = 300;

// Hints indexed by command number, with entry 0 unused. They fit the state a new window starts in:
// anchor set and sails furled, so entries 2 and 3 offer weighing anchor and hoisting sail.
const std::array<std::string_view, 9> kCreationHints{"",         "肉搏"_gbk, "起锚"_gbk, "扬帆"_gbk,    "援助"_gbk,
                                                     "分配"_gbk, "用水手划"_gbk, "修复"_gbk, "登岸"_gbk};
// Hints for the opposite state. This table differs from kCreationHints at 2 and 3, which here
// offer anchoring and furling; Command takes entries 3 and 6 from it.
const std::array<std::string_view, 9> kHintTable{"",         "肉搏"_gbk, "停泊"_gbk, "收帆"_gbk,    "援助"_gbk,
                                                 "分配"_gbk, "用水手划"_gbk, "修复"_gbk, "登岸"_gbk};
constexpr std::array<const char*, 9> kCommandPictures{"",       "seaf61", "seaf62", "seaf60", "seaf59",
                                                      "seaf58", "seaf57", "seaf73", "seaf70"};
// Left and top of each ammunition kind's 26 x 26 cell in picture seaf45, indexed by kind 1..6.
// Kind 2 starts at (96, 26), so Paint cuts out {96, 26, 122, 52}.
constexpr std::array<std::pair<int, int>, 7> kAmmunitionIcons{{{0, 0}, {70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}}};

bool ShipAtSea() {
  const TOds_BoatManager* boats = BoatManager();
  return boats && boats->AtSea;
}

// Id 0 stands for "no ship" when there is no boat manager.
std::int32_t WindowShipId() {
  const TOds_BoatManager* boats = BoatManager();
  return boats ? boats->OwnShipId : 0;
}

// Like the other sea links used here, the hook is optional. Testing it first turns an unset hook
// into a step that does nothing, where calling an empty std::function would throw.
void SetCursorKind(std::int32_t kind) {
  if (const auto& set = TheSeaLinks().setCursorKind) set(kind);
}

// The action runs later, when the cursor is used, so the callers' lambdas capture nothing and look
// the window up again through CtrlBoat(), which is null once the window is gone.
void ArmCursor(std::function<void()> action) {
  if (const auto& arm = TheSeaLinks().armCursor) arm(std::move(action));
}

std::int32_t PictureOf(std::string_view name) { return MenuPicture(name); }

// The pictures with lettering have their own variants for the simplified script.
bool SimplifiedPictures() { return IsSimplifiedMode(false); }

// A negative picture number or an absent picture cache draws nothing, so callers can pass the
// result of PictureOf without testing it.
void DrawPart(std::int32_t picture, const PixelRect& source, std::int32_t x, std::int32_t y) {
  if (picture < 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(picture, GameBackSurface(), source, x, y, true);
}

void DrawWhole(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (picture < 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPicture(picture, GameBackSurface(), x, y, true);
}

void DrawNumber(std::uint32_t value, std::int32_t x, std::int32_t y) {
  if (const auto& text = TheSeaLinks().drawText) text(std::to_string(value), x, y, 0xFFE0);
}

// A frame of a 76 x 76 strip of eight per row.
PixelRect HeadingFrame(int h) {
  // Headings 1..8 lie in the top row and 9..16 in the second. Heading 3 gives {152, 0, 228, 76};
  // heading 9 starts the second row with {0, 76, 76, 152}.
  return h <= 8 ? PixelRect{76 * (h - 1), 0, 76 * h, 76} : PixelRect{76 * (h - 9), 76, 76 * (h - 8), 152};
}

}  // namespace

// The window is built hidden, and ShowWindow makes it visible. Hints must be filled before
// CreateControls runs, because the command buttons copy their hints from it. The three heading
// fields start equal, so no turn is waiting to be confirmed.
TOds_CtrlBoat::TOds_CtrlBoat() {
  SetBounds(0, 442, 800, 158);
  Visible = false;
  LoadShipItems();
  HeadingIndex = RequestedHeading = AdjustedHeading = SailHeadingOf(0);
  HeadingStarts = HeadingSectorTable();
  for (std::size_t n = 1; n < Hints.size(); ++n) Hints[n] = Bytes(kCreationHints[n]);
  CreateControls();
}

// Takes back the registration made in CreateChannelControls. It has to happen here, while
// ChannelPop still exists; the member is freed right after this body.
TOds_CtrlBoat::~TOds_CtrlBoat() {
  if (const auto& registerPopup = TheSeaLinks().registerPopup)
    if (ChannelPop) registerPopup(*ChannelPop, false);
}

void TOds_CtrlBoat::CreateControls() {
  Picture = PictureOf("seaf37");
  for (int n = 1; n <= 8; ++n) {
    Tqe_Button& button = AddShipCommandButton(*this, n);
    // The window draws the hints itself (DrawHoverTexts).
    button.SetHint(Hints[static_cast<std::size_t>(n)]);
    // n is captured by value, so each button keeps its own command number after the loop has moved
    // on.
    button.OnClick = BoundTo(this, [n](TOds_CtrlBoat& window) { window.Command(n); });
    CommandButtons[static_cast<std::size_t>(n)] = &button;
  }
  // Shared steps for the steering and cannon buttons. The returned pointer is kept just for the
  // buttons that are changed later; the window itself holds the children.
  auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                       std::string_view picture, void (TOds_CtrlBoat::*action)()) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(left, top, width, height);
    b.Picture = PictureOf(picture);
    b.OnClick = BoundTo(this, action);
    return &b;
  };
  // The positions of these four steering buttons are repeated in DrawHoverTexts, which paints
  // covers over them when the player is not at a mast. Move a button and its cover together.
  ConfirmButton = button(284, 109, 19, 19, "seaf52", &TOds_CtrlBoat::ConfirmHeading);
  button(489, 112, 19, 19, "seaf54", &TOds_CtrlBoat::CancelHeading);
  button(309, 88, 19, 19, "seaf50", &TOds_CtrlBoat::TurnLeft);
  button(463, 89, 19, 19, "seaf51", &TOds_CtrlBoat::TurnRight);
  // The order in the array is aim, load, previous and next ammunition. All four start hidden.
  CannonButtons = {button(68, 69, 35, 17, SimplifiedPictures() ? "seaf47s" : "seaf47", &TOds_CtrlBoat::StartAim),
                   button(6, 69, 35, 17, "seaf76", &TOds_CtrlBoat::LoadCannon),
                   button(8, 110, 20, 17, "seaf48", &TOds_CtrlBoat::PreviousAmmunition),
                   button(69, 110, 20, 17, "seaf49", &TOds_CtrlBoat::NextAmmunition)};
  for (Tqe_Button* b : CannonButtons) b->SetVisible(false);
  ElevationInput = &NewChild<Tqe_Editor>();
  ElevationInput->SetBounds(81, 39, 40, 18);
  // Two characters are enough for the permitted elevations of 15 to 85, and StartAim treats longer
  // text as unreadable.
  ElevationInput->SetMaxLength(2);
  ElevationInput->FontColor = 0xFFE0;
  ElevationInput->SetText("45");
  ChatInput = &NewChild<Tqe_Editor>();
  ChatInput->SetBounds(232, 137, 336, 20);
  ChatInput->SetMaxLength(84);
  ChatInput->OnEnter = BoundTo(this, [](TOds_CtrlBoat& window, std::uint16_t&, ShiftState) { window.ChatEnter(); });
  ChatInput->OnPageUp = BoundTo(this, [](TOds_CtrlBoat& window, std::uint16_t&, ShiftState) { window.ChatPrevious(); });
  ChatInput->OnPageDown = BoundTo(this, [](TOds_CtrlBoat& window, std::uint16_t&, ShiftState) { window.ChatNext(); });
  CreateChannelControls();
  CrewPop = std::make_unique<TOds_WorkerPop>();
}

void TOds_CtrlBoat::CreateChannelControls() {
  // The ship's channel button starts where the control bar's stands and keeps it in step.
  const auto& barButton = TheSeaLinks().controlChannelButton;
  // The bar's button may be missing; the new button then starts on channel 0 with both constructor
  // flags false.
  const Tqe_DlgButton* bar = barButton ? barButton() : nullptr;
  ChannelButton = &NewChild<Tqe_DlgButton>(bar && bar->RoomServer, bar && bar->Debug);
  ChannelButton->SetBounds(158, 137, 76, 20);
  ChannelButton->SetChannelIndex(bar ? bar->ChannelIndex : 0);
  // The channel is passed on before the focus moves, so the text typed next already belongs to the
  // channel now shown on the button.
  ChannelButton->focusChatInput = BoundTo(this, [](TOds_CtrlBoat& window) {
    if (const auto& channel = TheSeaLinks().setChatChannel) channel(window.ChannelButton->ChannelIndex);
    window.FocusChatInput();
  });
  Tqe_Button& list = NewChild<Tqe_Button>();
  list.SetBounds(138, 136, 20, 20);
  list.Picture = PictureOf("btn001");
  list.OnClick = BoundTo(this, &TOds_CtrlBoat::ShowChannelPop);
  ChannelPop = std::make_unique<Tqe_ChannelPop>();
  ChannelPop->Left = 140;
  ChannelPop->Top = 406;
  ChannelPop->Visible = false;
  // The link is asked again at every call, so the pop-up follows a change of room state without
  // being rebuilt. No link counts as false.
  ChannelPop->roomList = [] {
    const auto& room = TheSeaLinks().channelRoomList;
    return room && room();
  };
  // The pop-up reports a row and SelectChannel takes it as the channel number. The window is
  // looked up at that moment, not captured.
  ChannelPop->onChoose = [](std::int32_t row) {
    if (TOds_CtrlBoat* window = CtrlBoat()) window->SelectChannel(row);
  };
  if (const auto& registerPopup = TheSeaLinks().registerPopup) registerPopup(*ChannelPop, true);
}

// Visible is set as well as the link told, because PaintAndHitTest tests Visible to decide whether
// the window is drawn and takes the mouse.
void TOds_CtrlBoat::ShowWindow(bool shown) {
  Visible = shown;
  if (const auto& show = TheSeaLinks().showWindow) show(*this, shown);
}

void TOds_CtrlBoat::Focus() {
  if (const auto& focus = TheSeaLinks().focusWindow) focus(*this);
}

// Command 2 leaves its own hint alone; it changes to the anchoring text here.
void TOds_CtrlBoat::MarkUnderWay() {
  Hints[2] = Bytes("停泊"_gbk);
  if (CommandButtons[2]) CommandButtons[2]->SetHint(Hints[2]);
}

// The picture's frames run against the direction numbers: direction 0 shows frame 1, direction 1
// frame 8 and direction 7 frame 2. Masking with 7 keeps the index inside the table, so direction 8
// counts as 0. Paint relies on a frame of 1..8.
void TOds_CtrlBoat::SetCompassFrame(std::uint8_t direction) {
  static constexpr std::array<std::uint8_t, 8> kFrames{1, 8, 7, 6, 5, 4, 3, 2};
  CompassFrame = kFrames[direction & 7];
}

// --- commands ---

void TOds_CtrlBoat::Command(int n) {
  if (n < 1 || n > 8) return;
  // Command 7 is open to the crew because repairing depends on the duty held, not on rank; its own
  // case checks that. The other commands are the captain's alone.
  if (n != 7 && !Captain()) {
    sea::Note("你不是船长，无法使用"_gbk);
    return;
  }
  TOds_BoatManager* boats = BoatManager();
  const TOds_Boat* own = boats ? boats->OwnShip() : nullptr;
  // The hint is kept twice, in Hints, which DrawShipCommandHints draws from, and on the button.
  // Both have to change together.
  auto setHint = [this](int button, std::string_view text) {
    Hints[static_cast<std::size_t>(button)] = Bytes(text);
    if (CommandButtons[static_cast<std::size_t>(button)]) CommandButtons[static_cast<std::size_t>(button)]->SetHint(text);
  };
  switch (n) {
    case 1:
      // Kind 7 is the ghost ship, as the note says, and it cannot board others.
      if (ShipKind == 7) {
        sea::Note("幽灵船不能肉搏"_gbk);
        return;
      }
      SetCursorKind(1);
      // The target is determined when the player picks, not now. A missing link or no ship under
      // the mouse arrives as null, which FightTargetChosen ignores.
      ArmCursor([] {
        if (TOds_CtrlBoat* window = CtrlBoat()) {
          const auto& under = TheSeaLinks().shipUnderMouse;
          window->FightTargetChosen(under ? under() : nullptr);
        }
      });
      return;
    case 2:
      // A destination of (0, 0) means no course has been chosen yet, so the anchor stays as it is
      // and the player is told to click a direction first.
      if (!own || (own->DestX == 0 && own->DestY == 0)) {
        sea::Note("请先点画面，启动行驶方向"_gbk);
        return;
      }
      // The state flips locally before the message goes out, without waiting for an answer. The
      // byte sent describes the new state: 1 for anchor set, 2 for anchor up.
      AnchorSet = !AnchorSet;
      sea::SendShip(kShipAnchor, Bytes(1, static_cast<char>(AnchorSet ? 1 : 2)));
      return;
    case 3:
      // The hint names what the next press will do, so furled sails show the hoisting text. The
      // byte runs the other way from the anchor's: 2 means furled and 1 means set.
      SailsFurled = !SailsFurled;
      setHint(3, SailsFurled ? "扬帆"_gbk : kHintTable[3]);
      sea::SendShip(kShipSails, Bytes(1, static_cast<char>(SailsFurled ? 2 : 1)));
      return;
    case 4:
      if (own && own->Vx != 0 && own->Vy != 0) {
        sea::Note("请先把船停泊"_gbk);
        return;
      }
      SetCursorKind(6);
      ArmCursor([] {
        if (TOds_CtrlBoat* window = CtrlBoat()) {
          const auto& under = TheSeaLinks().shipUnderMouse;
          window->AidTargetChosen(under ? under() : nullptr);
        }
      });
      return;
    case 5:
      // Roster slot 1, at index 0, is left out of the search, so a ship with just that slot filled
      // has nobody to assign.
      if (std::none_of(Roster.begin() + 1, Roster.end(), [](const TOds_Sailor& s) { return s.Id != 0; })) {
        sea::Note("没有船员可以分配工作"_gbk);
        return;
      }
      CreateAllotWorkWindow(2).Fill();
      return;
    case 6:
      // As with the sails, the hint offers the opposite of the new state; the byte is 1 for rowing
      // and 2 for not rowing.
      Rowing = !Rowing;
      setHint(6, Rowing ? "无水手划"_gbk : kHintTable[6]);
      sea::SendShip(kShipRowing, Bytes(1, static_cast<char>(Rowing ? 1 : 2)));
      return;
    case 7: {
      // The captain and the crew get different reasons: for the captain the repair rooms are
      // missing or full, for a sailor the duty is not repair.
      if (!OwnAtRepair) {
        sea::Note(Captain() ? "船内没有修复室或修复室已满"_gbk : "你担任的工作不是修复师"_gbk);
        return;
      }
      if (OwnRepairCode < 20) return;
      // Repair codes start at 20, so subtracting 19 gives the room number from 1: code 20 becomes
      // 1 and code 26 becomes 7. The number travels through the question as its tag and comes back
      // to RepairAnswered.
      if (const auto& ask = TheSeaLinks().ask)
        ask(Bytes("你现在要修复船只吗？"_gbk), OwnRepairCode - 19, [](bool ok, std::int32_t tag) {
          if (TOds_CtrlBoat* window = CtrlBoat()) window->RepairAnswered(ok, tag);
        });
      return;
    }
    // The range check at the top leaves just command 8, landing, for this branch.
    default:
      if (sea::MapId() == kSeaHeadquarters) {
        sea::Note("特殊场景不能使用此指令"_gbk);
        return;
      }
      if (const auto& load = TheSeaLinks().loadCursor) load(kLandCursor, "cursor\\cur54_02.ani");
      SetCursorKind(kLandCursor);
      ArmCursor([] {
        const SeaLinks& links = TheSeaLinks();
        // Both links are needed to get a map point: the mouse position is on the screen and the
        // view origin shifts it. Mouse (400, 300) with the view at (1000, 2000) gives (1400,
        // 2300).
        if (!links.mousePosition || !links.viewOrigin) return;
        const auto [mx, my] = links.mousePosition();
        const auto [vx, vy] = links.viewOrigin();
        if (TOds_CtrlBoat* window = CtrlBoat()) window->LandingPointChosen(mx + vx, my + vy);
      });
      return;
  }
}

void TOds_CtrlBoat::FightTargetChosen(const TOds_Boat* target) {
  const TOds_BoatManager* boats = BoatManager();
  const TOds_Boat* own = boats ? boats->OwnShip() : nullptr;
  if (target == nullptr || own == nullptr) return;
  // The reach is a square, not a circle: up to and including 100 on each axis, so a ship 100 off
  // on both axes can still be boarded.
  if (std::abs(own->X - target->X) > 100 || std::abs(own->Y - target->Y) > 100) {
    sea::Note("船只太远，无法肉搏"_gbk);
    return;
  }
  // Other ship kinds and the player's own ship are passed over without a note.
  if (target->Kind >= 1 && target->Kind <= 6 && target->Id != WindowShipId())
    sea::SendShip(kShipBoard, PackDWord(static_cast<std::uint32_t>(target->Id)));
}

void TOds_CtrlBoat::AidTargetChosen(const TOds_Boat* target) {
  if (target == nullptr || target->Id == WindowShipId()) return;
  const TOds_BoatManager* boats = BoatManager();
  // A ship the manager does not list gets no message and no note, whatever the mouse found.
  const bool listed = boats && boats->IndexOfBoat(target->Id) >= 0;
  if (listed && target->Vx != 0 && target->Vy != 0) {
    sea::Note("对方船要在停泊状态"_gbk);
    return;
  }
  if (listed) sea::SendShip(kShipAid, PackDWord(static_cast<std::uint32_t>(target->Id)));
}

void TOds_CtrlBoat::LandingPointChosen(std::int32_t x, std::int32_t y) {
  const SeaLinks& links = TheSeaLinks();
  // The cursor is released before any check, so a refused landing also ends the choice and the
  // player must give the command again.
  if (links.cancelCursor) links.cancelCursor();
  const TOds_BoatManager* boats = BoatManager();
  const TOds_Boat* own = boats ? boats->OwnShip() : nullptr;
  if (own == nullptr) return;
  if (std::abs(x - own->X) > 200 || std::abs(y - own->Y) > 200) {
    sea::Note("距离太远，无法登陆"_gbk);
    return;
  }
  // The blocking map works in cells of 16 map units, so x = 1400 falls in cell 87.
  const bool blocked = links.isBlocked16 && links.isBlocked16(x / 16, y / 16);
  // The point goes out as two 16-bit words, so coordinates outside 0..65535 must be dropped first;
  // a cast would turn 70000 into 4464, a wholly different place. These refusals are silent.
  if (!sea::IsSeaCell(x, y) || blocked || x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) return;
  sea::SendShip(kShipLand, PackWord(static_cast<std::uint16_t>(x)) + PackWord(static_cast<std::uint16_t>(y)));
  sea::Note("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海"_gbk);
}

// The tag is the room number worked out in Command, sent as one byte after the ship's id.
void TOds_CtrlBoat::RepairAnswered(bool ok, std::int32_t tag) {
  if (!ok) return;
  sea::SendShip(kShipRepair, PackDWord(static_cast<std::uint32_t>(WindowShipId())) + Bytes(1, static_cast<char>(tag)));
}

// --- steering ---

namespace {

// The common gate of the four steering buttons. A player away from the mast or a ship not at sea
// is refused silently; furled sails also bring a note. needPending is for confirming and
// cancelling, which make sense just while a turn is waiting.
bool SteeringRefused(const TOds_CtrlBoat& w, bool needPending) {
  if (!w.OwnAtMast || !ShipAtSea() || (needPending && !w.HeadingPending)) return true;
  if (w.SailsFurled) {
    sea::Note("现在是收帆状态"_gbk);
    return true;
  }
  return false;
}

}  // namespace

// Steering takes two steps. A turn changes the requested heading and its wind-adjusted value and
// starts the confirm button blinking; the ship's heading and the server are untouched until
// ConfirmHeading. Headings form a ring, so left of 1 is 16. Taking the focus lets the A and D keys
// carry on the turn.
void TOds_CtrlBoat::TurnLeft() {
  if (SteeringRefused(*this, false)) return;
  RequestedHeading = RequestedHeading <= 1 ? 16 : static_cast<std::uint8_t>(RequestedHeading - 1);
  AdjustedHeading = AdjustHeadingForWind(RequestedHeading);
  HeadingPending = true;
  Focus();
}

void TOds_CtrlBoat::TurnRight() {
  if (SteeringRefused(*this, false)) return;
  RequestedHeading = RequestedHeading >= 16 ? 1 : static_cast<std::uint8_t>(RequestedHeading + 1);
  AdjustedHeading = AdjustHeadingForWind(RequestedHeading);
  HeadingPending = true;
  Focus();
}

// Makes the wind-adjusted heading, not the requested one, the current heading and sends it. The
// requested value stays, so the next turn counts on from what the player asked for.
void TOds_CtrlBoat::ConfirmHeading() {
  if (SteeringRefused(*this, true)) return;
  HeadingIndex = AdjustedHeading;
  HeadingPending = false;
  // Animate stops changing this picture once nothing is pending. Without the reset the button
  // could stay on its lit frame.
  if (ConfirmButton) ConfirmButton->Picture = PictureOf("seaf52");
  const int slot = CrewSlotOf(sea::OwnId());
  const std::uint8_t d = slot != 0 ? Crew(slot).Duty : 0;
  // Reduces a duty code to a number counted from 1 within its group: 1..5 stay, 10..16 lose 9 and
  // 20..26 lose 19, so 12 becomes 3 and 24 becomes 5. Any other duty, or a player not in the
  // roster, sends 0.
  const std::uint8_t n = d >= 1 && d <= 5 ? d : d >= 10 && d <= 16 ? d - 9 : d >= 20 && d <= 26 ? d - 19 : 0;
  // Headings count from 1 and the table from 0, so heading 5 reads entry 4. The clamp keeps
  // heading 0 from indexing before the table.
  const std::uint16_t angle = HeadingSectorTable()[std::clamp<std::size_t>(HeadingIndex, 1, 16) - 1];
  sea::SendShip(kShipHeading, PackDWord(static_cast<std::uint32_t>(WindowShipId())) + Bytes(1, static_cast<char>(n)) +
                                  PackWord(angle));
  Focus();
}

// AdjustedHeading is left as it is: it is read only while a turn is pending, and the next turn
// computes it afresh.
void TOds_CtrlBoat::CancelHeading() {
  if (SteeringRefused(*this, true)) return;
  RequestedHeading = HeadingIndex;
  HeadingPending = false;
  if (ConfirmButton) ConfirmButton->Picture = PictureOf("seaf52");
  Focus();
}

// --- cannon ---

void TOds_CtrlBoat::LoadCannon() {
  if (!OwnAtBattery || !ShipAtSea() || Reloading) return;
  if (!HasAmmunition) {
    sea::Note("弹药用尽了"_gbk);
    return;
  }
  const TOds_BoatManager* boats = BoatManager();
  const TOds_Boat* own = boats ? boats->OwnShip() : nullptr;
  if (own && IsInSafeZone(own->X, own->Y)) {
    sea::Note("船只在安全区域不能发炮"_gbk);
    return;
  }
  if (ReloadBar) return;
  int b = 0;
  // The captain's battery comes from OwnBatteryCode and a sailor's from the duty in the roster.
  // Battery codes start at 10, so subtracting 9 gives 1 for the first; a result of 0 or less is no
  // battery and nothing is sent.
  if (Captain()) {
    b = OwnBatteryCode - 9;
  } else if (const int slot = CrewSlotOf(sea::OwnId()); slot != 0) {
    b = Crew(slot).Duty - 9;
  }
  if (b <= 0) return;
  sea::SendShip(kShipLoadCannon, PackDWord(static_cast<std::uint32_t>(WindowShipId())) + Bytes(1, static_cast<char>(b)) +
                                     Bytes(1, static_cast<char>(SelectedAmmunition)));
}

// Needs a loaded cannon: the reload bar must exist and be full. From there it fixes the elevation
// and switches to the aiming cursor; the shot itself is sent by FireAimedShot.
void TOds_CtrlBoat::StartAim() {
  if (!OwnAtBattery || !ShipAtSea()) return;
  if (!HasAmmunition) {
    sea::Note("弹药用尽了"_gbk);
    return;
  }
  const auto& kind = TheSeaLinks().cursorKind;
  if (kind && kind() == kAimCursor) return;
  if (!ReloadBar) return;
  // Full is only as fresh as the last update, so the bar is brought up to date before it is read.
  ReloadBar->Update();
  if (!ReloadBar->Full) return;
  // Starting to aim uses up the load. StartAim then does nothing until a new bar has been set up
  // and has filled.
  ReloadBar.reset();
  int elevation = 0;
  if (ElevationInput) {
    const Bytes& text = ElevationInput->Text;
    // Text that is empty, too long or not all digits becomes 0, and with anything outside 15..85
    // it falls back to 45, also in the input. So "60" is kept, while "7" and "90" both turn into
    // 45.
    elevation = text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })
                    ? 0
                    : std::stoi(text);
    if (elevation < 15 || elevation > 85) {
      elevation = 45;
      ElevationInput->SetText("45");
    }
  }
  // Zero remains here just when there is no input box.
  Elevation = elevation == 0 ? 45 : elevation;
  if (const auto& load = TheSeaLinks().loadCursor) load(kAimCursor, "cursor\\cur52_02.ani");
  SetCursorKind(kAimCursor);
  // The cursor needs some action, but the aimed point is delivered through FireAimedShot, so the
  // armed one does nothing.
  ArmCursor(&TOds_CtrlBoat::AimNoAction);
}

void TOds_CtrlBoat::FireAimedShot(std::int32_t x, std::int32_t y) {
  // Cleared before the checks, so that even a refused shot lets the player load and change
  // ammunition again.
  Reloading = 0;
  if (IsInSafeZone(x, y)) {
    sea::Note("安全区域不能炮击"_gbk);
    return;
  }
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) return;
  // The message is 11 bytes: ship id (4), battery number (1), x and y (2 each), elevation (1) and
  // cannon kind (1).
  sea::SendShip(kShipFireCannon, PackDWord(static_cast<std::uint32_t>(WindowShipId())) +
                                     Bytes(1, static_cast<char>(OwnBatteryCode - 9)) +
                                     PackWord(static_cast<std::uint16_t>(x)) + PackWord(static_cast<std::uint16_t>(y)) +
                                     Bytes(1, static_cast<char>(Elevation)) + Bytes(1, static_cast<char>(CannonKind)));
}

void TOds_CtrlBoat::PreviousAmmunition() {
  if (!OwnAtBattery || Reloading) return;
  if (!HasAmmunition) {
    sea::Note("弹药用尽了"_gbk);
    return;
  }
  // Steps down to the nearest kind in stock. The first two supplies are food and sailors, so kind
  // k is stored at k + 2: kind 4 at Supplies[6]. There is no wrap-around; with nothing lower in
  // stock the selection stays.
  for (int k = SelectedAmmunition - 1; k >= 1; --k) {
    if (Supplies[static_cast<std::size_t>(k + 2)] != 0) {
      SelectedAmmunition = static_cast<std::uint8_t>(k);
      break;
    }
  }
  SetAmmunitionIcon();
}

void TOds_CtrlBoat::NextAmmunition() {
  if (!OwnAtBattery || Reloading) return;
  if (!HasAmmunition) {
    sea::Note("弹药用尽了"_gbk);
    return;
  }
  // The same search upwards, ending at kind 6, whose stock is the last entry, Supplies[8].
  for (int k = SelectedAmmunition + 1; k <= 6; ++k) {
    if (Supplies[static_cast<std::size_t>(k + 2)] != 0) {
      SelectedAmmunition = static_cast<std::uint8_t>(k);
      break;
    }
  }
  SetAmmunitionIcon();
}

// Sets where Paint cuts the icon from the picture. A kind outside 1..6 keeps the previous icon.
void TOds_CtrlBoat::SetAmmunitionIcon() {
  if (SelectedAmmunition < 1 || SelectedAmmunition > 6) return;
  AmmunitionIconX = kAmmunitionIcons[SelectedAmmunition].first;
  AmmunitionIconY = kAmmunitionIcons[SelectedAmmunition].second;
}

// Starts at frame 0, which Paint does not draw, so the recoil becomes visible after the first
// delay. Calling it during a recoil starts that over.
void TOds_CtrlBoat::StartRecoil() {
  RecoilRunning = true;
  RecoilFrame = 0;
  RecoilDelay = 100;
  RecoilTick = sea::Now();
}

// Runs at the start of Paint, so the animations move on with the drawing. Unsigned subtraction
// keeps the elapsed times right when the millisecond clock wraps to 0.
void TOds_CtrlBoat::Animate() {
  const std::uint32_t now = sea::Now();
  if (now - AnimateTick > 350) {
    AnimateTick = now;
    MastFrame = MastFrame >= 3 ? 1 : static_cast<std::uint8_t>(MastFrame + 1);
    WindFrame = WindFrame >= 4 ? 1 : static_cast<std::uint8_t>(WindFrame + 1);
  }
  // Each frame sets how long it lasts: 100 ms for frames 0 to 2, 150 for frame 3 and 250 for frame
  // 4. The whole recoil therefore takes at least 700 ms, then the state is reset for the next
  // shot.
  if (RecoilRunning && now - RecoilTick > RecoilDelay) {
    RecoilTick = now;
    ++RecoilFrame;
    if (RecoilFrame == 3) RecoilDelay = 150;
    if (RecoilFrame == 4) RecoilDelay = 250;
    if (RecoilFrame > 4) {
      RecoilFrame = 0;
      RecoilDelay = 100;
      RecoilRunning = false;
    }
  }
  if (HeadingPending && now - BlinkTick > 200) {
    BlinkTick = now;
    BlinkOn = !BlinkOn;
    if (ConfirmButton) ConfirmButton->Picture = PictureOf(BlinkOn ? "seaf53" : "seaf52");
  }
}

// --- keys and chat ---

bool TOds_CtrlBoat::ShipKeyDown(std::uint16_t& key, bool focused) {
  // A and D steer only with the window focused; without focus they go on to the tests below.
  if (focused && (key == kKeyA || key == kKeyD)) {
    if (key == kKeyA)
      RequestedHeading = RequestedHeading <= 1 ? 16 : static_cast<std::uint8_t>(RequestedHeading - 1);
    else
      RequestedHeading = RequestedHeading >= 16 ? 1 : static_cast<std::uint8_t>(RequestedHeading + 1);
    AdjustedHeading = AdjustHeadingForWind(RequestedHeading);
    HeadingPending = true;
    return true;
  }
  if (key >= kKeyF1 && key <= kKeyF6) {
    // F1 gives 112 - 112 + 1 = 1 and F6 gives 6. Commands 7 and 8 have no key here.
    Command(key - kKeyF1 + 1);
    return true;
  }
  if (key == kKeyEnter) {
    ConfirmHeading();
    return true;
  }
  if (key == kKeySpace) {
    StartAim();
    return true;
  }
  // W and S move the elevation by one degree and stop at 85 and 15. The digit test must come
  // before std::stoi, which throws on text that does not begin with a number.
  if ((key == kKeyW || key == kKeyS) && ElevationInput && !ElevationInput->Text.empty()) {
    const Bytes& text = ElevationInput->Text;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const int value = std::stoi(text);
      if (key == kKeyW && value < 85) ElevationInput->SetText(std::to_string(value + 1));
      if (key == kKeyS && value > 15) ElevationInput->SetText(std::to_string(value - 1));
    }
  }
  if (key == kKeyC) {
    LoadCannon();
    return true;
  }
  const auto& ownBusy = TheSeaLinks().ownStateByte;
  // A key that was not consumed moves the focus to the chat input, and the false result lets its
  // handling go on.
  if (focused || (ownBusy && ownBusy() == 2)) FocusChatInput();
  return false;
}

void TOds_CtrlBoat::KeyDown(std::uint16_t& key, ShiftState) { ShipKeyDown(key, true); }

void TOds_CtrlBoat::ChatEnter() {
  if (!ChatInput) return;
  const auto& send = TheSeaLinks().sendChat;
  // The input is cleared only when the link accepts the line, so refused text stays for the player
  // to change.
  if (send && send(ChatInput->Text)) ChatInput->SetText("");
}

void TOds_CtrlBoat::ChatPrevious() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(-1));
}

void TOds_CtrlBoat::ChatNext() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(1));
}

void TOds_CtrlBoat::ShowChannelPop() {
  if (ChannelPop) ChannelPop->PopupAt(0, 0);
}

void TOds_CtrlBoat::FocusChatInput() {
  if (ChatInput)
    if (const auto& focus = TheSeaLinks().focusWidget) focus(*ChatInput);
}

void TOds_CtrlBoat::SetChannel(int n) {
  if (ChannelButton) ChannelButton->SetChannelIndex(n);
  if (const auto& channel = TheSeaLinks().setChatChannel) channel(n);
  FocusChatInput();
}

// Picking channel 1 from the list also resets the talker input. SetChannel leaves that out, which
// matters to SetWhisperTarget.
void TOds_CtrlBoat::SelectChannel(int n) {
  SetChannel(n);
  if (n == 1)
    if (const auto& reset = TheSeaLinks().resetTalkerInput) reset();
}

// An id without a known name changes nothing. The target is set first and the channel after it,
// through SetChannel rather than SelectChannel, so the talker reset does not run on the target
// just chosen.
void TOds_CtrlBoat::SetWhisperTarget(std::int32_t id) {
  const auto& name = TheSeaLinks().playerName;
  const auto known = name ? name(id) : std::nullopt;
  if (!known) return;
  if (const auto& target = TheSeaLinks().setWhisperTarget) target(id);
  if (const auto& line = TheSeaLinks().addChatLine) line(Bytes("交谈对象设为 "_gbk) + *known);
  SetChannel(1);
}

void TOds_CtrlBoat::SetWhisperTargetByName(std::string_view name) {
  const auto& idOf = TheSeaLinks().playerIdOf;
  if (const auto id = idOf ? idOf(name) : std::nullopt) {
    SetWhisperTarget(*id);
    return;
  }
  sea::Note(Bytes(name) + Bytes(" 不在游戏中"_gbk));
}

// --- drawing ---

void TOds_CtrlBoat::Paint() {
  // Animating first means the frames drawn below are the current ones.
  Animate();
  const std::int32_t L = Left, T = Top;
  DrawWhole(Picture, L, T);
  const std::int32_t ornament = PictureOf("seaf77");
  DrawWhole(ornament, L + 556, T + 36);
  DrawWhole(ornament, L + 586, T + 36);
  // The layers of the compass share one place, so their order decides what covers what. The
  // current heading shows only under set sails, and the pending one is laid over it until it is
  // confirmed or cancelled.
  if (OwnAtMast) {
    DrawPart(PictureOf("seaf38"), {76 * (MastFrame - 1), 0, 76 * MastFrame, 76}, L + 358, T + 33);
    DrawPart(PictureOf("seaf39"), {76 * (CompassFrame - 1), 0, 76 * CompassFrame, 76}, L + 358, T + 33);
    if (!SailsFurled) DrawPart(PictureOf("seaf40"), HeadingFrame(HeadingIndex), L + 358, T + 33);
    if (HeadingPending) DrawPart(PictureOf("seaf41"), HeadingFrame(AdjustedHeading), L + 358, T + 33);
    if (WindSector != kNoWindSector)
      DrawPart(PictureOf("seaf42"), {76 * (WindFrame - 1), 76 * WindSector, 76 * WindFrame, 75 * (WindSector + 1)}, L + 358,
               T + 33);
  } else {
    DrawPart(PictureOf("seaf45"), {0, 92, 75, 169}, L + 358, T + 33);
  }
  const std::int32_t labels = PictureOf(SimplifiedPictures() ? "seaf65" : "seaf44");
  const std::array<std::pair<int, int>, 4> labelPlaces{{{680, 45}, {687, 68}, {695, 91}, {699, 112}}};
  for (std::size_t i = 0; i < labelPlaces.size(); ++i)
    DrawPart(labels, {0, 16 * static_cast<int>(i), 101, 16 * static_cast<int>(i) + 14}, L + labelPlaces[i].first,
             T + labelPlaces[i].second);
  DrawPart(labels, {0, 64, 102, 78}, L + 23, T + 39);
  const std::int32_t duties = PictureOf("seaf63");
  const std::array<int, 4> dutyX{245, 267, 291, 480};
  for (std::size_t i = 0; i < dutyX.size(); ++i)
    DrawPart(duties, {0, 18 * static_cast<int>(i), 18, 18 * static_cast<int>(i) + 18}, L + dutyX[i], T + 35);
  DrawWhole(PictureOf("seaf69"), L + 504, T + 35);
  const std::int32_t parts = PictureOf("seaf45");
  // The zero test guards the division. The full bar is 69 pixels wide, and a part is rounded down:
  // 50 of 200 gives 17.25, drawn as 17.
  if (MaxDurability != 0) {
    const auto w = static_cast<std::int32_t>(static_cast<double>(ShownDurability) / MaxDurability * 69);
    DrawPart(parts, {74, 132, 74 + w, 139}, L + 712, T + 142);
  }
  // Power is refreshed on every paint; PaintAndHitTest draws the gauge's hover text afterwards
  // from the same value.
  ComputePower();
  if (MaxPower != 0) {
    const auto w = static_cast<std::int32_t>(static_cast<double>(Power) / MaxPower * 69);
    DrawPart(parts, {74, 126, 74 + w, 133}, L + 592, T + 142);
  }
  if (ReloadBar) {
    ReloadBar->Update();
    ReloadBar->Draw();
  }
  if (HasAmmunition)
    DrawPart(parts, {AmmunitionIconX, AmmunitionIconY, AmmunitionIconX + 26, AmmunitionIconY + 26}, L + 36, T + 109);
  const std::array<int, 4> sailX{182, 213, 557, 588};
  const std::int32_t sails = PictureOf("seaf56");
  for (std::size_t k = 0; k < Masts.size(); ++k) {
    // In Masts the Duty field serves as the sail picture's frame, 1..16 in two rows of eight, each
    // 22 x 23. Frame 10 gives {22, 23, 44, 46}. An empty mast or frame 0 is skipped.
    const int h = Masts[k].Duty;
    if (Masts[k].Id == 0 || h == 0) continue;
    const PixelRect source = h <= 8 ? PixelRect{22 * (h - 1), 0, 22 * h, 23} : PixelRect{22 * (h - 9), 23, 22 * (h - 8), 46};
    DrawPart(sails, source, L + sailX[k], T + 37);
  }
  if (RecoilRunning && RecoilFrame >= 1)
    DrawPart(PictureOf("seaf43"), {86 * (RecoilFrame - 1), 0, 86 * RecoilFrame, 83}, 120, 377);
  DrawNumber(ShownFood, L + 723, T + 45);
  DrawNumber(TotalAmmunition, L + 727, T + 68);
  DrawNumber(ShownSailors, L + 736, T + 91);
  DrawNumber(StatusCounter, L + 740, T + 113);
}

void TOds_CtrlBoat::PaintAndHitTest(PaintHandler& handler) {
  const auto& kind = TheSeaLinks().sceneKind;
  const std::uint8_t scene = kind ? kind() : 0;
  TOds_BoatManager* boats = BoatManager();
  // Shots are drawn before the Visible test, so they appear even while this window is hidden;
  // scene kinds 2 and 12 leave them out.
  if (boats && scene != 2 && scene != 12) {
    const auto& origin = TheSeaLinks().viewOrigin;
    const auto [vx, vy] = origin ? origin() : std::pair<std::int32_t, std::int32_t>{0, 0};
    boats->DrawShots(vx, vy);
  }
  if (!Visible) return;
  Paint();
  if (boats) {
    boats->MouseX = handler.PaintMouseX();
    boats->MouseY = handler.PaintMouseY();
  }
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  HoverDutyIcons(mx, my);
  DrawGaugeHovers(mx, my);
  // The top 30 rows claim no hit for the window itself, so the mouse there is not taken by the
  // frame.
  if (mx >= Left && mx < Left + 800 && my >= Top + 30 && my < Top + 158) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // Must follow the form's own painting: the covers have to lie over the buttons and the hover
  // texts over everything.
  DrawHoverTexts(mx, my);
}

namespace {

bool Over(std::int32_t mx, std::int32_t my, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return mx >= left && mx < right && my >= top && my < bottom;
}

void HoverText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width = kCommandHintWidth) {
  if (const auto& draw = TheSeaLinks().drawHoverText) draw(text, x, y, width);
}

}  // namespace

// Works in screen coordinates with the window at its fixed place: 477 is the window's top, 442,
// plus the 35 at which Paint draws the icons. Point (250, 480) is icon 0; right and bottom edges
// do not belong to an icon.
int TOds_CtrlBoat::DutyIconAt(std::int32_t mx, std::int32_t my) {
  static constexpr std::array<std::int32_t, 5> kIconX{245, 267, 289, 480, 502};
  for (std::size_t i = 0; i < kIconX.size(); ++i)
    if (Over(mx, my, kIconX[i], 477, kIconX[i] + 18, 495)) return static_cast<int>(i);
  return -1;
}

void TOds_CtrlBoat::DrawDutyLabel(int i) {
  static const std::array<std::pair<std::string_view, std::int32_t>, 5> kLabels{
      {{"桅杆"_gbk, 244}, {"炮台"_gbk, 267}, {"修复室"_gbk, 291}, {"待命人员"_gbk, 480}, {"位置"_gbk, 504}}};
  if (i < 0 || i >= static_cast<int>(kLabels.size())) return;
  const auto& [text, x] = kLabels[static_cast<std::size_t>(i)];
  HoverText(text, Left + x, Top + 55);
}

// The label appears at once, the crew pop-up after the mouse has been over the icons for more than
// 400 ms. Mode follows the icon on every call, so moving to a neighbour switches the pop-up's
// content without a new wait.
void TOds_CtrlBoat::HoverDutyIcons(std::int32_t mx, std::int32_t my) {
  const std::uint32_t now = sea::Now();
  if (const int i = DutyIconAt(mx, my); i >= 0) {
    CrewPop->Mode = static_cast<std::uint8_t>(i);
    if (!HoverClockRunning) {
      HoverClockRunning = true;
      HoverStart = now;
    } else if (now - HoverStart > kCrewPopDelayMs && !CrewPop->Shown) {
      CrewPop->PopupAt(0, 0);
    }
    DrawDutyLabel(i);
  }
  // The clock is not stopped on leaving the icons but here, once the delay is over with no pop-up
  // shown. Going from one icon to the next across a gap therefore keeps the same start time.
  if (HoverClockRunning && now - HoverStart > kCrewPopDelayMs && !CrewPop->Shown) HoverClockRunning = false;
}

void TOds_CtrlBoat::DrawGaugeHovers(std::int32_t mx, std::int32_t my) {
  DrawShipGaugeHovers(mx, my, Power, MaxPower, ShownDurability, MaxDurability);
  // The area is the ammunition icon's place on the screen. Adding 2 turns the ammunition kind into
  // its supply number, as in PreviousAmmunition.
  if (Over(mx, my, 37, 552, 60, 573)) HoverText(SupplyName(SelectedAmmunition + 2), 26, 532);
}

void TOds_CtrlBoat::DrawHoverTexts(std::int32_t mx, std::int32_t my) {
  const std::int32_t L = Left, T = Top;
  if (OwnAtBattery) {
    if (Over(mx, my, L + 77, T + 40, L + 123, T + 52)) HoverText("按W→加,按S→减"_gbk, L + 126, T + 40);
    if (Over(mx, my, L + 7, T + 69, L + 40, T + 84)) HoverText("快键按'C'"_gbk, L + 45, T + 69);
    if (Over(mx, my, L + 68, T + 69, L + 100, T + 84)) HoverText("快键按空白键"_gbk, L + 105, T + 69);
  }
  if (OwnAtMast) {
    if (Over(mx, my, L + 307, T + 87, L + 327, T + 108)) HoverText("快键按'A'"_gbk, L + 332, T + 87);
    if (Over(mx, my, L + 462, T + 89, L + 482, T + 110)) HoverText("快键按'D'"_gbk, L + 486, T + 89);
    if (Over(mx, my, L + 282, T + 110, L + 302, T + 129)) HoverText("快键按Enter"_gbk, L + 306, T + 110);
  }
  const std::int32_t parts = PictureOf("seaf45");
  // These covers hide the controls of duties the player does not hold. They are just pictures; the
  // refusal itself comes from the duty tests in the handlers.
  if (!OwnAtBattery) DrawPart(parts, {0, 168, 103, 234}, L, T + 65);
  if (!OwnAtMast) {
    const std::int32_t turn = PictureOf("seaf75"), confirm = PictureOf("seaf71");
    DrawWhole(turn, L + 309, T + 88);
    DrawWhole(turn, L + 463, T + 89);
    DrawWhole(confirm, L + 284, T + 109);
    DrawWhole(confirm, L + 489, T + 112);
  }
  DrawShipCommandHints(CommandButtons, Hints, T, mx, my);
}

void DrawShipCommandHints(const std::array<Tqe_Button*, 9>& buttons, const std::array<Bytes, 9>& hints, std::int32_t top,
                          std::int32_t mx, std::int32_t my) {
  for (int n = 1; n <= 8; ++n) {
    const Tqe_Button* button = buttons[static_cast<std::size_t>(n)];
    if (button == nullptr) continue;
    const WidgetRect box = button->ScreenRect();
    // The sizes match AddShipCommandButton: 36 for commands 1 to 6 and 25 for 7 and 8. Change them
    // together, or the hints respond beside the buttons.
    const std::int32_t side = n <= 6 ? 36 : 25;
    if (!Over(mx, my, box.left, box.top, box.left + side, box.top + side)) continue;
    const Bytes& hint = hints[static_cast<std::size_t>(n)];
    if (n <= 6)
      HoverText(hint, box.left + 1, top + 80);
    else
      HoverText(hint, box.left, top + 62);
  }
}

// Commands 1 to 3 stand left of the compass, 4 to 6 right of it, and 7 and 8 are small buttons
// above the left group. Command 2 lands at x = 177, command 5 at 579 and command 8 at 212.
Tqe_Button& AddShipCommandButton(Tqe_Form& window, int n) {
  Tqe_Button& button = window.NewChild<Tqe_Button>();
  if (n <= 3)
    button.SetBounds(137 + 40 * (n - 1), 78, 36, 36);
  else if (n <= 6)
    button.SetBounds(539 + 40 * (n - 4), 78, 36, 36);
  else
    button.SetBounds(182 + 30 * (n - 7), 36, 25, 25);
  button.Id = n;
  button.Picture = PictureOf(kCommandPictures[static_cast<std::size_t>(std::clamp(n, 0, 8))]);
  return button;
}

Bytes ShipCommandCreationHint(int n) { return n >= 1 && n <= 8 ? Bytes(kCreationHints[static_cast<std::size_t>(n)]) : Bytes(); }

void DrawShipGaugeHovers(std::int32_t mx, std::int32_t my, std::int32_t power, std::int32_t maxPower, std::int32_t durability,
                         std::int32_t maxDurability) {
  // Both gauges are tested at fixed screen positions, so a window using this must sit where the
  // ship control window does, at the bottom of the screen.
  if (Over(mx, my, 583, 581, 668, 594))
    HoverText(Bytes("动力值 "_gbk) + std::to_string(power) + "/" + std::to_string(maxPower), 572, 561, kGaugeHintWidth);
  if (Over(mx, my, 703, 581, 787, 594))
    HoverText(Bytes("耐久度 "_gbk) + std::to_string(durability) + "/" + std::to_string(maxDurability), 647, 561,
              kGaugeHintWidth);
}

}  // namespace xv
