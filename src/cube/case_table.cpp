/*
 * Holds the built-in OLL and PLL algorithms as constant CaseEntry arrays and hands them out
 * through one shared CaseTable of spans. Entries are numbered from 1 in array order. OLL entries
 * have an empty name and PLL entries a letter name. Each algorithm is kept as text in the notation
 * ParseAlgorithm reads, including wide turns, slices and rotations. The arrays have static
 * storage, so the spans in the table stay valid for the whole run.
 */
#include "cube/case_table.h"

namespace velquist::cube {
namespace {

// Fifty-seven entries numbered 1 to 57 in order, matching kOllCount. Each number equals its index
// plus one, so an entry sits at index number - 1 as long as this order is kept.
constexpr CaseEntry kOll[] = {
    {1, "", "R U2 R2 F R F' U2 R' F R F'"},
    {2, "", "r U r' U2 r U2 R' U2 R U' r'"},
    {3, "", "r' R2 U R' U r U2 r' U M'"},
    {4, "", "M U' r U2 r' U' R U' R' M'"},
    {5, "", "r' U2 R U R' U r"},
    {6, "", "r U2 R' U' R U' r'"},
    {7, "", "r U R' U R U2 r'"},
    {8, "", "l' U' L U' L' U2 l"},
    {9, "", "R U R' U' R' F R2 U R' U' F'"},
    {10, "", "R U R' U R' F R F' R U2 R'"},
    {11, "", "r U R' U R' F R F' R U2 r'"},
    {12, "", "M' R' U' R U' R' U2 R U' R r'"},
    {13, "", "F U R U' R2 F' R U R U' R'"},
    {14, "", "R' F R U R' F' R F U' F'"},
    {15, "", "r' U' r R' U' R U r' U r"},
    {16, "", "r U r' R U R' U' r U' r'"},
    {17, "", "F R' F' R2 r' U R U' R' U' M'"},
    {18, "", "r U R' U R U2 r2 U' R U' R' U2 r"},
    {19, "", "r' R U R U R' U' M' R' F R F'"},
    {20, "", "r U R' U' M2 U R U' R' U' M'"},
    {21, "", "R U2 R' U' R U R' U' R U' R'"},
    {22, "", "R U2 R2 U' R2 U' R2 U2 R"},
    {23, "", "R2 D' R U2 R' D R U2 R"},
    {24, "", "r U R' U' r' F R F'"},
    {25, "", "F' r U R' U' r' F R"},
    {26, "", "R U2 R' U' R U' R'"},
    {27, "", "R U R' U R U2 R'"},
    {28, "", "r U R' U' r' R U R U' R'"},
    {29, "", "R U R' U' R U' R' F' U' F R U R'"},
    {30, "", "F R' F R2 U' R' U' R U R' F2"},
    {31, "", "R' U' F U R U' R' F' R"},
    {32, "", "L U F' U' L' U L F L'"},
    {33, "", "R U R' U' R' F R F'"},
    {34, "", "R U R2 U' R' F R U R U' F'"},
    {35, "", "R U2 R2 F R F' R U2 R'"},
    {36, "", "L' U' L U' L' U L U L F' L' F"},
    {37, "", "F R' F' R U R U' R'"},
    {38, "", "R U R' U R U' R' U' R' F R F'"},
    {39, "", "L F' L' U' L U F U' L'"},
    {40, "", "R' F R U R' U' F' U R"},
    {41, "", "R U R' U R U2 R' F R U R' U' F'"},
    {42, "", "R' U' R U' R' U2 R F R U R' U' F'"},
    {43, "", "F' U' L' U L F"},
    {44, "", "F U R U' R' F'"},
    {45, "", "F R U R' U' F'"},
    {46, "", "R' U' R' F R F' U R"},
    {47, "", "R' U' R' F R F' R' F R F' U R"},
    {48, "", "F R U R' U' R U R' U' F'"},
    {49, "", "r U' r2 U r2 U r2 U' r"},
    {50, "", "r' U r2 U' r2 U' r2 U r'"},
    {51, "", "F U R U' R' U R U' R' F'"},
    {52, "", "R U R' U R U' B U' B' R'"},
    {53, "", "r' U' R U' R' U R U' R' U2 r"},
    {54, "", "r U R' U R U' R' U R U2 r'"},
    {55, "", "R U2 R2 U' R U' R' U2 F R F'"},
    {56, "", "r' U' r U' R' U R U' R' U R r' U r"},
    {57, "", "R U R' U' M' U R U' r'"},
};

// Twenty-one entries numbered 1 to 21, matching kPllCount and sorted by name. Some texts contain
// x, x' or y rotations, which move the centres. Code that compares the resulting states must
// therefore rename colours, as CaseOf does through WithStandardCenters.
constexpr CaseEntry kPll[] = {
    {1, "Aa", "x R' U R' D2 R U' R' D2 R2 x'"},
    {2, "Ab", "x R2 D2 R U R' D2 R U' R x'"},
    {3, "E", "x' L' U L D' L' U' L D L' U' L D' L' U L D x"},
    {4, "F", "R' U' F' R U R' U' R' F R2 U' R' U' R U R' U R"},
    {5, "Ga", "R2 U R' U R' U' R U' R2 U' D R' U R D'"},
    {6, "Gb", "R' U' R U D' R2 U R' U R U' R U' R2 D"},
    {7, "Gc", "R2 U' R U' R U R' U R2 U D' R U' R' D"},
    {8, "Gd", "R U R' U' D R2 U' R U' R' U R' U R2 D'"},
    {9, "H", "M2 U M2 U2 M2 U M2"},
    {10, "Ja", "x R2 F R F' R U2 r' U r U2 x'"},
    {11, "Jb", "R U R' F' R U R' U' R' F R2 U' R'"},
    {12, "Na", "R U R' U R U R' F' R U R' U' R' F R2 U' R' U2 R U' R'"},
    {13, "Nb", "R' U R U' R' F' U' F R U R' F R' F' R U' R"},
    {14, "Ra", "R U' R' U' R U R D R' U' R D' R' U2 R'"},
    {15, "Rb", "R2 F R U R U' R' F' R U2 R' U2 R"},
    {16, "T", "R U R' U' R' F R2 U' R' U' R U R' F'"},
    {17, "Ua", "M2 U M U2 M' U M2"},
    {18, "Ub", "M2 U' M U2 M' U' M2"},
    {19, "V", "R' U R' U' y R' F' R2 U' R' U R' F R F"},
    {20, "Y", "F R U' R' U' R U R' F' R U R' U' R' F R F'"},
    {21, "Z", "M' U M2 U M2 U M' U2 M2"},
};

}  // namespace

// The table is built on the first call as a function-local static, so it is initialised once even
// with concurrent callers. The returned reference stays valid until the program exits.
const CaseTable& BuiltInCaseTable() {
  // Each span covers its whole array, so the sizes follow the initialiser lists above.
  static const CaseTable table{kOll, kPll};
  return table;
}

}  // namespace velquist::cube
