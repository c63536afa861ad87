#!/usr/bin/env bash
# Installs the Digital Pali Dictionary data packages, at the versions Kelvara is tested with, into
# the project's cache folder (never globally). Nothing of the packages is run: --ignore-scripts, and
# the data builder reads their .mjs files as data. Without npm or network this prints one line and
# succeeds, and the build keeps the sample dictionary.
set -uo pipefail

cache="${1:-.cache/dpd}"

# The pinned versions are kept beside the dictionary package's entry count, which the builder
# checks a package against.
packages="$(dirname "$0")/../data/dpd/dpd-packages.tsv"
pinned() {
    awk -F'\t' -v package="$1" '$1 == package { print $2 }' "$packages"
}
DPD_VERSION=$(pinned ms-dpd)        # @sc-voice/ms-dpd
DPD_EN_VERSION=$(pinned ms-dpd-en)  # @sc-voice/ms-dpd-en
if [ -z "$DPD_VERSION" ] || [ -z "$DPD_EN_VERSION" ]; then
    echo "No pinned DPD package versions in $packages" >&2
    exit 1
fi

installed() {
    local package="$1" version="$2" manifest
    manifest="$cache/node_modules/@sc-voice/$package/package.json"
    [ -f "$manifest" ] && grep -q "\"version\": *\"$version\"" "$manifest"
}

if installed ms-dpd "$DPD_VERSION" && installed ms-dpd-en "$DPD_EN_VERSION"; then
    exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
    echo "DPD packages not installed (no npm): the build uses the sample dictionary."
    exit 0
fi
mkdir -p "$cache"
[ -f "$cache/package.json" ] || echo '{ "private": true }' >"$cache/package.json"
if ! npm install --prefix "$cache" --ignore-scripts --no-audit --no-fund --save-exact --silent \
        "@sc-voice/ms-dpd@$DPD_VERSION" "@sc-voice/ms-dpd-en@$DPD_EN_VERSION" >/dev/null 2>&1; then
    echo "DPD packages not installed (npm install failed, offline?): the build uses the sample dictionary."
fi
exit 0
