# What a desktop finds under an install prefix, checked alike for `cmake --install` and for the
# Debian package (sourced by install_layout.sh and package_check.sh, not run).
passed=0 failed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
expect() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
summary() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Width x height of a PNG, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

# The value of KEY= in the desktop entry's main group.
desktop_value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1; }

# The text of the first <tag …>text</tag> or of attribute ATTR of the first <tag …>.
xml_text() { grep -o "<$2[^>]*>[^<]*</$2>" "$1" | head -n 1 | sed 's/<[^>]*>//g'; }
xml_attr() { grep -o "<$2 [^>]*$3=\"[^\"]*\"" "$1" | head -n 1 | sed "s/.*$3=\"//; s/\"$//"; }

# check_prefix PREFIX LIST APP_ID VERSION [FILE…]: PREFIX holds exactly the files in LIST and the
# FILEs, and the program, its desktop entry, AppStream file and icons agree on APP_ID and VERSION.
check_prefix() {
    local prefix=$1 list=$2 id=$3 version=$4
    shift 4
    local file
    local -a expected
    mapfile -t expected < <({ cat "$list"; [ "$#" -eq 0 ] || printf '%s\n' "$@"; } | sort)
    for file in "${expected[@]}"; do expect "$file" test -f "$prefix/$file"; done
    local extra
    extra=$(comm -13 <(printf '%s\n' "${expected[@]}") \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort))
    expect "nothing else installed${extra:+ (found: ${extra//$'\n'/ })}" test -z "$extra"

    expect "bin/tonvella is executable" test -x "$prefix/bin/tonvella"

    local desktop=$prefix/share/applications/$id.desktop
    if [ -f "$desktop" ]; then
        expect "desktop entry is valid" desktop-file-validate "$desktop"
        expect "desktop entry's Icon= is $id" test "$(desktop_value "$desktop" Icon)" = "$id"
        expect "desktop entry starts tonvella" test "$(desktop_value "$desktop" Exec)" = tonvella
    fi

    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    if [ -f "$metainfo" ]; then
        if command -v appstreamcli >/dev/null; then
            expect "AppStream file is valid, pedantically" appstreamcli validate --pedantic --no-net "$metainfo"
        else
            echo "skip: appstreamcli is not installed, AppStream file not validated"
        fi
        expect "AppStream id is $id" test "$(xml_text "$metainfo" id)" = "$id"
        expect "AppStream file launches $id.desktop" \
            test "$(xml_text "$metainfo" launchable)" = "$id.desktop"
        expect "newest AppStream release is $version" \
            test "$(xml_attr "$metainfo" release version)" = "$version"
        # An ID io.github.OWNER.NAME is the code host's page github.com/OWNER/NAME turned round.
        local owner=${id#io.github.}
        local homepage=https://github.com/${owner%%.*}/${owner#*.}
        expect "AppStream homepage is $homepage" \
            test "$(grep -o '<url type="homepage">[^<]*</url>' "$metainfo" | sed 's/<[^>]*>//g')" = "$homepage"
        expect "AppStream file names its developer" \
            grep -qz '<developer id="[^"]*">[[:space:]]*<name>[^<]\+</name>' "$metainfo"
    fi

    local icon size
    for icon in "$prefix"/share/icons/hicolor/*/apps/"$id".png; do
        [ -f "$icon" ] || continue
        size=$(basename "$(dirname "$(dirname "$icon")")")
        expect "hicolor/$size icon is $size pixels" test "$(png_size "$icon")" = "$size"
    done

    local manual=$prefix/share/man/man1/tonvella.1.gz
    if [ -f "$manual" ]; then
        expect "manual page is intact gzip" gzip -t "$manual"
        if [ -f "$metainfo" ]; then
            local released
            released=$(xml_attr "$metainfo" release date)
            expect "manual page is dated $released, the newest release's date" \
                test "$(zcat "$manual" | sed -n 's/^\.TH TONVELLA 1 "\([^"]*\)".*/\1/p')" = "$released"
        fi
        if command -v mandoc >/dev/null; then
            expect "manual page passes mandoc -T lint" mandoc -T lint -W warning "$manual"
        else
            echo "skip: mandoc is not installed, manual page not linted"
        fi
    fi
    return 0
}
