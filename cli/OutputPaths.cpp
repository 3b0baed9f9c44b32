#include "cli/OutputPaths.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
  return !path.empty() && path != "-";
}

// Links followed in a chain before the name is taken as it stands (the kernel's own limit).
constexpr int kMaxLinks = 40;

// The name a path resolves to; a part that does not exist yet is kept as written. A link whose
// target does not exist yet resolves to that target, which a write through it would create.
fs::path Resolved(const std::string& path) {
  std::error_code error;
  fs::path file = fs::absolute(path, error);
  for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(file, error)); ++i) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  fs::path resolved = fs::weakly_canonical(file, error);
  return error ? file.lexically_normal() : resolved;
}

}  // namespace

std::optional<std::string> SharedOutput(const std::vector<NamedOutput>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!IsFile(outputs[i].path)) continue;
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (IsFile(outputs[j].path) && Resolved(outputs[i].path) == Resolved(outputs[j].path)) {
        return outputs[i].option + " and " + outputs[j].option + " name the same file " +
               outputs[j].path;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> OutputAmongCaseFiles(const std::vector<NamedOutput>& outputs,
                                                const std::string& filesDir) {
  if (filesDir.empty()) return std::nullopt;
  const fs::path folder = Resolved(filesDir);
  for (const auto& output : outputs) {
    if (!IsFile(output.path)) continue;
    const fs::path file = Resolved(output.path);
    if (file.parent_path() == folder && CaseFileNumber(file.filename().string())) {
      return output.option + " " + output.path + " is a case file of --files " + filesDir;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> CaseFileNumber(const std::string& name) {
  constexpr std::string_view kPrefix = "case-";
  constexpr std::string_view kSuffix = ".txt";
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc{} || end != last ||
      !std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return number;
}

}  // namespace orvane::cli
