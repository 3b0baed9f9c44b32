#include "explorer/CaseReport.h"

#include <QFile>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "charts/ChartBuilder.h"

namespace orvane::explorer {

namespace {

QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

QString TextPart(const CaseReport& report) {
  QString html = "<h2>" + Html(report.title) + "</h2><h3>Inputs</h3><table cellpadding=2>";
  for (const auto& [caption, value] : report.inputs) {
    html += "<tr><td>" + Html(caption) + "</td><td>" + Html(value) + "</td></tr>";
  }
  html += "</table><h3>Results</h3><table cellpadding=2>";
  for (const SummaryRow& row : report.summary) {
    const bool warning = row.label == "Warning";
    const QString value =
        warning ? "<span style='color:#b00000'>" + Html(row.value) + "</span>" : Html(row.value);
    html += row.words ? "<tr><td colspan=2>" + Html(row.label) + ": " + value + "</td></tr>"
                      : "<tr><td>" + Html(row.label) + "</td><td>" + value + "</td></tr>";
  }
  return html + "</table>";
}

}  // namespace

std::optional<std::string> PaintReport(const CaseReport& report, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return std::string("the report cannot be written there");
  const QRectF page(0, 0, device.width(), device.height());
  QTextDocument text;
  text.setHtml(TextPart(report));
  // Laid out at a screen-like width and scaled, so that the type has its usual size on paper.
  const double scale = page.width() / 800.0;
  text.setTextWidth(800.0);
  painter.save();
  painter.scale(scale, scale);
  text.drawContents(&painter);
  painter.restore();
  const double textHeight = text.size().height() * scale;
  QGraphicsScene scene;
  charts::Figure figure;
  figure.panels = report.charts;
  figure.columns = 1;
  const QRectF area = charts::LayOutFigure(scene, figure);
  QRectF room(0, textHeight + 10 * scale, page.width(), page.height() - textHeight - 10 * scale);
  // The charts keep their shape, as large as the rest of the page allows.
  const double fit = std::min(room.width() / area.width(), room.height() / area.height());
  room.setSize(area.size() * fit);
  room.moveLeft((page.width() - room.width()) / 2);
  scene.render(&painter, room, area);
  painter.end();
  return std::nullopt;
}

std::optional<std::string> WriteReportPdf(const CaseReport& report, const std::string& path) {
  // The writer does not say when it cannot open its file; try it first.
  const QString name = QString::fromStdString(path);
  if (QFile probe(name); !probe.open(QIODevice::WriteOnly)) {
    return path + ": " + probe.errorString().toStdString();
  }
  QPdfWriter writer(name);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(150);
  writer.setTitle(QString::fromStdString(report.title));
  writer.setCreator("Orvane Coater Explorer");
  return PaintReport(report, writer);
}

}  // namespace orvane::explorer
