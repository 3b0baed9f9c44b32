#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerTools.h"
#include "explorer/ExplorerWindow.h"
#include "run/DecimalSeparator.h"
#include "widgets/ProgramGuard.h"

namespace {

struct Arguments {
  bool icon = false;
  bool screenshot = false;
  QString target;      // icon file or screenshot folder
  QString resultFile;  // to open at start
  bool bad = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments a;
  int i = 1;
  if (argc > 1 &&
      (std::strcmp(argv[1], "--icon") == 0 || std::strcmp(argv[1], "--screenshot") == 0)) {
    a.icon = std::strcmp(argv[1], "--icon") == 0;
    a.screenshot = !a.icon;
    if (argc < 3) a.bad = true;
    if (argc >= 3) a.target = QString::fromLocal8Bit(argv[2]);
    i = 3;
  }
  if (i < argc) a.resultFile = QString::fromLocal8Bit(argv[i++]);
  if (i < argc || (a.icon && !a.resultFile.isEmpty())) a.bad = true;
  return a;
}

int RunProgram(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  if (args.bad) {
    std::fprintf(stderr,
                 "usage: orvane-explorer [RESULT-FILE]\n"
                 "       orvane-explorer --screenshot DIR [RESULT-FILE]\n"
                 "       orvane-explorer --icon FILE.png\n");
    return 64;
  }
  if (args.icon || args.screenshot) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setOrganizationName("Orvane");
  QApplication::setApplicationName("Orvane Coater Explorer");
  QApplication::setApplicationVersion(ORVANE_VERSION);
  QApplication::setDesktopFileName("orvane-explorer");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (args.icon) return orvane::explorer::WriteIcon(args.target);
  orvane::explorer::ExplorerModel model(orvane::run::UserDecimalSeparator());
  orvane::explorer::ExplorerWindow window(model);
  if (args.screenshot) {
    return orvane::explorer::WriteScreenshots(window, model, args.target, args.resultFile);
  }
  window.show();
  if (!args.resultFile.isEmpty()) {
    if (const auto error = window.OpenFile(args.resultFile.toStdString())) {
      std::fprintf(stderr, "orvane-explorer: %s\n", error->c_str());
    }
  }
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return orvane::gui::RunGuarded("orvane-explorer", [&] { return RunProgram(argc, argv); });
}
