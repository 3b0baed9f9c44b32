#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/ApplicationTitle.h"
#include "app/CoaterApplication.h"
#include "app/CoaterMain.h"
#include "app/ModalDialogs.h"
#include "app/Screenshots.h"
#include "dialogs/CalcFinished.h"
#include "widgets/Centring.h"
#include "widgets/DesktopStart.h"
#include "widgets/ProgramGuard.h"

namespace {

using namespace orvane::gui;

// The two review tools: `--screenshot DIR` and `--icon FILE`. Both draw offscreen.
struct ToolRequest {
  std::string_view option;
  QString target;
};

std::optional<ToolRequest> ToolRequestOf(int argc, char** argv) {
  if (argc != 3) return std::nullopt;
  const std::string_view option = argv[1];
  if (option != "--screenshot" && option != "--icon") return std::nullopt;
  return ToolRequest{option, QString::fromLocal8Bit(argv[2])};
}

// Any other arguments are left to the calculator as they always were.
int AnswerHelpOrVersion(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("orvane-coater");
  QCoreApplication::setApplicationVersion(ORVANE_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Orvane Coater Analysis: the calculator window for the liquid bead of a roll-and-rod "
      "coater. Type the six inputs, press Calculate, and the result file is written.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({"screenshot", "Draw the windows and dialogs to PNG files in <dir>.", "dir"});
  parser.addOption({"icon", "Draw the program icon to <file.png>.", "file.png"});
  parser.process(application);  // prints and exits
  return 0;
}

int RunWindow(CoaterApplication& application, const QString& title) {
  ModalDialogs dialogs(title);
  TForm1 Form1(dialogs);
  // Hidden until a run completes, then reused; the main window is its transient parent, so a
  // window manager keeps the two together.
  TFinishForm FinishForm(&Form1);
  dialogs.SetCompletionDialog(&FinishForm);
  application.SetErrorHandler([&Form1](const std::string& message) { Form1.HandleError(message); });
  CentreOnScreen(Form1);
  Form1.show();
  return application.exec();
}

int RunProgram(int argc, char** argv) {
  if (AsksHelpOrVersion(argc, argv)) return AnswerHelpOrVersion(argc, argv);
  const auto tool = ToolRequestOf(argc, argv);
  if (tool) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (const auto missing = MissingDisplay("orvane-coater", argc, argv)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  const QString title =
      QString::fromStdString(orvane::app::ApplicationTitle(argc > 0 ? argv[0] : "orvane-coater"));
  CoaterApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (tool && tool->option == "--icon") return WriteIcon(tool->target);
  if (tool) return WriteScreenshots(tool->target);
  return RunWindow(application, title);
}

}  // namespace

int main(int argc, char** argv) {
  return orvane::gui::RunGuarded("orvane-coater", [&] { return RunProgram(argc, argv); });
}
