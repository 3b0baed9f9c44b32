#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/RunCharts.h"
#include "charts/SweepCharts.h"
#include "solver/DeriveProfiles.h"
#include "solver/SolvePressure.h"
#include "tests/charts/ChartTexts.h"
#include "tests/support/StartUpState.h"

namespace orvane::charts {

namespace {

Curve Line(std::string name, std::vector<double> x, std::vector<double> y) {
  Curve curve;
  curve.name = std::move(name);
  curve.x = std::move(x);
  curve.y = std::move(y);
  return curve;
}

QValueAxis* Axis(QChart& chart, Qt::Orientation orientation) {
  return qobject_cast<QValueAxis*>(chart.axes(orientation).value(0));
}

// A line with fewer pixels of its colour than this in the plot cannot be told apart.
constexpr int kSeenPixels = 10;

// Pixels of about `colour` in `area` of the picture (antialiasing blends a line's edges).
int PixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      const int distance = std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                           std::abs(p.blue() - colour.blue());
      if (distance < 30) ++count;
    }
  }
  return count;
}

// The colours of a chart's legend swatches, and the colours its picture shows, as text.
struct ChartColours {
  QStringList legend;
  QStringList seen;
};

ChartColours ColoursOf(QChart& chart, const QImage& image) {
  const QRect plot = chart.mapRectToScene(chart.plotArea()).toRect();
  ChartColours colours;
  for (QAbstractSeries* series : chart.series()) {
    const QColor colour = qobject_cast<QXYSeries*>(series)->color();
    if (PixelsOf(image, plot, colour) >= kSeenPixels) colours.seen << colour.name();
    for (QLegendMarker* marker : chart.legend()->markers(series)) {
      if (!marker->isVisible()) continue;
      // The swatch of a line has the line's colour, of a marked point the point's.
      if (marker->brush().color() != colour) colours.legend << "wrong swatch";
      colours.legend << colour.name();
    }
  }
  for (QStringList* list : {&colours.legend, &colours.seen}) {
    list->sort();
    list->removeDuplicates();
  }
  return colours;
}

Figure RunAtGap(double gapCm) {
  solver::CalculationState s = test::StartUpState();
  s.H0 = gapCm;
  s.UnitMm = true;
  solver::SolvePressure(s);
  solver::DeriveProfiles(s);
  return RunFigure(s);
}

// A sweep of the speed with one curve per gap in `gaps` (typed in mm), every case done.
Figure SweepOverGaps(const std::vector<std::string>& gaps) {
  SweepLayout layout;
  layout.varied = {{"U", "mm/s", {1, 2, 3}, {"1", "2", "3"}}, {"H0", "mm", {}, gaps}};
  for (const std::string& gap : gaps) layout.varied[1].values.push_back(std::stod(gap));
  std::vector<SweepCase> cases;
  for (double u = 1; u <= 3; ++u) {
    for (const double gap : layout.varied[1].values) {
      cases.push_back({true, u * gap, gap * 0.66, 0.66 + gap, 3e4 * u / gap, 38 - gap, 7});
    }
  }
  return SweepFigure(layout, cases);
}

// Every panel of the figure drawn as a figure file draws it.
struct FigureCase {
  const char* row;
  std::function<Figure()> make;
};
const FigureCase kFigures[] = {
    // At the start-up gap the liquid through the nip hugs the film; at 3 mm it fills a
    // visible layer.
    {"run at the start-up gap", [] { return RunAtGap(0.01); }},
    {"run at a 3 mm gap", [] { return RunAtGap(0.3); }},
    {"sweep, three curves",
     [] {
       return SweepOverGaps({"0.1", "0.2", "0.3"});
     }},
    {"sweep, eight curves",
     [] {
       return SweepOverGaps({"0.05", "0.075", "0.1", "0.125", "0.15", "0.175", "0.2", "0.25"});
     }},
};

}  // namespace

class ChartBuilderTest : public QObject {
  Q_OBJECT

 private slots:
  void AxesFitTheDataWithRoundTicks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<QString>("format");
    // A pressure that ends in a rounding remainder below zero still starts its axis at zero.
    QTest::newRow("pressure with residual") << -8e-13 << 33492.0 << 0.0 << "%.0f";
    QTest::newRow("thickness in mm") << 0.033 << 0.133 << 0.02 << "%.2f";
    QTest::newRow("flat line") << 0.666 << 0.666 << 0.62 << "%.2f";
  }
  void AxesFitTheDataWithRoundTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, axisMin);
    QFETCH(QString, format);
    Panel panel{"t", "x (mm)", "y (Pa)", {Line("a", {0, 1, 2}, {low, high, high})}, false, ""};
    std::unique_ptr<QChart> chart(BuildChart(panel));
    QValueAxis* y = Axis(*chart, Qt::Vertical);
    QVERIFY(y != nullptr);
    QCOMPARE(y->min(), axisMin);
    QVERIFY(y->max() >= high);
    QCOMPARE(y->labelFormat(), format);
  }

  // Every panel of a figure file draws it: each legend swatch has its line's colour and that
  // line can be seen, each line that can be seen is in the legend, each legend entry and axis
  // title is drawn whole.
  void LegendAxesAndPictureAgree_data() {
    QTest::addColumn<std::size_t>("at");
    for (std::size_t at = 0; at < std::size(kFigures); ++at) QTest::newRow(kFigures[at].row) << at;
  }
  void LegendAxesAndPictureAgree() {
    QFETCH(std::size_t, at);
    const Figure figure = kFigures[at].make();
    QGraphicsScene scene;
    const QRectF area = LayOutFigure(scene, figure);
    QCoreApplication::processEvents();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, area, area);
    painter.end();
    int charts = 0;
    for (QGraphicsItem* item : scene.items()) {
      auto* chart = dynamic_cast<QChart*>(item);
      if (chart == nullptr) continue;
      ++charts;
      const ChartColours colours = ColoursOf(*chart, image);
      QCOMPARE(chart->title() + ": " + colours.legend.join(' '),
               chart->title() + ": " + colours.seen.join(' '));
      QCOMPARE(test::TextsCutShort(*chart).join(", "), QString());
    }
    QCOMPARE(charts, static_cast<int>(figure.panels.size()));
  }

  void ShortSeriesShowTheirPoints() {
    std::vector<double> many(200);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i);
    Panel panel{"t", "x", "y", {Line("one", {3}, {4}), Line("many", many, many)}, false, ""};
    std::unique_ptr<QChart> chart(BuildChart(panel));
    const auto series = chart->series();
    QCOMPARE(series.size(), 2);
    QVERIFY(qobject_cast<QLineSeries*>(series[0])->pointsVisible());
    QVERIFY(!qobject_cast<QLineSeries*>(series[1])->pointsVisible());
  }

  void TenDistinctColoursThenDashes() {
    Panel panel{"t", "x", "y", {}, false, ""};
    for (int i = 0; i < 11; ++i) {
      const double level = i;
      panel.curves.push_back(Line(std::to_string(i), {0, 1}, {level, level}));
    }
    std::unique_ptr<QChart> chart(BuildChart(panel));
    QSet<QRgb> colours;
    for (QAbstractSeries* s : chart->series()) {
      colours.insert(qobject_cast<QLineSeries*>(s)->pen().color().rgb());
    }
    QCOMPARE(colours.size(), 10);
    QCOMPARE(qobject_cast<QLineSeries*>(chart->series()[10])->pen().style(), Qt::DashLine);
    QCOMPARE(qobject_cast<QLineSeries*>(chart->series()[9])->pen().style(), Qt::SolidLine);
  }

  void AGapSplitsTheLineUnderOneLegendEntry() {
    Curve curve = Line("H0 = 0.1 mm", {1, 2, 5}, {1, 2, 5});
    curve.breaks = {2};
    Panel panel{"t", "x", "y", {curve}, false, "1 case failed"};
    QChart* chart = BuildChart(panel);
    QChartView view(chart);  // legend markers count as visible only on a shown chart
    view.show();
    const auto series = chart->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(qobject_cast<QLineSeries*>(series[0])->count(), 2);
    QCOMPARE(qobject_cast<QLineSeries*>(series[1])->count(), 1);
    QVERIFY(chart->legend()->markers(series[0]).value(0)->isVisible());
    QVERIFY(!chart->legend()->markers(series[1]).value(0)->isVisible());
    QVERIFY(chart->title().contains("1 case failed"));
  }

  void MarkedPointsAndLogAxis() {
    Curve mark = Line("nip: H0 = 0.1 mm", {40}, {0.1});
    mark.style = CurveStyle::kPoints;
    mark.pointLabel = "H0";
    Panel panel{"t", "x (mm)", "H (mm)", {Line("H (mm)", {0, 40}, {28.4, 0.1}), mark}, true, ""};
    std::unique_ptr<QChart> chart(BuildChart(panel));
    auto* log = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(log != nullptr);
    QVERIFY(log->min() <= 0.1 && log->min() > 0.09);
    QVERIFY(log->max() >= 28.4 && log->max() <= 101);
    auto* scatter = qobject_cast<QScatterSeries*>(chart->series()[1]);
    QVERIFY(scatter != nullptr);
    QVERIFY(scatter->pointLabelsVisible());
    QCOMPARE(scatter->pointLabelsFormat(), QString("H0"));
  }
};

}  // namespace orvane::charts

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::charts::ChartBuilderTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ChartBuilderTest.moc"
