#include <gtest/gtest.h>
#include <sched.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "study/ParallelFor.h"
#include "study/SweepRequest.h"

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

// Slurm's variables, unset for the test and restored after it.
class NoSlurmVariables {
 public:
  NoSlurmVariables() {
    for (auto& [name, value] : saved_) {
      if (const char* text = std::getenv(name)) value = text;
      unsetenv(name);
    }
  }
  ~NoSlurmVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  NoSlurmVariables(const NoSlurmVariables&) = delete;
  NoSlurmVariables& operator=(const NoSlurmVariables&) = delete;

 private:
  std::array<std::pair<const char*, std::optional<std::string>>, 2> saved_ = {
      {{"SLURM_CPUS_PER_TASK", std::nullopt}, {"SLURM_CPUS_ON_NODE", std::nullopt}}};
};

TEST(ThreadCountTest, DefaultFollowsTheCpusTheProcessMayUse) {
  const NoSlurmVariables noSlurm;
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

// Slurm's count wins over the affinity when it is fewer (a site without task binding leaves
// every CPU of the node allowed); the CPUs per task over those of the node; what is no count of
// CPUs is ignored.
TEST(ThreadCountTest, SlurmsCpusBoundTheThreads) {
  struct Case {
    unsigned allowed;
    const char* perTask;
    const char* onNode;
    unsigned threads;
  };
  const Case cases[] = {
      {8, nullptr, nullptr, 8},       {8, "2", nullptr, 2},
      {8, nullptr, "1", 1},           {8, "3", "6", 3},
      {2, "4", nullptr, 2},           {8, "0", "4", 4},
      {8, "2x", nullptr, 8},          {8, "", "", 8},
      {8, "-1", nullptr, 8},          {1000, nullptr, nullptr, kMaxThreads},
      {8, "99999999999", nullptr, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThreadCountFor(c.allowed, c.perTask, c.onNode), c.threads)
        << c.allowed << " " << (c.perTask ? c.perTask : "unset") << " "
        << (c.onNode ? c.onNode : "unset");
  }
}

TEST(ThreadCountTest, DefaultReadsSlurmsVariable) {
  const NoSlurmVariables noSlurm;
  setenv("SLURM_CPUS_ON_NODE", "1", 1);
  EXPECT_EQ(DefaultThreadCount(), 1u);
}

}  // namespace
}  // namespace orvane::study
