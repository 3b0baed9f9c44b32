#pragma once

#include <cstddef>

#include "charts/ChartData.h"

// The chart module's one entry point, shared by the module and the program that loads it. A
// changed interface takes a new entry name; a module of another version of the programs has
// another tag and is refused, since the figure crosses as the C++ object of these sources.
#define ORVANE_PLOTS_ENTRY "orvane_plots_module_v1"
#define ORVANE_PLOTS_ABI_TAG "orvane-plots 1, orvane " ORVANE_VERSION

extern "C" {

// Receives the image's bytes, or the one-line reason when nothing was drawn.
typedef void (*OrvanePlotsSink)(void* sink, const char* data, std::size_t size);

struct OrvanePlotsModule {
  const char* abiTag;  // ORVANE_PLOTS_ABI_TAG of the module's build
  // Draws `figure` as PNG (format 0) or SVG (1) and hands the bytes to `take`: returns 0, or
  // nonzero after handing it the reason instead. Never throws.
  int (*draw)(const orvane::charts::Figure* figure, int format, void* sink, OrvanePlotsSink take);
};

// Named ORVANE_PLOTS_ENTRY; the description lives as long as the module stays loaded.
typedef const OrvanePlotsModule* (*OrvanePlotsEntry)(void);
}

static_assert(static_cast<int>(orvane::charts::ImageFormat::kPng) == 0 &&
                  static_cast<int>(orvane::charts::ImageFormat::kSvg) == 1,
              "the formats cross the module's interface as these numbers");
