#include "training/case_view.h"

#include <random>

namespace velquist {

namespace {

void ShowPictureAndHint(Program& p) {
  const CaseRef& c = p.attempt.current_case;
  p.tk.SetPictureTurn(p.main.case_picture, p.drill.setup.turn);
  p.tk.SetPicture(p.main.case_picture,
                  p.tk.GetPicture(p.tiles[c.set].pictures[c.number]));
  p.tk.SetText(p.main.hint_edit, ShownHint(p));
}

}  // namespace

bool CubeOnlyOn(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.cube_only);
}

bool RandomAngleOn(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.random_angle);
}

cube::SetupRandom& SetupRandomOf(Program& p) {
  CubeSetup& s = p.drill.setup;
  if (!s.seeded) {
    // The uptime alone would repeat from one start of the machine to the
    // next; the system's entropy alone may be fixed on some platforms.
    const uint64_t entropy = std::random_device{}();
    s.random.seed(entropy << 32 ^ p.tk.UptimeMs());
    s.seeded = true;
  }
  return s.random;
}

Text ShownHint(const Program& p) {
  const CaseRef& c = p.attempt.current_case;
  static const char* const kBack[4] = {"", "(U') ", "(U2) ", "(U) "};
  return kBack[p.drill.setup.turn] + p.Hint(c.set, c.number);
}

void ShowCase(Program& p) {
  CubeSetup& s = p.drill.setup;
  if (!RandomAngleOn(p))
    s.turn = 0;
  else if (s.drawn_at_start)
    s.turn = s.setup_turn;  // the angle of the cube in the hand
  else
    s.turn = static_cast<int>(SetupRandomOf(p)() % 4);
  if (CubeOnlyOn(p)) {
    // The last case's hint would only mislead while this one is set up.
    p.tk.SetPicture(p.main.case_picture, Bytes());
    p.tk.SetText(p.main.hint_edit, "");
    return;
  }
  ShowPictureAndHint(p);
}

void ShowCaseAtStop(Program& p) {
  if (CubeOnlyOn(p) && p.attempt.drew_case) ShowPictureAndHint(p);
}

}  // namespace velquist
