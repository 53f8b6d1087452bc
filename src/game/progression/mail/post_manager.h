#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/inventory/materials.h"
#include "game/save/kept_entries.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace backend {
struct Reply;
}

namespace game {

class Post;

// The mailbox: the server's admin and rank mail, and the character's local reward mail.
class PostManager : public engine::Manager<PostManager> {
 public:
  // Server mail types.
  static constexpr int kAdmin = 0, kUser = 1, kRank = 2;
  // Asked for at a time; the window never asks for more.
  static constexpr int kListLimit = 100;

  PostManager();
  ~PostManager() override;

  // Rewards that the game grants itself (events, paid products) wait here as local mail. One mail holds one
  // item; the content is shown as it is, with "/" and "_" as blanks. Saved at once.
  void AddLocalPost(const std::string& content, int itemCode, int itemCount);
  // Adds without saving; a run of these ends with one `LocalPostSync`, which saves them together.
  void AddLocalPostTransaction(const std::string& content, int itemCode, int itemCount);
  void LocalPostSync();

  void Open();
  void Close();
  // Rebuilds every tab; `loading` shows the busy overlay until a list of the server is in.
  void GetPosts(bool loading);
  // Writes the local rows that are left.
  void SaveLocalPost();
  // Receive-all of a server tab: 0 the admin mail, any other value the rank mail.
  void AllReward(int postType);
  void LocalAllReward();
  void MainAlertRefresh();
  // Whether an offer of the shop may still be shown: before its end, and with its purchase limit not reached.
  bool ValidateOffer(const std::string& product, std::optional<text::DateTime> endTime);

  // A row's claim.
  void Claim(Post& post);

  // Adds the merged items where they belong without the side effects of a single grant, and returns the text
  // of the play log.
  static std::string GrantAll(const std::vector<Materials>& items);

  bool IsOpen() const;
  // The stored text, as held in memory.
  std::string s_localPosts;
  // Each tab's rows in the order in which they arrived: server mail as the service listed it, local mail
  // oldest first (the tab shows the newest at the top).
  std::vector<Post*> posts, rankPosts, userPosts, localPosts;
  // Local mail that cannot be shown: its item is no misc item of these sheets, or it cannot be read.
  KeptEntries keptLocalPosts{"로컬 우편 로드 Exception"};

 private:
  struct Window;

  // Items of received server mail that the sheets do not know: each stays stored as a local mail of that
  // content, unshown until the sheets know its item.
  void KeepAsLocalPosts(std::string_view content, const std::vector<Materials>& unknown);

  void OnCreated() override;
  void _AllReward(int postType);
  void OnList(int postType, int refresh, bool loading, const backend::Reply& reply);
  void LocalPostsSet();
  void ClaimLocal(Post& post);
  void ClaimServer(Post& post);
  std::vector<Post*>& ListOf(int postType);

  // Counts the refreshes, so that the answer to an older one adds no rows.
  int refreshCount_ = 0;
  const std::unique_ptr<Window> window_;
};

}  // namespace game
