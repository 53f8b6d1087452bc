#include "game/progression/mail/post_manager.h"

#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kLocalPostsKey = "LocalPosts";
// The first refresh waits a moment, so that the dots are right before the window is ever opened.
constexpr double kFirstRefreshDelay = 0.5;

void Store(const std::string& text) {
  storage::Save(DataManager::instance().characterSubSaveFile, kLocalPostsKey, text);
}

}  // namespace

PostManager::PostManager() = default;
PostManager::~PostManager() = default;

void PostManager::OnCreated() {
  s_localPosts = storage::Load(DataManager::instance().characterSubSaveFile, kLocalPostsKey, std::string());
  After(kFirstRefreshDelay, [this] { GetPosts(false); });
}

void PostManager::AddLocalPost(const std::string& content, int itemCode, int itemCount) {
  AddLocalPostTransaction(content, itemCode, itemCount);
  LocalPostSync();
}

void PostManager::AddLocalPostTransaction(const std::string& content, int itemCode, int itemCount) {
  if (!s_localPosts.empty()) s_localPosts += '/';
  s_localPosts += FormatLocalPost({content, itemCode, itemCount});
}

void PostManager::LocalPostSync() {
  Store(s_localPosts);
  GetPosts(false);
}

void PostManager::SaveLocalPost() {
  s_localPosts = FormatLocalPosts(localPosts);
  Store(s_localPosts);
}

void PostManager::GetPosts(bool /*loading*/) { localPosts = ParseLocalPosts(s_localPosts); }

}  // namespace game
