#include "tests/app/gui/WindowFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/DirectoryListBox.h"

namespace orvane::gui::test {

namespace {

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

}  // namespace

WindowFixture::WindowFixture(const std::function<void(const QDir&)>& prepare, char decimalSeparator)
    : startDirectory_(QDir::currentPath()) {
  if (prepare) prepare(QDir(folder_.path()));
  QDir::setCurrent(folder_.path());
  window_ = std::make_unique<TForm1>(dialogs_, decimalSeparator);
  window_->show();
  window_->activateWindow();
  if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
}

WindowFixture::~WindowFixture() {
  window_.reset();
  QDir::setCurrent(startDirectory_);
}

QLineEdit* WindowFixture::Edit(const char* name) const {
  return window_->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QRadioButton* WindowFixture::UnitItem(int index) const {
  return window_->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(index));
}

QStringList WindowFixture::FileListTexts() const {
  return Texts(window_->findChild<QListWidget*>(QStringLiteral("FileListBox1")));
}

QStringList WindowFixture::DirectoryListTexts() const {
  return Texts(window_->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1")));
}

QString WindowFixture::ShownDirectory() const {
  return window_->findChild<DirectoryListBox*>(QStringLiteral("DirectoryListBox1"))->Directory();
}

void WindowFixture::PressIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  widget->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(widget, key, modifiers);
}

void WindowFixture::DoubleClickDirectory(const QString& name) {
  auto* list = window_->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
  const auto found = list->findItems(name, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(name));
  const QPoint centre = list->visualItemRect(found.front()).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void WindowFixture::ClickOk() {
  QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
}

}  // namespace orvane::gui::test
