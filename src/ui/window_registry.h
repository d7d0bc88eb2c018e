// Windows of the layers above that the toolkit opens by rule (the arena NPCs' windows): each
// layer registers how to make and how to open its window; the registry keeps the one instance
// of each, registered with the window manager while it lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/qe_gr_basic.h"

namespace xv {

enum class RegisteredWindow : std::uint8_t {
  CrossServerBattle,       // TRov_WCGForm
  CrossServerPartySelect,  // TRov_WCGSelParty
  CrossServerHistory,      // TRov_WCGHistoryForm
  OptionPop5,              // Trov_Pop_5
  // The windows and service objects the NPC services open (each feature registers its own).
  StudyArts,               // TOds_StudyWugon
  PostOffice,              // TLF_PostOfficeHandle
  Escort,                  // TLF_BodyGaurdHandle
  Bank,                    // TLF_BankHandle
  Billboard,               // TOds_billboard
  Bounty,                  // TLF_PrizeHunterHandle
  SkillDeletion,           // TLF_DelSKillForm
  Mercenary,               // Tny_MercenaryForm
  Lottery,                 // TLF_LotteryHandle
  JailList,                // Tny_PureListForm
  ZoneStoreRes,            // TVex_ZoneStoreResForm
  ShipyardMenu,            // TOds_MainSelForm
  NpcTournament,           // Trov_NpcRaceForm
  SelectNumber,            // TB_SelectNumForm
  NumberGift,              // TB_Num_Gift_Form
  DeleteRoleConfirm,       // Tqe_DeleteRoleForm
  FactionRace,             // Tqe_FactionRaceForm
  EminentSelectNpc,        // TEminentFight_SelectNpc
  SharkMenu,               // TOrb_SharkMenu
  SharkRace,               // TOrb_SharkRaceMenu
  ItemMall,                // TOrb_store
  Inlay,                   // TOrb_Inlay
  StrongBox,               // Tmir_ApplyStrongBox
  DotaStore,               // TRov_DotaStore
  SlotPrizeChoice,         // TRov_Laba_Select2
  AdvancedRepair,          // Tmir_HighLevelSkillRepair
  LogoutStudy,             // TOrb_LogoutStudy
  GameBoard,               // Tmir_Game_BoardForm
  PetLifeSkill,            // Tmir_SelSkillForm
  SlotMachine,             // TOds_Laba
  CartTicket,              // TOds_CartTicket
  CartSchedule,            // TOds_CartSchedule
  FamousBuyItem,           // Trov_Famous_BuyItem
  FamousSelectNpc,         // Trov_FamousSelNpc
  ZodiacChoice,            // TOrb_SelBallForm
  // Opened by the command menu; their features register them.
  Auction,                 // TLF_SellsMainForm
  MailList,                // TVex_ListMailForm
  MailEditor,              // TVex_EditMailForm
  Assistant,               // TForm3
  GameRoom,                // TOds_Casino
  GameRoomMenu,            // TOds_CasinoMenu
  Barbecue,                // TOds_Barbecue
  RefreshableStorage,      // TLF_BackHandle
  ExchangePoint,           // Trov_ExchangePoint
  ReadWish,                // Tmir_ReadWishMsg
  EditWish,                // Tmir_EditWishMsg
  WugonRace,               // Tqe_WugonRaceForm
  WugonHistory,            // Tqe_WugonHistoryForm
  FactionHistory,          // Tqe_FactionHistoryForm
  // The quiz, clan battle, holy-beast and zone windows of the event windows' feature.
  QuizQuestion,            // Trov_StitchQA
  QuizScore,               // Trov_Inquire_QA
  QuizExchange,            // Trov_QA_Exchange
  FamousMatchChoice,       // Trov_SelFamousFight_Num
  FamousMatchList,         // Trov_RankPop
  FamousFight,             // Trov_FamousFight
  HolyBeast,               // Trov_NewHoly
  HolyBeastFeed,           // Trov_HolyGrowItem
  FeedingUnit,             // TInputEditForm
  ProfessionPath,          // Trov_SelectJob_Pop
  ZoneServices,            // Trov_ZoneCompound_Pop
  ZoneCompound,            // Trov_ZoneCompound
  // The system menu's and command menu's dialogs of the screens.
  OptionSwitches,          // Tqe_SpecialForm
  ChannelSwitches,         // Tqe_ChannelForm
  InnerForce,              // Tqe_InpowerForm
  ChangePassword,          // Tqe_ChgPasswdForm
  RechargeChoice,          // Tqe_SelectRechargeForm
  PointCard,               // Tqe_UsePointCardForm
  PhoneRecharge,           // Tqe_PhoneRechargeForm
  MonthCard,               // Tqe_MonthCardForm
  PlayerGuide,             // Tqe_NewInfoForm
  CardEntry,               // Tqe_SaveMonthCardForm
  CardGift,                // Tqe_ShoesOrDrug
  CardRecipient,           // Tqe_MonthCardForm2
  RealName,                // Tqe_MonthCardForm3
  ChannelHotKey,           // TOds_ChannelHotKey
  NoteColours,             // TOds_SetNoteColor
  ColourPicker,            // TOds_SelectColor
  // The castration warning of the command menu's self-castration.
  CastrateInfo,            // Tmir_CastrateInfo
  // The treasure box opened from its item.
  TreasureBox,             // Tmir_JewelBox
  // The tournament sign-up's result.
  SignUpResult,            // Tqe_JoinRaceForm
  kCount
};

struct RegisteredWindowKind {
  std::function<std::unique_ptr<Tqe_GrBasic>()> make;
  // Opens the window with the opener's two arguments.
  std::function<void(Tqe_GrBasic& window, std::int32_t a, std::int32_t b)> open;
};

void RegisterWindowKind(RegisteredWindow which, RegisteredWindowKind kind);
// A kind whose window keeps its own instance elsewhere: the registry's window is a door without
// a face, and opening it opens the real window with the opener's two arguments.
void RegisterWindowDoor(RegisteredWindow which, std::function<void(std::int32_t a, std::int32_t b)> open);
// The instance, or null while none was made (or when another layer made it and set it here).
Tqe_GrBasic* WindowInstance(RegisteredWindow which);
bool WindowKindRegistered(RegisteredWindow which);
// For windows the layers above make themselves: the registry takes the instance over.
void SetWindowInstance(RegisteredWindow which, std::unique_ptr<Tqe_GrBasic> window);
// Takes the instance out of the registry and the window manager for its owner to free; null
// while none exists.
std::unique_ptr<Tqe_GrBasic> TakeWindowInstance(RegisteredWindow which);
// Makes the window when it does not exist and adds it as a top-level window; null without a
// maker.
Tqe_GrBasic* EnsureWindow(RegisteredWindow which);
// The kind's open operation on the existing window (nothing without one).
void OpenWindow(RegisteredWindow which, std::int32_t a = 0, std::int32_t b = 0);
// Frees every instance (taken out of the window manager first) and forgets the kinds.
void ClearRegisteredWindows();

}  // namespace xv
