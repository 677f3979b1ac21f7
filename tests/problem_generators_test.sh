#!/usr/bin/env bash
# The generated monster files 7..34 of data/MON11, MON12 and MON13 are byte for byte what the problem
# generators write, every file they write is proved by the teacher's checker (given as the second
# argument), and the generators' check names the first file and line that differ. Skipped
# (status 77) where python3 or sympy is missing.
set -uo pipefail
source_dir="$1"
export MIRUKADORA_CHECK="$2"
generate="$source_dir/tools/problems/generate.py"
export PYTHONDONTWRITEBYTECODE=1
command -v python3 >/dev/null 2>&1 || { echo "python3 is missing: skipped"; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(python3 "$generate" --check all 2>&1); status=$?
echo "$out"
[[ $status -eq 77 ]] && exit 77
[[ $status -eq 0 ]] || fail "the shipped files are not what the generators write (status $status)"
[[ "$out" == *"84 files"* ]] || fail "the check did not compare the 3 x 28 generated files: $out"
[[ "$out" == *"840 problems proved by $MIRUKADORA_CHECK: 0 wrong"* ]] ||
  fail "the generated files were not proved by the checker: $out"

# A right answer the checker finds wrong stops the generators, naming the file and line. The
# checker below spoils one generated answer (the files are the check's own copies), then proves them.
cat >"$work/spoiling-check" <<EOF
#!/usr/bin/env bash
for f in "\$@"; do [[ "\$f" != */MON13/MON7.DAT ]] || sed -i '9s/^x2j+5xy+6y2j,/x2j+5xy+5y2j,/' "\$f"; done
exec "$MIRUKADORA_CHECK" "\$@"
EOF
chmod +x "$work/spoiling-check"
out=$(python3 "$generate" --check --checker "$work/spoiling-check" mon13 2>&1); status=$?
[[ $status -eq 1 ]] || fail "a wrong right answer passed the generators (status $status): $out"
[[ "$out" == *"MON13/MON7.DAT (as generated) line 9: まちがい："*"x2j+5xy+5y2j"*"is not equal to the problem"* ]] ||
  fail "the checker's finding is not shown with its file and line: $out"
[[ "$out" != *"differs"* ]] || fail "a file the checker refuses was still compared: $out"

# The checker is found by --checker before MIRUKADORA_CHECK; one that is named but missing is told.
out=$(MIRUKADORA_CHECK=/nonexistent/check python3 "$generate" --check --checker "$2" mon11 2>&1) ||
  fail "--checker did not come before MIRUKADORA_CHECK: $out"
out=$(MIRUKADORA_CHECK="$work/none" python3 "$generate" --check mon11 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"MIRUKADORA_CHECK names $work/none, which is not a program"* ]] ||
  fail "a missing checker is not told (status $status): $out"

# One changed number in a copy of the folder is found, with its file and line.
cp -r "$source_dir/data/MON13" "$work/MON13"
sed -i '8s/^[0-9]*,/999,/' "$work/MON13/MON20.DAT"
out=$(python3 "$generate" --check --data "$work" mon13 2>&1); status=$?
[[ $status -eq 1 ]] || fail "a changed file passed the check (status $status): $out"
[[ "$out" == *"MON13/MON20.DAT line 8 differs"* && "$out" == *"999,"* ]] ||
  fail "the check does not name the changed file and line: $out"

# Without sympy the 中級 generator says what to install instead of a traceback.
mkdir -p "$work/nosympy/sympy"
echo 'raise ModuleNotFoundError("No module named sympy", name="sympy")' >"$work/nosympy/sympy/__init__.py"
out=$(PYTHONPATH="$work/nosympy" python3 "$generate" --data "$work/out" mon12 2>&1); status=$?
[[ $status -eq 77 ]] || fail "a missing sympy ended with status $status"
[[ "$out" == *"python3-sympy"* && "$out" != *"Traceback"* ]] || fail "a missing sympy is not told: $out"

exit $((failures > 0))
