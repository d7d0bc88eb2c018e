/*
 * Builds and runs the assistant's side panel: its controls, texts, lists, hot keys and one
 * settings file per character. FormCreate adds the controls first, because the later steps find
 * them by name, then fills texts and lists. ToggleAssistant opens and closes the panel, and on a
 * change of character saves the old settings and loads the new ones. The tables at the top tie
 * rule numbers, control names, item ids and file keys together, and much of the code works by
 * position in them. The game is reached through AssistantPortSet, whose entries are tested before
 * use.
 */
#include "assistant/plug_in.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assistant/assistant_ports.h"
#include "assistant/batch_top_up.h"
#include "client/ini_file.h"
#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/material_names.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;
using platform::SideControl;
using platform::SideControlKind;

std::unique_ptr<TForm3>& PanelSlot() {
  static std::unique_ptr<TForm3> panel;
  return panel;
}

constexpr platform::SideRect kPanelPlace{565, 194, 572, 482};
constexpr std::uint32_t kPanelRefreshMs = 5000;
constexpr int kFastWalkOn = 12, kFastWalkOff = 13;
constexpr std::size_t kSettingsBytes = 64 * 1024;
constexpr std::string_view kSettingsSection = "AutoUse";

// The rows are in the order of AssistantRule, which indexes them. Rows 0 to 4 are the uses tied to
// a threshold and rows 5 and 6 the timed ones; AddControls relies on that split.
const std::array<AssistantRuleControls, kAssistantRules> kRuleControls = {{
    {"CheckBox2", "ComboBox1", "Edit4", "lbl1", 1},
    {"CheckBox3", "ComboBox2", "Edit5", "lbl2", 1},
    {"CheckBox4", "ComboBox3", "Edit6", "lbl3", 1},
    {"CheckBox5", "ComboBox4", "Edit7", "lbl4", 1},
    {"CheckBox6", "ComboBox5", "Edit8", "lbl5", 1},
    {"CheckBox8", "ComboBox6", "Edit10", "lbl6", 3},
    {"CheckBox9", "ComboBox7", "Edit11", "lbl7", 3},
}};

struct PanelItemList {
  const char* list;
  std::vector<std::uint16_t> items;
};

// The order of the ids is part of the settings format: the file keeps the chosen position, so
// inserting an id in the middle makes saved choices point at another item. ItemOfList turns the
// position back into the id.
const std::vector<PanelItemList>& PanelItemLists() {
  static const std::vector<PanelItemList> lists = {
      {"ComboBox1", {31011, 31165, 31906, 31908, 31909, 31910}},
      {"ComboBox2", {31094, 31165, 31032, 31035, 31037, 31039, 31158, 31159, 31160, 31101}},
      {"ComboBox3", {31122, 31123, 31124, 31139, 31140, 58400}},
      {"ComboBox4", {31165, 31909, 31101}},
      {"ComboBox5", {31165, 31909}},
      {"ComboBox6", {28254, 28196}},
      {"ComboBox7", {28254, 28196}},
  };
  return lists;
}

// Tells LoadSettings and SaveSettings which property of the control holds the value: the number
// typed, the tick as 1 or 0, or the selected position.
enum class SettingKind : std::uint8_t { Field, Box, List };
// The key comes from the control name, HotKey_Edit17 for the first field, so renaming a chord
// control in the Actions table loses its saved chord.
std::string ChordKey(std::string_view field) { return "HotKey_" + std::string(field); }
struct SettingKey {
  const char* key;
  const char* control;
  SettingKind kind;
};
// Loading and saving both walk this table, so a setting needs just one row here. The keys are
// names in the players' files; a renamed key reads as absent.
constexpr std::array<SettingKey, 27> kSettingKeys = {{
    {"RunTime_Medicine", "Edit1", SettingKind::Field},     {"Check_Rest", "CheckBox1", SettingKind::Box},
    {"Value_Rest_Low", "Edit2", SettingKind::Field},       {"Value_Rest_High", "Edit3", SettingKind::Field},
    {"Check_Life", "CheckBox2", SettingKind::Box},         {"Item_Life", "ComboBox1", SettingKind::List},
    {"Value_Life_Low", "Edit4", SettingKind::Field},       {"Check_InPower", "CheckBox3", SettingKind::Box},
    {"Item_InPower", "ComboBox2", SettingKind::List},      {"Value_InPower_Low", "Edit5", SettingKind::Field},
    {"Check_Kill", "CheckBox4", SettingKind::Box},         {"Item_Kill", "ComboBox3", SettingKind::List},
    {"Value_Kill_Low", "Edit6", SettingKind::Field},       {"Check_Spirit", "CheckBox5", SettingKind::Box},
    {"Item_Spirit", "ComboBox4", SettingKind::List},       {"Value_Spirit_Low", "Edit7", SettingKind::Field},
    {"Check_God", "CheckBox6", SettingKind::Box},          {"Item_God", "ComboBox5", SettingKind::List},
    {"Value_God_Low", "Edit8", SettingKind::Field},        {"Check_Escape", "CheckBox7", SettingKind::Box},
    {"Value_Escape_Low", "Edit9", SettingKind::Field},     {"Check_UseItm1", "CheckBox8", SettingKind::Box},
    {"Time_UseItm1", "Edit10", SettingKind::Field},        {"Item_UseItm1", "ComboBox6", SettingKind::List},
    {"Check_UseItm2", "CheckBox9", SettingKind::Box},      {"Time_UseItm2", "Edit11", SettingKind::Field},
    {"Item_UseItm2", "ComboBox7", SettingKind::List},
}};

// AddControls limits these to digits. The chord fields Edit17 to Edit31 are of the same control
// kind but hold texts such as "Ctrl + A", so they must stay out.
constexpr std::array<const char*, 14> kNumberFields = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",
                                                       "Edit6", "Edit7", "Edit8", "Edit9",  "Edit10",
                                                       "Edit11", "edt1", "edt2", "Edit16"};

// The source texts are GBK, while the window is told to read its texts in DisplayCodePage(), so a
// text bound for the window is converted here first.
Bytes Shown(std::string_view gbk) { return ToDisplayText(gbk); }

}  // namespace

const AssistantRuleControls& RuleControls(AssistantRule rule) {
  return kRuleControls[static_cast<std::size_t>(rule)];
}

TForm3::TForm3() : window_(std::string(), kPanelPlace), view_(std::make_unique<platform::NullSideWindowView>()) {}

TForm3::~TForm3() = default;

void TForm3::SetView(std::unique_ptr<platform::SideWindowView> view) {
  view_ = view ? std::move(view) : std::make_unique<platform::NullSideWindowView>();
}

// Creates the controls with their places and handlers; most captions follow in ApplyTexts. The
// handlers capture this, so the form must stay at one address while its window lives.
void TForm3::AddControls() {
  const auto add = [this](const char* name, SideControlKind kind, int page, platform::SideRect r,
                          std::string_view caption = {}) -> SideControl& {
    return window_.Add(name, kind, page, r, caption);
  };
  using K = SideControlKind;
  // The page tabs and the menu entry.
  const char* tabs[] = {"TabSheet1", "TabSheet2", "ts1", "TabSheet3", "TabSheet4", "TabSheet5"};
  // The tab's index is the page number given to SetActivePage, so the order of the names must
  // follow the page constants. The click handler copies page, because the loop variable is gone
  // when the click comes.
  for (int page = 0; page < 6; ++page) {
    SideControl& tab = add(tabs[page], K::Button, -1, {8 + page * 92, 4, 90, 20});
    tab.onClick = [this, page] { window_.SetActivePage(page); };
  }
  add("N3", K::Button, -1, {480, 456, 84, 20}).onClick = [this] { N3Click(); };

  // Page 1: in-battle rules and timed uses.
  add("GroupBox1", K::Group, kPageMedicine, {8, 28, 556, 300});
  add("Label1", K::Label, kPageMedicine, {16, 44, 96, 16});
  add("Edit1", K::NumberField, kPageMedicine, {112, 44, 60, 16}, "300");
  add("Label2", K::Label, kPageMedicine, {176, 44, 380, 16});
  add("CheckBox1", K::CheckBox, kPageMedicine, {16, 68, 80, 16});
  add("Label3", K::Label, kPageMedicine, {100, 68, 50, 16});
  add("Edit2", K::NumberField, kPageMedicine, {150, 68, 60, 16}, "0");
  add("Label4", K::Label, kPageMedicine, {212, 68, 20, 16});
  add("Label5", K::Label, kPageMedicine, {236, 68, 70, 16});
  add("Edit3", K::NumberField, kPageMedicine, {306, 68, 60, 16}, "0");
  add("Label6", K::Label, kPageMedicine, {368, 68, 20, 16});
  const char* ruleLabels[] = {"Label7", "Label8", "Label9", "Label10", "Label11"};
  for (int r = 0; r < 5; ++r) {
    const AssistantRuleControls& rc = kRuleControls[static_cast<std::size_t>(r)];
    const int y = 92 + r * 24;
    add(rc.box, K::CheckBox, kPageMedicine, {16, y, 80, 16});
    add(ruleLabels[r], K::Label, kPageMedicine, {100, y, 60, 16});
    add(rc.threshold, K::NumberField, kPageMedicine, {160, y, 60, 16}, "0");
    add(rc.list, K::List, kPageMedicine, {256, y, 150, 16});
    add(rc.label, K::Label, kPageMedicine, {412, y, 80, 16});
  }
  // These stay invisible but have to exist: the settings rows Check_Escape and Value_Escape_Low
  // read and write CheckBox7 and Edit9.
  for (const char* hidden : {"CheckBox7", "Edit9", "Label12"}) {
    SideControl& c = add(hidden, std::string_view(hidden) == "Edit9" ? K::NumberField : K::CheckBox, kPageMedicine,
                         {16, 212, 80, 16}, std::string_view(hidden) == "Edit9" ? "0" : "");
    c.visible = false;
  }
  for (int t = 0; t < 2; ++t) {
    // The timed uses are rows 5 and 6 of the rule table; their number field holds seconds, 60 at
    // first, not a threshold.
    const AssistantRuleControls& rc = kRuleControls[static_cast<std::size_t>(5 + t)];
    const int y = 240 + t * 28;
    add(rc.box, K::CheckBox, kPageMedicine, {16, y, 170, 16});
    add(rc.threshold, K::NumberField, kPageMedicine, {190, y, 50, 16}, "60");
    add(t == 0 ? "Label13" : "Label14", K::Label, kPageMedicine, {242, y, 20, 16});
    add(rc.list, K::List, kPageMedicine, {266, y, 120, 16});
    add(rc.label, K::Label, kPageMedicine, {390, y, 70, 16});
    // The two lambdas have different types, so each is wrapped in std::function to give the
    // conditional one common type.
    add(t == 0 ? "Button1" : "Button2", K::Button, kPageMedicine, {466, y, 80, 20}).onClick =
        t == 0 ? std::function<void()>([this] { Button1Click(); }) : std::function<void()>([this] { Button2Click(); });
  }
  add("Label21", K::Label, kPageMedicine, {16, 300, 540, 16});

  // Page 2: the travel tree and its inert companions.
  add("TreeView1", K::Tree, kPageTravel, {8, 28, 300, 420}).onDoubleClick = [this] { TreeView1DblClick(); };
  add("Label15", K::Label, kPageTravel, {320, 32, 70, 16});
  add("Label16", K::Label, kPageTravel, {390, 32, 60, 16});
  add("Label17", K::Label, kPageTravel, {320, 52, 70, 16});
  add("Label18", K::Label, kPageTravel, {390, 52, 60, 16});
  add("Label19", K::Label, kPageTravel, {320, 72, 70, 16});
  add("Label20", K::Label, kPageTravel, {390, 72, 60, 16});
  // A place of one's own was to be kept here; none of these does anything.
  add("Edit12", K::NumberField, kPageTravel, {320, 100, 230, 16});
  add("Button3", K::Button, kPageTravel, {320, 124, 90, 20});
  add("Label22", K::Label, kPageTravel, {320, 152, 50, 16});
  add("Edit13", K::NumberField, kPageTravel, {370, 152, 60, 16}, "0");
  add("Label23", K::Label, kPageTravel, {320, 176, 50, 16});
  add("Edit14", K::NumberField, kPageTravel, {370, 176, 60, 16}, "0");
  add("Label24", K::Label, kPageTravel, {320, 200, 50, 16});
  add("Edit15", K::NumberField, kPageTravel, {370, 200, 60, 16}, "0");
  add("Button4", K::Button, kPageTravel, {320, 228, 70, 20}).enabled = false;
  add("Button5", K::Button, kPageTravel, {400, 228, 70, 20}).visible = false;

  // Page 3: synthesis and donations.
  add("grp1", K::Group, kPageSynthesis, {8, 28, 556, 110});
  add("chk1", K::CheckBox, kPageSynthesis, {16, 44, 120, 16});
  add("cbb1", K::List, kPageSynthesis, {140, 44, 180, 16}).onChange = [this] { cbb1Change(); };
  add("lbl8", K::Label, kPageSynthesis, {16, 68, 80, 16});
  add("edt1", K::NumberField, kPageSynthesis, {96, 68, 60, 16});
  add("lbl9", K::Label, kPageSynthesis, {160, 68, 40, 16});
  add("lbl10", K::Label, kPageSynthesis, {16, 92, 120, 16});
  add("lbl11", K::Label, kPageSynthesis, {140, 92, 120, 16});
  add("grp2", K::Group, kPageSynthesis, {8, 146, 556, 70});
  add("cbb2", K::List, kPageSynthesis, {16, 162, 100, 16}).onChange = [this] { cbb2Change(); };
  add("Edit16", K::NumberField, kPageSynthesis, {120, 162, 60, 16});
  add("lbl12", K::Label, kPageSynthesis, {184, 162, 80, 16});
  add("btn1", K::Button, kPageSynthesis, {270, 160, 60, 20}).onClick = [this] { btn1Click(); };
  add("grp3", K::Group, kPageSynthesis, {8, 224, 556, 60});
  add("edt2", K::NumberField, kPageSynthesis, {16, 240, 100, 16});
  add("btn2", K::Button, kPageSynthesis, {120, 238, 60, 20}).onClick = [this] { btn2Click(); };
  add("btn3", K::Button, kPageSynthesis, {184, 238, 60, 20}).onClick = [this] { btn3Click(); };

  // The hidden pages: the plain options of "战斗一" and the study page.
  add("GroupBox2", K::Group, kPageBattle, {8, 28, 556, 200});
  // Three to a row: n = 17 gives column 5 % 3 = 2 and row 5 / 3 = 1, so x = 376 and y = 68. Only
  // number 14 gets a change handler.
  for (int n = 12; n <= 24; ++n) {
    SideControl& box = window_.Add("CheckBox" + std::to_string(n), K::CheckBox, kPageBattle,
                                   {16 + (n - 12) % 3 * 180, 44 + (n - 12) / 3 * 24, 170, 16});
    if (n == 14) box.onChange = [this] { SendFastWalk(); };
  }
  add("Button6", K::Button, kPageBattle, {16, 200, 80, 20}).onClick = [this] {
    for (int n = 12; n <= 24; ++n) window_.SetChecked("CheckBox" + std::to_string(n), false);
  };
  // The hot-key page: fifteen chord fields that take the keys pressed in them.
  for (int i = 0; i < HotKeyChords::kFields; ++i) {
    const ChordAction& action = HotKeyChords::Actions()[static_cast<std::size_t>(i)];
    // Eight to a column: i = 8 starts the second one at x = 296, y = 36, with the chord field 134
    // further right.
    const int x = 16 + i / 8 * 280, y = 36 + i % 8 * 24;
    window_.Add("HotKeyLabel" + std::to_string(i + 1), K::Label, kPageHotKeys, {x, y, 130, 16}, action.label);
    SideControl& field = add(action.field, K::NumberField, kPageHotKeys, {x + 134, y, 120, 16});
    field.readOnly = true;
    field.onKeyDown = [this, i](std::uint16_t key, std::uint8_t shift) { ChordFieldKeyDown(i, key, shift); };
    field.onKeyUp = [this] { Chords.KeyUpInField(); };
  }
  for (int n = 35; n <= 50; ++n) {
    window_.Add("CheckBox" + std::to_string(n), K::CheckBox, kPageStudy,
                {16 + (n - 35) % 4 * 130, 44 + (n - 35) / 4 * 24, 120, 16});
  }
  add("ComboBox16", K::List, kPageStudy, {16, 160, 180, 16}).onChange = [this] {
    FillPracticeArts();
    window_.SetChecked("CheckBox51", false);
  };
  add("CheckBox51", K::CheckBox, kPageStudy, {200, 160, 100, 16});
  for (const char* field : kNumberFields) window_.At(field).digitsOnly = true;
  // Entry r handles the list of rule r, so this order must match kRuleControls. The lambda below
  // copies the member pointer, as the array itself is gone once AddControls returns.
  void (TForm3::*const listChanges[kAssistantRules])() = {&TForm3::ComboBox1Change, &TForm3::ComboBox2Change,
                                                          &TForm3::ComboBox3Change, &TForm3::ComboBox4Change,
                                                          &TForm3::ComboBox5Change, &TForm3::ComboBox6Change,
                                                          &TForm3::ComboBox7Change};
  for (int r = 0; r < kAssistantRules; ++r)
    window_.At(kRuleControls[static_cast<std::size_t>(r)].list).onChange = [this, change = listChanges[r]] {
      (this->*change)();
    };
}

void TForm3::ApplyTexts() {
  window_.SetTextCodePage(DisplayCodePage());
  window_.SetWindowCaption(Shown("内挂"_gbk));
  const std::pair<const char*, std::string_view> texts[] = {
      {"TabSheet1", "自动加药"_gbk}, {"TabSheet2", "移动地图"_gbk}, {"ts1", "自动合成"_gbk},
      {"TabSheet3", "战斗一"_gbk}, {"TabSheet4", "热键一"_gbk}, {"TabSheet5", "小游戏/自修/猜谜"_gbk},
      {"N3", "批量冲卡"_gbk}, {"GroupBox1", "战斗内自动"_gbk}, {"Label1", "设定侦测速度"_gbk},
      {"Label2", "毫秒(1秒=1000毫秒，请勿设太低，以免影响游戏逻辑效率)"_gbk}, {"CheckBox1", "自动休"_gbk},
      {"Label3", "血低于"_gbk}, {"Label4", "休"_gbk}, {"Label5", "直到血多于"_gbk}, {"Label6", "停"_gbk},
      {"CheckBox2", "自动使用"_gbk}, {"CheckBox3", "自动使用"_gbk}, {"CheckBox4", "自动使用"_gbk},
      {"CheckBox5", "自动使用"_gbk}, {"CheckBox6", "自动使用"_gbk}, {"Label7", "血低于"_gbk},
      {"Label8", "内低于"_gbk}, {"Label9", "杀气低于"_gbk}, {"Label10", "精低于"_gbk}, {"Label11", "神低于"_gbk},
      {"CheckBox7", "自动逃离"_gbk}, {"Label12", "逃离"_gbk}, {"CheckBox8", "每隔几秒自动使用物品"_gbk},
      {"CheckBox9", "每隔几秒自动使用物品"_gbk}, {"Label13", "秒"_gbk}, {"Label14", "秒"_gbk},
      {"Button1", "使用物品"_gbk}, {"Button2", "使用物品"_gbk},
      {"Label21", "可使用的物品有:宝典,秘本,残张，XX之心，正露丸，寒冰丹....."_gbk},
      {"Label15", "目前场景:"_gbk}, {"Label16", "1111"}, {"Label17", "X轴:"_gbk}, {"Label18", "1111"},
      {"Label19", "Y轴:"_gbk}, {"Label20", "1111"}, {"Edit12", "地点说明"_gbk}, {"Button3", "记录此地点"_gbk},
      {"Label22", "场景:"_gbk}, {"Label23", "X轴:"_gbk}, {"Label24", "Y轴:"_gbk}, {"Button4", "直接飞"_gbk},
      {"Button5", "移动"_gbk}, {"grp1", "总坛合成物品"_gbk}, {"chk1", "开始自动合成"_gbk},
      {"lbl8", "合成速度："_gbk}, {"lbl9", "毫秒"_gbk}, {"lbl10", "成功：0"_gbk}, {"lbl11", "失败：0"_gbk},
      {"grp2", "捐物资"_gbk}, {"lbl12", "数量"_gbk}, {"btn1", "捐"_gbk}, {"grp3", "捐钱给组织"_gbk},
      {"btn2", "捐钱"_gbk}, {"btn3", "领钱"_gbk}, {"GroupBox2", "普通功能"_gbk}, {"CheckBox14", "快速行走"_gbk},
      {"Button6", "清除设定"_gbk}, {"CheckBox51", "自修中.."_gbk},
  };
  for (const auto& [name, text] : texts) window_.SetCaption(name, Shown(text), kAssistantBlack);
  // The count labels fall back to 0 here, as do the two tallies in lbl10 and lbl11 above, until
  // the counts are shown anew.
  for (const AssistantRuleControls& rc : kRuleControls) window_.SetCaption(rc.label, Shown("数量:0"_gbk), kAssistantBlack);
  // AddControls gave these labels the GBK text as it stands in the Actions table; this replaces it
  // with the converted one.
  for (int i = 0; i < HotKeyChords::kFields; ++i)
    window_.SetCaption("HotKeyLabel" + std::to_string(i + 1), Shown(HotKeyChords::Actions()[static_cast<std::size_t>(i)].label),
                       kAssistantBlack);
}

void TForm3::FillItemLists() {
  const AssistantPorts& ports = AssistantPortSet();
  for (const PanelItemList& list : PanelItemLists()) {
    std::vector<std::string> lines;
    // Without an itemName port the line is empty but still added, so that a line's position keeps
    // standing for the id at the same position.
    for (std::uint16_t id : list.items) lines.push_back(Shown(ports.itemName ? ports.itemName(id) : Bytes()));
    window_.SetLines(list.list, std::move(lines));
    window_.SetSelection(list.list, 0);
  }
}

void TForm3::FillSynthesisLists() {
  const AssistantPorts& ports = AssistantPortSet();
  std::vector<std::string> products;
  for (int at = 0; at < kSynthesisProducts; ++at) {
    const std::uint16_t id = SynthesisProductAt(at);
    products.push_back(Shown(ports.itemName ? ports.itemName(id) : Bytes()));
  }
  window_.SetLines("cbb1", std::move(products));
  window_.SetSelection("cbb1", 0);
  std::vector<std::string> materials;
  for (int at = MaterialNames.kLow; at <= MaterialNames.kHigh; ++at) materials.push_back(Shown(MaterialNames[at]));
  window_.SetLines("cbb2", std::move(materials));
  window_.SetSelection("cbb2", 0);
}

void TForm3::DisableStudyControls() {
  for (int n = 35; n <= 50; ++n) window_.SetEnabled("CheckBox" + std::to_string(n), false);
}

void TForm3::InitLists() {
  FillItemLists();
  LoadTravelTable();
  FillSynthesisLists();
  DisableStudyControls();
}

void TForm3::FormCreate() {
  AddControls();
  window_.Place(kPanelPlace);
  window_.SetActivePage(kPageMedicine);
  // Hiding the tab buttons leaves their pages in place, and the chords of the hot-key page are
  // still loaded, saved and matched.
  for (const char* hidden : {"TabSheet3", "TabSheet4", "TabSheet5"}) window_.SetVisible(hidden, false);
  // Marks the controls as not yet belonging to a character, so the first ToggleAssistant loads
  // settings without saving these defaults first.
  SettingsPending = 1;
  refreshWatch_.Start();
  window_.onClose = [this] { FormClose(); };
  window_.onShow = [this] { FormShow(); };
  ApplyTexts();
  InitLists();
}

bool TForm3::AssistantEnabled() const {
  const AssistantPorts& ports = AssistantPortSet();
  const Tqe_Role* role = ports.role ? ports.role() : nullptr;
  // No role counts as switched off, so ToggleAssistant goes on to OwnId only with a character
  // present.
  return role != nullptr && role->EntryValues.AssistantSwitch != 0;
}

std::int64_t TForm3::OwnId() const {
  const AssistantPorts& ports = AssistantPortSet();
  const Tqe_Role* role = ports.role ? ports.role() : nullptr;
  // An id with bit 31 set comes out negative, and SettingsFile then writes the minus sign into the
  // name. 0 stands for no role.
  return role != nullptr ? static_cast<std::int32_t>(role->OwnId) : 0;
}

void TForm3::ToggleAssistant(bool show) {
  const AssistantPorts& ports = AssistantPortSet();
  if (!AssistantEnabled()) {
    // The notice line is the game window's: its glyph renderer takes the game's own text on
    // either system, as it does for every other notice.
    if (show && ports.addNote) ports.addNote("内挂功能暂时未开放"_gbk, 0);
    return;
  }
  // Loaded once per character: another character's data first save the controls to the file
  // of the character they belong to, so that one character's settings never land in another's.
  const std::int64_t id = OwnId();
  // The old owner is still in settingsOwner_ when SaveSettings runs. Going from character 5 to 9
  // writes PlugIn_5.ini, then makes 9 the owner and reads PlugIn_9.ini; setting the owner earlier
  // would write the values of 5 to the file of 9. On the first call nothing is saved, since
  // SettingsPending is still 1.
  if (SettingsPending == 1 || settingsOwner_ != id) {
    if (SettingsPending == 0) SaveSettings();
    SettingsPending = 0;
    settingsOwner_ = id;
    LoadSettings();
    RefreshCounts();
  }
  // With show false the call only loads and refreshes, which makes the settings usable without
  // opening the window.
  if (show) {
    if (ports.mainWindowPlace)
      if (const auto place = ports.mainWindowPlace()) {
        platform::SideRect r = window_.Placement();
        // Puts the panel against the right edge of the game window, level with its top: x 100 and
        // width 800 give 900. The panel keeps its own size.
        r.x = (*place)[0] + (*place)[2];
        r.y = (*place)[1];
        window_.Place(r);
      }
    if (window_.Shown()) window_.Hide();
    else window_.Show();
  }
  // Runs even when no settings were loaded, so arts learnt since the last call appear.
  FillPracticeArts();
}

void TForm3::FormShow() {
  window_.SetTopmost(true);
  window_.Repaint();
}

void TForm3::FormClose() { SaveSettings(); }

void TForm3::N3Click() {
  if (topUp_ != nullptr) topUp_->Window().Show();
}

void TForm3::ChordFieldKeyDown(int field, std::uint16_t key, std::uint8_t shift) {
  Chords.KeyDownInField(field, key, shift);
  // All chord fields are written back, not just this one, because the capture may have cleared the
  // same chord in another field.
  ShowChords();
}

void TForm3::ShowChords() {
  for (int i = 0; i < HotKeyChords::kFields; ++i)
    window_.SetText(HotKeyChords::Actions()[static_cast<std::size_t>(i)].field, Chords.Texts[static_cast<std::size_t>(i)]);
}

bool TForm3::MatchHotKey(std::uint16_t key, std::uint8_t shift) {
  const AssistantPorts& ports = AssistantPortSet();
  const bool inBattle = ports.battle && ports.battle().has_value();
  const std::int32_t scene = ports.sceneNumber ? ports.sceneNumber() : 0;
  const int field = Chords.MatchHotKey(key, shift, inBattle, scene);
  if (field < 0) return false;
  const ChordAction& action = HotKeyChords::Actions()[static_cast<std::size_t>(field)];
  // Command 0 marks an art slot: Edit29 has command 0 and slot 2, so its chord calls
  // selectArtSlot(2).
  if (action.command != 0) {
    if (ports.battleCommand) ports.battleCommand(action.command);
  } else if (ports.selectArtSlot) {
    ports.selectArtSlot(action.skillSlot);
  }
  return true;
}

std::string TForm3::SettingsFile(std::int64_t id) const { return "mainpic\\PlugIn_" + std::to_string(id) + ".ini"; }

void TForm3::LoadSettings() {
  const std::int64_t id = settingsOwner_.value_or(OwnId());
  const std::optional<Bytes> bytes = ReadPrlFile(SettingsFile(id), kSettingsBytes);
  // A file that cannot be read is treated as an empty one, so the fallbacks below apply.
  const IniText ini(bytes ? std::string_view(*bytes) : std::string_view());
  for (const SettingKey& k : kSettingKeys) {
    switch (k.kind) {
      case SettingKind::Field:
        // The number already in the field is the fallback: on a first load without the key, Edit1
        // keeps its 300.
        window_.SetText(k.control, std::to_string(ini.ReadInteger(kSettingsSection, k.key, window_.Number(k.control))));
        break;
      case SettingKind::Box:
        if (ini.ReadInteger(kSettingsSection, k.key, window_.IsChecked(k.control) ? 1 : 0) == 1)
          window_.SetChecked(k.control, true);
        break;
      case SettingKind::List:
        window_.SetSelection(k.control, ini.ReadInteger(kSettingsSection, k.key, window_.Selection(k.control)));
        break;
    }
  }
  // The chords are kept as their texts, the form the matching compares.
  for (int i = 0; i < HotKeyChords::kFields; ++i) {
    const char* field = HotKeyChords::Actions()[static_cast<std::size_t>(i)].field;
    // A missing chord becomes empty instead of keeping the text already held, so a chord of the
    // previous character does not remain.
    Chords.Texts[static_cast<std::size_t>(i)] = ini.Value(kSettingsSection, ChordKey(field)).value_or(Bytes());
  }
  ShowChords();
}

void TForm3::SaveSettings() {
  if (!settingsOwner_) return;  // nothing loaded: no character's file to write
  // The file is rebuilt from nothing, so keys other than those of the settings table and the
  // chords are not carried over.
  IniText ini;
  for (const SettingKey& k : kSettingKeys) {
    std::int32_t value = 0;
    switch (k.kind) {
      case SettingKind::Field: value = window_.Number(k.control); break;
      case SettingKind::Box: value = window_.IsChecked(k.control) ? 1 : 0; break;
      case SettingKind::List: value = window_.Selection(k.control); break;
    }
    ini.SetValue(kSettingsSection, k.key, std::to_string(value));
  }
  for (int i = 0; i < HotKeyChords::kFields; ++i)
    ini.SetValue(kSettingsSection, ChordKey(HotKeyChords::Actions()[static_cast<std::size_t>(i)].field),
                 Chords.Texts[static_cast<std::size_t>(i)]);
  // The name comes from the stored owner, not from OwnId(), which may already be the next
  // character.
  PrlRootFiles().WriteFileAtomically(SettingsFile(*settingsOwner_), ini.Text());
}

void TForm3::ShowItemCount(std::string_view label, std::int32_t count) {
  // A negative count is shown as 0, and in red like 0 itself; only a count above 0 is black.
  const std::int32_t shown = std::max(count, 0);
  window_.SetCaption(label, Shown(Bytes("数量:"_gbk) + std::to_string(shown)), count > 0 ? kAssistantBlack : kAssistantRed);
}

// Code 8 is backspace, which has to pass so that a digit can be deleted.
bool TForm3::DigitsOnly(char typed) { return (typed >= '0' && typed <= '9') || typed == 8; }

void TForm3::RefreshPanel() {
  // The repaint every 5000 ms is for a shown window only, while Present runs on each call.
  if (window_.Shown() && refreshWatch_.Passed(kPanelRefreshMs)) {
    refreshWatch_.Start();
    window_.Repaint();
  }
  if (view_) view_->Present(window_);
}

std::uint16_t TForm3::ItemOfList(std::string_view list) const {
  const int at = window_.Selection(list);
  // 0 means no item: no list of that name, a negative selection or a position past the end, as a
  // settings file may hold. ComboBox6 at position 1 gives 28196.
  for (const PanelItemList& l : PanelItemLists())
    if (l.list == list) return at >= 0 && at < static_cast<int>(l.items.size()) ? l.items[static_cast<std::size_t>(at)] : 0;
  return 0;
}

void TForm3::SendFastWalk() {
  const AssistantPorts& ports = AssistantPortSet();
  if (Tqe_MsgSender* sender = ports.sender ? ports.sender() : nullptr)
    sender->SendUseForce(window_.IsChecked("CheckBox14") ? kFastWalkOn : kFastWalkOff, 0);
}

void TForm3::FillPracticeArts() {
  // Filled afresh each time (a list that grew at every call would be of no use), and chosen by
  // the program, which fires no change of its own.
  const AssistantPorts& ports = AssistantPortSet();
  const Tqe_Role* role = ports.role ? ports.role() : nullptr;
  std::vector<std::string> names;
  // Entries with Id 0 are skipped, so a line's position is not its index in MartialArts: ids 0 and
  // 7 give one line, for 7. Without a role the list ends up empty.
  if (role != nullptr && ports.skillName)
    for (const RoleMartialArt& art : role->MartialArts)
      if (art.Id != 0) names.push_back(Shown(ports.skillName(art.Id)));
  window_.SetLines("ComboBox16", std::move(names));
  window_.SetSelection("ComboBox16", 0);
}

TForm3* AssistantForm() { return PanelSlot().get(); }

TForm3& CreateAssistantForm() {
  // A former panel is destroyed by this assignment, after the new one is built, and pointers to it
  // dangle. FormCreate runs before the caller gets the panel, so its controls exist by then.
  PanelSlot() = std::make_unique<TForm3>();
  PanelSlot()->FormCreate();
  return *PanelSlot();
}

// No save is asked for here: SaveSettings runs on closing the panel and on a change of character.
void DestroyAssistantForm() { PanelSlot().reset(); }

}  // namespace xv
