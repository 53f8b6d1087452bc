#!/bin/sh
# Runs a compiler through ccache in such a way that one cache serves all checkouts.
# Usage: compile.sh CHECKOUT COMPILER ARGUMENTS...
export CCACHE_BASEDIR="$1"
shift

# A precompiled header holds the paths of its checkout, so it is neither cached nor hashed: the constant ".sum"
# file beside it is hashed in its place. The headers it was made from are among each source's dependencies anyway.
case "$*" in
  *-emit-pch*)
    for argument; do
      [ "$previous" = -o ] && echo precompiled >"$argument.sum"
      previous=$argument
    done
    exec "$@"
    ;;
esac

export CCACHE_PCH_EXTSUM=1 CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros
exec ccache "$@"
