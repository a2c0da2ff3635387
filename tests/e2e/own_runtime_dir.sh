#!/bin/sh
# Runs a command with an XDG_RUNTIME_DIR of its own, removed after it. A D-Bus session started
# in it gets an accessibility bus of its own: the bus puts its socket there, or in ~/.cache when
# it is unset, under one name, and sessions running side by side would take each other's bus.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tesmo-e2e-runtime-XXXXXX") || exit 1
trap 'rm -rf "$runtime"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
XDG_RUNTIME_DIR=$runtime "$@"
