#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/render/SdlPtr.h"

namespace game {

// A downloaded picture decoded on a worker thread (and, to be stored, encoded as PNG there
// too), so a large one never stalls a frame. Done once the worker has finished; the results
// are read after that, on the main thread. Destroying a job waits for its worker.
class PictureJob : public engine::AsyncOperation {
 public:
  enum class Purpose { Show, Store };

  PictureJob(std::string bytes, Purpose purpose);
  ~PictureJob() override;
  PictureJob(const PictureJob&) = delete;
  PictureJob& operator=(const PictureJob&) = delete;

  // Null when the bytes were refused (logged).
  engine::SurfacePtr surface;
  // To store: the PNG file bytes; empty when there is nothing that may be stored.
  std::vector<uint8_t> png;

 private:
  void run(Purpose purpose);

  std::string bytes_;
  std::thread worker_;
};

}  // namespace game
