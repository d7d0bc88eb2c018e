// The sky-lantern wish window: a lantern to the own character without a wish, titles padded to
// 8 bytes, a wish over three lines sent as one, the click road on open ground, an unknown name,
// the drop-down lists (a second press hides, a pick puts the whole wish in the text area), and the
// simplified script's two overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "fixture_writers/body_writer.h"
#include "platform/cursor.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "screens/screen_fixtures.h"
#include "support/client/sent_records.h"
#include "ui/ny_general_memo.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "windows/ny_air_light_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class AirLightFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    screens = std::make_unique<ScreensScope>(std::vector<PictureSpec>{
        {"tnd001", 400, 300}, {"tnd001s", 400, 300}, {"tnd001s1", 40, 24}, {"tnd001s2", 40, 24}});
    StageCtrl()->EnterStage(kStageLogin);
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    Player(static_cast<std::int32_t>(kOwnId), "我");
    OwnRole().SetOwnId(kOwnId);
    Player(900, "Lin");
    StageCtrl()->Commute().ClearSendQueues();
    OpenAirLightForm(40498);
    form = AirLightForm();
  }
  void TearDown() override {
    SetChineseType(0);
    DestroyAirLightForm();
    SetGameCursor(nullptr);
    screens.reset();
    WorldTest::TearDown();
  }
  static void Player(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = fixture::Gbk(utf8);
  }
  // The item's message first, then the chat (which the connection sends ahead).
  std::vector<Bytes> Sent() {
    std::vector<Bytes> sent = TakeSent(StageCtrl()->Commute());
    std::stable_partition(sent.begin(), sent.end(), [](const Bytes& m) { return !m.empty() && m[0] == '\x98'; });
    return sent;
  }
  static Bytes LanternBytes(std::uint32_t id, std::string_view title8) {
    return fixture::BodyWriter().U8(0x98).U8(1).U32(id).U16(40498).Raw(title8).Body();
  }
  std::unique_ptr<ScreensScope> screens;
  Tny_AirLightForm* form = nullptr;
};

TEST_F(AirLightFormTest, ALanternToOneselfWithoutAWishSaysNothingAndTheTitleIsPadded) {
  form->TitleEditor->SetText("abc");
  form->OnReceiverName(true, fixture::Gbk("我"));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], LanternBytes(kOwnId, "abc     "));
  EXPECT_EQ(sent[1].substr(sent[1].size() - 4), fixture::Le32(kOwnId));  // the wish chat, no wish
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("<愿>你默然不语地送了一个天灯给自己"_gbk));
  EXPECT_EQ(services.ChatLines[0].kind, 14);
}

// The window opens with its title field holding the focus, so a title typed at once is the one
// sent; before, the window itself held it, the keys went nowhere and the title was 8 blanks.
TEST_F(AirLightFormTest, ATitleTypedAtOnceGoesIntoTheTitleField) {
  auto* focused = dynamic_cast<Tqe_Editor*>(MenuHandler()->Focus);
  ASSERT_EQ(focused, form->TitleEditor);
  for (const char c : std::string_view("Hi")) focused->CharInput(c);
  form->OnReceiverName(true, "lin");
  EXPECT_EQ(Sent().front(), LanternBytes(900, "Hi      "));
}

TEST_F(AirLightFormTest, AnEightByteTitleAndAThreeLineWishGoToANamedPlayer) {
  form->TitleEditor->SetText("12345678");
  form->TextArea->SetText(" good \rluck\r  to you\r");
  form->OnReceiverName(true, "lin");
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], LanternBytes(900, "12345678"));
  EXPECT_EQ(sent[1].substr(sent[1].size() - 20), fixture::Le32(900) + "good luck to you");
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("<愿>"_gbk) + OwnRole().GetName() + ": lin,good luck to you");

  form->OnReceiverName(true, "nobody");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("无此玩家或玩家未上线，所以无法送天灯"_gbk)});
}

TEST_F(AirLightFormTest, TheClickRoadOnOpenGroundStaysArmedAndAManSends) {
  form->SendByClick();
  EXPECT_EQ(GameCursor()->Kind, 7);
  form->OnReceiverClicked(nullptr);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("赠送天灯请点选玩家"_gbk)});
  EXPECT_TRUE(Sent().empty());
  form->OnReceiverClicked(&Own());
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(AirLightFormTest, ListsToggleAndAPickTakesTheWholeWish) {
  form->ToggleWishes();
  ASSERT_NE(form->WishList, nullptr);
  MenuHandler()->ProcessQueues();  // the list is shown with the next frame
  EXPECT_TRUE(form->WishList->Visible);
  ASSERT_EQ(form->WishList->Texts.size(), 102u);
  for (const Bytes& row : form->WishList->Texts) EXPECT_LE(row.size(), Tny_AirLightForm::kWishListBytes);
  form->PickedFromList(*form->WishList, 1);
  EXPECT_EQ(form->TextArea->Lines.front().substr(0, WishLightLines[1].size()), Bytes(WishLightLines[1]));
  EXPECT_EQ(form->WishListOpen, 0);

  form->ToggleThemes();
  ASSERT_NE(form->ThemeList, nullptr);
  EXPECT_EQ(form->ThemeList->Texts.size(), 26u);
  form->PickedFromList(*form->ThemeList, 5);
  EXPECT_EQ(form->TitleEditor->Text, Bytes("新年快乐"_gbk));
  // Two presses: shown, then hidden.
  form->ToggleThemes();
  EXPECT_EQ(form->ThemeListOpen, 1);
  form->ToggleThemes();
  EXPECT_EQ(form->ThemeListOpen, 0);
  const auto& hides = MenuHandler()->HideQueue;
  EXPECT_NE(std::find(hides.begin(), hides.end(), form->ThemeList.get()), hides.end());
}

// Typing in the text area closes both drop-down toggles, so the next press on a drop-down button
// shows its list again; a caret move changes nothing and keeps them.
TEST_F(AirLightFormTest, AnEditOfTheWishClosesTheDropDownToggles) {
  form->ToggleThemes();
  form->ToggleWishes();
  std::uint16_t right = 39;
  form->TextArea->KeyDown(right, {});
  EXPECT_EQ(form->ThemeListOpen + form->WishListOpen, 2);
  form->TextArea->CharInput('a');
  EXPECT_EQ(form->ThemeListOpen, 0);
  EXPECT_EQ(form->WishListOpen, 0);
  form->ToggleThemes();
  EXPECT_EQ(form->ThemeListOpen, 1);
  std::uint16_t back = 8;
  form->TextArea->KeyDown(back, {});
  EXPECT_EQ(form->ThemeListOpen, 0);
}

// The simplified script letters the window with two overlays over its background; the
// traditional one has its lettering in the background.
TEST_F(AirLightFormTest, TheSimplifiedScriptDrawsTwoOverlaysOverTheBackground) {
  Tqe_PlainPic& canvas = screens->canvas();
  auto clear = [&] { std::fill_n(canvas.Pixels(), canvas.Width() * canvas.Height(), std::uint16_t{0}); };
  // The canvas pixel at (x, y) after drawing the picture alone at (left, top).
  auto pixelOf = [&](std::string_view picture, std::int32_t left, std::int32_t top, std::int32_t x, std::int32_t y) {
    clear();
    DrawMenuPicture(MenuPicture(picture), left, top, false);
    return canvas.Pixel(x, y);
  };
  constexpr std::int32_t kFirstX = 80 + 239 + 10, kFirstY = 100 + 27 + 10, kSecondX = 80 + 27 + 10, kSecondY = 100 + 65 + 10;
  for (const std::int32_t script : {0, 1}) {
    SetChineseType(script);
    Tny_AirLightForm window;
    const std::string_view background = script == 0 ? "tnd001s" : "tnd001";
    const std::uint16_t first = script == 0 ? pixelOf("tnd001s1", 0, 0, 10, 10) : pixelOf(background, 80, 100, kFirstX, kFirstY);
    const std::uint16_t second = script == 0 ? pixelOf("tnd001s2", 0, 0, 10, 10) : pixelOf(background, 80, 100, kSecondX, kSecondY);
    clear();
    window.Paint();
    EXPECT_EQ(canvas.Pixel(kFirstX, kFirstY), first) << script;
    EXPECT_EQ(canvas.Pixel(kSecondX, kSecondY), second) << script;
  }
}

}  // namespace
}  // namespace xv::test
