#!/usr/bin/env bash
# Starts the game: in a window when there is a display; without one the game says so and runs
# the same session headless, here for a short run unless a length is given.
set -euo pipefail
exe=$1; shift
if [[ "$(uname -s)" == Linux && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    case " $* " in
        *" --frames "* | *" --seconds "*) ;;
        *) set -- "$@" --seconds 3 ;;
    esac
fi
exec "$exe" "$@"
