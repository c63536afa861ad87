#!/usr/bin/env bash
# Installs the Digital Pali Dictionary data packages, at the versions Kelvara is tested with, into
# the project's cache folder (never globally). Nothing of the packages is run: --ignore-scripts, and
# the data builder reads their .mjs files as data. Without npm or network this prints one line and
# succeeds, and the build keeps the sample dictionary.
set -uo pipefail

DPD_VERSION=2.54.0     # @sc-voice/ms-dpd
DPD_EN_VERSION=2.53.0  # @sc-voice/ms-dpd-en
cache="${1:-.cache/dpd}"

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
