#!/usr/bin/env bash
# Builds CLN and GiNaC for WebAssembly from Debian's own source packages, of the very versions the
# desktop game links, so that the judge weighs answers in the page exactly as on the desktop.
# The result goes once into a cache outside the checkout, keyed by the two versions, the compiler,
# the flags and this script; later runs only print where it is.
#
# Usage: scripts/web/build_exact_deps.sh      prints the prefix (include/, lib/) on its last line
# MIRUKADORA_WEB_CACHE sets the cache folder (default: ~/.cache/mirukadora-web).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache_root=${MIRUKADORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirukadora-web}
flags="-O2 -fexceptions"
jobs=$(nproc)
# Debian's emcc finds its acorn module here when the node on PATH is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null ||
    { echo "build_exact_deps: $1 is not installed; run scripts/setup.sh --web" >&2; exit 1; }
}
cln_version=$(source_version libcln-dev)
ginac_version=$(source_version libginac-dev)
emcc_version=$(emcc --version | sed -n 1p)
key=$(printf '%s\n' "$cln_version" "$ginac_version" "$emcc_version" "$flags" |
  cat - "$0" | sha256sum | cut -c1-16)
prefix=$cache_root/exact-$key

if [[ -f $prefix/done ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
if [[ -f $prefix/done ]]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache_root/.build-XXXXXX")
trap 'rm -rf "$work"' EXIT
staging=$work/prefix
cd "$work"
echo "Building CLN $cln_version and GiNaC $ginac_version for WebAssembly (once; cached in $cache_root)" >&2
apt-get source -qq --download-only "cln=$cln_version" "ginac=$ginac_version" >&2
dpkg-source -x --skip-patches "cln_$cln_version.dsc" cln >&2
dpkg-source -x --skip-patches "ginac_$ginac_version.dsc" ginac >&2
# Debian's own patches, in its order.
for package in cln ginac; do
  if [[ -f $package/debian/patches/series ]]; then
    (cd "$package" && while read -r patch _; do
      [[ -z $patch || $patch == \#* ]] && continue
      patch -s -p1 <"debian/patches/$patch"
    done <debian/patches/series)
  fi
done

# CLN's configure cannot run its probe of the integer types when cross-compiling: run the probe
# itself as WebAssembly under node and keep what it prints as the header.
(
  cd cln
  emcc -O0 -DHAVE_LONGLONG -DHAVE_LONGDOUBLE autoconf/intparam.c -o "$work/intparam.js"
  node --no-experimental-fetch "$work/intparam.js" >include/cln/intparam.h
  grep -q '^#define long_long_bitsize 64$' include/cln/intparam.h
  grep -q '^#define pointer_bitsize 32$' include/cln/intparam.h
  # wasm32 aligns pointers and longs to 4 bytes.
  sed -i 's/|| defined(__arm__) ||/|| defined(__arm__) || defined(__wasm32__) ||/' include/cln/object.h
  grep -q '__wasm32__' include/cln/object.h
  # The 32-bit helpers' variables are declared with C linkage; clang wants the definitions so too.
  sed -i -E 's/^(uint16|uint32|uint64) ([a-z0-9_]+_(high|rest));$/extern "C" { \1 \2; }/' \
    src/base/low/cl_low_div.cc src/base/low/cl_low_mul.cc
  emconfigure ./configure -q --host=wasm32-unknown-emscripten --build="$(gcc -dumpmachine)" \
    --prefix="$staging" --disable-shared --enable-static --without-gmp cl_cv_file_intparam_h=1 \
    CFLAGS="$flags" CXXFLAGS="$flags -DHZ=100" >&2
  emmake make -s -j"$jobs" -C src >&2
  emmake make -s -C src install >&2
  mkdir -p "$staging/include/cln" "$staging/lib/pkgconfig"
  cp include/cln/*.h "$staging/include/cln/"
  cp cln.pc "$staging/lib/pkgconfig/"
)

(
  cd ginac
  emconfigure ./configure -q --host=wasm32-unknown-emscripten --build="$(gcc -dumpmachine)" \
    --prefix="$staging" --disable-shared --enable-static --disable-excompiler \
    CLN_CFLAGS="-I$staging/include" CLN_LIBS="-L$staging/lib -lcln" \
    CFLAGS="$flags" CXXFLAGS="$flags" >&2
  emmake make -s -j"$jobs" -C ginac >&2
  emmake make -s -C ginac install >&2
  cp ginac.pc "$staging/lib/pkgconfig/"
)
rm -f "$staging"/lib/*.la

# Paths inside the cache's .pc files point at the final place.
sed -i "s|$staging|$prefix|g" "$staging"/lib/pkgconfig/*.pc
touch "$staging/done"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
