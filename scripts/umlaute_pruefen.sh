#!/usr/bin/env bash
# Fails when a source writes a German letter as UTF-8 byte escapes ("\xC3\xBC") instead of as text
# ("ü"). Tests that deal in raw bytes on purpose spell those bytes with other escapes.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
treffer=$(grep -rnE '\\x[cC]3\\x[89aAbB][0-9a-fA-F]' --include='*.cpp' --include='*.h' \
  core ui numberdialog editors listings mainwindow app tests bench 2>/dev/null || true)
if [ -n "$treffer" ]; then
  echo "Umlauts written as byte escapes (write them as UTF-8 text):"
  echo "$treffer"
  exit 1
fi
