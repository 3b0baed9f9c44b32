#include "tests/support/TestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "run/UnitSwitch.h"
#include "solver/Inputs.h"

namespace orvane::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

run::WindowInputs StartUpWith(
    std::initializer_list<std::pair<std::string_view, std::string>> retyped, solver::Unit unit) {
  run::WindowInputs inputs = run::StartUpInputs('.');
  if (unit == solver::Unit::kCm) {
    run::UnitTexts lengths;
    std::copy_n(inputs.fields.begin(), lengths.size(), lengths.begin());
    const auto switched = run::SwitchUnit(solver::Unit::kCm, lengths, '.').texts;
    std::copy(switched.begin(), switched.end(), inputs.fields.begin());
    inputs.unit = solver::Unit::kCm;
  }
  for (const auto& [name, text] : retyped) {
    const auto field = solver::InputIndex(name);
    if (!field) throw std::invalid_argument("no input named " + std::string(name));
    inputs.fields[*field] = text;
  }
  return inputs;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace orvane::test
