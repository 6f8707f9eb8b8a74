#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/delivery/AssetDelivery.h"

namespace engine {

// A delivery service a test drives: every retrieval stays pending until the test reports on
// it, finishes or fails it; confirmations wait for the test's answer, or get a set answer.
class ScriptedAssetDelivery : public AssetDelivery {
 public:
  std::shared_ptr<AssetPackRequest> retrieve(const std::string& packName) override;
  std::shared_ptr<CellularDataConfirmation> showCellularDataConfirmation() override;

  // The latest retrieval of the pack; none when it was never asked for.
  std::shared_ptr<AssetPackRequest> request(const std::string& packName) const;
  const std::vector<std::string>& retrievals() const { return retrievals_; }

  // Confirmations shown so far, and the one waiting for an answer (none when answered).
  int confirmationsShown() const { return confirmationsShown_; }
  std::shared_ptr<CellularDataConfirmation> pendingConfirmation() const { return pending_; }
  // Answers the waiting confirmation; false when none waits. Accepting moves every request
  // that waits for Wi-Fi on to downloading, as the store does.
  bool answer(bool accepted);
  // From now on, confirmations are answered at once.
  void answerAtOnce(bool accepted) { autoAnswer_ = accepted ? 1 : 0; }

 private:
  std::map<std::string, std::shared_ptr<AssetPackRequest>> requests_;
  std::vector<std::string> retrievals_;
  std::shared_ptr<CellularDataConfirmation> pending_;
  int confirmationsShown_ = 0;
  int autoAnswer_ = -1;
};

}  // namespace engine
