#include <gtest/gtest.h>
#include <sched.h>

#include "study/ParallelFor.h"

namespace orvane::study {
namespace {

// The affinity of the calling thread, which is what a process started under taskset has.
class Affinity {
 public:
  Affinity() { sched_getaffinity(0, sizeof saved_, &saved_); }
  ~Affinity() { sched_setaffinity(0, sizeof saved_, &saved_); }
  Affinity(const Affinity&) = delete;
  Affinity& operator=(const Affinity&) = delete;
  const cpu_set_t& Saved() const { return saved_; }

 private:
  cpu_set_t saved_{};
};

TEST(ThreadCountTest, DefaultFollowsTheCpusTheProcessMayUse) {
  const Affinity affinity;
  EXPECT_EQ(DefaultThreadCount(), static_cast<unsigned>(CPU_COUNT(&affinity.Saved())));
  int first = 0;
  while (!CPU_ISSET(first, &affinity.Saved())) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(DefaultThreadCount(), 1u);
}

}  // namespace
}  // namespace orvane::study
