# Sourced by the build scripts: compile through ccache when it is installed, so that a rebuild
# of unchanged sources (a second build folder, a fresh checkout) costs little.
lanceur=()
if command -v ccache >/dev/null; then
    lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
