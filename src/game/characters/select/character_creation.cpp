/*
 * Runs the creation of a character, from picking gender, class, hair and head to storing the
 * result. The picks live in createGender, createClass, createHair, createHead and the tint of
 * hairColorImage, and ChosenLook gathers them for both the preview and the new character. Changes
 * of gender or class go through ShowChoice, which swaps the model behind a veil. NicknameOK sends
 * the character to the server, and local files are written once the server has accepted it.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/select/character_manager.h"
#include "game/characters/select/character_stand.h"
#include "game/save/debug.h"
#include "game/save/server_tables.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/login/name_rule.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"

// The creation screen of the select scene.
namespace game {
namespace {

constexpr float kDarkenSeconds = 0.15f;
constexpr float kHoldSeconds = 0.2f, kClearSeconds = 0.15f;
constexpr float kOpeningHoldSeconds = 0.15f, kOpeningClearSeconds = 0.5f;
constexpr float kDetailDelay = 0.5f, kDetailSlideSeconds = 0.3f, kDetailFadeSeconds = 0.5f;
constexpr float kDetailSlide = 150;

// Adding count keeps a step back from going negative: index 0, step -1 and count 5 give 4, while
// index 4 and step 1 give 0. The count must be above zero and a step back no longer than the
// count.
int Stepped(int index, int step, int count) { return (index + step + count) % count; }

void MarkChosen(const ui::List<ClassSelectButton>& buttons, int chosen) {
  for (int index = 0; index < buttons.size(); ++index) buttons[index].selectFrame.SetActive(index == chosen);
}

// Fills gaps first: with slots 0 and 2 taken, the new character goes to 1.
int LowestFreeSlot() {
  int slot = 0;
  while (DataManager::instance().SlotExists(slot)) ++slot;
  return slot;
}

}  // namespace

// A button's position is its code. class_Images must hold a picture for each PlayerClass, as at()
// throws on a missing one.
void CharacterManager::BuildChoices(const json::Value& settings) {
  defaultHairColor = engine::Color::Parse(settings["defaultHairColor"].AsText());
  class_Images = settings["class_Images"].AsTexts();
  for (int code = 0; code < kMemberCount<PlayerClass>; ++code) {
    ClassSelectButton& button = classSelectButton.Add([this, code] { ClassSelect(code); });
    button.image.picture = class_Images.at(code);
    button.label.text = Localize(NameOf(PlayerClass{code}));
  }
  for (const json::Value& gender : settings["genders"].items()) {
    // The size is read before the button is added, so the first gender gets code 0.
    ClassSelectButton& button =
        genderSelectButton.Add([this, code = genderSelectButton.size()] { GenderSelect(code); });
    button.image.picture = gender["icon"].AsText();
    button.label.text = Localize(gender["slug"].AsText());
  }
}

void CharacterManager::CharacterCreate() {
  createGender = createClass = createHair = createHead = 0;
  hairColorImage.tint = hairColorPicker.color = defaultHairColor;
  DrawStyleTexts();
  ShowChoice(loading, kOpeningHoldSeconds, kOpeningClearSeconds);
  // Hidden after ShowChoice, because that call completes the previous class animation, whose
  // sequence shows this very button. ClassSelect keeps the same order.
  createButton.Hide();
  characterSelect.Hide();
  characterCreate.Show();
}

// Hair and head keep their indices when the gender changes.
void CharacterManager::GenderSelect(int gender) {
  createGender = gender;
  ShowChoice(create_loading, kHoldSeconds, kClearSeconds);
}

void CharacterManager::ClassSelect(int num) {
  if (num == createClass) return;
  createClass = num;
  ShowChoice(create_loading, kHoldSeconds, kClearSeconds);
  createButton.Hide();
}

// The marks and texts change at once, but the model changes when the veil is fully dark. The
// detail panel starts transparent and 150 units aside; after 0.5 s the create button appears and
// the panel slides for 0.3 s and fades in for 0.5 s, so it is settled after 1 s.
void CharacterManager::ShowChoice(ui::Panel& veil, float holdSeconds, float clearSeconds) {
  FadeThrough(veil, holdSeconds, clearSeconds, [this] {
    HairPickerClose();
    CharacterViewSet(true, currentCharacter);
  });
  MarkChosen(genderSelectButton, createGender);
  MarkChosen(classSelectButton, createClass);
  t_ClassName.text = Localize(NameOf(PlayerClass{createClass}));
  t_ClassDescription.text = Localize(fmt::format("CharacterSelect_Class{}", createClass));

  ui::Panel& detail = classDetailTransform;
  detail.offset = {-kDetailSlide, 0};
  detail.alpha = 0;
  _ClassAnimation = Sequence()
                        .ThenWait(kDetailDelay)
                        .ThenCall([this] { createButton.Show(); })
                        .Then(To(detail.offset, {0, 0}, kDetailSlideSeconds));
  _MaterialAnimation = To(detail.alpha, 1, kDetailFadeSeconds).Delay(kDetailDelay);
}

void CharacterManager::FadeThrough(ui::Panel& veil, float holdSeconds, float clearSeconds,
                                   ui::Action change) {
  CompleteAnimations();
  veil.alpha = 0;
  veil.Show();
  _LoadingAnimation = To(veil.alpha, 1, kDarkenSeconds).OnComplete([=, this, &veil] {
    change();
    // Cancelling with an empty current slot leads here: CharacterSelect falls back to
    // CharacterCreate, whose own fade then uses the same veil.
    if (_LoadingAnimation) return;  // The change has begun a fade of its own.
    _LoadingAnimation2 =
        To(veil.alpha, 0, clearSeconds).Delay(holdSeconds).OnComplete([&veil] { veil.Hide(); });
  });
}

// The darkening must be completed before the clearing, since the end of the first is what starts
// the second.
void CharacterManager::CompleteAnimations() {
  _ClassAnimation.Complete();
  _MaterialAnimation.Complete();
  _LoadingAnimation.Complete();
  _LoadingAnimation2.Complete();
}

void CharacterManager::CancelCreate() {
  // Ignores the cancel while the opening or an earlier cancel still has the veil up.
  if (loading.active()) return;
  FadeThrough(loading, kHoldSeconds, kClearSeconds, [this] {
    HairPickerClose();
    CharacterSelect(currentCharacter);
  });
}

Look CharacterManager::ChosenLook() const {
  return {.gender = createGender,
          .playerClass = createClass,
          .hairCode = createHair,
          .hairColor = hairColorImage.tint,
          .headCode = createHead};
}

void CharacterManager::StepHair(int step) {
  createHair = Stepped(createHair, step, stand.playerView.HairCount());
  DrawStyleTexts();
  // While the veil darkens the model is left alone; the change at its end draws ChosenLook, which
  // already holds the new index. StepHead does the same.
  if (!_LoadingAnimation) stand.playerView.HairChange(createGender, createHair);
}

void CharacterManager::StepHead(int step) {
  createHead = Stepped(createHead, step, stand.playerView.HeadCount());
  DrawStyleTexts();
  if (!_LoadingAnimation) stand.playerView.HeadChange(createGender, createHead);
}

// The tint is also what ChosenLook reads, so the colour is made opaque before it is kept.
void CharacterManager::SetHairColor(engine::Color color) {
  hairColorImage.tint = color.WithAlpha(1);
  stand.playerView.SetHairColor(hairColorImage.tint);
}

// Indices count from 0, the shown numbers from 1.
void CharacterManager::DrawStyleTexts() {
  t_HairStyle.text = fmt::format("{} {}", Localize("CharacterSelect_1"), createHair + 1);
  t_Head.text = fmt::format("{} {}", Localize("CharacterSelect_2"), createHead + 1);
}

bool CharacterManager::CheckNickname() const { return IsValidName(nicknamePopup.input.text); }

void CharacterManager::NicknameOK() {
  const std::string& name = nicknamePopup.input.text;
  if (!CheckNickname()) return Toast("CharacterSelect_12");
  if (std::ranges::count(DataManager::instance().characters, name, &DataManager::Character_Info::name) > 0) {
    return Toast("CharacterSelect_11");
  }
  LoadingManager::instance().Loading_On();
  const NewCharacter character{.slot = LowestFreeSlot(), .nickname = name, .look = ChosenLook()};
  // bind_front stores its own copy of the character, so the reply can use it after this method has
  // returned.
  backend::Client::instance().Enqueue(
      backend::WriteTransaction(character.ToTransaction()), this,
      std::bind_front(&CharacterManager::OnCharacterCreated, this, character));
}

void CharacterManager::OnCharacterCreated(const NewCharacter& character, const backend::Reply& reply) {
  LoadingManager::instance().Loading_Off();
  DataManager& data = DataManager::instance();
  // On failure nothing has been saved locally and the name pop-up stays open.
  if (!reply.IsSuccess()) {
    Debug::Log(reply.ToString());
    Debug::Log("캐릭터를 생성하는 중 문제가 발생했습니다");
    Toast("CharacterSelect_CreateFailed");
    return data.ErrorCodeCheck(reply);
  }
  // The row ids are kept so that the rows can be found again, for example when DeletionOf removes
  // the character.
  for (const auto& [table, rowId] : backend::InsertedRowIds(reply)) {
    const bool isFamily = table == kFamilyTable;
    storage::Save(isFamily ? data.familySaveFile : data.SlotPath(character.slot, SlotFile::Character),
                  kRowIdKey, rowId);
  }
  // Saved before ListSlots, which reloads the summaries that CharacterSelect then shows.
  character.Save();
  ListSlots();
  HairPickerClose();
  nicknamePopup.Close();
  CharacterSelect(character.slot);
  Toast("CharacterSelect_9");
}

}  // namespace game
