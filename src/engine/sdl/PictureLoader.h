#pragma once
// Decodes pictures on worker threads of their own, so that rasterising a large drawing (a
// tenth of a second for a wide backdrop) never holds up a frame. The main thread asks and
// takes the finished pictures; nothing else of the game runs on the workers. Urgent jobs (a
// picture that nothing can stand in for yet) go before the others; each kind in the order
// asked. The workers start with the first job.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/PictureDecoder.h"

namespace engine::sdl {

class PictureLoader {
 public:
  struct Job {
    uint64_t id = 0;
    std::filesystem::path file;
    int width = 0, height = 0;  // as decodePicture takes them
  };
  struct Result {
    uint64_t id = 0;
    DecodedPicture picture;
  };

  explicit PictureLoader(int threads = 2);
  // Waits for the jobs being decoded and drops the others.
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;

  void request(Job job, bool urgent);
  // The pictures finished since the last call, in the order they were finished.
  std::vector<Result> takeFinished();
  // Waits until a finished picture is waiting to be taken or `deadline` passes; true when one
  // is. False at once when there is neither one waiting nor a job in hand.
  bool waitForFinished(std::chrono::steady_clock::time_point deadline);
  // Jobs asked for and not yet taken back as finished.
  size_t jobsInHand() const;

 private:
  void work();

  const int threads_;
  mutable std::mutex mutex_;
  std::condition_variable jobReady_, finished_;
  std::deque<Job> urgent_, later_;
  std::vector<Result> done_;
  size_t busy_ = 0;  // jobs being decoded
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
