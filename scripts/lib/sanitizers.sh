# The sanitizers' run-time settings for the sanitized suite and the fuzzers.
# Sourced by scripts/test-sanitized and scripts/fuzz.
#
# intercept_tls_get_addr=0: this runtime mistakes some of glibc's dynamic TLS
# blocks for an old layout, and the leak check's tracer crashes reading them.
# Leaks inside system libraries are suppressed by tests/lsan-suppressions.txt;
# leaks in our own code fail.
export_sanitizer_options() {
  local root=$1
  export ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan-suppressions.txt:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1
}
