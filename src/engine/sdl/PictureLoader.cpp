/*
 * Jobs move from two queues through worker threads into a list of results, all guarded by one
 * mutex that a worker releases while it decodes. Whenever the mutex is free, an accepted job
 * counts in a queue, in busy_ or in done_, so waiting and counting miss none. One condition wakes
 * workers, the other whoever waits for results.
 */
#include "engine/sdl/PictureLoader.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

PictureLoader::PictureLoader(int threads) : threads_(std::max(1, threads)) {}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    urgent_.clear();
    later_.clear();
  }
  jobReady_.notify_all();
  // Joined with the mutex released, because a worker needs it to store its picture and to see
  // stopping_.
  for (std::thread& t : workers_) t.join();
}

void PictureLoader::request(Job job, bool urgent) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    (urgent ? urgent_ : later_).push_back(std::move(job));
    // Each request adds one thread until threads_ exist, even if another is idle.
    if (workers_.size() < static_cast<size_t>(threads_)) workers_.emplace_back([this] { work(); });
  }
  jobReady_.notify_one();
}

std::vector<PictureLoader::Result> PictureLoader::takeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Result> out;
  out.swap(done_);
  return out;
}

bool PictureLoader::waitForFinished(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  return finished_.wait_until(lock, deadline, [this] {
    // With no work left the wait ends early, and the second test of done_ turns that into false.
    return !done_.empty() || (urgent_.empty() && later_.empty() && busy_ == 0);
  }) && !done_.empty();
}

size_t PictureLoader::jobsInHand() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return urgent_.size() + later_.size() + busy_ + done_.size();
}

void PictureLoader::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    jobReady_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !later_.empty(); });
    if (stopping_) {
      lock.unlock();
      // What SDL keeps for this thread (its last error) goes with it: SDL frees it only for
      // threads it started itself.
      SDL_TLSCleanup();
      return;
    }
    std::deque<Job>& from = urgent_.empty() ? later_ : urgent_;
    Job job = std::move(from.front());
    from.pop_front();
    ++busy_;
    lock.unlock();
    Result r{job.id, decodePicture(job.file, job.width, job.height)};
    lock.lock();
    --busy_;
    done_.push_back(std::move(r));
    finished_.notify_all();
  }
}

}  // namespace engine::sdl
