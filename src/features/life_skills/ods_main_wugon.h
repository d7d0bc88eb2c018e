// TOds_MainWugon: the builder window of self-made martial arts, one at a time: the window of each
// mode with its place, background, buttons, list and name editor, shown as the modal window; the
// category and weapon-type steps with their checks, the self-challenge question, the reference
// arts a type offers, the art's name and the hand-over to the light stage; the combined art's
// reference choices exchanged; closed with the creation cancelled unless the light stage took
// over.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class HitObject;
class Tqe_Button;
class Tqe_Editor;
class TOds_WugonPop;

class TOds_MainWugon : public Tqe_Form {
 public:
  // Modes: 1 category, 2 weapon type, 3 settings of an ordinary art, 4 settings of a combined
  // art. The argument: the set number (mode 1), the category (2), the type code (3) or the side
  // (4: 1 initiator, 2 partner).
  static constexpr std::uint8_t kCategoryMode = 1;

  TOds_MainWugon(std::uint8_t mode, std::int32_t argument);
  ~TOds_MainWugon() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Takes the focus and becomes the modal window; mode 4 first takes the two sides' ids (4 bytes
  // each) and their names from the map.
  void ShowBuilder(std::string_view sideIds = {});
  // The list button: the rows pop up at the mode's place.
  void OpenList();

  // The row chosen from the list: mode 1 a category, mode 2 a weapon type (refused with a notice
  // when no art of the type is equipped, the held weapon does not fit, or the type's level is
  // below the set's need), modes 3 and 4 a reference art (below level 60 refused).
  void SelectRow(int row);
  // OK: mode 1 goes on to the weapon types; mode 2 asks the self-challenge question when a
  // reference art of the type exists, else tells so and closes.
  void Confirm();
  // Mode 4's OK: the initiator's name checked, then the reference asked for and sent (0x96 7).
  void ConfirmCombinedReference();
  // The server reports the self-challenge won: an ordinary art goes on to its settings; a
  // combined art keeps its type in the command menu and, the builder hidden, asks for a partner.
  void ChallengeWon();
  // The answer to "请邀请合体技对象": yes arms the partner cursor for the next press in the world;
  // no cancels the creation (0x96 10) and closes the builder.
  void InviteAnswer(bool ok);
  // The partner cursor's press: another character on the map, in no party and with a weapon that
  // fits the type, is invited (0x96 5); the own character ends it silently; anyone else, or a
  // refusal, asks for a partner again.
  void PickPartner(const HitObject* hit);
  // The class of a partner's weapon (Tqe_CommandForm::WeaponClass) fits the type code: 11..15
  // by the type's item category, a fist 0 or 18.
  static bool PartnerWeaponFits(std::uint8_t typeCode, std::uint16_t weaponClass);
  // The create button: mode 3 hands the named art to the light stage; mode 4 does so once both
  // sides' references are confirmed.
  void CreateArt();
  // The light stage takes the art over (kind 1 ordinary, 2 combined) and the builder closes.
  void HandOverToLightStage(std::uint8_t kind, std::uint8_t typeCode, const Bytes& name);
  // The other side's reference choice: its art id, and the art's name when more bytes follow.
  void PartnerChose(std::string_view body);
  // The name in the editor, its blanks squeezed out.
  Bytes SqueezedName() const;
  // The own learned arts that may serve as reference for the type: every fitting one listed
  // (list mode), or whether one of level 60 or more exists.
  bool ListReferenceArts(bool listMode, std::uint8_t typeCode);

  // The name holds a dirty word (not checked on game servers 201..400), a forbidden double-byte
  // code, a blank or a NUL.
  static bool IsBadArtName(std::string_view gbkName, std::int32_t serverId);
  // Arts that can never be a reference: fifteen ids, ids above 10000, catalogue classes 1 and 4
  // and catalogue kind 1.
  static bool IsReferableArt(std::uint16_t artId);
  // The held weapon (0 none) fits the weapon type's code: fists take none or an id of 18xxx.
  static bool WeaponFitsType(std::uint8_t typeCode, std::uint16_t heldWeapon);
  // 60, 80, 100 for the first, second and third self-made art.
  static int LevelNeeded(int set);

  std::uint8_t Mode = 0;
  std::int32_t Argument = 0;
  // The list's rows, and for modes 3 and 4 the reference arts they stand for.
  std::vector<Bytes> Rows;
  std::vector<std::uint16_t> ReferenceIds, ReferenceLevels;
  Bytes ChosenText;
  std::uint8_t Selection = 0;  // mode 1 the row, mode 2 the type code
  std::uint16_t ChosenArtId = 0, ChosenArtLevel = 0;
  std::int32_t TypeLevel = 0;  // the chosen type's level
  std::uint8_t Confirmed = 0;   // the reference choice was sent
  std::uint8_t LightStage = 0;  // the light stage took over: closing cancels nothing
  // Mode 4: the two sides' ids and names, the other side's reference and the art's name.
  std::array<std::uint32_t, 2> SideIds{};
  std::array<Bytes, 2> SideNames;
  std::uint16_t PartnerArtId = 0;
  Bytes PartnerArtName, ArtName;

  std::unique_ptr<TOds_WugonPop> List;
  Tqe_Editor* NameEditor = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* CreateButton = nullptr;
  Tqe_Button* ListButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t LabelBar = -1, GreyOk = -1, GreyCreate = -1;
};

// The one builder: a new one replaces the one before and joins the window manager's windows;
// closing releases the modal state, removes the window and frees it after the frame.
TOds_MainWugon* SelfMadeArtBuilder();
TOds_MainWugon& CreateSelfMadeArtBuilder(std::uint8_t mode, std::int32_t argument);
void CloseSelfMadeArtBuilder();
// Asks again for the combined art's partner ("请邀请合体技对象"), as when the partner cursor's pick
// is cancelled; the builder of the moment takes the answer.
void AskForCombinedArtPartner();

}  // namespace xv
