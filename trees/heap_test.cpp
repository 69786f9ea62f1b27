// The max heap called directly: the array after each step, ties, and the two refusals that
// the script never meets.
#include "trees/heap.h"

#include <initializer_list>
#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::heap;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// Captures what print_heap writes, so a test checks indexes 1 to heap_size in array order. Each
// element is followed by a space, which is why the expected strings end in one.
std::string shown(const Heap* h) {
    return capture_output([h] { print_heap(h); });
}

// The order of `items` matters: insert_heap places each key by its climb, so the same keys in
// another order can give another array.
Heap* heap_of(std::initializer_list<int> items) {
    Heap* h = create_heap();
    for (int item : items) insert_heap(h, item);
    return h;
}

// Inserting 96 shows the longest climb: it starts at index 5, 11 moves down from 2 to 5, 45 from 1
// to 2, and 96 lands at the root. The second 19 starts at index 7 and stays, because its parent at
// index 3 is also 19.
TEST(Heap, EachInsertionClimbsPastSmallerParents) {
    Heap* h = create_heap();
    EXPECT_TRUE(same_bytes("Heap : ", shown(h)));
    struct Step {
        int item;
        const char* shown;
    } steps[] = {
        {10, "Heap : [10] "},
        {45, "Heap : [45] [10] "},
        {19, "Heap : [45] [10] [19] "},
        {11, "Heap : [45] [11] [19] [10] "},
        {96, "Heap : [96] [45] [19] [10] [11] "},
        {12, "Heap : [96] [45] [19] [10] [11] [12] "},
        {19, "Heap : [96] [45] [19] [10] [11] [12] [19] "},
    };
    for (const Step& step : steps) {
        insert_heap(h, step.item);
        EXPECT_TRUE(same_bytes(step.shown, shown(h)));
    }
}

TEST(Heap, DeletionsReturnTheKeysLargestFirst) {
    Heap* h = heap_of({10, 45, 19, 11, 96});
    struct Step {
        int item;
        const char* shown;
    } steps[] = {
        {96, "Heap : [45] [11] [19] [10] "},
        {45, "Heap : [19] [11] [10] "},
        {19, "Heap : [11] [10] "},
        {11, "Heap : [10] "},
        {10, "Heap : "},
    };
    for (const Step& step : steps) {
        // The deletion has to come first, as the print then shows the heap it leaves. For 96, the
        // last element 11 sinks past 45 and stops at index 2 above 10.
        EXPECT_EQ(step.item, delete_heap(h));
        EXPECT_TRUE(same_bytes(step.shown, shown(h)));
    }
    EXPECT_EQ(0, h->heap_size);
}

// Going right on the tie would leave [7] [7] [1] [3] [4] instead.
TEST(Heap, OnATieTheLeftChildMovesUp) {
    Heap* h = heap_of({9, 7, 7, 3, 4, 1});
    EXPECT_EQ(9, delete_heap(h));
    // The left 7 rises and the last element sinks into the left subtree, below 4.
    EXPECT_TRUE(same_bytes("Heap : [7] [4] [7] [3] [1] ", shown(h)));
    EXPECT_EQ(7, delete_heap(h));
    EXPECT_EQ(7, delete_heap(h));
    EXPECT_TRUE(same_bytes("Heap : [4] [3] [1] ", shown(h)));

    // With equal keys the sinking element stops at once, and no copy is lost.
    Heap* same = heap_of({5, 5, 5});
    for (int i = 0; i < 3; i++) EXPECT_EQ(5, delete_heap(same));
}

TEST(Heap, RefusesAnInsertionIntoAFullHeap) {
    Heap* h = create_heap();
    // Ascending keys make each new one climb to the root.
    for (int item = 1; item <= 99; item++) insert_heap(h, item);
    EXPECT_EQ(99, h->heap_size);
    std::string before = shown(h);
    EXPECT_TRUE(same_bytes("\n Heap is FULL!", capture_output([h] { insert_heap(h, 1000); })));
    EXPECT_EQ(99, h->heap_size);
    EXPECT_TRUE(same_bytes(before, shown(h)));

    // Draining from 99 down to 1 shows that 1000 was never stored and that the refusal lost no
    // key.
    for (int item = 99; item >= 1; item--) EXPECT_EQ(item, delete_heap(h));
    EXPECT_EQ(0, h->heap_size);
}

TEST(Heap, RefusesADeletionFromAnEmptyHeap) {
    Heap* h = create_heap();
    // Starts at -1 so that the 0 checked below must come from delete_heap.
    int item = -1;
    EXPECT_TRUE(same_bytes("\n Heap is Empty!", capture_output([&] { item = delete_heap(h); })));
    EXPECT_EQ(0, item);
    EXPECT_EQ(0, h->heap_size);

    insert_heap(h, 8);  // a heap emptied by deletions refuses too, and still grows again
    EXPECT_EQ(8, delete_heap(h));
    EXPECT_TRUE(same_bytes("\n Heap is Empty!", capture_output([&] { item = delete_heap(h); })));
    EXPECT_EQ(0, item);
    insert_heap(h, 3);
    EXPECT_TRUE(same_bytes("Heap : [3] ", shown(h)));
}

}  // namespace
