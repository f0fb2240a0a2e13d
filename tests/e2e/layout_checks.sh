# What a desktop finds under an install prefix, checked alike for `cmake --install` and for the
# Debian package (sourced by install_layout.sh and package_check.sh after checks.sh, not run).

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
    for file in "${expected[@]}"; do check "$file" test -f "$prefix/$file"; done
    local extra
    extra=$(comm -13 <(printf '%s\n' "${expected[@]}") \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort))
    check "nothing else installed${extra:+ (found: ${extra//$'\n'/ })}" test -z "$extra"

    check "bin/tonvella is executable" test -x "$prefix/bin/tonvella"

    local desktop=$prefix/share/applications/$id.desktop
    if [ -f "$desktop" ]; then
        check "desktop entry is valid" desktop-file-validate "$desktop"
        check "desktop entry's Icon= is $id" test "$(desktop_value "$desktop" Icon)" = "$id"
        check "desktop entry starts tonvella" test "$(desktop_value "$desktop" Exec)" = tonvella
        # A kind of program, as a menu lists it, and what Italian radio amateurs search for.
        check "desktop entry's Italian GenericName" \
            test "$(desktop_value "$desktop" 'GenericName\[it\]')" = \
            "Calcolatore di reti di adattamento a L"
        local keyword
        for keyword in ROS SWR accordatore radioamatori; do
            check "desktop entry's Italian keywords hold $keyword" \
                eval 'desktop_value "$desktop" "Keywords\\[it\\]" | tr ";" "\n" | grep -qx "$keyword"'
        done
    fi

    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    if [ -f "$metainfo" ]; then
        if command -v appstreamcli >/dev/null; then
            check "AppStream file is valid, pedantically" appstreamcli validate --pedantic --no-net "$metainfo"
        else
            echo "skip: appstreamcli is not installed, AppStream file not validated"
        fi
        check "AppStream id is $id" test "$(xml_text "$metainfo" id)" = "$id"
        local named
        for named in "Ctrl+C" "Ctrl+Shift+C" "Ctrl+Maiusc+C" "Ctrl+R" "Ctrl+K" "E12" "tooltip" \
            "plot" "suggerimento" "grafico del ROS" "Carico complesso"; do
            check "AppStream description names $named" \
                eval 'sed -n "/<description>/,/<\/description>/p" "$metainfo" | grep -qF -- "$named"'
        done
        check "AppStream file launches $id.desktop" \
            test "$(xml_text "$metainfo" launchable)" = "$id.desktop"
        check "newest AppStream release is $version" \
            test "$(xml_attr "$metainfo" release version)" = "$version"
        # An ID io.github.OWNER.NAME is the code host's page github.com/OWNER/NAME turned round.
        local owner=${id#io.github.}
        local homepage=https://github.com/${owner%%.*}/${owner#*.}
        check "AppStream homepage is $homepage" \
            test "$(grep -o '<url type="homepage">[^<]*</url>' "$metainfo" | sed 's/<[^>]*>//g')" = "$homepage"
        check "AppStream file names its developer" \
            grep -qz '<developer id="[^"]*">[[:space:]]*<name>[^<]\+</name>' "$metainfo"
    fi

    local icon size
    for icon in "$prefix"/share/icons/hicolor/*/apps/"$id".png; do
        [ -f "$icon" ] || continue
        size=$(basename "$(dirname "$(dirname "$icon")")")
        check "hicolor/$size icon is $size pixels" test "$(png_size "$icon")" = "$size"
    done

    # The English page and the Italian one, each dated, clean, and covering what the window does.
    local manual page words word
    for page in man1 it/man1; do
        manual=$prefix/share/man/$page/tonvella.1.gz
        [ -f "$manual" ] || continue
        check "$page manual page is intact gzip" gzip -t "$manual"
        if [ -f "$metainfo" ]; then
            local released
            released=$(xml_attr "$metainfo" release date)
            check "$page manual page is dated $released, the newest release's date" \
                test "$(zcat "$manual" | sed -n 's/^\.TH TONVELLA 1 "\([^"]*\)".*/\1/p')" = "$released"
        fi
        if command -v mandoc >/dev/null; then
            check "$page manual page passes mandoc -T lint" mandoc -T lint -W warning "$manual"
        else
            echo "skip: mandoc is not installed, $page manual page not linted"
        fi
        if command -v man >/dev/null; then
            check "$page manual page renders with no warning from man" \
                eval 'test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"'
        fi
        words=("Ctrl+C" "Ctrl+R" "Rhi" "Rlo" "Copia tutti i risultati" "Copia valore"
               "ROS in funzione della frequenza" "E12" "IARU" "318,31E" "318.31E" "Ctrl+K"
               "Carico complesso" "Adatta un carico complesso" "Soluzione N:")
        [ "$page" = man1 ] && words+=("Ctrl+Shift+C" "primary selection" "tooltip")
        [ "$page" = it/man1 ] && words+=("Ctrl+Maiusc+C" "selezione primaria" "tooltip")
        for word in "${words[@]}"; do
            check "$page manual page names $word" eval 'zcat "$manual" | grep -qF -- "$word"'
        done
    done
    # Where man finds each page: the Italian one under an Italian locale, the English otherwise.
    if command -v man >/dev/null && [ -f "$prefix/share/man/it/man1/tonvella.1.gz" ]; then
        check "man -L it finds the Italian page" \
            test "$(MANPATH=$prefix/share/man man -L it_IT.UTF-8 -w tonvella 2>/dev/null)" = \
            "$prefix/share/man/it/man1/tonvella.1.gz"
        check "man -L C finds the English page" \
            test "$(MANPATH=$prefix/share/man man -L C -w tonvella 2>/dev/null)" = \
            "$prefix/share/man/man1/tonvella.1.gz"
    fi
    return 0
}
