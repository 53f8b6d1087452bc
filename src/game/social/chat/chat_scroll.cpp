/*
 * Sorts incoming chat items into four fixed-size lists of reused lines and drives the sliding
 * window that shows them. PopulateChat decides what kind of line an item becomes, takes the oldest
 * line of the matching list through GetChat, fills it, and on request repeats the result in the
 * combined list and in the latest-line text of the main screen. A touch on an unlocked line leads
 * to the item details for a broadcast and otherwise to the participant panel. Colours, markers,
 * list sizes and slide timings come from the "chat" settings, read by position for the types, so
 * their order there must follow ChatType.
 */
#include "game/social/chat/chat_scroll.h"

#include <fmt/core.h>

#include "game/inventory/inventory_manager.h"
#include "game/inventory/item_details.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/participants_modal.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Without the mark, find gives npos and substr keeps the whole text, so callers need no check of
// their own: "abc#3" cut at "#" gives "abc", and "abc" stays "abc".
std::string Before(std::string_view text, std::string_view mark) {
  return std::string(text.substr(0, text.find(mark)));
}

// Searches from the start again after each removal, so an occurrence that forms by joining goes
// too: "ab" taken out of "aabb" leaves nothing. The part must not be empty, since an empty one is
// found every time and the loop would not end.
void Erase(std::string& text, std::string_view part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

std::string Hex(engine::Color color) {
  const auto channel = [](float value) {
    // Adding 0.5 before the cast rounds to the nearest step, and the clamp keeps the result within
    // two hex digits. The colour (1, 0.5, 0) becomes FF8000.
    return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// The record of a broadcast, without its marker and the world line's suffix; nothing when it is no sound
// record of a known piece.
std::optional<ItemRecord> BroadcastRecord(std::string_view text) {
  std::string record(text);
  Erase(record, chat_text::kReinforceAlert);
  return ReadItemRecord(Before(record, chat_text::kRankSeparator));
}

}  // namespace

// ---- One line

Chat::Chat(ui::Widget& parent, std::string name) : Button(parent, std::move(name), {}, ui::kHidden) {
  onClick = [this] { Infomation(); };
  onPress = [this] {
    // Remembered at the press because the click comes later, when the finger may have left the
    // screen. With no touch the former place stays.
    if (const std::optional<ui::Vec2>& touch = ui::TheScreen().touch()) touchedAt = *touch;
  };
  t_Chat.markup = false;
  for (int type = 0; type < kChatTypeCount; ++type) typeGO.Add(ui::kHidden);
}

// Shows the new marker without hiding another one. Reset must have run first, or a reused line
// could show two markers.
void Chat::Set(ChatType type, const std::string& text, bool lock, bool markup) {
  buttonLock = lock;
  currentType = type;
  typeGO[static_cast<int>(type)].Show();
  t_Chat.tint = ChatScroll::Instance().ColorOf(type);
  t_Chat.markup = markup;
  t_Chat.text = text;
  Show();
}

// Finds the marker to hide through currentType, so it has to run before Set changes that field.
void Chat::Reset() {
  typeGO[static_cast<int>(currentType)].Hide();
  itemData.clear();
}

void Chat::Infomation() {
  if (buttonLock) return;
  // The item record takes precedence over the sender, so a touch on a broadcast never opens the
  // participant panel.
  if (!itemData.empty()) return ItemDetail();
  // Changes the stored nickname itself, before the comparison with the player's own name and
  // before the panel receives it.
  if (Contains(nickname, chat_text::kFrom)) Erase(nickname, chat_text::kFrom);
  if (Contains(nickname, chat_text::kTo) || nickname == DataManager::instance().familyName) {
    return ModalPanel::AlertShow(Localize("Chat_0"));
  }
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  ParticipantsModal::Instance().participantPanelShow(nickname, index, tag, touchedAt);
}

void Chat::ItemDetail() {
  // Read from the line's own record at every touch, through the checked reader.
  const std::optional<ItemRecord> record = BroadcastRecord(itemData);
  if (!record) return;
  // Held in the line and not in a local, so the item still exists after this method returns.
  alertItem = Item::DisplayCopy(*record);
  ItemDetails::instance().Overlay_Open_Detail(alertItem);
}

// ---- The sliding window

ChatPopupController::ChatPopupController(ui::Widget& parent, std::string name, std::string layout)
    : Panel(parent, std::move(name), std::move(layout), ui::kHidden) {
  blocking = true;
}

// Works as a toggle: a call while the window is open closes it.
void ChatPopupController::OpenChat() {
  if (on) return CloseChat();
  const json::Value settings = content::Settings("chat");
  // Must come before popup.offset is read below. An offset taken in the middle of a closing slide
  // would be stored as the resting place, and the window would drift.
  closeAnim.Complete();
  on = true;
  inert = false;
  originalPosition = popup.offset;
  Show();
  Raise();
  popupBlur.OnBlur(settings["blurSeconds"].AsFloat());
  const float seconds = settings["slideSeconds"].AsFloat();
  // Starts to the left of the resting place: with a rest at x = 0 and a distance of 400, the slide
  // runs from -400 to 0.
  popup.offset = originalPosition - engine::Vec2{settings["slideDistance"].AsFloat(), 0};
  popup.alpha = 0;
  openAnim = Sequence()
                 .Then(To(popup.offset, originalPosition, seconds))
                 .With(To(popup.alpha, 1, seconds))
                 .RealTime();
  // The same pair of object and method is taken off again in CloseChat. The checks of `on` keep
  // one push to one pop.
  BackStack::PushBackStack(this, &ChatPopupController::CloseChat);
}

void ChatPopupController::CloseChat() {
  if (!on) return;
  const json::Value settings = content::Settings("chat");
  openAnim.Complete();
  // Falls at the start of the slide and not at its end, so an OpenChat during the closing opens
  // the window again.
  on = false;
  inert = true;
  popupBlur.OffBlur(settings["blurSeconds"].AsFloat());
  const float seconds = settings["slideSeconds"].AsFloat();
  closeAnim = Sequence()
                  .Then(To(popup.alpha, 0, seconds))
                  .With(To(popup.offset,
                           originalPosition - engine::Vec2{settings["slideDistance"].AsFloat(), 0}, seconds))
                  .RealTime()
                  .OnComplete([this] {
                    // Put back before hiding, because the next OpenChat takes the current offset
                    // as the resting place.
                    popup.offset = originalPosition;
                    popup.alpha = 1;
                    Hide();
                  });
  BackStack::NormalPopBackStack(this, &ChatPopupController::CloseChat);
}

// ---- The window's widgets

ChatWindow::Page::Page(ChatWindow& window, const std::string& name)
    : page(window.chat.popup, name), tab(window.typeTap, name, &page) {}

ChatWindow::ChatWindow() {
  const json::Value settings = content::Settings("chat");
  const json::Value& sizes = settings["ringSizes"];
  std::vector<std::string> markers;
  for (const json::Value& type : settings["types"].items()) markers.push_back(type["marker"].AsText());
  const std::pair<ui::List<Chat>*, const char*> rings[]{
      {&allList, "all"}, {&publicList, "world"}, {&guildList, "guild"}, {&whisperList, "whisper"}};
  for (const auto& [list, name] : rings) {
    // The number of lines made here is the length of the history, as GetChat only moves lines and
    // adds none.
    list->Resize(sizes[name].AsInt());
    for (Chat& line : *list) {
      // Bounded by both counts, so a type without a marker in the settings just keeps no picture.
      for (int type = 0; type < line.typeGO.size() && type < std::ssize(markers); ++type) {
        line.typeGO[type].picture = markers[type];
      }
    }
  }
  // The window opens on one page, the world tab's with its input, until the player picks another.
  typeTap.TapSelect(world.tab);
}

// ---- The lists

ChatScroll::ChatScroll() : window_(std::make_unique<ChatWindow>()) {
  const json::Value settings = content::Settings("chat");
  for (const json::Value& type : settings["types"].items()) {
    chatColors.push_back(engine::Color::Parse(type["color"].AsText()));
  }
  // ColorOf looks colours up by type number. A wrong count stops here at start-up and not later,
  // when a line of the missing type arrives.
  if (std::ssize(chatColors) != kChatTypeCount)
    throw std::runtime_error("the chat needs a colour for each type");
  // PopulateChat recognises system lines by comparing the nickname with this text.
  infoText = Localize("Chat_23");
  ChatWindow& w = *window_;
  w.open.onClick = [&w] { w.chat.OpenChat(); };
  w.close.onClick = [&w] { w.chat.CloseChat(); };
  w.hideAll.onClick = [this] { AllChatDisable(); };
  w.hideGuild.onClick = [this] { GuildChatDisable(); };
}

ChatScroll::~ChatScroll() = default;

// Turns the ring by one: lines A, B, C become B, C, A, and A is emptied and returned for the new
// text. The list must have at least one line.
Chat& ChatScroll::GetChat(ui::List<Chat>& list) {
  list.Move(0, list.size() - 1);
  Chat& line = list[list.size() - 1];
  line.Reset();
  list.ScrollTo(list.size() - 1);
  return line;
}

// Only the first call asks for the copy in the combined list, so the item appears there once.
void ChatScroll::PopulateAll(const ChatItem& item) {
  PopulateChat(false, item, true);
  PopulateChat(true, item, false);
}

// The first matching branch wins, so their order is part of the rules: notice, operator,
// broadcast, system, guild, world, whisper. The item is taken by value because its nickname may be
// changed here.
void ChatScroll::PopulateChat(bool guild, ChatItem item, bool all) {
  ChatWindow& w = *window_;
  if (!item.isWhisper && !guild && Contains(item.Nickname, chat_text::kOperatorInName)) {
    item.Nickname = chat_text::kOperatorMark + item.Nickname;
  }
  const bool notice = Contains(item.Nickname, chat_text::kNoticeName);
  const bool byOperator = Contains(item.Nickname, chat_text::kOperatorMark);
  // An item that came from remote never counts as a system line, even if its sender's name equals
  // infoText.
  const bool system = !item.IsRemote && item.Nickname == infoText;
  // Only a world line whose record reads as a known piece is an item link; anything else is an ordinary line.
  const bool broadcast = !guild && !item.isWhisper && Contains(item.Contents, chat_text::kReinforceAlert) &&
                         BroadcastRecord(item.Contents).has_value();

  Chat* line = nullptr;
  if (notice) {
    line = &GetChat(guild ? w.guildList : w.publicList);
    line->Set(ChatType::Notice, item.Contents, true);
  } else if (byOperator) {
    // Returns before GetChat, so a dropped item costs no old line its place.
    if (Contains(item.Contents, chat_text::kReinforceAlert)) return;
    line = &GetChat(guild ? w.guildList : w.publicList);
    std::string name = item.Nickname;
    Erase(name, chat_text::kOperatorMark);
    line->Set(ChatType::Operator, name + " : " + Before(item.Contents, chat_text::kRankSeparator), true);
  } else if (broadcast) {
    // The dereference holds because `broadcast` has already read a record from the same contents.
    const ItemRecord record = *BroadcastRecord(item.Contents);
    const Item_info& row = ItemDB::instance().items_info.at(record.itemCode);
    const engine::Color color =
        InventoryManager::instance().grade_Colors.at(static_cast<std::size_t>(row.grade));
    line = &GetChat(w.publicList);
    // Set after GetChat, whose Reset clears it. The rank suffix may stay, as BroadcastRecord cuts
    // it off when the line is touched.
    line->itemData = item.Contents;
    Erase(line->itemData, chat_text::kReinforceAlert);
    // The name comes from the service, which allows no markup in names; one that held some is shown plainly.
    const bool plainName = item.Nickname.find_first_of("<>") == std::string::npos;
    // The hex digits stand directly between the two localized texts, so the first must end where a
    // colour value belongs and the second must go on from there.
    const std::string text = (plainName ? item.Nickname : std::string("?")) + Localize("Chat_27") +
                             Hex(color) + Localize("Chat_40", record.reinforce, row.name);
    line->Set(ChatType::Notification, text, false, true);
  } else if (system) {
    line = &GetChat(guild ? w.guildList : w.publicList);
    line->Set(ChatType::Notification, item.Contents, true);
  } else if (!item.isWhisper && guild) {
    line = &GetChat(w.guildList);
    line->Set(ChatType::Guild, item.Nickname + " : " + item.Contents, false);
  } else if (!item.isWhisper) {
    line = &GetChat(w.publicList);
    std::string shown = item.Nickname + " : " + item.Contents;
    // The contents "hi", separator, "3" give the rank "3" and the body "hi". The rank is compared
    // as text, and "0" selects the wording without a number.
    if (const std::size_t at = item.Contents.find(chat_text::kRankSeparator); at != std::string::npos) {
      const std::string rank = item.Contents.substr(at + std::string_view(chat_text::kRankSeparator).size());
      const std::string prefix = rank != "0" ? Localize("Chat_26", rank) : Localize("Chat_25");
      shown = prefix + " " + item.Nickname + " : " + item.Contents.substr(0, at);
    }
    line->Set(ChatType::World, shown, false);
  } else if (!guild) {
    line = &GetChat(w.whisperList);
    line->Set(ChatType::Whisper, item.Nickname + " : " + item.Contents, false);
  } else {
    // A whisper offered to the guild list ends here and leaves no line, so PopulateAll shows a
    // whisper only once.
    return;
  }
  line->index = item.Index;
  line->tag = item.Tag;
  line->nickname = item.Nickname;
  newChat = *line;

  if (!all) return;
  Chat& copy = GetChat(w.allList);
  copy.index = line->index;
  copy.tag = line->tag;
  // Has to follow GetChat as well, or the Reset in there would wipe the copied record.
  copy.itemData = line->itemData;
  copy.nickname = line->nickname;
  copy.Set(line->currentType, line->t_Chat.text, line->buttonLock, line->t_Chat.markup);
  allChat = copy;
  w.t_Latest.markup = copy.t_Chat.markup;
  w.t_Latest.text = copy.t_Chat.text;
  w.t_Latest.tint = copy.t_Chat.tint;
}

// Hides the lines but keeps them in their rings. Set shows each again when its turn comes.
void ChatScroll::AllChatDisable() {
  for (ui::List<Chat>* list :
       {&window_->allList, &window_->publicList, &window_->guildList, &window_->whisperList}) {
    for (Chat& line : *list) line.Hide();
  }
  window_->t_Latest.text.clear();
}

// Copies of guild lines in the combined list stay visible.
void ChatScroll::GuildChatDisable() {
  for (Chat& line : window_->guildList) line.Hide();
}

void ChannelListManager::ShowGuild(bool joined) {
  ChatWindow& w = ChatScroll::Instance().window();
  w.beGuild.SetActive(joined);
  w.notGuild.SetActive(!joined);
}

}  // namespace game
