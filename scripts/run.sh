#!/usr/bin/env bash
# Builds and starts the program. Without any display, it runs on a virtual
# one that a VNC viewer reaches through an SSH tunnel: the VNC server
# listens on the loopback address only, with a one-time password.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)  # private, mode 700
  export XDG_RUNTIME_DIR
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target inmarsat-b

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/shell/inmarsat-b
fi

scripts/install-deps.sh xvfb xauth x11vnc
secret=$(mktemp -d)
trap 'rm -rf "$secret"' EXIT
password=$(head -c 64 /dev/urandom | tr -dc 'A-Za-z0-9' | head -c 8)
x11vnc -storepasswd "$password" "$secret/passwd" >/dev/null 2>&1
port=5900
while (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
echo "No display here: the program runs on a virtual display; connect with 'ssh -L $port:localhost:$port <this machine>' and a VNC viewer to localhost:$port (password $password)."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  x11vnc -localhost -rfbport "$1" -rfbauth "$2" -forever -shared -quiet -display "$DISPLAY" >/dev/null 2>&1 &
  vnc=$!
  status=0
  build/shell/inmarsat-b || status=$?
  kill "$vnc" 2>/dev/null
  exit "$status"' run "$port" "$secret/passwd"
