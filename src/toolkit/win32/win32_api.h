// <windows.h> as the toolkit wants it: wide functions, no min/max macros,
// and the headers of the other system libraries it uses.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>
#include <imm.h>
#include <objbase.h>
#include <shellapi.h>
// windows.h names a macro after the toolkit's message box operation.
#ifdef MessageBox
#undef MessageBox
#endif
