#include <gtest/gtest.h>

#include <string>

#include "charts/FigureRenderer.h"
#include "charts/PlotModule.h"
#include "charts/RunCharts.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "tests/support/StartUpState.h"

namespace orvane::charts {
namespace {

// orvane-cli's plots are the desktop programs' drawing: the module hands over the image byte
// for byte, the NUL bytes of a PNG included.
TEST(PlotModuleTest, TheModuleDrawsWhatTheDesktopDraws) {
  ASSERT_EQ(PlotRefusal("p.png"), std::nullopt);
  solver::CalculationState s = test::StartUpState();
  solver::SolvePressure(s);
  solver::DeriveProfiles(s);
  const Figure figure = RunFigure(s);
  for (const ImageFormat format : {ImageFormat::kPng, ImageFormat::kSvg}) {
    const Drawing loaded = DrawWithModule(figure, format);
    const Drawing linked = DrawFigure(figure, format);
    ASSERT_EQ(loaded.error, std::nullopt);
    ASSERT_EQ(linked.error, std::nullopt);
    EXPECT_GT(linked.bytes.size(), 1000u);
    EXPECT_TRUE(loaded.bytes == linked.bytes) << static_cast<int>(format);
  }
  EXPECT_NE(DrawWithModule(figure, ImageFormat::kPng).bytes.find('\0'), std::string::npos);
}

}  // namespace
}  // namespace orvane::charts
