// The panels over the battle field: the command bar and its list, the cursor cell, the texts of
// the top line with the reward panel, and the talk window of scripted battles.
#include <array>
#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/skill_tables.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"

namespace xv {
namespace {

// The clipped, keyed draw of a battle picture's menu-cache twin onto the primary surface.
void PanelsDrawCached(const TMyImage* picture, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h,
                      std::int32_t x, std::int32_t y) {
  // A null picture, one without a cache twin or a missing cache draws nothing, so callers can pass
  // pictures that may not be loaded.
  if (!picture || picture->CachePicture <= 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(picture->CachePicture, GameBackSurface(), PixelRect{left, top, left + w, top + h}, x, y,
                                  true);
}

// A whole battle picture's menu-cache twin, keyed, onto the primary surface.
void PanelsDrawCachedWhole(const TMyImage* picture, std::int32_t x, std::int32_t y) {
  if (!picture || picture->CachePicture <= 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPicture(picture->CachePicture, GameBackSurface(), x, y, true);
}

// Rows of command 17, with list row i at index i - 1. Each text is padded to 14 bytes, so
// DrawCommandList starts them all at the same x.
constexpr std::array<std::string_view, 7> kPanelsInnerForce = {
    "   内力逼毒   "_gbk, "   内力冲穴   "_gbk, "    传内力    "_gbk, "   内力攻击   "_gbk,
    "   吸取内力   "_gbk, "   化去内力   "_gbk, "     取消     "_gbk};
// Rows 7 to 9 for the characters that have the extra options; the cancel entry moves from row 7 to
// row 9.
constexpr std::array<std::string_view, 3> kPanelsInnerForceExtra = {"   菩提结界   "_gbk, "   大地之力   "_gbk,
                                                                    "     取消     "_gbk};
constexpr std::array<std::string_view, 10> kPanelsOrders = {
    "   主动攻击   "_gbk, "   弱点攻击   "_gbk, "   台柱攻击   "_gbk, "   回避攻击   "_gbk, "   完全防御   "_gbk,
    "   保护雇主   "_gbk, "   退后防御   "_gbk, "   走为上策   "_gbk, "   玩家控制   "_gbk, "     取消     "_gbk};

bool PanelsKillMap(std::int32_t map) { return map == 1750 || map == 1751; }

// Gives 0 when the port is not set, which matches none of the map tests here.
std::int32_t PanelsOwnMap() {
  const auto& map = BattlePortSet().ownMapId;
  return map ? map() : 0;
}

}  // namespace

// Opens the bar again after an action, then draws. The bar needs ListDepth 1 and the list needs 2,
// so at most one of them appears per call.
void TMyImage::DrawCommandPanels() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  // Leaving here also puts off the reopening below: ActionEnded stays set until actions are
  // allowed.
  if (ports.specialBattleOn && ports.specialBattleOn() && !f->Side1[0].ActionsAllowed) return;
  // Clearing ActionEnded makes this happen once per action. If the player is not ready yet, the
  // flag remains and the next draw tries again.
  if (f->ActionEnded && ports.selfReady && ports.selfReady()) {
    f->CtrlHeld = 0;
    f->Current.Open = 1;
    f->Current.ListDepth = 1;
    f->ActionEnded = 0;
  }
  DrawCommandBar();
  DrawCommandList();
}

// Draws the picture of each open button at the button's own position, then the kill list on the
// two maps that have one.
void TMyImage::DrawCommandBar() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const TableStructure& cur = f->Current;
  if (f->BattleKind == kBattlegroundKind || !cur.Open || cur.ListDepth != 1 || f->ContinuousMode || cur.RepeatArmed ||
      f->Side1[0].Status[kStatusConfusion] != 0)
    return;
  TGU& gu = BattleCtrl();
  const BattlePorts& ports = BattlePortSet();
  const bool simplified = ScriptMode() == 0;
  const std::int32_t map = PanelsOwnMap();
  // Button 28 anchors the kill list: its pictures and texts are all placed relative to this
  // position.
  const TableStructure& b28 = f->CommandButtons[28];
  const std::uint8_t s = cur.SelectedCommand;
  // Buttons 22 to 26, 28 and 29 have no branch below, so being open gives them no picture of their
  // own.
  for (int k = 1; k <= 34; ++k) {
    const TableStructure& b = f->CommandButtons[static_cast<std::size_t>(k)];
    if (!b.Open) continue;
    if (PanelsKillMap(map)) {
      PanelsDrawCachedWhole(gu.CommandPicture28.get(), b28.X, b28.Y);
      if (f->KillListOpen) PanelsDrawCachedWhole(gu.CommandPicture29.get(), b28.X, b28.Y + 20);
    }
    const bool sel = k == s;
    // Two glyph-set columns of 48 pixels; the selected row lies at 97 in these pictures.
    auto pair = [&](const TMyImage* picture, int first) {
      // For example, button 16 passes first = 96; with the simplified set and the button selected,
      // the source starts at 144, 97.
      PanelsDrawCached(picture, first + (simplified ? 48 : 0), sel ? 97 : 48, 50, 48, b.X, b.Y);
    };
    if (k <= 14) {
      // Pictures lie 48 pixels apart, so button 3 starts at 96. In the simplified set, buttons 6
      // and 8 have their pictures elsewhere on the sheet, at 720 and 672 instead of 240 and 336.
      std::int32_t left = k * 48 - 48;
      if (simplified && k == 6) left = 720;
      if (simplified && k == 8) left = 672;
      PanelsDrawCached(this, left, sel ? 96 : 48, 50, 48, b.X, b.Y);
    } else if (k == 15 || k == 16) {
      pair(gu.CommandPanelPicture.get(), (k - 15) * 96);
    } else if (k >= 17 && k <= 19) {
      pair(gu.CommandPicture7.get(), (k - 17) * 96);
    } else if (k == 20) {
      pair(gu.CommandPicture8.get(), 0);
    } else if (k == 21) {
      pair(gu.CommandPicture9.get(), 0);
    } else if (k == 27) {
      if (ports.hasSpecialArt && ports.hasSpecialArt()) pair(gu.CommandPicture10.get(), 0);
    } else if (k >= 30 && k <= 33) {
      // These pictures are 44 pixels wide, so button 32 starts at 88. Without the port the four
      // buttons are not drawn.
      if (ports.specialCommandAvailable && ports.specialCommandAvailable(k))
        PanelsDrawCached(gu.CommandPicture30.get(), (k - 30) * 44, sel ? 96 : 48, 44, 48, b.X, b.Y);
    } else if (k == 34) {
      // The mode picks the row and the selection the column: mode 2 on the selected button reads
      // from 82, 66.
      const std::int32_t m = ports.commandFormMode ? ports.commandFormMode() : 0;
      PanelsDrawCached(gu.ModeButtonPicture.get(), sel ? 82 : 0, m * 33, 82, 33, b.X, b.Y);
    }
  }
  // The texts come after the loop so that they lie on top of the list pictures drawn inside it.
  if (!PanelsKillMap(map) || !f->KillListOpen) return;
  const std::int32_t x28 = b28.X, y28 = b28.Y;
  gu.DrawText(2, x28 + 50, y28 + 30, "玩家名称:"_gbk, 150, 0xFC00);
  gu.DrawText(2, x28 + 140, y28 + 30, "人斩:"_gbk, 150, 0xFC00);
  int row = 0;
  // Records without a name are skipped and row advances only for drawn ones, so the list has no
  // gaps. Row 2 lies at y28 + 100.
  if (ports.ownKillRecords)
    for (const auto& [count, name] : ports.ownKillRecords()) {
      if (name.empty()) continue;
      gu.DrawText(2, x28 + 10, y28 + 60 + 20 * row, name, 150, 21);
      gu.DrawText(2, x28 + 153, y28 + 60 + 20 * row, std::to_string(count), 150, 0xF800);
      ++row;
    }
  const std::int64_t booty = ports.ownBootyMoney ? ports.ownBootyMoney() : 0;
  gu.DrawText(2, x28 + 40, y28 + 236, std::string("战利金:"_gbk) + std::to_string(booty) + std::string("金"_gbk), 150,
              0xF800);
}

// Besides drawing, this stores the entry under the mouse and the list's offset in Current.
void TMyImage::DrawCommandList() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  TableStructure& cur = f->Current;
  if (!cur.Open || cur.ListDepth != 2 || f->ContinuousMode || cur.RepeatArmed) return;
  const std::uint8_t d = cur.SelectedCommand;
  // Guards the index into CommandButtons.
  if (d >= kCommandCodes) return;
  const TableStructure& b = f->CommandButtons[d];
  const BattlePorts& ports = BattlePortSet();
  // The same hit test as the click that picks the entry, so the highlighted row is the one a
  // click would choose.
  cur.SelectedEntry = static_cast<std::uint8_t>(ListEntryUnderMouse(*f));
  // Near the right or bottom edge of the 800 by 480 area the list opens to the left or upwards. A
  // button at X 700 has 100 pixels left, fewer than 170, so the list starts at 550; at Y 300 it
  // has 180, fewer than 220, so the list starts at 100.
  cur.ListX = 800 - b.X < 170 ? -150 : 0;
  cur.ListY = 480 - b.Y < 220 ? -200 : 0;
  const std::int32_t lx = b.X + cur.ListX, ly = b.Y + cur.ListY;
  TGU& gu = BattleCtrl();
  PanelsDrawCached(gu.TalkPicture.get(), 0, 0, 178, 227, lx, ly);
  const Human& self = f->Side1[0];
  int count = b.Count;
  // Either id is enough: that of the fighter in slot 0 or that of the player's character.
  const bool extraRows = d == 17 && (IsNineForceCharacter(self.Id) ||
                                     (ports.ownCharacterId && IsNineForceCharacter(ports.ownCharacterId())));
  // Commands 17 and 21 have fixed rows; the others take their number from the button. The cancel
  // entry is the last row of both fixed lists.
  if (d == 17) count = extraRows ? 9 : 7;
  if (d == 21) count = 10;
  std::int32_t cost = 0;
  // The cost is needed only to ask which options are allowed. It is 0 for an art id from 9999 up
  // or without the port.
  if (d == 17) {
    const std::int32_t art = b.Arts[1].ArtId;
    cost = art >= 9999 || !ports.artCost ? 0 : ports.artCost(art);
  }
  for (int i = 1; i <= 16 && i <= count; ++i) {
    std::string text;
    std::int32_t normal = 0xFFE0, highlight = 0xFFFF;
    bool enabled = true;
    if (d == 17) {
      text = std::string(i <= 6 ? kPanelsInnerForce[static_cast<std::size_t>(i - 1)]
                                : (extraRows ? kPanelsInnerForceExtra[static_cast<std::size_t>(i - 7)] : kPanelsInnerForce[6]));
      // The last row, cancel, is exempt from this test and stays usable. Without the port all the
      // other rows are shown as disabled.
      if (i < count && !(ports.innerForceOptionAllowed && ports.innerForceOptionAllowed(i, cost))) {
        normal = highlight = 31;
        enabled = false;
      }
      // Only the colours change here; enabled keeps the value set above.
      if (self.Status[kStatusSealedPoints] != 0 && (i == 1 || (i >= 3 && i <= 6))) normal = highlight = 31;
    } else if (d == 21) {
      text = std::string(kPanelsOrders[static_cast<std::size_t>(i - 1)]);
    } else {
      text = ports.artName ? ports.artName(b.Arts[static_cast<std::size_t>(i)].ArtId) : std::string();
    }
    const std::int32_t y = ly + 15 + (i - 1) * 20;
    // Centres the text around lx + 85 at 8 pixels a byte, a Chinese character being two bytes: 14
    // bytes start at lx + 29.
    const std::int32_t x = lx + 85 - 4 * static_cast<std::int32_t>(text.size());
    if (i == cur.SelectedEntry && enabled)
      gu.DrawText(3, x, y, text, 15, highlight);
    else
      gu.DrawText(2, x, y, text, 15, normal);
  }
}

// Cell and Ground take the row first, so the Y index comes before X in these calls.
void TMyImage::DrawCursorCell() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const int cx = f->CursorCellX, cy = f->CursorCellY;
  const FightCell& cell = f->Cell(cy, cx);
  const std::int32_t x = cell.ScreenX, y = cell.ScreenY;
  // While a move is pending, only a marker is drawn, and only if the cursor is on the player's own
  // cell. The value picks the picture: 1 starts at 480, 2 at 576.
  if (f->MoveSent) {
    if (cx == f->Side1[0].CellX && cy == f->Side1[0].CellY) Draw(0, 0, 96 * (f->MoveSent + 4), 49, 96, 33, x, y, 1, 0);
    return;
  }
  if (!f->Ground(cy, cx).OnField || f->ButtonDragging) return;
  Draw(0, 0, 480, 0, 96, 38, x, y, 1, 0);
  const BattlePorts& ports = BattlePortSet();
  TGU& gu = BattleCtrl();
  // Centres the name over the 96 pixel cell: 8 bytes start at x + 16. An item without a name gets
  // no label.
  auto itemLabel = [&](std::uint16_t item) {
    const std::string name = ports.itemName ? ports.itemName(item) : std::string();
    if (!name.empty())
      gu.DrawText(1, x + 48 - 4 * static_cast<std::int32_t>(name.size()), y - 15, name, 15, 0xFFE0);
  };
  // Called once, before both labels, so that they use the same answer.
  const bool visible = f->UpdateCellVisible(cy, cx);
  if (cell.ObjectKind != 0 && visible) itemLabel(cell.ObjectKind);
  // In this battle the cell may also hold an entry of List2. A negative index means there is none,
  // so it must be tested before the record is read.
  if (f->BattleKind == 14 && f->BattleArg == 1736603) {
    const int i = f->FindListEntry(2, cx, cy);
    if (i >= 0 && f->List2.Records[static_cast<std::size_t>(i)].InUse && visible)
      itemLabel(static_cast<std::uint16_t>(f->List2.Records[static_cast<std::size_t>(i)].Value));
  }
}

namespace {

void PanelsTopLine(TGU& gu, std::string_view text, std::int32_t colour = 0xFFFF) { gu.DrawText(1, 300, 5, text, 15, colour); }

// Has to be called before the text of the top line, which is drawn over it.
void PanelsPromptBox(TGU& gu) {
  if (gu.LeavePromptPicture) gu.LeavePromptPicture->Draw(0, 0, 0, 0, 226, 22, 290, 1, 1, 0);
}

// The twelve-picture of a server-given index, none when out of range.
TMyImage* PanelsTwelve(TGU& gu, std::int64_t index) {
  // The index is signed and wide because callers subtract from server values: a SpecialCount of 25
  // gives 22 - 25 = -3, which ends here as no picture.
  if (index < 0 || index >= static_cast<std::int64_t>(gu.TwelvePictures.size())) return nullptr;
  return gu.TwelvePictures[static_cast<std::size_t>(index)].get();
}

// Indexed by EndCountdownKind; DrawStatusTexts checks the bound before reading.
constexpr std::array<std::string_view, 6> kPanelsCountdownTexts = {
    "山门总坛攻防战再过 "_gbk, "总坛攻防战再过 "_gbk,       "武林大会擂台战再过 "_gbk,
    " 门派竞技再过 "_gbk,      "岱川玩家大对决再过 "_gbk, "跨伺服器擂台战再过 "_gbk};

}  // namespace

// Draws the special art pictures, the debug block and a notice, then one kind of top line: the
// result, the closing countdown or the spectator hint. The times shown come from StepTimers[0],
// the timer CheckOutcome measures its report delay on.
void TMyImage::DrawStatusTexts() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  TGU& gu = BattleCtrl();
  const BattlePorts& ports = BattlePortSet();
  const Human& self = f->Side1[0];
  // Makes the top line blink: shown for six counter values out of nine.
  const bool showing = Counter % 9 <= 5;
  if (self.SpecialArt != 0 && self.SpecialMode == 0) {
    if (TMyImage* p = PanelsTwelve(gu, 17)) p->Draw(0, 0, 0, 0, 96, 30, 670, 140, 1, 0);
    // The pictures run backwards from the count: 3 picks picture 19.
    if (TMyImage* p = PanelsTwelve(gu, 22 - static_cast<std::int64_t>(self.SpecialCount))) p->Draw(0, 0, 0, 0, 20, 30, 770, 140, 1, 0);
  }
  // The division drops the last two digits of the art id, so 412750 gives 4127 - 4118 = 9. The
  // counter is taken from picture 9 whichever picture is drawn, or is 0 if that one is missing.
  if (self.SpecialArt != 0 && self.SpecialMode == 1)
    if (TMyImage* p = PanelsTwelve(gu, static_cast<std::int64_t>(self.SpecialArt / 100) - 4118))
      p->Draw(0, gu.TwelvePictures[9] ? gu.TwelvePictures[9]->Counter : 0, 0, 0, 240, 120, 560, 100, 1, 0);
  if (self.SpecialPicture != 0)
    if (TMyImage* p = PanelsTwelve(gu, self.SpecialPicture + 12))
      p->Draw(0, gu.TwelvePictures[10] ? gu.TwelvePictures[10]->Counter : 0, 0, 0, 240, 120, 610, 100, 1, 0);
  const std::uint8_t kind = f->BattleKind;
  // Needs one of three battle kinds, the debug switch and an id from the configured list, all
  // together.
  if ((kind == 13 || kind == 14 || kind == 15) && ports.debugSwitch && ports.debugSwitch() &&
      IsListedBattleId("battle.debug_block_ids", self.Id)) {
    auto line = [&](std::int32_t y, std::string_view label, const std::string& value, std::int32_t colour) {
      gu.DrawText(1, 20, y, std::string(label) + value, 15, colour);
    };
    line(30, "总人数:"_gbk, std::to_string(f->FighterCount), 0xFFFF);
    line(50, "(mx,my):", std::to_string(f->MouseX) + "," + std::to_string(f->MouseY), 0xF800);
    line(70, "(j,i):", std::to_string(f->CursorCellY) + "," + std::to_string(f->CursorCellX), 0xFFE0);
    line(90, "思考人:"_gbk, std::string(TGU::BoolText(f->DrivesNpcs != 0)), 0xFFFF);
    line(110, "玩家数:"_gbk, std::to_string(f->Side1Count), 0xFFFF);
    line(130, "Npc 计:"_gbk, std::to_string(f->Side2Count), 0xFFFF);
    line(150, "阵营数:"_gbk, std::to_string(f->CampCount), 0xFFFF);
    line(170, "(gx,gy):", std::to_string(f->ViewX) + "," + std::to_string(f->ViewY), 0xFFFF);
  }
  const bool overTop = f->MouseX > 300 && f->MouseX < 500 && f->MouseY > 5 && f->MouseY < 22;
  if (f->JumpTexts && f->JumpTexts->Visible() && f->JumpTexts->NoticeKind == 1) {
    const Bytes text = f->JumpTexts->NoticeText();
    if (!text.empty()) {
      if (overTop) PanelsPromptBox(gu);
      if (showing) PanelsTopLine(gu, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    }
  }
  // Role 6 counts as a spectator only until a result exists; after that it gets the same result
  // lines as a fighter.
  const bool spectator = f->SelfRole == 6 && f->OutcomeCode == 0;
  if (!spectator) {
    const std::uint16_t code = f->OutcomeCode;
    const std::int64_t t = f->StepTimers[0] ? f->StepTimers[0]->ElapsedMs() : 0;
    // Codes from 1000 up are already reported, and 6 and 33 are sent without a delay, so none of
    // them shows the leave prompt. They can still show the closing countdown below.
    if (code >= 1 && code <= 999 && code != 6 && code != 33) {
      if (kind == 14) return;
      std::string suffix;
      std::string lead = "   ";
      // The remainder groups 11 with 111 and 22 with 222; these show the seconds left, so 4200 ms
      // gives 10. Other codes get leading blanks instead.
      if (code % 100 == 11 || code % 100 == 22) {
        // The recount starts as soon as the 15 seconds are over, not only a second later.
        std::int64_t d = (15000 - t) / 1000;
        // Setting OutcomeCheckNow lets the check run even within its quiet start. The local code
        // was read before, so the rest of this draw still shows the old result.
        if (15000 - t < 0) {
          f->OutcomeCheckNow = 1;
          RunBattlePort(ports.checkOutcome);
          d = 0;
        }
        suffix = std::to_string(d) + std::string(" 秒"_gbk);
        lead.clear();
      }
      if (code % 100 == 22 && t > 1000 && kind != 11 && kind != 13 && kind != 15 && kind != 17) {
        if (TMyImage* p = gu.ResultPanelPicture.get()) {
          // The panel is put together from two pieces: the first is 74 high from y 206, and the
          // second continues at 280.
          p->Draw(0, 0, 0, 0, 188, 74, 306, 206, 1, 0);
          p->Draw(0, 0, 0, 38, 188, 70, 306, 280, 1, 0);
        }
        const std::int32_t learn = ports.ownLearnPoints ? ports.ownLearnPoints() : 0;
        const std::int64_t exp = ports.ownCombatExp ? ports.ownCombatExp() : 0;
        // Subtracting as 32-bit unsigned values keeps the gain right when the counter wraps: from
        // 4294967290 to 4294967306 it is 16.
        const std::int32_t gained =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(exp) - static_cast<std::uint32_t>(f->StartCombatExp));
        gu.DrawText(1, 335, 230, std::string("得到学点: "_gbk) + std::to_string(learn - f->StartLearnPoints), 15, 0xFFE0);
        gu.DrawText(1, 335, 250, std::string("累积学点: "_gbk) + std::to_string(learn), 15, 0xFFE0);
        gu.DrawText(1, 335, 270, std::string("得到实战经验: "_gbk) + std::to_string(gained), 15, 0xFFE0);
      }
      if (t > 1000) {
        if (overTop) PanelsPromptBox(gu);
        if (showing) {
          // With the mouse over the line, the text names the left click instead of the keyboard
          // and changes colour to stand out on the prompt box.
          if (!overTop)
            PanelsTopLine(gu, lead + std::string("按键盘任何键离开战场 "_gbk) + suffix);
          else
            PanelsTopLine(gu, lead + std::string("点选滑鼠左键离开战场 "_gbk) + suffix, 31);
        }
      }
    } else if (f->EndCountdown) {
      // Counts down from 15 or 12 seconds depending on the battle kind and stops at 0: in kind 14,
      // 5000 ms leaves 7.
      const std::int64_t total = (kind == 11 || kind == 13 || kind == 15) ? 15000 : 12000;
      std::int64_t c = (total - t) / 1000;
      if (c < 0) c = 0;
      if (showing) {
        // The destroyed beast takes precedence over the countdown's own text. A kind beyond the
        // table shows nothing.
        if (f->BeastDestroyed)
          PanelsTopLine(gu, std::string("圣兽毁灭,总坛攻防战结束 "_gbk) + std::to_string(c) + std::string(" 秒"_gbk));
        else if (f->EndCountdownKind < kPanelsCountdownTexts.size())
          PanelsTopLine(gu, std::string(kPanelsCountdownTexts[f->EndCountdownKind]) + std::to_string(c) +
                                std::string(" 秒即将结束"_gbk));
      }
    }
    // From here on only spectators without a result remain.
    return;
  }
  const std::int32_t map = PanelsOwnMap();
  // On these maps the line only says that the player is watching, with no hint on how to leave.
  if (map >= 17011 && map <= 17090) {
    PanelsTopLine(gu, "观战"_gbk);
    return;
  }
  if (f->MouseX >= 316 && f->MouseX <= 452 && f->MouseY >= 6 && f->MouseY <= 21) {
    PanelsPromptBox(gu);
    PanelsTopLine(gu, " 点选滑鼠左键离开战场"_gbk, 31);
  } else {
    PanelsTopLine(gu, "  按<F11> 键结束观战 "_gbk);
  }
}

// Runs only in the five scripted kinds while a talk is active. The window goes first, then the
// face or figure, then the name and the text, so later parts lie on top.
void TMyImage::DrawTalk() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  TGU& gu = BattleCtrl();
  const std::uint8_t kind = f->BattleKind;
  if (!(kind == 3 || kind == 6 || kind == 9 || kind == 18 || kind == 32) || !gu.TalkActive) return;
  // Guards the index into TalkLines, which has kTalkLineSlots entries.
  if (f->TalkIndex >= kTalkLineSlots) return;
  const TalkLine& line = f->TalkLines[f->TalkIndex];
  const BattlePorts& ports = BattlePortSet();
  const std::optional<BattleTalker> npc = ports.talker ? ports.talker(line.Speaker) : std::nullopt;
  if (ports.drawMenuPicture) ports.drawMenuPicture("TalkWin1", 0, 460);
  constexpr std::uint16_t kOwnFigure = 38520;
  // An unknown speaker, or this one text, shows the player's own face even if the speaker is
  // known.
  if (!npc || line.Text == 50475) {
    if (ports.drawOwnFace) ports.drawOwnFace(0, 400);
  } else if (line.Speaker == kOwnFigure) {
    // The player's figure needs the look for its dress; if a port or the look is missing, no
    // figure is drawn, but the name and text still follow.
    if (ports.drawFigurePreview && ports.fighterLook && ports.ownCharacterId)
      if (const std::optional<BattleLook> look = ports.fighterLook(ports.ownCharacterId())) {
        const std::array<std::int32_t, 3> dress = DressOf(*look);
        ports.drawFigurePreview(f->Side1[0].NpcPicture, &dress, 60, 570);
      }
  } else if (npc->portrait != 0) {
    // A talker with a portrait uses the menu picture named after it, so 12 gives "f12". One
    // without a portrait falls through to the figure preview, with no dress.
    if (ports.drawMenuPicture) ports.drawMenuPicture("f" + std::to_string(npc->portrait), 0, 400);
  } else if (ports.drawFigurePreview) {
    ports.drawFigurePreview(npc->figure, nullptr, 60, 570);
  }
  const std::string text = ports.eventText ? ports.eventText(line.Text) : std::string();
  // The player's own short name stands in when the speaker is unknown or is the player's figure.
  std::string name = (!npc || npc->id == kOwnFigure) ? std::string(f->Side1[0].ShortName.View()) : npc->name;
  std::string shown = name + ":";
  if (shown.size() > 21) shown.resize(21);
  gu.DrawText(2, 220, 500, shown, 22, 0xFFE0);
  // The text starts 10 pixels further right for each byte of the name: a 6-byte name puts it at
  // 280.
  gu.DrawText(2, 220 + 10 * static_cast<std::int32_t>(name.size()), 500, text, 22, 0xFFE0);
}

}  // namespace xv
