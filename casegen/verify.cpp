/*
 * Checks a case table and returns every problem as a readable line instead of stopping at the
 * first. The numbering of each set is checked first. Then each algorithm is parsed and its inverse
 * applied to a solved cube to give the case it solves. That case must keep yellow on top and the
 * first two layers solved; a PLL must also leave orientation solved and move as many corners and
 * edges as its letter. Class keys find duplicates and solved cases, PLL names must ascend, and
 * class coverage is checked only when every entry was read.
 */
#include "verify.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "model.h"

namespace velquist::casegen {
namespace {

const char* SetName(CaseSet set) {
  return set == CaseSet::kOll ? "OLL" : "PLL";
}

// Gives, for example, PLL 9 (H) followed by the quoted algorithm; the bracketed name is left out
// when empty.
std::string Label(CaseSet set, const CaseEntry& e) {
  std::string label =
      std::string(SetName(set)) + " " + std::to_string(e.number);
  if (!e.name.empty()) label += " (" + std::string(e.name) + ")";
  return label + " \"" + std::string(e.algorithm) + "\"";
}

// How many corners and edges a PLL letter moves when drawn with the fewest
// moving pieces.
std::optional<std::pair<int, int>> LetterShape(std::string_view name) {
  if (name.empty()) return std::nullopt;
  switch (name[0]) {
    case 'A':
      return std::pair{3, 0};
    case 'E':
      return std::pair{4, 0};
    case 'G':
      return std::pair{3, 3};
    case 'H':
    case 'Z':
      return std::pair{0, 4};
    case 'U':
      return std::pair{0, 3};
    case 'F':
    case 'J':
    case 'N':
    case 'R':
    case 'T':
    case 'V':
    case 'Y':
      return std::pair{2, 2};
  }
  return std::nullopt;
}

// The corner/edge counts of the least-moving ways to show the case.
std::set<std::pair<int, int>> Shapes(const Permutation& p) {
  std::set<std::pair<int, int>> shapes;
  // Any real total is at most 8, so 99 is beaten by the first try.
  int fewest = 99;
  for (int before = 0; before < 4; ++before) {
    for (int after = 0; after < 4; ++after) {
      int corners = 0, edges = 0;
      for (int i = 0; i < 4; ++i) {
        int from = (i + before) % 4;
        corners += (p.corners[from] + after) % 4 != i;
        edges += (p.edges[from] + after) % 4 != i;
      }
      // Clearing only on a strictly smaller total lets pairs that tie at the least total
      // accumulate.
      if (corners + edges < fewest) shapes.clear();
      fewest = std::min(fewest, corners + edges);
      if (corners + edges == fewest) shapes.insert({corners, edges});
    }
  }
  return shapes;
}

// A wrong entry count is reported, yet every entry's number is still checked against its place.
void CheckNumbering(CaseSet set, std::span<const CaseEntry> entries,
                    int expected, std::vector<std::string>& errors) {
  if (static_cast<int>(entries.size()) != expected) {
    errors.push_back(std::string(SetName(set)) + " table has " +
                     std::to_string(entries.size()) + " entries, expected " +
                     std::to_string(expected));
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].number != static_cast<int>(i) + 1) {
      errors.push_back(Label(set, entries[i]) + ": listed in place " +
                       std::to_string(i + 1));
    }
  }
}

// The solved class is not counted as missing, since no algorithm may show it, but the total in the
// message includes it: dropping one OLL entry reports 1 of the 58.
void CheckCoverage(CaseSet set, const std::map<ClassKey, int>& seen,
                   const std::set<ClassKey>& all, ClassKey solved,
                   std::vector<std::string>& errors) {
  int missing = 0;
  for (ClassKey key : all) {
    if (key != solved && !seen.contains(key)) ++missing;
  }
  if (missing > 0) {
    errors.push_back(std::string(SetName(set)) + ": " +
                     std::to_string(missing) + " of the " +
                     std::to_string(all.size()) +
                     " classes (solved included) have no algorithm");
  }
}

}  // namespace

std::vector<std::string> VerifyCaseTable(const CaseTable& table) {
  std::vector<std::string> errors;
  CheckNumbering(CaseSet::kOll, table.oll, kOllCount, errors);
  CheckNumbering(CaseSet::kPll, table.pll, kPllCount, errors);

  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const bool oll = set == CaseSet::kOll;
    std::span<const CaseEntry> entries = oll ? table.oll : table.pll;
    const ClassKey solved =
        oll ? SolvedOrientationClass() : SolvedPermutationClass();
    // Holds the first entry showing each class, so a later duplicate names the earlier entry.
    std::map<ClassKey, int> seen;  // class -> first entry number showing it
    bool all_read = true;
    for (const CaseEntry& e : entries) {
      const std::string label = Label(set, e);
      ParsedAlgorithm parsed = ParseAlgorithm(e.algorithm);
      if (!parsed.ok()) {
        errors.push_back(label + ": cannot read it: " + parsed.error);
        all_read = false;
        continue;
      }
      Cube held;
      // Undoing the algorithm on a solved cube gives the case the algorithm solves.
      held.Apply(Inverse(parsed.moves));
      // A yellow up centre means any whole-cube turn left is about the vertical axis, which
      // WithStandardCenters then removes.
      if (held.CenterColor(kUp) != Color::kYellow) {
        errors.push_back(label +
                         ": leaves the cube turned other than about the "
                         "vertical axis");
        // Entries whose case cannot be found clear all_read, so coverage is not checked and the
        // gap they leave is not reported a second time.
        all_read = false;
        continue;
      }
      const Cube c = held.WithStandardCenters();
      if (!FirstTwoLayersSolved(c)) {
        errors.push_back(label + ": does not keep the first two layers");
        all_read = false;
        continue;
      }
      ClassKey key;
      if (oll) {
        key = OrientationClass(OrientationOf(c));
      } else {
        if (OrientationClass(OrientationOf(c)) != SolvedOrientationClass()) {
          errors.push_back(label +
                           ": changes the orientation of the last layer");
          all_read = false;
          continue;
        }
        Permutation p = PermutationOf(c);
        key = PermutationClass(p);
        std::optional<std::pair<int, int>> shape = LetterShape(e.name);
        // A bad name is reported without skipping the entry, so its class still counts for
        // duplicates and coverage.
        if (!shape) {
          errors.push_back(label + ": not a PLL letter name");
        } else if (!Shapes(p).contains(*shape)) {
          errors.push_back(label + ": the case does not move " +
                           std::to_string(shape->first) + " corners and " +
                           std::to_string(shape->second) + " edges as " +
                           std::string(e.name) + " does");
        }
      }
      // A solved case is reported but still counts as read, since its algorithm was parsed.
      if (key == solved) {
        errors.push_back(label + ": its case is already solved");
        continue;
      }
      auto [it, inserted] = seen.emplace(key, e.number);
      if (!inserted) {
        errors.push_back(label + ": shows the same case as " + SetName(set) +
                         " " + std::to_string(it->second) +
                         (oll ? " (up to a U turn)" : " (up to U turns)"));
      }
    }
    if (!oll) {
      for (size_t i = 1; i < entries.size(); ++i) {
        // The test is a strict less-than, so two equal names are also reported.
        if (!(entries[i - 1].name < entries[i].name)) {
          errors.push_back(Label(set, entries[i]) + ": names out of order");
        }
      }
    }
    if (all_read) {
      CheckCoverage(set, seen,
                    oll ? AllOrientationClasses() : AllPermutationClasses(),
                    solved, errors);
    }
  }
  return errors;
}

}  // namespace velquist::casegen
