#include "charts/PlotModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "charts/PlotModuleEntry.h"

namespace orvane::charts {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOverride = "ORVANE_PLOTS_MODULE";

// Found from orvane-cli's own file, whatever the current folder or the name it was run by.
fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

// The module file named by the environment, if any.
const char* Chosen() {
  const char* chosen = std::getenv(kOverride);
  return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
}

std::vector<fs::path> Candidates() {
  if (const char* chosen = Chosen()) return {chosen};
  const fs::path folder = ExecutableFolder();
  return {folder / ORVANE_PLOTS_MODULE_FILE,
          folder / ORVANE_PLOTS_INSTALLED_FROM_BIN / ORVANE_PLOTS_MODULE_FILE};
}

struct Loaded {
  const OrvanePlotsModule* module = nullptr;
  std::string refusal;  // why there is no module
};

// A refused module stays loaded: unloading Qt's libraries again is not safe, and the runner
// stops at the refusal anyway.
Loaded Open(const fs::path& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr)
    return {nullptr, "cannot load the chart module: " + std::string(dlerror())};
  const auto entry = reinterpret_cast<OrvanePlotsEntry>(dlsym(handle, ORVANE_PLOTS_ENTRY));
  const OrvanePlotsModule* module = entry != nullptr ? entry() : nullptr;
  if (module == nullptr) return {nullptr, path.string() + " is not a chart module of orvane-cli"};
  if (std::strcmp(module->abiTag, ORVANE_PLOTS_ABI_TAG) != 0) {
    return {nullptr, "the chart module " + path.string() + " is of another version (" +
                         module->abiTag + "; this orvane-cli needs " ORVANE_PLOTS_ABI_TAG ")"};
  }
  return {module, ""};
}

Loaded Find() {
  for (const fs::path& path : Candidates()) {
    std::error_code error;
    if (fs::exists(path, error)) return Open(path);
  }
  if (const char* chosen = Chosen()) {
    return {nullptr, std::string("no chart module at ") + chosen + " (" + kOverride + ")"};
  }
  return {nullptr, "the chart module " ORVANE_PLOTS_MODULE_FILE
                   " is not installed (it comes with the desktop programs)"};
}

// Looked for once: the option check and the drawing at the end use the same module.
const Loaded& Module() {
  static const Loaded loaded = Find();
  return loaded;
}

void Append(void* sink, const char* data, std::size_t size) {
  static_cast<std::string*>(sink)->append(data, size);
}

}  // namespace

std::optional<std::string> PlotRefusal(const std::string& plotFile, const std::string& option) {
  if (plotFile.empty() || Module().module != nullptr) return std::nullopt;
  return option + " is not available: " + Module().refusal;
}

Drawing DrawWithModule(const Figure& figure, ImageFormat format) {
  const OrvanePlotsModule* module = Module().module;
  if (module == nullptr) return {{}, "--plot is not available: " + Module().refusal};
  std::string received;
  if (module->draw(&figure, static_cast<int>(format), &received, Append) != 0) {
    return {{}, received};
  }
  return {std::move(received), std::nullopt};
}

}  // namespace orvane::charts
