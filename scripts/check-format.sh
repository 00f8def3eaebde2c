#!/usr/bin/env bash
# Fails, naming them, when tracked C++ files differ from what clang-format makes of them under the
# repository's .clang-format; `clang-format -i FILE` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."

report=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>&1) && exit 0
unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -z "$unformatted" ]; then
  echo "$report" >&2
  exit 1
fi
echo "These files differ from .clang-format (clang-format -i FILE formats them):" >&2
sed 's/^/  /' <<<"$unformatted" >&2
exit 1
