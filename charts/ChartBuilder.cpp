#include "charts/ChartBuilder.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace orvane::charts {

std::string WithDecimalSymbol(std::string text, char sep) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) text[i] = sep;
  }
  return text;
}

namespace {

// Okabe and Ito's eight colours (yellow last, as it is faint on white) with two of Tol's.
constexpr std::array<QRgb, 10> kPalette = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00,
                                           0x56B4E9, 0x000000, 0x882255, 0x999933, 0xF0E442};
constexpr QRgb kWallGrey = 0x707070;
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 400;
// Series with at most this many points show them: a one-point line is otherwise invisible.
constexpr std::size_t kMarkedPoints = 30;
// A value this small against the largest of its axis is a rounding remainder of zero.
constexpr double kRemainder = 1e-9;
// What a legend entry takes beside its text (swatch and spaces), in heights of its font.
constexpr double kEntryRoom = 3.0;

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

QPen PenFor(const Curve& curve, int slot) {
  if (curve.style == CurveStyle::kBoundary) return QPen(QColor(kWallGrey), 1.5);
  const int index = curve.colour >= 0 ? curve.colour : slot;
  QPen pen(QColor(kPalette[static_cast<std::size_t>(index) % kPalette.size()]),
           curve.emphasised ? 3.0 : 2.0);
  if (index >= static_cast<int>(kPalette.size())) pen.setStyle(Qt::DashLine);
  return pen;
}

// Decimals that the tick step needs and no more: 0 for a step of 5000, 2 for 0.05.
QString LabelFormat(double low, double high, int ticks) {
  const double step = (high - low) / std::max(1, ticks - 1);
  const double largest = std::max(std::fabs(low), std::fabs(high));
  if (!(step > 0) || largest >= 1e6 || largest < 1e-3) return "%.3g";
  const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  return QString("%.%1f").arg(decimals);
}

// The look's ticks for the axis, where it has any.
void ApplyTickFormat(QAbstractAxis& axis, const ChartLook& look, const AxisTicks& ticks) {
  if (!look.tickFormat) return;
  const QString format =
      QString::fromStdString(look.tickFormat(axis.titleText().toStdString(), ticks));
  if (format.isEmpty()) return;
  if (auto* value = qobject_cast<QValueAxis*>(&axis)) value->setLabelFormat(format);
  if (auto* log = qobject_cast<QLogValueAxis*>(&axis)) log->setLabelFormat(format);
}

void FitValueAxis(QValueAxis& axis, Bounds b, const ChartLook& look) {
  if (b.Empty()) b = {0.0, 1.0};
  const double largest = std::max(std::fabs(b.low), std::fabs(b.high));
  if (std::fabs(b.low) < kRemainder * largest) b.low = 0.0;
  if (std::fabs(b.high) < kRemainder * largest) b.high = 0.0;
  if (!(b.low < b.high)) {
    const double pad = b.low == 0.0 ? 1.0 : std::fabs(b.low) * 0.05;
    b.low -= pad;
    b.high += pad;
  }
  axis.setRange(b.low, b.high);
  axis.applyNiceNumbers();
  axis.setLabelFormat(LabelFormat(axis.min(), axis.max(), axis.tickCount()));
  ApplyTickFormat(axis, look, {axis.min(), axis.max(), axis.tickCount(), false});
}

void FitLogAxis(QLogValueAxis& axis, Bounds b, const ChartLook& look) {
  if (b.Empty() || b.low <= 0) b = {1.0, 10.0};
  // Just outside the decades, so that the ticks at their ends are drawn and labelled.
  axis.setRange(std::pow(10.0, std::floor(std::log10(b.low))) * 0.999,
                std::pow(10.0, std::ceil(std::log10(b.high))) * 1.001);
  axis.setLabelFormat("%g");
  axis.setMinorTickCount(8);
  ApplyTickFormat(axis, look, {axis.min(), axis.max(), 0, true});
}

QAbstractAxis* AddAxis(QChart& chart, const std::string& title, Qt::Alignment where, bool log) {
  QAbstractAxis* axis = log ? static_cast<QAbstractAxis*>(new QLogValueAxis)
                            : static_cast<QAbstractAxis*>(new QValueAxis);
  axis->setTitleText(QString::fromStdString(title));
  chart.addAxis(axis, where);  // the chart owns it
  return axis;
}

// One series per piece of the curve; only the first piece has a legend entry.
std::vector<QXYSeries*> SeriesFor(const Curve& curve, bool logY, Bounds& xs, Bounds& ys) {
  std::vector<QXYSeries*> pieces;
  std::vector<std::size_t> starts = {0};
  starts.insert(starts.end(), curve.breaks.begin(), curve.breaks.end());
  const std::size_t n = std::min(curve.x.size(), curve.y.size());
  for (std::size_t p = 0; p < starts.size(); ++p) {
    const std::size_t end = p + 1 < starts.size() ? std::min(starts[p + 1], n) : n;
    QXYSeries* series = curve.style == CurveStyle::kPoints
                            ? static_cast<QXYSeries*>(new QScatterSeries)
                            : static_cast<QXYSeries*>(new QLineSeries);
    for (std::size_t i = starts[p]; i < end; ++i) {
      if (!std::isfinite(curve.x[i]) || !std::isfinite(curve.y[i])) continue;
      if (logY && curve.y[i] <= 0) continue;
      series->append(curve.x[i], curve.y[i]);
      xs.Take(curve.x[i]);
      ys.Take(curve.y[i]);
    }
    pieces.push_back(series);
  }
  return pieces;
}

void Style(QXYSeries& series, const Curve& curve, const QPen& pen, char sep) {
  series.setName(QString::fromStdString(WithDecimalSymbol(curve.name, sep)));
  if (auto* scatter = qobject_cast<QScatterSeries*>(&series)) {
    scatter->setColor(pen.color());
    scatter->setBorderColor(Qt::white);
    scatter->setMarkerSize(11);
    if (!curve.pointLabel.empty()) {
      scatter->setPointLabelsFormat(QString::fromStdString(curve.pointLabel));
      scatter->setPointLabelsVisible(true);
      scatter->setPointLabelsClipping(false);
    }
    return;
  }
  series.setPen(pen);
  series.setPointsVisible(curve.style == CurveStyle::kLine &&
                          static_cast<std::size_t>(series.count()) <= kMarkedPoints);
}

QString Title(const Panel& panel, char sep) {
  const QString title = QString::fromStdString(WithDecimalSymbol(panel.title, sep)).toHtmlEscaped();
  if (panel.note.empty()) return title;
  return "<center>" + title + "<br><small>" +
         QString::fromStdString(WithDecimalSymbol(panel.note, sep)).toHtmlEscaped() +
         "</small></center>";
}

// The legend in a row under the plot while its entries fit the chart's width whole, otherwise
// in a column beside it, where each keeps its whole text: Qt cuts short the texts of a row
// that is too long.
void PlaceLegend(QChart& chart, const QStringList& entries) {
  const QFontMetricsF metrics(chart.legend()->font());
  double row = 0;
  for (const QString& entry : entries) {
    row += metrics.horizontalAdvance(entry) + kEntryRoom * metrics.height();
  }
  const double room = chart.size().width() - chart.margins().left() - chart.margins().right();
  const Qt::Alignment where = row <= room ? Qt::AlignBottom : Qt::AlignRight;
  if (chart.legend()->alignment() != where) chart.legend()->setAlignment(where);
}

// A locale whose decimal symbol is `sep`, without group separators, which a tick of 40000
// would otherwise show.
QLocale LocaleFor(char sep) {
  QLocale locale = QLocale::system();
  if (locale.decimalPoint() != QChar(sep)) {
    locale = sep == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
  }
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QChart* BuildChart(const Panel& panel, char decimalSeparator) {
  return BuildChart(panel, ChartLook{decimalSeparator, {}});
}

QChart* BuildChart(const Panel& panel, const ChartLook& look) {
  const char decimalSeparator = look.decimalSeparator;
  auto* chart = new QChart;
  if (decimalSeparator != '.') {
    chart->setLocale(LocaleFor(decimalSeparator));
    chart->setLocalizeNumbers(true);
  }
  chart->setTitle(Title(panel, decimalSeparator));
  QAbstractAxis* xAxis = AddAxis(*chart, panel.xLabel, Qt::AlignBottom, false);
  QAbstractAxis* yAxis = AddAxis(*chart, panel.yLabel, Qt::AlignLeft, panel.logY);
  Bounds xs;
  Bounds ys;
  int slot = 0;
  QStringList entries;
  for (const Curve& curve : panel.curves) {
    const QPen pen = PenFor(curve, slot);
    if (curve.colour < 0 && curve.style != CurveStyle::kBoundary) ++slot;
    bool first = true;
    for (QXYSeries* series : SeriesFor(curve, panel.logY, xs, ys)) {
      Style(*series, curve, pen, decimalSeparator);
      chart->addSeries(series);
      series->attachAxis(xAxis);
      series->attachAxis(yAxis);
      const bool inLegend = first && !curve.name.empty();
      for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(inLegend);
      if (inLegend) entries << series->name();
      first = false;
    }
  }
  FitValueAxis(*static_cast<QValueAxis*>(xAxis), xs, look);
  if (panel.logY) {
    FitLogAxis(*static_cast<QLogValueAxis*>(yAxis), ys, look);
  } else {
    FitValueAxis(*static_cast<QValueAxis*>(yAxis), ys, look);
  }
  chart->legend()->setVisible(!entries.isEmpty());
  chart->legend()->setAlignment(Qt::AlignBottom);
  QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart,
                   [chart, entries] { PlaceLegend(*chart, entries); });
  return chart;
}

QSizeF FigurePanelSize() {
  return {kPanelWidth, kPanelHeight};
}

QRectF LayOutFigure(QGraphicsScene& scene, const Figure& figure, QSizeF panelSize) {
  if (panelSize.isEmpty()) panelSize = FigurePanelSize();
  const double width = panelSize.width();
  const double height = panelSize.height();
  const int columns = std::max(1, figure.columns);
  const int rows = (static_cast<int>(figure.panels.size()) + columns - 1) / columns;
  const QRectF area(0, 0, columns * width, std::max(1, rows) * height);
  scene.setSceneRect(area);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    QChart* chart = BuildChart(figure.panels[p]);
    scene.addItem(chart);
    const int at = static_cast<int>(p);
    chart->setGeometry((at % columns) * width, (at / columns) * height, width, height);
  }
  return area;
}

}  // namespace orvane::charts
