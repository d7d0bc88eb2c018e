// Tqe_TalkForm: the window in which NPCs talk: pages of up to 64 entries, each shown with the
// portrait and name of its speaker, and a question with up to six numbered choices whose click
// calls the caller's continuation. One instance exists with the world stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "world/scene/scene_effects.h"

namespace xv {

// The own character's head picture by sex, head number and appearance; -1 when there is none.
std::int32_t OwnPortraitPicture();

class Tqe_TalkForm final : public Tqe_Form, public EffectTalkWindow {
 public:
  static constexpr int kEntries = 64;
  static constexpr int kChoices = 6;
  static constexpr std::size_t kEntryBytes = 250;
  static constexpr std::int32_t kNoPortrait = -1;
  static constexpr std::int32_t kNotAnNpc = -2;
  static constexpr std::uint16_t kWhite = 0xFFFF;
  static constexpr std::uint16_t kHovered = 0xF800;

  Tqe_TalkForm();

  void Clear() override;
  void SetTitle(std::string_view text) override;
  void SetNpc(const Tqe_NPC* npc) override;
  // A partner that is no NPC: the own character speaks every entry.
  void SetOtherPartner();
  void SetPortraitByNpcId(std::uint16_t npcId);
  void SetFirstLine(std::string_view text) override;
  Bytes FirstLine() const override { return entries_[0]; }
  void SetSpeakerMode(bool on) override { speakerMode_ = on; }
  void ShowEntries(const std::vector<Bytes>& texts) override;
  void ShowDialogue(const std::vector<std::int32_t>& speakers, const std::vector<Bytes>& texts) override;
  void SetChoice(std::int32_t k, std::string_view text);
  void SetChoices(const std::vector<Bytes>& texts) override;
  void ShowThen(std::function<void(std::int32_t choice)> continuation) override;

  // The arrows' click: the next non-empty entry, or the window closed past the last one.
  void NextPage();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // What a test or a frame reads back.
  std::int32_t Index() const { return index_; }
  std::int32_t Count() const { return count_; }
  std::int32_t ChoiceCount() const { return choiceCount_; }
  bool ChoicesShown() const { return choicesShown_; }
  bool SpeakerMode() const { return speakerMode_; }
  std::int32_t Portrait() const { return portrait_; }
  std::int32_t Figure() const { return figure_; }
  const Bytes& Title() const { return title_; }
  const Bytes& Entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
  const WidgetRect& ChoiceRect(int k) const { return choiceRect_.at(static_cast<std::size_t>(k)); }
  std::uint16_t ChoiceColour(int k) const { return choiceColour_.at(static_cast<std::size_t>(k)); }
  // The entry shown belongs to the own character.
  bool OwnSpeaks() const;

  Tqe_Button* UpperArrow = nullptr;
  Tqe_Button* LowerArrow = nullptr;

 private:
  void ResetPage();
  void ShowArrowFor(std::int32_t index);
  void SpeakerFromTable(std::int32_t index);
  void Close();
  void Show(bool queued);
  void DrawPortrait() const;

  std::int32_t portrait_ = kNoPortrait;
  std::int32_t figure_ = kNoPortrait;
  bool refresh_ = false;
  bool choicesShown_ = false;
  Bytes title_;
  std::int32_t titleX_ = 0, titleY_ = 0;
  std::array<Bytes, kChoices> choiceText_{};
  std::array<WidgetRect, kChoices> choiceRect_{};
  std::array<std::uint16_t, kChoices> choiceColour_{};
  std::int32_t choiceCount_ = 0;
  std::int32_t index_ = 0;
  std::int32_t count_ = 0;
  std::function<void(std::int32_t)> continuation_;
  std::array<Bytes, kEntries> entries_{};
  std::int32_t chosen_ = -1;
  bool speakerMode_ = false;
  std::vector<std::int32_t> speakers_;
};

// The world stage's instance (none outside it); built hidden with the stage's hidden windows.
Tqe_TalkForm* TalkForm();
void ConnectTalkForm();

}  // namespace xv
