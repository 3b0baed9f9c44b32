#include "cli/PlotRenderer.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orvane::cli {

namespace {

constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 400;

// Qt's note that it invents a runtime folder when none is set says nothing about the plot.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.startsWith("QStandardPaths:")) return;
  if (type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Charts are graphics widgets and need an application object, which a command-line run does
// not have. The picture goes to a file, never to a screen, so the offscreen platform serves
// even where there is a display; it also keeps a stale DISPLAY from aborting the program after
// a long sweep has finished.
std::unique_ptr<QApplication> EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "orvane-cli";
  static char* argv[] = {name, nullptr};
  qInstallMessageHandler(QuietHandler);
  return std::make_unique<QApplication>(argc, argv);
}

QValueAxis* AddAxis(QChart& chart, const std::string& title, Qt::Alignment where) {
  auto* axis = new QValueAxis;  // the chart takes ownership
  axis->setTitleText(QString::fromStdString(title));
  chart.addAxis(axis, where);
  return axis;
}

// Widens an empty or one-point range so the axis can show it.
void SetRange(QValueAxis& axis, double low, double high) {
  if (!(low < high)) {
    const double pad = low == 0.0 ? 1.0 : std::fabs(low) * 0.05;
    low -= pad;
    high += pad;
  }
  axis.setRange(low, high);
  axis.applyNiceNumbers();
}

struct Bounds {
  double low = INFINITY;
  double high = -INFINITY;
  void Take(double v) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool Empty() const { return low > high; }
};

QChart* MakeChart(const Panel& panel) {
  auto* chart = new QChart;  // the scene takes ownership
  chart->setTitle(QString::fromStdString(panel.title));
  auto* xAxis = AddAxis(*chart, panel.xLabel, Qt::AlignBottom);
  auto* yAxis = AddAxis(*chart, panel.yLabel, Qt::AlignLeft);
  Bounds xs;
  Bounds ys;
  for (const auto& curve : panel.curves) {
    auto* series = new QLineSeries;
    series->setName(QString::fromStdString(curve.name));
    for (std::size_t i = 0; i < curve.x.size(); ++i) {
      if (!std::isfinite(curve.x[i]) || !std::isfinite(curve.y[i])) continue;
      series->append(curve.x[i], curve.y[i]);
      xs.Take(curve.x[i]);
      ys.Take(curve.y[i]);
    }
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
  }
  SetRange(*xAxis, xs.Empty() ? 0.0 : xs.low, xs.Empty() ? 1.0 : xs.high);
  SetRange(*yAxis, ys.Empty() ? 0.0 : ys.low, ys.Empty() ? 1.0 : ys.high);
  chart->legend()->setVisible(panel.curves.size() > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

void Draw(QGraphicsScene& scene, QPaintDevice& device, const QRectF& area) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, area, area);
}

}  // namespace

bool PlotsAvailable() {
  return true;
}

std::optional<std::string> RenderFigure(const Figure& figure, const std::string& path,
                                        ImageFormat format) {
  const auto application = EnsureApplication();
  const int columns = std::max(1, figure.columns);
  const int rows = (static_cast<int>(figure.panels.size()) + columns - 1) / columns;
  const QRectF area(0, 0, columns * kPanelWidth, std::max(1, rows) * kPanelHeight);
  QGraphicsScene scene(area);
  scene.setBackgroundBrush(Qt::white);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    QChart* chart = MakeChart(figure.panels[p]);
    scene.addItem(chart);
    const int at = static_cast<int>(p);
    chart->setGeometry((at % columns) * kPanelWidth, (at / columns) * kPanelHeight, kPanelWidth,
                       kPanelHeight);
  }
  // Lets the charts lay out their axes and legends before they are drawn.
  QCoreApplication::processEvents();
  const QString file = QString::fromStdString(path);
  if (format == ImageFormat::kSvg) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    svg.setTitle("orvane-cli");
    Draw(scene, svg, area);
    return std::nullopt;
  }
  QImage image(area.size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  Draw(scene, image, area);
  if (!image.save(file, "PNG")) return "cannot write the plot " + path;
  return std::nullopt;
}

}  // namespace orvane::cli
