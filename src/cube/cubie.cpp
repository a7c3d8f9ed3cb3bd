/*
 * Computes with cube states in piece form: a permutation of corners and edges plus their twists
 * and flips. The six quarter turns are constant states. On the first FaceMove call, MoveTable
 * composes each of them with itself to fill the 18 face moves, and Apply chains moves with
 * Multiply. MoveName, MovesText and InverseMoves work on move numbers, split as face = move / 3
 * and power = move % 3.
 */
#include "cube/cubie.h"

namespace velquist::cube {
namespace {

// The quarter turn of each face, as the piece each place receives.
enum Corner : uint8_t { URF, UFL, ULB, UBR, DFR, DLF, DBL, DRB };
enum Edge : uint8_t { UR, UF, UL, UB, DR, DF, DL, DB, FR, FL, BL, BR };

// Rows follow U R F D L B, so row f serves moves f*3 to f*3+2. In this table only F and B flip
// edges, and U and D twist no corners.
const CubieCube kQuarterTurns[6] = {
    // U
    {{UBR, URF, UFL, ULB, DFR, DLF, DBL, DRB},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {UB, UR, UF, UL, DR, DF, DL, DB, FR, FL, BL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // R
    {{DFR, UFL, ULB, URF, DRB, DLF, DBL, UBR},
     {2, 0, 0, 1, 1, 0, 0, 2},
     {FR, UF, UL, UB, BR, DF, DL, DB, DR, FL, BL, UR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // F
    {{UFL, DLF, ULB, UBR, URF, DFR, DBL, DRB},
     {1, 2, 0, 0, 2, 1, 0, 0},
     {UR, FL, UL, UB, DR, FR, DL, DB, UF, DF, BL, BR},
     {0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}},
    // D
    {{URF, UFL, ULB, UBR, DLF, DBL, DRB, DFR},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {UR, UF, UL, UB, DF, DL, DB, DR, FR, FL, BL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // L
    {{URF, ULB, DBL, UBR, DFR, UFL, DLF, DRB},
     {0, 1, 2, 0, 0, 2, 1, 0},
     {UR, UF, BL, UB, DR, DF, FL, DB, FR, UL, DL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // B
    {{URF, UFL, UBR, DRB, DFR, DLF, ULB, DBL},
     {0, 0, 1, 2, 0, 0, 2, 1},
     {UR, UF, UL, BR, DR, DF, DL, BL, FR, FL, UB, DB},
     {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1}},
};

struct MoveTable {
  std::array<CubieCube, kFaceMoves> moves;
  MoveTable() {
    // Multiplying by the quarter turn three times stores the quarter, half and three-quarter
    // turns, e.g. R at 3, R2 at 4 and R' at 5.
    for (int face = 0; face < 6; ++face) {
      CubieCube c;
      for (int q = 0; q < 3; ++q) {
        c = Multiply(c, kQuarterTurns[face]);
        moves[face * 3 + q] = c;
      }
    }
  }
};

}  // namespace

CubieCube Multiply(const CubieCube& a, const CubieCube& b) {
  CubieCube r;
  for (int i = 0; i < 8; ++i) {
    // Place i takes the piece that a held at place b.cp[i]. Its orientation is a's twist there
    // plus b's twist at i, modulo 3 for corners and 2 for edges.
    r.cp[i] = a.cp[b.cp[i]];
    r.co[i] = static_cast<uint8_t>((a.co[b.cp[i]] + b.co[i]) % 3);
  }
  for (int i = 0; i < 12; ++i) {
    r.ep[i] = a.ep[b.ep[i]];
    r.eo[i] = static_cast<uint8_t>((a.eo[b.ep[i]] + b.eo[i]) % 2);
  }
  return r;
}

// move must be 0 to 17; the index is not checked.
const CubieCube& FaceMove(int move) {
  static const MoveTable table;
  return table.moves[move];
}

CubieCube Apply(CubieCube cube, const std::vector<int>& moves) {
  for (int m : moves) cube = Multiply(cube, FaceMove(m));
  return cube;
}

// For example, 5 gives kFaces[1] 'R' and kPowers[2] "'", so R'.
std::string MoveName(int move) {
  static const char kFaces[] = "URFDLB";
  static const char* const kPowers[] = {"", "2", "'"};
  return kFaces[move / 3] + std::string(kPowers[move % 3]);
}

std::string MovesText(const std::vector<int>& moves) {
  std::string text;
  for (int m : moves) {
    if (!text.empty()) text += ' ';
    text += MoveName(m);
  }
  return text;
}

std::vector<int> InverseMoves(const std::vector<int>& moves) {
  std::vector<int> inverse(moves.rbegin(), moves.rend());
  // Keeps the face and swaps powers 0 and 2, so R (3) becomes R' (5) and R2 (4) stays 4.
  for (int& m : inverse) m = m / 3 * 3 + (2 - m % 3);
  return inverse;
}

}  // namespace velquist::cube
