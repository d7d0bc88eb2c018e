// The question and core window: one window with five layouts chosen when it is made: a text
// panel (0), the timed quiz question (1), a prize group's eight items (2) and the inner core in
// its small (3) and large (4) form with the buttons that train, store, gather, release and
// strengthen it. At most one exists; every opener closes the open one first.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class TOrb_ItemImage;
class TOds_CartButton;

// One text the window draws: place (window-relative, core lines on the screen), wrap width,
// line height, colour, the estimated number of lines and the extra spacing they give.
struct OrbTextRecord {
  Bytes Text;
  std::int32_t X = 0, Y = 0;
  std::int32_t WrapWidth = 0;
  std::int32_t LineHeight = 0;
  std::int32_t Spare = 0;
  std::int32_t Colour = 0;
  std::uint8_t Lines = 0;
  std::int32_t Spacing = 0;
  std::uint8_t Font = 0;  // 0 small glyphs, any other value the large ones
};

// The server's 29-byte inner-core record (189/69 part 2), kept for the window's core lines.
struct InnerCoreRecord {
  static constexpr std::size_t kSize = 29;
  std::array<std::uint8_t, kSize> Bytes{};

  std::uint8_t Element() const { return Bytes[4]; }
  std::uint16_t Level() const { return static_cast<std::uint16_t>(Bytes[5] | Bytes[6] << 8); }
  std::uint8_t Effect() const { return Bytes[7]; }
  std::int32_t Stored() const;
  std::uint8_t Gathered() const { return Bytes[12]; }
  std::uint8_t Strengthening() const { return Bytes[17]; }
};
InnerCoreRecord& InnerCore();

class TOrb_NormalForm : public Tqe_Form {
 public:
  enum Mode : std::uint8_t { kTextPanel = 0, kQuiz = 1, kPrizes = 2, kCoreSmall = 3, kCoreLarge = 4 };
  static constexpr std::int32_t kHighestCoreLevel = 1000, kFullCore = 5000000, kTopStrengthening = 12;
  static constexpr std::uint16_t kSettlingBead = 37534, kBodhiBead = 37535;

  explicit TOrb_NormalForm(std::uint8_t mode);
  // Creates the one instance in `mode` (closing an open one first) and adds it to the window
  // manager.
  static TOrb_NormalForm& Create(std::uint8_t mode);
  static void CloseInstance();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowQuestion(std::string_view text);
  void SetQuestionNumber(std::int32_t n, bool doubled);
  void SetCountdown(std::int32_t n);
  static void SetTextRecord(OrbTextRecord& record, std::string_view text, std::uint8_t font, std::int32_t colour,
                            std::int32_t lineHeight, std::int32_t wrapWidth, std::int32_t y, std::int32_t x);
  void SetText(std::string_view text, std::int32_t colour, std::uint8_t font, std::int32_t y, std::int32_t x);
  void SetTextFont(std::uint8_t font);
  void SetTextSpacing(std::int32_t n) { MainText.Spacing = n; }
  void ShowItemSet(int group);
  void FillCoreSmall();
  void FillCoreLarge();
  void CoreButtonClick(std::int32_t button);
  void OnTrainPoints(bool ok, std::int32_t points);
  void OnStorePoints(bool ok, std::int32_t points);
  void OnBeadConfirm(bool ok, std::int32_t tag);
  void DrawTextRecord(const OrbTextRecord& record) const;
  void DrawCoreLines() const;

  std::uint8_t WindowMode = 0;
  std::uint8_t CountdownRunning = 0;
  std::int32_t CountdownSeconds = 0;
  std::uint32_t CountdownStart = 0;
  OrbTextRecord Title, MainText, Countdown, DoubledMark, Reward;
  std::uint8_t Doubled = 0;
  std::uint8_t RewardShown = 0;
  Tqe_Button* CloseButton = nullptr;
  std::array<std::int32_t, 4> TabPictures{-1, -1, -1, -1};
  std::array<TOrb_ItemImage*, 8> Cells{};
  std::vector<OrbTextRecord> CoreLines;
  std::uint8_t SmallCoreShown = 0;
  std::uint8_t LargeCoreShown = 0;
  std::int32_t StarPicture = -1;
  std::vector<TOds_CartButton*> Buttons;

 private:
  void AddCoreButton(std::int32_t id, std::int32_t x, std::int32_t y, std::string_view picture);
  void FillCoreLines(int count, std::int32_t top, std::int32_t step);
};

TOrb_NormalForm* OrbNormalForm();

// The openers: the quiz question (189/66), the prize group of a title NPC, the inner core of
// items 37309..37313 (large while the inventory window shows) and the service text panel.
void OpenQuizQuestion(std::int32_t number, bool doubled, std::string_view text);
void OpenPrizeGroup(int group);
void OpenInnerCore(bool large);
void OpenTextPanel(std::string_view text);
// The core record changed (189/69 parts 2, 3, 4 and 8): a shown core window refills its lines.
void RefillCore();
// 189/69 by its part byte: the choice's and conversion's results, the core record whole or in
// part, the strengthening's result and level (above 242 read as 0), and the men's bead marks; a
// bad result, a negative id or a slot above 6 ends the message.
void HandleBeadMessage(std::string_view body);
// The prize group a title statue shows: on map 2800 the statue NPC 41288 (but its number 37)
// whose figure lies in 41379..41390; 0 for any other NPC, figure or map.
int PrizeGroupOfNpc(std::uint16_t map, std::uint16_t npcId, std::uint16_t npcNumber, std::int32_t figure);

// The code exchange's entry window, held by whichever window owns it; closing frees it. It
// counts the wrong codes up to its limit.
class TOrb_CodeEntryForm : public Tqe_Form {
 public:
  std::int32_t WrongTries = 0, TryLimit = 0;
};
std::unique_ptr<TOrb_CodeEntryForm>& CodeExchangeWindow();
void CloseCodeExchangeWindow();
// The exchange window's two counters and third value, written by the exchange results while it
// is shown.
struct CodeExchangeCounters {
  bool Shown = false;
  std::uint32_t First = 0, Second = 0;
  std::int32_t Third = 0;
};
CodeExchangeCounters& CodeExchange();
// 189/68 for the own character `ownId` (another player's is ignored): operation 1 the counters,
// 2 an exchange's result (the counters, the entry window closed or its wrong try counted, the
// notice), 3 the coins gained.
void HandleExchangeResult(std::string_view body, std::uint32_t ownId);

}  // namespace xv
