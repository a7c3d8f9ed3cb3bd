#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it;
# `clang-format -i FILE` mends one. Outside a git checkout (a source tarball)
# there is no list of tracked files, and the check is skipped.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: skipped"
  exit 77
fi
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/deps installs it)"; exit 1; }
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
