#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds the program there.
# Usage: install_layout.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
failed=0
check() { if [ -e "$prefix/$1" ]; then echo "ok: $1"; else echo "FAIL: $1 missing"; failed=1; fi; }
check bin/tonvella
check share/applications/tonvella.desktop
for size in 16 22 24 32 48 64 128 256; do
    check "share/icons/hicolor/${size}x${size}/apps/tonvella.png"
done
[ -x "$prefix/bin/tonvella" ] || { echo "FAIL: bin/tonvella is not executable"; failed=1; }
desktop-file-validate "$prefix/share/applications/tonvella.desktop" || failed=1
[ "$failed" -eq 0 ] && echo "install layout: 12 passed, 0 failed"
exit "$failed"
