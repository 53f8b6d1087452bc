#pragma once

#include "game/inventory/reveal/box_item.h"
#include "game/shell/widgets/popup.h"
#include "platform/ui/list.h"

namespace game {

// A pop-up that names a source and turns up its tiles one after the other. Its owner calls `Clear`, fills the
// header and `box_Items`, and calls `Play`. The back key does not close it.
class RewardReveal : public ui::Panel {
 public:
  // The slugs are the line under the header, during the reveal and after it. `close` is a tap beside the
  // tiles.
  RewardReveal(std::string name, std::string revealingSlug, std::string revealedSlug, ui::Action close);

  // Ends whatever it was showing, at once.
  void Clear();
  void SetHeader(int grade, std::string icon, std::string title);
  void Play(std::string_view sound);
  // Skips the rest of a running reveal, or else fades out. True when that began the fade.
  bool Close();

  bool animationing = false;
  bool closing = false;
  ui::List<Box_Item> box_Items{*this, "items"};

 private:
  void OnEffect();
  void OffEffect() { topBarEffect.Hide(); }
  void ShowTiles(int first, int count);
  void Finish();
  engine::Routine Reveal();

  std::string revealingSlug_, revealedSlug_;
  engine::RoutineHandle anim;

  BlurController blur{*this, "background"};
  ui::Button close_;
  // All that fades in and out.
  ui::Panel material{*this, "popup"};
  // The icon of the header, with the light behind it.
  ui::Panel emblem{*this, "emblem"};
  ui::Image topBarEffect{*this, "topBarEffect", ui::kHidden};
  ui::Image boxBackground{*this, "boxBackground"};
  ui::Image box_Icon{*this, "box_Icon"};
  ui::Text t_Box_Name{*this, "t_Box_Name"};
  ui::Text t_Descript{*this, "t_Descript"};
};

}  // namespace game
