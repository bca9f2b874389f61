#!/usr/bin/env bash
# The layer check over small trees of its own: a shipped file that includes a test header, or a
# shipped build that names tests/, fails it with the file named; the same include from a test,
# or tests/ named in a comment, passes.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
status=0

reset_tree() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts" "$tree/src/base" "$tree/apps/tool" "$tree/tests/support" "$tree/tests/base"
  : > "$tree/scripts/client-layers.txt"
  printf '#pragma once\n' > "$tree/tests/support/Fixture.h"
  printf '#pragma once\n' > "$tree/src/base/Plain.h"
  printf '#include "support/Fixture.h"\n#include "base/Plain.h"\n' > "$tree/tests/base/PlainTest.cpp"
  printf '# Built beside ${PROJECT_SOURCE_DIR}/tests/base, which tests it.\nadd_library(tool STATIC Tool.cpp)\n' \
    > "$tree/apps/tool/CMakeLists.txt"
  printf '#include "base/Plain.h"\n' > "$tree/apps/tool/Tool.cpp"
}

# expect NAME WANT: the check on the tree passes (WANT empty) or prints a line holding WANT.
expect() {
  local out rc=0
  out=$(bash "$check" "$tree" 2>&1) || rc=$?
  if [ -z "$2" ]; then
    [ "$rc" -eq 0 ] || { echo "$1: expected to pass, got: $out"; status=1; }
  elif [ "$rc" -eq 0 ] || ! grep -qF -- "$2" <<< "$out"; then
    echo "$1: expected a failure naming \"$2\", got (status $rc): $out"; status=1
  fi
}

reset_tree
expect "a test including a test header" ""

reset_tree
printf '#include "support/Fixture.h"\n' >> "$tree/apps/tool/Tool.cpp"
expect "a program including a test header" "apps/tool/Tool.cpp includes support/Fixture.h"

reset_tree
printf '#pragma once\n#include "Fixture.h"\n' > "$tree/src/base/Plain.h"
expect "a library including a test header by its file name" "src/base/Plain.h includes Fixture.h"

reset_tree
printf 'target_include_directories(tool PRIVATE ${PROJECT_SOURCE_DIR}/tests)\n' >> "$tree/apps/tool/CMakeLists.txt"
expect "a shipped build naming tests/" "apps/tool/CMakeLists.txt (line 3)"

reset_tree
printf 'target_sources(tool PRIVATE ../../tests/support/Fixture.h)\n' >> "$tree/apps/tool/CMakeLists.txt"
expect "a shipped build reaching tests/ by a relative path" "apps/tool/CMakeLists.txt (line 3)"

exit $status
