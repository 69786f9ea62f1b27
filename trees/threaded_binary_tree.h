// A right-threaded binary tree of characters, walked in inorder without a stack.
#pragma once

namespace jaryo::threaded_binary_tree {

// One node. Where a node has no right subtree, `right` is a thread to its inorder successor
// and `is_thread_right` is 1; the last node in inorder has a null `right` and the flag 0.
struct ThreadedNode {
    char data;
    ThreadedNode* left;   // left child, or null; never a thread
    ThreadedNode* right;  // right child, inorder successor (a thread), or null
    int is_thread_right;  // 1 when `right` is a thread; any other value means a child or null
};

// Returns a new node holding the four values. The node comes from allocate_record and is never
// freed.
ThreadedNode* make_threaded_node(char data, ThreadedNode* left, ThreadedNode* right, int is_thread_right);

// Returns the node that follows `p` in inorder: the thread itself, or the leftmost node of
// p's right subtree. Returns null when p's `right` is null (p is the last node).
ThreadedNode* find_inorder_successor(const ThreadedNode* p);

// Prints every character of the tree in inorder with "%3c" (two blanks, then the character),
// following successors from the leftmost node. Prints nothing for an empty tree.
void threaded_inorder(ThreadedNode* root);

}  // namespace jaryo::threaded_binary_tree
