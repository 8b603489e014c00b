#!/usr/bin/env bash
# Starts the game: in a window when there is a display, headless otherwise (the game says so itself).
set -euo pipefail
exe=$1; shift
exec "$exe" "$@"
