# The test command's two builds and the settings their tests run under;
# sourced by test.sh and test-folder.sh from the source root.

# GCC with AddressSanitizer and UndefinedBehaviorSanitizer, into build-test/.
# -O1 with line-table debug info: sanitizer reports keep their stack traces
# while the build costs a third of -O2 -g.
configure_sanitized() {
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DKELV_SANITIZE=ON -DKELV_WERROR=ON -DKELV_BUILD_BENCH=OFF
}

# clang with ThreadSanitizer, into build-tsan/.
configure_thread_sanitized() {
  CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DKELV_SANITIZE_THREAD=ON -DKELV_WERROR=ON -DKELV_BUILD_BENCH=OFF
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt's libraries are built without ThreadSanitizer: the suppressions name
# only what happens inside them.
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan_qt.supp"
