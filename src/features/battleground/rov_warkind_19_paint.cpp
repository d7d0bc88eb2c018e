// The panel's drawing: the shown hero's name, attributes, bars, status icons and items, the
// command and skill buttons of the own hero, and the hover texts of the frame's mouse position.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_game.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/qe_util.h"
#include "core/text_tables_martial.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/panel_context.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "resources/qe_chinese.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/screen_drawing.h"

namespace xv {
namespace {

// PaintAndHitTest is the entry point for each frame: it runs Paint, claims the mouse where the
// panel's picture is opaque, runs the base form's pass and then lays the hover texts on top. Paint
// and PaintHoverTexts read the battlefield record numbered ShownRecord, together with the picture
// numbers, icons and skill slots held by the form, which must be filled beforehand. Both stop
// early for a record that is not the own player's, so the command and skill area belongs to the
// own hero alone. Painting also has effects: Paint drives the pending command, and hovering over
// an item sets HoveredItem.
constexpr std::uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kGreen = 0x07E0, kRed = 0xF800, kBlue = 0x001F;
constexpr std::uint16_t kHelpBack = 0x0540;
// In pixels, and also the right edge from which the bar pictures are cut.
constexpr std::int64_t kBarWidth = 185;
// Added to an item effect's number it gives the item id whose name the hover text shows: effect 7
// is item 32207.
constexpr std::int32_t kItemEffectBase = 32200;

// Indexes into the panel's picture table.
enum PanelPic : std::size_t {
  // The order is the index order of PanelPictures, 0 to 17, so a new entry in the middle would
  // shift the later pictures. The class pictures are not neighbours (0, 10 and 11).
  kPicClass1 = 0, kPicAttack, kPicArmour, kPicExpBar, kPicHpBar, kPicPowerBar, kPicButtonAttack, kPicButtonMove,
  kPicButtonHold, kPicButtonAbilities, kPicClass2, kPicClass3, kPicLearnAll, kPicSweep, kPicLearnCancel,
  kPicOverlayA, kPicOverlayA2, kPicReady
};

// Names, keys and help share one index, which is also the left-to-right order of the command
// buttons. The names are GBK, two bytes a character, and the hover code relies on that byte count
// to place the key letter.
constexpr std::array<std::string_view, 4> kCommandNames = {"攻击"_gbk, "移动"_gbk, "停止"_gbk, "英雄能力"_gbk};
constexpr std::array<char, 4> kCommandKeys = {'A', 'W', 'B', 'O'};
constexpr std::array<char, 4> kSkillKeys = {'S', 'D', 'F', 'G'};
constexpr std::array<std::string_view, 4> kCommandHelp = {
    "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。"_gbk,
    "号令你的部队前往指定地区，并忽略敌方部队与攻击。"_gbk,
    "停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。"_gbk,
    "打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。"_gbk};

// The mini-map pictures of group C's maps: (map, picture 1..11, x, y).
struct MiniMapPlace {
  // The picture field indexes MapPictures. Entry 0 is the common background and has no place here.
  std::int32_t map;
  std::size_t picture;
  std::int32_t x, y;
};
constexpr MiniMapPlace kMiniMaps[] = {
    {17128, 7, 763, 47}, {17129, 5, 615, 47}, {17164, 1, 630, 9},  {17165, 2, 669, 9},
    {17166, 3, 708, 9},  {17167, 4, 747, 9},  {17168, 6, 688, 47}, {17169, 8, 630, 86},
    {17170, 9, 669, 86}, {17171, 10, 708, 86}, {17172, 11, 747, 86}};


void Text(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::uint16_t back = 0,
          std::int32_t width = 200, std::int32_t lineHeight = 20, std::uint8_t style = 0) {
  TextLook look = LineLook(colour, width, back, lineHeight);
  look.style = style;
  DrawSmallText(x, y, text, look);
}

// A picture that no archive holds has the number -1 and is skipped here, so callers pass their
// numbers on unchecked.
void PanelDraw(std::int32_t number, std::int32_t x, std::int32_t y) {
  if (number >= 0) DrawMenuPicture(number, x, y, true);
}

// An empty cut is skipped as well, which is how a bar of width 0 draws nothing.
void PicturePart(std::int32_t number, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (number >= 0 && part.right > part.left) DrawMenuPictureClipped(number, part, x, y, true);
}

// A bar's width: value x 185 div most, held within 0..185 (0 without a maximum).
std::int32_t BarWidth(std::int64_t value, std::int64_t most) {
  if (most <= 0) return 0;
  // Multiplying before dividing keeps the fraction: 50 of 200 gives 9250 / 200 = 46 pixels, while
  // 50 / 200 alone would already be 0. The clamp holds a value above its maximum at the full bar.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value * kBarWidth / most, 0, kBarWidth));
}

std::string Number(std::int64_t v) { return std::to_string(v); }

}  // namespace

// The status icon's picture (12..215 of the panel's numbering, here 0-based) by group and icon
// number; -1 past the tables.
std::int32_t StatusIconPicture(const Trov_Warkind_19_Form& panel, MapGroup group, std::int32_t v) {
  // The four groups lie end to end in StatusPictures: A at 0..47, B at 48..59, C at 60..159 and D
  // at 160..203. Icon 3 of group B is therefore 48 + 3 - 1 = 50.
  std::int32_t index = -1;
  switch (group) {
    case MapGroup::A: index = v >= 1 && v <= 48 ? v - 1 : -1; break;
    case MapGroup::B: index = v >= 1 && v <= 12 ? 48 + v - 1 : -1; break;
    case MapGroup::C: index = v >= 1 && v <= 99 ? 60 + v - 1 : v == 100 ? 159 : -1; break;
    case MapGroup::D: index = v >= 1 && v <= 44 ? 160 + v - 1 : -1; break;
    case MapGroup::None: break;
  }
  return index < 0 ? -1 : panel.StatusPictures[static_cast<std::size_t>(index)];
}

// The skill descriptions of the four map groups: the hero skill help tables, entry n for the
// skill id n above the group base.
std::string_view BattlegroundSkillHelp(MapGroup group, std::int32_t iconNumber) {
  // Generic because each group has its own table. The range test comes before the read, so a slot
  // without a skill, whose id minus the base is negative, gives an empty text.
  const auto pick = [iconNumber](const auto& table) -> std::string_view {
    return table.Contains(iconNumber) ? table[iconNumber] : std::string_view{};
  };
  switch (group) {
    case MapGroup::A: return pick(HeroSkillHelp48);
    case MapGroup::B: return pick(HeroSkillHelp12);
    case MapGroup::C: return pick(HeroSkillHelp100);
    case MapGroup::D: return pick(HeroSkillHelp44);
    case MapGroup::None: break;
  }
  return {};
}

void Trov_Warkind_19_Form::Paint() {
  PanelDraw(this->Picture, Left, Top);
  // Records count from 1 and 0 means none yet, so this test must precede the record lookup.
  // Without a record only the panel's background is drawn.
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return;
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  // A hero number outside the table becomes 0. The hero table is read below only after a test for
  // that, so the rest of the panel is still drawn, with an empty name.
  const int hero = r.Hero >= 1 && r.Hero <= kHeroCount ? r.Hero : 0;
  const std::int32_t map = panel::OwnMap();
  const MapGroup group = MapGroupOf(map);
  const auto pic = [this](PanelPic p) { return PanelPictures[p]; };
  if (group == MapGroup::A) {
    PanelDraw(pic(kPicOverlayA), 718, 0);
    PanelDraw(pic(kPicOverlayA2), 729, 19);
  }
  const TForm1* form = Form1();
  // At most the first four bytes are shown, room for two double-byte characters; the fixed text
  // stands in when there is no form or no name.
  const Bytes ime = form && !form->ImeName.empty() ? form->ImeName.substr(0, 4) : Bytes(GbkString<"英数">());
  Text(170, 484, ime, kWhite, 0x0841, 200);
  if (group == MapGroup::A)
    for (int m = 1; m <= kPartyMarkers; ++m) {
      const PartyMarker& mark = PartyMarkers[static_cast<std::size_t>(m - 1)];
      // The marker picture is a strip of 12-pixel cells chosen by the marker's position, not its
      // id: marker 3 is cut from x 24 to 36.
      if (mark.Id > 0) PicturePart(GroupMarkerPicture, {12 * (m - 1), 0, 12 * m, 12}, mark.ScreenX, mark.ScreenY);
    }
  // The mini-map needs both the battle kind and a listed map. On other maps not even its
  // background is drawn.
  if (const TGU_Fight* f = BattleState(); f && f->BattleKind == kBattlegroundKind)
    for (const MiniMapPlace& place : kMiniMaps)
      if (place.map == map) {
        PanelDraw(MapPictures[0], 607, 0);
        PanelDraw(MapPictures[place.picture], place.x, place.y);
      }
  const bool own = r.PlayerId == panel::OwnCharacter();
  if (!own) Text(250, 466, GbkString<"(锁定观看)">(), kRed, 0, 192);
  const std::string name = hero != 0 ? HeroEntry(hero).Name : std::string();
  // The limit of 13 covers the name and the label together; the level is appended after the cut,
  // so a long name cannot push it out.
  Text(328, 466, CutOnCharacter(name + "  Lv:", 13) + Number(r.Level), kWhite, 0, 200, 20, kStyleOutline);
  PanelDraw(pic(kPicAttack), 256, 488);
  Text(291, 490, GbkString<"伤害:">(), kYellow);
  const std::string attack = Number(r.AttackLow) + "~" + Number(r.AttackHigh);
  Text(296, 506, attack, kWhite);
  // The bonus follows the text at 12 pixels a character: "12~15" has 5 characters, so it starts at
  // 276 + 60 = 336.
  if (r.AttackBonus > 0) Text(276 + 12 * static_cast<std::int32_t>(attack.size()), 506, "+" + Number(r.AttackBonus), kGreen);
  PanelDraw(pic(kPicArmour), 256, 528);
  Text(291, 530, GbkString<"装甲:">(), kYellow);
  const std::string armour = Number(r.Attribute2);
  Text(296, 546, armour, kWhite);
  // The armour line shows its bonus whatever its sign.
  if (r.Attribute2 != 0) Text(296 + 12 * static_cast<std::int32_t>(armour.size()), 546, "+" + Number(r.Attribute2Bonus), kGreen);
  const std::uint8_t heroClass = hero != 0 ? HeroEntry(hero).HeroClass : 0;
  if (heroClass == 1) PanelDraw(pic(kPicClass1), 392, 506);
  if (heroClass == 2) PanelDraw(pic(kPicClass2), 392, 506);
  if (heroClass == 3) PanelDraw(pic(kPicClass3), 392, 506);
  // The bonus is signed while the value is not; the loop shows a bonus only above 0.
  const struct {
    std::string_view label;
    std::int32_t y;
    std::uint16_t value;
    std::int16_t bonus;
  } attributes[] = {{"力量:"_gbk, 490, r.Attribute3, r.Attribute3Bonus}, {"灵活:"_gbk, 518, r.Attribute4, r.Attribute4Bonus},
                    {"智慧:"_gbk, 546, r.Attribute5, r.Attribute5Bonus}};
  for (const auto& a : attributes) {
    Text(428, a.y, Bytes(a.label), kYellow);
    const std::string value = Number(a.value);
    Text(433, a.y + 14, value, kWhite);
    if (a.bonus > 0) Text(433 + 12 * static_cast<std::int32_t>(value.size()), a.y + 14, "+" + Number(a.bonus), kGreen);
  }
  Text(266, 572, GbkString<"状态:">(), kWhite);
  for (int i = 1; i <= kStatusIconSlots; ++i)
    if (const std::int32_t v = StatusIcons[static_cast<std::size_t>(i - 1)]; v != 0)
      PanelDraw(StatusIconPicture(*this, group, v), 275 + 14 * i, 554);
  // Item effects use the same twelve places as the status icons and are drawn later, so they lie
  // on top where both hold an icon.
  if (ItemEffectCount != 0)
    for (int i = 1; i <= kStatusIconSlots; ++i)
      if (const std::int32_t v = ItemEffectIcons[static_cast<std::size_t>(i - 1)]; v >= 1 && v <= kItemEffectPictures)
        PanelDraw(ItemEffectPictures[static_cast<std::size_t>(v - 1)], 275 + 14 * i, 554);
  Text(58, 485, Number(r.Gold), kYellow);
  // The cut is taken from the right end of the picture but drawn from x 18: a width of 46 shows
  // the picture's columns 139 to 185.
  const auto bar = [](std::int32_t picture, std::int32_t w, std::int32_t y) {
    PicturePart(picture, {static_cast<std::int32_t>(kBarWidth) - w, 0, static_cast<std::int32_t>(kBarWidth), 17}, 18, y);
  };
  // Both numbers are read as unsigned 32-bit, so one with the top bit set counts as large and not
  // as negative.
  bar(pic(kPicExpBar), BarWidth(static_cast<std::uint32_t>(r.Experience), static_cast<std::uint32_t>(r.ExperienceNeeded)), 512);
  bar(pic(kPicHpBar), BarWidth(r.HitPoints, r.MaxHitPoints), 540);
  bar(pic(kPicPowerBar), BarWidth(r.Power, r.MaxPower), 566);
  // Item icons are left out while there is a store. The item database is tested before
  // DXSurItemDB() is used.
  if (!DotaStore() && DXSurItemDBExists())
    for (int k = 1; k <= kBattlefieldItemPlaces; ++k) {
      const BattlefieldItem& item = r.Items[static_cast<std::size_t>(k - 1)];
      if (item.Id == 0) continue;
      const bool top = k <= 3;
      // Places 1..3 form the upper row and 4..6 the lower. The two offsets differ by 3 x 36, so
      // place 4 lands under place 1, both at x 517.
      DXSurItemDB().DrawItemIcon(top ? 481 + 36 * k : 373 + 36 * k, top ? 486 : 532, true, item.Id);
      if (item.Count != 0) Text(top ? 503 + 36 * k : 395 + 36 * k, top ? 501 : 548, Number(item.Count), kYellow);
    }
  if (!own) return;
  // This runs before the learn mode test, so the command keeps going while skills are being
  // learned, but only as long as the panel is painted and shows the own hero.
  DriveCommand();
  if (LearnMode == 0) {
    const PanelPic buttons[] = {kPicButtonAttack, kPicButtonMove, kPicButtonHold, kPicButtonAbilities};
    // Group B has no attack button; its place stays empty and the others do not move up. The hover
    // help skips it in the same way.
    for (int j = 0; j < 4; ++j)
      if (j != 0 || group != MapGroup::B) PanelDraw(pic(buttons[j]), 643 + 38 * j, 482);
    if (r.UnspentPoints != 0) Text(781, 502, Number(r.UnspentPoints), kWhite);
    const std::uint32_t now = panel::NowMs();
    for (int s = 1; s <= kHeroSkills; ++s) {
      const BattlegroundSkillSlot& slot = SkillSlots[static_cast<std::size_t>(s - 1)];
      // The learned level comes from the record, because a slot may hold an unlearned skill at
      // level 1.
      if (r.SkillLevels[static_cast<std::size_t>(s - 1)] == 0 || slot.Icon == -1) continue;
      const std::int32_t x = 643 + 38 * (s - 1);
      PanelDraw(slot.Icon, x, 530);
      // A passive skill without a cooldown shows its bare icon, with neither sweep nor ready
      // picture.
      if (slot.Kind != 2 && !(slot.Kind == 1 && slot.Cooldown > 0)) continue;
      // The cooldown turns from seconds into milliseconds. The unsigned subtraction stays right
      // across one wrap of the 32-bit clock.
      const std::uint32_t cooldown = slot.Cooldown * 1000u, elapsed = now - slot.LastUse;
      if (elapsed < cooldown) {
        // The cooldown is split into sixteenths, one sweep frame each. With 8 seconds a step is
        // 500 ms, so 1300 ms after use frame 2 is cut from x 64 to 100. Frames start 32 pixels
        // apart but are cut 36 wide.
        const std::int32_t frame = static_cast<std::int32_t>(elapsed / std::max(cooldown / 16, 1u));
        PicturePart(pic(kPicSweep), {32 * frame, 0, 32 * frame + 36, 36}, x + 2, 528);
      } else {
        PanelDraw(pic(kPicReady), x, 529);
      }
    }
  } else {
    // In learn mode the skills move up into the row of the command buttons, and the lower row
    // holds learn-all in its first place and cancel in its fourth.
    PanelDraw(pic(kPicLearnAll), 643, 530);
    PanelDraw(pic(kPicLearnCancel), 757, 530);
    for (int s = 1; s <= kHeroSkills; ++s) {
      const BattlegroundSkillSlot& slot = SkillSlots[static_cast<std::size_t>(s - 1)];
      if (slot.Icon == -1) continue;
      PanelDraw(slot.Icon, 643 + 38 * (s - 1), 482);
      // The first sweep frame covers a skill whose required level the hero has not reached.
      // Unlearned skills are drawn here, unlike in the normal mode, since they are the ones to
      // choose from.
      if (r.Level < slot.RequiredLevel) PicturePart(pic(kPicSweep), {0, 0, 36, 36}, 643 + 38 * (s - 1), 480);
    }
  }
}

void Trov_Warkind_19_Form::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The bounds test comes first, so the picture is asked only about points inside the panel. Where
  // it is transparent the panel makes no claim.
  if (GetBoundsRect().Contains(mx, my) && MenuPictureOpaqueAt(Picture, mx - Left, my - Top)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // Paint's own early return does not end this method, and PaintHoverTexts reads the record
  // without testing the number, so the guard is needed again.
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return;
  PaintHoverTexts(mx, my);
}

void Trov_Warkind_19_Form::PaintHoverTexts(std::int32_t mx, std::int32_t my) {
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  const int hero = r.Hero >= 1 && r.Hero <= kHeroCount ? r.Hero : 0;
  const MapGroup group = MapGroupOf(panel::OwnMap());
  const auto tip = [mx, my](std::string_view text, std::uint16_t back) { Text(mx, my - 15, text, kWhite, back, 160); };
  if (panel::InBox(mx, my, 58, 482, 208, 499))
    tip(GbkString<"金">() + Number(r.Gold), 0x0540);
  else if (panel::InBox(mx, my, 18, 512, 205, 529))
    tip(GbkString<"经验值 ">() + Number(r.Experience) + "/" + Number(r.ExperienceNeeded), 0xAD60);
  else if (panel::InBox(mx, my, 18, 540, 205, 557))
    tip(GbkString<"气 ">() + Number(r.HitPoints) + "/" + Number(r.MaxHitPoints), 0xA800);
  else if (panel::InBox(mx, my, 18, 566, 205, 583))
    tip(GbkString<"内力 ">() + Number(r.Power) + "/" + Number(r.MaxPower), 0x0015);
  // Status icons carry skill numbers relative to this base: icon 5 in group A is skill 4078 + 5 =
  // 4083.
  const std::int32_t base = GroupSkillBase(group);
  for (int i = 1; i <= kStatusIconSlots; ++i) {
    const std::int32_t v = StatusIcons[static_cast<std::size_t>(i - 1)];
    if (v == 0 || !panel::InBox(mx, my, 293 + 14 * i, 574, 307 + 14 * i, 588)) continue;
    // The icon holds no name, so the level 1 entries of all heroes are searched for its skill id.
    // Both loops stop at the first match, and an id found nowhere shows no text.
    bool found = false;
    for (int h = 1; h <= kHeroCount && !found; ++h)
      for (int s = 1; s <= kHeroSkills && !found; ++s)
        if (const SkillLevelEntry& e = HeroSkillLevel(h, s, 1); e.SkillId == v + base) {
          Text(293 + 14 * i, 552, e.Name, kBlue, kGreen, 192);
          found = true;
        }
    if (found) break;
  }
  if (ItemEffectCount != 0)
    for (int i = 1; i <= kStatusIconSlots; ++i) {
      const std::int32_t v = ItemEffectIcons[static_cast<std::size_t>(i - 1)];
      if (v > 0 && panel::InBox(mx, my, 293 + 14 * i, 574, 307 + 14 * i, 588))
        Text(293 + 14 * i, 552, ItemName(static_cast<std::uint16_t>(v + kItemEffectBase)), kWhite);
    }
  if (!DotaStore()) {
    for (int j = 1; j <= 3; ++j)
      for (const int k : {j, j + 3}) {
        const std::int32_t top = k <= 3 ? 486 : 532;
        if (r.Items[static_cast<std::size_t>(k - 1)].Id == 0 || !panel::InBox(mx, my, 481 + 36 * j, top, 517 + 36 * j, top + 36)) continue;
        ShowItemTip(k);
        HoveredItem = static_cast<std::int16_t>(k);
      }
    // The box spans both item rows. The port is optional, and when set it is called on each frame
    // with the mouse outside.
    if (!panel::InBox(mx, my, 516, 484, 621, 559))
      if (const auto& hide = BattlegroundPortSet().hideItemTip) hide();
  }
  if (r.PlayerId != panel::OwnCharacter()) return;
  const auto help = [](std::int32_t y, std::string_view text, std::uint16_t colour) {
    Text(640, y, text, colour, kHelpBack, 160, 15);
  };
  // The extra height of a wrapped text: 20 bytes fit a line of 160 pixels, at 15 pixels a line. A
  // text of 45 bytes gives 2 x 15 = 30, and the block starts that much higher so that it grows
  // upwards.
  const auto lines = [](std::string_view text) { return static_cast<std::int32_t>(text.size() / 20) * 15; };
  if (LearnMode == 0) {
    for (int j = 1; j <= 4; ++j) {
      if ((j == 1 && group == MapGroup::B) || !panel::InBox(mx, my, 605 + 38 * j, 482, 643 + 38 * j, 520)) continue;
      const Bytes name = Bytes(kCommandNames[static_cast<std::size_t>(j - 1)]);
      const Bytes text = Bytes(kCommandHelp[static_cast<std::size_t>(j - 1)]);
      const std::int32_t up = lines(text);
      help(446 - up, name + "( )", kBlue);
      // The key letter is drawn separately to have its own colour, into the blank between the
      // brackets. A name of 4 bytes puts it at 648 + 32 = 680, one column past the bracket.
      Text(648 + 8 * static_cast<std::int32_t>(name.size()), 446 - up, std::string(1, kCommandKeys[static_cast<std::size_t>(j - 1)]),
           kYellow, kHelpBack, 160, 15);
      help(464 - up, text, kWhite);
    }
    for (int j = 1; j <= kHeroSkills; ++j) {
      if (!panel::InBox(mx, my, 605 + 38 * j, 530, 643 + 38 * j, 568) || r.SkillLevels[static_cast<std::size_t>(j - 1)] == 0) continue;
      const BattlegroundSkillSlot& slot = SkillSlots[static_cast<std::size_t>(j - 1)];
      const Bytes described = Bytes(BattlegroundSkillHelp(group, slot.SkillId - base));
      Bytes text = described;
      if (slot.Kind == 1) text = GbkString<"(被动技) ">() + described;
      if (slot.Kind == 2) text = GbkString<"范围">() + Number(slot.Reach) + " " + described;
      // Counted after the prefix is added, since the prefix can push the text onto another line.
      const std::int32_t up = lines(text);
      const std::string levelOneName = hero != 0 ? HeroSkillLevel(hero, j, 1).Name : std::string();
      const Bytes title = CutOnCharacter(levelOneName + "( )", 21);
      const std::int32_t len = static_cast<std::int32_t>(title.size());
      const std::string key(1, kSkillKeys[static_cast<std::size_t>(j - 1)]);
      // A title over 20 bytes wraps, so it starts one line higher and the key goes on its lower
      // line. A shorter one has its blank two columns before the end: 11 bytes give 624 + 88 =
      // 712.
      if (len > 20) {
        help(416 - up, title, kBlue);
        Text(472 + 8 * len, 431 - up, key, kYellow, kHelpBack, 160, 15);
      } else {
        help(431 - up, title, kBlue);
        Text(624 + 8 * len, 431 - up, key, kYellow, kHelpBack, 160, 15);
      }
      help(446 - up, GbkString<"内力:">() + Number(slot.PowerCost) + "  " + GbkString<"等级">() + ":" + Number(slot.Level), kYellow);
      help(464 - up, text, kWhite);
    }
    return;
  }
  for (int j = 1; j <= kHeroSkills; ++j) {
    const BattlegroundSkillSlot& slot = SkillSlots[static_cast<std::size_t>(j - 1)];
    if (slot.Icon == -1 || !panel::InBox(mx, my, 605 + 38 * j, 482, 643 + 38 * j, 520)) continue;
    // An unlearned skill has level 0, which the note table does not have, so the clamp shows the
    // note of level 1.
    const std::string note = hero != 0 ? HeroNote(hero, j, std::clamp<int>(slot.Level, 1, kHeroSkillLevels)) : std::string();
    const std::int32_t up = lines(note);
    const std::string levelOneName = hero != 0 ? HeroSkillLevel(hero, j, 1).Name : std::string();
    // The name is cut to 23 first so that the three bytes of the brackets still fit within 26 and
    // the key keeps its place.
    const Bytes title = CutOnCharacter(CutOnCharacter(GbkString<"学习 ">() + levelOneName, 23) + "( )", 26);
    std::int32_t d = 0;
    if (r.Level < slot.RequiredLevel) {
      help(431 - up, GbkString<"需求:">(), kYellow);
      help(446 - up, GbkString<" - 英雄等级: ">() + Number(slot.RequiredLevel), kYellow);
      // Room for the two requirement lines of 15 pixels, which stand between the title and the
      // note and push the title up.
      d = 30;
    }
    const std::int32_t len = static_cast<std::int32_t>(title.size());
    const std::string key(1, kSkillKeys[static_cast<std::size_t>(j - 1)]);
    if (len > 20) {
      help(464 - up - d - 33, title, kBlue);
      Text(472 + 8 * len, 464 - up - d - 18, key, kYellow, kHelpBack, 160, 15);
    } else {
      help(464 - up - d - 18, title, kBlue);
      Text(624 + 8 * len, 464 - up - d - 18, key, kYellow, kHelpBack, 160, 15);
    }
    help(464 - up, note, kWhite);
  }
  // The help needs an unspent point, though the button itself is drawn throughout learn mode.
  if (panel::InBox(mx, my, 643, 530, 681, 568) && r.UnspentPoints != 0) {
    help(446, GbkString<"学习 属性加成( )">(), kBlue);
    // The title has 14 bytes before its blank, so the key stands at 640 + 14 x 8 = 752.
    Text(752, 446, "I", kYellow, kHelpBack, 160, 15);
    help(464, GbkString<"永久的全能力+2">(), kWhite);
  } else if (panel::InBox(mx, my, 757, 530, 795, 568)) {
    help(416, GbkString<"取消(   )">(), kBlue);
    Text(680, 416, "ESC", kYellow, kHelpBack, 160, 15);
    help(434, GbkString<"放弃目前尚未执行的命令，并让你选择不同的命令。">(), kWhite);
  }
}

}  // namespace xv
