// The channel colours and the channel-key flags: the picker's split and typed values, Cancel and
// the reset text; the channel-key window's click areas and its Cancel.
#include <gtest/gtest.h>

#include <string>

#include "client/qe_gameset.h"
#include "screens/screen_fixtures.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/note_colours.h"
#include "windows/option_dialogs.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

class NoteColoursTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateGameSet({});
    GameSet()->SetDefaults();
    RegisterNoteColourWindows();
    RegisterOptionDialogs();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    DestroyGameSet();
    WorldTest::TearDown();
  }
  static void Type(Tqe_Editor& field, char c) { field.CharInput(c); }
  ScreensScope scope{{{"add011", 260, 350}, {"clr001", 577, 412}, {"add005", 238, 210}, {"yes001", 96, 20}}};
};

TEST_F(NoteColoursTest, ThePickerSplitsTypedValuesAndCancelKeepsTheColour) {
  GameSet()->ChatColours[7] = 0xF816;
  OpenNoteColours();
  TOds_SetNoteColor& list = *NoteColourWindow();
  // The eighth channel's row: 0xF816 splits into 31, 0 and 22.
  list.MouseLeftDown({}, list.Left + 120, list.Top + 72 + 20 * 7 + 5);
  TOds_SelectColor& picker = *ColourPicker();
  EXPECT_EQ(picker.Channel, 7);
  EXPECT_EQ(picker.Values, (std::array<std::uint8_t, 3>{31, 0, 22}));
  EXPECT_EQ(picker.Fields[0]->Text, "31");
  // 4 then 0 into an empty red field: red 4, then 40 clears the field and red stays 4.
  picker.Fields[0]->Clear();
  Type(*picker.Fields[0], '4');
  picker.CheckFields();
  EXPECT_EQ(picker.Values[0], 4);
  Type(*picker.Fields[0], '0');
  picker.CheckFields();
  EXPECT_TRUE(picker.Fields[0]->Text.empty());
  picker.CheckFields();
  EXPECT_EQ(picker.Values[0], 4);
  // 63 into green: the colour is made from all three fields again, the emptied red field and a
  // field of other than digits counting as 0.
  picker.Fields[1]->SetText("63");
  picker.Fields[2]->SetText("a1");
  picker.CheckFields();
  EXPECT_EQ(picker.Values[1], 63);
  EXPECT_EQ(picker.Colour, 63 * 32);
  // Cancel: the channel's colour as it was, the list modal again.
  picker.CloseWindow();
  EXPECT_EQ(GameSet()->ChatColours[7], 0xF816);
  EXPECT_EQ(MenuHandler()->ModalWindow, &list);
  // OK stores the picked colour; the reset text restores all eight.
  list.MouseLeftDown({}, list.Left + 120, list.Top + 72 + 5);
  ColourPicker()->Colour = 0x1234;
  ColourPicker()->Apply();
  EXPECT_EQ(GameSet()->ChatColours[0], 0x1234);
  list.MouseLeftDown({}, list.Left + 250, list.Top + 60);
  EXPECT_EQ(GameSet()->ChatColours[0], DefaultNoteColour(0));
}

TEST_F(NoteColoursTest, TheChannelKeyWindowTurnsAFlagByItsClickAreaAndCancelDropsIt) {
  OpenChannelHotKey();
  TOds_ChannelHotKey& keys = *ChannelHotKey();
  EXPECT_EQ(MenuHandler()->ModalWindow, &keys);
  // (130, 70): column 1, row 1, channel 3 "门派交谈".
  keys.MouseLeftDown({}, keys.Left + 130, keys.Top + 70);
  EXPECT_EQ(keys.Flags[3], 0);
  EXPECT_EQ(TOds_ChannelHotKey::EntryAt(130, 70), 3);
  EXPECT_EQ(TOds_ChannelHotKey::EntryAt(130, 44), -1);
  // Cancel (no save): the settings keep the flag; a new window shows them again.
  EXPECT_TRUE(ChannelHotKeyOn(3));
  OpenChannelHotKey();
  EXPECT_EQ(ChannelHotKey()->Flags[3], 1);
  ChannelHotKey()->MouseLeftDown({}, ChannelHotKey()->Left + 130, ChannelHotKey()->Top + 70);
  ChannelHotKey()->SaveChannels();
  EXPECT_FALSE(ChannelHotKeyOn(3));
}

}  // namespace
}  // namespace xv::test
