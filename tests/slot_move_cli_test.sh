#!/usr/bin/env bash
# --export-slot and --import-slot through the real program: a slot goes whole from one save folder
# to another with its settings and log, asks before it replaces an adventure, and a bad file or a
# folder a running game holds is refused with the reason, the slot as it was.
set -uo pipefail
program="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/user-data"
cd "$work"

cp932() { printf "$1" | iconv -f UTF-8 -t CP932; }
mkdir a b
cp932 '"たろう",13,90,5000,20,2,3\r\n"203",8,11,"102"\r\n18,0,0,0,0,0,0,0\r\n1,27,5,0,0,0,0,0\r\n24,25,26\r\n' > a/SAVE5.DAT
cp932 '1,100,0\r\n2,1,0\r\n' > a/TAKARA5.DAT
printf '3,7\r\n' > a/PLAY5.DAT
printf '\xef\xbb\xbf日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,答えの番号,ひとこと,回目,秒,HP前,HP後\r\n' > a/LOG5.CSV
printf '2027-01-01 09:00:00,中級,203,5,スライム,MON12/MON5.DAT,1,x+1,x+1,正解,0,,1,4,90,90\r\n' >> a/LOG5.CSV

out=$("$program" --save-dir a --export-slot 5 slot.tar 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"たろう"* ]] || fail "the export ended with $status: $out"
[[ "$(tar -tf slot.tar 2>&1 | tr '\n' ' ')" == "MANIFEST.TXT SAVE5.DAT TAKARA5.DAT PLAY5.DAT LOG5.CSV " ]] ||
  fail "the archive holds $(tar -tf slot.tar 2>&1)"

out=$("$program" --save-dir b --import-slot 2 slot.tar 2>&1 </dev/null); status=$?
[[ $status -eq 0 && "$out" == *"冒険の書２に「たろう」の冒険を読み込みました。"* ]] ||
  fail "the import into an empty slot ended with $status: $out"
for pair in SAVE5.DAT:SAVE2.DAT TAKARA5.DAT:TAKARA2.DAT PLAY5.DAT:PLAY2.DAT LOG5.CSV:LOG2.CSV; do
  cmp -s "a/${pair%%:*}" "b/${pair##*:}" || fail "b/${pair##*:} is not a/${pair%%:*}"
done
[[ -f b/SAVE8.DAT ]] || fail "the new save folder was not given the shipped slots"

# Over an adventure the pupil is asked; no keeps it, yes replaces it and keeps its log aside.
before=$(cat b/SAVE2.DAT b/LOG2.CSV | md5sum)
out=$(echo n | "$program" --save-dir b --import-slot 2 slot.tar 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"「たろう」の冒険を、「たろう」の冒険でおきかえますか？"*"前のまま"* ]] ||
  fail "no to the question ended with $status: $out"
[[ "$(cat b/SAVE2.DAT b/LOG2.CSV | md5sum)" == "$before" ]] || fail "no changed the slot"
out=$(echo y | "$program" --save-dir b --import-slot 2 slot.tar 2>&1); status=$?
[[ $status -eq 0 ]] || fail "yes to the question ended with $status: $out"
ls b/LOG2-*.CSV >/dev/null 2>&1 || fail "the replaced adventure's log was not kept: $(ls b)"

# A file cut short, a file that is no slot, and a folder a game holds: refused, nothing changed.
head -c 1600 slot.tar > cut.tar
echo "not a slot" > text.tar
before=$(cd b && cat * | md5sum)
for bad in cut.tar:"SAVE5.DAT: the member is cut short" text.tar:"the archive is cut short" \
           missing.tar:"missing.tar"; do
  out=$("$program" --save-dir b --import-slot 3 "${bad%%:*}" 2>&1); status=$?
  [[ $status -eq 1 && "$out" == *"冒険の書を読み込めません"*"mirukadora: slot 3 cannot be imported from"*"${bad#*:}"* ]] ||
    fail "${bad%%:*} ended with $status: $out"
done
[[ "$(cd b && cat * | md5sum)" == "$before" ]] || fail "a refused file changed the save folder"
out=$(flock b/mirukadora.lock "$program" --save-dir b --import-slot 3 slot.tar 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"in use by a running game"* ]] ||
  fail "the import into a folder a game holds ended with $status: $out"

out=$("$program" --save-dir b --export-slot 4 empty.tar 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"まだ冒険がありません"* && ! -e empty.tar ]] ||
  fail "the export of an empty slot ended with $status: $out"
for wrong in "--export-slot 9 x.tar" "--import-slot 1" "--export-slot 1 x.tar --import-slot 2" \
             "--export-slot 1 x.tar y.tar"; do
  # shellcheck disable=SC2086
  out=$("$program" $wrong 2>&1); status=$?
  [[ $status -eq 2 ]] || fail "$wrong ended with $status: $out"
done
out=$("$program" --help 2>&1)
[[ "$out" == *"--export-slot <K>"*"--import-slot <K>"* ]] || fail "--help does not tell the slot options"

[[ $failures -eq 0 ]] && echo "the slot options behave" || exit 1
