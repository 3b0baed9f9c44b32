#include "explorer/PngSize.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace orvane::explorer {

namespace {

// A poster's width at most; a thumbnail's at least, where ticks still have room.
constexpr int kSmallest = 200;
constexpr int kLargest = 10000;

QSpinBox* Pixels(QWidget* parent, const char* objectName, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(objectName);
  box->setRange(kSmallest, kLargest);
  box->setSuffix(" px");
  box->setValue(value);
  return box;
}

}  // namespace

charts::PixelSize PngSize(charts::PixelSize natural) {
  const QSettings settings;
  const int width = settings.value("export/pngWidth", 0).toInt();
  const int height = settings.value("export/pngHeight", 0).toInt();
  if (width < kSmallest || width > kLargest || height < kSmallest || height > kLargest) {
    return natural;
  }
  return {width, height};
}

void RememberPngSize(charts::PixelSize size) {
  QSettings settings;
  settings.setValue("export/pngWidth", size.width);
  settings.setValue("export/pngHeight", size.height);
}

charts::Drawing DrawExported(const charts::Figure& figure, charts::ImageFormat format) {
  if (format == charts::ImageFormat::kSvg) return charts::DrawFigure(figure, format);
  return charts::DrawFigure(figure, format, PngSize(charts::NaturalSize(figure)));
}

charts::PixelSize OneChartSize() {
  charts::Figure one;
  one.columns = 1;
  one.panels.resize(1);
  return charts::NaturalSize(one);
}

bool NamesPng(const QString& path) {
  return path.endsWith(".png", Qt::CaseInsensitive);
}

std::optional<charts::PixelSize> AskPngSize(QWidget* parent, charts::PixelSize natural) {
  QDialog dialog(parent);
  dialog.setObjectName("PngSizeDialog");
  dialog.setWindowTitle("PNG Size");
  const charts::PixelSize start = PngSize(natural);
  auto* form = new QFormLayout(&dialog);
  QSpinBox* width = Pixels(&dialog, "PngWidth", start.width);
  QSpinBox* height = Pixels(&dialog, "PngHeight", start.height);
  form->addRow("Width:", width);
  form->addRow("Height:", height);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* own = buttons->addButton("Chart's Own Size", QDialogButtonBox::ResetRole);
  own->setObjectName("PngNaturalSize");
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(own, &QPushButton::clicked, &dialog, [=] {
    width->setValue(natural.width);
    height->setValue(natural.height);
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const charts::PixelSize chosen{width->value(), height->value()};
  RememberPngSize(chosen);
  return chosen;
}

}  // namespace orvane::explorer
