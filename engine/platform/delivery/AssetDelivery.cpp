/*
 * Carries a pack request through its states and gives statuses and errors their text names. A
 * service moves the request on with report and ends it through succeed or fail. Both store the
 * location or the detail under the mutex before they set the final status and call finish, so a
 * reader that waits for the end finds the result in place.
 */
#include "engine/platform/delivery/AssetDelivery.h"

#include <algorithm>

namespace engine {

std::string_view toString(AssetPackStatus status) {
  switch (status) {
    case AssetPackStatus::Pending:
      return "Pending";
    case AssetPackStatus::Downloading:
      return "Downloading";
    case AssetPackStatus::WaitingForWifi:
      return "WaitingForWifi";
    case AssetPackStatus::Verifying:
      return "Verifying";
    case AssetPackStatus::Completed:
      return "Completed";
    case AssetPackStatus::Failed:
      return "Failed";
  }
  // Reached only by a value outside the enum. The switch has no default, which lets compilers warn
  // when a new status lacks a name.
  return "Unknown";
}

std::string_view toString(AssetPackError error) {
  switch (error) {
    case AssetPackError::None:
      return "None";
    case AssetPackError::InvalidName:
      return "InvalidName";
    case AssetPackError::PackUnavailable:
      return "PackUnavailable";
    case AssetPackError::NetworkError:
      return "NetworkError";
    case AssetPackError::PackTooLarge:
      return "PackTooLarge";
    case AssetPackError::InsufficientStorage:
      return "InsufficientStorage";
    case AssetPackError::CorruptPack:
      return "CorruptPack";
    case AssetPackError::Declined:
      return "Declined";
  }
  return "Unknown";
}

bool isPlainPackName(std::string_view name) {
  // With dots and slashes refused, a name joined to a folder cannot lead out of it. The ranges are
  // spelled out because std::isalnum depends on the locale.
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

std::string AssetPackRequest::errorDetail() const {
  std::lock_guard lock(mutex_);
  return detail_;
}

AssetPackLocation AssetPackRequest::location() const {
  std::lock_guard lock(mutex_);
  return location_;
}

void AssetPackRequest::report(AssetPackStatus status, float progress) {
  status_.store(status);
  setProgress(std::clamp(progress, 0.0f, 1.0f));
}

void AssetPackRequest::succeed(AssetPackLocation location) {
  // The first ending stands: on a request already done, a later call changes nothing.
  if (isDone()) return;
  {
    std::lock_guard lock(mutex_);
    location_ = std::move(location);
  }
  status_.store(AssetPackStatus::Completed);
  finish();
}

void AssetPackRequest::fail(AssetPackError error, std::string detail) {
  if (isDone()) return;
  {
    std::lock_guard lock(mutex_);
    detail_ = std::move(detail);
  }
  // A failure reported with None would read as no error, so it is turned into PackUnavailable.
  error_.store(error == AssetPackError::None ? AssetPackError::PackUnavailable : error);
  status_.store(AssetPackStatus::Failed);
  // The progress stays where it was: only a finished pack is at 100%.
  const float reached = progress();
  finish();
  setProgress(reached);
}

}  // namespace engine
