#!/usr/bin/env bash
# In a program directory where writes fail the program still runs: a save
# shows the failure and keeps its window open, and closing ends normally
# with 0 although the settings cannot be written.
source "$(dirname "$0")/lib.sh"

# Root ignores permission bits; a read-only bind mount in a mount namespace
# of the program's own makes writes fail for real.
readonly_ns=(unshare -m bash -c \
  'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$APP")
if "${readonly_ns[@]}" sh -c "touch '$APP/probe'" 2>/dev/null; then
  fail "could not make the program directory read-only"
fi
ls -A "$APP" >"$WORK/before"
# A portable copy that cannot write beside itself keeps its data in the
# user's data directory; here that cannot be made either (it would lie in
# the read-only directory), so writes fail where they happen.
export XDG_DATA_HOME="$APP/data"

start_app "${readonly_ns[@]}"
win=$(wait_window "$MAIN_TITLE")
main_keys "$win" ctrl+s
save_named ro
wait_gone "信息"
# After a successful save the window closes at once; after a failure it
# stays with the name typed.
for _ in $(seq 1 10); do
  [ -n "$(xdotool search --onlyvisible --name "保存成绩" 2>/dev/null || true)" ] ||
    fail "the save window closed as after a successful save"
  sleep 0.1
done
click_control "$save" SaveWindow 按钮取消       # 取消
wait_gone "保存成绩"
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
ls -A "$APP" | cmp -s - "$WORK/before" || fail "the directory changed: $(ls -A "$APP")"
echo "ok"
