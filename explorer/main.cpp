#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>
#include <optional>

#include "explorer/ExplorerModel.h"
#include "explorer/ExplorerTools.h"
#include "explorer/ExplorerWindow.h"
#include "run/DecimalSeparator.h"
#include "widgets/DesktopStart.h"
#include "widgets/ProgramGuard.h"

namespace {

struct Arguments {
  QString icon;        // file to draw the icon to
  QString screenshot;  // folder to draw the pages to
  QString resultFile;  // to open at start
};

// Options that draw without a window; they must not need a display either.
bool DrawsWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"--icon", "--screenshot"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

const QCommandLineOption kScreenshot("screenshot", "Draw every page to PNG files in <dir>.", "dir");
const QCommandLineOption kIcon("icon", "Draw the program icon to <file.png>.", "file.png");

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Live exploration of the liquid bead of a roll-and-rod coater: inputs with sliders, the "
      "charts of the newest case, sweeps and a thickness target.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(kScreenshot);
  parser.addOption(kIcon);
  parser.addPositionalArgument("result-file", "A result file to show at start.", "[result-file]");
}

std::optional<Arguments> Read(const QCommandLineParser& parser) {
  const QStringList files = parser.positionalArguments();
  const bool icon = parser.isSet(kIcon);
  if (files.size() > 1 || (icon && (!files.isEmpty() || parser.isSet(kScreenshot)))) {
    return std::nullopt;
  }
  return Arguments{parser.value(kIcon), parser.value(kScreenshot), files.value(0)};
}

// Wrong arguments are told before a display is needed; an option the parser does not know may
// be one of Qt's own (-style, -platform), which QApplication takes first.
bool ArgumentsWrong(int argc, char** argv) {
  QStringList raw;
  for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  Describe(parser);
  if (!parser.parse(raw) || Read(parser)) return false;
  std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return true;
}

void SetNames() {
  QCoreApplication::setOrganizationName("Orvane");
  QCoreApplication::setApplicationName("Orvane Coater Explorer");
  QCoreApplication::setApplicationVersion(ORVANE_VERSION);
}

// --help and --version print and end the program here.
std::optional<Arguments> Parse(const QCoreApplication& application) {
  QCommandLineParser parser;
  Describe(parser);
  parser.process(application);
  const auto args = Read(parser);
  if (!args) std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return args;
}

int RunProgram(int argc, char** argv) {
  if (ArgumentsWrong(argc, argv)) return 64;
  if (orvane::gui::AsksHelpOrVersion(argc, argv)) {
    const QCoreApplication application(argc, argv);
    SetNames();
    Parse(application);
    return 0;
  }
  if (DrawsWithoutWindow(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (const auto missing = orvane::gui::MissingDisplay("orvane-explorer", argc, argv)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  QApplication application(argc, argv);
  SetNames();
  QApplication::setDesktopFileName("orvane-explorer");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const auto args = Parse(application);
  if (!args) return 64;
  if (!args->icon.isEmpty()) return orvane::explorer::WriteIcon(args->icon);
  orvane::explorer::ExplorerModel model(orvane::run::UserDecimalSeparator());
  orvane::explorer::ExplorerWindow window(model);
  if (!args->screenshot.isEmpty()) {
    return orvane::explorer::WriteScreenshots(window, model, args->screenshot, args->resultFile);
  }
  window.show();
  if (!args->resultFile.isEmpty()) window.OpenAtStart(args->resultFile.toStdString());
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return orvane::gui::RunGuarded("orvane-explorer", [&] { return RunProgram(argc, argv); });
}
