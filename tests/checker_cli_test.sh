#!/usr/bin/env bash
# mirukadora-check as a teacher or a script runs it: --help, bad arguments and their status 2, the
# good fixture passing, each broken fixture failing with a finding line, --json, --html, judge and
# model, and every shipped folder reported in the checker's format.
set -uo pipefail
check="$1"
source_dir="$2"
fixtures="$source_dir/tests/checker_fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out=$("$check" --help 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"judge FILE N CODE"* && "$out" == *"--html OUT"* &&
  "$out" == *"mirukadora-check model < QUESTIONS"* && "$out" == *"MODEL<TAB>CODE"* ]] ||
  fail "--help: status $status: $out"

for args in "" "--no-such-option $fixtures/good" "$work/missing" "judge" "judge $fixtures/good/MON1.DAT x 1" \
  "judge $fixtures/good/MON1.DAT 11 1" "judge $work/missing/MON1.DAT 1 1" "--html" "model extra-arg"; do
  # shellcheck disable=SC2086
  out=$("$check" $args 2>&1); status=$?
  [[ $status -eq 2 ]] || fail "\"$args\" ended with status $status, not 2: $out"
  [[ "$out" == *"mirukadora-check"* ]] || fail "\"$args\" says nothing: $out"
done

out=$("$check" "$fixtures/good" 2>&1); status=$?
[[ $status -eq 0 ]] || fail "the good fixture ended with status $status: $out"
[[ "$out" == *"1 files, 10 problems: 0 wrong, 1 not proved"* ]] || fail "no summary for the good fixture: $out"

out=$("$check" "$fixtures/model_good" 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"1 files, 10 problems: 0 wrong, 0 not proved"* ]] ||
  fail "the fixture proved by its model ended with status $status: $out"

for fault in malformed untypeable too_wide formula_too_wide wrong_right_answer incomplete_solutions \
  unfactored wrong_answer_right unfinished_untold nine_problems model_refutes_right model_rights_wrong \
  model_unusable model_twice damage_not_a_number numbers_cut_short fraction_numerator_first \
  fraction_problem_turned; do
  out=$("$check" "$fixtures/$fault/MON1.DAT" 2>&1); status=$?
  [[ $status -eq 1 ]] || fail "$fault ended with status $status, not 1: $out"
  grep -qE "^$fixtures/$fault/MON1.DAT line [0-9]+: まちがい：.+ / wrong: " <<<"$out" ||
    fail "$fault has no finding line: $out"
done

# A problem asked twice in a folder is wrong: it names the first and fails the check.
out=$("$check" "$fixtures/repeated" 2>&1); status=$?
[[ $status -eq 1 && $(grep -c "^$fixtures/repeated/MON2.DAT line [0-9]*: まちがい：この問題はMON1.DATの問題[0-9]*（[0-9]*行目）と同じです.* / wrong: this problem repeats problem [0-9]* of MON1.DAT" <<<"$out") -eq 10 ]] ||
  fail "the repeated fixture ended with status $status: $out"
out=$("$check" "$fixtures/good" "$fixtures/good/MON1.DAT" 2>&1)
[[ "$out" != *"repeats"* ]] || fail "a file named twice repeats itself: $out"

out=$("$check" --json "$fixtures/good" "$fixtures/malformed" 2>&1); status=$?
[[ $status -eq 1 ]] || fail "--json ended with status $status"
python3 - "$out" <<'PY' || fail "--json is not the report: $out"
import json, sys
report = json.loads(sys.argv[1])
assert report["summary"]["files"] == 2 and report["summary"]["wrong"] >= 1
assert all({"line", "problem", "kind", "ja", "en"} <= set(f) for r in report["files"] for f in r["findings"])
assert any(f["kind"] == "wrong" for f in report["files"][1]["findings"])
PY

out=$("$check" --html "$work/book.html" "$fixtures/good" 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--html ended with status $status: $out"
[[ -s "$work/book.html" ]] || fail "--html wrote no book"
grep -q 'src="book_images/f1p1b.png"' "$work/book.html" || fail "the book shows no formula picture"
[[ $(file -b "$work/book_images/f1p1b.png") == PNG* ]] || fail "the formula picture is no PNG"
grep -q "真ん中の項を忘れていないか？" "$work/book.html" || fail "the book shows no remark"
# Each picture is drawn in boxes that held the pictures before it: it shows its own formula alone.
"$check" --html "$work/after.html" "$source_dir/data/MON13/MON34.DAT" "$fixtures/good" >/dev/null 2>&1
for alone in "$work"/book_images/f1*.png; do
  cmp -s "$alone" "$work/after_images/f2${alone##*/f1}" || fail "${alone##*/} differs after other pictures"
done

out=$("$check" judge "$fixtures/good/MON1.DAT" 1 x2j+5x+6 2>&1); status=$?
[[ $status -eq 0 && "$out" == "right: 正解だ。 (experience 10, gold 10)" ]] || fail "judge right: $status $out"
out=$("$check" judge "$fixtures/good/MON1.DAT" 1 x2j+6 2>&1); status=$?
[[ $status -eq 1 && "$out" == "wrong: 真ん中の項を忘れていないか？ (damage 5)" ]] || fail "judge wrong: $status $out"

# The generators ask about models line by line: one answer per question, in order, whatever the
# question; a carriage return at a line's end is the file's, and q stands for a comma.
questions=$'solve x(x+4)=60 if x>0\t6\nsolve x(x+4)=60 if x>0\tx=6,-10\nvalue 2\ta=2\r
solve x(x+1)=72 if x>0 gives x,x+1\t9q8\nvalue r20r\tr20r\nsolve x3j=2\tx=pr2r\nvalue 2x+\t1
value 2\t2x+\nvalue 2 no tab'
expected=$'right\nnot right\nright\nright\nunfinished: a root can still be simplified
error: the equation\'s solutions cannot be found exactly (an equation in one letter whose factors are of degree one or two)
error: the value "2x+", column 4: the code ends where a term is expected
error: column 4: the code ends where a term is expected\nerror: a line is MODEL, a tab, then CODE'
out=$("$check" model <<<"$questions" 2>&1); status=$?
[[ $status -eq 0 ]] || fail "model ended with status $status: $out"
[[ "$out" == "$expected" ]] || fail "model answered:
$out
not:
$expected"
out=$("$check" model </dev/null 2>&1); status=$?
[[ $status -eq 0 && -z "$out" ]] || fail "model without questions: $status $out"

# The worked example of docs/problems.md, made as that page says (iconv, CR LF), passes whole.
mkdir -p "$work/example"
awk '/<!-- worked example: MON1.txt -->/ {on = 1; getline; next} on && /^```/ {exit} on' \
  "$source_dir/docs/problems.md" >"$work/example/MON1.txt"
iconv -f UTF-8 -t CP932 "$work/example/MON1.txt" | sed 's/$/\r/' >"$work/example/MON1.DAT"
out=$("$check" "$work/example/MON1.DAT" 2>&1); status=$?
[[ $status -eq 0 && "$out" == "1ファイル、10問：まちがい0、未確認0、注意0 / 1 files, 10 problems: 0 wrong, 0 not proved, 0 notes" ]] ||
  fail "the worked example of docs/problems.md ended with status $status: $out"

# The shipped folders pass, in the checker's format.
for folder in MON11 MON12 MON13; do
  out=$("$check" "$source_dir/data/$folder" 2>&1); status=$?
  [[ $status -eq 0 ]] || fail "$folder ended with status $status"
  bad=$(grep -vE "^$source_dir/data/$folder/MON[0-9]+\.DAT line [0-9]+: (まちがい|未確認|注意)：.+ / (wrong|not proved|note): |^34 files, 340 problems|^34ファイル、340問" <<<"$out" | head -3)
  [[ -z "$bad" ]] || fail "$folder has lines out of format: $bad"
  tail -1 <<<"$out" | grep -q "34 files, 340 problems" || fail "$folder has no summary"
done

exit $((failures > 0))
