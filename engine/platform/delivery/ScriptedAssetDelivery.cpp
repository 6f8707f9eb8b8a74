/*
 * Hands out requests and confirmations as shared objects and keeps the latest of each, so a test
 * can change what the caller already holds. Asking again for a pack replaces its kept request,
 * while the retrieval list gains a second entry.
 */
#include "engine/platform/delivery/ScriptedAssetDelivery.h"

namespace engine {

std::shared_ptr<AssetPackRequest> ScriptedAssetDelivery::retrieve(const std::string& packName) {
  auto made = std::make_shared<AssetPackRequest>(packName);
  requests_[packName] = made;
  retrievals_.push_back(packName);
  return made;
}

std::shared_ptr<CellularDataConfirmation> ScriptedAssetDelivery::showCellularDataConfirmation() {
  ++confirmationsShown_;
  pending_ = std::make_shared<CellularDataConfirmation>();
  // answer() empties pending_, so the returned pointer is copied first.
  auto shown = pending_;
  if (autoAnswer_ >= 0) answer(autoAnswer_ == 1);
  return shown;
}

std::shared_ptr<AssetPackRequest> ScriptedAssetDelivery::request(
    const std::string& packName) const {
  auto it = requests_.find(packName);
  return it == requests_.end() ? nullptr : it->second;
}

bool ScriptedAssetDelivery::answer(bool accepted) {
  if (!pending_) return false;
  if (accepted) {
    for (auto& [name, made] : requests_)
      if (!made->isDone() && made->status() == AssetPackStatus::WaitingForWifi)
        made->setStatus(AssetPackStatus::Downloading);
  }
  // Emptied before the confirmation is told, so code run by its answer() finds none waiting.
  auto answered = std::move(pending_);
  pending_ = nullptr;
  answered->answer(accepted);
  return true;
}

}  // namespace engine
