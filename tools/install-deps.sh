#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and the packages named as arguments. Does nothing when they are all there
# already.
set -euo pipefail

packages=(
  build-essential cmake mold
  qt6-base-dev libgl-dev qt6-5compat-dev qt6-translations-l10n
  libpoco-dev libicu-dev
  libgtest-dev libgmock-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core
  fonts-morisawa-bizud-mincho fonts-aoyagi-kouzan-t
  poppler-utils
  cups cups-client cups-pdf libcups2-dev desktop-file-utils dpkg-dev
  libqpdf-dev qpdf jq
  ledger hledger
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
