#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, skipping those already there:
#   install-deps.sh          what building and running the programs need (scripts/run.sh);
#   install-deps.sh --test   that and what the tests, the packaging checks and CI need.
set -euo pipefail

# Real package names, not the virtual ones (libqt6charts6-dev), which dpkg never lists as
# installed. Qt Charts needs libqt6opengl6-dev, which qt6-base-dev only recommends.
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins
  fonts-dejavu-core
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev  # the fuzzing targets
  locales
  dpkg-dev file  # the package's library dependencies (cpack) and a packager's build flags
  debhelper locales-all  # dpkg-buildpackage of debian/, whose tests need the German locale
  xdg-utils libglib2.0-bin shared-mime-info  # the result file's type, as a file manager sees it
  lintian appstream man-db zsh  # the packages, metainfo, man pages and shell completion checked
  bash-completion                # its _filedir, which the bash completion uses
  xvfb xauth     # a virtual display for smoke tests of the desktop programs
)
case "${1:-}" in
  --test) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--test]" >&2; exit 64 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if ((${#missing[@]} > 0)); then
  if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

# A single-node Slurm runs the cluster example. munge sets itself up as its own user, which
# some build roots do not let in: there the pair is taken out again, so that dpkg is not left
# half-configured for every later install, and the Slurm test skips.
slurm_packages=(slurm-wlm munge)
if [[ ${1:-} == --test ]]; then
  missing=()
  for p in "${slurm_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]} > 0)) &&
    ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "install-deps: Slurm could not be set up here; its test will be skipped" >&2
    "${sudo_cmd[@]}" dpkg --remove --force-remove-reinstreq --force-depends slurm-wlm slurmctld \
      slurmd slurm-client munge || true
    "${sudo_cmd[@]}" dpkg --configure -a || true
  fi
fi

# A German locale lets the tests show that a comma decimal symbol changes nothing but the
# separator.
if [[ ${1:-} == --test ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
