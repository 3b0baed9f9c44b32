#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <set>
#include <string>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace orvane::cli::test {
namespace {

void ExpectPng(const std::string& path) {
  const std::string bytes = orvane::test::ReadBytes(path);
  ASSERT_GT(bytes.size(), 8u) << path;
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG")) << path;
  EXPECT_GT(image.width(), 500);
  EXPECT_GT(image.height(), 300);
  // A blank page would also be a well-formed image; charts have curves in several colours.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 5u) << path;
}

void ExpectSvg(const std::string& path, const QString& title) {
  QXmlStreamReader xml(QByteArray::fromStdString(orvane::test::ReadBytes(path)));
  ASSERT_TRUE(xml.readNextStartElement()) << path;
  EXPECT_EQ(xml.name().toString().toStdString(), "svg");
  int lines = 0;
  bool titled = false;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement &&
        xml.name() == QStringLiteral("polyline")) {
      ++lines;
    }
    if (xml.isCharacters() && xml.text().toString().trimmed() == title) titled = true;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(lines, 100) << path;
  EXPECT_TRUE(titled) << path;
}

TEST(PlotTest, ASingleRunDrawsPngAndSvg) {
  const orvane::test::TempDir dir;
  for (const std::string name : {"run.png", "run.SVG"}) {
    const Outcome o = RunSingleCli(
        {"--decimal-separator", ".", "--out", dir.File("r.txt"), "--plot", dir.File(name)});
    ASSERT_EQ(o.status, 0) << o.err;
  }
  ExpectPng(dir.File("run.png"));
  ExpectSvg(dir.File("run.SVG"), "Velocity across the gap");
}

TEST(PlotTest, ASweepDrawsOneCurvePerValueOfTheSecondInput) {
  const orvane::test::TempDir dir;
  for (const std::string name : {"sweep.png", "sweep.svg"}) {
    const Outcome o = RunSweep({"--decimal-separator", ".", "--L", "10", "--vary", "U=1:3:1",
                                "--vary", "H0=0.1,0.2", "--plot", dir.File(name)});
    ASSERT_EQ(o.status, 0) << o.err;
  }
  ExpectPng(dir.File("sweep.png"));
  ExpectSvg(dir.File("sweep.svg"), "H0 = 0.2 mm");
}

// The shooting passes are an iteration detail: drawn only when asked for.
TEST(PlotTest, ShootingPassesOnlyOnRequest) {
  const orvane::test::TempDir dir;
  for (const bool passes : {false, true}) {
    std::vector<std::string> args = {
        "--decimal-separator", ".", "--L", "10", "--vary", "U=1,2", "--plot", dir.File("s.svg")};
    if (passes) args.push_back("--plot-passes");
    const Outcome o = RunSweep(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const bool drawn =
        orvane::test::ReadBytes(dir.File("s.svg")).find("Shooting passes") != std::string::npos;
    EXPECT_EQ(drawn, passes);
  }
}

}  // namespace
}  // namespace orvane::cli::test
