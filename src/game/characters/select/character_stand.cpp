/*
 * Builds a model with its animator and a camera, and poses them for a given look. ShowSaved and
 * ShowNew both go through Pose, which chooses the animation, turns and dresses the model and
 * places the camera. ShowNew then adds the starter clothes on top.
 */
#include "game/characters/select/character_stand.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"

namespace game {
namespace {

struct ClassPose {
  const char* controller;
  float yaw;
};
// Indexed by the look's playerClass, so the rows must keep the order of PlayerClass.
constexpr std::array<ClassPose, kMemberCount<PlayerClass>> kPoses = {
    {{"hero_warrior", 73}, {"hero_assassin", 73}, {"hero_magician", 62}, {"hero_hunter", 62}}};
// The equipment rows of a top, pants, gloves and shoes.
constexpr std::array kStarterClothes = {138, 222, 194, 166};

// The camera's offsets count from a point this far before the model, which brings all of it into the picture.
const engine::Vec3 kCameraAnchor{3.7f, -0.35f, 0};
const engine::Vec3 kCameraRotation{-1.5f, -90, 0};
constexpr float kCameraDistance = 1.3f;
constexpr float kMaleHeight = 1.25f, kFemaleHeight = 1.22f;

}  // namespace

// The animator is added to the model's object, so playerView has to be initialized, and therefore
// declared, before `anim`. The camera starts at the male height until a look is posed.
CharacterStand::CharacterStand()
    : playerView(object().AddChildWith<CharacterSkinController>("Model")),
      anim(playerView.object().Add<engine::Animator>()),
      cameraController(object().AddChildWith<engine::Camera>("Camera").object().Add<CameraController>()) {
  engine::Object& anchor = object().AddChild("CameraAnchor");
  anchor.localPosition = kCameraAnchor;
  cameraController.target = anchor;
  cameraController.followRotation = kCameraRotation;
  cameraController.object().SetRotation(engine::Euler(kCameraRotation));
  cameraController.DirectSetPosition(kCameraDistance, kMaleHeight, 0);
}

void CharacterStand::ShowSaved(const Look& look) { Pose(look, "select", 0); }

// The clothes go on after Pose, because Pose dresses the model from the look and these pieces are
// meant to lie over that.
void CharacterStand::ShowNew(const Look& look) {
  Pose(look, "create", -0.05f);
  for (const int code : kStarterClothes) {
    // `at` throws if the table lacks one of the starter codes, so those four rows have to exist in
    // the item table.
    const Item_info& row = ItemDB::instance().items_info.at(code);
    playerView.LookChange(false, look.gender, Code(row.part), code, row.lookDetailCode);
  }
}

// A class index outside kPoses throws before anything on the stand has changed.
void CharacterStand::Pose(const Look& look, std::string_view pose, float cameraDepth) {
  const ClassPose& ofClass = kPoses.at(look.playerClass);
  // Joins the class and the pose: "hero_warrior" and "select" give "hero_warrior_select", so both
  // variants of a controller must exist under such names.
  anim.SetController(fmt::format("{}_{}", ofClass.controller, pose));
  playerView.object().localRotation = engine::Euler({0, ofClass.yaw, 0});
  playerView.Dress(look);
  // Gender 0 gets the height 1.25 and any other value 1.22.
  cameraController.DirectSetPosition(kCameraDistance, look.gender == 0 ? kMaleHeight : kFemaleHeight,
                                     cameraDepth);
}

}  // namespace game
