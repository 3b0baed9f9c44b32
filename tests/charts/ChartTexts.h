#pragma once

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QStringList>

// What the chart tests share: which texts of a laid-out chart the picture cuts short.
namespace orvane::test {

inline bool DrawnWhole(const QChart& chart, const QString& text) {
  for (QGraphicsItem* item : chart.scene()->items()) {
    auto* shown = dynamic_cast<QGraphicsTextItem*>(item);
    if (shown != nullptr && chart.isAncestorOf(item) && shown->toPlainText() == text) return true;
  }
  return false;
}

// The axis titles and legend entries of `chart` that are not drawn whole ("U = 2..." for
// "U = 2 mm/s").
inline QStringList TextsCutShort(const QChart& chart) {
  QStringList texts;
  for (QAbstractAxis* axis : chart.axes()) texts << axis->titleText();
  for (QLegendMarker* marker : chart.legend()->markers()) {
    if (marker->isVisible()) texts << marker->label();
  }
  QStringList cut;
  for (const QString& text : texts) {
    if (!DrawnWhole(chart, text)) cut << text;
  }
  return cut;
}

}  // namespace orvane::test
