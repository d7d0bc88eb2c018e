/*
 * Writes the text lines around a battle fighter: sect title, organisation, conditions, war states
 * and life. The drawing methods take a slot number and a screen anchor, look the fighter up
 * through one bounds-checked helper and draw nothing when there is no battle or no such slot.
 * Names and values come from lookup tables and from the battle ports; a port may be unset, so it
 * is tested before it is called. The overlay pass picks which of these lines appear for the battle
 * kind and the Ctrl key.
 */
#include <exception>
#include <string>

#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_chat.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kLabelItemPoison = "中物品毒"_gbk;
constexpr std::string_view kLabelItemPoisonEnd = "等"_gbk;
constexpr std::string_view kLabelPoisonDegree = "中毒程度"_gbk;
constexpr std::string_view kLabelLightWound = "重创「轻伤」"_gbk;
constexpr std::string_view kLabelHeavyWound = "重创「重伤」"_gbk;
constexpr std::string_view kLabelFracture = "重创「骨折」"_gbk;
constexpr std::string_view kLabelLifeWords = "生命值/最大生命值"_gbk;
constexpr std::uint16_t kLabelGreen = 0x07E0;
constexpr std::uint16_t kLabelRed = 0xF800;
constexpr std::uint16_t kLabelYellow = 0xFFE0;

// The war states that are drawn over fighters, with their texts.
struct LabelState {
  // Index into Human::StateFlags, a different numbering from the condition numbers 1 to 27.
  int number;
  std::string_view text;
};
// Table order is drawing order: set states stack without gaps, 17 px apart.
constexpr std::array<LabelState, 9> kLabelStates = {{{7, "无敌"_gbk},
                                                     {8, "中毒"_gbk},
                                                     {12, "内力盾"_gbk},
                                                     {15, "封穴"_gbk},
                                                     {16, "爆击"_gbk},
                                                     {35, "看隐形"_gbk},
                                                     {36, "本身隐形"_gbk},
                                                     {37, "抗魔法"_gbk},
                                                     {47, "中毒后持续扣内力"_gbk}}};

// 0 means that no own character is known. Code comparing a fighter with this id tests for 0 first,
// or a fighter whose Kind is 0 would pass as the player's.
std::int32_t LabelOwnId() {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? own() : 0;
}

std::int32_t LabelLength(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

// Widths count GBK bytes at 8 px each, so half the width is 4 px a byte: "120/300" has 7 bytes and
// starts 28 px left of x.
void LabelCentred(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t colour) {
  TheFighterCanvas().Label(1, x - 4 * LabelLength(text), y, text, colour);
}

bool LabelHallEvent(const TGU_Fight& f) { return f.BattleKind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603; }

// Points into the live battle state, so the caller owns nothing. InUse is not tested here.
Human* LabelFighter(int index) {
  TGU_Fight* f = BattleState();
  if (!f || index < 0 || index >= kAllFighterSlots) return nullptr;
  return &f->AllFighters[static_cast<std::size_t>(index)];
}

// The 32 sects have names; any other number has the empty text.
std::string LabelSectText(int code) {
  if (!((code >= 10 && code <= 37) || (code >= 52 && code <= 55))) return {};
  // A failed lookup becomes the empty text, so the exception does not reach the drawing code.
  try {
    return std::string(SectName(code));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// Either stealth slot hides the labels, except over the player's own fighter or when the viewer's
// SeeStealth is 1.
bool TGU::LabelsVisible(const Human& h) {
  const TGU_Fight* f = BattleState();
  const std::int32_t own = LabelOwnId();
  return (h.Stealth[0] == 0 && h.Stealth[1] == 0) || (own != 0 && h.Kind == own) || (f && f->SeeStealth == 1);
}

std::string TGU::FighterSectName(std::int32_t id, std::int32_t npcIndex) {
  const BattlePorts& ports = BattlePortSet();
  // Ids from 100000000 up are NPCs, whose sect comes from the table by npcIndex; smaller ids are
  // characters and go through the ports.
  if (id > 99999999) {
    if (npcIndex < 0 || npcIndex >= kNpcTableRoom) return {};
    return LabelSectText(NpcTable[static_cast<std::size_t>(npcIndex)].sect);
  }
  const std::int32_t own = LabelOwnId();
  std::uint8_t sect = 0;
  if (own != 0 && id == own)
    sect = ports.ownSect ? ports.ownSect() : 0;
  else if (ports.characterById && ports.characterById(id).found)
    sect = ports.characterSect ? ports.characterSect(id) : 0;
  else
    return {};
  std::string name = LabelSectText(sect);
  // A character whose sect number has no name falls back to the faction name. Unknown ids have
  // already returned empty.
  if (name.empty() && ports.characterFactionName) name = ports.characterFactionName(id);
  return name;
}

std::string TGU::ConditionText(int n, std::int32_t counter) {
  if (n < 1 || n > 27) return {};
  const auto& poison = BattlePortSet().ownPoisonValue;
  std::string text;
  if (n == 13) {
    text = kLabelItemPoison;
    text += std::to_string(poison ? poison(1) : 0);
    text += kLabelItemPoisonEnd;
  } else if (n == 14) {
    text = kLabelPoisonDegree;
    text += std::to_string(poison ? poison(2) : 0);
  } else if (n == 23) {
    // The counter grades the wound: 50 is still light, 51 heavy, 151 a fracture. Outside 1 to 250
    // the text stays empty.
    if (counter >= 1 && counter <= 50) text = kLabelLightWound;
    else if (counter >= 51 && counter <= 150) text = kLabelHeavyWound;
    else if (counter >= 151 && counter <= 250) text = kLabelFracture;
  } else {
    text = ConditionNames[n];
  }
  return text;
}

void TGU::DrawFighterTitle(int index, std::int32_t x, std::int32_t y) {
  const TGU_Fight* f = BattleState();
  const Human* h = LabelFighter(index);
  if (!f || !h || f->BattleKind == 13 || f->BattleKind == 19 || f->BattleKind == 26 || !LabelsVisible(*h)) return;
  LabelCentred(FighterSectName(h->Id, h->NpcIndex), x, y - 147, kLabelGreen);
}

void TGU::DrawFighterOrg(int index, std::int32_t x, std::int32_t y) {
  const TGU_Fight* f = BattleState();
  const Human* h = LabelFighter(index);
  // Kind 13 drops the sect title but keeps this line; kinds 19 and 26 drop both.
  if (!f || !h || f->BattleKind == 19 || f->BattleKind == 26 || !LabelsVisible(*h)) return;
  const auto& org = BattlePortSet().characterOrgName;
  // The player's fighter shows the own organisation: the port answers for the own id too.
  const std::int32_t who = index == 0 ? LabelOwnId() : h->Id;
  if (!org) return;
  LabelCentred(org(who), x, y - 108, 0xF81F);
}

void TGU::DrawFighterConditions(int index, std::int32_t x, std::int32_t y) {
  const TGU_Fight* f = BattleState();
  Human* h = LabelFighter(index);
  if (!f || !h || !LabelsVisible(*h)) return;
  const std::uint8_t k = f->BattleKind;
  // The offset is subtracted, so 30 sets the list 8 px lower than 38. With 38, the third line
  // lands at y + 34 - 38 = y - 4.
  const std::int32_t e = (k == 5 || k == 11 || k == 13 || k == 15 || LabelHallEvent(*f)) ? 30 : 38;
  int shown = 0;
  // With more than five active conditions, the lowest numbers win.
  for (int n = 1; n <= 27 && shown < 5; ++n) {
    const std::int16_t counter = h->StatusCounter(n);
    if (counter == 0) continue;
    // A condition without a text still takes its line.
    LabelCentred(ConditionText(n, counter), x, y + 17 * shown - e, kLabelGreen);
    ++shown;
  }
}

void TGU::DrawFighterWarConditions(int index, std::int32_t x, std::int32_t y) {
  const TGU_Fight* f = BattleState();
  const Human* h = LabelFighter(index);
  // This gate replaces LabelsVisible: Stealth[0] hides the lines even over the own fighter, and a
  // fighter with StateView set shows them only to a viewer whose StateView is 1.
  if (!f || !h || h->Stealth[0] != 0 || !(h->StateView == 0 || f->StateView == 1)) return;
  int shown = 0;
  for (const LabelState& s : kLabelStates) {
    if (shown >= 9) break;
    if (!h->StateFlags[static_cast<std::size_t>(s.number)]) continue;
    LabelCentred(s.text, x, y + 17 * shown - 38, kLabelGreen);
    ++shown;
  }
}

bool TGU::FighterHasEquipment(const Human& h, std::uint16_t itemId) {
  const TGU_Fight* f = BattleState();
  const auto& items = BattlePortSet().equipmentSetItems;
  if (!f || f->BattleKind != 19 || h.Battleground.Record == 0 || !items) return false;
  // Zero entries are skipped, so asking for item 0 never matches.
  for (const std::uint16_t worn : items(h.Battleground.Record))
    if (worn != 0 && worn == itemId) return true;
  return false;
}

void TGU::DrawFighterLife(int index, std::int32_t x, std::int32_t y) {
  const TGU_Fight* f = BattleState();
  const Human* h = LabelFighter(index);
  if (!f || !h) return;
  const std::uint8_t k = f->BattleKind;
  // Moving y itself shifts the life and mount lines together.
  if ((k == 5 || k == 11 || k == 13 || LabelHallEvent(*f)) && h->Camp == 1) y += 10;
  std::string text;
  // Owned units of these two kinds show the loss instead of what remains: MaxHp 500 with Hp 120
  // reads "380/500". The subtraction runs in 64 bits.
  if ((h->Kind == 60236 || h->Kind == 60237) && h->OwnerId > 0)
    text = std::to_string(std::int64_t{h->MaxHp} - h->Hp) + "/" + std::to_string(h->MaxHp);
  else
    text = std::to_string(h->Hp) + "/" + std::to_string(h->MaxHp);
  // Returning here also drops the mount line for these kinds.
  if (h->Kind >= 38699 && h->Kind <= 38701) return;
  if ((h->Kind >= 44009 && h->Kind <= 44013) || (h->Kind >= 44019 && h->Kind <= 44021)) text = kLabelLifeWords;
  if (!LabelsVisible(*h)) return;
  const std::int32_t own = LabelOwnId();
  if (h->Id > 100000000) {
    if (h->Kind >= 60328 && h->Kind <= 60332)
      TheFighterCanvas().Label(1, x - 4 * LabelLength(text) - 48, y - 75, text, kLabelRed);
    else if (!(h->StateView == 1 && f->StateView == 0))
      LabelCentred(text, x, y - 55, kLabelRed);
  } else if (k != 19 || !(FighterHasEquipment(*h, 4167) || FighterHasEquipment(*h, 4222)) ||
             (own != 0 && h->Kind == own)) {
    LabelCentred(text, x, y - 55, kLabelRed);
  }
  // Still drawn when the branches above left out the life text.
  if (h->MountFigure != 0 && h->MountLife > 0) {
    const std::string mount = "Life:" + std::to_string(h->MountLife);
    TheFighterCanvas().Label(1, x - 4 * LabelLength(mount) + 10, y - 20, mount, kLabelYellow);
  }
}

// Pairs the current Hp of a with the MaxHp of b; the overlay pass gives the bound unit as a and
// its owner as b. Visibility is left to the caller.
void TGU::DrawUnitOwnerLife(int a, int b, std::int32_t x, std::int32_t y) {
  const Human* ha = LabelFighter(a);
  const Human* hb = LabelFighter(b);
  if (!ha || !hb) return;
  LabelCentred(std::to_string(ha->Hp) + "/" + std::to_string(hb->MaxHp), x, y - 55, kLabelRed);
}

}  // namespace xv
