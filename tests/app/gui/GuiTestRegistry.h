#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::gui::test {

// The QtTest class of this executable registers itself; main runs it.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TestFactory>& TestClasses();

struct RegisterTestClass {
  explicit RegisterTestClass(TestFactory factory) { TestClasses().push_back(std::move(factory)); }
};

}  // namespace orvane::gui::test

#define ORVANE_GUI_TEST(Class)                                            \
  static const ::orvane::gui::test::RegisterTestClass kRegistered##Class( \
      [] { return std::make_unique<Class>(); })
