// A whole run from six arbitrary field texts, a unit and a separator: it ends in one of the
// defined outcomes with the messages of that outcome, stores no NaN or infinity, releases the
// file, and leaves the result file complete, cut after the heading, or as it was before.
//
// Input: the first byte chooses the unit (bit 0 set: cm), the separator (bit 1 set: ',') and
// whether an earlier file exists (bit 2 set); the six field texts follow, one per line.
// Beads wider than kGridLimit points are not run: at the largest accepted width a run takes
// about half a second, and close to a minute when it reaches the stepping-pass limit, while the
// grid size changes none of the paths checked here.

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "run/NumberInput.h"
#include "run/RunSequence.h"
#include "solver/Inputs.h"
#include "solver/SolvePressure.h"
#include "tests/support/TestSupport.h"

namespace {

using orvane::fuzz::Require;
namespace run = orvane::run;
namespace solver = orvane::solver;

constexpr std::int32_t kGridLimit = 500;
constexpr std::string_view kEarlier = "an earlier file\r\n";

struct Input {
  run::WindowInputs window;
  char separator = '.';
  bool earlierFile = false;
};

Input Decode(std::string_view data, const std::string& fileName) {
  Input input;
  const auto flags = data.empty() ? 0u : static_cast<unsigned char>(data[0]);
  input.window.unit = (flags & 1) != 0 ? solver::Unit::kCm : solver::Unit::kMm;
  input.separator = (flags & 2) != 0 ? ',' : '.';
  input.earlierFile = (flags & 4) != 0;
  input.window.saveFileName = fileName;
  const auto firstLineEnd = data.find('\n');
  data =
      firstLineEnd == std::string_view::npos ? std::string_view{} : data.substr(firstLineEnd + 1);
  for (auto& field : input.window.fields) {
    const auto end = data.find('\n');
    field = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
  }
  return input;
}

// The grid a run of these inputs would use, read the way the run reads the bead width.
bool GridWithinLimit(const Input& input) {
  constexpr std::size_t kWidth = 0;
  const auto width = run::ParseNumber(input.window.fields[kWidth], input.separator);
  if (!width) return true;
  const long double cm =
      *width * solver::ToInternal(input.window.unit, solver::kInputs[kWidth].dimension);
  const auto n = solver::GridLastIndex(static_cast<double>(cm));
  return !n || *n <= kGridLimit;
}

bool Finite(double v) {
  return std::isfinite(v);
}

void CheckStateFinite(const solver::CalculationState& s) {
  const double scalars[] = {s.L,
                            s.H0,
                            s.R1,
                            s.R2,
                            s.U,
                            s.Mu,
                            s.Hcur,
                            s.GStep,
                            s.results.Q,
                            s.results.Hp,
                            s.results.HpRatio,
                            s.results.Pmax,
                            s.results.XPmax};
  for (const double v : scalars) Require(Finite(v), "a scalar is not finite", "");
  for (std::size_t i = 0; i < s.X.size(); ++i) {
    Require(Finite(s.X[i]) && Finite(s.H[i]) && Finite(s.DPdx[i]) && Finite(s.PRatio[i]),
            "a grid value is not finite", std::to_string(i));
    for (const double v : s.V[i]) Require(Finite(v), "a velocity is not finite", "");
  }
  for (std::int32_t i = -1; i <= s.P.LastIndex(); ++i) {
    Require(Finite(s.P[i]), "a pressure is not finite", std::to_string(i));
  }
}

int LowestFreeDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

std::vector<std::string> Lines(const std::string& bytes) {
  Require(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n", "last line end", bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    Require(lines.back().find_first_of("\r\n") == std::string::npos, "stray line break", bytes);
    start = end + 2;
  }
  return lines;
}

void CheckFile(const std::string& name, std::size_t expectedLines, std::int32_t n) {
  Require(std::filesystem::is_regular_file(name), "the result file is missing", name);
  const std::string bytes = orvane::test::ReadBytes(name);
  Require(bytes.find("INF") == std::string::npos && bytes.find("NAN") == std::string::npos,
          "a number of the file is not finite", bytes.substr(0, 2000));
  const auto lines = Lines(bytes);
  Require(lines.size() == expectedLines, "line count", std::to_string(lines.size()));
  Require(lines[0].empty() && lines[1] == "[OPERATING CONDITION]" && lines[8].empty() &&
              lines[9] == "[SIMULATION RESULTS]",
          "operating conditions and heading", bytes.substr(0, 2000));
  if (expectedLines == 12) return;
  const auto summary = static_cast<std::size_t>(n) + 13;
  Require(lines[summary].empty() && lines[summary + 4].rfind("Maximum Pressure Pmax", 0) == 0,
          "summary", lines[summary + 4]);
}

void CheckUntouched(const std::string& name, bool earlierFile) {
  if (!earlierFile) {
    Require(!std::filesystem::exists(name), "a refused run created the file", name);
    return;
  }
  const std::string bytes = orvane::test::ReadBytes(name);
  Require(bytes == kEarlier, "a refused run changed the earlier file", bytes);
}

void CheckOutcome(const run::RunResult& result, const std::vector<std::string>& events,
                  const solver::CalculationState& state, const Input& input) {
  const std::string& name = input.window.saveFileName;
  const auto onlyEvent = [&](const std::string& event) {
    Require(events.size() == 1 && events[0] == event, "events", event);
  };
  switch (result.outcome) {
    case run::RunOutcome::kComplete:
      Require(events == std::vector<std::string>{"completion", "refresh"}, "events", "complete");
      Require(!result.someStageNotOpened, "a stage did not open a healthy file", name);
      CheckFile(name, static_cast<std::size_t>(state.N) + 18, state.N);
      break;
    case run::RunOutcome::kInputNotProper:
      onlyEvent(std::string("message: ") + run::kInputNotProper);
      CheckUntouched(name, input.earlierFile);
      break;
    case run::RunOutcome::kInputRefused:
      onlyEvent("message: " + result.message);
      CheckUntouched(name, input.earlierFile);
      break;
    case run::RunOutcome::kFloatingPointError:
    case run::RunOutcome::kSolverError:
      onlyEvent("error: " + result.message);
      CheckFile(name, 12, state.N);
      break;
    case run::RunOutcome::kFileNotOpened:
    case run::RunOutcome::kInOutError:
      Require(false, "a file in a healthy temporary folder failed", result.message);
  }
}

struct Workspace {
  orvane::test::TempDir folder;
  std::string file = folder.File("result.txt");
  int firstFreeDescriptor = LowestFreeDescriptor();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Workspace workspace;
  // One state for the life of the process, as in the program: runs overwrite each other.
  static solver::CalculationState state;
  const Input input =
      Decode(std::string_view(reinterpret_cast<const char*>(data), size), workspace.file);
  if (!GridWithinLimit(input)) return -1;
  std::filesystem::remove(workspace.file);
  if (input.earlierFile) orvane::test::WriteBytes(workspace.file, std::string(kEarlier));
  orvane::test::RecordingNotifier platform;
  const run::RunResult result = run::RunCalculation(state, input.window, input.separator, platform);
  CheckOutcome(result, platform.events, state, input);
  CheckStateFinite(state);
  Require(LowestFreeDescriptor() == workspace.firstFreeDescriptor,
          "a file descriptor was left open", "");
  return 0;
}
