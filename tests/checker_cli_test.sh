#!/usr/bin/env bash
# mirukadora-check as a teacher or a script runs it: --help, bad arguments and their status 2, the
# good fixture passing, each broken fixture failing with a finding line, --json, --html and judge,
# and every shipped folder reported in the checker's format.
set -uo pipefail
check="$1"
source_dir="$2"
fixtures="$source_dir/tests/checker_fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out=$("$check" --help 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"judge FILE N CODE"* && "$out" == *"--html OUT"* ]] ||
  fail "--help: status $status: $out"

for args in "" "--no-such-option $fixtures/good" "$work/missing" "judge" "judge $fixtures/good/MON1.DAT x 1" \
  "judge $fixtures/good/MON1.DAT 11 1" "judge $work/missing/MON1.DAT 1 1" "--html"; do
  # shellcheck disable=SC2086
  out=$("$check" $args 2>&1); status=$?
  [[ $status -eq 2 ]] || fail "\"$args\" ended with status $status, not 2: $out"
  [[ "$out" == *"mirukadora-check"* ]] || fail "\"$args\" says nothing: $out"
done

out=$("$check" "$fixtures/good" 2>&1); status=$?
[[ $status -eq 0 ]] || fail "the good fixture ended with status $status: $out"
[[ "$out" == *"1 files, 10 problems: 0 wrong, 1 not proved"* ]] || fail "no summary for the good fixture: $out"

for fault in malformed untypeable too_wide formula_too_wide wrong_right_answer incomplete_solutions \
  unfactored wrong_answer_right unfinished_untold nine_problems; do
  out=$("$check" "$fixtures/$fault/MON1.DAT" 2>&1); status=$?
  [[ $status -eq 1 ]] || fail "$fault ended with status $status, not 1: $out"
  grep -qE "^$fixtures/$fault/MON1.DAT line [0-9]+: まちがい：.+ / wrong: " <<<"$out" ||
    fail "$fault has no finding line: $out"
done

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

out=$("$check" judge "$fixtures/good/MON1.DAT" 1 x2j+5x+6 2>&1); status=$?
[[ $status -eq 0 && "$out" == "right: 正解だ。 (experience 10, gold 10)" ]] || fail "judge right: $status $out"
out=$("$check" judge "$fixtures/good/MON1.DAT" 1 x2j+6 2>&1); status=$?
[[ $status -eq 1 && "$out" == "wrong: 真ん中の項を忘れていないか？ (damage 5)" ]] || fail "judge wrong: $status $out"

# The shipped folders are being written anew: the checker must read them all and speak in its format.
for folder in MON11 MON12 MON13; do
  out=$("$check" "$source_dir/data/$folder" 2>&1); status=$?
  [[ $status -eq 0 || $status -eq 1 ]] || fail "$folder ended with status $status"
  bad=$(grep -vE "^$source_dir/data/$folder/MON[0-9]+\.DAT line [0-9]+: (まちがい|未確認|注意)：.+ / (wrong|not proved|note): |^34 files, 340 problems|^34ファイル、340問" <<<"$out" | head -3)
  [[ -z "$bad" ]] || fail "$folder has lines out of format: $bad"
  tail -1 <<<"$out" | grep -q "34 files, 340 problems" || fail "$folder has no summary"
done

exit $((failures > 0))
