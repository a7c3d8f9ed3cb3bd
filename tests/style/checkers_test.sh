#!/usr/bin/env bash
# The style checkers themselves: each must report a planted fault, and only
# that, so a checker that silently passes everything cannot go unnoticed.
#   checkers_test.sh TESTS_DIR
set -euo pipefail
tests="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A function of 81 lines, one of 80, a 601-line file, and a long table
# that is data, not a function.
mkdir -p "$work/sizes/a"
{
  echo "namespace x {"
  echo "int Long() {"
  for _ in $(seq 1 79); do echo "  f();"; done
  echo "}"
  echo "int Fits() {"
  for _ in $(seq 1 78); do echo "  f();"; done
  echo "}"
  echo "constexpr int kTable[] = {"
  for _ in $(seq 1 90); do echo "  1,"; done
  echo "};"
  echo "}  // namespace x"
} >"$work/sizes/a/f.cpp"
seq 1 601 | sed 's|^|// |' >"$work/sizes/a/big.h"
out=$(python3 "$tests/style/check_sizes.py" "$work/sizes" || true)
expected="a/big.h: 601 lines (at most 600)
a/f.cpp:2: Long is 81 lines (at most 80)"
[ "$out" = "$expected" ] || fail "check_sizes.py said:
$out"

# a.cpp -> b.h and b.cpp -> a.h inside one folder; c includes a, one way.
mkdir -p "$work/cycles/x"
printf '#include "x/b.h"\n' >"$work/cycles/x/a.cpp"
printf '#include "x/a.h"\n' >"$work/cycles/x/b.cpp"
: >"$work/cycles/x/a.h"
: >"$work/cycles/x/b.h"
printf '#include "x/a.h"\n' >"$work/cycles/x/c.cpp"
out=$(python3 "$tests/layers/check_cycles.py" "$work/cycles" || true)
[ "$out" = "includes in a circle: x/a -> x/b -> x/a" ] || fail "check_cycles.py said:
$out"
echo "ok"
