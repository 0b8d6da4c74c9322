# Builds the program and its content pack into the build folder's app/.
# Sourced by scripts/run and scripts/install.
build_program() {
  local root=$1 build=$2
  "$root/scripts/deps"
  # Only the program and the content builder; scripts/test builds the rest.
  "$root/scripts/build" tonavo tonavo-content
  # The content pack: built in full on first use, brought up to date after.
  "$build/tools/content/tonavo-content" --output "$build/app"
}
