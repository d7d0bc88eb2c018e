/*
 * Drives the assistant panel through its window controls and checks the captions, settings files,
 * notes and requests that come out. Panel() builds the form and its first toggle loads the
 * character's settings, so a test that needs a settings file writes it before that call. Results
 * are read from the fixture's recorders, namely notes, uses and Sent(), or from the INI text
 * written back to the temporary folder. Clicks and typed keys are given only after
 * ToggleAssistant(true) has shown the window and the control's page has been made active.
 */
#include <gtest/gtest.h>

#include <string>

#include "assistant_test_fixture.h"
#include "client/ini_file.h"
#include "core/gbk_text.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The section line is added here, so the body holds only key lines, each ended by its own CR LF.
std::string IniFile(std::string_view body) { return "[AutoUse]\r\n" + std::string(body); }

TEST_F(AssistantTest, WithTheFlagOffTheToggleOnlySaysSo) {
  role.EntryValues.AssistantSwitch = 0;
  // Built without the usual first toggle, so the two toggles below are the first that the form
  // sees.
  TForm3& f = Panel(false);
  f.ToggleAssistant(false);
  EXPECT_TRUE(notes.empty());
  f.ToggleAssistant(true);
  EXPECT_EQ(notes, (std::vector<std::string>{GbkString<"内挂功能暂时未开放">()}));
  EXPECT_FALSE(f.Window().Shown());
  // Still pending after both toggles: with the switch at 0 a toggle does not load the settings
  // either.
  EXPECT_EQ(f.SettingsPending, 1);
  // Nor does the tick do anything.
  battle = AssistantBattle{1, 1, 0, 0};
  f.Window().SetChecked("CheckBox2", true);
  f.Window().SetText("Edit4", "5000");
  held[31011] = 3;
  f.AssistantTick();
  EXPECT_TRUE(uses.empty());
}

// The notice line is the game window's, drawn by its glyph renderer, which takes the game's own
// GB texts on either system (it finds the traditional glyphs itself); the side windows' texts are
// the system's code page.
TEST_F(AssistantTest, NoticesGoToTheGameWindowAsGameTextsOnATraditionalSystem) {
  // TearDown puts the flag back from keptSimplified, so the change does not reach the next test.
  SimplifiedSystemFlag = false;
  // Rank 4 is out of reach for the fixture's ownRank of -1, which makes the synthesis tick below
  // add the second note.
  recipes[49010] = {322, 4};
  role.EntryValues.AssistantSwitch = 0;
  TForm3& f = Panel(false);
  f.ToggleAssistant(true);
  role.EntryValues.AssistantSwitch = 1;
  // This is the first toggle with the switch on. It has to come before the controls are set and
  // the clock is moved, because it loads the settings and restarts the watches.
  f.ToggleAssistant(false);
  f.Window().SetSelection("cbb1", 12);
  f.Window().SetText("edt1", "1000");
  f.Window().SetChecked("chk1", true);
  Advance(1000);
  f.AssistantTick();
  EXPECT_EQ(notes, (std::vector<std::string>{GbkString<"内挂功能暂时未开放">(), GbkString<"组织位阶不够">()}));
  EXPECT_EQ(f.Window().Caption(), ToDisplayText("内挂"_gbk));
}

TEST_F(AssistantTest, ToggleShowsBesideTheMainWindowAndHidesAgain) {
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  EXPECT_TRUE(f.Window().Shown());
  EXPECT_TRUE(f.Window().Topmost());
  // The main window's place is {10, 20, 800}, so the panel stands at its right edge, 10 + 800 =
  // 810, and at the same top, 20.
  EXPECT_EQ(f.Window().Placement().x, 810);
  EXPECT_EQ(f.Window().Placement().y, 20);
  f.ToggleAssistant(true);
  EXPECT_FALSE(f.Window().Shown());
}

// A key that is absent leaves its control at the default, as Edit1 at 300 and Edit10 at 60 show.
// Item_Life=2 selects the third entry, while 7 lies past the list and gives selection -1, and the
// box is then unchecked although Check_Life is 1.
TEST_F(AssistantTest, SettingsTakeDefaultsAndOnlyTheKeysTheFileHolds) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool checkLife;
    int itemLife;
  };
  const std::vector<Case> cases = {
      {"missing file", std::nullopt, false, 0},
      {"life only", IniFile("Check_Life=1\r\nItem_Life=2\r\n"), true, 2},
      {"list value out of range", IniFile("Check_Life=1\r\nItem_Life=7\r\n"), false, -1},
  };
  for (const Case& c : cases) {
    // Removes the file of the case before, since the cases share one character and so one file
    // name.
    std::filesystem::remove_all(dir.path() / "mainpic");
    if (c.file) dir.Write("mainpic/PlugIn_4242.ini", *c.file);
    // 31906 is the item at position 2 of ComboBox1. Were it not held, the toggle would uncheck the
    // box that "life only" expects to be checked.
    held = {{31906, 1}};
    TForm3& f = Panel();
    platform::SideWindow& w = f.Window();
    EXPECT_EQ(w.IsChecked("CheckBox2"), c.checkLife) << c.name;
    EXPECT_EQ(w.Selection("ComboBox1"), c.itemLife) << c.name;
    EXPECT_EQ(w.At("Edit1").caption, "300") << c.name;
    EXPECT_EQ(w.At("Edit10").caption, "60") << c.name;
    EXPECT_EQ(w.At("Edit2").caption, "0") << c.name;
    DestroyAssistantForm();
  }
}

// The file asks for the rule, but held is empty here. The toggle inside Panel() loads the check,
// finds a count of zero and takes it away again.
TEST_F(AssistantTest, ARuleWhoseItemIsNotHeldIsUncheckedByTheFirstToggle) {
  dir.Write("mainpic/PlugIn_4242.ini", IniFile("Check_Life=1\r\nItem_Life=2\r\n"));
  TForm3& f = Panel();
  EXPECT_EQ(f.ItemOfList("ComboBox1"), 31906);
  EXPECT_FALSE(f.Window().IsChecked("CheckBox2"));
  EXPECT_EQ(f.Window().At("lbl1").colour, kAssistantRed);
}

TEST_F(AssistantTest, ClosingWritesAllTwentySevenKeysToTheOwnCharactersFile) {
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  // Edit9 is stored as Value_Escape_Low. The 77 read back below shows that the file was written
  // from the controls as they stood at closing, not from what was loaded.
  f.Window().SetText("Edit9", "77");
  f.Window().Close();
  EXPECT_FALSE(f.Window().Shown());
  const std::optional<Bytes> bytes = ReadPrlFile("mainpic\\PlugIn_4242.ini", 1 << 16);
  ASSERT_TRUE(bytes);
  const IniText ini(*bytes);
  const char* keys[] = {"RunTime_Medicine", "Check_Rest", "Value_Rest_Low", "Value_Rest_High", "Check_Life",
                        "Item_Life", "Value_Life_Low", "Check_InPower", "Item_InPower", "Value_InPower_Low",
                        "Check_Kill", "Item_Kill", "Value_Kill_Low", "Check_Spirit", "Item_Spirit",
                        "Value_Spirit_Low", "Check_God", "Item_God", "Value_God_Low", "Check_Escape",
                        "Value_Escape_Low", "Check_UseItm1", "Time_UseItm1", "Item_UseItm1", "Check_UseItm2",
                        "Time_UseItm2", "Item_UseItm2"};
  for (const char* key : keys) EXPECT_TRUE(ini.Value("AutoUse", key)) << key;
  EXPECT_EQ(ini.ReadInteger("AutoUse", "Value_Escape_Low", 0), 77);
  EXPECT_EQ(ini.ReadInteger("AutoUse", "RunTime_Medicine", 0), 300);
}

// The form remembers whose settings it shows. When a toggle finds another OwnId, it saves the
// controls under the old number, 4242, before it loads those of 5151. In the other order the first
// character's 444 would be lost or land in the wrong file.
TEST_F(AssistantTest, AnotherCharacterNeverOverwritesTheFirstOnesSettings) {
  held = {{31011, 5}};
  TForm3& f = Panel();
  f.Window().SetText("Edit4", "444");
  role.OwnId = 5151;
  f.ToggleAssistant(false);  // the next character's data: the first one's saved, the next loaded
  EXPECT_EQ(f.Window().At("Edit4").caption, "444");  // no file yet: the present values stay
  f.Window().SetText("Edit4", "555");
  f.FormClose();
  EXPECT_EQ(IniText(*ReadPrlFile("mainpic\\PlugIn_4242.ini", 1 << 16)).ReadInteger("AutoUse", "Value_Life_Low", 0), 444);
  EXPECT_EQ(IniText(*ReadPrlFile("mainpic\\PlugIn_5151.ini", 1 << 16)).ReadInteger("AutoUse", "Value_Life_Low", 0), 555);
}

// A negative count is shown as 0, so -3 and an empty stock look the same to the player.
TEST_F(AssistantTest, CountLabelsShowZeroInRedAtOrBelowZero) {
  TForm3& f = Panel();
  f.ShowItemCount("lbl1", -3);
  EXPECT_EQ(f.Window().At("lbl1").caption, "数量:0"_gbk);
  EXPECT_EQ(f.Window().At("lbl1").colour, kAssistantRed);
  f.ShowItemCount("lbl1", 5);
  EXPECT_EQ(f.Window().At("lbl1").caption, "数量:5"_gbk);
  EXPECT_EQ(f.Window().At("lbl1").colour, kAssistantBlack);
}

TEST_F(AssistantTest, EveryNumberFieldTakesDigitsAndBackspaceOnly) {
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit10",
                            "Edit11", "edt1", "edt2", "Edit16"}) {
    platform::SideWindow& w = f.Window();
    // The fields lie on different pages, so each one's page is brought up before keys are typed
    // into it.
    w.SetActivePage(w.At(field).page);
    w.SetText(field, "1");
    // Only the 2 gets through: "1" followed by "a-2" becomes "12". The backspace, character 8,
    // then brings it back to "1".
    w.TypeText(field, "a-2");
    EXPECT_EQ(w.At(field).caption, "12") << field;
    w.Type(field, 8);
    EXPECT_EQ(w.At(field).caption, "1") << field;
  }
  EXPECT_TRUE(TForm3::DigitsOnly('7'));
  EXPECT_TRUE(TForm3::DigitsOnly(8));
  EXPECT_FALSE(TForm3::DigitsOnly('-'));
}

// Checking the box sends 62 0C and unchecking it sends 62 0D. Button6 clears the box, and that
// must send the second request too, or the server would keep fast walk on.
TEST_F(AssistantTest, FastWalkFollowsItsBoxAlsoWhenTheClearButtonUnchecksIt) {
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageBattle);
  f.Window().Click("CheckBox14");
  f.Window().Click("Button6");
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x62\x0C", 2));
  EXPECT_EQ(sent[1].substr(0, 2), std::string("\x62\x0D", 2));
  EXPECT_EQ(sent[1].size(), 6u);  // no target
}

TEST_F(AssistantTest, PracticeArtsAreListedAfreshAtEveryToggle) {
  role.MartialArts[0].Id = 7;
  role.MartialArts[3].Id = 9;
  TForm3& f = Panel();
  f.ToggleAssistant(false);
  EXPECT_EQ(f.Window().At("ComboBox16").lines, (std::vector<std::string>{"A7", "A9"}));
  EXPECT_EQ(f.Window().Selection("ComboBox16"), 0);
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// The hot-key page: keys pressed in a field make its chord, the chords go to the character's
// file and come back, and in battle a chord fires its command (or its art slot) once.
TEST_F(AssistantTest, ChordsPressedInTheFieldsAreKeptAndFireInBattle) {
  // The modifiers passed with the keys are 4 for Ctrl and 2 for Alt. The key codes 17, 18 and 112
  // are Ctrl, Alt and F1.
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  platform::SideWindow& w = f.Window();
  w.SetActivePage(kPageHotKeys);
  w.KeyDown("Edit21", 17, 4);
  w.KeyDown("Edit21", 'D', 4);
  w.KeyUp("Edit21");
  w.KeyDown("Edit28", 18, 2);
  w.KeyDown("Edit28", 112, 2);
  EXPECT_EQ(w.At("Edit21").caption, "Ctrl + D");
  EXPECT_EQ(w.At("Edit28").caption, "Alt + F1");
  w.Type("Edit21", 'x');
  EXPECT_EQ(w.At("Edit21").caption, "Ctrl + D") << "typing inserts nothing";
  // Closing is what writes the chords out, so it has to come before the form is destroyed.
  f.FormClose();
  EXPECT_EQ(IniText(*ReadPrlFile("mainpic\\PlugIn_4242.ini", 1 << 16)).Value("AutoUse", "HotKey_Edit21"), "Ctrl + D");

  DestroyAssistantForm();
  // The new form's first toggle reads the chord back from the file.
  TForm3& again = Panel();
  EXPECT_EQ(again.Window().At("Edit21").caption, "Ctrl + D");
  std::vector<int> commands, slots;
  // Both recorders hold references to locals of this test. TearDown resets the ports before
  // another test sets its own.
  AssistantPortSet().battleCommand = [&commands](std::uint8_t c) { commands.push_back(c); };
  AssistantPortSet().selectArtSlot = [&slots](int s) { slots.push_back(s); };
  EXPECT_FALSE(again.MatchHotKey('D', 4)) << "no battle";
  battle = AssistantBattle{};
  EXPECT_TRUE(again.MatchHotKey('D', 4));
  EXPECT_TRUE(again.MatchHotKey('1', 2));  // Alt + F1 also fires on Alt + 1
  // The key alone is not enough: D was stored with Ctrl, so D with Alt fires nothing.
  EXPECT_FALSE(again.MatchHotKey('D', 2));
  // One entry in each list: Edit21 fired command 7 and Edit28 chose art slot 1, and the presses
  // that did not match left no trace.
  EXPECT_EQ(commands, std::vector<int>{7});
  EXPECT_EQ(slots, std::vector<int>{1});
}

}  // namespace
}  // namespace xv::test
