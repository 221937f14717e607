# shellcheck shell=bash
# What the scripts have in common. Sourcing it sets $root to the top of the project.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
release_bundle=$root/build/release/Vexmor_artefacts/Release/VST3/Vexmor.vst3
windows_bundle=$root/build/windows/Vexmor_artefacts/Release/VST3/Vexmor.vst3

# Installs those of the given Debian packages that are missing, through sudo unless we are root.
install_packages() {
    local package missing=() as_root=()

    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# What scripts/lib/with-screen needs, and a pointer to work it with.
install_screen() {
    install_packages xvfb openbox xdotool
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift

    install_packages g++ cmake ninja-build pkgconf juce-modules-source libxcursor-dev libxcomposite-dev \
        fonts-dejavu-core libgtest-dev libbenchmark-dev

    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift

    ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

# Makes $scratch, which is removed when the script ends, and moves the home folder into it.
use_scratch_home() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT

    export HOME=$scratch/home
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
    mkdir "$HOME"
}

fail() {
    echo "$*" >&2
    exit 1
}
