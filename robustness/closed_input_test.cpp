// Every program with its input closed from the start, and with input that stops in the middle
// of a line: each must end by itself within a second, with its usual status and nothing on
// standard error.
#include <set>
#include <sstream>
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::Outcome;
using jaryo::test::run_program;

struct Case {
    const char* name;
    int closed_status;  // the status with input closed at once
};

// Only factorial_trace has no number to work on when its input is closed.
const Case kPrograms[] = {
    {"type_sizes", 0},
    {"grade_report", 0},
    {"array_3d", 0},
    {"char_array", 0},
    {"string_length", 0},
    {"string_pointers", 0},
    {"string_pointer_array", 0},
    {"pointer_basics", 0},
    {"pointer_to_pointer", 0},
    {"student_input", 0},
    {"employee_array", 0},
    {"employee_record", 0},
    {"factorial_trace", 1},
    {"sales_1d", 0},
    {"sales_2d", 0},
    {"sales_3d", 0},
    {"poly_add_array", 0},
    {"poly_add_list", 0},
    {"list_build", 0},
    {"list_edit", 0},
    {"circular_list", 0},
    {"doubly_list", 0},
    {"array_stack", 0},
    {"linked_stack", 0},
    {"bracket_check", 0},
    {"postfix_eval", 0},
    {"linear_queue", 0},
    {"circular_queue", 0},
    {"linked_queue", 0},
    {"deque_demo", 0},
    {"tree_traversal", 0},
    {"folder_size", 0},
    {"threaded_tree", 0},
    {"bst_menu", 0},
    {"avl_vs_bst", 0},
    {"max_heap", 0},
    {"graph_matrix", 0},
    {"graph_list", 0},
    {"graph_dfs", 0},
    {"graph_bfs", 0},
    {"dijkstra_paths", 0},
    {"floyd_paths", 0},
    {"selection_sort", 0},
    {"bubble_sort", 0},
    {"insertion_sort", 0},
    {"shell_sort", 0},
    {"quick_sort_mid", 0},
    {"quick_sort_first", 0},
    {"merge_sort", 0},
    {"radix_sort", 0},
    {"tree_sort", 0},
    {"sequential_search", 0},
    {"index_search", 0},
    {"binary_search", 0},
    {"word_dictionary", 0},
};

std::string path_of(const char* name) {
    return std::string(JARYO_BIN_DIR) + "/" + name;
}

::testing::AssertionResult ends_by_itself(const Outcome& run, int status) {
    if (run.timed_out) return ::testing::AssertionFailure() << "did not end within a second";
    if (run.signal != 0) return ::testing::AssertionFailure() << "ended by signal " << run.signal;
    if (!run.err.empty()) return ::testing::AssertionFailure() << "wrote to standard error:\n" << run.err;
    if (run.status != status)
        return ::testing::AssertionFailure() << "status " << run.status << ", expected " << status;
    return ::testing::AssertionSuccess();
}

TEST(EveryProgram, IsInTheTable) {
    std::set<std::string> listed;
    for (const Case& program : kPrograms) listed.insert(program.name);
    std::istringstream built(JARYO_PROGRAM_NAMES);
    std::string name;
    while (built >> name) EXPECT_TRUE(listed.count(name)) << name << " is built but not tried here";
}

TEST(EveryProgram, EndsWithItsInputClosed) {
    for (const Case& program : kPrograms) {
        EXPECT_TRUE(
            ends_by_itself(run_program(path_of(program.name).c_str(), {}, 1000), program.closed_status))
            << program.name;
    }
}

// "1", "2" and "3 ab" are answers, menu choices, a number, a word: every program reads them
// its own way, and then its input ends in the middle of a line.
TEST(EveryProgram, EndsWhenItsInputStopsInTheMiddleOfALine) {
    for (const Case& program : kPrograms) {
        EXPECT_TRUE(ends_by_itself(run_program(path_of(program.name).c_str(), "1\n2\n3 ab", 1000), 0))
            << program.name;
    }
}

}  // namespace
