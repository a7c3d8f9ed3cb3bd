// How the drawn case is shown: its picture, turned by a random U when
// 随机角度 is ticked, and its hint, led by the U turn that brings the
// picture back to the hint's angle; both kept back until the stop when the
// case is to be recognised from the cube alone (只看魔方认Case).
#pragma once

#include "cube/setup.h"
#include "program/program.h"

namespace velquist {

bool CubeOnlyOn(const Program& p);
bool RandomAngleOn(const Program& p);

// The generator of setups and angles, seeded at its first use.
cube::SetupRandom& SetupRandomOf(Program& p);

// The drawn case's hint as shown: "(U') " before it when the picture is
// turned by a U.
Text ShownHint(const Program& p);

// At the draw (or the reveal second of a case drawn for its setup): picks
// the picture's angle (with 随机角度: that of the set-up cube when the case
// was drawn for its setup, else a random one), then shows picture and hint
// unless the cube alone is to tell the case.
void ShowCase(Program& p);

// At the stop: a case kept back so far is shown now.
void ShowCaseAtStop(Program& p);

}  // namespace velquist
