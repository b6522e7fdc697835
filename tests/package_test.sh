#!/usr/bin/env bash
# Builds the Debian package from the test tree, lists its contents and control fields, unpacks it
# into a private root and starts the game there through /usr/games/lattice-marquee from an
# unrelated folder: the title screen must come up with the data found through the links.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR RUNDIR
set -eu
src=$1 build=$2 rundir=$3
rm -rf "$rundir"
mkdir -p "$rundir/out" "$rundir/root" "$rundir/work" "$rundir/data" "$rundir/run"
chmod 700 "$rundir/run"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$src/packaging" -B "$rundir/config" -DLM_BUILD_DIR="$build" >/dev/null
# gzip rather than the package's xz: the test tree's executable is large, and the contents matter.
(cd "$rundir/config" && cpack -G DEB -B "$rundir/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip) \
    >"$rundir/cpack.log" 2>&1 || { cat "$rundir/cpack.log" >&2; fail "cpack"; }
debs=("$rundir"/out/lattice-marquee_*.deb)
[ -f "${debs[0]}" ] || fail "no lattice-marquee_*.deb in $rundir/out"
deb=${debs[0]}

dpkg-deb -c "$deb" >"$rundir/contents.txt"
# The listing without the hundreds of data files and levels, which are counted instead.
echo "package contents:"
awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$rundir/contents.txt" |
    grep -vE '^\./usr/share/games/lattice-marquee/(data|layouts)/.' | sed 's/^/  /'
echo "  ... and $(grep -cE ' \./usr/share/games/lattice-marquee/(data|layouts)/.*[^/]$' \
    "$rundir/contents.txt") files of data and levels under ./usr/share/games/lattice-marquee/"
has() { grep -qE " \./$1( |\$)" "$rundir/contents.txt" || fail "not in the package: /$1"; }
has 'usr/games/lattice-marquee'
has 'usr/lib/games/lattice-marquee/lattice-marquee'
has 'usr/lib/games/lattice-marquee/data -> \.\./\.\./\.\./share/games/lattice-marquee/data'
has 'usr/lib/games/lattice-marquee/layouts -> \.\./\.\./\.\./share/games/lattice-marquee/layouts'
has 'usr/share/games/lattice-marquee/data/resources/data\.pak'
has 'usr/share/games/lattice-marquee/data/text/gametext\.txt'
has 'usr/share/games/lattice-marquee/layouts/normal/001\.layout'
has 'usr/share/games/lattice-marquee/layouts/jigsaw/001\.layout'
has 'usr/share/applications/lattice-marquee\.desktop'
has 'usr/share/metainfo/com\.quorvantagames\.LatticeMarquee\.metainfo\.xml'
for size in 16 24 32 48 64 128 256; do
    has "usr/share/icons/hicolor/${size}x${size}/apps/lattice-marquee\.png"
done
has 'usr/share/icons/hicolor/scalable/apps/lattice-marquee\.svg'
has 'usr/share/doc/lattice-marquee/copyright'
# The launcher on PATH and the game are executable by everyone.
grep -E ' \./usr/games/lattice-marquee$' "$rundir/contents.txt" | grep -q '^-rwxr-xr-x' ||
    fail "the launcher is not executable"

fields=$(dpkg-deb -f "$deb" Package Section Depends)
echo "$fields"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
# libogg0 comes with libvorbisfile3; it is named too when the executable links it directly.
libs=(libsdl2-2.0-0 libopenal1 libpng16-16 libjpeg62-turbo libfreetype6 zlib1g libvorbisfile3
    libc6 libstdc++6)
readelf -d "$build/game/lattice-marquee" 2>/dev/null | grep -q 'libogg\.so' && libs+=(libogg0)
for lib in "${libs[@]}"; do
    grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"

# The unpacked package runs: the launcher, the links and the data work from any folder.
dpkg-deb -x "$deb" "$rundir/root"
# Each size's picture has that size (the width and height of a PNG's header).
for size in 16 48 256; do
    png="$rundir/root/usr/share/icons/hicolor/${size}x${size}/apps/lattice-marquee.png"
    dims=$(od -An -j16 -N8 -tu1 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size} px icon is $dims"
done
grep -q '<svg' "$rundir/root/usr/share/icons/hicolor/scalable/apps/lattice-marquee.svg" ||
    fail "the scalable icon is no SVG"
printf 'wait 1000\nexpect-screen title\nshot %s\nquit\n' "$rundir/work/title.png" >"$rundir/work/title.lms"
cd "$rundir/work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$rundir/data" XDG_RUNTIME_DIR="$rundir/run"
ASAN_OPTIONS=detect_leaks=0 "$rundir/root/usr/games/lattice-marquee" --script title.lms
[ -s "$rundir/work/title.png" ] || fail "no screenshot from the unpacked game"
echo "package $(basename "$deb") unpacked and started"
