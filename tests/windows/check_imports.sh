#!/usr/bin/env bash
# check_imports.sh EXE: the exe imports only DLLs that every Windows has, so
# unzipped anywhere it runs (no libstdc++, libgcc, libwinpthread or Qt DLL).
set -euo pipefail
exe="$1"
objdump="${OBJDUMP:-x86_64-w64-mingw32-objdump}"
dlls="$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)"
[ -n "$dlls" ] || { echo "no imports found in $exe"; exit 1; }
system='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|ole32|oleaut32|advapi32|windowscodecs|uxtheme|dwmapi|imm32|winmm|version|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+|ws2_32|bcrypt|shcore|msimg32|gdiplus)\.dll$'
bad=0
while read -r dll; do
  if [[ "$dll" =~ $system ]]; then
    echo "ok   $dll"
  else
    echo "NOT A SYSTEM DLL: $dll"
    bad=1
  fi
done <<<"$dlls"
exit $bad
