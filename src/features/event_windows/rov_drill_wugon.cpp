/*
 * Lets the player spread the points of a point item over the learned martial arts and sends the
 * result. OpenDrillWugon creates the single window, then SetType sets the pool and requests the
 * caps, and FillArts lists the arts the type allows. The caps arrive separately through the
 * registered sub code and TakeCaps. PickArt and AssignPoints move points between Pool and
 * Assignments with the number prompt in between, and SendAssignments and Send build and queue the
 * message. Rows and Assignments share one index, and dialog callbacks find the window again
 * through DrillWugonWindow.
 */
#include "features/event_windows/rov_drill_wugon.h"

#include <algorithm>
#include <memory>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/qe_chinese.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/choice_list_table.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

// The second value is the type, which PointItemOfType searches for and which also indexes
// kPointCodes. A new type needs an entry in both, and the bound in PointRequestCode has to grow
// with them.
constexpr PointItemKind kPointItems[] = {
    {58495, 0, "武技天书"_gbk, 10000, "使用「武技天书(满)」"_gbk},
    {63554, 1, "武学全书"_gbk, 2500000, "使用「武学全书(满)」"_gbk},
    {63576, 2, "武学秘本"_gbk, 400000, "使用「武学秘本(满)」"_gbk},
    {28285, 3, "武曲周天丹(小)"_gbk, 50000, "使用「武曲周天丹(小)」"_gbk},
    {28286, 4, "武曲周天丹(中)"_gbk, 500000, "使用「武曲周天丹(中)」"_gbk},
    {28287, 5, "武曲周天丹(大)"_gbk, 2000000, "使用「武曲周天丹(大)」"_gbk},
    {28288, 6, "武曲周天丹(特大)"_gbk, 5000000, "使用「武曲周天丹(特大)」"_gbk},
    {28309, 7, "使用「究极周天丹」"_gbk, 500000, "使用「究极周天丹」"_gbk},
    {28344, 8, "使用「独尊周天丹」"_gbk, 6500, "使用「独尊周天丹」"_gbk},
    {37849, 9, "使用「百家武学秘本」"_gbk, 2000000, "使用「百家武学秘本」"_gbk},
    {28348, 10, "使用「旷世内功丹」"_gbk, 5000000, "使用「旷世内功丹」"_gbk},
};
constexpr std::uint16_t kType9Arts[] = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                                        2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
constexpr std::uint16_t kType10Arts[] = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501,
                                         2602, 3201, 3301, 3603, 3805, 3843, 3864};
constexpr std::uint8_t kPointCodes[] = {0x0E, 0x5C, 0x5E, 0x9E, 0x9F, 0xA0, 0xA1, 0xA7, 0xC4, 0xC6, 0xC7};
constexpr std::uint8_t kActivityCode = 0x31, kCapRequest = 0x10, kCapSubCode = 23;
constexpr std::size_t kCapRecordSize = 8;
constexpr int kDrillFaintLimit = 30, kLastLevelFloor = 190, kPromptDefaultLength = 16;
constexpr std::int32_t kDrillRowTop = 80, kDrillRowPitch = 21, kDrillThumbTop = 78, kDrillThumbBottom = 250;

std::unique_ptr<Trov_DrillWugon>& DrillSlot() {
  static std::unique_ptr<Trov_DrillWugon> window;
  return window;
}

void DrillNotice(std::string_view text) { choice_rows::Notice(text); }

// Low byte first: 3000 is 0x0BB8 and becomes B8 0B. Higher bits are dropped, so a larger number
// takes two calls, the second with the value shifted by 16.
Bytes DrillWord(std::uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// The number prompt's entry length by type.
int DrillEntryLength(int type) {
  // Each length is the number of digits in the type's pool: 10000 for type 0 needs 5, 400000 for
  // type 2 needs 6, 6500 for type 8 needs 4, and the rest run to millions with 7. A changed pool
  // may need a changed length.
  switch (type) {
    case 0:
    case 3: return 5;
    case 2:
    case 4:
    case 7: return 6;
    case 8: return 4;
    default: return 7;
  }
}

void SetDrillPromptLength(int n) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt && prompt->PlainEditor) prompt->PlainEditor->SetMaxLength(n);
}

void DrillText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::uint16_t back = 0,
               std::int32_t width = 250) {
  DrawSmallText(x, y, text, LineLook(colour, width, back, 20));
}

std::int32_t DrillRightAligned(std::int32_t end, std::string_view text) { return end - 8 * static_cast<std::int32_t>(text.size()); }

}  // namespace

const PointItemKind* PointItemOfType(int type) {
  for (const PointItemKind& k : kPointItems)
    if (k.type == type) return &k;
  return nullptr;
}

bool PointTypeAllowsArt(int type, std::uint16_t artId) {
  // Only types 9 and 10 are tied to a list of arts; every other type accepts whatever the role has
  // learned.
  if (type == 9) return std::find(std::begin(kType9Arts), std::end(kType9Arts), artId) != std::end(kType9Arts);
  if (type == 10) return std::find(std::begin(kType10Arts), std::end(kType10Arts), artId) != std::end(kType10Arts);
  return true;
}

// The self-practice window keeps the one list of these arts.
bool ArtBarredAfterCastration(std::uint16_t artId) { return TOds_DrillWugon::IsBarredArt(artId); }

std::uint8_t PointRequestCode(int type) { return type >= 0 && type <= 10 ? kPointCodes[type] : 0; }

Trov_DrillWugon::Trov_DrillWugon() {
  SetBounds(230, 85, 290, 300);
  SetBorderWidth(8);
  Picture = MenuPicture("add011");
  const auto button = [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t picture) -> Tqe_Button& {
    return AddPictureButton(*this, x, y, w, h, picture);
  };
  button(337, 5, 16, 16, MenuPicture("cls002")).OnClick = [this] { Close(); };
  button(344, 60, 12, 12, MenuPicture("scr007")).OnClick = [this] { ScrollBy(-1); };
  button(344, 268, 12, 12, MenuPicture("scr008")).OnClick = [this] { ScrollBy(1); };
  // Dragging only reads the row from the thumb; the second callback, ScrollBy(0), puts the thumb
  // back exactly on the position of the current row.
  Thumb = &AddVerticalThumb(
      *this, {345, kDrillThumbTop, 10, 10, kDrillThumbBottom}, MenuPicture("scr005"), [this] { ThumbMoved(); },
      [this] { ScrollBy(0); });
  // The lettered "log011s" is taken in the simplified script, as every lettered picture is.
  ConfirmButton = &button(290, 260, 48, 20, LetteredPicture("log011"));
  ConfirmButton->OnClick = [this] { SendAssignments(); };
}

void Trov_DrillWugon::SetType(int type) {
  const PointItemKind* kind = PointItemOfType(type);
  // An unknown type changes nothing and sends nothing.
  if (!kind) return;
  Pool = kind->pool;
  choice_rows::Send(choice_rows::Request{kActivityCode, kCapRequest});
  Type = static_cast<std::uint8_t>(type);
}

void Trov_DrillWugon::FillArts() {
  Rows.clear();
  const Tqe_Role* role = Role();
  if (role)
    for (const RoleMartialArt& art : role->MartialArts) {
      // Empty slots of the role have Id 0. Type is read here, so SetType has to run before
      // FillArts.
      if (art.Id == 0 || !PointTypeAllowsArt(Type, art.Id)) continue;
      const TLF_KFManager* kf = KFManager();
      Rows.push_back({kf ? kf->SkillName(art.Id) : Bytes(), art.Id, art.Level, art.Proficiency});
    }
  ScrollPosition = 0;
  // A step of 0 scrolls nothing but fits the thumb to the new number of rows.
  ScrollBy(0);
  ShowFocusedAndModal(*this);
}

void Trov_DrillWugon::TakeCaps(std::string_view body) {
  Caps.clear();
  const auto byte = [body](std::size_t at) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at])); };
  // Each record is 8 bytes, low byte first: art, level cap, value cap. The bytes 10 04 C8 00 40 42
  // 0F 00 read as art 1040, level cap 200 and value cap 1000000. A cut-off record at the end is
  // ignored, as is whatever exceeds kMaxCaps.
  for (std::size_t at = 0; at + kCapRecordSize <= body.size() && Caps.size() < kMaxCaps; at += kCapRecordSize)
    Caps.push_back({static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8), static_cast<std::uint16_t>(byte(at + 2) | byte(at + 3) << 8),
                    static_cast<std::int32_t>(byte(at + 4) | byte(at + 5) << 8 | byte(at + 6) << 16 | byte(at + 7) << 24)});
}

void Trov_DrillWugon::PickArt(int entry) {
  const Tqe_Role* role = Role();
  if (BattleExists()) {
    DrillNotice("战斗中不得执行本指令"_gbk);
    return;
  }
  if (role && role->FaintValue() > kDrillFaintLimit) {
    DrillNotice("昏迷中......"_gbk);
    return;
  }
  // The index must fit Assignments as well as Rows, because both are accessed with it below.
  if (entry < 0 || static_cast<std::size_t>(entry) >= Rows.size() || static_cast<std::size_t>(entry) >= Assignments.size()) return;
  const Row& row = Rows[static_cast<std::size_t>(entry)];
  if (role && role->Castration == 1 && ArtBarredAfterCastration(row.artId)) {
    DrillNotice("自宫者不能再自修此武功"_gbk);
    return;
  }
  Selected = entry;
  Assignment& earlier = Assignments[static_cast<std::size_t>(entry)];
  // Picking an art takes back what it was given before, so the new number replaces the old one.
  // With 7000 left and 3000 on this art, the pool is 10000 again. This comes before the pool
  // check, so that an empty pool can still be redistributed.
  Pool += earlier.points;
  earlier = {};
  if (Pool <= 0) {
    DrillNotice("已无剩余点数！"_gbk);
    return;
  }
  const auto cap = std::find_if(Caps.begin(), Caps.end(), [&row](const Cap& c) { return c.artId == row.artId; });
  // An art without a cap record is refused just like one at its cap, which includes every art
  // until the caps have arrived.
  if (cap == Caps.end() || row.level >= cap->levelCap) {
    DrillNotice("该武功等级已达上限.."_gbk);
    return;
  }
  std::int64_t limit = Pool;
  // True only one level below the cap and from level 190 up: level 199 with cap 200 qualifies,
  // level 99 with cap 100 does not. Otherwise the whole pool may be assigned.
  const bool lastLevel = row.level + 1 == cap->levelCap && row.level >= kLastLevelFloor;
  // With a value cap of 1000000 and proficiency 999500, types 1 to 8 may assign 501 points, and
  // type 0 may assign 500 / 100 + 1 = 6. The 64-bit type keeps the subtraction from overflowing.
  if (lastLevel && Type >= 1 && Type <= 8) limit = static_cast<std::int64_t>(cap->valueCap) - row.proficiency + 1;
  if (lastLevel && Type == 0) limit = (static_cast<std::int64_t>(cap->valueCap) - row.proficiency) / 100 + 1;
  // The result stays within 0..Pool. With 0 the prompt still opens, but AssignPoints then accepts
  // no number.
  Limit = static_cast<std::int32_t>(limit > 0 ? std::min<std::int64_t>(limit, Pool) : 0);
  Tqe_TextInputForm* prompt = TextInputForm();
  if (!prompt) return;
  SetVisible(false);
  const Bytes question = Bytes(Type == 0 ? "    请输入武技值    可输入点数:0.."_gbk : "    请输入熟练度    可输入点数:0.."_gbk) +
                         std::to_string(Limit);
  // The callback looks the window up instead of capturing this, because the window may have been
  // closed before the answer comes.
  prompt->AskNumber(question, 0, [](bool ok, std::int32_t n) {
    if (Trov_DrillWugon* window = DrillWugonWindow()) window->AssignPoints(ok, n);
  });
  SetDrillPromptLength(DrillEntryLength(Type));
}

void Trov_DrillWugon::AssignPoints(bool ok, std::int32_t n) {
  // The prompt is shared with other windows, so its entry length is put back first, whatever the
  // answer was.
  SetDrillPromptLength(kPromptDefaultLength);
  const bool valid = n >= 1 && n <= Limit;
  if (!valid) DrillNotice("请输入正确数量"_gbk);
  ShowFocusedAndModal(*this);
  // The window is shown again before this exit, since PickArt hid it. A refused answer leaves the
  // art with no points, and those it had before stay in the pool.
  if (!ok || !valid || Selected < 0 || static_cast<std::size_t>(Selected) >= Rows.size()) return;
  Assignments[static_cast<std::size_t>(Selected)] = {Rows[static_cast<std::size_t>(Selected)].artId, n};
  Pool -= n;
}

void Trov_DrillWugon::SendAssignments() {
  Bytes body;
  for (const Assignment& a : Assignments) {
    if (a.artId == 0 || a.points <= 0) continue;
    body += DrillWord(a.artId);
    const auto points = static_cast<std::uint32_t>(a.points);
    // Type 0 writes the points as one word, which suffices for its pool of 10000; the other types
    // write two. For art 1040 with 3000 points that is 10 04 B8 0B against 10 04 B8 0B 00 00.
    body += Type == 0 ? DrillWord(points) : DrillWord(points) + DrillWord(points >> 16);
  }
  if (body.empty()) return;
  const Bytes message = Bytes{static_cast<char>(kActivityCode), static_cast<char>(PointRequestCode(Type))} + body;
  Tqe_OKCancelForm* ask = OKCancelForm();
  // Points left over are lost on sending, so the player is asked first. With nothing left, or no
  // dialog to ask with, the message goes out at once.
  if (Pool <= 0 || !ask) {
    Send(true, message);
    return;
  }
  SetVisible(false);
  ask->AskWithText(Type == 0 ? "确定要放弃剩余武技值？"_gbk : "确定要放弃剩余熟练度？"_gbk, message, [](bool ok, const Bytes& tag) {
    if (Trov_DrillWugon* window = DrillWugonWindow()) window->Send(ok, tag);
  });
}

void Trov_DrillWugon::Send(bool ok, const Bytes& message) {
  // The window may have been hidden for the question, so it returns first; on a refusal the player
  // continues with the assignments unchanged.
  ShowFocusedAndModal(*this);
  if (!ok) return;
  // PickArt tested this too, but a battle may have begun since then.
  if (BattleExists()) {
    DrillNotice("战斗中不能使用"_gbk);
    Close();
    return;
  }
  if (const PointItemKind* kind = PointItemOfType(Type)) DrillNotice(kind->notice);
  choice_rows::Send(choice_rows::Request{}.Text(message));
  Close();
}

void Trov_DrillWugon::ScrollBy(int step) {
  const int rows = static_cast<int>(Rows.size()), visible = static_cast<int>(kVisibleRows);
  // The upper bound is 0 when all rows fit, so a short list cannot scroll.
  ScrollPosition = std::clamp(ScrollPosition + step, 0, std::max(rows - visible, 0));
  if (Thumb) PlaceThumbAtRow(*Thumb, ScrollPosition, rows, visible);
}

void Trov_DrillWugon::ThumbMoved() {
  if (Thumb)
    ScrollPosition = RowOfThumb(*Thumb, static_cast<std::int32_t>(Rows.size()), static_cast<std::int32_t>(kVisibleRows),
                                ScrollPosition);
}

// The slot gives up ownership here, so members must not be used afterwards and callers return
// straight away.
void Trov_DrillWugon::Close() { FreeClosedWindow(std::move(DrillSlot())); }

void Trov_DrillWugon::Paint() {
  DrawMenuPictureClipped(Picture, {0, 0, 280, Height}, Left, Top, true);
  // The picture is narrower than the window drawn: its first 280 columns are followed by columns
  // 190 to 290 again, giving 380 pixels in all.
  DrawMenuPictureClipped(Picture, {190, 0, 290, Height}, Left + 280, Top, true);
  const std::int32_t track = MenuPicture("scr004");
  DrawMenuPictureClipped(track, {0, 0, 10, 40}, Left + 353, Top + 85, true);
  DrawMenuPictureClipped(track, {0, 150, 10, 296}, Left + 353, Top + 125, true);
  DrillText(Left + 170, Top + 50, "等级/熟练度"_gbk, 0xFFE0);
  DrillText(Left + 10, Top + 50, "武功名称"_gbk, 0xFFE0);
  DrillText(Left + 290, Top + 50, "已分配/点"_gbk, 0xFFE0);
  DrillText(Left + 245, Top + 30, Bytes("剩余点数:"_gbk) + std::to_string(Pool), 2016);
  if (const PointItemKind* kind = PointItemOfType(Type))
    DrawLargeText(Left + (Type <= 7 ? 135 : 23), Top + 15, kind->title, LineLook(2047, 300, 0, 20));
  DrillText(Left + 10, Top + 270, Type == 0 ? "※请选择要将武技值增加到那一套武功"_gbk : "※请选择要将「熟练度」增加到那一套武功"_gbk,
            0xFFFF, 1344, 360);
}

void Trov_DrillWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetModal(true, this);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::size_t i = 0; i < kVisibleRows; ++i) {
    const std::size_t e = i + static_cast<std::size_t>(ScrollPosition);
    if (e >= Rows.size()) break;
    const Row& row = Rows[e];
    const std::int32_t y = Top + kDrillRowTop + kDrillRowPitch * static_cast<std::int32_t>(i);
    // MouseLeftDown repeats this rectangle, so both must change together. With Top at 85, row 0
    // covers y 165 to 180 and row 1 starts at 186.
    const bool hovered = mx >= Left + 10 && mx < Left + 282 && my >= y && my < y + 16;
    const bool picked = static_cast<int>(e) == Selected;
    const std::uint16_t colour = hovered || picked ? 0xFFE0 : 0xFFFF, back = hovered ? 0xF800 : 0;
    const std::string level = std::to_string(row.level), proficiency = std::to_string(row.proficiency);
    DrillText(Left + 10, y, row.name, colour, back, 192);
    // Right alignment counts 8 pixels per character: "199" ending at 194 starts at 194 - 24 = 170,
    // under its heading.
    DrillText(DrillRightAligned(Left + 194, level), y, level, colour, back);
    DrillText(DrillRightAligned(Left + 282, proficiency), y, proficiency, colour, back);
    if (e < Assignments.size() && Assignments[e].points != 0) {
      const std::string given = std::to_string(Assignments[e].points);
      DrillText(DrillRightAligned(Left + 342, given), y, given, 0xFFFF, 31);
    }
  }
  // The bounds are 290 wide but the painting is 380, so the extra strip with the scroll bar and
  // close button is claimed as well.
  if (GetBoundsRect().Contains(mx, my) || (mx >= Left && mx < Left + 380 && my >= Top && my < Top + Height))
    handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_DrillWugon::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < kVisibleRows; ++i) {
    const std::int32_t top = Top + kDrillRowTop + kDrillRowPitch * static_cast<std::int32_t>(i);
    if (x >= Left + 10 && x < Left + 282 && y >= top && y < top + 16) {
      PickArt(static_cast<int>(i) + ScrollPosition);
      return;
    }
  }
}

Trov_DrillWugon* DrillWugonWindow() { return DrillSlot().get(); }

void OpenDrillWugon(int type) {
  // The type is checked before anything is created, so a wrong one opens no empty window.
  if (!PointItemOfType(type)) return;
  if (!DrillSlot()) {
    DrillSlot() = std::make_unique<Trov_DrillWugon>();
    // The window is added to the manager only when created; a second call reuses the open one.
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(DrillSlot().get());
  }
  DrillSlot()->SetType(type);
  DrillSlot()->FillArts();
}

// Returning a reference to the static lets other code install its handler; while none is set, the
// function is empty and tests false.
std::function<void(std::string_view body)>& ArtLimitsElsewhere() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

void RegisterDrillWugonSubCodes(SubCodeRouter& activities) {
  activities.Register(kCapSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    // An open window takes the caps for itself; the other handler gets them only when there is
    // none. With neither, the message is dropped.
    if (Trov_DrillWugon* window = DrillWugonWindow()) return window->TakeCaps(body);
    if (const auto& elsewhere = ArtLimitsElsewhere()) elsewhere(body);
  });
}

}  // namespace xv
