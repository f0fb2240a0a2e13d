#!/usr/bin/env bash
# Builds the Debian packages as they are shipped, with scripts/package (dpkg-buildpackage from
# debian/, lintian on the result), from this source tree, and checks them as Debian's tools and a
# desktop see them: the source package's parts, the binary package's control fields, the files it
# unpacks (held to the same list as the install test) and its debug symbols package. The tests are
# not run again inside that build (nocheck): they are what is running now.
# Usage: package_check.sh SOURCE_DIR WORK_DIR FILE_LIST APP_ID VERSION RELEASE_DATE
set -euo pipefail
source_dir=$1 work=$2 list=$3 id=$4 version=$5 released=$6
for tool in dpkg-buildpackage dh dpkg-deb dpkg-checkbuilddeps lintian xz desktop-file-validate readelf; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
if ! (cd "$source_dir" && dpkg-checkbuilddeps -P nocheck) 2>"$work/deps"; then
    echo "SKIP: $(cat "$work/deps") (scripts/package installs them)"
    exit 77
fi
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/layout_checks.sh"

# What dpkg-shlibdeps must find: Qt Charts, which the program links for its SWR plot.
# What the package recommends, and what it needs not (the program runs without the fonts and the
# translations, and its plugins come with libqt6gui6).
runtime_packages=(libqt6widgets6 libqt6charts6)
recommended_packages=(fonts-liberation qt6-translations-l10n qt6-wayland)
unneeded_packages=(fonts-liberation qt6-translations-l10n qt6-wayland qt6-qpa-plugins)
# The files only the package carries, under /usr.
debian_files=(share/doc/tonvella/copyright share/doc/tonvella/changelog.Debian.gz
              share/lintian/overrides/tonvella)

status=0
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" \
    "$source_dir/scripts/package" --out "$work/out" >"$work/package.log" 2>&1 || status=$?
sed 's/^/package: /' "$work/package.log"
check "scripts/package builds the packages and lintian finds no error or warning" test "$status" -eq 0

out=$work/out
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
debian_version=$(cd "$source_dir" && dpkg-parsechangelog -SVersion)
check "the changelog's version $debian_version is $version with a Debian revision" \
    test "${debian_version%-*}" = "$version"
for part in "tonvella_$version.orig.tar.xz" "tonvella_$debian_version.debian.tar.xz" \
    "tonvella_$debian_version.dsc" "tonvella_${debian_version}_$arch.changes"; do
    check "source package: $part" test -f "$out/$part"
done
deb=$out/tonvella_${debian_version}_$arch.deb
dbgsym=$out/tonvella-dbgsym_${debian_version}_$arch.deb
check "binary package: $(basename "$deb")" test -f "$deb"
check "debug symbols package: $(basename "$dbgsym")" test -f "$dbgsym"
[ -f "$deb" ] || { checks_done "package check"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
names() { tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -v '^$' || true; }
check "Package is tonvella" test "$(field Package)" = tonvella
check "Section is hamradio" test "$(field Section)" = hamradio
check "Maintainer is named" test -n "$(field Maintainer)"
homepage=$(grep -o '<url type="homepage">[^<]*</url>' "$source_dir/app/$id.metainfo.xml" | sed 's/<[^>]*>//g')
check "Homepage is the AppStream homepage, $homepage" test "$(field Homepage)" = "$homepage"
check "Maintainer's address is a real domain's" test -z "$(field Maintainer | grep '\.invalid>')"
depends=$(field Depends | names)
for package in "${runtime_packages[@]}"; do
    check "Depends holds $package" grep -qx "$package" <<<"$depends"
done
for package in "${unneeded_packages[@]}"; do
    check "Depends leaves out $package" test -z "$(grep -x "$package" <<<"$depends")"
done
# The Qt plugins the program loads without linking them: the JPEG reader for its schematics and
# the X11 platform. Whichever package carries them here, Depends must bring it.
for plugin in imageformats/libqjpeg.so platforms/libqxcb.so; do
    owner=$(dpkg -S "/usr/lib/*/qt6/plugins/$plugin" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "Depends holds ${owner:-the package} that carries Qt's $plugin" \
        eval 'test -n "$owner" && grep -qx "$owner" <<<"$depends"'
done
recommends=$(field Recommends | names)
for package in "${recommended_packages[@]}"; do
    check "Recommends holds $package" grep -qx "$package" <<<"$recommends"
done

# The contents as dpkg lists them, then unpacked and checked like an install.
dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' >"$work/contents"
check "every file is under /usr" test "$(grep -c '^\./' "$work/contents")" -eq 0
dpkg-deb --extract "$deb" "$work/root"
check_prefix "$work/root/usr" "$list" "$id" "$version" "${debian_files[@]}"

# dh_strip moves the debug information into the -dbgsym package, by build ID, and drops the
# compilers' .comment and .note sections.
[ ! -f "$dbgsym" ] || dpkg-deb --extract "$dbgsym" "$work/dbgsym"
for file in bin/tonvella; do
    sections=$(readelf -SW "$work/root/usr/$file" | awk '{ print $2 }')
    check "$file is stripped of its debug information" test -z "$(grep '^\.debug_' <<<"$sections")"
    check "$file has no .comment section" test -z "$(grep -x '\.comment' <<<"$sections")"
    build_id=$(readelf -nW "$work/root/usr/$file" 2>/dev/null | sed -n 's/.*Build ID: //p')
    debug=$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
    check "the -dbgsym package holds $file's debug information" \
        eval 'test -n "$build_id" && readelf -SW "$debug" | grep -q " \.debug_info "'
done

doc=$work/root/usr/share/doc/tonvella
check "copyright file is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
check "copyright file names GPL-3.0-or-later" grep -qx 'License: GPL-3.0-or-later' "$doc/copyright"
check "changelog's newest entry is $debian_version" \
    test "$(zcat "$doc/changelog.Debian.gz" | head -n 1 | cut -d' ' -f2)" = "($debian_version)"
check "changelog's newest entry is dated $released, the newest release's date" \
    test "$(date -u -d "$(cd "$source_dir" && dpkg-parsechangelog -SDate)" +%F)" = "$released"
checks_done "package check"
