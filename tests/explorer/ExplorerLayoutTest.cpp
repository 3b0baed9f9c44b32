#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerWindow.h"
#include "tests/explorer/WindowTestSupport.h"

namespace orvane::explorer {

// The window's layout at the sizes it is used at: the results in sight, the window on its screen.
class ExplorerLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(test::OwnSettings(settings_)); }

  // Q, Hp, Hp/H0, Pmax and the warnings stay whole in sight above the charts. A screen at
  // 1.5 times is the window's logical size, 1600 x 1000 / 1.5; a gap of 0.002 mm gives the
  // longest summary (a warning and the converged rows).
  void TheSummaryStripIsAlwaysInSight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("gap");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << "0.1";
    QTest::newRow("1280 x 720") << QSize(1280, 720) << "0.1";
    QTest::newRow("1600 x 1000 at 1.5") << QSize(1067, 667) << "0.1";
    QTest::newRow("1024 x 768, warned") << QSize(1024, 768) << "0.002";
    QTest::newRow("1280 x 720, warned") << QSize(1280, 720) << "0.002";
    QTest::newRow("1600 x 1000 at 1.5, warned") << QSize(1067, 667) << "0.002";
  }
  void TheSummaryStripIsAlwaysInSight() {
    QFETCH(QSize, size);
    QFETCH(QString, gap);
    ExplorerModel model('.');
    ExplorerWindow window(model);
    model.SetField(1, gap.toStdString());
    QVERIFY(test::RunOfInputs(model));
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    auto* strip = window.findChild<QLabel*>("SummaryStrip");
    QVERIFY(strip->isVisible());
    const QRect place(strip->mapTo(&window, QPoint(0, 0)), strip->size());
    QVERIFY2(window.rect().contains(place), qPrintable(QString("strip at %1,%2 %3 x %4")
                                                           .arg(place.x())
                                                           .arg(place.y())
                                                           .arg(place.width())
                                                           .arg(place.height())));
    QVERIFY2(strip->height() >= strip->heightForWidth(strip->width()),
             qPrintable(QString("strip cut: %1 < %2")
                            .arg(strip->height())
                            .arg(strip->heightForWidth(strip->width()))));
    const QString text = QString(strip->text()).replace("&nbsp;", " ");
    for (const char* symbol : {"Q = ", "Hp = ", "Hp/H0 = ", "Pmax = "}) {
      QVERIFY2(text.contains(symbol), symbol);
    }
    QCOMPARE(text.contains("Warning"), gap == "0.002");
    if (const QByteArray folder = qgetenv("ORVANE_LAYOUT_SHOTS"); !folder.isEmpty()) {
      window.grab().save(QString("%1/%2.png").arg(QString(folder), QTest::currentDataTag()));
    }
  }

  // A size kept from a larger screen comes back inside this one.
  void ARestoredWindowFitsTheScreen() {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    {
      ExplorerModel model('.');
      ExplorerWindow window(model);
      window.setGeometry(room.x() + 200, room.y() + 100, room.width() * 3, room.height() * 3);
      window.close();  // keeps the settings
    }
    ExplorerModel model('.');
    ExplorerWindow window(model);
    // The test's screen may be narrower than the window can be.
    const QSize most = room.size().expandedTo(window.minimumSizeHint());
    QVERIFY2(window.width() <= most.width() && window.height() <= most.height(),
             qPrintable(QString("%1 x %2 on %3 x %4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(room.contains(window.frameGeometry().topLeft()));
    QSettings().remove("window/geometry");
  }

 private:
  QTemporaryDir settings_;
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ExplorerLayoutTest)
#include "ExplorerLayoutTest.moc"
