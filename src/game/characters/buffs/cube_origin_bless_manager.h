#pragma once

#include <string_view>

#include "platform/engine/object.h"

namespace game {

class PopupController_Blur;

// The two paid blessings, each of which raises experience within its band of levels.
class CubeOriginBlessManager : public engine::Manager<CubeOriginBlessManager> {
 public:
  static constexpr std::string_view kFirstProduct = "cubeoriginbless", kSecondProduct = "cubeoriginbless_2";

  CubeOriginBlessManager();
  ~CubeOriginBlessManager() override;

  // Shows the offer's or the blessing's icon, and opens an offer that has never been shown. Only what the
  // store lists is offered.
  void IconRefresh();
  void Open();
  // Closes whichever offer is open.
  void CloseOffer();
  void InfomationOpen() {}
  // For the store: once its products are known, and when one of the two has been paid for.
  void PriceRefresh();
  void Grant(std::string_view key);
  void Purchase(std::string_view key);

  // Whether the blessing is owned and the character has not outgrown it.
  bool FirstApplies() const;
  bool SecondApplies() const;

  // Owned.
  bool cubeOriginBless = false, cubeOriginBless2 = false;

 private:
  struct Offer;
  struct Widgets;

  void OnCreated() override;
  void OnFirstFrame() override { IconRefresh(); }

  std::unique_ptr<Widgets> widgets_;
};

}  // namespace game
