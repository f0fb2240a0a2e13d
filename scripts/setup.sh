# Shared by scripts/run and scripts/test (sourced, not run): installs the Debian packages a step
# needs when they are missing, or says exactly what to install when not root.

# The packages each step needs. The default build includes the tests and benchmarks, so it needs
# their libraries; fonts-liberation is the stand-in for "MS Sans Serif", whose metrics the layout
# is designed for; qt6-translations-l10n holds Qt's own texts in Italian; Qt Charts draws the
# frequency response, and on Debian 12 its CMake package needs Qt's OpenGL one too.
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation qt6-translations-l10n
                googletest libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
                qt6-charts-dev libqt6opengl6-dev)
# The Debian packages: dpkg-buildpackage (in dpkg-dev) and debhelper build them from debian/, with
# build-essential, which every package may assume; xz packs the upstream tarball, lintian checks the
# result (scripts/package installs the build dependencies debian/control names besides). autopkgtest runs debian/tests on the installed
# package, under xvfb-run (in xvfb), typing with xdotool and reading the clipboard with xclip.
package_packages=(dpkg-dev build-essential debhelper xz-utils lintian)
autopkgtest_packages=(autopkgtest xvfb xauth xdotool xclip x11-utils appstream man-db mandoc)
# The fuzz build uses clang and its sanitizer runtime, the style check clang-format and clang-tidy
# of the same release, 19, which Debian 12 and 13 both carry, so that both give the same verdict;
# the style check lists a clone's files with git; the locale test needs it_IT; the end-to-end test
# runs the program on Xvfb under openbox and a private D-Bus session, drives it with xdotool,
# wmctrl and the clipboard (xclip), reads its window with xprop and ImageMagick and what a screen
# reader finds with AT-SPI; the Wayland test opens the window on weston's headless backend through
# Qt's Wayland plugin; the install test validates the desktop entry, the AppStream file and the
# manual page; the package check builds the packages with scripts/package; the window tests try
# the form with Nimbus Sans and DejaVu Sans standing in where Liberation is hidden; the popups are
# checked in a GTK desktop's font through Qt's gtk3 platform theme.
test_packages=(clang-19 libclang-rt-19-dev clang-format-19 clang-tidy-19 git locales
               qt6-gtk-platformtheme
               xvfb xauth openbox xdotool wmctrl x11-utils imagemagick xclip
               dbus at-spi2-core python3-pyatspi desktop-file-utils
               weston qt6-wayland appstream mandoc lintian fonts-urw-base35 fonts-dejavu-core
               "${package_packages[@]}")

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
            || printf '%s\n' "$package"
    done
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them, then run this again:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The tests prove that numbers are read the same under an Italian C locale.
ensure_italian_locale() {
    locale -a 2>/dev/null | grep -qix 'it_IT.utf8' && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The locale it_IT.UTF-8 is missing. Generate it, then run this again:" >&2
        echo "  sudo localedef -i it_IT -c -f UTF-8 it_IT.UTF-8" >&2
        exit 1
    fi
    echo "Generating the locale it_IT.UTF-8"
    localedef -i it_IT -c -f UTF-8 it_IT.UTF-8
}

# Configure and build one preset.
build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}
