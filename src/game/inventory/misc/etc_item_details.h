#pragma once

#include "platform/engine/object.h"

namespace game {

class EtcItem;

// The details of a misc item.
// UNBUILT: only what others call.
class EtcItemDetails : public engine::Manager<EtcItemDetails> {
 public:
  void Open_Detail(EtcItem& /*entry*/) {}
  // Harmless when it is not open.
  void Close_Detail() {}
  // The entry may be a temporary.
  void Overlay_Open_Detail(const EtcItem& /*entry*/) {}
};

}  // namespace game
