/*
 * Runs one window in four modes: the following mercenary's attributes, hiring, collecting a stored
 * mercenary and buying a house. OpenFor, OpenHousePurchase or an arriving list prepares the
 * entries or index, then Open records the mode, its index range and the modal state. The arrows
 * move CurrentIndex, and CopyCurrent turns it into the values that Paint draws and Confirm acts
 * on, so both refresh them before use. Confirm asks through shared dialogs in the mercenary modes,
 * checks lot and money for a house, and passes the request to the message sender.
 * RegisterMercenaryForm ties the window to the registry and the companion message ports.
 */
#include "windows/ny_mercenary_form.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "messages/companion_message.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

using namespace xv::literals;

// OpenFor handles the first three values and ignores the house mode, which OpenHousePurchase
// enters instead.
constexpr std::uint8_t kMercModeFollower = 0, kMercModeHire = 1, kMercModeStored = 2, kMercModeHouse = 6;
constexpr std::int32_t kMercHouseKinds = 20;
constexpr std::int32_t kMercHouseCellW = 170, kMercHouseCellH = 113;
constexpr std::uint32_t kMercStepMs = 150;

constexpr HouseKind kMercVillageBig{"村庄大房子"_gbk, 2, 4000000, 9000000, 20000,
                                    "简单的村庄民房，共有两间厢房，空间大！"_gbk};
constexpr HouseKind kMercVillageSmall{"村庄小房子"_gbk, 1, 3600000, 6000000, 12500,
                                      "简陋的村庄小屋，无隔间，空间不大！"_gbk};
constexpr HouseKind kMercTownBig{"城镇大房子"_gbk, 2, 6000000, 20000000, 40000,
                                 "豪华的楼房，分为两层楼，使用空间大！"_gbk};
// Carries the same figures as kMercTownBig and differs in its description; kinds 17 and 18 use it.
constexpr HouseKind kMercTownBigUpDown{"城镇大房子"_gbk, 2, 6000000, 20000000, 40000,
                                       "豪华楼房，分为上、下两层楼，使用空间大！"_gbk};
constexpr HouseKind kMercTownSmall{"城镇小房子"_gbk, 1, 5000000, 12000000, 25000,
                                   "舒适的城镇平房，无隔间，空间不大！"_gbk};

// Kinds 1..20 in order.
constexpr std::array<const HouseKind*, kMercHouseKinds> kMercHouses = {
    &kMercVillageBig,   &kMercVillageBig,   &kMercVillageSmall, &kMercVillageSmall, &kMercVillageSmall,
    &kMercVillageSmall, &kMercVillageBig,   &kMercVillageBig,   &kMercVillageSmall, &kMercVillageSmall,
    &kMercVillageSmall, &kMercTownBig,      &kMercTownBig,      &kMercTownSmall,    &kMercTownSmall,
    &kMercTownSmall,    &kMercTownBigUpDown, &kMercTownBigUpDown, &kMercTownSmall,   &kMercTownSmall};

// The house kinds of lot groups A..D.
constexpr std::array<std::array<std::int32_t, 2>, 4> kMercGroupKinds = {{{1, 6}, {7, 11}, {12, 16}, {17, 20}}};

// Each title is four two-byte characters, the layout Paint relies on when it spaces them out one
// by one.
constexpr std::array<std::string_view, 4> kMercTitles = {"佣兵属性"_gbk, "雇用佣兵"_gbk, "领取佣兵"_gbk, "购买房屋"_gbk};

// A mode without its own case takes the house title.
std::string_view MercTitleOf(std::uint8_t mode) {
  switch (mode) {
    case kMercModeFollower: return kMercTitles[0];
    case kMercModeHire: return kMercTitles[1];
    case kMercModeStored: return kMercTitles[2];
    default: return kMercTitles[3];
  }
}

// An id outside the table gives 0, which Paint takes as no figure to draw.
std::int32_t MercFigureOf(std::int32_t id) {
  for (const MercenaryKind& k : kMercenaryKinds)
    if (k.typeId == id) return k.figure;
  return 0;
}

std::int32_t MercFigureY(std::int32_t figure) {
  if (figure == 10020 || figure == 10238 || figure == 10317 || figure == 10320) return 315;
  return figure == 10386 ? 290 : 300;
}

// The ids run on from 43001, so 43004 reads row 3. Ids outside the ten are clamped to the first or
// last row, and an id of 0 or less reads row 0.
std::string_view MercDescription(std::int32_t id) {
  const std::int32_t row = id <= 0 ? 0 : std::clamp(id - 43001, 0, 9);
  return MercenaryOrigins[row];
}

Tqe_MsgSender* MercSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void MercNote(std::string_view text) { AddStageNote(text, 0); }

TextLook MercLabel() { return LineLook(0xFFE0, 160); }
TextLook MercValue() { return LineLook(0xFFFF, 200); }

void MercLabelled(std::int32_t x, std::int32_t y, std::string_view label, std::int32_t vx, std::string_view value) {
  DrawSmallText(x, y, label, MercLabel());
  DrawSmallText(vx, y, value, MercValue());
}

Bytes MercNumber(std::int64_t v) { return Bytes(std::to_string(v)); }

void QueueMercHide(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(window);
}

}  // namespace

// Row order matters beyond display: Confirm sends the row number plus one when hiring, and
// MercDescription derives its row from the id. The third row, 43003, is therefore hire number 3
// and description row 2. A row inserted or moved changes what is requested.
const std::array<MercenaryKind, 10> kMercenaryKinds = {{
    {"秦玉"_gbk, 43001, 3000, 2, 48, 200, 10136},
    {"本向"_gbk, 43002, 5000, 4, 320, 300, 10020},
    {"柳茜"_gbk, 43003, 6000, 5, 600, 350, 10215},
    {"小碧"_gbk, 43004, 7000, 7, 1568, 450, 10317},
    {"清玄道人"_gbk, 43005, 8000, 10, 4400, 600, 10320},
    {"无我"_gbk, 43006, 10000, 12, 7488, 700, 10238},
    {"黄娟"_gbk, 43007, 13000, 16, 17408, 900, 10291},
    {"阿竹"_gbk, 43008, 14000, 18, 24624, 1000, 10078},
    {"鹭儿"_gbk, 43009, 20000, 25, 65000, 1350, 10386},
    {"余清离"_gbk, 43010, 21000, 27, 81648, 1450, 10058},
}};

// Kinds count from 1 while the table counts from 0. Out-of-range kinds are clamped, so 0 gives the
// first house and 25 the last, and the result always refers to a table entry.
const HouseKind& HouseKindOf(std::int32_t kind) {
  return *kMercHouses[static_cast<std::size_t>(std::clamp(kind, 1, kMercHouseKinds) - 1)];
}

// Returns the lot group as 1..4, or 0 for a kind in no range; kind 11 gives 2 and kind 12 gives 3.
// Unlike HouseKindOf it does not clamp, so callers can tell an unknown kind.
int HouseKindGroup(std::int32_t kind) {
  for (std::size_t g = 0; g < kMercGroupKinds.size(); ++g)
    if (kind >= kMercGroupKinds[g][0] && kind <= kMercGroupKinds[g][1]) return static_cast<int>(g) + 1;
  return 0;
}

// Breaks text by bytes, without looking for word ends. A line is closed once it has passed the
// limit, so it can run over by one character: with limit 20, ten two-byte characters still fit and
// the eleventh closes the line at 22 bytes. Empty text gives no lines.
std::vector<Bytes> WrapMercenaryText(std::string_view text, std::size_t limit) {
  std::vector<Bytes> lines;
  Bytes line;
  for (std::size_t i = 0; i < text.size();) {
    // A byte above 0x7F is taken together with its follower, so a line break never splits a
    // two-byte character. Such a byte at the very end of the text is taken alone.
    const std::size_t n = static_cast<unsigned char>(text[i]) > 0x7F && i + 1 < text.size() ? 2 : 1;
    line.append(text.substr(i, n));
    i += n;
    if (line.size() > limit) {
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

Tny_MercenaryForm::Tny_MercenaryForm() {
  SetBounds(120, 50, 599, 422);
  Picture = MenuPicture("alf001");
  CloseButton = &AddPictureButton(*this, 552, 30, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { Close(); };
  OKButton = &AddPictureButton(*this, 165, 350, 56, 30, MenuPicture("saf001"));
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddPictureButton(*this, 365, 350, 56, 30, MenuPicture("saf002"));
  CancelButton->OnClick = [this] { QueueMercHide(this); };
  PreviousButton = &AddPictureButton(*this, 30, 310, 25, 25, MenuPicture("map011"));
  PreviousButton->OnClick = [this] { Previous(); };
  NextButton = &AddPictureButton(*this, 545, 310, 25, 25, MenuPicture("map012"));
  NextButton->OnClick = [this] { Next(); };
  ModePicker = std::make_unique<Tny_ListForm>();
  ModePicker->Title = Bytes("请点选佣兵行动模式"_gbk);
  // The picker sends the index of the clicked entry, so entry i has to carry the name of mode i.
  for (int i = 0; i < 8; ++i) ModePicker->Entries.push_back({i, Bytes(MercenaryStyleNames[i])});
  // The picker is a window of its own for the handler, which lets it appear in a battle without
  // this form being opened.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ModePicker.get());
  SetVisible(false);
}

// The handler was given a bare pointer to the picker, so it must let go before the member that
// owns the picker is destroyed.
Tny_MercenaryForm::~Tny_MercenaryForm() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(ModePicker.get());
}

// Prepares a mode and, where the data is at hand, opens the window. RequestedMode is set apart
// from Mode because a stored list arrives later, through ShowServerList, and has to know which
// mode to open in.
void Tny_MercenaryForm::OpenFor(std::int32_t mode) {
  Tqe_Role* role = Role();
  if (mode == kMercModeFollower) {
    constexpr std::size_t kFollowerNameBytes = 10;
    Entries.clear();
    if (role != nullptr)
      Entries.push_back({role->CurMercenaryId(), role->CurMercenaryName().substr(0, kFollowerNameBytes),
                         role->CurMercenaryLevel(), role->CurMercenaryExp(), role->CurMercenaryQi(),
                         role->CurMercenaryMaxQi(), role->CurMercenaryMode(), {}, 0});
    RequestedMode = kMercModeFollower;
    // In a battle only the follower's mode is chosen.
    if (BattleExists()) {
      if (ModePicker) ModePicker->Open(0);
      return;
    }
    Open(kMercModeFollower);
  } else if (mode == kMercModeHire) {
    // Refused before Entries or RequestedMode change, so a refusal leaves the window's earlier
    // state as it was. Without a role the check is passed over and the hire list is shown.
    if (role != nullptr && role->AllMercenarySlotsUsed()) {
      MercNote("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!"_gbk);
      return;
    }
    Entries.clear();
    // An offered mercenary is listed at full qi: the table's one qi value fills both the current
    // and the maximum.
    for (const MercenaryKind& k : kMercenaryKinds)
      Entries.push_back({k.typeId, Bytes(k.name), k.level, k.exp, k.qi, k.qi, 0, {}, k.price});
    RequestedMode = kMercModeHire;
    Open(kMercModeHire);
  } else if (mode == kMercModeStored) {
    // The NPC service asks for the stored list; its reply opens the window.
    RequestedMode = kMercModeStored;
    QueueMercHide(this);
  }
}

// The group comes from the kind as received, while the index is clamped to 1..20. A kind of 0 thus
// shows house 1 but leaves LotGroup 0, which Confirm refuses. The index must be set before Open,
// which keeps it in house mode and works out the arrows from it.
void Tny_MercenaryForm::OpenHousePurchase(std::uint8_t firstKind, std::uint8_t lotNumber) {
  LotGroup = HouseKindGroup(firstKind);
  LotNumber = lotNumber;
  CurrentIndex = std::clamp<std::int32_t>(firstKind, 1, kMercHouseKinds);
  PlaceHouseCell();
  Open(kMercModeHouse);
}

// House indexes are the kinds 1..20 and keep the CurrentIndex set by the caller; the other modes
// index Entries from 0 and start at the first. Entries must be filled before this call, since
// LastIndex is taken from its size here.
void Tny_MercenaryForm::Open(std::uint8_t mode) {
  Mode = mode;
  if (mode == kMercModeHouse) {
    FirstIndex = 1;
    LastIndex = kMercHouseKinds;
  } else {
    FirstIndex = 0;
    // An empty list gives the range 0..0; without this test the size less one would wrap round.
    LastIndex = static_cast<std::uint8_t>(Entries.empty() ? 0 : Entries.size() - 1);
    CurrentIndex = 0;
  }
  SetArrowStates();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tny_MercenaryForm::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->QueueHide(this);
  }
}

// Keeps the received order, because collecting sends the position in this list and not the
// mercenary's id. Entries are replaced even when the window is then closed.
void Tny_MercenaryForm::ShowServerList(bool open, const std::vector<RoleMercenaryRecord>& list) {
  Entries.clear();
  for (const RoleMercenaryRecord& r : list)
    Entries.push_back({r.Id, r.Name, r.Level, r.Exp, r.Qi, r.MaxQi, r.Mode, {}, 0});
  if (open) Open(RequestedMode);
  else Close();
}

// At either end of the range the matching arrow is disabled; with a single entry or none both are.
void Tny_MercenaryForm::SetArrowStates() {
  PreviousButton->SetEnabled(CurrentIndex != FirstIndex);
  NextButton->SetEnabled(CurrentIndex != LastIndex);
}

void Tny_MercenaryForm::Previous() { StepIndex(-1); }

void Tny_MercenaryForm::Next() { StepIndex(1); }

void Tny_MercenaryForm::StepIndex(std::int32_t delta) {
  // The bounds are widened first because std::clamp needs all three arguments to have one type.
  CurrentIndex = std::clamp(CurrentIndex + delta, std::int32_t{FirstIndex}, std::int32_t{LastIndex});
  SetArrowStates();
  // Only a house purchase keeps the index inside the picked lot's kinds.
  if (Mode != kMercModeHouse) return;
  if (LotGroup > 0) {
    const auto& kinds = kMercGroupKinds[static_cast<std::size_t>(LotGroup - 1)];
    // For lot group 2 the kinds are 7..11, so a step from 11 to 12 is brought back to 11. With
    // LotGroup 0 there is no such limit and the index moves over all the kinds.
    CurrentIndex = std::clamp(CurrentIndex, kinds[0], kinds[1]);
  }
  PlaceHouseCell();
}

// Finds the kind's cell in a picture laid out seven to a row. Kind 16 is in row 2, column 1,
// giving x 170, y 226 and the far corner 340, 339. It must run whenever CurrentIndex changes in
// house mode, or Paint would show the former house.
void Tny_MercenaryForm::PlaceHouseCell() {
  const std::int32_t k = std::clamp(CurrentIndex, 1, kMercHouseKinds);
  const std::int32_t row = k <= 7 ? 0 : k <= 14 ? 1 : 2;
  const std::int32_t x = (k - 1 - 7 * row) * kMercHouseCellW, y = row * kMercHouseCellH;
  HouseCell = {x, y, x + kMercHouseCellW, y + kMercHouseCellH};
}

// House mode fills the house fields and leaves Current alone; the other modes fill Current.
void Tny_MercenaryForm::CopyCurrent() {
  if (Mode == kMercModeHouse) {
    const HouseKind& h = HouseKindOf(CurrentIndex);
    HouseName = Bytes(h.name);
    HouseKindCode = static_cast<std::uint8_t>(CurrentIndex);
    HouseFloors = h.floors;
    DownPayment = h.downPayment;
    TotalPrice = h.total;
    Tax = h.tax;
    return;
  }
  if (Mode == kMercModeFollower) {
    // The follower is read from the role and not from Entries, so the painted values keep up with
    // it. With no role the last copied values stay.
    if (const Tqe_Role* role = Role())
      Current = {role->CurMercenaryId(), role->CurMercenaryName(), role->CurMercenaryLevel(), role->CurMercenaryExp(),
                 role->CurMercenaryQi(), role->CurMercenaryMaxQi(), role->CurMercenaryMode(), {}, 0};
    return;
  }
  // An index past the list, as with an empty one, gives an empty record instead of reading outside
  // Entries.
  if (CurrentIndex >= 0 && static_cast<std::size_t>(CurrentIndex) < Entries.size())
    Current = Entries[static_cast<std::size_t>(CurrentIndex)];
  else
    Current = {};
}

void Tny_MercenaryForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  // Copied at each paint, so an arrow step or a change in the role shows without any further call.
  CopyCurrent();
  const std::string_view title = MercTitleOf(Mode);
  TextLook titleLook = LineLook(0xFFE0, 24);
  titleLook.style = 1;
  // One two-byte character is drawn per step, 100 pixels apart. The second condition stops before
  // an incomplete pair in a shorter title.
  for (std::size_t c = 0; c < 4 && 2 * c + 1 < title.size(); ++c)
    DrawLargeText(Left + 136 + 100 * static_cast<std::int32_t>(c), Top + 20, title.substr(2 * c, 2), titleLook);
  const std::int32_t L = Left, T = Top;
  if (Mode == kMercModeHouse) {
    MercLabelled(L + 80, T + 100, "房屋种类"_gbk, L + 160, HouseName);
    MercLabelled(L + 80, T + 140, "楼层"_gbk, L + 120, MercNumber(HouseFloors));
    MercLabelled(L + 80, T + 180, "房屋税金"_gbk, L + 160, MercNumber(Tax) + Bytes(" 两"_gbk));
    MercLabelled(L + 80, T + 260, "房屋头款"_gbk, L + 160, MercNumber(DownPayment) + Bytes("  两"_gbk));
    MercLabelled(L + 80, T + 300, "房屋总价"_gbk, L + 160, MercNumber(TotalPrice) + Bytes("  两"_gbk));
  } else {
    MercLabelled(L + 80, T + 100, "姓名"_gbk, L + 120, Current.Name);
    MercLabelled(L + 80, T + 130, "等级"_gbk, L + 120, MercNumber(Current.Level));
    MercLabelled(L + 80, T + 160, "经验值"_gbk, L + 140, MercNumber(Current.Exp));
    DrawSmallText(L + 80, T + 190, "气/气Max"_gbk, MercLabel());
    DrawSmallText(L + 100, T + 210, MercNumber(Current.Qi) + "/" + MercNumber(Current.MaxQi), MercValue());
    if (Mode == kMercModeFollower) {
      DrawSmallText(L + 80, T + 240, "行动模式"_gbk, MercLabel());
      // The names and help texts are read for modes 0..7, so a higher mode shows the last of them.
      const int mode = std::min<int>(Current.Mode, 7);
      const Bytes line = Bytes(MercenaryStyleNames[mode]) + "(" + Bytes(MercenaryStyleHelp[mode]) + ")";
      std::int32_t y = T + 260;
      for (const Bytes& part : WrapMercenaryText(line, 30)) {
        DrawSmallText(L + 100, y, part, MercValue());
        y += 20;
      }
    } else if (Mode == kMercModeHire) {
      MercLabelled(L + 80, T + 300, "价钱"_gbk, L + 120, MercNumber(Current.Price) + Bytes(" 两"_gbk));
    }
  }
  DrawSmallText(Mode == kMercModeHouse ? L + 260 : L + 220, T + 100, "说明"_gbk, MercLabel());
  const std::string_view description =
      Mode == kMercModeHouse ? HouseKindOf(CurrentIndex).description : MercDescription(Current.Id);
  std::int32_t y = T + 120;
  for (const Bytes& part : WrapMercenaryText(description, 20)) {
    DrawSmallText(L + 260, y, part, MercValue());
    y += 20;
  }
  if (Mode == kMercModeHire || Mode == kMercModeHouse) {
    // Hire indexes start at 0 and house kinds at 1, so only hiring needs the shift: index 0 of ten
    // shows as 1/10, and kind 7 as 7/20.
    const std::int32_t shift = Mode == kMercModeHire ? 1 : 0;
    const Bytes page = MercNumber(CurrentIndex + shift) + "/" + MercNumber(LastIndex + shift);
    // Keeps the right edge at offset 515, counting 8 pixels a character: 1/10 starts at 483 and
    // 10/10 at 475.
    DrawSmallText(L + 515 - 8 * static_cast<std::int32_t>(page.size()), T + 90, page, MercValue());
  }
  // The figure steps through frames 0..6 and starts again. A paint advances it by one frame at
  // most, however long the gap since the last step, so a slow paint slows the walk without
  // skipping frames.
  if (FrameClock - LastStep > kMercStepMs) {
    Frame = Frame >= 6 ? 0 : Frame + 1;
    LastStep = FrameClock;
  }
  Figure = MercFigureOf(Current.Id);
  if ((Mode == kMercModeHire || Mode == kMercModeStored) && Figure != 0 && MainRoleExists()) {
    FigureDraw d;
    d.x = 550;
    d.y = MercFigureY(Figure);
    d.code = Figure;
    d.part = 3;
    d.direction = 4;
    d.frameCounter = Frame;
    MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
  } else if (Mode == kMercModeHouse) {
    // The house picture sits at a fixed height (the figure's place less 40 when none was drawn).
    DrawMenuPictureClipped(MenuPicture("home07"), HouseCell, 450, 260, true);
  }
}

// The box has the same offsets as the text drawn in PaintAndHitTest, at 16 pixels a character:
// four characters make 64 here and six make 96 in OnModeLink. Moving or rewording a link means
// changing both places.
bool Tny_MercenaryForm::OnDismissLink(std::int32_t x, std::int32_t y) const {
  return x >= Left + 140 && x < Left + 204 && y >= Top + 350 && y < Top + 370;
}

bool Tny_MercenaryForm::OnModeLink(std::int32_t x, std::int32_t y) const {
  return x >= Left + 340 && x < Left + 436 && y >= Top + 350 && y < Top + 370;
}

void Tny_MercenaryForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const bool follower = Mode == kMercModeFollower;
  if (follower) {
    const auto link = [](bool hot) { return hot ? TextLook{0xF800, 0, 160, 20, false, 0} : LineLook(0x07E0, 160); };
    DrawSmallText(Left + 140, Top + 350, "解雇佣兵"_gbk, link(OnDismissLink(mx, my)));
    DrawSmallText(Left + 340, Top + 350, "更改行动模式"_gbk, link(OnModeLink(mx, my)));
  }
  // One window serves all modes, so visibility is set again at each paint. The follower view has
  // two text links in place of these four buttons, while the close button stays in every mode.
  for (Tqe_Button* b : {OKButton, CancelButton, PreviousButton, NextButton}) b->SetVisible(!follower);
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Acts on the follower's two links; the other modes work through their buttons. Dismissal is sent
// after the player agrees, whereas the mode link opens the picker, which sends its own command.
void Tny_MercenaryForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Mode != kMercModeFollower) return;
  if (OnDismissLink(x, y)) {
    Tqe_OKCancelForm* ask = OKCancelForm();
    if (ask == nullptr) return;
    ask->AskWithTag(Bytes("是否解雇佣兵-"_gbk) + Current.Name + "?", 0, [this](bool ok, std::int32_t) {
      if (!ok) return;
      const Tqe_Role* role = Role();
      // The slot is read when the answer arrives, not when the question was asked. Without a role
      // slot 0 is sent.
      if (Tqe_MsgSender* s = MercSender()) s->SendMercenaryDismiss(role != nullptr ? role->Mercenaries.CurrentSlot : 0);
      QueueMercHide(this);
    });
  } else if (OnModeLink(x, y)) {
    ModePicker->Open(0);
  }
}

// Carries out the OK button for the mode shown. CopyCurrent runs first so that the price, name and
// down payment belong to the present index and not to the last paint. Follower mode has no branch
// here.
void Tny_MercenaryForm::Confirm() {
  CopyCurrent();
  if (Mode == kMercModeHire) {
    // A copy is kept for the two dialogs that follow, since Current is overwritten at each paint
    // and the answers come later.
    const Tny_Mercenary chosen = Current;
    Tqe_OKCancelForm* ask = OKCancelForm();
    if (ask == nullptr) return;
    ask->AskWithTag(Bytes("是否花费"_gbk) + MercNumber(chosen.Price) + Bytes("雇用佣兵"_gbk), 0,
                    [this, chosen](bool ok, std::int32_t) {
                      if (!ok) return;
                      Tqe_TextInputForm* prompt = TextInputForm();
                      if (prompt == nullptr) return;
                      prompt->AskText("请输入佣兵姓名后按下确定(以后不能修改)"_gbk, [this, chosen](bool named, const Bytes& name) {
                        // The kind is looked up again by id to get its number in the table,
                        // counted from 1. Cancelling the name sends nothing, yet the window is
                        // hidden either way; refusing the price earlier leaves it open.
                        if (named)
                          for (std::size_t row = 0; row < kMercenaryKinds.size(); ++row)
                            if (kMercenaryKinds[row].typeId == chosen.Id)
                              if (Tqe_MsgSender* s = MercSender()) s->SendMercenaryHire(static_cast<int>(row) + 1, name);
                        QueueMercHide(this);
                      });
                    });
  } else if (Mode == kMercModeStored) {
    Tqe_OKCancelForm* ask = OKCancelForm();
    if (ask == nullptr) return;
    // Kept by value so that the answer applies to the entry asked about, even if CurrentIndex has
    // moved since.
    const std::int32_t index = CurrentIndex;
    ask->AskWithTag(Bytes("是否领取佣兵-"_gbk) + Current.Name, 0, [this, index](bool ok, std::int32_t) {
      if (!ok) return;
      if (Tqe_MsgSender* s = MercSender()) s->SendMercenaryCollect(index);
      QueueMercHide(this);
    });
  } else if (Mode == kMercModeHouse) {
    // Shown kinds belong to groups 1..4, so a lot whose group is 0 is turned down here for each of
    // them.
    if (HouseKindGroup(CurrentIndex) != LotGroup) {
      MercNote("此房屋款式不能在此空地建造 请注意家的种类及家的方向"_gbk);
      return;
    }
    const Tqe_Role* role = Role();
    // A missing role counts as no money, so a house with a down payment is refused. Only the down
    // payment is compared, not the total price.
    const std::int64_t money = role != nullptr ? role->Money : 0;
    if (DownPayment >= 0 && money < DownPayment) {
      MercNote("你的金钱不足, 购买失败"_gbk);
      return;
    }
    QueueMercHide(this);
    const Tqe_ManManager* men = ManManager();
    const std::uint16_t map = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->MapId : 0;
    // Four bytes: the map id with its low byte first, the lot number, then the house kind. Map
    // 0x0102, lot 5 and kind 8 give 02 01 05 08. With no own character the map is sent as 0.
    Bytes body;
    body += static_cast<char>(map & 0xFF);
    body += static_cast<char>(map >> 8);
    body += static_cast<char>(LotNumber);
    body += static_cast<char>(CurrentIndex);
    if (Tqe_MsgSender* s = MercSender()) s->SendHomeCmd2(body);
  }
}

// The cast gives null when the registry returns null or a window of another type, so callers test
// the result.
Tny_MercenaryForm* MercenaryForm() {
  return dynamic_cast<Tny_MercenaryForm*>(WindowInstance(RegisteredWindow::Mercenary));
}

// Has to run before the registry or the message ports can reach this window. The ports look the
// window up at each call instead of holding a pointer, so they stay valid when it is destroyed or
// made anew.
void RegisterMercenaryForm() {
  RegisterWindowKind(RegisteredWindow::Mercenary,
                     {[] { return std::make_unique<Tny_MercenaryForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t mode, std::int32_t) {
                        // The cast is unchecked and relies on the factory just above, which makes
                        // this very type.
                        static_cast<Tny_MercenaryForm&>(window).OpenFor(mode);
                      }});
  CompanionPorts& ports = CompanionPortSet();
  // Without a window the answer is 0, the same value as the follower mode, so the two cannot be
  // told apart by it.
  ports.mercenaryWindowPurpose = [] {
    const Tny_MercenaryForm* form = MercenaryForm();
    return form != nullptr ? static_cast<int>(form->RequestedMode) : 0;
  };
  ports.showMercenaryList = [](bool open, const std::vector<RoleMercenaryRecord>& list) {
    if (auto* form = dynamic_cast<Tny_MercenaryForm*>(EnsureWindow(RegisteredWindow::Mercenary)))
      form->ShowServerList(open, list);
  };
  // Changes the first entry in place and leaves its name, id and mode alone. With no window or no
  // entries the update is dropped, as front on an empty vector is undefined.
  ports.renewFirstMercenaryEntry = [](std::uint16_t level, std::int32_t exp, std::int32_t qi, std::int32_t maxQi) {
    Tny_MercenaryForm* form = MercenaryForm();
    if (form == nullptr || form->Entries.empty()) return;
    Tny_Mercenary& first = form->Entries.front();
    first.Level = level;
    first.Exp = exp;
    first.Qi = qi;
    first.MaxQi = maxQi;
  };
}

}  // namespace xv
