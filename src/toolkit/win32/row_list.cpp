// Row lists: a list view that holds no rows of its own (LVS_OWNERDATA) and
// asks for the text of a row when it draws it, so a list of any length is
// ready at once. And the one-pass refill of a drop-down list.
#include <algorithm>
#include <cwchar>

#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

void SelectOnly(HWND list, int row) {
  LVITEMW none{};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Item index -1 applies the state to every row; a zero state clears both selected and focused.
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&none));
  if (row < 0) return;
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&item));
  // Also moves the anchor that Shift-extended selection starts from.
  SendMessageW(list, LVM_SETSELECTIONMARK, 0, row);
}

// A drop-down list's items: item by item when the count stays, so an open
// list stays open.
void RefillComboBox(HWND box, int count, const std::function<Text(int)>& row) {
  // CB_GETCURSEL gives -1 when nothing is chosen, and that -1 survives the check below.
  const LRESULT selected = SendMessageW(box, CB_GETCURSEL, 0, 0);
  const bool same = SendMessageW(box, CB_GETCOUNT, 0, 0) == count;
  if (!same) SendMessageW(box, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) {
    const std::wstring t = WideFromGbk(row(i));
    if (same) {
      const LRESULT n = SendMessageW(box, CB_GETLBTEXTLEN, i, 0);
      // One extra character is allocated for the terminator that CB_GETLBTEXT writes, then trimmed
      // away.
      std::wstring old(static_cast<size_t>(std::max<LRESULT>(0, n)) + 1, L'\0');
      SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(old.data()));
      old.resize(static_cast<size_t>(std::max<LRESULT>(0, n)));
      if (old == t) continue;
      SendMessageW(box, CB_DELETESTRING, i, 0);
      SendMessageW(box, CB_INSERTSTRING, i,
                   reinterpret_cast<LPARAM>(t.c_str()));
    } else {
      SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
    }
  }
  // The selection is kept by position. For example, with item 4 chosen and a refill to 3 items,
  // nothing stays chosen.
  SendMessageW(box, CB_SETCURSEL, selected < count ? selected : -1, 0);
}

}  // namespace

void Win32Toolkit::SetUpRowList(Control& c) {
  SendMessageW(c.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE,
               LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
               LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  // A placeholder width; FitRowListColumn later stretches the single column to the client width.
  column.cx = 100;
  SendMessageW(c.hwnd, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

void Win32Toolkit::FitRowListColumn(Control& c) {
  RECT r;
  GetClientRect(c.hwnd, &r);
  SendMessageW(c.hwnd, LVM_SETCOLUMNWIDTH, 0, std::max<LONG>(0, r.right));
}

void Win32Toolkit::SetRows(ControlId id, int count,
                           std::function<Text(int)> row) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  // A negative count is treated as an empty list.
  count = std::max(0, count);
  if (c->def.kind == ControlKind::kComboBox) {
    RefillComboBox(c->hwnd, count, row);
    return;
  }
  if (c->def.kind != ControlKind::kRowList) return;
  // Read before c->rows changes, because RowListSelected filters against the old row count.
  const int selected = ListSelected(id);
  // Suppresses the LVN_ITEMCHANGED clicks that the count change and the deselect would otherwise
  // dispatch.
  c->quiet = true;
  c->rows = count;
  c->row = std::move(row);
  // The scroll position is kept. Nothing is invalidated by the list itself, so the explicit
  // InvalidateRect below makes the visible rows ask for their text again through LVN_GETDISPINFOW.
  SendMessageW(c->hwnd, LVM_SETITEMCOUNT, static_cast<WPARAM>(count),
               LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
  if (selected >= count) SelectOnly(c->hwnd, -1);
  InvalidateRect(c->hwnd, nullptr, FALSE);
  c->quiet = false;
}

int Win32Toolkit::RowListSelected(const Control& c) const {
  const LRESULT r = SendMessageW(c.hwnd, LVM_GETNEXTITEM,
                                 static_cast<WPARAM>(-1), LVNI_SELECTED);
  // Gives -1 when nothing is selected or when the control reports a row beyond c->rows.
  return r < 0 || r >= c.rows ? -1 : static_cast<int>(r);
}

void Win32Toolkit::RowListSelect(Control& c, int index) {
  c.quiet = true;
  // An index out of range clears the selection instead of failing.
  const int row = index >= 0 && index < c.rows ? index : -1;
  SelectOnly(c.hwnd, row);
  if (row >= 0) SendMessageW(c.hwnd, LVM_ENSUREVISIBLE, row, FALSE);
  c.quiet = false;
}

LRESULT Win32Toolkit::OnNotify(const NMHDR* n) {
  const ControlId id = ControlOf(n->hwndFrom);
  Control* c = At(id);
  if (!c || c->def.kind != ControlKind::kRowList) return 0;
  switch (n->code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item =
          reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(n))->item;
      if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0)
        return 0;
      // A row out of range, or a missing row function, shows as empty text.
      const std::wstring t = item.iItem >= 0 && item.iItem < c->rows && c->row
                                 ? WideFromGbk(c->row(item.iItem))
                                 : std::wstring();
      wcsncpy(item.pszText, t.c_str(), static_cast<size_t>(item.cchTextMax));
      // wcsncpy leaves the buffer unterminated when the text fills it, so the last character is
      // forced to a terminator, truncating long rows.
      item.pszText[item.cchTextMax - 1] = L'\0';
      return 0;
    }
    case LVN_ITEMCHANGED: {
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(n);
      // Only a change into the selected state counts, so deselects, focus-only changes and the
      // list's own updates made under quiet dispatch nothing.
      if (c->quiet || change->iItem < 0 ||
          !(change->uNewState & LVIS_SELECTED) ||
          (change->uOldState & LVIS_SELECTED))
        return 0;
      Dispatch(id, EventKind::kClick, change->iItem);
      return 0;
    }
    case LVN_KEYDOWN:
      // Delete is passed on as a key-down with no press stamp; all other keys are left to the
      // list.
      if (reinterpret_cast<const NMLVKEYDOWN*>(n)->wVKey == VK_DELETE)
        Dispatch(id, EventKind::kKeyDown, static_cast<int>(Key::kDelete),
                 {InputDevice::kKeyboard, false, 0});
      return 0;
    default:
      return 0;
  }
}

}  // namespace velquist
