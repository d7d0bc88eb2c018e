// Stored-value card trading: the offer records of 169/105, withdrawing and buying, and the entry
// window's checks, card-number rewrite and request.
#include "features/event_windows/rov_month_card.h"

#include <gtest/gtest.h>

#include "event_window_scope.h"

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "platform/cursor.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// One 37-byte offer record.
Bytes Offer(std::int32_t seller, std::int32_t price, std::string_view name, std::uint16_t itemId = 0,
            std::uint16_t count = 0, std::uint8_t kind = 0) {
  // The record is laid out as seller at byte 0, two 16-bit values, price at 8, count at 12, item
  // id at 14, a 16-bit zero, a zero byte, the name's length at 19, sixteen name bytes from 20 and
  // the card kind at 36. The name may have at most 16 bytes, since the padding length is 16 minus
  // its size.
  fixture::BodyWriter w;
  w.I32(seller).U16(30).U16(7).I32(price).U16(count).U16(itemId).U16(0).U8(0).U8(static_cast<std::uint8_t>(name.size()));
  Bytes out = w.Body() + Bytes(name) + Bytes(16 - name.size(), '\0');
  return out + Bytes(1, static_cast<char>(kind));
}

// Fixture for the offer list and the entry window. Offer bodies go straight into TakeOffers, and
// the entry window is opened and typed into, after which Sent() and Notes() show what came of an
// action. The list window belongs to the fixture, while the entry window is reached through
// InputPriceWindow(), which is null once it has closed.
class MonthCardTest : public ::testing::Test {
 protected:
  MonthCardTest() {
    // Offers whose seller is 500 are the player's own; the withdrawal test depends on this number.
    Role()->OwnId = 500;
  }
  ~MonthCardTest() override {
    // The flag is global, and a test that stops early may leave it set, which would change the
    // entry window of the next test.
    DebugFlag = 0;
    if (InputPriceWindow() != nullptr) InputPriceWindow()->Close();
    if (MonthCardWindow() != nullptr) MonthCardWindow()->Close();
    MenuHandler()->ProcessQueues();
  }
  std::vector<Bytes> Sent() { return scope.Sent(); }
  std::vector<Bytes> Notes() { return scope.Notes(); }
  // Builds a fresh list window from raw records. The previous one is destroyed by the assignment,
  // so references from an earlier call must not be used afterwards.
  Trov_MonthCard_info_type& List(const Bytes& body) {
    window = std::make_unique<Trov_MonthCard_info_type>();
    window->TakeOffers(body);
    return *window;
  }
  // The entry window's five fields typed in.
  void Type(std::string_view number, std::string_view password, std::string_view item, std::string_view count,
            std::string_view price) {
    OpenInputPriceForm();
    // The order matches the indices of Fields: number 0, password 1, item 2, count 3, price 4. All
    // five are set, so no text of an earlier attempt remains.
    const std::string_view values[] = {number, password, item, count, price};
    for (std::size_t i = 0; i < 5; ++i) InputPriceWindow()->Fields[i]->SetText(values[i]);
  }

  // Declared before the window so that it is destroyed after it: members go in reverse order, and
  // the window needs the toolkit while it is torn down.
  test::EventWindowScope scope;
  std::unique_ptr<Trov_MonthCard_info_type> window;
};

TEST_F(MonthCardTest, OffersAreWholeRecordsWithNamesCutOnACharacter) {
  EXPECT_EQ(ReadCardOffers(Offer(1, 5, "Ann") + Offer(2, 6, "Bob")).size(), 2u);
  // One byte short of 37: the incomplete record is dropped, not read in part.
  EXPECT_TRUE(ReadCardOffers(Offer(1, 5, "Ann").substr(0, 36)).empty());
  // A name whose length byte claims 16 bytes ending in a lead byte, and one claiming 40.
  Bytes cut = Offer(1, 5, "abcdefghijklmno");
  // Byte 19 is the length and byte 35 the last of the name field. 0xB0 opens a two-byte GBK
  // character whose second half would lie outside the field, so it is cut and fifteen letters
  // remain.
  cut[19] = 16;
  cut[35] = static_cast<char>(0xB0);
  EXPECT_EQ(ReadCardOffers(cut)[0].sellerName, "abcdefghijklmno");
  Bytes long_ = Offer(1, 5, "Ann");
  long_[19] = 40;
  // The claimed 40 is limited to the sixteen bytes of the field. The zero padding counts, which is
  // why the size is 16 and not 3.
  EXPECT_EQ(ReadCardOffers(long_)[0].sellerName.size(), 16u);
}

TEST_F(MonthCardTest, WithdrawAndBuyCheckBeforeSending) {
  Trov_MonthCard_info_type& list = List(Offer(600, -1, "Bob") + Offer(500, 10, "Me", 0, 0, 1) + Offer(0, -1, "Nobody") +
                                        Offer(601, 2000, "Rich"));
  // No row has been chosen yet, so buying asks for a choice.
  list.Buy();
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"请选择欲购买的储值卡">())});
  struct Case {
    int row;
    std::uint32_t money;
    std::vector<Bytes> sent;
  };
  // Row 0 has price -1 and is bought with no money at all. Row 2 has seller 0 and is refused. Row
  // 3 costs 2000: 1999 is too little and exactly 2000 is enough. The request ends in the seller's
  // id, low byte first: 58 02 is 600 and 59 02 is 601.
  for (const Case& c : {Case{0, 0, {Bytes("\x9B\x3D\x58\x02\x00\x00", 6)}}, Case{2, 0, {}}, Case{3, 1999, {}},
                        Case{3, 2000, {Bytes("\x9B\x3D\x59\x02\x00\x00", 6)}}}) {
    Role()->Money = c.money;
    list.Selected = c.row;
    list.Buy();
    EXPECT_EQ(Sent(), c.sent) << "row " << c.row;
    const std::vector<Bytes> refused = {Bytes(GbkString<"金额或所需物品数量不足">())};
    EXPECT_EQ(Notes(), c.sent.empty() ? refused : std::vector<Bytes>{}) << "row " << c.row;
  }
  list.Withdraw();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x42", 2)}) << "the own offer of card kind 1";
  // This list holds no offer of seller 500, so there is nothing to withdraw. The reference to the
  // first list is dead from here on.
  Trov_MonthCard_info_type& other = List(Offer(600, -1, "Bob"));
  other.Withdraw();
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"你并未贩卖储值卡">())});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MonthCardTest, EntryChecksRewriteAndSend) {
  struct Case {
    const char* what;
    std::string_view number, password, count, price;
    Bytes note;
    int emptied;  // the field emptied, -1 none
  };
  const Bytes wrong(GbkString<"请输入正确数字">());
  // The first four rows get the general note and keep their text. A price with a letter is emptied
  // silently, and one above the limit by 1 is emptied with its own note. Passwords of 8 characters
  // fail where 9 pass.
  for (const Case& c : {Case{"no number", "", "123456789", "", "5", wrong, -1},
                        Case{"short password", "AB123", "12345678", "", "5", wrong, -1},
                        Case{"twelve characters", "AB1234567890", "123456789", "", "5", wrong, -1},
                        Case{"neither count nor price", "AB123", "123456789", "", "", wrong, -1},
                        Case{"a price not a number", "AB123", "123456789", "", "5x", Bytes(), 4},
                        Case{"a price too high", "AB123", "123456789", "", "6000001", Bytes(GbkString<"交易金额不能超过 6000000">()), 4}}) {
    Type(c.number, c.password, "", c.count, c.price);
    InputPriceWindow()->Submit();
    EXPECT_TRUE(Sent().empty()) << c.what;
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.note}) << c.what;
    if (c.emptied >= 0) {
      EXPECT_TRUE(InputPriceWindow()->Fields[static_cast<std::size_t>(c.emptied)]->Text.empty()) << c.what;
    }
  }
  Type("AB123", "123456789", "", "", "500");
  InputPriceWindow()->Submit();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  fixture::BodyWriter w;
  // The number is brought to ten characters by putting zeros between letters and digits: AB123
  // becomes AB, 00000, 123. The password follows as typed, without padding, and the empty item and
  // count fields go out as zeros.
  w.U8(0x9B).U8(0x3B).I32(500).Raw("AB00000123").Raw("123456789").I32(500).U16(0).U16(0).U16(0).U8(0);
  EXPECT_EQ(sent[0], w.Body()) << "two letters, five zeros and the three digits";
  EXPECT_EQ(InputPriceWindow(), nullptr);
  // Sixteen characters are accepted for number and password alike, although a number of twelve was
  // refused above.
  Type("ABCDEFGH12345678", "1234567890123456", "", "", "1");
  InputPriceWindow()->Submit();
  ASSERT_EQ(Sent().size(), 1u);
}

// With the debug flag the entry window's extra button queues the last offer again; the window
// closes once it has queued one, so the button of the next window sends it.
TEST_F(MonthCardTest, TheDebugButtonQueuesTheLastOfferAgain) {
  Type("AB123", "123456789", "", "", "500");
  EXPECT_EQ(InputPriceWindow()->ResendButton, nullptr) << "no button without the debug flag";
  InputPriceWindow()->Submit();
  ASSERT_EQ(Sent().size(), 1u);
  DebugFlag = 1;
  // The button is created with the window, so the flag has to be set before opening.
  Type("AB124", "123456789", "", "", "500");
  ASSERT_NE(InputPriceWindow()->ResendButton, nullptr);
  InputPriceWindow()->ResendButton->OnClick();
  EXPECT_TRUE(Sent().empty()) << "nothing was queued while the flag was set";
  // This offer is submitted with the flag set and is therefore kept for the next window's button.
  InputPriceWindow()->Submit();
  const std::vector<Bytes> offer = Sent();
  ASSERT_EQ(offer.size(), 1u);
  Type("", "", "", "", "");
  InputPriceWindow()->ResendButton->OnClick();
  // Pressing twice sends the offer twice: the copy is not used up.
  InputPriceWindow()->ResendButton->OnClick();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{offer[0], offer[0]}));
  // A window opened without the flag holds no copy: the flag set again finds nothing to send.
  InputPriceWindow()->Close();
  DebugFlag = 0;
  // Opening and closing a window while the flag is off is the step that drops the kept copy.
  OpenInputPriceForm();
  InputPriceWindow()->Close();
  DebugFlag = 1;
  OpenInputPriceForm();
  InputPriceWindow()->ResendButton->OnClick();
  DebugFlag = 0;
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MonthCardTest, TheThumbDragsTheListAndTheButtonsMoveTheThumb) {
  Bytes twenty;
  for (int i = 0; i < 20; ++i) twenty += Offer(i + 1, 5, "Ann");
  Trov_MonthCard_info_type& list = List(twenty);
  Tqe_ScrollButton& thumb = *list.Thumb;
  // The press is on the thumb's own top edge, so the drag starts from where it was gripped.
  thumb.MouseLeftDown({}, 0, thumb.Top);
  thumb.MouseDrag({}, 0, 599);
  // The mouse goes far below the track, and the thumb stops at its lower end, 345. The twenty
  // offers then stand at scroll position 6, the last one.
  EXPECT_EQ(thumb.Top, 345);
  EXPECT_EQ(list.ScrollPosition, 6);
  thumb.MouseLeftUp({}, 0, 599);
  // Scrolling by the buttons' route has to move the thumb as well: six steps back bring it to its
  // upper end, 42.
  list.ScrollBy(-6);
  EXPECT_EQ(thumb.Top, 42);
  list.TakeOffers(Offer(1, 5, "Ann"));
  thumb.MouseLeftDown({}, 0, thumb.Top);
  thumb.MouseDrag({}, 0, 599);
  EXPECT_EQ(list.ScrollPosition, 0) << "one page: nothing scrolls";
  thumb.MouseLeftUp({}, 0, 599);
  EXPECT_EQ(thumb.Top, 42);
}

}  // namespace
}  // namespace xv
