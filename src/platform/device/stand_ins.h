#pragma once

#include <deque>

#include "platform/device/services.h"
#include "platform/ui/controls.h"

namespace device {

// What the stand-ins for other companies' services share. Where the real service would put its own screen
// over the game, they open one dialog that says it is a stand-in, and the player or a test picks the outcome:
// "standIn/complete", "standIn/cancel" or "standIn/fail". A sign-in also has the input "standIn/account"; the
// same name always gives the same account.
class StandIns : public engine::Service {
 public:
  enum class Choice { Complete, Cancel, Fail };
  struct Question {
    // The text keys are "Device_<topic>_Title", and likewise "_Message", "_Complete", "_Cancel" and "_Fail".
    std::string topic;
    std::string detail;
    bool asksForAccount = false;
    // With nothing to decide, the dialog only has "standIn/complete".
    std::function<void(Choice)> onChoice;
  };

  static StandIns& instance() { return engine::Use<StandIns>(); }
  StandIns();

  // Switch one off to see the game do without it.
  struct Availability {
    bool appleSignIn = true;
    bool catalog = true;
    bool primaryAds = true;
    bool fallbackAds = true;
    bool push = true;
    bool inquiry = true;
  } available;

  // What the services without an outcome were given.
  std::string offerWallMediaId;
  std::vector<Attribution::Revenue> revenues;
  std::optional<SupportViews::Portal> portal;

  // One question is shown at a time, and the others wait.
  void Ask(Question question);
  bool asking() const { return !questions_.empty(); }
  // The name in the input of a sign-in.
  std::string account() const;
  // Runs `action` at the start of the next frame, if the caller still exists.
  void Later(Caller caller, engine::Action action);
  bool answering() const { return !due_.empty(); }

 private:
  void BeginFrame() override;
  // A purchase that completed after its scene had gone would never be granted.
  bool HoldsScene() const override { return asking() || answering(); }
  void ShowQuestion();
  void Choose(Choice choice);

  std::deque<Question> questions_;
  std::vector<std::pair<Caller, engine::Action>> due_;

  ui::Canvas canvas_;
  ui::Panel panel_{canvas_, "standIn", "device/StandInDialog.qml", ui::kHidden};
  ui::Text title_{panel_, "title"};
  ui::Text message_{panel_, "message"};
  ui::Text detail_{panel_, "detail"};
  ui::Input account_{panel_, "account"};
  ui::Button complete_{panel_, "complete", [this] { Choose(Choice::Complete); }};
  ui::Button cancel_{panel_, "cancel", [this] { Choose(Choice::Cancel); }};
  ui::Button fail_{panel_, "fail", [this] { Choose(Choice::Fail); }};
  ui::Text completeLabel_{complete_, "label"};
  ui::Text cancelLabel_{cancel_, "label"};
  ui::Text failLabel_{fail_, "label"};
};

void ProvideStandIns(engine::App& app, const std::string& dataFolder);

}  // namespace device
