#include "cli/SweepJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <variant>
#include <vector>

#include "cli/JournalLine.h"
#include "report/RegularFile.h"
#include "report/ReplacedFile.h"
#include "report/ResultFileLock.h"
#include "report/StopSignal.h"
#include "study/ProgramVersion.h"
#include "study/SummaryCsv.h"
#include "study/SweepRun.h"

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

// A journal holds a line of at most a few hundred bytes a case.
constexpr std::size_t kJournalLimit = std::size_t{1} << 31;
// The case files of a sweep are read back whole to be checked.
constexpr std::size_t kCaseFileLimit = std::size_t{1} << 28;

std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit) {
  auto read = report::ReadRegularFile(path, limit, false);
  if (auto* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
  return std::nullopt;
}

// ".NAME.orvane-resume" beside the folder or file, with the shard's K-of-N for a shard.
std::string JournalPath(const std::string& place, const study::SweepRequest& request) {
  fs::path path = fs::path(place).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  std::string name = ".";
  name += path.filename().string();
  name += ".orvane-resume";
  if (request.shard.asked) {
    name += '-';
    name += std::to_string(request.shard.index);
    name += "-of-";
    name += std::to_string(request.shard.count);
  }
  return (path.parent_path() / name).string();
}

std::string CannotKeep(const std::string& path, int error) {
  return "cannot keep the journal " + path + ": " + std::strerror(error);
}

}  // namespace

SweepJournal::SweepJournal(const std::string& filesDir, const std::string& csvFile,
                           const study::SweepCases& cases, const study::SweepRequest& request)
    : dir_(filesDir),
      path_(JournalPath(filesDir.empty() ? csvFile : filesDir, request)),
      cases_(cases) {
  const auto fingerprint = cases.Fingerprint(study::SummaryHeader(study::FormOf(request)));
  identity_ = "orvane-cli " + study::ProgramVersion() + " sweep " + HexWord(fingerprint) + " of " +
              std::to_string(cases.Total()) + " cases";
  if (request.shard.asked) {
    identity_ +=
        " shard " + std::to_string(request.shard.index) + "/" + std::to_string(request.shard.count);
  }
  identity_ += dir_.empty() ? " summary rows" : " case files";
}

SweepJournal::~SweepJournal() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<study::CaseSummary> SweepJournal::Vouched(const std::vector<std::string>& words,
                                                        std::size_t& index) const {
  if (words.size() < 4) return std::nullopt;
  const auto number = DecimalWord(words[0]);
  if (!number) return std::nullopt;
  index = *number;
  if (!dir_.empty()) {
    const auto size = DecimalWord(words[1]);
    const auto checksum = HexWord(words[2]);
    const auto bytes =
        ReadOwnFile((fs::path(dir_) / cases_.FileName(index)).string(), kCaseFileLimit);
    if (!size || !checksum || !bytes || bytes->empty() || bytes->size() != *size ||
        Checksum(*bytes) != *checksum) {
      return std::nullopt;
    }
  } else if (words[1] != "-" || words[2] != "-") {
    return std::nullopt;
  }
  return DecodeSummary(words, 3);
}

EarlierRun SweepJournal::Earlier() const {
  EarlierRun earlier;
  const auto text = ReadOwnFile(path_, kJournalLimit);
  if (!text) return earlier;
  const auto lines = WholeLines(*text);
  if (lines.empty() || lines.front() != identity_) return earlier;
  earlier.matched = true;
  std::map<std::size_t, std::size_t> positionOf;
  for (std::size_t p = 0; p < cases_.Count(); ++p) positionOf[cases_.Index(p)] = p;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto words = UnsealedWords(lines[i]);
    if (!words) continue;  // cut short or changed since: its case is run again
    std::size_t index = 0;
    const auto summary = Vouched(*words, index);
    const auto position = positionOf.find(index);
    if (summary && position != positionOf.end()) earlier.verified[position->second] = *summary;
  }
  return earlier;
}

std::string SweepJournal::Line(std::size_t position, const study::CaseSummary& summary) const {
  const std::size_t index = cases_.Index(position);
  std::string words = std::to_string(index);
  if (dir_.empty()) {
    words += " - -";
  } else {
    const auto bytes =
        ReadOwnFile((fs::path(dir_) / cases_.FileName(index)).string(), kCaseFileLimit);
    const std::string kept = bytes.value_or("");
    words += " " + std::to_string(kept.size()) + " " + HexWord(Checksum(kept));
  }
  words += ' ';
  words += EncodeSummary(summary);
  return SealedLine(words);
}

std::optional<std::string> SweepJournal::Open(
    const std::map<std::size_t, study::CaseSummary>& verified) {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    return "the journal " + path_ + " is not a regular file (left as it is)";
  }
  std::string text = identity_ + "\n";
  for (const auto& [position, summary] : verified) text += Line(position, summary);
  // Started beside and renamed over the earlier journal, so that a stop meanwhile leaves one
  // journal whole, never none; a link in its place is replaced, not followed.
  std::string temporary;
  const int descriptor = report::MakeTemporaryBeside(path_, nullptr, temporary);
  if (descriptor < 0) return CannotKeep(path_, errno);
  const int error = report::WriteAll(descriptor, text);
  if (error != 0 || ::rename(temporary.c_str(), path_.c_str()) != 0) {
    const int why = error != 0 ? error : errno;
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return CannotKeep(path_, why);
  }
  descriptor_ = descriptor;
  return std::nullopt;
}

std::optional<std::string> SweepJournal::Kept(std::size_t position,
                                              const study::CaseSummary& summary) {
  const std::string line = Line(position, summary);
  const std::lock_guard lock(mutex_);
  if (descriptor_ < 0) return std::nullopt;
  // One write a line: a line cut by a full disk lacks its end and its seal, and is not read.
  if (const int error = report::WriteAll(descriptor_, line)) return CannotKeep(path_, error);
  return std::nullopt;
}

void SweepJournal::Remove() {
  const std::lock_guard lock(mutex_);
  if (descriptor_ < 0) return;
  if (report::StillNamed(descriptor_, path_)) ::unlink(path_.c_str());
  ::close(std::exchange(descriptor_, -1));
}

}  // namespace orvane::cli
