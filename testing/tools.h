// Test support for jaryo: the tests that need a tool beside the build (Graphviz's dot, xmllint,
// headless Chromium) and what they do on a machine without it.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace jaryo::test {

// Whether the command `name` is a file in one of the folders of PATH.
bool on_path(const std::string& name);

// What a test that lacks a tool does first: with JARYO_TESTS_NEED_EVERY_TOOL set (as .ci/run
// sets it, having installed them all) it fails the test, so that no test is left out unseen.
void missing_tool(const std::string& needs);

}  // namespace jaryo::test

// Skips the current test, in one line that says what to install, unless `present` holds:
//
//   JARYO_SKIP_WITHOUT(on_path("dot"), "dot (Debian: apt-get install graphviz)");
//
// A machine with only what the build needs passes every test; CI runs them all.
#define JARYO_SKIP_WITHOUT(present, needs)   \
    if (!(present)) {                        \
        ::jaryo::test::missing_tool(needs);  \
        GTEST_SKIP() << "needs " << (needs); \
    }
