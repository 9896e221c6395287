#!/usr/bin/env bash
# Checks the Debian package PACKAGE.deb without installing it: its control
# data, that it holds the files listed in packaging/contents.txt and no
# others, no maintainer scripts, and nothing Debian's checker (lintian) calls
# an error or a warning; then runs the program from an unpacked copy, whose
# executable must load the Qt part that lies beside it: --version, and a
# --pdf of demo books that the packaged mototyou-demo writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$1

fail() {
  echo "check-package: $*" >&2
  exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mototyou ] || fail "the package is not named mototyou"
[ "$(field Section)" = utils ] || fail "section $(field Section), not utils"
case "$(field Maintainer)" in
  *@localhost* | "") fail "no real maintainer: $(field Maintainer)" ;;
esac
for needed in fonts-ipafont-gothic fonts-morisawa-bizud-mincho qt6-translations-l10n libqt6widgets6; do
  field Depends | grep -q "$needed" || fail "Depends lacks $needed"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
diff -u "$root/packaging/contents.txt" - <<<"$files" || fail "the files differ from packaging/contents.txt"
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -x -e ./ -e ./control -e ./md5sums || true)
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"

# Lintian warns when it runs as root; the tags it finds go to stdout.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) \
  || fail "lintian found errors or warnings"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/bin/mototyou"
version=$(cd / && "$program" --version)
[ "$version" = "総勘定元帳 $(field Version)" ] || fail "--version said: $version"
"$unpacked/usr/bin/mototyou-demo" "$unpacked/books" --month 2026-12 >/dev/null
# Without a display, as on a server; the dynamic loader names each library
# it loads.
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files \
  "$program" --base "$unpacked/books" --month 2026-12 --pdf "$unpacked/ledgers.pdf" \
  2>"$unpacked/run.log") || fail "--pdf failed: $(grep -v '^ *[0-9]*:' "$unpacked/run.log")"
grep -qF "file=$unpacked/usr/bin/../lib/mototyou/libmototyou-gui.so " "$unpacked/run.log" \
  || fail "the unpacked program did not load its own Qt part"
pages=$(pdfinfo "$unpacked/ledgers.pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -gt 0 ] || fail "the PDF of the demo books has no pages"
echo "check-package: $(basename "$deb") is whole; its unpacked program printed $pages pages"
