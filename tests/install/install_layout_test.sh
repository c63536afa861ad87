#!/usr/bin/env bash
# Installs the build tree into a temporary root (DESTDIR, prefix /usr) as the package does, checks
# the layout, then starts the installed command-line tool from an empty folder with an empty
# XDG_DATA_HOME: it must copy the installed data into the user's data folder, keep a saved word
# there across a restart and across a refresh after an upgrade (another stamp), and leave the
# installed files alone.
# Usage: install_layout_test.sh BUILD_DIR WITH_MANUAL(0|1)
set -euo pipefail
build=$1
withManual=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

expected=(
    usr/bin/kelvara
    usr/bin/kelvara-cli
    usr/share/kelvara/Dictionary.mdb
    usr/share/kelvara/CanonWord.mdb
    usr/share/kelvara/Ancillary.mdb
    usr/share/kelvara/.kelvara-build-stamp
    usr/share/applications/kelvara.desktop
    usr/share/icons/hicolor/scalable/apps/kelvara.svg
    usr/share/icons/hicolor/48x48/apps/kelvara.png
    usr/share/icons/hicolor/256x256/apps/kelvara.png
    usr/share/doc/kelvara/copyright
    usr/share/doc/kelvara/GPL-2.txt
    usr/share/doc/kelvara/DPD-CC-BY-NC-SA-4.0.txt
)
[ "$withManual" = 1 ] && expected+=(usr/share/doc/kelvara/UserManual.PDF)
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "$file is missing or empty"
done
for program in usr/bin/kelvara usr/bin/kelvara-cli; do
    [ -x "$root/$program" ] || fail "$program is not executable"
done
# Nothing outside the prefix, and nothing unexpected inside it.
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

# Each PNG is a PNG of its size: the signature, then width and height in the IHDR chunk.
for size in 48 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/kelvara.png
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG ($signature)"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
    height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done
grep -qx 'Categories=Education;Dictionary;Languages;' "$root/usr/share/applications/kelvara.desktop" ||
    fail "the menu entry's categories"
grep -q '^Keywords=.*Pali' "$root/usr/share/applications/kelvara.desktop" || fail "the menu entry's keyword Pali"
grep -qx 'Exec=kelvara --selection' "$root/usr/share/applications/kelvara.desktop" ||
    fail "the menu entry's action Look up the selection"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$root/usr/share/doc/kelvara/GPL-2.txt" || fail "GPL-2.txt is not the GPL"

# First start of the installed tool from an empty folder: the data is copied, the word kept.
cli=$root/usr/bin/kelvara-cli
installed=$root/usr/share/kelvara
export XDG_DATA_HOME=$work/xdg
user=$XDG_DATA_HOME/kelvara
installedSum=$(cd "$installed" && sha256sum Dictionary.mdb CanonWord.mdb Ancillary.mdb)
mkdir "$work/empty"
cd "$work/empty"
"$cli" saved add dhamma 1 >"$work/add.log" 2>&1 || { cat "$work/add.log"; fail "saved add"; }
for file in Dictionary.mdb CanonWord.mdb Ancillary.mdb; do
    [ -s "$user/$file" ] || fail "the first start did not copy $file into $user"
done
cmp -s "$installed/.kelvara-build-stamp" "$user/.kelvara-build-stamp" || fail "the stamp was not copied"
[ -z "$(ls -A "$work/empty")" ] || fail "the tool wrote into the working folder: $(ls -A "$work/empty")"

saved() { "$cli" --json saved list; }
saved | grep -q '"dhamma"' || fail "the saved word is not listed: $(saved)"

# An upgrade: other data installed (another stamp). The refresh keeps the saved word.
printf 'a newer build\n' >"$installed/.kelvara-build-stamp"
before=$(stat -c %i "$user/Dictionary.mdb")
saved | grep -q '"dhamma"' || fail "the saved word was lost by the refresh: $(saved)"
[ "$(cat "$user/.kelvara-build-stamp")" = "a newer build" ] || fail "the refresh did not take the new stamp"
[ "$(stat -c %i "$user/Dictionary.mdb")" != "$before" ] || fail "the refresh did not replace Dictionary.mdb"

# The installed files are never written.
[ "$(cd "$installed" && sha256sum Dictionary.mdb CanonWord.mdb Ancillary.mdb)" = "$installedSum" ] ||
    fail "the installed databases changed"
echo "install layout: ${#expected[@]} files in place; first start, restart and refresh keep the saved word"
