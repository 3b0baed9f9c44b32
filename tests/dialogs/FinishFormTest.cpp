#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "dialogs/CalcFinished.h"

namespace orvane::gui {

class FinishFormTest : public QObject {
  Q_OBJECT

 private:
  // Runs the dialog's modal loop, applies `action` once it is up, and reports whether the
  // dialog was still open afterwards. The loop is always ended, so no test can hang.
  static bool StillOpenAfter(TFinishForm& form, const std::function<void()>& action) {
    bool stillOpen = true;
    QTimer::singleShot(0, &form, [&] {
      action();
      stillOpen = form.isVisible();
      if (stillOpen) form.done(QDialog::Rejected);
    });
    form.exec();
    return stillOpen;
  }

 private slots:
  void showsItsFixedTexts() {
    TFinishForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Finsh"));
    QCOMPARE(form.size(), QSize(306, 197));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!form.isVisible());

    const auto* panel = form.findChild<QWidget*>(QStringLiteral("Panel1"));
    QCOMPARE(panel->geometry(), QRect(16, 16, 273, 49));
    const auto* label1 = form.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label1->parentWidget(), panel);
    QCOMPARE(label1->text(), QStringLiteral("Calculation is successfully finished !"));
    QCOMPARE(label1->pos(), QPoint(18, 16));
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(label1->font().pixelSize(), 16);
    const auto* label2 = form.findChild<QLabel*>(QStringLiteral("Label2"));
    QCOMPARE(label2->text(), QStringLiteral("2008.8.10"));
    QCOMPARE(label2->pos(), QPoint(113, 133));
    QCOMPARE(label2->font().pixelSize(), 15);
    const auto* ok = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(104, 159, 73, 25));
    QVERIFY(ok->isDefault());
  }

  void enterOkAndTheCloseBoxCloseItEscapeDoesNot() {
    TFinishForm form;
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    const auto focused = [&form] {
      QWidget* focus = QApplication::focusWidget();
      return focus != nullptr ? focus : static_cast<QWidget*>(&form);
    };
    QVERIFY(!StillOpenAfter(form, [&] { QTest::keyClick(focused(), Qt::Key_Return); }));
    QVERIFY(!StillOpenAfter(form, [&] { QTest::keyClick(&form, Qt::Key_Enter); }));
    QVERIFY(!StillOpenAfter(form, [&] { QTest::mouseClick(ok, Qt::LeftButton); }));
    QVERIFY(!StillOpenAfter(form, [&] { form.close(); }));
    QVERIFY(StillOpenAfter(form, [&] { QTest::keyClick(focused(), Qt::Key_Escape); }));
    QVERIFY(StillOpenAfter(form, [&] { QTest::keyClick(&form, Qt::Key_Escape); }));
  }

  void isModalAndCentredOnTheScreen() {
    TFinishForm form;
    QRect frame;
    bool modal = false;
    StillOpenAfter(form, [&] {
      modal = QApplication::activeModalWidget() == &form;
      frame = form.frameGeometry();
    });
    QVERIFY(modal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((frame.center() - screenCentre).manhattanLength() <= 2);
  }

  // Under a window manager a parentless dialog can be minimised on its own, leaving the main
  // window blocked with nothing to click; with the main window as transient parent it cannot.
  void staysATransientWindowOfItsParentCentredOnTheScreen() {
    QWidget mainWindow;
    mainWindow.setGeometry(20, 30, 580, 504);
    mainWindow.show();
    TFinishForm form(&mainWindow);
    const QWindow* transientParent = nullptr;
    QRect frame;
    StillOpenAfter(form, [&] {
      transientParent = form.windowHandle()->transientParent();
      frame = form.frameGeometry();
    });
    QVERIFY(form.isWindow());
    QCOMPARE(transientParent, mainWindow.windowHandle());
    QCOMPARE(form.size(), QSize(306, 197));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((frame.center() - screenCentre).manhattanLength() <= 2);
  }
};

}  // namespace orvane::gui

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  orvane::gui::FinishFormTest tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "FinishFormTest.moc"
