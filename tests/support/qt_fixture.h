// A started program on the Qt toolkit (offscreen platform) over a temporary
// program directory with stand-in case files.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "toolkit/qt/qt_toolkit.h"

namespace velquist::testing {

class QtProgramTest : public ::testing::Test {
 protected:
  QtProgramTest() : QtProgramTest(Unopened{}) { LoadMainWindow(*p_); }
  // For a test that binds and opens the main window itself.
  struct Unopened {};
  explicit QtProgramTest(Unopened) {
    MakeCaseFiles(dir_.path());
    p_ = std::make_unique<Program>(tk_, dir_.str());
  }
  ~QtProgramTest() override {
    if (QWidget* w = tk_.WindowWidget(p_->main_window); w && !closed_)
      w->hide();
  }
  // The widget of a main window control.
  QWidget* W(const std::string& name) {
    return tk_.Widget(tk_.Find(p_->main_window, name));
  }

  // Set by a test that closed the main window: its widget may be gone.
  bool closed_ = false;
  TempDir dir_;
  QtToolkit tk_;
  std::unique_ptr<Program> p_;
};

}  // namespace velquist::testing
