/*
 * Lets the player pick a disguise from a list, shows the chosen figure moving, and on confirmation
 * tells the server and deals with the item used. ShowDisguiseList makes the one window on first
 * use and ShowKind sets which list it shows; after that MouseLeftDown sets Chosen, PaintAndHitTest
 * draws from it and Confirm sends it. DisguiseInstance owns the window, so closing goes through
 * that pointer. CanUseIceTalisman stands apart and just reads the role's faction and arts.
 */
#include "features/pets/mir_cut_bb_info_form.h"

#include <array>
#include <memory>
#include <span>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/hero_roles.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDisguiseLeft = 100, kDisguiseTop = 60, kDisguiseWidth = 599, kDisguiseHeight = 422;
constexpr std::int32_t kPreviewX = 525, kPreviewY = 300;
constexpr std::uint32_t kPreviewStepMs = 150;
// The callers' values 100 and 200 are turned by ShowKind into kinds 6 and 7, the numbers the
// figure tables use.
constexpr std::uint8_t kMaleFigures = 100, kFemaleFigures = 200, kMaleKind = 6, kFemaleKind = 7;
constexpr std::uint8_t kDisguiseSubValue = 200;
// Kinds 1 to 5 use the item numbered base plus kind, so kind 3 gives 58014. Kinds 6 and 7 share
// the universal item.
constexpr std::uint16_t kUniversalDisguise = 48018, kDisguiseBase = 58011;
constexpr std::uint16_t kEntryInk = 0xFFE0, kChosenInk = 0xF800, kTitleInk = 0x07E0;
constexpr std::uint16_t kIceFaction = 36, kIceArtA = 3607, kIceArtB = 3616, kIceArtLevel = 50;

// Preview figure codes by kind 1..7 and entry 1..
constexpr std::array<std::int32_t, 6> kElderFigures = {10416, 10179, 10532, 10102, 10049, 10271};
constexpr std::array<std::int32_t, 12> kCoupleFigures = {10534, 10216, 10369, 10086, 10533, 10387,
                                                         10274, 10109, 10177, 10141, 10411, 10375};
constexpr std::array<std::int32_t, 13> kSectFigures = {10102, 10272, 10023, 10217, 10162, 10163, 10280,
                                                       10070, 10240, 10235, 10178, 10316, 10317};
constexpr std::array<std::int32_t, 13> kVillainFigures = {10115, 10389, 10113, 10114, 10337, 10336, 10338,
                                                          10410, 10334, 10333, 10330, 10088, 10089};
constexpr std::array<std::int32_t, 9> kTownFigures = {10390, 10372, 10134, 10399, 10398, 10357, 10001, 10023, 10367};
// These codes lie below 10000, which makes the preview draw them as a dressed character and not as
// a finished figure.
constexpr std::array<std::int32_t, 7> kMaleLooks = {1, 2, 3, 4, 6, 7, 8};
constexpr std::array<std::int32_t, 6> kFemaleLooks = {128, 129, 130, 132, 133, 134};

// The spans point into constant tables, so they stay valid. A kind outside 1 to 7 gives an empty
// span, and with it no entries and preview code 0.
std::span<const std::int32_t> FiguresOf(int kind) {
  switch (kind) {
    case 1: return kElderFigures;
    case 2: return kCoupleFigures;
    case 3: return kSectFigures;
    case 4: return kVillainFigures;
    case 5: return kTownFigures;
    case 6: return kMaleLooks;
    case 7: return kFemaleLooks;
    default: return {};
  }
}

std::unique_ptr<Tmir_CutBBInfoForm>& DisguiseInstance() {
  static std::unique_ptr<Tmir_CutBBInfoForm> instance;
  return instance;
}

}  // namespace

Tmir_CutBBInfoForm::Tmir_CutBBInfoForm() {
  SetBounds(kDisguiseLeft, kDisguiseTop, kDisguiseWidth, kDisguiseHeight);
  Picture = MenuPicture("alf001");
  OkButton = &AddPictureButton(*this, 165, 350, 56, 30, MenuPicture("saf001"));
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddPictureButton(*this, 365, 350, 56, 30, MenuPicture("saf002"));
  CancelButton->OnClick = [this] { Close(); };
  SetVisible(true);
}

int Tmir_CutBBInfoForm::EntryCount(int kind) { return static_cast<int>(FiguresOf(kind).size()); }

// Entries count from 1, so kind 2 with entry 3 gives 10369. The result 0 means there is nothing to
// draw.
std::int32_t Tmir_CutBBInfoForm::PreviewCode(int kind, int entry) {
  const std::span<const std::int32_t> figures = FiguresOf(kind);
  if (entry < 1 || entry > static_cast<int>(figures.size())) return 0;
  return figures[static_cast<std::size_t>(entry - 1)];
}

// Drawing and clicking both take their rectangle from here, so they cannot drift apart. It fails
// for an entry without a name.
bool Tmir_CutBBInfoForm::EntryRect(int kind, int entry, std::int32_t left, std::int32_t top, WidgetRect& rect) {
  const std::span<const std::string_view> names = DisguiseEntryNames(kind);
  if (entry < 1 || entry > static_cast<int>(names.size())) return false;
  const auto n = static_cast<std::int32_t>(names[static_cast<std::size_t>(entry - 1)].size());
  // Kinds 2 to 4 go on in a second column after eight entries. Entry 10 of kind 4 becomes row 2,
  // at x = left + 225 and y = top + 95 + 50.
  const bool secondColumn = (kind >= 2 && kind <= 4) && entry > 8;
  const std::int32_t row = secondColumn ? entry - 8 : entry;
  // The width follows the bytes of the name: four bytes make 48 pixels, or 36 in the first column
  // of kind 4.
  std::int32_t x = left + 80, width = 12 * n;
  if (secondColumn) x = left + (kind == 4 ? 225 : 190);
  else if (kind == 4) width = 9 * n;
  const std::int32_t y = top + (kind == 5 ? 80 : 95) + 25 * row;
  rect = {x, y, x + width, y + 16};
  return true;
}

void Tmir_CutBBInfoForm::ShowKind(std::uint8_t kind, std::uint8_t origin) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  Kind = kind == kMaleFigures ? kMaleKind : kind == kFemaleFigures ? kFemaleKind : kind;
  Origin = origin;
  SetVisible(true);
}

// The rectangles are built from Left and Top, so x and y are screen positions. A click beside the
// entries keeps the earlier choice, and an entry needs both a figure and a name to be found.
void Tmir_CutBBInfoForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int entry = 1; entry <= EntryCount(Kind); ++entry)
    if (WidgetRect rect; EntryRect(Kind, entry, Left, Top, rect) && rect.Contains(x, y)) Chosen = static_cast<std::uint8_t>(entry);
}

void Tmir_CutBBInfoForm::Confirm() {
  std::uint8_t kind = Kind, entry = Chosen;
  // The server gets both looks lists as one kind, with the seven male entries first. Female entry
  // 2 goes out as kind 6, entry 9.
  if (kind == kFemaleKind) {
    kind = kMaleKind;
    entry = static_cast<std::uint8_t>(entry + 7);
  }
  const std::uint8_t sub = CommandForm().RememberedSubValue;
  // The kind is sent one higher than it is counted here, so kind 3 goes out as 4.
  const Bytes body{static_cast<char>(kind + 1), static_cast<char>(entry), static_cast<char>(sub)};
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) {
    if (Origin == kFromChild) sender->SendTableGameSub176(body);
    else sender->SendTableGameSub150(body);
  }
  // Uses the kind after the merge above, so the female looks also find the universal item.
  const std::uint16_t item = kind == kMaleKind ? kUniversalDisguise : static_cast<std::uint16_t>(kDisguiseBase + kind);
  if (Origin == kFromChild) {
    if (TOds_ChildManager* children = ChildManager()) children->FindChildItem(1, item, kDisguiseSubValue, 0);
  } else if (Tqe_Role* role = Role()) {
    Tqe_Cursor* cursor = GameCursor();
    if (cursor != nullptr && cursor->HotKeySlot != kNoHotKeySlot) {
      // The slot is emptied and the cursor's note of it reset before the item goes, so neither
      // still refers to the used item.
      role->ClearHotKeySlot(cursor->HotKeySlot);
      cursor->HotKeySlot = kNoHotKeySlot;
      role->RemoveItem({item, 0, kDisguiseSubValue}, ItemState::Ready);
    } else {
      // Without a hot key, the universal item is matched by the remembered sub value and the other
      // disguises by the fixed one.
      role->RemoveItem({item, 0, item == kUniversalDisguise ? sub : kDisguiseSubValue}, ItemState::Ready);
    }
  }
  // Must stay last: it hands the owning pointer of this window to CloseWindowOf, so members should
  // not be touched afterwards.
  Close();
}

void Tmir_CutBBInfoForm::Close() {
  // Acts if this is the window DisguiseInstance owns; another one is left alone.
  if (DisguiseInstance().get() == this) CloseWindowOf(DisguiseInstance());
}

void Tmir_CutBBInfoForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tmir_CutBBInfoForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawLargeText(Left + 240, Top + 50, "变装列表"_gbk, LineLook(kTitleInk, 192));
  const std::span<const std::string_view> names = DisguiseEntryNames(Kind);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (int entry = 1; entry <= static_cast<int>(names.size()); ++entry) {
    WidgetRect rect;
    if (!EntryRect(Kind, entry, Left, Top, rect)) continue;
    const bool lit = entry == Chosen || rect.Contains(mx, my);
    DrawSmallText(rect.left, rect.top, names[static_cast<std::size_t>(entry - 1)],
                  LineLook(lit ? kChosenInk : kEntryInk, rect.right - rect.left + 12));
  }
  if (const std::int32_t code = PreviewCode(Kind, Chosen); code != 0) {
    // A frame lasts a little over 150 ms and the count runs from 0 to 6, so a full turn takes
    // seven steps. The step is tied to the clock, not to the drawing rate.
    if (FrameClock - StepTime > kPreviewStepMs) {
      if (++PreviewFrame > 6) PreviewFrame = 0;
      StepTime = FrameClock;
    }
    if (MainRoleExists()) {
      const FigureDraw d{kPreviewX, kPreviewY, nullptr, code, 1, 4, PreviewFrame};
      // Codes from 10000 up are complete figures; the lower ones need the dressed drawing, here
      // with an empty set of equipment.
      if (code >= 10000) {
        MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
      } else {
        AppearanceItems bare{};  // without equipment
        MainRole().DrawDressedPreview(d, bare, GameBackSurface(), PixelRect{}, false);
      }
    }
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The window is added to the menu handler once, when it is made. Calling this while it is open
// switches the same window to the new kind and origin.
Tmir_CutBBInfoForm& ShowDisguiseList(int kind, int origin) {
  if (DisguiseInstance() == nullptr) {
    DisguiseInstance() = std::make_unique<Tmir_CutBBInfoForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DisguiseInstance().get());
  }
  Tmir_CutBBInfoForm& list = *DisguiseInstance();
  list.ShowKind(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(origin));
  return list;
}

Tmir_CutBBInfoForm* DisguiseList() { return DisguiseInstance().get(); }

void DestroyDisguiseList() {
  // Moved out first, so DisguiseList already returns null while the window is taken down. It is
  // destroyed at the end of the function, after the handler has let go of it.
  std::unique_ptr<Tmir_CutBBInfoForm> window = std::move(DisguiseInstance());
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The modal state is cleared if it belongs to this window, so another modal window keeps its
    // own.
    if (handler->ModalWindow == window.get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(window.get());
  }
}

bool CanUseIceTalisman() {
  const Tqe_Role* role = Role();
  if (role == nullptr || role->GetFactionId() != kIceFaction) return false;
  // One of the two arts at level 50 or more is enough; level 49 in both is not.
  for (const RoleMartialArt& art : role->MartialArts)
    if ((art.Id == kIceArtA || art.Id == kIceArtB) && art.Level >= kIceArtLevel) return true;
  return false;
}

}  // namespace xv
