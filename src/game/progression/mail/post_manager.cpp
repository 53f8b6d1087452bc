/*
 * Fills the mailbox and pays out what is claimed from it. Local mail lives as one text in
 * `s_localPosts`, which is saved with the character and read back into rows; server mail comes in
 * one reply per type. GetPosts empties the tabs, draws local mail at once and leaves server mail
 * to OnList. A single row is claimed through Claim, a whole tab through GrantAll. The lists of
 * pointers and the rows they point to must change together, and a change to a tab's dot is
 * followed by MainAlertRefresh.
 */
#include "game/progression/mail/post_manager.h"

#include <algorithm>
#include <charconv>

#include "game/characters/widgets/growth_window.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/product_info.h"
#include "platform/backend/client.h"
#include "platform/backend/mail.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kLocalPostsKey = "LocalPosts";
constexpr const char* kServerLogTitle = "서버 우편 수령";
constexpr const char* kLocalLogTitle = "로컬 우편 수령";
// The first refresh waits a moment, so that the dots are right before the window is ever opened.
constexpr double kFirstRefreshDelay = 0.5;

void Store(const std::string& text) {
  storage::Save(DataManager::instance().characterSubSaveFile, kLocalPostsKey, text);
}

void PlayButtonSound() { AudioManager::instance().AudioPlay(UIManager::buttonSound); }

// An item's code is its position in the table. RowOf throws outside it, so codes from mails are
// checked here before they are granted.
bool IsMiscItem(int code) { return code >= 0 && code < std::ssize(EtcItemDB::instance().etcItems_info); }
ErcItem_info& RowOf(int code) { return EtcItemDB::instance().etcItems_info.at(code); }

// The service writes numbers as numbers; text that holds one is read too.
int WholeNumber(const json::Value& value) {
  if (!value.IsText()) return value.AsInt();
  const std::string& text = value.AsText();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number. An empty text or "12 " throws, which ItemsOf catches for
  // that one item.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not a number: " + text);
  return number;
}

// The play log names an item by its text key, whatever language the player reads.
std::string Counted(int code, std::int64_t count) {
  return RowOf(code).localizeKey + " " + std::to_string(count) + "개";
}

// Adds up equal codes and keeps the order of first appearance: 3×10, 5×1, 3×5 becomes 3×15, 5×1.
void Merge(std::vector<Materials>& merged, int code, std::int64_t count) {
  const auto same = std::ranges::find(merged, code, &Materials::code);
  if (same == merged.end()) return merged.push_back({code, count});
  same->count += count;
}

// An item that this game does not know is left out and logged; the rest of its mail is still shown and paid,
// since the service counts the mail as received either way. `unknown`, when given, takes the items that a
// later content may know, to be kept for then.
std::vector<Post::PostItem> ItemsOf(const json::Value& items, std::vector<Materials>* unknown = nullptr) {
  std::vector<Post::PostItem> read;
  for (const json::Value& item : items.items()) {
    // Caught per item, so that one broken entry does not cost the mail its other items.
    try {
      const Post::PostItem entry{WholeNumber(item["item"]["ItemCode"]), WholeNumber(item["itemCount"])};
      // With a table of 100 items, code 120 with a count of 2 is put aside here and then still
      // throws below, so it is logged and left out of the result. Code -1 is just logged, as no
      // later table could hold it.
      if (unknown && !IsMiscItem(entry.itemCode) && entry.itemCode >= 0 && entry.itemCount > 0)
        unknown->push_back({entry.itemCode, entry.itemCount});
      if (!IsMiscItem(entry.itemCode) || entry.itemCount < 0)
        throw std::out_of_range("a mail's item is no misc item: " + item.Dump());
      read.push_back(entry);
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
  }
  return read;
}

// A rank mail shows its Korean title, when it has one, with the last bracketed part of its title.
std::string RankContent(const json::Value& entry) {
  const std::string& title = entry["title"].AsText();
  const json::Value* korean = entry.Find("postTitle");
  if (!korean) return title;
  const std::size_t open = title.rfind('(');
  // The part taken from the title brings its own closing bracket: "Rank (Week 3)" with the Korean
  // title "랭킹" gives "랭킹 (Week 3)".
  return (*korean)["ko"].AsText() + " (" + (open == std::string::npos ? title : title.substr(open + 1));
}

}  // namespace

// The window's widgets, apart from the manager's own state. Members are built in the order they
// are declared, and a Page uses `popup` and `tabs` in its constructor, so those two must stay
// above the pages.
struct PostManager::Window {
  // One tab: its rows and its button that claims them all.
  struct Page {
    Page(Window& window, const std::string& name, ui::Action claimAll)
        : page(window.popup, name),
          postContent(page, "rows"),
          allButton(page, "claimAll", std::move(claimAll)),
          tab(window.tabs, name, &page) {}

    // Must stay the first member, since the rows and the button are built inside it and the tab is
    // given its address.
    ui::Panel page;
    ui::List<Post> postContent;
    ui::Button allButton;
    TapMenu tab;
  };

  explicit Window(PostManager& manager) : manager(manager) {}

  PostManager& manager;
  MenuEntry mainAlert{"mailbox", [this] { manager.Open(); }};
  FadingWindow popup{Windows(), "mailbox", "progression/mail/Mailbox.qml"};
  ui::Button closeButton{popup, "close", [this] { manager.Close(); }};
  TapMenuGroup tabs{popup, "tabs"};
  Page admin{*this, "admin", [this] { manager.AllReward(kAdmin); }};
  Page rank{*this, "rank", [this] { manager.AllReward(kRank); }};
  Page local{*this, "local", [this] { manager.LocalAllReward(); }};
  // Nothing fills these yet; they count towards the menu's dot all the same.
  ui::List<Post> userPostContent{popup, "userPosts"};
  ui::Panel userPostAlert{popup, "userPostAlert", ui::kHidden};
  ui::List<Message> messageContent{popup, "messages"};
  ui::Panel messageAlert{popup, "messageAlert", ui::kHidden};

  // A type other than admin counts as rank, here as in ListOf.
  Page& PageOf(int postType) { return postType == kAdmin ? admin : rank; }
};

PostManager::PostManager() : window_(std::make_unique<Window>(*this)) {
  window_->userPostContent.Hide();
  window_->messageContent.Hide();
  // Read before any other manager's start can post, so that a post adds to what is stored.
  s_localPosts = storage::Load(DataManager::instance().characterSubSaveFile, kLocalPostsKey, std::string());
}

PostManager::~PostManager() = default;

void PostManager::OnCreated() {
  After(kFirstRefreshDelay, [this] { GetPosts(false); });
}

bool PostManager::IsOpen() const { return window_->popup.on; }

void PostManager::Open() {
  // A second call while open would hide the main screen and push onto the back stack again, with
  // one Close to undo both.
  if (window_->popup.on) return;
  CloseMainMenu();
  ShowMainScreen(false);
  // Asked before the window is shown, so that it does not come up with the rows of the last visit.
  GetPosts(true);
  window_->tabs.TapSelect(window_->tabs[0]);
  window_->popup.Open();
  BackStack::PushBackStack(this, &PostManager::Close);
}

void PostManager::Close() {
  ShowMainScreen(true);
  window_->popup.Close();
  // Takes back the entry that Open pushed, so that the stack holds nothing for a closed window.
  BackStack::NormalPopBackStack(this, &PostManager::Close);
}

// ---- Local reward mail

void PostManager::AddLocalPost(const std::string& content, int itemCode, int itemCount) {
  AddLocalPostTransaction(content, itemCode, itemCount);
  LocalPostSync();
}

// Adds to the text in memory without saving or drawing, so that several mails can share one
// LocalPostSync. That call must come before the next claim, because SaveLocalPost rebuilds the
// text from the rows and would drop a mail that has none yet.
void PostManager::AddLocalPostTransaction(const std::string& content, int itemCode, int itemCount) {
  // Checked before the text is touched, so a wrong code leaves the stored mails as they were.
  if (!IsMiscItem(itemCode)) throw std::out_of_range("no misc item has the code " + std::to_string(itemCode));
  // Must be the separator that ReadLocalPosts splits records on. It stands between records, so the
  // first one gets none.
  if (!s_localPosts.empty()) s_localPosts += '/';
  s_localPosts += FormatLocalPost({content, itemCode, itemCount});
}

void PostManager::LocalPostSync() {
  Store(s_localPosts);
  // Redraws the local rows from the text and also asks for server mail again, without the loading
  // screen.
  GetPosts(false);
}

// Rebuilds the stored text from the rows that are left, together with the records that have no
// row. A claimed mail must be out of `localPosts` before this runs, or it is stored again and can
// be claimed twice.
void PostManager::SaveLocalPost() {
  std::vector<std::string> pieces;
  for (const Post* post : localPosts) {
    pieces.push_back(
        FormatLocalPost({post->content, post->postItems.at(0).itemCode, post->postItems.at(0).itemCount}));
  }
  s_localPosts = keptLocalPosts.JoinedAfter(std::move(pieces), "/");
  Store(s_localPosts);
}

// Adds to `localPosts` without emptying it, so the caller clears the list and its rows first, as
// GetPosts does.
void PostManager::LocalPostsSet() {
  ui::List<Post>& content = window_->local.postContent;
  keptLocalPosts.Clear();
  for (const StoredLocalPost& stored : ReadLocalPosts(s_localPosts)) {
    if (!stored.record) {
      // A damaged record gets no row, but it is put aside so that the next SaveLocalPost writes it
      // back instead of losing it.
      keptLocalPosts.KeepUnreadable(stored.stored);
      continue;
    }
    const LocalPostRecord& record = *stored.record;
    if (!IsMiscItem(record.itemCode)) {
      // Readable, but the item table has no such code: put aside in the same way.
      keptLocalPosts.Keep(stored.stored, "a local mail's item is no misc item");
      continue;
    }
    Post& post = content.Add();
    // The newest mail goes to the top: A, B, C in the text show as C, B, A. `localPosts` keeps the
    // stored order, which is also the order of the next save.
    content.Move(content.size() - 1, 0);
    localPosts.push_back(&post);
    post.local = true;
    post.content = record.content;
    post.postItems = {{record.itemCode, record.itemCount}};
    post.Set();
  }
  window_->local.tab.alert.SetActive(!localPosts.empty());
  MainAlertRefresh();
}

// Saves items that the server has already counted as received but that cannot be granted now. They
// wait in the local text, and a later LocalPostsSet makes rows of them once the item table has
// their codes.
void PostManager::KeepAsLocalPosts(std::string_view content, const std::vector<Materials>& unknown) {
  if (unknown.empty()) return;
  for (const Materials& item : unknown) {
    const std::string record =
        FormatLocalPost({LocalPostContent(content), item.code, static_cast<int>(item.count)});
    if (!s_localPosts.empty()) s_localPosts += '/';
    s_localPosts += record;
    // No row is made here, so the record is also put aside at once; without this the next
    // SaveLocalPost would rebuild the text without it.
    keptLocalPosts.Keep(record, "a mail's item is no misc item");
  }
  Store(s_localPosts);
}

void PostManager::ClaimLocal(Post& post) {
  PlayButtonSound();
  // A copy, because the log at the end needs the item after the row has been removed.
  const Post::PostItem item = post.postItems.at(0);
  InventoryManager::instance().EtcItem_Incerease(static_cast<EtcItems>(item.itemCode), item.itemCount, true);
  // Has to come before SaveLocalPost, which writes what is still in this list.
  std::erase(localPosts, &post);
  SaveLocalPost();
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::우편, {{item.itemCode, item.itemCount}});
  if (localPosts.empty()) window_->local.tab.alert.Hide();
  MainAlertRefresh();
  // `post` must not be used after this line.
  window_->local.postContent.RemoveAt(window_->local.postContent.IndexOf(post));
  LogManager::InsertLog(kLocalLogTitle, {{"수령 아이템", Counted(item.itemCode, item.itemCount)}});
}

void PostManager::LocalAllReward() {
  if (localPosts.empty()) return Toast("Post_6");
  std::vector<Materials> merged;
  // Merged so that ten mails of the same item are granted, shown and logged as one sum.
  for (const Post* post : localPosts)
    Merge(merged, post->postItems.at(0).itemCode, post->postItems.at(0).itemCount);
  const std::string log = GrantAll(merged);
  window_->local.postContent.Clear();
  localPosts.clear();
  // With the list empty, this writes back just the records that were put aside.
  SaveLocalPost();
  window_->local.tab.alert.Hide();
  MainAlertRefresh();
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::우편, merged);
  InventoryManager::instance().AlertRefresh(false);
  LogManager::InsertLog(kLocalLogTitle, {{"수령 아이템", log}});
}

// Grants an already merged list and returns its text for the play log. The codes must lie in the
// item table, since RowOf throws halfway through otherwise, after earlier items have been granted.
std::string PostManager::GrantAll(const std::vector<Materials>& items) {
  using enum EtcItems;
  // These go through the inventory's own method; for other items the count is raised and saved
  // directly in the loop below.
  static constexpr EtcItems kAccountCurrencies[] = {다이아,     길드포인트,   길드증표,
                                                    길드지령서, 아레나포인트, 마일리지};
  std::string log;
  for (const Materials& item : items) {
    ErcItem_info& row = RowOf(item.code);
    const auto code = static_cast<EtcItems>(item.code);
    if (std::ranges::find(kAccountCurrencies, code) != std::end(kAccountCurrencies)) {
      InventoryManager::instance().EtcItem_Incerease(code, item.count, false);
    } else {
      row.count += item.count;
      // Saves the new total, not the amount added.
      FrequentDataManager::ItemSave(row.saveKey, row.count);
    }
    if (row.type == EtcItem_Type::재화) {
      GoodsManager::instance().Goods_Refresh(GoodsManager::GoodsTypeCheck(item.code));
    }
    // Not every item has a slot on show, so the pointer is tested first.
    if (row.slot) row.slot->Refresh();
    // Each item starts with the slash, so two of them read "/A 3개/B 1개".
    log += "/" + Counted(item.code, item.count);
    InventoryManager::instance().AlertRefreshCheck(code);
  }
  // Called once after the loop, for the saves of all the items together.
  FrequentDataManager::ItemSync();
  return log;
}

// ---- The refresh and server mail

std::vector<Post*>& PostManager::ListOf(int postType) { return postType == kAdmin ? posts : rankPosts; }

void PostManager::GetPosts(bool loading) {
  if (loading) LoadingManager::instance().Loading_On();
  // Each request carries the number of its refresh. A reply to refresh 1 that arrives after
  // refresh 2 has begun finds 2 here and adds no rows, so no mail is listed twice.
  const int refresh = ++refreshCount_;
  for (auto [list, content] :
       {std::pair(&posts, &window_->admin.postContent), std::pair(&rankPosts, &window_->rank.postContent),
        std::pair(&localPosts, &window_->local.postContent),
        std::pair(&userPosts, &window_->userPostContent)}) {
    // The pointers go together with the rows they point to, or a later claim would follow one to a
    // removed row.
    list->clear();
    content->Clear();
  }
  // Local mail is already in memory, so its tab is filled without waiting for the server.
  LocalPostsSet();
  for (const int type : {kAdmin, kRank}) {
    backend::Client::instance().Enqueue(backend::GetPostList(type, kListLimit), this,
                                        [this, type, refresh, loading](const backend::Reply& reply) {
                                          OnList(type, refresh, loading, reply);
                                        });
  }
}

void PostManager::OnList(int postType, int refresh, bool loading, const backend::Reply& reply) {
  // A failure is reported whichever refresh it belongs to, and the tab keeps what it has.
  if (!reply.IsSuccess()) {
    Toast("Post_5");
    DataManager::instance().ErrorCodeCheck(reply);
  } else if (refresh == refreshCount_) {
    // Only the latest refresh adds rows: a newer one has emptied the tabs since an older one asked, and asked
    // again itself.
    Window::Page& page = window_->PageOf(postType);
    std::vector<Post*>& list = ListOf(postType);
    const json::Value* entries = reply.body.Find("postList");
    // A reply without a list, or with something else in its place, is read as no mail.
    for (const json::Value& entry :
         entries && entries->IsArray() ? entries->items() : std::vector<json::Value>{}) {
      try {
        // The items and the content are read before the row is added, so an entry that fails on
        // them leaves no empty row behind.
        std::vector<Post::PostItem> items = ItemsOf(entry["items"]);
        std::string content = postType == kAdmin ? entry["content"].AsText() : RankContent(entry);
        Post& post = page.postContent.Add();
        list.push_back(&post);
        post.postType = postType;
        post.indate = entry["inDate"].AsText();
        post.useDate = entry["expirationDate"].AsText();
        post.postItems = std::move(items);
        post.content = std::move(content);
        post.Set();
      } catch (const std::exception& error) {
        Debug::LogException(error);
      }
    }
    // The dot follows the rows that were added, so a mail that could not be read does not light
    // it.
    page.tab.alert.SetActive(!list.empty());
    MainAlertRefresh();
  }
  if (loading) LoadingManager::instance().Loading_Off();
}

void PostManager::Claim(Post& post) { post.local ? ClaimLocal(post) : ClaimServer(post); }

// Nothing is granted until the server confirms, and the row stays in place meanwhile. On a failure
// it is still there to be claimed again.
void PostManager::ClaimServer(Post& post) {
  PlayButtonSound();
  LoadingManager::instance().Loading_On();
  // The reply grants from its own copy: by the time it comes, a refresh may have taken the row away.
  const int postType = post.postType;
  const std::vector<Post::PostItem> items = post.postItems;
  const std::string content = post.content;
  // Tells the reply whether the row still exists. If a refresh has replaced it, the items are paid
  // all the same and there is no row to remove.
  const engine::Handle<Post> row(post);
  backend::Client::instance().Enqueue(
      backend::ReceivePost(postType, post.indate), this,
      [this, postType, items, content, row](const backend::Reply& reply) {
        if (reply.IsSuccess()) {
          if (const json::Value* received = reply.body.Find("items"); received && received->IsArray()) {
            std::vector<Materials> unknown;
            // Called for `unknown` alone. The items that the game knows are paid below from the
            // copy taken at the tap, so using this result too would pay them twice.
            ItemsOf(*received, &unknown);
            KeepAsLocalPosts(content, unknown);
          }
          std::vector<Materials> merged;
          backend::Params logged;
          for (int i = 0; i < std::ssize(items); ++i) {
            const Post::PostItem& item = items[i];
            InventoryManager::instance().EtcItem_Incerease(static_cast<EtcItems>(item.itemCode),
                                                           item.itemCount, true);
            Merge(merged, item.itemCode, item.itemCount);
            // The index keeps the keys apart, as two items of one mail would otherwise share a
            // key: "수령 아이템_0", "수령 아이템_1".
            logged.Add("수령 아이템_" + std::to_string(i), Counted(item.itemCode, item.itemCount));
          }
          std::vector<Post*>& list = ListOf(postType);
          Window::Page& page = window_->PageOf(postType);
          if (row) {
            // The pointer leaves the list while the row still exists; the list is then tested for
            // the tab's dot.
            std::erase(list, row.get());
            page.postContent.RemoveAt(page.postContent.IndexOf(*row));
          }
          BoxItemManager::instance().AddEtcItemView(EtcBoxType::우편, merged);
          if (list.empty()) page.tab.alert.Hide();
          MainAlertRefresh();
          LogManager::InsertLog(kServerLogTitle, std::move(logged));
        } else {
          Toast("Post_4");
          DataManager::instance().ErrorCodeCheck(reply);
        }
        // Reached on success and on failure, to match the Loading_On before the request.
        LoadingManager::instance().Loading_Off();
      });
}

void PostManager::AllReward(int postType) { _AllReward(postType == kAdmin ? kAdmin : kRank); }

void PostManager::_AllReward(int postType) {
  LoadingManager::instance().Loading_On();
  // Pays from what the reply says was received, not from the rows, so mail that has no row is paid
  // as well.
  backend::Client::instance().Enqueue(
      backend::ReceiveAllPosts(postType), this, [this, postType](const backend::Reply& reply) {
        if (!reply.IsSuccess()) {
          Toast("Post_5");
          DataManager::instance().ErrorCodeCheck(reply);
        } else if (const json::Value* received = reply.body.Find("postItems");
                   !received || !received->IsArray() || received->size() < 1) {
          Toast("Post_6");
        } else {
          std::vector<Materials> merged;
          std::vector<Materials> unknown;
          for (const json::Value& mail : received->items()) {
            // Caught per mail, so that one unreadable mail does not keep the others from being
            // paid.
            try {
              for (const Post::PostItem& item : ItemsOf(mail, &unknown))
                Merge(merged, item.itemCode, item.itemCount);
            } catch (const std::exception& error) {
              Debug::LogException(error);
            }
          }
          // The items come from several mails at once, so they are kept under a general text for
          // the tab instead of a mail's own content.
          KeepAsLocalPosts(Localize(postType == kAdmin ? "Post_Admin" : "Post_Rank"), unknown);
          const std::string log = GrantAll(merged);
          Window::Page& page = window_->PageOf(postType);
          page.postContent.Clear();
          ListOf(postType).clear();
          page.tab.alert.Hide();
          MainAlertRefresh();
          BoxItemManager::instance().AddEtcItemView(EtcBoxType::우편, merged);
          InventoryManager::instance().AlertRefresh(false);
          LogManager::InsertLog(kServerLogTitle, {{"수령 아이템", log}});
        }
        LoadingManager::instance().Loading_Off();
      });
}

// The menu's dot is lit when at least one of the five alerts is. It reads their present state, so
// it has to run after a tab's dot has changed.
void PostManager::MainAlertRefresh() {
  const Window& window = *window_;
  window_->mainAlert.SetAlert(window.admin.tab.alert.active() || window.rank.tab.alert.active() ||
                              window.local.tab.alert.active() || window.userPostAlert.active() ||
                              window.messageAlert.active());
}

bool PostManager::ValidateOffer(const std::string& product, std::optional<text::DateTime> endTime) {
  const auto& products = ShopManager::instance().allList;
  // A product at its limit is refused before the end is looked at. One that the shop does not list
  // has no limit to check and goes on to its end time.
  if (const auto found = products.find(product); found != products.end() && found->second->LimitReached()) {
    return false;
  }
  if (!endTime) throw std::invalid_argument("an offer needs its end");
  // The end itself is too late: with an end at 1000 ms, 999 is still valid and 1000 is not. The
  // device's clock decides.
  return endTime->UnixMilliseconds() > engine::UtcMilliseconds();
}

}  // namespace game
