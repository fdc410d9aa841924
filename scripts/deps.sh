# Installs the Debian packages the build needs that are missing (sourced by the other scripts).
tillomat_install_deps() {
    local pkgs=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
                libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev zlib1g-dev fonts-dejavu-core
                fonts-noto-color-emoji clang libclang-rt-dev "$@")
    local missing=()
    for p in "${pkgs[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
