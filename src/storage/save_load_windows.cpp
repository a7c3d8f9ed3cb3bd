#include "storage/save_load_windows.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/files.h"
#include "core/replace_file.h"
#include "core/unicode.h"
#include "program/program_actions.h"
#include "storage/history_file.h"
#include "ui/control_names.h"

namespace velquist {

namespace fs = std::filesystem;

namespace {

// "*.txt" as Windows matches it: the extension in any case.
bool HasTxtExtension(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view ext = name.substr(name.size() - 4);
  return ext[0] == '.' && (ext[1] | 0x20) == 't' && (ext[2] | 0x20) == 'x' &&
         (ext[3] | 0x20) == 't';
}

std::string NameOf(const fs::path& path) {
  return NativeString(path.filename());
}

}  // namespace

WindowDef SaveWindowDef() {
  WindowDef w;
  w.name = "SaveWindow";
  w.title = Gbk("保存成绩");
  w.client_width = 360;
  w.client_height = 112;
  w.closes_on_escape = true;
  ControlDef label =
      MakeControl(names::kSaveLabel, ControlKind::kLabel, "", 8, 8, 344, 32,
                  "请在下面输入你想要保存的文件名（例如：kelvaro），您的"
                  "记录文件将以文本格式和本程序保存在同一目录下。");
  label.word_wrap = true;
  label.v_center = false;
  w.controls.push_back(label);
  ControlDef edit =
      MakeControl(names::kSaveNameEdit, ControlKind::kEdit, "", 8, 48, 344, 20);
  edit.max_length = 128;
  w.controls.push_back(edit);
  w.controls.push_back(MakeControl(names::kSaveOk, ControlKind::kButton, "",
                                   184, 80, 80, 24, "确定"));
  w.controls.push_back(MakeControl(names::kSaveCancel, ControlKind::kButton, "",
                                   272, 80, 80, 24, "取消"));
  return w;
}

WindowDef LoadWindowDef() {
  WindowDef w;
  w.name = "LoadWindow";
  w.title = Gbk("读入成绩");
  w.client_width = 200;
  w.client_height = 256;
  w.closes_on_escape = true;
  w.controls.push_back(MakeControl(names::kLoadFileList, ControlKind::kListBox,
                                   "", 8, 8, 180, 208));
  w.controls.push_back(MakeControl(names::kLoadOk, ControlKind::kButton, "", 8,
                                   224, 80, 24, "确定"));
  w.controls.push_back(MakeControl(names::kLoadCancel, ControlKind::kButton, "",
                                   112, 224, 80, 24, "取消"));
  return w;
}

Text HistoryFileName(const Text& typed) {
  return TextRight(typed, 4) == ".txt" ? typed : typed + ".txt";
}

std::string NativeHistoryName(const Text& file_name) {
  // Converted first: the second byte of a GBK character may be a "\".
  std::string native = GbkToUtf8(file_name);
  // A saved file is always a direct child of the data directory: no folder
  // separator of either platform, no zero byte, no "." or "..".
  if (native == "." || native == "..") return std::string();
  for (char ch : native) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 ||
        std::string_view("<>:\"|?*/\\").find(ch) != std::string::npos)
      return std::string();
  }
  return native;
}

Text ListTextOfName(const std::string& native_name) {
  // A name that is no UTF-8 most likely came from a Windows disk in GBK.
  return IsUtf8(native_name) ? Gbk(native_name) : native_name;
}

void SaveHistoryFile(Program& p, WindowId save_window) {
  const Text typed = p.tk.GetText(p.tk.Find(save_window, names::kSaveNameEdit));
  if (typed.empty()) {
    p.tk.MessageBox(Gbk("您还没有输入文件名呢！"), MessageKind::kError,
                    Gbk("错误"));
    return;
  }
  const Text text = FormatHistoryText(p);
  const bool dots = typed == "." || typed == "..";
  const std::string native =
      dots ? std::string() : NativeHistoryName(HistoryFileName(typed));
  if (IsRecoveryFileName(native)) {
    // That file is rewritten after the next accept: a session saved there
    // would exist nowhere.
    p.tk.MessageBox(Gbk("保存失败！\r\n“自动保存”是本程序自动保存成绩所用的"
                        "文件名，这个文件随时会被改写。请改用别的文件名。"),
                    MessageKind::kError, Gbk("信息"));
    return;
  }
  if (native.empty() ||
      !ReplaceFile(JoinPath(p.data_dir, native), TextToBytes(text))) {
    p.tk.MessageBox(
        Gbk("保存失败！\r\n请检查您所输入的字符中是否有你的系统不支持的"
            "符号或改用别的文件名。"),
        MessageKind::kError, Gbk("信息"));
    return;
  }
  p.unsaved_times = false;
  p.unfiled_times = 0;
  p.tk.MessageBox(Gbk("保存成功！"), MessageKind::kInformation, Gbk("信息"));
  p.tk.CloseWindow(save_window);
}

namespace {

// The score files of one folder, in its order; the recovery copy is the
// program's own and no session to load.
std::vector<std::string> HistoryNamesIn(Program& p, const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(NativePath(dir), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = NameOf(it->path());
    std::error_code type_ec;
    // Only regular files: not a folder, nor a link that leads elsewhere.
    if (HasTxtExtension(name) && !IsRecoveryFileName(name) &&
        it->is_regular_file(type_ec) && !it->is_symlink(type_ec))
      names.push_back(name);
    p.tk.ProcessEvents();
  }
  return names;
}

}  // namespace

void ListHistoryFiles(Program& p, WindowId load_window,
                      std::vector<std::string>& paths) {
  paths.clear();
  const std::vector<std::string> own = HistoryNamesIn(p, p.data_dir);
  std::vector<std::string> names = own;
  for (const std::string& name : own)
    paths.push_back(JoinPath(p.data_dir, name));
  // Files kept in a program folder that cannot be written follow, unless a
  // newer file of the same name was saved in the data directory.
  if (!p.read_only_dir.empty()) {
    for (const std::string& name : HistoryNamesIn(p, p.read_only_dir)) {
      if (std::find(own.begin(), own.end(), name) != own.end()) continue;
      names.push_back(name);
      paths.push_back(JoinPath(p.read_only_dir, name));
    }
  }
  const ControlId list = p.tk.Find(load_window, names::kLoadFileList);
  for (const std::string& name : names) {
    p.tk.ListAdd(list, ListTextOfName(name));
    p.tk.ProcessEvents();
  }
}

bool MayReplaceUnfiledTimes(Program& p) {
  if (p.unfiled_times <= 0) return true;
  return p.tk.MessageBox(Gbk("当前有") + std::to_string(p.unfiled_times) +
                             Gbk("个成绩尚未保存，读入后将被替换。是否继续？"),
                         MessageKind::kQuestion, Gbk("请确认")) == Answer::kYes;
}

void LoadHistoryFile(Program& p, WindowId load_window,
                     const std::vector<std::string>& paths) {
  const ControlId list = p.tk.Find(load_window, names::kLoadFileList);
  const int index = p.tk.ListSelected(list);
  if (index < 0) {
    p.tk.MessageBox(Gbk("您还没有选择你想要打开的文件呢"), MessageKind::kError,
                    Gbk("出错咯"));
    return;
  }
  std::string path;
  if (index < static_cast<int>(paths.size())) {
    path = paths[index];
  } else if (const std::string native =
                 NativeHistoryName(p.tk.ListItem(list, index));
             !native.empty()) {
    path = JoinPath(p.data_dir, native);
  }
  // An unreadable or vanished file, or a folder put there since the list was
  // filled, is rejected below.
  auto records =
      path.empty() ? std::nullopt : ReadHistoryFile(path, kScoreFileMax);
  if (!records) {
    p.tk.MessageBox(Gbk("您所选择的文件不是本程序创建的记录文件。"),
                    MessageKind::kError, Gbk("错误"));
    return;
  }
  // No leaves the book, the file and the window as they were.
  if (!MayReplaceUnfiledTimes(p)) return;
  ReplaceScoreBook(p, std::move(*records));
  p.unfiled_times = 0;
  ScoreBookChanged(p);
  p.tk.CloseWindow(load_window);
}

WindowHandlers BindSaveWindow(Program& p) {
  auto window = std::make_shared<WindowId>(kNoWindow);
  WindowHandlers h;
  h.created = [&p, window](WindowId w) {
    *window = w;
    ClientSizeFixup(p.tk, w, BorderStyle::kFixedTool);
  };
  h.Bind(names::kSaveOk, EventKind::kClick,
         [&p, window] { SaveHistoryFile(p, *window); });
  h.BindKeyUp(names::kSaveNameEdit, [&p, window](Key key) {
    if (key == Key::kEnter) SaveHistoryFile(p, *window);
  });
  h.Bind(names::kSaveCancel, EventKind::kClick,
         [&p, window] { p.tk.CloseWindow(*window); });
  return h;
}

WindowHandlers BindLoadWindow(Program& p) {
  struct State {
    WindowId window = kNoWindow;
    std::vector<std::string> paths;
  };
  auto state = std::make_shared<State>();
  WindowHandlers h;
  h.created = [&p, state](WindowId w) {
    state->window = w;
    ClientSizeFixup(p.tk, w, BorderStyle::kFixedTool);
    ListHistoryFiles(p, w, state->paths);
  };
  h.Bind(names::kLoadOk, EventKind::kClick,
         [&p, state] { LoadHistoryFile(p, state->window, state->paths); });
  h.Bind(names::kLoadCancel, EventKind::kClick,
         [&p, state] { p.tk.CloseWindow(state->window); });
  return h;
}

void OpenSaveWindow(Program& p) {
  p.tk.OpenModal(SaveWindowDef(), BindSaveWindow(p), p.main_window);
}

void OpenLoadWindow(Program& p) {
  p.tk.OpenModal(LoadWindowDef(), BindLoadWindow(p), p.main_window);
}

}  // namespace velquist
