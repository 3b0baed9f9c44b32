#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "study/CaseRunner.h"
#include "study/SweepCases.h"
#include "study/SweepRequest.h"

namespace orvane::cli {

// What an earlier run of a sweep left in its journal.
struct EarlierRun {
  // The journal names this very sweep (and shard) and program: the folder is this sweep's.
  bool matched = false;
  // The cases it vouches for, by the shard's position: their lines are whole and sealed and,
  // with case files, their files are still as they were kept.
  std::map<std::size_t, study::CaseSummary> verified;
};

// The record of the cases a sweep has finished, so that a sweep stopped part-way can be
// resumed: beside its --files folder each finished case with the size and checksum of its file
// and its summary whole, or, without case files, beside its summary file the summary alone.
// It names its sweep, shard and program, so that a journal of another sweep or build is not
// believed. It is the program's own file: a link, pipe or device in its place is left alone
// and no journal kept. It stays until the sweep's outputs are in place, and after any error.
class SweepJournal {
 public:
  // `filesDir` when the sweep keeps case files, else `csvFile` (a file, not standard output).
  SweepJournal(const std::string& filesDir, const std::string& csvFile,
               const study::SweepCases& cases, const study::SweepRequest& request);
  ~SweepJournal();
  SweepJournal(const SweepJournal&) = delete;
  SweepJournal& operator=(const SweepJournal&) = delete;

  // Read before Open, which starts the journal anew with the verified cases.
  EarlierRun Earlier() const;

  // Starts the journal with the verified cases; the error when it cannot be kept.
  std::optional<std::string> Open(const std::map<std::size_t, study::CaseSummary>& verified);

  // Case `position` was finished (and its file kept); may be called from any thread. The error
  // when its line could not be written.
  std::optional<std::string> Kept(std::size_t position, const study::CaseSummary& summary);

  // The sweep's outputs are in place: the journal has served.
  void Remove();

  const std::string& Path() const { return path_; }

 private:
  std::string Line(std::size_t position, const study::CaseSummary& summary) const;
  std::optional<study::CaseSummary> Vouched(const std::vector<std::string>& words,
                                            std::size_t& index) const;

  std::string dir_;  // the case files' folder; empty for a journal of summary rows
  std::string path_;
  std::string identity_;
  const study::SweepCases& cases_;
  std::mutex mutex_;
  int descriptor_ = -1;
};

}  // namespace orvane::cli
