#!/usr/bin/env bash
# Lattice Marquee: set up, build and run the game or its tests on Debian 12.
#   ./lm.sh play    install what is missing, build the release tree and start the game
#   ./lm.sh test    install what is missing, build the sanitizer test tree and run every test
#   ./lm.sh build   release build only
#   ./lm.sh package release build, then the Debian package build/lattice-marquee_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(build-essential cmake pkg-config git
    libsdl2-dev libopenal-dev libpng-dev libjpeg-dev libfreetype-dev zlib1g-dev libogg-dev
    libvorbis-dev libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-crosextra-carlito fonts-comfortaa fonts-lato)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build_release() {
    install_missing "${packages[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLM_TESTS=OFF
    cmake --build build -j "$jobs"
}

build_test() {
    install_missing "${packages[@]}" xvfb xauth libgl1-mesa-dri jq desktop-file-utils appstream
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLM_SANITIZE=ON
    cmake --build build-test -j "$jobs"
}

# CPack stages and packs the installed release tree in build/package; the .deb lands in build/.
build_package() {
    build_release
    install_missing dpkg-dev
    cmake -S packaging -B build/package -DLM_BUILD_DIR="$PWD/build"
    rm -f build/lattice-marquee_*.deb build/package/lattice-marquee_*.deb
    (cd build/package && cpack -G DEB)
    mv build/package/lattice-marquee_*.deb build/
    ls build/lattice-marquee_*.deb
}

case "${1:-play}" in
play)
    build_release
    cd build/game && exec ./lattice-marquee "${@:2}"
    ;;
build) build_release ;;
package) build_package ;;
test)
    build_test
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 [play|test|build|package]" >&2
    exit 2
    ;;
esac
