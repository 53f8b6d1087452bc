/*
 * Fills the widgets of the mailbox's rows from their plain fields. The owner sets the fields and
 * then calls Set; a tap on the claim button hands the row to PostManager, which does the paying.
 */
#include "game/progression/mail/post.h"

#include "game/progression/mail/post_manager.h"
#include "game/shell/localization/localize.h"

namespace game {

Post::Post(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  // The slots start hidden and Set shows those it fills, so a mail with two items shows two.
  for (EtcItemSlot& slot : rewards) slot.Hide();
  t_Content.markup = false;
  t_Sender.markup = false;
}

void Post::Set() {
  t_Content.text = content;
  // Stops at the shorter of the two: seven items fill five slots.
  for (int i = 0; i < std::ssize(postItems) && i < rewards.size(); ++i) {
    rewards[i].Set(postItems[i].itemCode, postItems[i].itemCount);
    rewards[i].Show();
  }
  if (!sender.empty()) {
    t_Sender.text = sender;
    t_Sender.Show();
  }
  t_Time.text = PostTimeText(useDate, engine::UtcMilliseconds());
}

void Post::RewardButton() { PostManager::instance().Claim(*this); }

Message::Message(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  t_Title.markup = false;
  t_Content.markup = false;
}

void Message::Set() {
  t_Title.text = title;
  t_Content.text = content;
}

std::string PostTimeText(std::string_view useDate, std::int64_t nowUtcMilliseconds) {
  if (useDate.empty()) return Localize("Post_3");
  const std::optional<text::DateTime> end = text::DateTime::TryParse(useDate);
  // A date that cannot be read leaves the line blank.
  if (!end) return {};
  const text::TimeSpan left = text::TimeSpan::FromMilliseconds(end->UnixMilliseconds() - nowUtcMilliseconds);
  // 49 hours left shows 2 days, 90 minutes shows 1 hour, and 59 minutes falls through to the
  // minutes.
  if (left.Days() >= 1) return Localize("Post_0", left.Days());
  if (left.TotalHours() >= 1) return Localize("Post_1", left.Hours());
  // All the minutes, also when the device's clock has run past the end.
  return Localize("Post_2", static_cast<int>(left.TotalMinutes()));
}

}  // namespace game
