#include "charts/FigureRenderer.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "charts/ChartBuilder.h"

namespace orvane::charts {

namespace {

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
  static char name[] = "orvane";
  static char* argv[] = {name, nullptr};
  qInstallMessageHandler(QuietHandler);
  return std::make_unique<QApplication>(argc, argv);
}

void Draw(QGraphicsScene& scene, QPaintDevice& device, const QRectF& area) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, area, area);
}

int Rows(const Figure& figure) {
  const int columns = std::max(1, figure.columns);
  return std::max(1, (static_cast<int>(figure.panels.size()) + columns - 1) / columns);
}

Drawing DrawInPanels(const Figure& figure, ImageFormat format, QSizeF panelSize) {
  const auto application = EnsureApplication();
  QGraphicsScene scene;
  scene.setBackgroundBrush(Qt::white);
  const QRectF area = LayOutFigure(scene, figure, panelSize);
  // Lets the charts lay out their axes and legends before they are drawn.
  QCoreApplication::processEvents();
  // Drawn into memory: neither QSvgGenerator nor QImage::save tell why a file write failed.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (format == ImageFormat::kSvg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    svg.setTitle("Orvane Coater Analysis");
    Draw(scene, svg, area);
  } else {
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    Draw(scene, image, area);
    if (!image.save(&buffer, "PNG")) return {{}, "cannot draw the plot as PNG"};
  }
  return {buffer.data().toStdString(), std::nullopt};
}

}  // namespace

Drawing DrawFigure(const Figure& figure, ImageFormat format) {
  return DrawInPanels(figure, format, FigurePanelSize());
}

PixelSize NaturalSize(const Figure& figure) {
  const QSizeF panel = FigurePanelSize();
  return {static_cast<int>(panel.width()) * std::max(1, figure.columns),
          static_cast<int>(panel.height()) * Rows(figure)};
}

Drawing DrawFigure(const Figure& figure, ImageFormat format, PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return {{}, "a picture needs a width and a height"};
  const QSizeF panel(static_cast<double>(size.width) / std::max(1, figure.columns),
                     static_cast<double>(size.height) / Rows(figure));
  return DrawInPanels(figure, format, panel);
}

}  // namespace orvane::charts
