#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into a temporary prefix gives a tree the
# desktop's validators accept, whose program starts from games/ and keeps the slots in the user's
# data folder (or the one --save-dir names); the Debian package holds the same tree with its
# dependencies; a build folder that cannot be written sends the slots to the user's folder too.
# Usage: install_tree_test.sh BUILD_DIR CMAKE CPACK
set -uo pipefail
build=$(cd "$1" && pwd); cmake="$2"; cpack="$3"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# The tree: every program with its compressed manual page, the data, the icons, the menu entry, the
# metainfo, the copyright file and the changelog.
for program in "$prefix"/games/*; do
  name=$(basename "$program")
  ls "$prefix"/share/man/man[1-8]/"$name".[1-8].gz >/dev/null 2>&1 || fail "$name has no manual page"
done
for program in mirukadora mirukadora-bot mirukadora-check mirukadora-report mirukadora-editor formula-png; do
  [[ -x "$prefix/games/$program" ]] || fail "$program is missing from games/"
done
[[ ! -e "$prefix/bin" ]] || fail "a program was installed into bin/: $(ls "$prefix/bin")"
# The game's page names every file it keeps in the save folder.
page=$(gzip -dc "$prefix/share/man/man6/mirukadora.6.gz")
for file in 'SAVE1.DAT' 'TAKARA1.DAT' 'LOG<k>.CSV' 'PLAY<k>.DAT' 'mirukadora.lock'; do
  [[ "$page" == *"$file"* ]] || fail "the manual page mirukadora(6) does not name $file"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$prefix/share/doc/mirukadora/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: LicenseRef-proprietary$' "$prefix/share/doc/mirukadora/copyright" ||
  fail "the copyright file does not state the licence setting"
gzip -dc "$prefix/share/doc/mirukadora/changelog.gz" | head -1 | grep -q '^mirukadora (1.0.0) ' ||
  fail "the changelog does not begin with this version"
for folder in DATA1 MAP1 MON11 MON12 MON13 GRA1 MCI HELP; do
  [[ -d "$prefix/share/mirukadora/$folder" ]] || fail "share/mirukadora/$folder is missing"
done
desktop=("$prefix"/share/applications/*[^r].desktop)  # the game's, not the editor's
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[[ -f "${desktop[0]}" && -f "${metainfo[0]}" ]] || fail "no menu entry or no metainfo"
id=$(basename "${desktop[0]}" .desktop)
for size in 16 32 48 64 128 256 512; do
  [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no $size px icon named $id"
done
grep -qx "Icon=$id" "${desktop[0]}" || fail "the menu entry does not name the icon $id"
grep -qx 'Categories=Game;Education;RolePlaying;' "${desktop[0]}" || fail "the menu entry's categories"
grep -q '^Name\[ja\]=ミルカドラ$' "${desktop[0]}" || fail "the menu entry has no Japanese name"
desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate"
# The problem editor has its own menu entry, which starts the installed editor.
editor_entry="$prefix/share/applications/$id.Editor.desktop"
desktop-file-validate "$editor_entry" || fail "desktop-file-validate of the editor's entry"
grep -qx 'Exec=mirukadora-editor %f' "$editor_entry" || fail "the editor's entry does not start it"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate"
# No made-up address ships: without the publisher's web settings the description names no home
# page and shows no screenshots; with them, it shows both and still validates.
! grep -rqE 'https?://[^"<]*\.(example|invalid|test)\b|@localhost' "$prefix/share/applications" "$prefix/share/metainfo" ||
  fail "the installed description names a made-up address"
if ! grep -q '<url type="homepage">' "${metainfo[0]}"; then
  source_dir=$(cd "$(dirname "$0")/.." && pwd)
  web="$work/web/$id.metainfo.xml"
  mkdir -p "$work/web"
  "$cmake" -DTEMPLATE="$source_dir/packaging/metainfo.xml.in" -DOUT="$web" -DPROJECT_VERSION=1.0.0 \
    -DMIRUKADORA_APP_ID="$id" -DMIRUKADORA_LICENSE=LicenseRef-proprietary \
    -DMIRUKADORA_HOMEPAGE=https://games.school.jp/mirukadora \
    -DMIRUKADORA_SCREENSHOTS=https://games.school.jp/mirukadora/docs -P "$source_dir/cmake/metainfo.cmake" ||
    fail "the description cannot be written with the web settings"
  [[ $(grep -c '<image>https://games.school.jp/mirukadora/docs/[a-z]*\.png</image>' "$web") -eq 3 ]] ||
    fail "the description with the web settings has not its three screenshots"
  for shot in $(grep -o 'docs/[a-z]*\.png' "$web"); do
    [[ -f "$source_dir/$shot" ]] || fail "the screenshot $shot is not in the source tree"
  done
  appstreamcli validate --no-net "$web" || fail "appstreamcli validate with the web settings"
fi

# The weighing of answers and the charts are modules the game loads at first use: installed beside
# the tree's libraries, each showing its one name, and not among what the game loads at start-up.
check_module() {  # ROOT PROGRAM
  local file entry module libs preload
  for file in mirukadora-exact.so:mirukadora_weighed_equal mirukadora-charts.so:mirukadora_chart_functions; do
    entry=${file#*:} file=${file%%:*}
    module=$(find "$1"/lib* -path "*/mirukadora/$file" | head -n 1)
    [[ -f "$module" ]] || { fail "no $file in $1/lib*/mirukadora"; continue; }
    # A sanitized build's module needs its runtime loaded first, as the sanitized game has it.
    preload=$(ldd "$module" | awk '/libasan|libubsan/ { printf "%s ", $3 }')
    LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 \
      python3 -c 'import ctypes, sys; getattr(ctypes.CDLL(sys.argv[1]), sys.argv[2])' "$module" "$entry" ||
      fail "$module cannot be loaded"
  done
  libs=$(ldd "$2") || { fail "ldd cannot read $2"; return; }
  ! grep -qE 'libginac|libcln|libQt6Charts' <<<"$libs" || fail "$2 loads the maths or chart libraries at start-up"
}
check_module "$prefix" "$prefix/games/mirukadora"
# A program in the tree's games/ finds them there: the module tests, run from beside the programs.
mkdir -p "$work/tree/games"
ln -s "$prefix"/lib "$work/tree/lib"
for tests in mirukadora_module_tests mirukadora_chart_module_tests; do
  cp "$build/tests/$tests" "$work/tree/games/"
  "$work/tree/games/$tests" >"$work/module.log" 2>&1 || fail "$tests in an installed tree: $(tail -n 5 "$work/module.log")"
done

# The installed program keeps the shipped slots as they are and seeds the user's folder.
chmod -R a-w "$prefix"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
saves="$XDG_DATA_HOME/mirukadora"
out=$("$prefix/games/mirukadora" --exit-at-title 2>&1) || fail "the installed program: $out"
for k in 0 1 2 3 4 5 6 7 8; do
  cmp -s "$saves/SAVE$k.DAT" "$prefix/share/mirukadora/DATA1/SAVE$k.DAT" || fail "SAVE$k.DAT was not seeded"
  cmp -s "$saves/TAKARA$k.DAT" "$prefix/share/mirukadora/DATA1/TAKARA$k.DAT" || fail "TAKARA$k.DAT was not seeded"
done
[[ -z $(find "$prefix" -newer "$work/run" -type f) ]] || fail "the installed tree was written: $(find "$prefix" -newer "$work/run" -type f)"
# A slot the player has is kept at the next start, and an unreadable one is only listed as such.
printf '"\x82\xcd\x82\xc8",12,88,4321,650,2,3\r\n' >"$saves/SAVE3.DAT"
cp "$saves/SAVE3.DAT" "$work/slot3"
out=$("$prefix/games/mirukadora" --exit-at-title 2>&1) || fail "the second start: $out"
cmp -s "$saves/SAVE3.DAT" "$work/slot3" || fail "the player's slot 3 was replaced"

# The installed checker draws its problem book with the installed game's pictures.
"$prefix/games/mirukadora-check" --html "$work/book.html" "$prefix/share/mirukadora/MON11/MON1.DAT" >/dev/null 2>"$work/check.err" ||
  fail "the installed checker: $(cat "$work/check.err")"
[[ -n "$(ls "$work/book_images" 2>/dev/null)" ]] || fail "the installed checker drew no pictures: $(cat "$work/check.err")"

# --save-dir: the slots go there, relative to where the program was started.
export XDG_DATA_HOME="$work/other-home"
(cd "$work" && "$prefix/games/mirukadora" --save-dir class/slots --exit-at-title >/dev/null 2>&1) ||
  fail "--save-dir ended with a failure"
[[ -f "$work/class/slots/SAVE8.DAT" ]] || fail "--save-dir did not receive the slots"
[[ ! -e "$XDG_DATA_HOME/mirukadora" ]] || fail "--save-dir still wrote into the user's folder"

# --data: a teacher's copy of the installed data, with a monster file changed, is played on
# without copying the programs; its slots stay beside it.
cp -r "$prefix/share/mirukadora" "$work/trial"
chmod -R u+w "$work/trial"
export XDG_DATA_HOME="$work/trial-home"
out=$("$prefix/games/mirukadora" --data "$work/trial" --exit-at-title 2>&1) || fail "--data on a copy: $out"
[[ -e "$work/trial/DATA1/mirukadora.lock" ]] || fail "--data did not play on the copy"
[[ ! -e "$XDG_DATA_HOME/mirukadora" ]] || fail "--data kept the slots in the user's folder"

# The Debian package: the same tree under /usr, with the libraries' packages as dependencies.
if command -v dpkg-shlibdeps >/dev/null; then
  (cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null 2>&1) ||
    fail "cpack -G DEB"
  deb=("$work"/deb/*.deb)
  depends=$(dpkg-deb -f "${deb[0]}" Depends 2>/dev/null)
  for needed in libqt6widgets6 libsdl2-mixer qt6-qpa-plugins fonts-; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  # Typing Japanese names in a Qt 6 program needs an input method front end for Qt 6.
  [[ "$(dpkg-deb -f "${deb[0]}" Recommends)" == *"fcitx5-frontend-qt6 | ibus"* ]] ||
    fail "the package does not recommend an input method for Qt 6"
  dpkg-deb -x "${deb[0]}" "$work/root" || fail "the package cannot be unpacked"
  export XDG_DATA_HOME="$work/deb-home"
  out=$("$work/root/usr/games/mirukadora" --exit-at-title 2>&1) || fail "the packaged program: $out"
  [[ -f "$XDG_DATA_HOME/mirukadora/SAVE1.DAT" ]] || fail "the packaged program seeded no slots"
  [[ -f "$work/root/usr/share/applications/$id.desktop" ]] || fail "the package has no menu entry"
  [[ -x "$work/root/usr/games/mirukadora-editor" && -f "$work/root/usr/share/applications/$id.Editor.desktop" ]] ||
    fail "the package has no problem editor or no menu entry for it"
  check_module "$work/root/usr" "$work/root/usr/games/mirukadora"
else
  echo "note: dpkg-shlibdeps is missing; the Debian package is not made"
fi

# The build folder's own program keeps its slots beside itself, as it always has.
export XDG_DATA_HOME="$work/build-home"
rm -f "$build/src/DATA1/mirukadora.lock"  # no other copy runs: the test holds the game's lock
out=$("$build/src/mirukadora" --exit-at-title 2>&1) || fail "the build folder's program: $out"
[[ ! -e "$XDG_DATA_HOME/mirukadora" ]] || fail "the build folder's program wrote into the user's folder"
[[ -e "$build/src/DATA1/mirukadora.lock" ]] ||
  fail "the build folder's program did not use DATA1 beside itself"

# A build folder that its user cannot write: run by an unprivileged user, the slots go to that
# user's folder. Root writes everywhere, so this needs root to become someone else.
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  copy="$work/readonly-build"
  mkdir -p "$copy"
  cp "$build/src/mirukadora" "$build/src/"mirukadora-*.so "$copy/"
  for folder in DATA1 MAP1 MON11 MON12 MON13 GRA1 MCI HELP; do cp -r "$build/src/$folder" "$copy/"; done
  rm -f "$copy/DATA1/mirukadora.lock"
  chmod -R a+rX,a-w "$copy"
  mkdir -p "$work/nobody"
  chown nobody "$work/nobody"
  out=$(HOME="$work/nobody" XDG_DATA_HOME="$work/nobody/data" XDG_RUNTIME_DIR="$work/nobody" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$copy/mirukadora" --exit-at-title 2>&1) ||
    fail "the read-only build folder: $out"
  [[ -f "$work/nobody/data/mirukadora/SAVE1.DAT" ]] || fail "a read-only build folder seeded no user folder"
else
  echo "note: not root; the read-only build folder is not tried"
fi

exit $((failures > 0))
