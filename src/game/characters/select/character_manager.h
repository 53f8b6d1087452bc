/*
 * Gathers the state and widgets of the select scene and wires its buttons to methods. The slot
 * panel and the creation panel share one canvas and both start hidden, and the two name popups
 * hang from that same canvas. On the creation screen the arrow buttons step the hair and head, and
 * the create button opens the nickname popup, whose confirmation runs NicknameOK. Members are
 * initialized in the order of their declaration, so a widget has to stand below the parent it is
 * given.
 */
#pragma once

#include "game/characters/select/character_slot.h"
#include "game/characters/select/family_manager.h"
#include "game/characters/select/new_character.h"
#include "game/shell/login/name_entry.h"
#include "game/shell/widgets/banner.h"
#include "platform/ui/list.h"

namespace backend {
// Named below only by reference, so this declaration is enough and the header needs no backend
// include.
struct Reply;
}

namespace game {

// Held below as a reference, so whoever uses `stand` has to include its header.
class CharacterStand;

// A gender or a class to choose.
class ClassSelectButton : public ui::Button {
 public:
  using Button::Button;

  // The inherited constructors still run these member initializers, so a button builds its own
  // children without a constructor written here.
  ui::Image image{*this, "image"};
  ui::Text label{*this, "label"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
};

// The select scene: the six slots, the creation screen (character_creation.cpp) and deletion
// (character_deletion.cpp).
class CharacterManager : public engine::Manager<CharacterManager> {
 public:
  CharacterManager();

  // Lists the slots, and selects one or opens the creation screen.
  void CharacterExists();
  // A tapped CharacterSlot calls this through `instance()` with its own slotNumber.
  void CharacterSelect(int slotNumber);
  void CharacterViewSet(bool create, int slotNumber);
  void GoToMainScene();

  void CharacterCreate();
  void GenderSelect(int gender);
  void ClassSelect(int num);
  // The four arrow methods differ only in sign and subject: 1 steps forward, -1 steps back, and
  // StepHair and StepHead do the work.
  void NextHair() { StepHair(1); }
  void PrevHair() { StepHair(-1); }
  void NextHead() { StepHead(1); }
  void PrevHead() { StepHead(-1); }
  // Opening and closing merely show and hide the panel. A picked color arrives separately, through
  // the callback of hairColorPicker.
  void HairPickerOpen() { picker_Popup.Show(); }
  void HairPickerClose() { picker_Popup.Hide(); }
  void CancelCreate();
  void NicknameOpen() { nicknamePopup.OpenEmpty(); }
  // Closes the popup and does not touch the create fields here, so the choices made so far stay in
  // them.
  void NicknameCancel() { nicknamePopup.Close(); }
  void NicknameOK();
  bool CheckNickname() const;

  void DeleteOpen();
  void DeleteOK();
  void DeleteCancel() { deletePopup.Close(); }

  // The choices of the creation screen, kept as plain numbers that start at 0.
  int createGender = 0, createClass = 0, createHair = 0, createHead = 0;
  engine::Color defaultHairColor;
  int currentCharacter = 0;
  // A reference, so the constructor must bind it in its initializer list. That happens before the
  // widgets below are built.
  CharacterStand& stand;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void ListSlots();

  void BuildChoices(const json::Value& settings);
  Look ChosenLook() const;
  void StepHair(int step);
  void StepHead(int step);
  void SetHairColor(engine::Color color);
  void DrawStyleTexts();
  // Draws the chosen gender and class, and changes the model behind `veil`.
  void ShowChoice(ui::Panel& veil, float holdSeconds, float clearSeconds);
  // Darkens `veil`, calls `change`, and clears it again.
  void FadeThrough(ui::Panel& veil, float holdSeconds, float clearSeconds, ui::Action change);
  void CompleteAnimations();
  // Receives the character that was sent along with the reply, so the handler need not read the
  // create fields again, which may have changed meanwhile.
  void OnCharacterCreated(const NewCharacter& character, const backend::Reply& reply);

  void RemoveLocally(int slot);

  std::vector<std::string> class_Images;
  engine::Tween _ClassAnimation, _MaterialAnimation, _LoadingAnimation, _LoadingAnimation2;

  ui::Canvas canvas{"characters", 20};
  ui::Canvas noticeCanvas{"notice", 80};
  // Built on noticeCanvas rather than on `canvas`, so noticeCanvas has to be declared before it.
  NoticeAnimation notice{noticeCanvas, "toast"};

  ui::Panel characterSelect{canvas, "select", "select/Select.qml", ui::kHidden};
  // CharacterSlot takes a slot number besides its parent and name, so whoever adds a slot has to
  // supply that number.
  ui::List<CharacterSlot> characterSlots{characterSelect, "slots"};
  ui::Text t_Name{characterSelect, "t_Name"};
  ui::Text t_CombatPower{characterSelect, "t_CombatPower"};
  ui::Button startButton{characterSelect, "start", [this] { GoToMainScene(); }};
  ui::Button deleteButton{characterSelect, "delete", [this] { DeleteOpen(); }};
  // Bound in the constructor after `canvas` and characterSelect exist, the two kinds of widget
  // that a FamilyManager is constructed from.
  FamilyManager& familyManager;

  ui::Panel characterCreate{canvas, "create", "select/Create.qml", ui::kHidden};
  ui::Panel create_loading{characterCreate, "veil", ui::kHidden};
  ui::Button cancelButton{characterCreate, "close", [this] { CancelCreate(); }};
  ui::List<ClassSelectButton> genderSelectButton{characterCreate, "genders"};
  ui::List<ClassSelectButton> classSelectButton{characterCreate, "classes"};
  ui::Panel classDetailTransform{characterCreate, "classDetail"};
  ui::Text t_ClassName{classDetailTransform, "t_ClassName"};
  ui::Text t_ClassDescription{classDetailTransform, "t_ClassDescription"};
  ui::Text t_HairStyle{characterCreate, "t_HairStyle"};
  ui::Button prevHairButton{characterCreate, "prevHair", [this] { PrevHair(); }};
  ui::Button nextHairButton{characterCreate, "nextHair", [this] { NextHair(); }};
  ui::Text t_Head{characterCreate, "t_Head"};
  ui::Button prevHeadButton{characterCreate, "prevHead", [this] { PrevHead(); }};
  ui::Button nextHeadButton{characterCreate, "nextHead", [this] { NextHead(); }};
  ui::Button hairColorButton{characterCreate, "hairColor", [this] { HairPickerOpen(); }};
  ui::Image hairColorImage{hairColorButton, "swatch"};
  ui::Panel picker_Popup{characterCreate, "picker", ui::kHidden};
  // Reports through SetHairColor, so the picker itself does not write to the swatch or to the
  // model.
  ui::ColorPicker hairColorPicker{picker_Popup, "color", [this](ui::Color color) { SetHairColor(color); }};
  ui::Button closePickerButton{picker_Popup, "close", [this] { HairPickerClose(); }};
  ui::Button createButton{characterCreate, "create", [this] { NicknameOpen(); }};

  // A child of the canvas and not of characterCreate, although createButton in that panel opens
  // it. Its two callbacks are the confirm and cancel paths.
  NameEntry nicknamePopup{canvas, "nickname", "select/Nickname.qml", [this] { NicknameOK(); },
                          [this] { NicknameCancel(); }};
  NameEntry deletePopup{canvas, "deletion", "select/Deletion.qml", [this] { DeleteOK(); },
                        [this] { DeleteCancel(); }};
  ui::Text t_DeletePlaceholder{deletePopup, "t_DeletePlaceholder"};
  // Lies beside both panels on the canvas, whereas create_loading is a child of the creation
  // panel.
  ui::Panel loading{canvas, "veil", "select/Veil.qml", ui::kHidden};
};

}  // namespace game
