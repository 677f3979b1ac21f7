#!/usr/bin/env bash
# A class of 35 played by the bot under the teacher's class setting: each pupil types a 出席番号 at
# the new game; two pupils share a device (two slots of one save folder), three restart on another
# device, and one pupil's log is of an older game. The report of the class's one shared folder
# has 35 pupils, none doubled, the roster's names and the roster pupil without a record; every
# statement passes the xAPI validator and reaches a record store on the loopback, in batches and
# resuming, never twice; printed to PDF the report gives one A4 page a pupil.
set -uo pipefail
bot="$1"
report="$2"
root=$(cd "$(dirname "$0")/.." && pwd)
data=$(dirname "$bot")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
store_pid=""
cleanup() {
  [[ -n $store_pid ]] && kill "$store_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
[[ -n ${KEEP_WORK:-} ]] && trap - EXIT

cat >"$work/class.ini" <<'INI'
# 2年3組
class = 2-3
pupil_id = ask
home_page = https://school.example.jp
INI
device() {
  local dir="$work/class/pc$1"
  if [[ ! -d $dir ]]; then
    mkdir -p "$dir"
    for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$dir/"; done
    mkdir "$dir/MCI"
  fi
  echo "$dir"
}
play() {  # pupil number, device, slot, level
  local out
  out=$("$bot" --class "$work/class.ini" --pupil-number "$1" --data "$(device "$2")" --slot "$3" \
    --level "$4" --seed "$((100 + $1 * 7 + $2))" --wrong-rate 0.25 2>&1) ||
    fail "pupil $1 on pc$2 did not finish: $out"
}
# Pupils 1..34 on their own device, 35 beside pupil 34 on its device's second slot; the levels go
# round so that every monster file is met.
for n in $(seq 1 34); do play "$n" "$n" 1 $(((n % 3) + 1)); done
play 35 34 2 2
# Three pupils start again on another device: new adventures of the same pupils.
for n in 3 4 5; do play "$n" "$((n + 10))" 3 1; done
# An older game's log, copied from a USB stick, without the columns of whose answer it is.
older=$(head -n 3 "$work/class/pc1/DATA1/LOG1.CSV" | sed -E 's/,"[^"]*","[^"]*","[^"]*"(\r?)$/\1/')
mkdir -p "$work/class/usb"
printf '%s\r\n' "$(sed -n 2,3p <<<"$older" | tr -d '\r')" >"$work/class/usb/LOG1.CSV"

# The roster: the 35 pupils and one more, who never played.
{
  printf '%s\r\n' "sourcedId,status,dateLastModified,enabledUser,username,userIds,givenName,familyName,middleName,identifier,email,sms,phone,agentSourcedIds,grades,password,userMasterIdentifier,resourceSourcedIds,preferredGivenName,preferredMiddleName,preferredFamilyName,primaryOrgSourcedId,pronouns,metadata.jp.kanaGivenName,metadata.jp.kanaFamilyName,metadata.jp.kanaMiddleName,metadata.jp.homeClass"
  for n in $(seq 1 36); do
    printf '%s\r\n' "u$n,active,,true,p$n,,太郎$n,山田,,2-3-$n,,,,,08,,,,,,,s1,,たろう,やまだ,,c23"
  done
} >"$work/users.csv"

"$report" --class "$work/class.ini" --roster "$work/users.csv" --csv -o "$work/tables" \
  "$work/class" || fail "the CSV tables were not written"
overview="$work/tables/1_クラスの一覧.csv"
pupils=$(tr -d '\r' <"$overview" | awk -F, 'NR > 1 && $8 ~ /^2-3-[0-9]+$/ {print $8}')
[[ $(wc -l <<<"$pupils") -eq 35 ]] || fail "$(wc -l <<<"$pupils") pupils with an ID, not 35"
[[ $(sort -u <<<"$pupils" | wc -l) -eq 35 ]] || fail "a pupil is doubled: $(sort <<<"$pupils" | uniq -d)"
grep -q '^山田 太郎5,.*,やまだ たろう,2-3-5,2' "$overview" ||
  fail "pupil 2-3-5 is not named from the roster with two adventures: $(grep ',2-3-5,' "$overview")"
grep -q '^LOG1,' "$overview" || fail "the older log is not one adventure named by its file"

"$report" --class "$work/class.ini" --roster "$work/users.csv" -o "$work/report.html" \
  --xapi "$work/statements.json" "$work/class" || fail "the page and the statements were not written"
grep -q '記録のない生徒' "$work/report.html" && grep -q '<td>山田 太郎36</td>' "$work/report.html" ||
  fail "the roster pupil without a record is not listed"

# Every statement passes the validator.
if [[ ! -d $root/tests/xapi/node_modules/xapi-validation ]]; then
  (cd "$root/tests/xapi" && npm ci --no-audit --no-fund --silent) || fail "npm ci in tests/xapi failed"
fi
node "$root/tests/xapi/validate.js" "$work/statements.json" || fail "statements the validator faults"
statements=$(grep -c '^{"id"' "$work/statements.json")
answers=$(cat "$work"/class/*/DATA1/LOG*.CSV "$work/class/usb/LOG1.CSV" | grep -c '^"20')
[[ $statements -eq $answers ]] || fail "$statements statements for $answers answers"
grep -q '"category":\[{"objectType":"Activity","id":"https://w3id.org/jp-cos/8350223120000000"}\]' \
  "$work/statements.json" || fail "no statement carries the course-of-study code of 連立方程式"

# A record store on the loopback, on a port of its own.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
url="http://127.0.0.1:$port/xAPI/statements"
printf 'key = teacher\nsecret = s3cret\n' >"$work/credentials"
chmod 600 "$work/credentials"
post() {
  "$report" --class "$work/class.ini" --xapi "$work/statements.json" --post "$url" \
    --credentials "$work/credentials" "$work/class" 2>&1
}
# The statements the store holds, page by page as it hands them out.
stored() {
  python3 - "$url" <<'PY'
import base64, json, sys, urllib.request
url = sys.argv[1]
root = url[: url.index("/xAPI/")]
auth = base64.b64encode(b"teacher:s3cret").decode()
ids, more = [], url + "?limit=100"
while more:
    request = urllib.request.Request(more, headers={"Authorization": "Basic " + auth,
                                                    "X-Experience-API-Version": "1.0.3"})
    page = json.load(urllib.request.urlopen(request))
    ids.extend(s["id"] for s in page["statements"])
    more = page.get("more") and (page["more"] if page["more"].startswith("http") else root + page["more"])
print(len(ids))
PY
}
# The store is not up yet: nothing is sent, and the run says so.
said=$(post) && fail "a post to a store that is down ended well: $said"
[[ $said == *"could not be reached"* ]] || fail "the failed post does not say why: $said"
mkdir "$work/store"
node "$root/tests/xapi/record_store.js" "$port" "$work/store" >"$work/store.log" 2>&1 &
store_pid=$!
for _ in $(seq 1 100); do grep -q '^ready' "$work/store.log" && break; sleep 0.1; done
grep -q '^ready' "$work/store.log" || fail "the record store did not start: $(cat "$work/store.log")"
# A run that stopped after its first batch goes on with the rest.
grep -o '^{"id":"[0-9a-f-]*"' "$work/statements.json" | head -n 50 | cut -d'"' -f4 >"$work/statements.json.sent"
said=$(post) || fail "the post failed: $said"
[[ $said == *"$((statements - 50)) statements sent, 50 sent before, of $statements"* ]] ||
  fail "the post did not resume after the first batch: $said"
[[ $(stored) -eq $((statements - 50)) ]] || fail "the store holds $(stored), not $((statements - 50))"
said=$(post) || fail "the second post failed: $said"
[[ $said == *"0 statements sent, $statements sent before"* ]] || fail "a second post sent again: $said"
# Without the state file everything goes again: the 50 never sent arrive, and the rest stay one each.
rm "$work/statements.json.sent"
said=$(post) || fail "the post without its state file failed: $said"
[[ $(stored) -eq $statements ]] || fail "after a resend the store holds $(stored), not $statements"

# Printed, one A4 page a pupil after the class's pages.
chromium=$(command -v chromium || command -v chromium-browser || true)
if [[ -z $chromium ]]; then
  fail "no Chromium to print the report with (scripts/setup.sh --web installs it)"
else
  "$chromium" --headless --no-sandbox --disable-gpu --user-data-dir="$work/chromium" \
    --no-pdf-header-footer --print-to-pdf="$work/report.pdf" "file://$work/report.html" \
    >"$work/chromium.log" 2>&1 || fail "Chromium did not print: $(tail -n 3 "$work/chromium.log")"
  pages=$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ {print $2}')
  size=$(pdfinfo "$work/report.pdf" | awk '/^Page size:/ {print $3 "x" $5}')
  [[ $size == 59[45]*x84[12]* ]] || fail "the pages are $size pt, not A4"
  marked=()
  for page in $(seq 1 "$pages"); do
    ids=$(pdftotext -f "$page" -l "$page" "$work/report.pdf" - | grep -o '生徒ID：2-3-[0-9]*' | sort -u)
    count=$(grep -c . <<<"$ids")
    ((count > 1)) && fail "page $page holds $count pupils"
    ((count == 1)) && marked+=("$page")
  done
  ((${#marked[@]} == 35)) || fail "${#marked[@]} pages begin a pupil with an ID, not 35"
  # The pupils' pages follow one another, none running over onto a second page, and only the
  # older log's adventure, which has no pupil ID, prints after them, on one page.
  first=${marked[0]:-0}
  [[ "${marked[*]}" == "$(seq -s ' ' "$first" $((first + 34)))" && $((first + 35)) -eq $pages ]] ||
    fail "of $pages pages the pupils' are ${marked[*]}"
  echo "report: $pages pages, pupils on pages ${marked[0]:-?}..${marked[34]:-?}"
fi
echo "statements $statements"
exit $((failures > 0))
