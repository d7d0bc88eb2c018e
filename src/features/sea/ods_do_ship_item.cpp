/*
 * Runs the shipyard dialog that lists the parts a ship can take, shows what the selected one costs
 * and sends the build order. A single window lives in a static slot: CreateDoShipItem fills it,
 * ShowPartList loads a snapshot of the parts and makes the dialog modal, and CloseWindow empties
 * it. Painting, clicking and ordering share Parts, LastIndex, FirstRow and Selected. An order goes
 * out either directly with the player's own id and salary 0, or after two prompts that ask for a
 * helper's name and then a salary.
 */
#include "features/sea/ods_do_ship_item.h"

#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kPageRows = 13;
constexpr std::uint8_t kGhostPart = 66;
constexpr std::uint16_t kLabel = 2016, kValue = 0xFFFF, kRowHover = 2047, kRowBack = 31, kRow = 0xFFE0;

// Sole owner of the window. Being a function-local static, it is constructed on first use and
// starts out empty.
std::unique_ptr<TOds_DoShipItem>& ItemWindowSlot() {
  static std::unique_ptr<TOds_DoShipItem> window;
  return window;
}

// Does nothing without a bar, and skips controls that are null. The casts give the braced list one
// common element type, which the loop needs.
void ShowBarControls(bool shown) {
  TOds_BuildStock* bar = BuildStock();
  if (bar == nullptr) return;
  for (Tqe_GrBasic* w : {static_cast<Tqe_GrBasic*>(bar->ChatInput), static_cast<Tqe_GrBasic*>(bar->ChannelButton),
                         static_cast<Tqe_GrBasic*>(bar->UpperRight), static_cast<Tqe_GrBasic*>(bar->LowerRight)})
    if (w) w->SetVisible(shown);
}

}  // namespace

TOds_DoShipItem::TOds_DoShipItem() {
  SetBounds(200, 25, 399, 507);
  // The link is an optional callback; when it is unset, the button pictures without the "s" suffix
  // are used.
  const bool simplified = TheDockLinks().simplified && TheDockLinks().simplified();
  auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, std::string_view picture,
                       void (TOds_DoShipItem::*action)()) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(left, top, width, height);
    b.Picture = dock::Picture(picture);
    b.OnClick = BoundTo(this, action);
    return &b;
  };
  HireButton = button(115, 387, 64, 28, simplified ? "seaf34s" : "seaf34", &TOds_DoShipItem::AskHiredBuilder);
  BuildButton = button(225, 387, 64, 28, simplified ? "seaf35s" : "seaf35", &TOds_DoShipItem::BuildMyself);
  CloseButton = button(317, 5, 23, 23, "seaf20", &TOds_DoShipItem::CloseWindow);
  PageUpButton = button(51, 423, 39, 37, "seaf15", &TOds_DoShipItem::PageUp);
  PageDownButton = button(310, 423, 39, 37, "seaf16", &TOds_DoShipItem::PageDown);
}

// Rebuilds the list from scratch, so indexes into Parts refer to this filtered copy and not to
// slots in the dock's ShipItems. Without a dock the list stays empty.
void TOds_DoShipItem::CopyBuildableParts() {
  Parts.clear();
  if (const TOds_BuildShip* dock = BuildShip())
    for (const ShipItemRecord& item : dock->ShipItems)
      if (item.ItemId != 0 && item.ItemId != kGhostPart && item.Durability != 0) Parts.push_back(item);
}

void TOds_DoShipItem::ShowPartList() {
  CopyBuildableParts();
  // An empty list gives -1, which makes the row loops run zero times and every selection check
  // fail.
  LastIndex = static_cast<std::int32_t>(Parts.size()) - 1;
  ShowBarControls(false);
  SetVisible(true);
  dock::Focus(*this);
  dock::SetModal(this, true);
}

void TOds_DoShipItem::CloseWindow() {
  if (TOds_BuildShip* dock = BuildShip()) {
    dock->BuildDialogOpen = false;
    dock->Preview.reset();
  }
  dock::SetModal(this, false);
  ShowBarControls(true);
  // Runs after ShowBarControls, which does not touch LowerLeft, so for ship type 1 that control
  // ends up hidden while the others are shown.
  if (TOds_BuildShip* dock = BuildShip(); dock && dock->ShipType == 1)
    if (TOds_BuildStock* bar = BuildStock(); bar && bar->LowerLeft) bar->LowerLeft->SetVisible(false);
  // Ownership leaves the slot before the release, so DoShipItem already returns null from here on.
  // Callers must not use members after CloseWindow, because the window has been handed over for
  // disposal.
  std::unique_ptr<TOds_DoShipItem> self = std::move(ItemWindowSlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

void TOds_DoShipItem::PageUp() {
  // Moves by whole pages, which keeps FirstRow on the same page grid that the modulo in the row
  // layout relies on.
  if (FirstRow >= 1) FirstRow -= kPageRows;
}

void TOds_DoShipItem::PageDown() {
  // Advances when at least one part lies beyond the 13 rows shown. With 14 parts LastIndex is 13,
  // so 0 + 12 < 13 moves to row 13; with 13 parts the test is 12 < 12 and the page stays.
  if (FirstRow + 12 < LastIndex) FirstRow += kPageRows;
}

// Returns an index into Parts, or -1 when the point is on no name. The geometry must match the
// drawing in PaintAndHitTest, or clicks would land on the wrong row.
int TOds_DoShipItem::RowAt(std::int32_t x, std::int32_t y) const {
  for (int i = FirstRow; i <= FirstRow + 12 && i <= LastIndex; ++i) {
    // The modulo turns a list index into a row on the page: index 15 is row 2, so its top is 80 +
    // 44 = 124 below the window's. Rows are 22 apart but 16 high, so the gaps between them hit
    // nothing.
    const std::int32_t top = Top + 80 + 22 * (i % kPageRows), left = Left + 55;
    // Width counts 8 pixels per byte, so a GBK name of four Chinese characters, 8 bytes, is 64
    // pixels wide.
    const auto width = static_cast<std::int32_t>(8 * Parts[static_cast<std::size_t>(i)].Name.size());
    if (x >= left && x < left + width && y >= top && y < top + 16) return i;
  }
  return -1;
}

void TOds_DoShipItem::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  // A click off the names keeps the current selection.
  if (row < 0) return;
  Selected = row;
  if (TOds_BuildShip* dock = BuildShip()) dock->LoadPreviewPicture(Parts[static_cast<std::size_t>(row)].ItemId);
}

void TOds_DoShipItem::Paint() {
  if (Selected < 0 || Selected > LastIndex) return;
  const ShipItemRecord& part = Parts[static_cast<std::size_t>(Selected)];
  auto label = [this](std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width = 160) {
    dock::Text(text, Left + x, Top + y, 18, width, 0, kLabel);
  };
  auto value = [this](std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width = 160) {
    dock::Text(text, Left + x, Top + y, 18, width, 0, kValue);
  };
  label("耐久度："_gbk, 160, 208);
  value(std::to_string(part.Durability), 224, 208);
  label("需要材料："_gbk, 160, 228);
  // Running height of the lines drawn so far, so later sections close up when earlier ones are
  // short. Two materials leave it at 40, which puts the skill heading at 228 + 40 = 268.
  std::int32_t offset = 0;
  for (const ShipItemMaterial& m : part.Materials) {
    if (m.ItemId == 0) continue;
    value(dock::ItemName(m.ItemId) + "x" + std::to_string(m.Quantity), 240, 228 + offset);
    offset += 20;
  }
  if (part.Skills[0].Skill != 0) {
    label("需要技能："_gbk, 160, 228 + offset);
    for (const ShipItemSkill& s : part.Skills) {
      if (s.Skill == 0) continue;
      value(dock::LifeSkillName(s.Skill) + " " + std::to_string(s.Level) + Bytes(" 级"_gbk), 240, 228 + offset);
      offset += 20;
    }
  }
  if (part.Power != 0) {
    label("影响动力："_gbk, 160, 228 + offset);
    value(std::to_string(part.Power), 240, 228 + offset);
    offset += 20;
  }
  if (part.Amount != 0) {
    label("置入量："_gbk, 160, 228 + offset);
    value(std::to_string(part.Amount), 224, 228 + offset, 96);
  }
}

void TOds_DoShipItem::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Hover is worked out afresh on each paint and not stored. A miss gives -1, which equals no row
  // index.
  const int hover = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (int i = FirstRow; i <= FirstRow + 12 && i <= LastIndex; ++i) {
    const bool lit = i == hover || i == Selected;
    dock::Text(Parts[static_cast<std::size_t>(i)].Name, Left + 55, Top + 80 + 22 * (i % kPageRows), 18, 160,
               lit ? kRowBack : 0, lit ? kRowHover : kRow);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Needs a valid Selected, which BuildMyself checks first. Stops at the first shortage, so the
// player gets one note at a time.
bool TOds_DoShipItem::HasMaterials() const {
  const ShipItemRecord& part = Parts[static_cast<std::size_t>(Selected)];
  for (const ShipItemMaterial& m : part.Materials) {
    if (m.ItemId == 0) continue;
    if (!dock::Holds(m.ItemId, m.Quantity)) {
      sea::Note(dock::ItemName(m.ItemId) + Bytes("原料不够"_gbk));
      return false;
    }
  }
  return true;
}

bool TOds_DoShipItem::HasSkills() const {
  const ShipItemRecord& part = Parts[static_cast<std::size_t>(Selected)];
  for (const ShipItemSkill& s : part.Skills) {
    if (s.Skill == 0) continue;
    if (dock::LifeSkill(s.Skill) < s.Level) {
      sea::Note(dock::LifeSkillName(s.Skill) + Bytes("技能不足"_gbk));
      return false;
    }
  }
  return true;
}

// The payload order is builder id, ship number, part id, salary, with ship and part cut to one
// byte each. Without a dock the ship number is 0. Selected must be valid.
void TOds_DoShipItem::SendOrder(std::int32_t builder, std::int32_t salary) {
  const TOds_BuildShip* dock = BuildShip();
  const std::uint8_t ship = dock ? dock->ShipNumber : 0;
  sea::SendShip(2, PackDWord(static_cast<std::uint32_t>(builder)) + Bytes(1, static_cast<char>(ship)) +
                       Bytes(1, static_cast<char>(Parts[static_cast<std::size_t>(Selected)].ItemId)) +
                       PackDWord(static_cast<std::uint32_t>(salary)));
}

void TOds_DoShipItem::BuildMyself() {
  if (Selected < 0 || Selected > LastIndex) return;
  if (const TOds_BuildShip* dock = BuildShip(); dock && dock->CaptainPlace != 0) return;
  // Materials come first, and a shortage there skips the skill check and its note.
  if (!HasMaterials() || !HasSkills()) return;
  // Must precede CloseWindow, since the order reads Parts and Selected from this window.
  SendOrder(sea::OwnId(), 0);
  CloseWindow();
}

void TOds_DoShipItem::AskHiredBuilder() {
  if (Selected < 0 || Selected > LastIndex) return;
  const auto& visible = TheDockLinks().visibleManIds;
  if (!visible || visible().empty()) {
    sea::Note("码头附近无人可邀请"_gbk);
    return;
  }
  const auto& exists = TheDockLinks().lookupPromptExists;
  // Avoids opening a second prompt while one is already up.
  if (exists && exists()) return;
  const auto& ask = TheDockLinks().askText;
  if (!ask) return;
  Bytes prompt;
  prompt += "请选择要帮你做「"_gbk;
  prompt += Parts[static_cast<std::size_t>(Selected)].Name;
  prompt += "」物件的人？"_gbk;
  ask(prompt, [](bool ok, const Bytes& text) {
    // The window may be closed before the answer arrives, so the callback looks it up again
    // instead of capturing this.
    if (TOds_DoShipItem* window = DoShipItem()) window->OnBuilderName(ok, text);
  });
}

void TOds_DoShipItem::OnBuilderName(bool ok, const Bytes& text) {
  if (!ok || text.empty()) return;
  // Kept because the salary callback delivers just a number; OnSalary turns this name into an id.
  HiredName = text;
  if (const auto& ask = TheDockLinks().askNumber)
    ask(Bytes("请输入你愿意付给"_gbk) + text + Bytes("多少薪水？"_gbk), [](bool yes, std::int32_t number) {
      if (TOds_DoShipItem* window = DoShipItem()) window->OnSalary(yes, number);
    });
}

void TOds_DoShipItem::OnSalary(bool ok, std::int32_t number) {
  // Tested before ok, so a negative number closes the dialog even when the prompt was declined.
  // Other declined answers leave it open.
  if (number < 0) {
    CloseWindow();
    return;
  }
  if (!ok || Selected < 0 || Selected > LastIndex) return;
  const auto& idOf = TheSeaLinks().playerIdOf;
  const std::optional<std::int32_t> id = idOf ? idOf(HiredName) : std::nullopt;
  // A name that resolves to no player sends nothing and leaves the dialog open.
  if (!id) return;
  SendOrder(*id, number);
  CloseWindow();
}

TOds_DoShipItem* DoShipItem() { return ItemWindowSlot().get(); }

// Reuses an existing window, so registration happens once per window; CloseWindow undoes it.
TOds_DoShipItem& CreateDoShipItem() {
  if (!ItemWindowSlot()) {
    ItemWindowSlot() = std::make_unique<TOds_DoShipItem>();
    dock::Register(*ItemWindowSlot(), true);
  }
  return *ItemWindowSlot();
}

void CloseDoShipItem() {
  if (TOds_DoShipItem* window = DoShipItem()) window->CloseWindow();
}

}  // namespace xv
