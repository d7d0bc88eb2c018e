// Ground items and remains on the map view: their pictures with the mouse test that makes them
// the object under the mouse, the carried item at the mouse, their name labels; and the remains'
// own side of the cursor (carried, let go, asked for).
#include <algorithm>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/item_table.h"
#include "resources/hover_pick.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ground_items.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// The map whose ground hides what lies on it, and the picture it shows instead.
constexpr std::uint16_t kVeiledGroundMap = 6461;
constexpr std::uint16_t kVeiledGroundPicture = 40941;
constexpr std::uint16_t kGroundRemainsPicture = 40937;
constexpr std::int32_t kGroundPictureHalf = 18;
constexpr std::int32_t kGroundLabelWhite = 0xFFFF;
constexpr std::int32_t kGroundLabelRed = 0xF800;
constexpr std::int32_t kGroundLabelGreen = 0x07E0;
constexpr std::int32_t kGroundLabelWrap = 300;
constexpr std::int32_t kGroundLabelLine = 15;

// The scene kinds in which ground items and remains are drawn; in others both drawing methods
// return at once.
bool GroundSceneKind(std::uint8_t kind) { return kind == 0 || kind == 1 || kind == 6 || kind == 8; }

// The own man's map comes first; the scene's map id stands in while there is no own man.
std::uint16_t GroundMapId() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan ? static_cast<std::uint16_t>(men->OwnMan->MapId) : TheSceneLink().MapId();
}

struct GroundMouse {
  std::int32_t x = -1, y = -1;
};

GroundMouse GroundMousePoint() {
  const Tqe_MenuHandler* handler = MenuHandler();
  return handler ? GroundMouse{handler->MouseX, handler->MouseY} : GroundMouse{};
}

// Draws the picture with its top-left at (x, y) and claims the mouse when it lies on an opaque
// pixel of it.
void DrawGroundPicture(HitObject* owner, std::uint16_t itemId, std::int32_t x, std::int32_t y) {
  if (!DXSurItemDBExists()) return;
  const GroundMouse mouse = GroundMousePoint();
  // This one call draws and tests; a false result is the one that reports the hover. It must
  // therefore run even when the mouse is elsewhere, or the picture is not drawn.
  if (!DXSurItemDB().PictureHitTest(mouse.x, mouse.y, itemId, x, y)) ReportHover(owner);
}

bool GroundLabelsOn() {
  // The hook may be unset, which counts as labels off.
  const auto& labels = TheCharacterHooks().groundItemLabels;
  return labels && labels();
}

// Counts bytes, not characters, so a two-byte GBK character counts as two. Callers take 8 px per
// byte: three such characters give 6, a label 48 px wide, and 4 * 6 = 24 is the half that centres
// it.
std::int32_t GroundLabelWidth(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

}  // namespace

void Tqe_GroundItem::HitTestAndLabel(std::int32_t viewX, std::int32_t viewY) {
  const std::uint8_t kind = TheSceneLink().SceneKind();
  if (!GroundSceneKind(kind)) return;
  // Tile maps (kind 0) are not veiled, whatever their map id.
  const bool veiled = kind != 0 && GroundMapId() == kVeiledGroundMap;
  const std::uint16_t picture = veiled ? kVeiledGroundPicture : ItemId;
  if (OnCursor != 0) {
    // Carried: drawn once, at the mouse, on top of the whole frame.
    Tqe_MapCtrl* view = MapView();
    // With a view, the first call for a carried item just records it as LastGroundItem and
    // returns. The picture is drawn by a later call that finds the item already recorded.
    if (view != nullptr && view->LastGroundItem != this) {
      view->LastGroundItem = this;
      return;
    }
    const GroundMouse mouse = GroundMousePoint();
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemPictureCentered(mouse.x, mouse.y, picture);
    return;
  }
  // X and Y are the picture's centre: at X = 500 with the view at 300, its left edge is 500 - 300
  // - 18 = 182.
  DrawGroundPicture(this, picture, X - viewX - kGroundPictureHalf, Y - viewY - kGroundPictureHalf);
  // On the veiled map the label is left out too, as the name would give away what the substitute
  // picture hides.
  if (!GroundLabelsOn() || veiled) return;
  const Bytes name = ItemRecord(ItemId).name.Text();
  const std::int32_t x = X - viewX - 12, y = Y - viewY - 8;
  TheManPainter().Text(x, y, 1, kGroundLabelWhite, kGroundLabelRed, kGroundLabelWrap, kGroundLabelLine, name);
  const GroundMouse mouse = GroundMousePoint();
  // The label claims the mouse as the picture does, so an item can also be pointed at by its name.
  if (mouse.x >= x && mouse.x < x + GroundLabelWidth(name) * 8 && mouse.y >= y && mouse.y < y + kGroundLabelLine)
    ReportHover(static_cast<HitObject*>(this));
}

void Tqe_GroundItem::DrawName(std::int32_t viewX, std::int32_t viewY) const {
  // With labels switched on HitTestAndLabel writes the name, so writing it here as well would show
  // it twice.
  if (GroundLabelsOn()) return;
  const Bytes name = ItemRecord(ItemId).name.Text();
  // States up to and including kPlacedBase are green, higher ones red.
  const std::int32_t colour = State < kPlacedBase + 1 ? kGroundLabelGreen : kGroundLabelRed;
  TheManPainter().Text(X - viewX - GroundLabelWidth(name) * 4, Y - viewY - 8, 0, colour, 0, kGroundLabelWrap, kGroundLabelLine, name);
}

void Tqe_Body::PickOntoCursor() {
  // Remains already asked for (state 1) cannot be picked up again until a refusal sets them back
  // to 0.
  if (State != 0) return;
  OnCursor = 1;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetCarrying(true);
    cursor->DrawCarried = true;
    cursor->CarriedObject = this;
  }
  if (DXSurItemDBExists()) DXSurItemDB().CopyIconToSurface(kGroundRemainsPicture);
}

void Tqe_Body::DropFromCursor(const HitObject* object) {
  OnCursor = 0;
  // The cursor is emptied only if it still carries these remains; by now it may hold another
  // object, which must stay.
  if (Tqe_Cursor* cursor = GameCursor(); cursor && cursor->CarriedObject == this) {
    cursor->SetCarrying(false);
    cursor->DrawCarried = false;
    cursor->CarriedObject = nullptr;
  }
  DropOn(object);
}

void Tqe_Body::DropOn(const HitObject* object) {
  const Tqe_ManManager* men = ManManager();
  // Only a drop on the own man asks for the remains. Let go anywhere else, they keep their state
  // and place and are drawn there again.
  if (object == nullptr || men == nullptr || object != men->OwnMan) return;
  if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendPickUp(ItemId, Value, 0, X, Y);
  // Sets state 1, which hides the remains while the answer is pending.
  if (Tqe_BodyManager* bodies = Bodies()) bodies->RequestPickUp(*this);
}

void Tqe_Body::Draw(std::int32_t viewX, std::int32_t viewY) {
  if (OnCursor != 0 || State == 1 || !GroundSceneKind(TheSceneLink().SceneKind())) return;
  DrawGroundPicture(this, kGroundRemainsPicture, X - kGroundPictureHalf - viewX, Y - kGroundPictureHalf - viewY);
}

void Tqe_Body::DrawLabel(std::int32_t viewX, std::int32_t viewY) const {
  TheManPainter().Text(X - viewX - 4 * GroundLabelWidth(Label), Y - viewY - 8, 0, kGroundLabelGreen, 0, kGroundLabelWrap, kGroundLabelLine, Label);
}

}  // namespace xv
