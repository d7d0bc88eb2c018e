/*
 * Decodes pill, firework, board and rest messages and passes the outcome to windows through ports,
 * or straight to the map view, scene and particles. The pill codes form a dialogue: one code opens
 * the window with seven values, a later one brings the result, shows a notice and closes it. Map
 * celebrations are driven by the view's ShowCount, ShowStyle and ShowOn, while text fireworks take
 * a slot of the scene instead. The handlers take effect once RegisterCelebrationHandlers has run.
 */
#include "messages/celebration.h"

#include <algorithm>
#include <string>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "world/characters/qe_man.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kRebirthValueBytes = 7;
constexpr int kTopTenEntries = 10;
constexpr std::uint16_t kCelebrationCounter = 1000;
constexpr int kCharsPerRow = 8;
constexpr int kOwnFireworkKind = 5;
constexpr int kFireworkStylePlaced = 1;
constexpr int kFireworkStyleOwn = 2;
constexpr int kSmallBurst = 8;

constexpr std::string_view kWrongValues = "您所设定的属性值不符合规定"_gbk;
constexpr std::string_view kValuesSet = "设定属性成功"_gbk;
constexpr std::string_view kTooMany = "使用超过次数"_gbk;

struct RebirthOpen {
  std::uint8_t subCode, type, flag;
};
// The sub-codes that open the window, with its type and flag (a flag left unset is 0).
constexpr RebirthOpen kRebirthOpens[] = {{1, 1, 0},   {4, 2, 0},   {5, 5, 1},   {7, 3, 0},  {9, 4, 0},   {11, 6, 1},
                                         {13, 7, 1},  {15, 8, 0},  {17, 9, 1},  {19, 10, 0}, {21, 11, 0}, {23, 12, 0}};

void CloseRebirth() { CallPort(CelebrationPortSet().closeRebirth); }

// Sub-codes 6, 8, .. 24: the first result's text (none for 16, 22 and 24).
std::string_view PillLimitText(std::uint8_t subCode) {
  switch (subCode) {
    case 6: return "吃红蛋的数量太多"_gbk;
    case 8: return "一生最多吃10颗"_gbk;
    case 10: case 12: case 14: case 18: case 20: return kTooMany;
    default: return {};
  }
}

// For sub-codes 2 and 3 a result outside 1..3 leaves the window open. The other result codes close
// it whatever the result is.
void RebirthResult(std::uint8_t subCode, std::uint8_t result) {
  if (subCode == 2 || subCode == 3) {
    if (result < 1 || result > 3) return;
    const std::string_view used = subCode == 2 ? "您已经使用过脱胎换骨丹"_gbk : "您已经使用过易筋洗髓丹"_gbk;
    Notice(result == 1 ? used : result == 2 ? kWrongValues : kValuesSet);
    CloseRebirth();
    return;
  }
  if (subCode == 25) {
    constexpr std::string_view kTexts[] = {"已使用过完美属性丹"_gbk, "已拥有基本武功，无法使用此物品"_gbk,
                                           "初始属性错误，不能使用"_gbk, "已佩戴用于属性的装备，无法使用此物品"_gbk};
    // Results count from 1 and the table from 0, so result 4 picks the last text, index 3. Other
    // results show no text.
    if (result >= 1 && result <= 4) Notice(kTexts[result - 1]);
    CloseRebirth();
    return;
  }
  // The even sub-codes 6..24.
  if (result == 1) {
    if (const std::string_view text = PillLimitText(subCode); !text.empty()) Notice(text);
  } else if (result == 2) {
    Notice(kWrongValues);
  } else if (result == 3) {
    Notice(kValuesSet);
  }
  CloseRebirth();
}

// Kinds 2 and 3: a character firework in the first free of the scene's ten slots (none free:
// nothing). The windows number the slots from 0.
void StartTextFirework(std::uint8_t kind, std::int32_t x, std::int32_t y, int fireworkKind, std::string_view text) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  const std::int32_t slot = scene->TakeTextFireworkSlot(text.size());
  // Slots count from 1 so that 0 can mean none is free; the port below gets slot - 1.
  if (slot == 0) return;
  // These are the values for kind 2, at the point the message gave. Kind 3 replaces all of them
  // and uses the own man's position, or 0, 0 when there is no own man.
  int burst = kSmallBurst, placeStyle = kFireworkStylePlaced, textKind = fireworkKind;
  if (kind == 3) {
    const Tqe_Man* own = OwnMan();
    x = own != nullptr ? own->GetX() : 0;
    y = own != nullptr ? own->GetY() : 0;
    burst = TextFireworkBurst(text.size());
    placeStyle = kFireworkStyleOwn;
    textKind = kOwnFireworkKind;
  }
  if (TParticleSystem* particles = Particles()) particles->Burst(x, y, 0, burst);
  if (const auto& port = CelebrationPortSet().startTextFirework)
    port(static_cast<int>(slot - 1), placeStyle, x, y, text, textKind);
  scene->TextFireworkShown = 1;
}

}  // namespace

CelebrationPorts& CelebrationPortSet() {
  static CelebrationPorts ports;
  return ports;
}

void ResetCelebrationPorts() {
  CelebrationPortSet() = {};
}

int TextFireworkBurst(std::size_t textLength) {
  // Whole rows only: 31 bytes make 3 rows and a burst of 8, 32 bytes make 4 rows and 16, 64 bytes
  // give 24, and 96 or more give 32.
  const std::size_t rows = textLength / kCharsPerRow;
  if (rows <= 3) return 8;
  if (rows <= 7) return 16;
  if (rows <= 11) return 24;
  return 32;
}

void HandleRebirth(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  for (const RebirthOpen& open : kRebirthOpens) {
    if (open.subCode != subCode) continue;
    // kRebirthValueBytes has to stay equal to the size of RebirthValues, because the copy below
    // runs over the array's size.
    const std::string_view bytes = in.Bytes(kRebirthValueBytes);
    RebirthValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(bytes[i]);
    if (const auto& port = CelebrationPortSet().openRebirth) port(values, open.type, open.flag);
    return;
  }
  // No result code is also an opening code, so the loop above cannot swallow one. Codes in neither
  // group, such as 0 or 26, are ignored.
  const bool result = subCode == 2 || subCode == 3 || subCode == 25 || (subCode >= 6 && subCode <= 24 && subCode % 2 == 0);
  if (result) RebirthResult(subCode, in.Byte());
}

void HandleCelebration(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  std::int32_t x = 0, y = 0;
  int fireworkKind = 0, style = 0;
  // Only these kinds carry a point, a firework kind and a style, 10 bytes in all. For kind 3 the
  // text starts right after the kind byte, so reading them there would eat its first characters.
  if (kind == 1 || kind == 2 || kind == 5) {
    x = static_cast<std::int32_t>(in.DWord());
    y = static_cast<std::int32_t>(in.DWord());
    fireworkKind = in.Byte();
    style = in.Byte();
  }
  const std::string_view text = in.Rest();
  // Every kind first ends the styled show; the text fireworks start none of their own.
  Tqe_MapCtrl* view = MapView();
  if (view != nullptr) view->ShowStyle = 0;
  // Handled before the null test of the view, since text fireworks work through the scene and need
  // no map view.
  if (kind == 2 || kind == 3) {
    StartTextFirework(kind, x, y, fireworkKind, text);
    return;
  }
  if (view == nullptr) return;
  switch (kind) {
    case 1:
      view->ShowCount = kCelebrationCounter;
      view->ShowOn = 1;
      // The message gives map coordinates and the view wants them relative to its origin: x 500
      // with OriginX 300 becomes 200.
      view->AddFirework(x - view->OriginX, y - view->OriginY, fireworkKind, style);
      return;
    case 4:
      view->ShowCount = 0;
      view->ShowOn = 1;
      return;
    case 5:
      view->ShowCount = 0;
      view->ShowStyle = static_cast<std::uint8_t>(style);
      view->ShowOn = 1;
      return;
    case 6:
      view->ShowCount = 0;
      // The added 1 moves the draw off 0, the value that means no styled show. Without a random
      // port the style is 1.
      view->ShowStyle = static_cast<std::uint8_t>((Ports().random ? Ports().random(3) : 0) + 1);
      view->ShowOn = 1;
      return;
    default: return;
  }
}

void HandleTopTen(Tqe_StageCtrl&, std::string_view body) {
  const CelebrationPorts& ports = CelebrationPortSet();
  // While a board is open, a new one is dropped unread.
  if (PortSays(ports.topTenOpen)) return;
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  // The window is given ten entries even if the message holds fewer; the rest keep an empty name
  // and value 0.
  std::vector<TopTenEntry> entries(kTopTenEntries);
  for (TopTenEntry& entry : entries) {
    if (in.Remaining() == 0) break;
    // The inner call reads the length byte first, then that many bytes are taken as the name.
    entry.Name = Bytes(in.Bytes(in.Byte()));
    // With fewer than 8 bytes left the entry keeps its name and value 0, and reading ends.
    if (in.Remaining() < 8) break;
    const std::string_view value = in.Bytes(8);
    std::uint64_t v = 0;
    // The value comes low byte first, so the loop runs from byte 7 down: 2C 01 and six zero bytes
    // give 0x012C, 300. It is built unsigned and made signed only at the end.
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(value[static_cast<std::size_t>(i)]);
    entry.Value = static_cast<std::int64_t>(v);
  }
  if (ports.openTopTen) ports.openTopTen(kind, entries);
}

void HandleRestOffer(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t price = BodyCursor(body).DWord();
  if (Ports().askYesNo)
    Ports().askYesNo(Bytes("休息要花银两 "_gbk) + std::to_string(price) + " ," + Bytes("要休息吗?"_gbk), 0, -1, -1,
                     [](bool ok, std::int32_t value) {
                       // The scene is looked up when the answer comes, not kept from the time of
                       // asking, as it may be gone by then.
                       if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->OnTalkClosed(ok, value);
                     });
  // The question counts as a talk of the scene: no object starts a fight until it is answered.
  if (TVex_EventPack* pack = EventPack()) pack->CloseFight = true;
}

void ShowPkWarning() {
  Tqe_OKCancelForm_Big* dialog = OKCancelFormBig();
  if (dialog == nullptr) return;
  // The callback ignores the tag, so 0 is only a filler; the answer itself goes to the command
  // form.
  dialog->AskWithTag(
      "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，请关闭游戏。"_gbk, 0,
      [](bool ok, std::int32_t) { CommandForm().OnMustAccept(ok); });
}

void RegisterCelebrationHandlers() {
  RegisterServerMessageHandler(176, HandleRebirth);
  RegisterServerMessageHandler(177, HandleCelebration);
  RegisterServerMessageHandler(57, HandleTopTen);
  RegisterServerMessageHandler(139, HandleRestOffer);
  // The warning has no message number of its own; other code starts it through this port.
  Ports().showPkWarning = ShowPkWarning;
}

}  // namespace xv
