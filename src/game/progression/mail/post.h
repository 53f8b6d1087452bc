#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/inventory/etc_item_slot.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// One row of the mailbox: a local reward mail, or a mail of the server.
class Post : public ui::Panel {
 public:
  struct PostItem {
    int itemCode = 0;
    int itemCount = 0;
    std::string itemName;
  };
  // The item widgets of a row. A mail with more items shows the first of them, and its claim pays all.
  static constexpr int kRewardWidgets = 5;

  Post(ui::Widget& parent, std::string name);

  // Draws what the fields say.
  void Set();
  void RewardButton();

  bool local = false;
  bool user = false;
  // Of server mail: admin 0, rank 2.
  int postType = 0;
  std::string indate;
  std::string sender;
  // Shown as it is.
  std::string content;
  // When server mail expires; empty for local mail, which does not.
  std::string useDate;
  std::vector<PostItem> postItems;

  ui::List<EtcItemSlot> rewards{*this, "rewards", kRewardWidgets};
  ui::Text t_Sender{*this, "t_Sender", ui::kHidden};
  ui::Text t_Content{*this, "t_Content"};
  ui::Text t_Time{*this, "t_Time"};
  ui::Button rewardButton{*this, "claim", [this] { RewardButton(); }};
};

// A message row. Nothing sends messages yet, so no row is ever made.
class Message : public ui::Panel {
 public:
  Message(ui::Widget& parent, std::string name);

  void Set();

  std::string title;
  std::string content;
  std::string itemName;
  ui::Text t_Title{*this, "t_Title"};
  ui::Text t_Content{*this, "t_Content"};
  ui::Button removeButton{*this, "remove", [] {}};
};

// The time line of a row: whole days, hours or minutes until `useDate`, or that it does not expire.
std::string PostTimeText(std::string_view useDate, std::int64_t nowUtcMilliseconds);

}  // namespace game
