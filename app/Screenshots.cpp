#include "app/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/CoaterMain.h"
#include "dialogs/CalcFinished.h"
#include "widgets/Glyphs.h"
#include "widgets/PngFile.h"

namespace orvane::gui {

namespace {

// As the explorer answers arguments it cannot use.
constexpr int kUsageStatus = 64;

// Messages on standard error name the program, as every other of its tools does.
void Complain(const std::string& text) {
  std::fprintf(stderr, "orvane-coater: %s\n", text.c_str());
}

void CannotWrite(const QString& file, const QString& reason) {
  Complain("cannot write " + file.toStdString() + ": " + reason.toStdString());
}

// Nothing modal may open while pictures are taken; any box is reported instead.
class ReportingDialogs : public run::Notifier {
 public:
  void ShowMessage(const std::string& text) override { Report(text); }
  void ShowError(const std::string& text) override { Report(text); }

 private:
  static void Report(const std::string& text) { Complain(text); }
};

bool Save(QWidget& widget, const QString& file) {
  widget.show();
  QApplication::processEvents();
  QString reason;
  const bool saved = SavePng(widget.grab().toImage(), file, &reason);
  if (!saved) CannotWrite(file, reason);
  return saved;
}

}  // namespace

int WriteScreenshots(const QString& folder) {
  if (folder.isEmpty()) {
    // An empty name (an unset shell variable) would draw into the current folder.
    Complain("option --screenshot needs a folder name, not an empty text");
    return kUsageStatus;
  }
  std::error_code error;
  std::filesystem::create_directories(folder.toStdString(), error);
  if (error) {
    Complain("cannot create " + folder.toStdString() + ": " + error.message());
    return 1;
  }
  const QDir dir(folder);
  ReportingDialogs dialogs;
  TForm1 form(dialogs);
  TFinishForm finish;
  bool saved = Save(form, dir.filePath(QStringLiteral("main-window.png")));
  form.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
  saved = Save(form, dir.filePath(QStringLiteral("main-window-cm.png"))) && saved;
  saved = Save(finish, dir.filePath(QStringLiteral("completion-dialog.png"))) && saved;
  saved = WriteIcon(dir.filePath(QStringLiteral("icon.png"))) == 0 && saved;
  return saved ? 0 : 1;
}

int WriteIcon(const QString& file) {
  if (file.isEmpty()) {
    Complain("option --icon needs a file name, not an empty text");
    return kUsageStatus;
  }
  QString reason;
  if (SavePng(ProgramIconPixmap().toImage(), file, &reason)) return 0;
  CannotWrite(file, reason);
  return 1;
}

}  // namespace orvane::gui
