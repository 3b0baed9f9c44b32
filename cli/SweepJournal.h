#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "study/CaseRunner.h"
#include "study/SweepCases.h"
#include "study/SweepRequest.h"

namespace orvane::cli {

// The record of the case files a sweep has kept, beside its --files folder, so that a sweep
// stopped part-way can be resumed: each finished case with the size and checksum of its file and
// its summary whole. It names its sweep and program, so that a journal of another sweep or
// build is not believed; the sweep removes it once it ends.
class SweepJournal {
 public:
  SweepJournal(const std::string& filesDir, const study::SweepCases& cases,
               const study::SweepRequest& request);

  // The cases of an earlier run of this very sweep whose files are still as they were kept,
  // by the shard's position. Read before Open, which starts the journal anew with them.
  std::map<std::size_t, study::CaseSummary> Verified() const;

  // Starts the journal with the verified cases; the error when it cannot be written.
  std::optional<std::string> Open(const std::map<std::size_t, study::CaseSummary>& verified);

  // Case `position` was kept in its file; may be called from any thread.
  void Kept(std::size_t position, const study::CaseSummary& summary);

  // The sweep ended: the journal has served.
  void Remove();

  const std::string& Path() const { return path_; }

 private:
  std::string Line(std::size_t position, const study::CaseSummary& summary) const;

  std::string dir_;
  std::string path_;
  std::string identity_;
  const study::SweepCases& cases_;
  std::mutex mutex_;
  std::ofstream out_;
};

}  // namespace orvane::cli
