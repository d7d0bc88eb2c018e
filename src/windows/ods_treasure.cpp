/*
 * Builds and runs a modal treasure window that has a single owner, the static slot in
 * TreasureSlot. OpenTreasure fills the slot, registers the window and passes it the packed spot.
 * ShowTreasureSpot turns that into text and decides once, in CanAct, whether the own character is
 * near enough to act. OK then either uses the map item or sends the dig command, through callbacks
 * that other code puts into TreasureLinkSet. Both buttons end in Close, which empties the slot so
 * that a later spot can open a new window.
 */
#include "windows/ods_treasure.h"

#include <cstdlib>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kTreasureAreaBase = 9800;
constexpr std::uint8_t kTreasureDig = 9;

std::unique_ptr<TOds_Treasure>& TreasureSlot() {
  static std::unique_ptr<TOds_Treasure> treasure;
  return treasure;
}

// Reads one word at a byte offset. A spot of four bytes still yields its map number and X, while Y
// becomes 0.
std::uint16_t SpotWord(std::string_view data, std::size_t at) { return data.size() >= at + 2 ? WordOf(data.substr(at, 2)) : 0; }

}  // namespace

TOds_Treasure::TOds_Treasure() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("ash002");
  OkButton = &AddPictureButton(*this, 50, 170, 48, 20, MenuPicture("yes001"));
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddPictureButton(*this, 140, 170, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [this] { Cancel(); };
  SetVisible(false);
}

void TOds_Treasure::ShowTreasureSpot(std::string_view data, int mode) {
  const std::uint16_t map = SpotWord(data, 0);
  X = SpotWord(data, 2);
  Y = SpotWord(data, 4);
  const Tqe_Man* own = OwnMan();
  // Each axis is compared by itself, so the reach is a square: 200 off in both X and Y still
  // counts, 201 in one does not. The answer is not renewed while the window stays open.
  CanAct = own != nullptr && own->MapId == map && std::abs(own->GetX() - X) <= kReach && std::abs(own->GetY() - Y) <= kReach;
  // The sea area number counts from the base: map 9803 is area 3, the number the text shows too.
  Area = static_cast<std::uint16_t>(map - kTreasureAreaBase);
  Text = std::string("宝藏深藏于「第"_gbk) + std::to_string(static_cast<int>(map) - kTreasureAreaBase) + std::string("海域」，座标：("_gbk) +
         std::to_string(X) + "_" + std::to_string(Y) + ") ";
  if (CanAct) {
    // The callback may be unset, and calling an empty std::function would throw, so it is tested
    // first. Without it the digging question is asked.
    const auto& offering = TreasureLinkSet().offeringEvent;
    Text += offering && offering() ? std::string("，你现在要在此献祭吗？"_gbk) : std::string("，你现在要挖宝吗？"_gbk);
  }
  Mode = static_cast<std::uint8_t>(mode);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_Treasure::Confirm() {
  if (CanAct) {
    const TreasureLinks& links = TreasureLinkSet();
    if (Mode == 1) {
      if (links.useMapItem) links.useMapItem();
    } else if (links.currentItem) {
      const ItemKey item = links.currentItem();
      Tqe_StageCtrl* stage = StageCtrl();
      // The dig request carries the item's id and value as packed words, then its sub value as one
      // byte.
      if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
        sender->SendTableGameCommand(kTreasureDig, PackWord(item.id) + PackWord(item.value) + std::string(1, static_cast<char>(item.sub)));
    }
  }
  Close();
}

void TOds_Treasure::Cancel() { Close(); }

void TOds_Treasure::Close() {
  // Marked closed before anything else, so a repeated call returns here and the window is not
  // unregistered twice.
  if (Closed) return;
  Closed = true;
  SetVisible(false);
  std::unique_ptr<TOds_Treasure> self = TreasureSlot().get() == this ? std::move(TreasureSlot()) : nullptr;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    // The button's own callback is still running inside this window, so ownership goes to the
    // handler's queue instead of the window being deleted on the spot.
    if (self) handler->QueueFree(std::move(self));
  }
}

void TOds_Treasure::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 30, Top + 35, Text, LineLook(0x001F, 192, 0, 30));
}

void TOds_Treasure::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

TOds_Treasure* Treasure() {
  TOds_Treasure* treasure = TreasureSlot().get();
  return treasure != nullptr && !treasure->Closed ? treasure : nullptr;
}

void OpenTreasure(std::string_view spot, int mode) {
  if (TreasureSlot()) return;
  TreasureSlot() = std::make_unique<TOds_Treasure>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(TreasureSlot().get());
  // The window is added to the handler first, because showing it asks that handler for focus and
  // modality.
  TreasureSlot()->ShowTreasureSpot(spot, mode);
}

TreasureLinks& TreasureLinkSet() {
  static TreasureLinks links;
  return links;
}

}  // namespace xv
