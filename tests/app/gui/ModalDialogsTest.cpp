#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/ModalDialogs.h"
#include "tests/app/gui/GuiTestRegistry.h"

namespace orvane::gui::test {

namespace {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  QString button;
};

}  // namespace

class ModalDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesAreTitledWithTheApplicationTitleAndHaveOneOkButton() {
    ModalDialogs dialogs(QStringLiteral("Orvane-coater"));
    for (const bool error : {false, true}) {
      SeenBox seen;
      QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {box->windowTitle(), box->text(), box->icon(),
                static_cast<int>(box->buttons().size()), box->buttons().front()->text()};
        box->done(0);
      });
      if (error) {
        dialogs.ShowError("Invalid floating point operation");
      } else {
        dialogs.ShowMessage("File can not open!");
      }
      QCOMPARE(seen.title, QStringLiteral("Orvane-coater"));
      QCOMPARE(seen.text, error ? QStringLiteral("Invalid floating point operation")
                                : QStringLiteral("File can not open!"));
      QCOMPARE(seen.icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
      QCOMPARE(seen.buttons, 1);
      QCOMPARE(seen.button, QStringLiteral("OK"));
    }
  }

  void completionShowsTheReusedDialogModally() {
    ModalDialogs dialogs(QStringLiteral("Orvane-coater"));
    QDialog completion;
    dialogs.SetCompletionDialog(&completion);
    for (int showing = 0; showing < 2; ++showing) {
      bool wasModal = false;
      QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == &completion;
        completion.done(0);
      });
      dialogs.ShowCompletion();
      QVERIFY(wasModal);
      QVERIFY(!completion.isVisible());
    }
  }
};

ORVANE_GUI_TEST(ModalDialogsTest);

}  // namespace orvane::gui::test

#include "ModalDialogsTest.moc"
