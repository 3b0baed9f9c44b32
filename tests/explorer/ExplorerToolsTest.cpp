#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerTools.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/SweepView.h"
#include "explorer/TargetView.h"
#include "tests/support/TestSupport.h"

namespace orvane::explorer {

class ExplorerToolsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Every page is drawn, the study pages after their studies have run.
  void ScreenshotsShowEveryPageWithItsStudies() {
    const orvane::test::TempDir dir;
    ExplorerModel model('.');
    ExplorerWindow window(model);
    QCOMPARE(WriteScreenshots(window, model, QString::fromStdString(dir.File("shots")), {}), 0);
    const QDir shots(QString::fromStdString(dir.File("shots")));
    for (const char* name :
         {"explorer-pressure.png", "explorer-gap.png", "explorer-velocity-across.png",
          "explorer-velocity-along.png", "explorer-streamlines.png", "explorer-sweep-curves.png",
          "explorer-sweep-cases.png", "explorer-target.png", "explorer-model.png"}) {
      QVERIFY2(!QImage(shots.filePath(name)).isNull(), name);
    }
    QVERIFY(QImage(shots.filePath("explorer-sweep-curves.png")) !=
            QImage(shots.filePath("explorer-sweep-cases.png")));
    QVERIFY(window.Sweep()->Outcome() != nullptr);
    QCOMPARE(window.Sweep()->Outcome()->Failed(), std::size_t{0});
    QVERIFY(window.Target()->Outcome().has_value());
    QCOMPARE(window.Target()->Outcome()->result.end, study::SearchEnd::kFound);
  }
};

}  // namespace orvane::explorer

QTEST_MAIN(orvane::explorer::ExplorerToolsTest)
#include "ExplorerToolsTest.moc"
