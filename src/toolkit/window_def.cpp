/*
 * Builds a ControlDef from a name, kind, parent and box, storing the UTF-8 caption as GBK. Every
 * other field keeps its default.
 */
#include "toolkit/window_def.h"

namespace velquist {

ControlDef MakeControl(const std::string& name, ControlKind kind,
                       const std::string& parent, int left, int top, int width,
                       int height, const char* utf8_caption) {
  ControlDef c;
  c.name = name;
  c.kind = kind;
  c.parent = parent;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = Gbk(utf8_caption);
  return c;
}

}  // namespace velquist
