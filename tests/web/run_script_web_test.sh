#!/usr/bin/env bash
# The README's ./run.sh --web as a teacher runs it: it builds the page, serves it and prints the
# address; the page and the files it loads come back from that address; stopping it stops the server.
# (A background job of a script ignores Ctrl+C's signal, so the test stops it as a service manager
# would.)
set -uo pipefail
root="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
if [[ -z "${MIRUKADORA_WEB_SITE:-}" ]]; then
  echo "skipped: no site was built (./test.sh builds it with scripts/build_web.sh)"
  exit 77
fi
work=$(mktemp -d)
# A port of this run's own, not the 8000 a developer may be using.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
MIRUKADORA_WEB_PORT=$port setsid "$root/run.sh" --web >"$work/out" 2>&1 &
server=$!
trap 'kill -TERM -- -$server 2>/dev/null; rm -rf "$work"' EXIT

address="http://127.0.0.1:$port/"
for _ in $(seq 1 600); do
  grep -q "$address" "$work/out" && curl -sf -o /dev/null "$address" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 1
done
grep -q "served on $address" "$work/out" || fail "the address is not printed: $(tail -n 5 "$work/out")"
page=$(curl -sf "$address") || fail "the page is not served"
[[ "$page" == *'<script src="mirukadora.js">'* ]] || fail "the page does not load the game: $page"
for file in mirukadora.js mirukadora.wasm mirukadora.data page.js font.woff2; do
  curl -sf -o /dev/null "$address$file" || fail "$file is not served"
done
type=$(curl -sf -o /dev/null -w '%{content_type}' "${address}mirukadora.wasm")
[[ "$type" == application/wasm* ]] || fail "the .wasm is served as $type"

kill -TERM -- "-$server"
for _ in $(seq 1 50); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
kill -0 "$server" 2>/dev/null && fail "the server does not stop"
curl -sf -o /dev/null "$address" && fail "the page is still served once stopped"
exit $((failures > 0))
