#pragma once

#include <map>

#include "game/save/kept_entries.h"
#include "platform/engine/object.h"

namespace game {

class Costume;

// The wardrobe and its shop. Costumes belong to one character; each one owned adds its bonus, worn or not.
class CostumeManager : public engine::Manager<CostumeManager> {
 public:
  CostumeManager();
  ~CostumeManager() override;

  // Called by the costume table once it has loaded.
  void Init();
  void Open();
  void Close();
  bool IsOpen() const;

  void SelectCostume(Costume& costume);
  // These four act on the selected costume. The first asks before the second pays.
  void Buy();
  void BuyOK();
  void Equip();
  void UnEquip();
  // Makes it owned and saves that: for the store, once a product of `costumeLibrary` has been paid.
  void Grant(Costume& costume);

  void ButtonRefresh();
  void EventGoodsRefresh();
  void CostumeSave();

  // By slug, which is also the product id in the store.
  std::map<std::string, Costume*, std::less<>> costumeLibrary;

 private:
  struct Window;

  void LoadOwned();
  // Null takes the worn one off.
  void Wear(Costume* costume);
  void SaveWorn();
  void ShowWardrobe(bool shown);

  std::unique_ptr<Window> window_;
  // In table order.
  std::vector<Costume*> costumeList;
  // The saved flags of costumes that the table lacks, after those of its rows: written back as they stand.
  KeptEntries unknownFlags_;
  Costume* currentCostume = nullptr;
  Costume* equipCostume = nullptr;
};

}  // namespace game
