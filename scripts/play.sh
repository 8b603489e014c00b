#!/usr/bin/env bash
# Starts the game: in a window when there is a display. Without one the level solver plays
# (--autoplay, headless) and prints each level's result, unless the arguments already say
# what to run (a replay, a length, or the autoplay itself).
set -euo pipefail
exe=$1; shift
if [[ "$(uname -s)" == Linux && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    case " $* " in
        *" --autoplay "* | *" --replay "* | *" --demo "* | *" --frames "* | *" --seconds "*) ;;
        *) set -- "$@" --autoplay ;;
    esac
fi
exec "$exe" "$@"
