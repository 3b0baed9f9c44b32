#include "dialogs/CalcFinished.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "widgets/BevelPanel.h"
#include "widgets/Centring.h"
#include "widgets/Glyphs.h"
#include "widgets/UiFont.h"

namespace orvane::gui {

namespace {

QLabel* MakeLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(UiFont(pixelSize));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->adjustSize();
  return label;
}

}  // namespace

TFinishForm::TFinishForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FinishForm"));
  setWindowTitle(QStringLiteral("Finsh"));
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(UiFont(12));
  setFixedSize(306, 197);
  setModal(true);

  auto* panel = new BevelPanel(BevelPanel::Bevel::kRaised, BevelPanel::Bevel::kNone, this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(16, 16, 273, 49);
  auto* label1 =
      MakeLabel(QStringLiteral("Calculation is successfully finished !"), 16, Qt::blue, panel);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->move(18, 16);

  auto* label2 =
      MakeLabel(QStringLiteral("2008.8.10"), 15, palette().color(QPalette::WindowText), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->move(113, 133);

  auto* ok = new QPushButton(CheckMarkGlyph(), QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  ok->setIconSize(QSize(kGlyphSize, kGlyphSize));
  ok->setGeometry(104, 159, 73, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TFinishForm::BitBtn1Click);
}

void TFinishForm::BitBtn1Click() {
  accept();
}

void TFinishForm::keyPressEvent(QKeyEvent* event) {
  // Without a cancel button Escape must not close the dialog.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFinishForm::showEvent(QShowEvent* event) {
  // Centred once its size is fixed; again once the window manager has put its frame round it,
  // which only then counts in the frame geometry.
  CentreOnScreen(*this);
  QDialog::showEvent(event);
  QTimer::singleShot(0, this, [this] { CentreOnScreen(*this); });
}

}  // namespace orvane::gui
