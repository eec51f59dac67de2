# Sourced by ./dev. The tests mock the date, which Debian 12's Node.js 18 cannot do; the npm registry has a newer one.

use_recent_node() {
    node -e 'const [a, b] = process.versions.node.split("."); process.exit(a * 100 + +b >= 2011 ? 0 : 1)' && return
    local package
    package=$(node -p '`node-${process.platform}-${process.arch}`')
    if [ ! -x "build/node/node_modules/$package/bin/node" ]; then
        npm install --prefix build/node --no-audit --no-fund --loglevel=error "$package@20.20.2"
    fi
    PATH=$PWD/build/node/node_modules/$package/bin:$PATH
}
