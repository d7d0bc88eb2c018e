// Server message 182, the self-made martial arts and a few small values of other features: the
// first body byte is the sub-code, removed before its handler runs. A sub-code without a handler
// yet is ignored.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kSelfMadeArtsMessageCode = 182;
inline constexpr std::uint8_t kEffectSpeedEntries = 19;

// The values the battle-mode controller keeps for this message: the last sub-code, eleven value
// slots (0 and 2 written here) and nine war flags, which refuse the sect headquarters maps while
// their war runs.
struct SelfMadeArtModeValues {
  std::uint8_t LastSubCode = 0;
  std::array<std::int32_t, 11> Values{};
  std::array<std::uint8_t, 9> WarFlags{};
};

// The windows and stages of the art creation the handler reaches; an empty port does nothing or
// answers no.
struct SelfMadeArtPorts {
  // The battle-mode controller's values (none: not kept).
  std::function<SelfMadeArtModeValues*()> modeValues;
  // --- the builder ---
  std::function<bool()> builderOpen;
  std::function<void()> closeBuilder;
  // Hidden and its modal state released.
  std::function<void()> hideBuilder;
  // The own self-challenge was won: the builder goes on.
  std::function<void()> continueAfterChallenge;
  // The combined builder (mode 4) as initiator (role 1) or partner (2) with the two partners' ids.
  std::function<void(std::uint8_t role, std::string_view partnerIds)> openCombinedBuilder;
  // The partner's art: its id and its text.
  std::function<void(std::uint16_t artId, std::string_view text)> setPartnerArt;
  // The answer of "请邀请合体技对象": the builder's partner invitation.
  std::function<void(bool ok)> invitePartner;
  // --- the effect chooser, its preview and the demonstration stage ---
  // Made, its preview made and prepared, and opened.
  std::function<void()> openEffectChooser;
  // Hidden when open, and the builder's modal state released.
  std::function<void()> hideEffectChooser;
  std::function<void()> closeEffectChooser;
  std::function<void()> freeEffectPreview;
  std::function<bool()> demoStageExists;
  // The stage (made when missing) loads effect `name` in mode 1 (new) or 2 (another's on top).
  std::function<void(std::uint32_t actorId, std::uint32_t secondId, std::uint8_t mode, std::string_view name,
                     std::uint8_t t, std::uint8_t r, std::uint8_t q, std::uint8_t p)>
      loadEffectDemo;
  std::function<void()> closeDemoPopup;
  // --- the sea-zone building ---
  std::function<bool()> seaBuildingOpen;
  // The sea-zone editor and the building window closed.
  std::function<void()> closeSeaBuilding;
};
SelfMadeArtPorts& SelfMadeArtPortSet();

// The entry names of the effect archives by effect number 1..120; empty outside.
std::string_view EffectEntryName(int effect);

// The sub-code is kept in the battle-mode controller first (value slot s cleared for s below 3).
// An empty body raises RangeError; a body cut short of a sub-code's fields ends it (logged).
void HandleSelfMadeArts(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& SelfMadeArtsRouter();
// Message 182 into the dispatcher's table with the sub-codes built so far.
void RegisterSelfMadeArtsHandlers();

}  // namespace xv
