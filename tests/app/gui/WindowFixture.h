#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/CoaterMain.h"
#include "tests/support/TestSupport.h"

class QLineEdit;
class QRadioButton;

namespace orvane::gui::test {

// A shown main window whose browser starts in a fresh temporary folder, with its dialogs
// recorded. The process's current directory is put back afterwards.
class WindowFixture {
 public:
  // `prepare` fills the folder before the window opens on it. The separator is fixed rather
  // than the locale's, so the tests mean the same everywhere.
  explicit WindowFixture(const std::function<void(const QDir&)>& prepare = {},
                         char decimalSeparator = '.');
  ~WindowFixture();
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  TForm1& Window() { return *window_; }
  orvane::test::RecordingNotifier& Dialogs() { return dialogs_; }
  QString Folder() const { return folder_.path(); }
  QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  QLineEdit* Edit(const char* name) const;
  QRadioButton* UnitItem(int index) const;
  QStringList FileListTexts() const;
  QStringList DirectoryListTexts() const;
  QString ShownDirectory() const;

  // Gives a control the keyboard focus and presses a key there.
  void PressIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void DoubleClickDirectory(const QString& name);
  void ClickOk();

 private:
  QString startDirectory_;
  QTemporaryDir folder_;
  orvane::test::RecordingNotifier dialogs_;
  std::unique_ptr<TForm1> window_;
};

}  // namespace orvane::gui::test
