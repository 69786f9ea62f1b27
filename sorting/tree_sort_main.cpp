// tree_sort: the eight sample values inserted into a binary search tree and printed in
// order, which is ascending order.
//
// Run it with ./run tree_sort. Its trace:
//
//    <<<<< 트리 정렬 수행 >>>>>>
//
//     2 8 10 16 22 30 31 69
#include <cstdio>

#include "sorting/sort_trace.h"
#include "sorting/sort_tree.h"

using namespace jaryo::sort_trace;
using namespace jaryo::sort_tree;

int main() {
    int list[kSampleSize];
    int n = fill_sample_list(list);
    std::printf("\n <<<<< 트리 정렬 수행 >>>>>> \n\n  ");
    sort_tree(list, n);
    std::getchar();
    return 0;
}
