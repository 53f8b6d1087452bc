/*
 * Keeps the account's shared pieces: reads them and the extensions bought on the first frame,
 * lists them, sells more room and writes them back on closing. `stored_` owns the loaded pieces,
 * while `items` holds plain pointers in the order that is shown and saved. Closing happens in two
 * steps: Close asks for the server's status, and FinishClosing saves when the reply allows it,
 * hiding the pop-up only after the save has worked.
 */
#include "game/inventory/safe_box/safe_box_manager.h"

#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/bag/storing.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/server_notice.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "platform/backend/client.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr int kSlotsPerExtension = 5;
constexpr int kLargestCapacity = 100;
constexpr int kPriceStep = 100;

const std::string& AccountFile() { return DataManager::instance().familySaveFile; }

}  // namespace

SafeBoxManager::SafeBoxManager()
    : safeBoxPopup(BagScreen::instance().side, "safeBox", "inventory/SafeBox.qml", ui::kHidden),
      safeBoxExtend(Overlays(), "safeBoxExtend", "inventory/SafeBoxExtend.qml") {}

SafeBoxManager::~SafeBoxManager() = default;

void SafeBoxManager::OnFirstFrame() {
  safeBoxLimit = storage::Load(AccountFile(), "SafeBoxLimit", 0);
  SafeBox_Load();
  // Comes last, since it draws both the pieces and the capacity loaded above.
  SafeBoxCount();
}

void SafeBoxManager::SafeBox_Load() {
  const std::string saved = storage::Load(AccountFile(), "SafeBoxData", "");
  for (std::unique_ptr<Item>& piece : ReadSavedPieces(saved, kept_)) {
    // The piece lives on the heap, so the pointer put in `items` stays good when `stored_` grows.
    // Both lists are appended to, not cleared, so a second load would list the pieces twice.
    Item& item = *stored_.emplace_back(std::move(piece));
    item.safeBox = true;
    item.Item_Set();
    items.push_back(&item);
  }
}

// Failures are logged and come back as false rather than as an exception; FinishClosing relies on
// that to keep the pop-up open.
bool SafeBoxManager::SafeBox_Save() {
  try {
    storage::Save(AccountFile(), "SafeBoxData", WritePieces(items, kept_));
    return true;
  } catch (const std::exception& error) {
    Debug::LogException(error);
    LogManager::InsertLog("금고 저장 Exception", {{"에러 내용 : ", error.what()}});
    return false;
  }
}

// With the default of 5 and 3 extensions this is 5 + 5 * 3 = 20. The largest capacity, 100, is
// reached at 19 extensions.
int SafeBoxManager::capacity() const { return defaultHaveLimit + kSlotsPerExtension * safeBoxLimit; }

// Asks whether `count` more would fit: with 18 pieces and room for 20, 2 pass and 3 do not.
bool SafeBoxManager::SafeBoxLimitCheck(int count) const { return std::ssize(items) + count <= capacity(); }

void SafeBoxManager::SafeBoxCount() {
  ShowFill(t_SafeBoxCount, static_cast<int>(items.size()), capacity());
  FollowEntries(safeBoxSlots, items, [](const Item&) { return true; });
}

void SafeBoxManager::Sort() {
  // Reorders `items` itself, so the next save writes the sorted order too.
  SortByGrade(items);
  SafeBoxCount();
  Toast("SafeBox_9");
}

// Rises with each extension: the first costs 100, and after 3 bought the next costs 400.
int SafeBoxManager::ExtensionPrice() const { return kPriceStep * (safeBoxLimit + 1); }

void SafeBoxManager::SafeBoxExtend() {
  if (capacity() >= kLargestCapacity) return Toast("SafeBox_10");
  t_ExtendPrice.text = GameSystem::Comma_Set(ExtensionPrice());
  safeBoxExtend.Open();
  BackStack::PushBackStack(this, &SafeBoxManager::ExtendCancel);
}

void SafeBoxManager::ExtendOK() {
  // The price must be taken before the count goes up, as it depends on it. If the payment fails,
  // the pop-up stays open and nothing is saved.
  if (!PayForRoom(ExtensionPrice())) return;
  storage::Save(AccountFile(), "SafeBoxLimit", ++safeBoxLimit);
  SafeBoxCount();
  ExtendCancel();
  Toast("SafeBox_11");
}

void SafeBoxManager::ExtendCancel() {
  safeBoxExtend.Close();
  BackStack::NormalPopBackStack(this, &SafeBoxManager::ExtendCancel);
}

void SafeBoxManager::Close() {
  if (!device::InternetReachable()) return Toast("Ranking_1");
  LoadingManager::instance().Loading_On();
  backend::Client::instance().Enqueue(backend::GetServerStatus(), this, [this](const backend::Reply& reply) {
    // Taken down before the reply is looked at, so that neither a failed request nor an exception
    // leaves the loading screen up. A failed request leaves the safe box open.
    LoadingManager::instance().Loading_Off();
    try {
      if (reply.IsSuccess()) FinishClosing(reply);
    } catch (const std::exception& error) {
      LogManager::InsertException(error);
      Toast("SafeBox_8");
    }
  });
}

void SafeBoxManager::FinishClosing(const backend::Reply& status) {
  constexpr std::string_view kOffline = "1", kMaintenance = "2";
  const std::string serverStatus = backend::ServerStatusText(status);
  if (serverStatus == kOffline || serverStatus == kMaintenance) {
    return ServerNotice::instance().Freeze(Localize("SafeBox_6"));
  }
  // A failed save returns before the bag is written and before `activeCount` is reset, so the next
  // attempt to close still knows of the changes.
  if (!SafeBox_Save()) return Toast("SafeBox_7");

  on = false;
  InventoryManager& bag = InventoryManager::instance();
  bag.Inventory_Save();
  // Reads and resets the counter in one step; the character is saved here only if there were
  // changes.
  if (std::exchange(activeCount, 0) > 0) DataManager::instance().CurrentCharacterSave_SafeBox();
  backupItems.clear();
  safeBoxPopup.Hide();
  bag.inventoryButtons.Show();
  BackStack::NormalPopBackStack(this, &SafeBoxManager::Close);
}

}  // namespace game
