#pragma once

#include <string>
#include <vector>

#include "game/progression/mail/local_posts.h"
#include "platform/engine/object.h"

namespace game {

// The mailbox: the server's admin and rank mail, and the character's local reward mail.
class PostManager : public engine::Manager<PostManager> {
 public:
  PostManager();
  ~PostManager() override;

  // Rewards that the game grants itself (events, paid products) wait here as local mail. One mail holds one
  // item; the content is shown as it is, with "/" and "_" as blanks. Saved at once.
  void AddLocalPost(const std::string& content, int itemCode, int itemCount);
  // Adds without saving; a run of these ends with one `LocalPostSync`, which saves them together.
  void AddLocalPostTransaction(const std::string& content, int itemCode, int itemCount);
  void LocalPostSync();

  // Rebuilds every tab; `loading` shows the busy overlay until the server's lists are in.
  void GetPosts(bool loading);
  // Writes the local rows that are left.
  void SaveLocalPost();

  // The stored text, as held in memory.
  std::string s_localPosts;
  // The local mail, oldest first.
  std::vector<LocalPostRecord> localPosts;

 private:
  void OnCreated() override;
};

}  // namespace game
