/*
 * Runs the client's stages: each tick it takes in server messages and flushes the outgoing ones,
 * and each frame it paints the current stage onto the back surface. Incoming records go from the
 * connection through an exception barrier to the message handlers; outgoing ones are built by a
 * sender that works on the same connection. That sender exists from login until the world stage is
 * left, and reaches the rest of the game through hooks that look up the shared services at each
 * call. In the world stage the scene is composed into a screen picture first and then presented
 * with its light and tint. One controller is held for the whole program and reached through a
 * pointer that can be null.
 */
#include "client/qe_stage.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/gm_jail_log.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/stage_input_world.h"
#include "client/stage_services.h"
#include "resources/display_format.h"
#include "resources/kept_light.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "resources/surface_view.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "core/battle_presence.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/file_version.h"
#include "core/gbk_text.h"
#include "core/special_art_slots.h"
#include "core/xv_log.h"
#include "platform/clock.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

// How much of a failing message's body the error log shows.
constexpr std::size_t kLoggedBodyBytes = 64;
constexpr std::int32_t kSecondIntroX = 600;
constexpr std::int32_t kSecondIntroY = 280;
constexpr std::uint16_t kUnchangedLight = 64;

// A stage picture onto the back surface, its key colour left out, clipped to the surface.
void DrawStagePicture(platform::BackSurface& back, const Tqe_PlainPic* picture, std::int32_t x, std::int32_t y) {
  // A picture that is absent or has no pixels is skipped, so whatever the surface held there stays
  // visible.
  if (picture == nullptr || picture->Pixels() == nullptr) return;
  DrawSurfaceRect(ViewOf(back), x, y, *picture, PixelRect{0, 0, picture->Width(), picture->Height()}, true,
                  Display555());
}

// The screen pictures fit the present's 800 words a row for 600 rows.
bool PresentFits() {
  // Existence is tested first because the two pictures are then taken by reference, which leaves
  // no way to report a missing one.
  if (!ScreenPicturesExist()) return false;
  const auto fits = [](const Tqe_PlainPic& pic) {
    // The width must match exactly because the present routines get no row length for the source
    // and step through it as packed rows. Extra height does no harm: rows from 600 on are not
    // read.
    return pic.Pixels() != nullptr && pic.Width() == kScreenPicWidth && pic.Height() >= kScreenPicHeight;
  };
  return fits(ScreenPic()) && fits(LightPicture());
}

// The composed world picture, times its light picture plus the tint, as the displayed frame.
void PresentScreenPicture(platform::BackSurface& back, std::uint16_t tint) {
  // A larger surface is accepted, but only its top left 800 by 600 pixels are written. When a size
  // does not fit, nothing is drawn and the surface keeps its content.
  if (!PresentFits() || back.width() < kScreenPicWidth || back.height() < kScreenPicHeight) return;
  const Tqe_PlainPic& screen = ScreenPic();
  const Tqe_PlainPic& light = LightPicture();
  // Under the unchanged light (64 everywhere) and no tint each 5-6-5 channel times 64, shifted
  // back by 6, is the channel itself: the frame is the composed picture, copied.
  const std::optional<LightFill> kept = KeptLightFill();
  // An empty fill compares unequal here and also fails the next test, so without a known plain
  // light the code goes on to the pixel-by-pixel present.
  if (!Display555() && tint == 0 && kept == LightFill{kUnchangedLight, false}) {
    for (std::int32_t y = 0; y < kScreenPicHeight; ++y)
      std::copy_n(screen.Pixels() + static_cast<std::ptrdiff_t>(y) * kScreenPicWidth, kScreenPicWidth, back.Row(y));
    return;
  }
  // Any other plain fill (the light of the hour) is one factor: the light picture, a third of
  // the present's reads, is left unread.
  if (kept && !kept->dithered) {
    // The pitch is doubled to turn a count of two-byte pixels into a step in bytes.
    if (Display555())
      PresentLevel555(screen.Pixels(), back.pixels(), 2 * back.pitch(), kept->value, kScreenPicHeight, tint);
    else
      PresentLevel(screen.Pixels(), back.pixels(), 2 * back.pitch(), kept->value, kScreenPicHeight, tint);
    return;
  }
  // Reached when no plain fill is known or the fill is dithered. The light can then differ from
  // pixel to pixel, so the light picture has to be read.
  if (Display555()) {
    PresentLit555(screen.Pixels(), back.pixels(), 2 * back.pitch(), light.Pixels(), kScreenPicHeight, tint);
  } else {
    PresentLit(screen.Pixels(), back.pixels(), 2 * back.pitch(), light.Pixels(), kScreenPicHeight, tint);
  }
}

std::unique_ptr<Tqe_StageCtrl>& StageCtrlInstance() {
  static std::unique_ptr<Tqe_StageCtrl> instance;
  return instance;
}

}  // namespace

bool ChatMaySpeak = false;
bool ChatPublicChannelOn = false;

// Input slots, service defaults and the connection are set up before the first stage is entered,
// so that code run on entry finds them in place.
Tqe_StageCtrl::Tqe_StageCtrl(StageCtrlHooks hooks) : hooks_(std::move(hooks)) {
  BindInputSlots();
  FillStageServiceDefaults();
  commute_ = std::make_unique<Tqe_Commute>();
  commute_->SetHooks(CommuteHooks{[] { return FrameClock; }, [] {
    return BattleExists() || (Services().ownAboard && Services().ownAboard());
  }});
  QuitRequested = false;
  CloseRequest = false;
  // The first stage is always the intro.
  NextStage = kStageIntro;
  RememberedAccount.clear();
  EnterNextStage();
}

Tqe_StageCtrl::~Tqe_StageCtrl() {
  // Stage objects are released while the sender and the connection still exist.
  ReleaseStageObjects();
  // The builder refers to the connection, so it goes first.
  msgSender_.reset();
  commute_.reset();
}

// Keeps the sender's lifetime in step with the stages. Going from login to role creation to the
// world keeps one sender; going from the world back to login drops it in the first line and builds
// a fresh one below.
void Tqe_StageCtrl::EnterStage(std::uint8_t stage) {
  // Must run before stage_ is overwritten, since it needs the stage being left.
  if (stage_ == kStageWorld && stage != kStageWorld) msgSender_.reset();
  stage_ = stage;
  // An existing sender is kept, so a return from role creation to login does not replace it.
  if (stage == kStageLogin && !msgSender_) {
    MsgSenderHooks senderHooks;
    senderHooks.frameClock = [] { return FrameClock; };
    // Hooks that capture this are sound because the controller owns the sender and destroys it in
    // its own destructor.
    senderHooks.cancelPendingWalk = [this] { CancelPendingWalk(); };
    senderHooks.ownPosition = [] {
      if (!Services().ownPosition) return MapPosition{};
      const auto [x, y] = Services().ownPosition();
      return MapPosition{x, y};
    };
    senderHooks.raceState = []() -> RaceState* { return Services().ownRaceState ? Services().ownRaceState() : nullptr; };
    senderHooks.ownMapNumber = [] { return Services().ownMapId ? static_cast<int>(Services().ownMapId()) : 0; };
    senderHooks.addNoteLine = [](std::string_view text, int colour) { AddStageNote(text, colour); };
    senderHooks.addChatLine = [](std::string_view text, int kind, bool links, std::int32_t senderId) {
      AddStageChatLine(text, kind, links ? 1 : 0, senderId);
    };
    // Without the service the block is one zero byte, not an empty string.
    senderHooks.linkBlock = [] { return Services().chatLinkBlock ? Services().chatLinkBlock() : Bytes(1, '\0'); };
    senderHooks.ownCharacterId = [this] { return OwnId; };
    senderHooks.moneyLocked = [] { return Services().ownMoneyLocked && Services().ownMoneyLocked(); };
    senderHooks.remainingPoints = [] { return Services().ownGamePoints ? std::int64_t{Services().ownGamePoints()} : 0; };
    senderHooks.passesNameTest = [this](std::string_view name) { return PassesNameTest(name); };
    senderHooks.showMessage = [](std::string_view text) {
      if (Services().showMessage) Services().showMessage(text);
    };
    senderHooks.finishSceneEffect = [] {
      if (Services().finishSceneEffect) Services().finishSceneEffect();
    };
    senderHooks.sceneMode = [] { return Services().sceneKind ? static_cast<int>(Services().sceneKind()) : 0; };
    // The window manager's GM scene fields, read afresh for each request.
    senderHooks.debugScene = [held = std::make_shared<std::pair<int, int>>()]() -> std::pair<int, int>& {
      const Tqe_MenuHandler* menus = MenuHandler();
      *held = menus ? std::pair<int, int>{menus->GmSceneId, menus->GmSeconds} : std::pair<int, int>{};
      return *held;
    };
    // Target and command are stored every time, the other three only when the record carries them,
    // so their earlier values otherwise remain.
    senderHooks.recordGmState = [](const GmRecord& r) {
      Tqe_MenuHandler* menus = MenuHandler();
      if (menus == nullptr) return;
      menus->GmArg1 = r.target;
      menus->GmCommand = r.command;
      if (r.value) menus->GmArg2 = *r.value;
      if (r.extra) menus->GmByte = *r.extra;
      if (r.text) menus->GmText = *r.text;
    };
    // The message is queued already: a log that cannot be written is only reported.
    senderHooks.writeJailLog = [this](std::int32_t id, std::uint8_t days) {
      const platform::LocalDateTime t = platform::NowLocal();
      char date[32];
      // With a four-digit year the text takes 19 characters and a terminator, well within the 32
      // bytes; snprintf would cut anything longer.
      std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
      if (!AppendJailLog(ProgramFiles(), commute_->GetPeerAddress(), id, date, days))
        LogError(std::string("the jail log ") + std::string(kJailLogFile) + " cannot be written");
    };
    senderHooks.specialArtSlot = [](int artId) { return SpecialArtWeaponSlot(artId); };
    senderHooks.studyWindowExists = [] { return WindowInstance(RegisteredWindow::StudyArts) != nullptr; };
    senderHooks.pendingTreatment = []() -> std::uint8_t* {
      return Services().ownPendingTreatment ? Services().ownPendingTreatment() : nullptr;
    };
    senderHooks.rememberedSubValue = [] {
      return Services().rememberedSubValue ? Services().rememberedSubValue() : std::uint8_t{0};
    };
    // The fallback is the largest 32-bit value, 4294967295, so unknown money reads as plenty
    // rather than none.
    senderHooks.ownMoney = [] { return Services().ownMoney ? Services().ownMoney() : 0xFFFFFFFFu; };
    senderHooks.qPetCarried = [] { return Services().qPetCarried && Services().qPetCarried(); };
    senderHooks.ownName = [] { return Services().ownName ? Services().ownName() : Bytes(); };
    senderHooks.carriesItem = [](std::uint16_t itemId) { return Services().ownItemCount && Services().ownItemCount(itemId) > 0; };
    senderHooks.fortWarBlocked = [] { return Services().fortWarBlocked && Services().fortWarBlocked(); };
    senderHooks.inHeadquartersOrg = [] { return Services().inHeadquartersOrg && Services().inHeadquartersOrg(); };
    senderHooks.onGhostBoat = [] { return Services().onGhostBoat && Services().onGhostBoat(); };
    senderHooks.rememberPetBody = [this](int which, std::string_view body) {
      auto& lists = Families.QPet.RememberedLists;
      // An index outside the remembered lists is ignored. The body is copied because the view may
      // not outlive the call.
      if (which >= 0 && which < static_cast<int>(lists.size())) lists[static_cast<std::size_t>(which)] = Bytes(body);
    };
    senderHooks.rememberPrizeQuery = [](std::uint16_t value) {
      if (Services().rememberPrizeQuery) Services().rememberPrizeQuery(value);
    };
    senderHooks.selfPractice = []() -> std::optional<std::pair<std::uint8_t, std::uint16_t>> {
      return Services().selfPractice ? Services().selfPractice() : std::nullopt;
    };
    senderHooks.closeSelfPractice = [] {
      if (Services().closeSelfPractice) Services().closeSelfPractice();
    };
    // The offline practice ends the session as a game left, not a lost connection to resume.
    senderHooks.markQuitting = [this] { QuitRequested = true; };
    senderHooks.setToolKind = [](std::uint16_t itemId) {
      if (Services().setOwnToolKind) Services().setOwnToolKind(itemId);
    };
    // The settings keep the friend names and their marks side by side.
    senderHooks.friendList = [] {
      std::vector<FriendEntry> friends;
      if (const Tqe_GameSet* settings = GameSet()) {
        // Stops at the shorter list so that no index runs past either one: five names with four
        // marks give four friends.
        const std::size_t count = std::min(settings->FriendNames.size(), settings->FriendMarks.size());
        for (std::size_t i = 0; i < count; ++i) friends.push_back({settings->FriendNames[i], settings->FriendMarks[i]});
      }
      return friends;
    };
    senderHooks.onlinePlayerId = [](std::string_view name) {
      return Services().onlinePlayerId ? Services().onlinePlayerId(name) : std::nullopt;
    };
    // The sender keeps working on this connection object, and the hooks are moved into it, so any
    // further hook must be set above this line.
    msgSender_ = std::make_unique<Tqe_MsgSender>(*commute_, std::move(senderHooks));
    msgSender_->SetLoginTexts(hooks_.launcherAccount ? hooks_.launcherAccount() : Bytes(),
                              ProgramFileVersion());
  }
}

// Messages are handled before the flushes so that replies queued by their handlers can leave in
// the same tick. Window queues and stage timers run afterwards, so what they queue waits for a
// later flush.
void Tqe_StageCtrl::Tick() {
  Ready = true;
  while (commute_->HasReceivedRecords()) {
    // The record is moved out of the queue into a local, which keeps the body view valid even if a
    // handler changes the queue.
    const ReceivedRecord record = commute_->TakeReceivedRecord();
    HandleReceivedRecord(record.code, record.body);
  }
  commute_->FlushSendQueues();
  commute_->FlushOutputBuffers();
  if (hooks_.processWindowQueues) hooks_.processWindowQueues();
  RunStageTimers();
}

// Lets no exception escape, so one bad message does not stop the tick's loop. A GameError gives
// Refused, anything else thrown gives Faulted. Changes a handler made before throwing are not
// undone.
Tqe_StageCtrl::RecordOutcome Tqe_StageCtrl::HandleReceivedRecord(std::uint8_t code, std::string_view body) {
  const auto dropped = [&](const std::string& why) {
    // The log gives the body's full size but passes a limit of 64 bytes for its content, so a
    // 300-byte message is reported as 300 bytes with only part shown.
    LogError("message " + std::to_string(code) + " dropped" + why + ", " + std::to_string(body.size()) +
             " bytes: " + LoggableBody(code, body, kLoggedBodyBytes));
  };
  try {
    DispatchServerMessage(code, body);
    return RecordOutcome::Handled;
  } catch (const GameError& e) {
    dropped(std::string(" (") + e.what() + ")");
    return RecordOutcome::Refused;
  } catch (const std::exception& e) {
    dropped(std::string(" (") + e.what() + ")");
  } catch (...) {
    dropped("");
  }
  return RecordOutcome::Faulted;
}

void Tqe_StageCtrl::DispatchServerMessage(std::uint8_t code, std::string_view body) {
  DispatchToHandler(*this, code, body);
}

bool Tqe_StageCtrl::DrawCoversBack(const platform::BackSurface& back) const {
  // Sizes must be equal here, while presenting accepts larger surfaces: at 1024 by 768 the world
  // is still drawn, but a border stays untouched, so the answer is false.
  return stage_ == kStageWorld && PresentFits() && back.width() == kScreenPicWidth &&
         back.height() == kScreenPicHeight;
}

void Tqe_StageCtrl::DrawStage(platform::BackSurface& back) {
  BeginDrawStage();
  switch (stage_) {
    case kStageIntro:
      DrawStagePicture(back, background_.get(), 0, 0);
      // Drawn after the background so that it lies on top of it.
      DrawStagePicture(back, secondIntro_.get(), kSecondIntroX, kSecondIntroY);
      break;
    case kStageLogin:
    case kStageNewRole:
      DrawStagePicture(back, background_.get(), 0, 0);
      break;
    case kStageWorld: {
      StageServices& services = Services();
      // The scene has to be composed before the present reads the screen picture, and the later
      // hook runs once the frame is on the surface, so anything it draws there is not overwritten
      // by the present.
      if (services.drawScene) services.drawScene();
      PresentScreenPicture(back, services.sceneTint ? services.sceneTint() : 0);
      if (services.afterDrawScene) services.afterDrawScene();
      break;
    }
    default:
      break;
  }
}

// LoadBackground, FreeBackground, CreateItemPictureCache, FreeItemPictureCache and the stage
// machine: qe_stage_machine.cpp.

// ConnectAndLogin, SendLogin and OnConnectionClosed: qe_stage_login.cpp.

void Tqe_StageCtrl::CloseSession() {
  // A second call, for instance from an event raised by the disconnect below, returns at once.
  if (closing_) return;
  // Our own close is no lost connection: its disconnect event must not report one.
  closing_ = true;
  commute_->Disconnect();  // also a connect still under way
  const bool destroying = hooks_.destroying && hooks_.destroying();
  const Tqe_GameSet* settings = GameSet();
  // The login survives only if every condition holds; one failure wipes it. The tests stop at the
  // first failure, so the search for an activity to resume does not run when automatic
  // reconnection is off or no account is remembered.
  const bool keepLogin = ResumeInProgress && settings != nullptr && settings->Options[kOptionAutoReconnect] != 0 &&
                         !RememberedAccount.empty() && Services().findActivityToResume &&
                         Services().findActivityToResume() && !CloseRequest && !destroying;
  if (!keepLogin) {
    // The bytes are overwritten before clear(), which resets the length but need not erase the
    // buffer.
    WipeBytes(RememberedAccount.data(), RememberedAccount.size());
    RememberedAccount.clear();
    ForgetSavedPassword();
    WipeCredentials();
  }
  // The window is asked to close even when the login is kept for resuming.
  if (!destroying && hooks_.closeMainWindow) hooks_.closeMainWindow();
}

// Null until creation has finished and again once destruction begins, so callers must check it.
Tqe_StageCtrl* StageCtrl() { return StageCtrlInstance().get(); }

Tqe_StageCtrl& CreateStageCtrl(StageCtrlHooks hooks) {
  // The new controller is fully constructed before it is stored. Code run by its constructor,
  // including the entry into the first stage, therefore cannot reach it through StageCtrl(). A
  // previous controller is destroyed only after that.
  StageCtrlInstance() = std::make_unique<Tqe_StageCtrl>(std::move(hooks));
  return *StageCtrlInstance();
}

// reset() clears the stored pointer before deleting the object, so StageCtrl() already gives null
// while the destructor runs. Calling it with no controller does nothing.
void DestroyStageCtrl() { StageCtrlInstance().reset(); }

}  // namespace xv
