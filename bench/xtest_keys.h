// Space presses through XTEST on a connection of their own, kept apart from
// Qt's headers (Xlib's macros clash with them).
#pragma once

struct XTestKeys;

// The monotonic clock in milliseconds, the one the key senders note.
double MonotonicMs();

XTestKeys* OpenXTestKeys();  // null without a display
void FocusXWindow(XTestKeys* k, unsigned long window);
void SendSpace(XTestKeys* k, bool down);
void CloseXTestKeys(XTestKeys* k);
