# What ./run, ./test and .ci/run share: installing packages, configuring and building. Source it from bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

is_installed() {
    # npm often comes from elsewhere than Debian, whose own package would then clash with it.
    if [[ $1 == npm ]] && command -v npm >/dev/null; then return; fi
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

# install_packages [ci]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see tools/setup/packages.txt for what the build needs." >&2
        return
    fi

    local package group missing=() as_root=()
    while read -r package group; do
        [[ -z $package || $package == \#* || (-n $group && $group != "${1:-}") ]] && continue
        is_installed "$package" || missing+=("$package")
    done <"$root/tools/setup/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install these as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the free memory holds compilers for. JOBS overrides it.
job_count() {
    local bytes_per_job=$((1 << 30)) cores free limit
    cores=$(nproc)
    free=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < free)); then free=$limit; fi
    local fitting=$((free / bytes_per_job))
    echo "${JOBS:-$((fitting < 1 ? 1 : fitting < cores ? fitting : cores))}"
}

# configure FOLDER [cmake options...]; a folder that is set up already keeps its settings.
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -S "$root" -B "$root/$1" -G Ninja "${@:2}"
}

# build FOLDER [targets...]
build() {
    ninja -C "$root/$1" -j "$(job_count)" "${@:2}"
}

# run_tests FOLDER [ctest options...]
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY \
        ctest --test-dir "$root/$1" --parallel "$(job_count)" --output-on-failure --no-tests=error "${@:2}"
}

# run_whole FOLDER [PROGRAM...]: each test program of the build (or those named) once as a whole, its tests in an order
# drawn anew, side by side. ctest gives each test a process of its own; this shows that none leans on that. Each
# program's seed is printed, and the output of one that fails, so that the order can be run again: PROGRAM
# --gtest_shuffle --gtest_random_seed=SEED. The display is kept only where FOURCANDLES_TEST_DISPLAY asks for a real one.
run_whole() {
    local logs program name seed failed=() programs=() hide=(-u DISPLAY -u WAYLAND_DISPLAY)
    logs=$(mktemp -d)
    declare -A seeds=() jobs=()
    if (($# > 1)); then
        for name in "${@:2}"; do programs+=("$root/$1/$name"); done
    else
        programs=("$root/$1"/*_tests)
    fi
    [[ -n ${FOURCANDLES_TEST_DISPLAY:-} ]] && hide=()
    for program in "${programs[@]}"; do
        name=$(basename "$program")
        seed=$(((RANDOM * 32768 + RANDOM) % 99999 + 1))
        seeds[$name]=$seed
        # As long as ctest gives one test, so that a program that hangs fails rather than stalls.
        timeout 900 env "${hide[@]}" "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name" 2>&1 &
        jobs[$name]=$!
    done
    for name in $(printf '%s\n' "${!jobs[@]}" | sort); do
        if wait "${jobs[$name]}"; then
            echo "$name passed whole, shuffled with seed ${seeds[$name]}"
        else
            failed+=("$name")
            cat "$logs/$name"
            echo "$name FAILED whole, shuffled with seed ${seeds[$name]}"
        fi
    done
    rm -rf "$logs"
    ((${#failed[@]} == 0)) || { echo "Failed whole: ${failed[*]}" >&2; return 1; }
}
