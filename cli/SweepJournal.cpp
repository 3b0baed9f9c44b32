#include "cli/SweepJournal.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "study/ProgramVersion.h"
#include "study/SummaryCsv.h"
#include "study/SweepRun.h"

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

// Before the model's results at the end of a case's line: lines of a legacy sweep have none.
constexpr const char* kModelMark = "m";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return in ? bytes.str() : std::string();
}

// FNV-1a: a damaged or replaced case file shows in its checksum.
std::uint64_t Checksum(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

std::string Hex(const std::string& text) {
  std::string hex;
  char two[3];
  for (const unsigned char c : text) {
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  return hex;
}

std::string FromHex(const std::string& hex) {
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return text;
}

std::string Bits(double value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
  return text;
}

double FromBits(const std::string& text) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(text, nullptr, 16)));
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ' ') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The summary in words of hex digits, every double by its bits: it reads back whole.
std::string Encode(const study::CaseSummary& s) {
  std::string text = std::string(s.ok ? "1" : "0") + " " + Hex(s.status) + " " + Hex(s.warnings) +
                     " " + std::to_string(s.N) + " " + std::to_string(s.Passes);
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + text.
  const auto add = [&text](double value) {
    text += ' ';
    text += Bits(value);
  };
  for (const double value : s.Values()) add(value);
  if (s.converged) {
    for (const auto& c : *s.converged) {
      add(c.value);
      add(c.error);
    }
  }
  if (s.model) {
    text += ' ';
    text += kModelMark;
    add(s.model->meniscusPressure);
    add(s.model->capillaryNumber);
    add(s.model->maxDeflection);
  }
  return text;
}

// The model's results that end a line after their mark, taken off `f`; empty without them.
std::optional<solver::ModelResults> TakeModelResults(std::vector<std::string>& f) {
  constexpr std::size_t kWords = 1 + study::kModelResultCount;
  if (f.size() < kWords || f[f.size() - kWords] != kModelMark) return std::nullopt;
  solver::ModelResults r;
  r.meniscusPressure = FromBits(f[f.size() - 3]);
  r.capillaryNumber = FromBits(f[f.size() - 2]);
  r.maxDeflection = FromBits(f[f.size() - 1]);
  f.resize(f.size() - kWords);
  return r;
}

std::optional<study::CaseSummary> Decode(std::vector<std::string> f, std::size_t at) {
  const auto model = TakeModelResults(f);
  const std::size_t plain = at + 5 + study::kQuantityCount;
  if (f.size() != plain && f.size() != plain + 2 * study::kQuantityCount) return std::nullopt;
  study::CaseSummary s;
  s.ok = f[at] == "1";
  s.status = FromHex(f[at + 1]);
  s.warnings = FromHex(f[at + 2]);
  s.N = static_cast<std::int32_t>(std::stol(f[at + 3]));
  s.Passes = std::stoll(f[at + 4]);
  s.results = {FromBits(f[at + 5]), FromBits(f[at + 6]), FromBits(f[at + 7]),
               FromBits(f[at + 8]), FromBits(f[at + 9]), FromBits(f[at + 10])};
  if (f.size() > plain) {
    study::ConvergedValues converged;
    for (std::size_t q = 0; q < study::kQuantityCount; ++q) {
      converged[q] = {FromBits(f[plain + 2 * q]), FromBits(f[plain + 2 * q + 1])};
    }
    s.converged = converged;
  }
  s.model = model;
  return s;
}

std::string JournalPath(const std::string& filesDir, const study::SweepRequest& request) {
  fs::path dir = fs::path(filesDir).lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  std::string name = ".";
  name += dir.filename().string();
  name += ".orvane-resume";
  if (request.shard.asked) {
    name += '-';
    name += std::to_string(request.shard.index);
    name += "-of-";
    name += std::to_string(request.shard.count);
  }
  return (dir.parent_path() / name).string();
}

}  // namespace

SweepJournal::SweepJournal(const std::string& filesDir, const study::SweepCases& cases,
                           const study::SweepRequest& request)
    : dir_(filesDir), path_(JournalPath(filesDir, request)), cases_(cases) {
  char fingerprint[20];
  std::snprintf(fingerprint, sizeof fingerprint, "%016" PRIx64,
                cases.Fingerprint(study::SummaryHeader(study::FormOf(request))));
  identity_ = "orvane-cli " + study::ProgramVersion() + " sweep " + fingerprint + " of " +
              std::to_string(cases.Total()) + " cases";
}

std::map<std::size_t, study::CaseSummary> SweepJournal::Verified() const {
  std::map<std::size_t, std::size_t> positionOf;
  for (std::size_t p = 0; p < cases_.Count(); ++p) positionOf[cases_.Index(p)] = p;
  std::map<std::size_t, study::CaseSummary> verified;
  std::ifstream in(path_);
  std::string line;
  if (!std::getline(in, line) || line != identity_) return verified;
  while (std::getline(in, line)) {
    try {
      const auto f = Split(line);
      if (f.size() < 4) continue;
      const std::size_t index = std::stoull(f[0]);
      const auto position = positionOf.find(index);
      if (position == positionOf.end()) continue;
      const std::string bytes = ReadAll((fs::path(dir_) / cases_.FileName(index)).string());
      if (bytes.empty() || std::to_string(bytes.size()) != f[1] ||
          std::stoull(f[2], nullptr, 16) != Checksum(bytes)) {
        continue;
      }
      if (auto summary = Decode(f, 3)) verified[position->second] = *summary;
    } catch (const std::exception&) {
      continue;  // a line cut short by the stop: its case is run again
    }
  }
  return verified;
}

std::string SweepJournal::Line(std::size_t position, const study::CaseSummary& summary) const {
  const std::size_t index = cases_.Index(position);
  const std::string bytes = ReadAll((fs::path(dir_) / cases_.FileName(index)).string());
  char checksum[20];
  std::snprintf(checksum, sizeof checksum, "%016" PRIx64, Checksum(bytes));
  return std::to_string(index) + " " + std::to_string(bytes.size()) + " " + checksum + " " +
         Encode(summary) + "\n";
}

std::optional<std::string> SweepJournal::Open(
    const std::map<std::size_t, study::CaseSummary>& verified) {
  out_.open(path_, std::ios::binary | std::ios::trunc);
  out_ << identity_ << '\n';
  for (const auto& [position, summary] : verified) out_ << Line(position, summary);
  out_.flush();
  if (!out_) return "cannot write " + path_;
  return std::nullopt;
}

void SweepJournal::Kept(std::size_t position, const study::CaseSummary& summary) {
  const std::string line = Line(position, summary);
  const std::lock_guard lock(mutex_);
  out_ << line << std::flush;
}

void SweepJournal::Remove() {
  out_.close();
  std::error_code error;
  fs::remove(path_, error);
}

}  // namespace orvane::cli
