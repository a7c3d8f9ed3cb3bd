#include "storage/settings.h"

namespace velquist {

// Until the settings file is read, start with the defaults.
void LoadSettings(Program& p) {
  p.tk.SetChecked(p.c.radio_oll, true);
  p.tk.SetPage(p.c.pages, 0);
  p.tk.SetText(p.c.countdown_edit, "3");
  p.tk.SetText(p.c.reveal_edit, "2");
}

void SaveSettings(Program&) {}

}  // namespace velquist
