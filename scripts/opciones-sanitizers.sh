# Sourced by every script that runs a sanitizer build: one set of options for the test suite,
# the planted-leak check and the fuzzers. No leak is suppressed: a suppression would name the
# function that allocates, never a whole library, since every test and event handler of ours
# runs under Qt's own frames.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
