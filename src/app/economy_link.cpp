// The trade joined to the game: its messages into the dispatcher and the family routers, the
// windows that block it, and the refusal of switched-on items for every item rule.
#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/body_cursor.h"
#include "features/economy/auction.h"
#include "features/economy/back_handle.h"
#include "features/economy/bank.h"
#include "features/economy/convenience_windows.h"
#include "features/economy/escort.h"
#include "features/economy/logistics_lists.h"
#include "features/economy/mail.h"
#include "features/economy/orb_inlay.h"
#include "features/economy/orb_normal_form.h"
#include "features/economy/orb_store.h"
#include "features/economy/player_trade.h"
#include "features/housing/home_layout.h"
#include "features/economy/post_office.h"
#include "features/commands/command_world.h"
#include "features/rooms/vex_com_choose.h"
#include "features/shop/vex_store.h"
#include "features/shop/vex_store_form.h"
#include "features/event_windows/choice_lists.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "features/storage/save_stuff_form.h"
#include "features/travel/ods_cart_manager.h"
#include "messages/service_message.h"
#include "ui/game_clock.h"
#include "windows/qe_item_info_form.h"
#include "messages/event_ports.h"
#include "messages/family_ports.h"
#include "messages/family_common.h"
#include "messages/estate_message.h"
#include "messages/event_message.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/horse_shark_message.h"
#include "messages/resource_zone_message.h"
#include "messages/org_hall_message.h"
#include "features/housing/hall_windows.h"
#include "windows/org_compete_price.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "ui/window_registry.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_study_wugon.h"
#include "windows/qe_item_form.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv::app {
namespace {

constexpr std::uint8_t kLastCartSubCode = 11;

bool PorterHired() {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  return skills != nullptr && skills->PorterMode != 0;
}

}  // namespace

void ConnectEconomyFeature() {
  RegisterTradeHandlers(EstateRouter(), HorseSharkRouter());
  RegisterLogisticsRows(EstateRouter());
  // The numbered quiz question (189/66): its number, the doubled flag and the text to the end.
  ResourceZoneRouter().Register(66, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint16_t number = in.Word();
    const bool doubled = in.Byte() == 1;
    OpenQuizQuestion(number, doubled, in.Rest());
  });
  ResourceZoneRouter().Register(68, [](Tqe_StageCtrl&, std::string_view body) { HandleExchangeResult(body, Role() != nullptr ? Role()->OwnId : 0); });
  ResourceZoneRouter().Register(69, [](Tqe_StageCtrl&, std::string_view body) { HandleBeadMessage(body); });
  TradeLinkSet().practiceOpen = [] {
    const TOds_DrillWugon* practice = DrillWindow();
    return practice != nullptr && practice->Visible;
  };
  TradeLinkSet().practiceWindowExists = [] { return DrillWindow() != nullptr; };
  TradeLinkSet().ownPoints = [] { return Role() != nullptr ? static_cast<std::uint32_t>(Role()->ExchangePoints) : 0u; };
  // Trade messages are dropped while any of these windows exists at all, shown or not.
  TradeLinkSet().studyOpen = [] { return StudyWindow() != nullptr; };
  TradeLinkSet().shopOpen = [] { return StoreForm() != nullptr; };
  TradeLinkSet().craftingOpen = [] { return ComChooseForm2() != nullptr; };
  // The own entertainment chips, as 172/50 sets them.
  TradeLinkSet().ownChips = [] { return Role() != nullptr ? static_cast<std::uint32_t>(Role()->TradeableMoney) : 0u; };
  // The mall: its window in the registry, opened by the catalogue (pages built first) and by the
  // money buttons; the featured items of 172/52.
  RegisterMallWindow();
  Ports().openMall = [] { OpenMallWindow(); };
  // Items shown while the mall is open carry its price lines.
  ItemInfoServices().mallWindowShown = [] {
    const Tqe_GrBasic* mall = WindowInstance(RegisteredWindow::ItemMall);
    return mall != nullptr && mall->Visible;
  };
  EventPortSet().openMall = [] {
    EnsureWindow(RegisteredWindow::ItemMall);
    OpenWindow(RegisteredWindow::ItemMall);
  };
  // The inlay window: its kind in the registry (the mode as the opener's first argument), the
  // strengthening results of 169/210, and the start of a trade refused while it is open.
  RegisterInlayWindow();
  EventRouter().Register(210, HandleStrengthenResult);
  TradeLinkSet().inlayOpen = [] { return OrbInlay() != nullptr && OrbInlay()->Visible; };
  HorseSharkRouter().Register(52, HandleMallFeaturedItems);
  // The bank: its messages, the registry's Bank row that the clerk's talk and the convenience
  // bank open by action number, and its close before a battle (other steps stay with their owners).
  RegisterBankHandlers(OrgHallRouter());
  RegisterHallBidWindows(OrgHallRouter());
  // A hall cabinet's "store" opens the bank's deposit window.
  HallDepositWindowOpener() = [] { BankHandle().ShowDepositWindow(); };
  RegisterBankWindow();
  BattlePortSet().closeWindow = [earlier = BattlePortSet().closeWindow](BattleWindowStep step) {
    if (step == BattleWindowStep::Bank) return TLF_BankHandle::CloseBank();
    if (step == BattleWindowStep::BankStorage) {
      if (TLF_BackHandle* storage = ExistingBackHandle()) storage->Close();
      return;
    }
    if (earlier) earlier(step);
  };
  // Mail: its messages, the registry's mail rows, the mail button's requests and waiting mark.
  RegisterMailHandlers();
  RegisterMailWindows();
  ConnectMailButton();
  Ports().setMailWaiting = [](bool waiting) {
    if (ControlForm() != nullptr && ControlForm()->Bird != nullptr) ControlForm()->Bird->SetMailWaiting(waiting);
  };
  // The escort agency and the post office: their messages, registry rows and result ports.
  RegisterEscort();
  RegisterPostOffice();
  // The refreshable storage: the command menu's row and the answers of 93/1.
  RegisterBackHandle();
  // The auction: its messages, the registry's Auction row, its forced closes and the
  // inventory's pouch look when a pouch comes back from a failed auction.
  RegisterAuctionHandlers();
  RegisterAuctionWindow();
  Ports().closeAuction = [] { return CloseAuctionByForce(); };
  CleanupPorts().auctionOpen = [] { return AuctionWindow() != nullptr; };
  CleanupPorts().closeAuctionForBattle = [] { CloseAuctionByForce(); };
  AuctionLinkSet().pouchReturned = [] {
    if (Tqe_ItemForm* inventory = InventoryForm()) inventory->ChooseLayout();
  };
  // The portable bank, logistics centre and escort agency opened from the bag.
  RegisterConvenienceItemUses();
  ConvenienceLinkSet().moneyLocked = [] { return Services().ownMoneyLocked && Services().ownMoneyLocked(); };
  MallLinkSet().gamePoints = [] { return Services().ownGamePoints ? Services().ownGamePoints() : 0u; };
  ConvenienceLinkSet().inBattle = [] { return BattleExists(); };
  ConvenienceLinkSet().sceneId = [] { return SceneCtrl() != nullptr ? static_cast<int>(SceneCtrl()->MapId) : 0; };
  RoleHookSet().refuseActivatedItem = [](const ItemKey& item) { return RefuseActivatedItem(item.id, item.value, item.sub); };
  // Message 185's cart rows (the sub-code stays in front); the porter's trips are the advanced
  // skills' tick's first step.
  for (std::uint8_t sub = 0; sub <= kLastCartSubCode; ++sub)
    ServiceRouter185().Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) {
      if (TOds_CartManager* carts = CartManager()) carts->HandleCartReply(Bytes(1, static_cast<char>(sub)) + Bytes(body));
    });
  PorterDepositHook() = [](std::uint32_t now) { PorterTrips(now); };
  // The porter: the command menu's hire and cancel read and clear its state; the storage box's
  // "put in" row opens the box's window.
  CommandWorldPortSet().porterActive = PorterHired;
  // The three-turn state is the completed third transformation.
  CommandWorldPortSet().autoStudy = [] { return Role() != nullptr && Role()->ArtRules.ThirdTransformation != 0; };
  // A strengthening request ends the two hammers' effects.
  InlayLinkSet().clearHammerEffects = [] {
    if (Tqe_Role* role = Role()) role->HotKeyItems.HeavenHammer = role->HotKeyItems.GoldHammer = 0;
  };
  // A running player trade keeps the home's furniture shut.
  HomeFurniturePortSet().tradeOpen = [] { return PlayerTrade() != nullptr; };
  // The merchant's hired servant is the holder's servant flag, which the furnace reads too.
  CommandWorldPortSet().servantFlag = []() -> std::uint8_t {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr ? skills->ServantHired : 0;
  };
  CommandWorldPortSet().setServantFlag = [](std::uint8_t flag) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->ServantHired = flag;
  };
  // Once a list has arrived the command opens it instead of asking again.
  CommandWorldPortSet().coinExchangeData = [] { return Role() != nullptr && Role()->SyncInfo.PointExchangeReceived(); };
  CommandWorldPortSet().mallData = [] { return Role() != nullptr && Role()->SyncInfo.MallCatalogueReceived(); };
  CommandWorldPortSet().clearPorter = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->PorterMode = 0;
      skills->PorterClock = 0;
      skills->PorterItems = {};
    }
  };
  // A portal to a map without porters cancels the hired one; the items it carries stay listed.
  SceneEffectPortSet().porterHired = PorterHired;
  SceneEffectPortSet().cancelPorter = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->PorterMode = 0;
      skills->PorterClock = 0;
    }
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendCancelPorter();
  };
  // The title statues of map 2800 show their prize group once the click is done.
  TheNpcHooks().statueClicked = [](Tqe_NPC& npc) {
    const Tqe_ManManager* men = ManManager();
    const auto map = static_cast<std::uint16_t>(men != nullptr && men->OwnMan != nullptr ? men->OwnMan->MapId : 0);
    if (const int group = PrizeGroupOfNpc(map, npc.Id, npc.Number, npc.AlternativeFigure); group != 0) OpenPrizeGroup(group);
  };
  // The migration list marks the server the client is connected to.
  ChoiceListPortSet().currentServerKey = [] { return StageCtrl() != nullptr ? StageCtrl()->ServerHost : Bytes(); };
  ChoiceListPortSet().openStorageBox = [](std::int32_t boxKind) { OpenStorageBox(static_cast<std::uint8_t>(boxKind)); };
  ChoiceListPortSet().createNpcStore = [] { TVex_Store::Create(); };
}

}  // namespace xv::app
