// The statistics report: per case its count, average and best, per set the
// mean of the case averages.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// The statistics window's controls that a report reads and fills, and the
// builds under way in it.
struct ReportView {
  ControlId edit = kNoControl;
  ControlId only_oll = kNoControl;
  ControlId only_pll = kNoControl;
  ControlId show_empty = kNoControl;
  // Raised by every build and by the window's closing; a build that finds
  // it changed after letting events run has been overtaken and stops.
  int generation = 0;
};

// Builds the report for the options the view's controls show and writes it
// into the view's edit box, section by section.
void BuildReport(Program& p, ReportView& view);

}  // namespace velquist
