// TForm3: the in-game assistant, a native window beside the game window (caption "内挂"). Its
// pages hold automatic medicine, rest and timed item use, map travel, automatic synthesis and
// donations; its controls live in a side-window model that any view may show. The assistant
// acts only while the server's flag for the character is set.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/hot_key_chords.h"
#include "core/lf_time.h"
#include "platform/side_window.h"

namespace xv {

class TForm4;

// The rules of the first page, in the order the tick runs them.
enum class AssistantRule : std::uint8_t { HitPoints, InnerForce, KillingIntent, Vigour, Spirit, Timed1, Timed2 };
inline constexpr int kAssistantRules = 7;

struct AssistantRuleControls {
  const char* box;
  const char* list;
  const char* threshold;  // the seconds field of a timed use
  const char* label;
  int useKind;
};
const AssistantRuleControls& RuleControls(AssistantRule rule);

// The products of cbb1 in list order: 49053..49063 (never made by the assistant), 49009..49022,
// 49025, 49026, 49064..49070; 0 outside the list.
inline constexpr int kSynthesisProducts = 34;
std::uint16_t SynthesisProductAt(int position);

// The pages of PageControl1, in tab order.
enum AssistantPage : int { kPageMedicine, kPageTravel, kPageSynthesis, kPageBattle, kPageHotKeys, kPageStudy };

inline constexpr std::uint16_t kAssistantBlack = 0x0000;
inline constexpr std::uint16_t kAssistantRed = 0xF800;

class TForm3 {
 public:
  TForm3();
  ~TForm3();
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  platform::SideWindow& Window() { return window_; }
  void SetView(std::unique_ptr<platform::SideWindowView> view);
  // The batch top-up window that the menu entry shows and the tick paces; null without one.
  void SetTopUpWindow(TForm4* form) { topUp_ = form; }

  // --- 23.101: the panel ---
  void FormCreate();
  void ToggleAssistant(bool show);
  void FormShow();
  void FormClose();
  void N3Click();
  void LoadSettings();
  void SaveSettings();
  void ShowItemCount(std::string_view label, std::int32_t count);
  // The key filter of the fourteen number fields: false drops the character.
  static bool DigitsOnly(char typed);
  void RefreshPanel();
  std::uint16_t ItemOfList(std::string_view list) const;
  void SendFastWalk();
  void FillPracticeArts();
  bool AssistantEnabled() const;

  // --- 23.102: the tick ---
  void AssistantTick();
  void MedicineTick();
  void UseRuleItem(AssistantRule rule, bool use);
  bool MayRest() const;
  void RefreshCounts();
  void Button1Click();
  void Button2Click();
  void ComboBox1Change() { UseRuleItem(AssistantRule::HitPoints, false); }
  void ComboBox2Change() { UseRuleItem(AssistantRule::InnerForce, false); }
  void ComboBox3Change() { UseRuleItem(AssistantRule::KillingIntent, false); }
  void ComboBox4Change() { UseRuleItem(AssistantRule::Vigour, false); }
  void ComboBox5Change() { UseRuleItem(AssistantRule::Spirit, false); }
  void ComboBox6Change() { UseRuleItem(AssistantRule::Timed1, false); }
  void ComboBox7Change() { UseRuleItem(AssistantRule::Timed2, false); }

  // --- 23.103: travel ---
  void LoadTravelTable();
  void BuildTravelTree();
  void TreeView1DblClick();
  void TravelUnlockTick();

  // --- 23.104: synthesis and donations ---
  void SynthesisTick();
  void SynthesizeOnce();
  void cbb1Change();
  void cbb2Change() { ShowMaterialCount(); }
  void btn1Click();
  void btn2Click();
  void btn3Click();
  void ShowMaterialCount();
  void DonateOneMaterial(std::uint16_t itemId, std::int32_t& remaining);
  std::uint16_t MaterialOfList() const;
  // The counts fed by the server's answers (26, 100), only while SynthItem is not 0.
  bool SynthesisAnswered() const { return SynthItem != 0; }
  void CountSynthesisSuccess();
  void CountSynthesisFailure();
  void StopSynthesis();

  // --- 23.105: the battle hot keys ---
  // Edit17KeyDown .. Edit31KeyDown: the keys pressed in chord field 0..14.
  void ChordFieldKeyDown(int field, std::uint16_t key, std::uint8_t shift);
  // A key-down of the game window: true when a chord fired its battle action.
  bool MatchHotKey(std::uint16_t key, std::uint8_t shift);
  HotKeyChords Chords;

  std::uint8_t SettingsPending = 1;
  std::uint32_t SynthItem = 0;
  std::int32_t SynthSuccessCount = 0;
  std::int32_t SynthFailCount = 0;

 private:
  void ApplyTexts();
  void ShowChords();
  void InitLists();
  void FillItemLists();
  void FillSynthesisLists();
  void DisableStudyControls();
  void AddControls();
  void TimedUse(AssistantRule rule, TlfTime_New& watch);
  void UseListedItemNow(std::string_view list, std::string_view label);
  std::string SettingsFile(std::int64_t id) const;
  std::int64_t OwnId() const;

  platform::SideWindow window_;
  std::unique_ptr<platform::SideWindowView> view_;
  TForm4* topUp_ = nullptr;
  // The character whose settings the controls hold (none before the first load).
  std::optional<std::int64_t> settingsOwner_;
  TlfTime_New refreshWatch_, detectionWatch_, timed1Watch_, timed2Watch_, restWatch_, travelWatch_,
      synthesisWatch_;
};

// The one panel, made at program start; null before and after.
TForm3* AssistantForm();
TForm3& CreateAssistantForm();
void DestroyAssistantForm();

}  // namespace xv
