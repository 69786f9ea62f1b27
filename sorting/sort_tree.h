// Tree sort: int values printed in ascending order through a binary search tree.
#pragma once

namespace jaryo::sort_tree {

// Inserts a[0] to a[n - 1] into a new binary search tree and prints the tree in order, each
// key with "%d ", leaving the array as it is. A value already in the tree prints
// "\n 이미 같은 키가 있습니다! \n" at its insertion and is dropped, so it is printed once.
// The tree's nodes live until the program ends.
void sort_tree(const int* a, int n);

}  // namespace jaryo::sort_tree
