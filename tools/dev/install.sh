# Sourced by ./dev: what each kind of work needs, and how it is installed.

is_mac() { [ "$(uname -s)" = Darwin ]; }

packages_for() {
    case $1 in
        build) echo g++ gobjc++ cmake ninja-build pkg-config ccache nodejs libgtk-3-dev libwebkit2gtk-4.1-dev \
            libfontconfig-dev libicu-dev nlohmann-json3-dev libbrotli-dev libgtest-dev libgmock-dev ;;
        desktop) echo xvfb xauth x11-utils dbus openbox xcompmgr trayer dunst xdotool wmctrl xclip imagemagick \
            xdg-utils zenity curl librsvg2-common adwaita-icon-theme fonts-dejavu-core fonts-noto-color-emoji ;;
        test) echo zbar-tools zsh ;;
        macos) echo clang-19 libc++-19-dev libc++abi-19-dev libxml2-utils ;;
        fuzz) echo clang-19 libclang-rt-19-dev ;;
        lint) echo git nodejs clang-format-19 clang-tidy-19 ;;
    esac
}

is_installed() { [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

install_debian_packages() {
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    if ! command -v apt-get >/dev/null || ! command -v "${as_root[0]:-env}" >/dev/null; then
        echo "Please install these Debian packages, or your system's equivalents: $*" >&2
        exit 1
    fi
    echo "Installing $*"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# install_on_debian KIND...
install_on_debian() {
    local kind package missing=()
    for kind in "$@"; do
        for package in $(packages_for "$kind"); do is_installed "$package" || missing+=("$package"); done
    done
    # Some builds of Node.js bring their own npm, and conflict with Debian's.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} = 0 ] || install_debian_packages "${missing[@]}"
}

# Whatever works on a Mac needs the same few things.
install_on_mac() {
    if ! xcode-select --print-path >/dev/null 2>&1 || ! command -v brew >/dev/null; then
        echo "Please install Apple's command line tools (xcode-select --install) and Homebrew (https://brew.sh)." >&2
        exit 1
    fi
    local formula installed missing=()
    installed=$(brew list --formula -1)
    for formula in brotli cmake ninja nlohmann-json pkgconf; do
        grep -qx "$formula" <<<"$installed" || missing+=("$formula")
    done
    command -v npm >/dev/null || missing+=(node)
    [ ${#missing[@]} = 0 ] || brew install "${missing[@]}"
}

# install_for KIND...
install_for() {
    if is_mac; then install_on_mac; else install_on_debian "$@"; fi

    if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
        npm ci --no-audit --no-fund --loglevel=error
        cp package-lock.json node_modules/.installed-lock.json
    fi
}
