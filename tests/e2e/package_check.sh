#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as Debian's tools and a desktop see it: its
# control fields, lintian, and the files it unpacks, held to the same list as the install test.
# Usage: package_check.sh CPACK_CONFIG WORK_DIR FILE_LIST APP_ID VERSION
set -euo pipefail
config=$1 work=$2 list=$3 id=$4 version=$5
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
source "$(dirname "$0")/layout_checks.sh"

# What the package needs at run time without linking it, and libraries only dpkg-shlibdeps finds:
# Qt Charts, which the frequency-response window alone uses; what it recommends; what it
# needs no more (its plugins come with libqt6gui6).
runtime_packages=(fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6charts6)
recommended_packages=(qt6-wayland)
unneeded_packages=(qt6-qpa-plugins)
# The files only the package carries, under /usr.
debian_files=(share/doc/tonvella/copyright share/doc/tonvella/changelog.gz)

rm -rf "$work"
mkdir -p "$work"
cpack --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made no single .deb"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
expect "Package is tonvella" test "$(field Package)" = tonvella
expect "Version is $version" test "$(field Version)" = "$version"
expect "Section is hamradio" test "$(field Section)" = hamradio
expect "Maintainer is named" test -n "$(field Maintainer)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in "${runtime_packages[@]}"; do
    expect "Depends holds $package" grep -qx "$package" <<<"$depends"
done
for package in "${unneeded_packages[@]}"; do
    expect "Depends leaves out $package" test -z "$(grep -x "$package" <<<"$depends")"
done
recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in "${recommended_packages[@]}"; do
    expect "Recommends holds $package" grep -qx "$package" <<<"$recommends"
done

# Every error and warning counts, and each override must say why it is there.
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 && status=0 || status=$?
sed 's/^/lintian: /' "$work/lintian.log"
expect "lintian finds no error or warning" test "$status" -eq 0

# The contents as dpkg lists them, then unpacked and checked like an install.
dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' >"$work/contents"
expect "every file is under /usr" test "$(grep -c '^\./' "$work/contents")" -eq 0
dpkg-deb --extract "$deb" "$work/root"
check_prefix "$work/root/usr" "$list" "$id" "$version" "${debian_files[@]}"

doc=$work/root/usr/share/doc/tonvella
expect "copyright file is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
expect "copyright file names GPL-3.0-or-later" grep -qx 'License: GPL-3.0-or-later' "$doc/copyright"
expect "changelog's newest entry is $version" \
    test "$(zcat "$doc/changelog.gz" | head -n 1 | cut -d' ' -f2)" = "($version)"
summary "package check"
