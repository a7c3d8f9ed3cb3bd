// OP.ini of any content: the ini layer keeps what it does not write, and the
// program either ends with the settings message, leaving the file alone, or
// starts and writes a file that it reads back without complaint and writes
// again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "core/text.h"
#include "fixture.h"
#include "program/program.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "toolkit/memory/memory_toolkit.h"

using namespace velquist;
using velquist::testing::ReadFile;
using velquist::testing::WriteFile;

namespace {

struct Key {
  Text section;
  Text key;
};

const std::vector<Key>& SettingsKeys() {
  static const std::vector<Key> kKeys = {
      {Gbk("训练内容"), Gbk("是否模拟真实概率")},
      {Gbk("训练内容"), Gbk("训练内容是OLL还是PLL")},
      {Gbk("训练内容"), Gbk("开始前倒计时")},
      {Gbk("训练内容"), Gbk("倒计时到多少秒出图")},
      {Gbk("不出现的Case"), "OLL"},
      {Gbk("不出现的Case"), "PLL"},
  };
  return kKeys;
}

// Built once: a program directory with stand-in case files.
const velquist::testing::TempDir& ProgramDir() {
  static const velquist::testing::TempDir dir;
  static const bool filled =
      (velquist::testing::MakeCaseFiles(dir.path()), true);
  (void)filled;
  return dir;
}

// Writing one key reads back as written and leaves every other key as it
// was, also after a trip through the file's bytes.
void CheckIniLayer(std::string_view bytes) {
  const IniLines ini = ParseIni(bytes);
  if (ParseIni(FormatIni(ini)).lines != ini.lines) std::abort();
  // A value as a user may type it: one line, no zero byte.
  std::string value(bytes.substr(0, 24));
  for (char& c : value)
    if (c == '\r' || c == '\n' || c == '\0') c = '_';
  const std::vector<Key>& keys = SettingsKeys();
  const Key& target = keys[bytes.empty() ? 0 : bytes.back() % keys.size()];
  IniLines changed = ini;
  // A pasted value of any length, line breaks included, is refused exactly
  // when it holds a CR or an LF, and a refused value changes nothing.
  const std::string pasted(bytes.substr(0, 4096));
  IniLines poisoned = ini;
  const bool taken = IniSet(poisoned, target.section, target.key, pasted);
  if (taken != FitsOnOneLine(pasted)) std::abort();
  if (!taken && FormatIni(poisoned) != FormatIni(ini)) std::abort();
  if (taken &&
      IniFind(ParseIni(FormatIni(poisoned)), target.section, target.key) !=
          BytesToText(pasted).substr(0, kIniValueMax))
    std::abort();
  if (!IniSet(changed, target.section, target.key, value)) std::abort();
  const IniLines reread = ParseIni(FormatIni(changed));
  for (const Key& k : keys) {
    const std::optional<Text> now = IniFind(reread, k.section, k.key);
    if (&k == &target ? now != value : now != IniFind(ini, k.section, k.key))
      std::abort();
  }
}

// Starts the program on the current OP.ini and closes it again; false when
// it ended at start-up. `messages` gets the boxes shown.
bool RunProgram(std::vector<MemoryToolkit::Message>& messages) {
  MemoryToolkit tk;
  Program p(tk, ProgramDir().str());
  const bool started = LoadMainWindow(p);
  if (started) tk.CloseWindow(p.main_window);
  messages = tk.messages;
  return started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckIniLayer(bytes);

  const auto ini_path = ProgramDir().path() / "OP.ini";
  WriteFile(ini_path, bytes);
  std::vector<MemoryToolkit::Message> messages;
  if (!RunProgram(messages)) {
    if (messages.size() != 1 || messages[0].text != SettingsErrorMessage() ||
        messages[0].title != Gbk("出错啦！"))
      std::abort();
    if (ReadFile(ini_path) != bytes) std::abort();
    return 0;
  }
  if (!messages.empty()) std::abort();
  // A file the program left as it was would only run the same again.
  const std::string saved = ReadFile(ini_path);
  if (saved == bytes) return 0;
  if (!RunProgram(messages) || !messages.empty()) std::abort();
  if (ReadFile(ini_path) != saved) std::abort();
  return 0;
}
