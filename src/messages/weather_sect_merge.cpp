/*
 * Two groups of server messages are handled here. ReadWeather keeps the last announced weather in
 * the shared AnnouncedWeather record and passes it to the weather manager only where the current
 * place allows it. The sect handlers turn ids into names through the faction table and show a box,
 * a notice or a question. ShowSectMergeVote opens the role's vote flag, and ApplySectMerged closes
 * it again when the merger is done.
 */
#include "messages/weather_sect_merge.h"

#include <optional>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "resources/qe_sound.h"
#include "screens/qe_command_form.h"
#include "screens/qe_message_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"

namespace xv {
namespace {

constexpr std::uint8_t kLightningCode = 6;
// Counted in bytes for name and suffix together: the four characters of the suffix take 8 in GBK,
// which leaves 20 for the name.
constexpr std::size_t kMergeAgreedBoxBytes = 28;

// The weather kind of a code (1..5 and 7); none for clear, lightning and unknown codes.
std::optional<std::uint8_t> KindOfWeatherCode(std::uint8_t code) {
  switch (code) {
    // Codes 1 and 7 share a kind; ReadWeather tells them apart by fixing the intensity of 7 at 3.
    case 1:
    case 7:
      return 2;
    case 2:
      return 3;
    case 3:
      return 5;
    case 4:
      return 4;
    case 5:
      return 6;
    default:
      return std::nullopt;
  }
}

// A sect's name, none for a sect the faction table does not hold.
std::optional<Bytes> KnownSectName(std::uint16_t id) {
  const Tqe_FactionManager* sects = FactionManager();
  if (sects == nullptr) return std::nullopt;
  // A negative index means the id was not found and must not reach FactionAt.
  const int at = sects->IndexOfId(id);
  const Tqe_Faction* sect = at >= 0 ? sects->FactionAt(at) : nullptr;
  if (sect == nullptr) return std::nullopt;
  return sect->Name;
}

Tqe_Player* OwnPlayerEntry() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? PlayerOfId(static_cast<std::int32_t>(stage->OwnId)) : nullptr;
}

void ShowSectBox(std::string_view text) {
  if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage(text);
}

}  // namespace

void ReadWeather(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t code = in.Byte();
  const std::uint8_t strength = in.Byte();
  ServerWeather& weather = AnnouncedWeather();
  // The scale is turned round: strength 1 gives intensity 3, and 3 gives 1. Any other strength
  // keeps the former intensity. This runs before the code is examined, so a lightning message can
  // change the intensity as well.
  if (strength >= 1 && strength <= 3) weather.intensity = static_cast<std::uint8_t>(4 - strength);
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (code == 0) {
    // The reset also discards the intensity stored just above, and thunder stops with the weather.
    weather = ServerWeather{};
    if (scene != nullptr) {
      scene->ThunderOn = 0;
      scene->ThunderTick = 0;
    }
  } else if (const std::optional<std::uint8_t> kind = KindOfWeatherCode(code)) {
    weather.kind = *kind;
    if (code == 7) weather.intensity = 3;
  } else if (code == kLightningCode) {
    // Lightning depends on the weather already announced, as it brings no kind of its own. It
    // leaves without touching the manager, so the running weather goes on.
    if (scene != nullptr && WeatherAllowedHere(weather.kind)) {
      PlaySoundOnce("lighten", 0);
      scene->ThunderOn = 1;
      scene->ThunderTick = FrameClock;
    }
    return;
  } else {
    return;
  }
  TB_WeatherManager& manager = CreateWeatherManager();
  // The announcement stays recorded even if this place does not allow it; only the display is held
  // back.
  if (WeatherAllowedHere(weather.kind)) manager.SetWeather(weather.kind, weather.intensity);
}

void AskSectMerge(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  const Tqe_GameSet* settings = GameSet();
  // With the option off, or for an unknown player below, the question is dropped and no answer
  // goes out from here.
  if (settings == nullptr || settings->Options[kSectMergeQuestionOption] == 0) return;
  const std::optional<Bytes> name = KnownPlayerName(id);
  if (!name) return;
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(*name + Bytes("邀你合并门派"_gbk), 0, [](bool ok, std::int32_t) { CommandForm().AnswerSectMerge(ok); });
}

void ShowSectMergeAgreed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::optional<Bytes> name = KnownSectName(in.Word());
  if (name) ShowSectBox(CutOnCharacter(*name + Bytes("同意并派"_gbk), kMergeAgreedBoxBytes));
}

void ApplySectMerged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t merged = in.Word();
  const std::uint16_t old = in.Word();
  if (Tqe_Role* role = Role()) role->MergeVoteOpen = 0;
  if (Tqe_Player* own = OwnPlayerEntry()) {
    // The id changes before the name is looked up, so a member of the old sect gets the name of
    // the merged one. A member of another sect keeps the id and only has the name refreshed.
    if (own->FactionId == old) own->FactionId = merged;
    own->SetFactionName(Tqe_ManManager::FactionNameOf(own->FactionId));
  }
  if (Tqe_FactionManager* sects = FactionManager()) sects->RemoveFaction(old);
}

void ShowSectStoreTooFull(Tqe_StageCtrl&, std::string_view) { Notice("门派仓库的东西太多,无法被并"_gbk); }

void ShowSectMergeVote(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t into = in.Word();
  // Set before the name lookup, so the vote opens even if the sect is unknown and no box appears.
  if (Tqe_Role* role = Role()) role->MergeVoteOpen = 1;
  const std::optional<Bytes> name = KnownSectName(into);
  if (!name) return;
  const Tqe_Player* own = OwnPlayerEntry();
  const Bytes ownSect = own != nullptr ? Tqe_ManManager::FactionNameOf(own->FactionId) : Bytes();
  ShowSectBox(ownSect + Bytes("将并入"_gbk) + *name + Bytes(" 请去投票吧"_gbk));
}

void ShowSectMasterAgreed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  // An unknown sect leaves a gap in the sentence, but the notice is still shown.
  Notice(Bytes("门主同意将"_gbk) + KnownSectName(id).value_or(Bytes()) + Bytes("并入"_gbk));
}

void RegisterWeatherAndSectMergeRows(SubCodeRouter& router) {
  router.Register(kWeatherSubCode, ReadWeather);
  router.Register(kSectMergeAskSubCode, AskSectMerge);
  router.Register(kSectMergeAgreedSubCode, ShowSectMergeAgreed);
  router.Register(kSectMergedSubCode, ApplySectMerged);
  router.Register(kSectStoreFullSubCode, ShowSectStoreTooFull);
  router.Register(kSectMergeVoteSubCode, ShowSectMergeVote);
  router.Register(kSectMasterAgreedSubCode, ShowSectMasterAgreed);
}

}  // namespace xv
