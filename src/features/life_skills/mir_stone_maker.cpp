/*
 * Runs the stone refining window: crystals are dropped into slots, a click starts a timed run with
 * fire and smoke, and the end of the run sends the slot contents to the server and empties the
 * slots. One window exists at a time, held by StoneMakerInstance. StartTick ties the parts
 * together: non-zero means a run is going, StartRun sets it, Animate ends it and CloseInstance
 * looks at it to restore the cursor. The run is driven from Paint, so it moves on only while the
 * window is being drawn.
 */
#include "features/life_skills/mir_stone_maker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/picture_blit.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/ods_grid.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_pictures.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kFurnaceArchive = "pic\\ItemNpc5.mrg";
constexpr std::int32_t kRefiningCursor = 15;
constexpr std::string_view kRefiningCursorFile = "cursor\\cur40_02.ani";
constexpr std::int32_t kFireWidth = 120, kFireHeight = 92, kSmokeWidth = 320, kSmokeHeight = 240;
constexpr std::int32_t kFireX = 460, kFireY = 310, kSmokeX = 380, kSmokeY = 70;
constexpr std::uint8_t kItemAreaTag = 1, kFirstSlotTag = 2;
// One left edge for each slot, in slot order; the constructor reads an entry for every slot.
constexpr std::int32_t kSlotLefts[] = {281, 354, 429};

struct IdRange {
  std::uint16_t first, last;
};
// Ranges include both ends. The material list for slot 3 holds both crystal ranges as well, so
// 36055 fits slots 2 and 3 but not slot 1.
constexpr IdRange kFirstCrystals[] = {{36031, 36040}};
constexpr IdRange kSecondCrystals[] = {{36051, 36060}};
constexpr IdRange kMaterials[] = {{36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041}, {44068, 44068},
                                  {44070, 44070}, {44157, 44161}, {44168, 44168}, {44170, 44170}, {59201, 59230},
                                  {59234, 59264}, {59267, 59297}, {59401, 59430}, {59434, 59463}, {59467, 59496}};

template <std::size_t N>
bool InRanges(const IdRange (&ranges)[N], std::uint16_t id) {
  for (const IdRange& r : ranges)
    if (id >= r.first && id <= r.last) return true;
  return false;
}

// Owns the only window. It is empty until Open fills it, and CloseInstance empties it again, so
// StoneMaker returns null in between.
std::unique_ptr<Tmir_StoneMaker>& StoneMakerInstance() {
  static std::unique_ptr<Tmir_StoneMaker> window;
  return window;
}

TOds_Grid& MakeStoneGrid(Tqe_Form& window, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         std::string_view picture) {
  TOds_Grid& g = window.NewChild<TOds_Grid>();
  g.SetBounds(x, y, w, h);
  g.SetPicture(picture);
  return g;
}

void StoneNote(std::string_view text) { AddStageNote(text, 0); }

}  // namespace

Tmir_StoneMaker* StoneMaker() { return StoneMakerInstance().get(); }

Tmir_StoneMaker::Tmir_StoneMaker() {
  SetBounds(140, 100, 516, 326);
  Picture = MenuPicture("MDan1");
  Visible = true;
  CloseButton = &AddPictureButton(*this, 490, 10, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseInstance(); };
  RefineButton = &AddPictureButton(*this, 320, 254, 112, 36, LetteredPicture("MDanB", "MDanB_s"));
  RefineButton->OnClick = [this] { RefineClick(); };
  // The own items to take the crystals from; nothing is dropped back onto them.
  ItemArea = &MakeStoneGrid(*this, 24, 48, 232, 168, "market03");
  ItemArea->Setup(0, 0, 0, kItemAreaTag);
  ItemArea->OnItemDropped = [](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    return false;
  };
  for (std::size_t i = 0; i < kSlots; ++i) {
    TOds_Grid& slot = MakeStoneGrid(*this, kSlotLefts[i], 135, 44, 44, "itmcell");
    slot.Setup(1, 1, 0, static_cast<std::uint8_t>(kFirstSlotTag + i));
    // Slots are numbered from 1 in DropOnSlot, TakeBack and SlotAccepts but from 0 here. The index
    // is captured by value because the loop variable is gone when the callback runs.
    slot.OnItemDropped = [this, i](std::uint16_t id, std::uint16_t, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                   const Bytes&) { return DropOnSlot(i + 1, id, sub); };
    slot.OnCellRightDown = [this, i](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
      TakeBack(i + 1);
      return true;
    };
    SlotGrids[i] = &slot;
  }
  // Both sheets are loaded once with the window. If one has no pixels, DrawFrames leaves that
  // effect out and the run still goes on.
  LoadManArchivePicture(kFurnaceArchive, "DanFire", FireSheet);
  LoadManArchivePicture(kFurnaceArchive, "DanSmoke", SmokeSheet);
}

Tmir_StoneMaker::~Tmir_StoneMaker() = default;

// With a window already open this only shows it again, with focus and modal state; slot contents
// and a run in progress are kept.
Tmir_StoneMaker& Tmir_StoneMaker::Open() {
  std::unique_ptr<Tmir_StoneMaker>& window = StoneMakerInstance();
  if (!window) {
    window = std::make_unique<Tmir_StoneMaker>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(window.get());
  }
  window->SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(window.get());
    m->SetModal(true, window.get());
  }
  return *window;
}

void Tmir_StoneMaker::CloseInstance() {
  std::unique_ptr<Tmir_StoneMaker>& window = StoneMakerInstance();
  if (!window) return;
  // Closing while refining leaves the target mode of the refining cursor behind otherwise.
  if (window->StartTick != 0)
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(false);
  // The close button closes from inside the window: it is freed after the frame.
  if (Tqe_MenuHandler* m = MenuHandler()) {
    // The modal state is ended before release, because release empties the holder and get would
    // then return null. From the release on, StoneMaker returns null although the window still
    // lives until the queue frees it.
    m->SetModal(false, window.get());
    m->QueueFree(std::unique_ptr<Tqe_GrBasic>(window.release()));
  } else {
    window.reset();
  }
}

bool Tmir_StoneMaker::SlotAccepts(std::size_t slot, std::uint16_t itemId) {
  switch (slot) {
    case 1: return InRanges(kFirstCrystals, itemId);
    case 2: return InRanges(kSecondCrystals, itemId);
    case 3: return InRanges(kMaterials, itemId);
    default: return false;
  }
}

// The slot number is tested before it is used as an index. SlotItems is the record the refining
// reads, so it must always match what the slot's grid shows.
bool Tmir_StoneMaker::DropOnSlot(std::size_t slot, std::uint16_t itemId, std::uint8_t sub) {
  if (slot < 1 || slot > kSlots || !SlotAccepts(slot, itemId)) {
    StoneNote("该栏位无法放置此物品"_gbk);
    return false;
  }
  SlotItems[slot - 1] = itemId;
  SlotSubs[slot - 1] = sub;
  return true;
}

// Moves a slot's item back to the item area on a right click; an empty slot does nothing. Id and
// sub value are copied first because both grid calls need them and the record is cleared at the
// end.
void Tmir_StoneMaker::TakeBack(std::size_t slot) {
  if (slot < 1 || slot > kSlots || SlotItems[slot - 1] == 0) return;
  const std::uint16_t id = SlotItems[slot - 1];
  const auto sub = static_cast<std::uint8_t>(SlotSubs[slot - 1]);
  SlotGrids[slot - 1]->RemoveItem(id, 0, sub, 0, -1);
  ItemArea->AddItemByKind(id, 0, sub, 0, 1);
  SlotItems[slot - 1] = 0;
  SlotSubs[slot - 1] = 0;
}

void Tmir_StoneMaker::RefineClick() {
  if (!BothCrystals()) {
    StoneNote("晶炼资料不足喔"_gbk);
    return;
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendHomeCmd77();
  // Hidden so that a second click can't restart the run; Animate shows it again when the run ends.
  RefineButton->SetVisible(false);
  StartRun();
}

// Starts the same timed run without the crystal test, the command or hiding the button. Nothing
// happens without a window.
void Tmir_StoneMaker::StartStoneMaking() {
  if (Tmir_StoneMaker* window = StoneMaker()) window->StartRun();
}

void Tmir_StoneMaker::StartRun() {
  // Both ticks start equal, so the first picture change comes only after more than kFrameMs.
  LastFrameTick = StartTick = FrameClock;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadCursorFile(kRefiningCursor, kRefiningCursorFile);
    cursor->SetKind(kRefiningCursor);
    cursor->SetTargetMode(true);
  }
}

// Called on each paint. It does nothing while idle, finishes the run once more than kRefineMs has
// passed, and otherwise steps and draws the pictures.
void Tmir_StoneMaker::Animate(std::uint32_t now) {
  if (StartTick == 0) return;
  if (now - StartTick > kRefineMs) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr) {
      // The first item travels as two bytes, low byte first, and the others as numbers: 36031
      // (0x8CBF) becomes BF 8C. This has to come before the loop below, which sets the slots to 0.
      // An empty third slot is sent as 0.
      const Bytes first{static_cast<char>(SlotItems[0] & 0xFF), static_cast<char>(SlotItems[0] >> 8)};
      stage->MsgSender()->SendHomeCmd78(first, SlotItems[1], SlotItems[2]);
    }
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(false);
    // Back to idle: later paints return at the top, so the result is sent once per run, and
    // CloseInstance no longer touches the cursor.
    StartTick = 0;
    RefineButton->SetVisible(true);
    for (std::size_t i = 0; i < kSlots; ++i) {
      if (SlotItems[i] != 0) SlotGrids[i]->RemoveItem(SlotItems[i], 0, static_cast<std::uint8_t>(SlotSubs[i]), 0, -1);
      SlotItems[i] = 0;
      SlotSubs[i] = 0;
    }
    return;
  }
  // At most one step per paint, however late it comes, so a slow frame delays the animation and
  // doesn't skip pictures. The remainder wraps each counter to 0 after its last picture.
  if (now - LastFrameTick > kFrameMs) {
    LastFrameTick = now;
    FireFrame = static_cast<std::uint8_t>((FireFrame + 1) % kFireFrames);
    SmokeFrame = static_cast<std::uint8_t>((SmokeFrame + 1) % kSmokeFrames);
  }
  DrawFrames();
}

void Tmir_StoneMaker::DrawFrames() const {
  const SurfaceView& screen = GameBackSurface();
  if (screen.pixels == nullptr) return;
  // Fixed screen places whatever the window's; pixels of 0 are left out.
  const auto draw = [&screen](const Tqe_Mem8bit& sheet, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                              std::int32_t frame) {
    if (sheet.Width() <= 0 || sheet.Pixels() == nullptr) return;
    // The pitch is in bytes and the rows are counted in 16-bit words, hence the division by 2.
    const WordRows rows{sheet.Pixels(), sheet.Pitch() / 2, sheet.Height()};
    // The pictures of a sheet lie one below another: fire frame 2 covers rows 184 to 276. The
    // width is capped at the sheet's own, so a narrower sheet isn't read past its edge.
    BlitWords(screen, x, y, rows, {0, h * frame, std::min(w, sheet.Width()), h * (frame + 1)}, true, false);
  };
  draw(FireSheet, kFireX, kFireY, kFireWidth, kFireHeight, FireFrame);
  draw(SmokeSheet, kSmokeX, kSmokeY, kSmokeWidth, kSmokeHeight, SmokeFrame);
}

void Tmir_StoneMaker::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  ItemArea->Paint();
  for (TOds_Grid* slot : SlotGrids) slot->Paint();
  // Last, so that fire and smoke lie over the window and its grids.
  Animate(FrameClock);
}

void Tmir_StoneMaker::PaintAndHitTest(PaintHandler& handler) {
  // A hidden window isn't painted, so a run that passes its time meanwhile finishes at the next
  // paint.
  if (!Visible) return;
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
