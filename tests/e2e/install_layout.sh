#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds the program there.
# Usage: install_layout.sh BUILD_DIR PREFIX FILE_LIST APP_ID VERSION
set -euo pipefail
build=$1 prefix=$2 list=$3 id=$4 version=$5
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/layout_checks.sh"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
check_prefix "$prefix" "$list" "$id" "$version"
checks_done "install layout"
