// A program directory in a fresh temporary folder and a Program on the
// in-memory toolkit, started the way the real program starts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "core/case_ref.h"
#include "program/program.h"
#include "storage/save_load_windows.h"
#include "temp_dir.h"
#include "toolkit/memory/memory_toolkit.h"
#include "ui/control_names.h"

namespace velquist::testing {

// Fills a program directory with stand-in pictures ("OLL07" as the bytes of
// OLL case 7's picture) and hint files ("hint OLL 7" for OLL case 7).
inline void MakeCaseFiles(const std::filesystem::path& dir) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string name = SetName(set);
    std::string hints;
    for (int n = 1; n <= CaseCount(set); ++n) {
      WriteFile(
          dir / name /
              (CaseNumberText(n) + (set == CaseSet::kOll ? ".bmp" : ".gif")),
          name + CaseNumberText(n));
      hints += "hint " + name + " " + std::to_string(n) + "\r\n";
    }
    WriteFile(dir / name / (name + ".txt"), hints);
  }
}

// A started program over a temporary program directory.
class ProgramTest : public ::testing::Test {
 protected:
  // Tests that need a special directory prepare it in their constructor
  // (dir_ exists already) and call Start() themselves.
  void Start() {
    program_ = std::make_unique<Program>(tk_, dir_.str());
    LoadMainWindow(*program_);
  }
  Program& p() { return *program_; }
  ControlId Main(const std::string& name) {
    return tk_.Find(program_->main_window, name);
  }
  // Loads the score file of that name through the load window, as a user
  // picks it there and clicks OK.
  void LoadNamed(const Text& name) {
    tk_.modal_scripts["LoadWindow"] = [this, name](WindowId w) {
      const ControlId list = tk_.Find(w, names::kLoadFileList);
      for (int i = 0; !tk_.ListItem(list, i).empty(); ++i)
        if (tk_.ListItem(list, i) == name) tk_.ListSelect(list, i);
      tk_.Click(tk_.Find(w, names::kLoadOk));
    };
    OpenLoadWindow(*program_);
  }

  TempDir dir_;
  MemoryToolkit tk_;
  std::unique_ptr<Program> program_;
};

}  // namespace velquist::testing
