#!/usr/bin/env bash
# Prints every C++ file of the project, relative to its root.
cd "$(dirname "$0")/.." && find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort
