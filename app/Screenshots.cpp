#include "app/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <cstdio>

#include "app/CoaterMain.h"
#include "dialogs/CalcFinished.h"
#include "widgets/Glyphs.h"
#include "widgets/PngFile.h"

namespace orvane::gui {

namespace {

// Nothing modal may open while pictures are taken; any box is reported instead.
class ReportingDialogs : public run::Notifier {
 public:
  void ShowMessage(const std::string& text) override { Report(text); }
  void ShowError(const std::string& text) override { Report(text); }

 private:
  static void Report(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
};

bool Save(QWidget& widget, const QString& file) {
  widget.show();
  QApplication::processEvents();
  const bool saved = SavePng(widget.grab().toImage(), file);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return saved;
}

}  // namespace

int WriteScreenshots(const QString& folder) {
  const QDir dir(folder);
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
    return 1;
  }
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
  if (SavePng(ProgramIconPixmap().toImage(), file)) return 0;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return 1;
}

}  // namespace orvane::gui
