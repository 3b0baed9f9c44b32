#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"

namespace orvane::gui::test {

std::vector<TestFactory>& TestClasses() {
  static std::vector<TestFactory> classes;
  return classes;
}

}  // namespace orvane::gui::test

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  int failed = 0;
  for (const auto& factory : orvane::gui::test::TestClasses()) {
    const auto tests = factory();
    failed += QTest::qExec(tests.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
