#include "cli/SweepCases.h"

#include <algorithm>

namespace orvane::cli {

namespace {

// FNV-1a, 64 bits.
void Mix(std::uint64_t& hash, const std::string& text) {
  for (const char c : text + '\0') {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
}

}  // namespace

SweepCases::SweepCases(const SweepOptions& options) : options_(options) {
  innerCount_ = options.varied.size() > 1 ? options.varied[1].texts.size() : 1;
  total_ = options.varied.front().texts.size() * innerCount_;
}

std::size_t SweepCases::Count() const {
  const std::size_t first = options_.shard.index - 1;
  return first >= total_ ? 0 : (total_ - first + options_.shard.count - 1) / options_.shard.count;
}

std::size_t SweepCases::Index(std::size_t position) const {
  return options_.shard.index - 1 + position * options_.shard.count;
}

app::WindowInputs SweepCases::Inputs(std::size_t index) const {
  app::WindowInputs inputs = options_.base.inputs;
  const VariedInput& outer = options_.varied.front();
  inputs.fields[outer.field] = outer.texts[index / innerCount_];
  if (options_.varied.size() > 1) {
    const VariedInput& inner = options_.varied[1];
    inputs.fields[inner.field] = inner.texts[index % innerCount_];
  }
  return inputs;
}

std::string SweepCases::FileName(std::size_t index) const {
  std::string number = std::to_string(index + 1);
  const std::size_t width = std::max<std::size_t>(4, std::to_string(total_).size());
  number.insert(0, width - number.size(), '0');
  return "case-" + number + ".txt";
}

std::uint64_t SweepCases::Fingerprint(const std::string& header) const {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  Mix(hash, header);
  Mix(hash, std::string(1, options_.base.decimalSeparator));
  for (const auto& field : options_.base.inputs.fields) Mix(hash, field);
  for (const auto& varied : options_.varied) {
    Mix(hash, varied.name);
    for (const auto& text : varied.texts) Mix(hash, text);
  }
  return hash;
}

}  // namespace orvane::cli
