#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"
#include "widgets/PngFile.h"

namespace orvane::gui::test {

// A picture that cannot be written whole (a full disk, here a file-size limit) leaves neither a
// truncated PNG nor a temporary file, and an earlier picture of that name stays as it was.
class PngFileTest : public QObject {
  Q_OBJECT

 private slots:
  void aFullDiskLeavesNoPartialPicture() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(SavePng(small, path));
    const QImage before(path);
    QCOMPARE(before.size(), QSize(4, 4));

    // Noise, so that the picture does not compress below the limit.
    QImage noisy(200, 200, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noisy.height(); ++y) {
      for (int x = 0; x < noisy.width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        noisy.setPixel(x, y, seed >> 8);
      }
    }
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = SavePng(noisy, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shot.png"});
    QCOMPARE(QImage(path), before);
  }
};

ORVANE_GUI_TEST(PngFileTest);

}  // namespace orvane::gui::test

#include "PngFileTest.moc"
