#!/usr/bin/env bash
# The code checks `make test` runs after the build, before the tests:
#   1. every C++ file is formatted as .clang-format says (clang-format, nothing rewritten);
#   2. no identifier in src/ carries a Visual-Basic type prefix or a _Click suffix (quoted control
#      names, which the screens keep as objectNames, and comments are not identifiers);
#   3. clang-tidy, with the checks of .clang-tidy, finds nothing in any file the build compiles.
# clang-tidy takes seconds a file, so its verdicts are kept in a cache keyed by the file's
# preprocessed text, its compile command, .clang-tidy, and clang-tidy's arguments and version: a
# file analysed clean before is not analysed again until one of those changes.
# Usage: scripts/check-code.sh BUILD_DIR     (a configured and built folder: its compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: scripts/check-code.sh BUILD_DIR}
jobs=$(nproc)
failed=0

sources=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h')

# 1. Format.
if ! printf '%s\n' $sources | xargs -P "$jobs" -n 20 clang-format --dry-run --Werror 2>/tmp/kelvara-format.$$; then
    grep -E '^[^ ].*(warning|error):' /tmp/kelvara-format.$$ | sed 's/ warning: / /' | sort -u | head -50 >&2
    echo "check-code: files above are not formatted; run: clang-format -i FILE..." >&2
    failed=1
fi
rm -f /tmp/kelvara-format.$$

# 2. Names: string and character literals and comments are blanked before the search.
prefixed=$(git ls-files -- 'src/*.cpp' 'src/*.h' | xargs perl -0777 -ne '
    my $text = $_;
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'\''(?:\\.|[^'\''\\\n])*'\''}{
        my $m = $&; $m =~ s/[^\n]/ /g; $m }gse;
    my $line = 1;
    for my $chunk (split /\n/, $text, -1) {
        while ($chunk =~ /\b((?:str|int|bln|lng|dbl|sng|byt|vnt|obj|lst|cmd|lbl|txt|opt|chk|cbo|fra|dgd|grd|ado|frm|mnu|gstr|gint|gbln)[A-Z]\w*|\w+_Click)\b/g) {
            print "$ARGV:$line: $1\n";
        }
        $line++;
    }')
if [ -n "$prefixed" ]; then
    echo "$prefixed" >&2
    echo "check-code: the identifiers above carry a type prefix or a _Click suffix" >&2
    failed=1
fi

# 3. clang-tidy over the compiled files, with the verdict cache.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kelvara/clang-tidy
mkdir -p "$cache"
database="$build_dir/compile_commands.json"
[ -f "$database" ] || { echo "check-code: no $database (configure and build first)" >&2; exit 1; }
# Brace elision in the tests' tables of cases is standard C++: gcc does not warn on it, clang
# would, as an error under the ci preset's -Werror.
tidy_args="--quiet --extra-arg=-Wno-missing-braces"
config_key=$( { clang-tidy --version; cat .clang-tidy; echo "$tidy_args"; } | sha256sum | cut -c1-16)
root=$(pwd)
tidy_one() {
    local file=$1 entry directory command key report
    entry=$(jq -c --arg f "$file" '[.[] | select(.file == $f)][0]' "$database")
    directory=$(jq -r '.directory' <<<"$entry")
    command=$(jq -r '.command' <<<"$entry")
    # The preprocessed text (every header's content included) and the command make the key, with
    # the checkout's own path taken out, so that another clone of the same code on this machine
    # finds the verdicts.
    key=$( { echo "$command"
             (cd "$directory" && eval "$(sed -E 's/ -o [^ ]+| -MD| -MT [^ ]+| -MF [^ ]+//g; s/ -c / -E /' \
                 <<<"$command")" 2>/dev/null) } | sed "s|$root|@ROOT@|g" | sha256sum | cut -c1-40)
    [ -f "$cache/$config_key-$key" ] && return 0
    if report=$(clang-tidy -p "$build_dir" $tidy_args "$file" 2>/dev/null) &&
        ! grep -q ': warning:\|: error:' <<<"$report"; then
        touch "$cache/$config_key-$key"
    else
        printf '%s\n' "$report" | grep -A3 ': warning:\|: error:' >&2
        return 1
    fi
}
export -f tidy_one
export build_dir database cache config_key tidy_args root
files=$(jq -r '.[].file' "$database" | grep -E "^$root/(src|tools|tests|bench)/" | grep -v '_autogen/' | sort -u)
if ! printf '%s\n' $files | xargs -P "$jobs" -I{} bash -c 'tidy_one "$1"' _ {}; then
    echo "check-code: clang-tidy found the problems above" >&2
    failed=1
fi

[ "$failed" -eq 0 ] && echo "check-code: format, names and clang-tidy clean"
exit "$failed"
