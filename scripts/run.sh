#!/usr/bin/env bash
# Starts the game built by `make run`; extra arguments go to the game.
set -euo pipefail
exe="$1"
shift
exec "$exe" "$@"
