#include <fmt/core.h>

#include "platform/device/stand_ins.h"
#include "platform/text/text.h"
#include "platform/ui/screen.h"

namespace device {
namespace {

// It plays another program, so it covers everything of the game, the busy overlay too.
constexpr int kCanvasOrder = 100'000;
constexpr int kLongestAccount = 32;

}  // namespace

StandIns::StandIns() : canvas_("device", kCanvasOrder) {
  panel_.blocking = true;
  detail_.markup = false;
  account_.text = "player";
  account_.limit = kLongestAccount;
  // account() trims, so a name of nothing but spaces keeps the button off too.
  account_.onChanged = [this] { complete_.interactable = !account().empty(); };
}

void StandIns::Ask(Question question) {
  questions_.push_back(std::move(question));
  if (questions_.size() == 1) ShowQuestion();
}

std::string StandIns::account() const { return text::Trim(account_.text); }

void StandIns::Later(Caller caller, engine::Action action) { due_.emplace_back(caller, std::move(action)); }

void StandIns::BeginFrame() {
  // Emptied before the loop, so an action that calls Later adds to a fresh list and waits for the
  // next frame.
  for (const auto& [caller, action] : std::exchange(due_, {})) {
    if (caller) engine::Guard(action);
  }
}

void StandIns::ShowQuestion() {
  const Question& question = questions_.front();
  const auto textOf = [&question](std::string_view part) {
    // Topic "Google" and part "Title" give "Device_Google_Title". Without a translator the key
    // itself is shown.
    const std::string key = fmt::format("Device_{}_{}", question.topic, part);
    return ui::TheScreen().translate ? ui::TheScreen().translate(key) : key;
  };
  // A question without a callback is a mere notice, and has one button to close it.
  const bool decides = question.onChoice != nullptr;
  title_.text = textOf("Title");
  message_.text = textOf("Message");
  detail_.text = question.detail;
  detail_.SetActive(!question.detail.empty());
  account_.SetActive(question.asksForAccount);
  // The name typed for an earlier question is still there, so the button is set here and not just
  // on a change.
  complete_.interactable = !question.asksForAccount || !account().empty();
  completeLabel_.text = textOf("Complete");
  cancelLabel_.text = decides ? textOf("Cancel") : "";
  failLabel_.text = decides ? textOf("Fail") : "";
  cancel_.SetActive(decides);
  fail_.SetActive(decides);
  panel_.Show();
}

void StandIns::Choose(Choice choice) {
  if (!asking()) return;
  const Question question = std::move(questions_.front());
  questions_.pop_front();
  panel_.Hide();
  // Must come before the callback: a question asked in there shows itself if the queue is empty,
  // and queues up otherwise. The typed account stays in its field, so the callback can still read
  // it.
  if (asking()) ShowQuestion();
  if (question.onChoice) question.onChoice(choice);
}

}  // namespace device
