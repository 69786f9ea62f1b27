// The pictures of the search tree (trees/search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/search_tree.h"

namespace jaryo::search_tree {

// Names the tree held by the pointer *root_ref as the program's trace names it ("AVL 트리",
// "BST"), with that pointer's name ("root_AVL"), for the captions and the pointer of its search
// pictures. A tree not named is "이진 탐색 트리" from "root".
void name_search_tree(SearchNode* const* root_ref, const char* word, const char* pointer);

// The event of insert_bst_node: `x` has gone into the tree whose root is now `root`. It takes
// the picture that watch_insertions asked for, or none.
void inserted(const SearchNode* root, int x);

// Asks for a picture drawn by draw(picture, root) after each insertion into a tree of integer
// keys (null: none).
void watch_insertions(void (*draw)(dot::Picture* picture, const SearchNode* root));

// Draws the tree from its root pointer: each node as left | key | right; a search's path and
// the node it found are marked, and the caption says what the search did: "AVL 트리에서 80
// 탐색: 70 → 75 → 80, 3번 비교로 찾음".
void draw_search_tree(dot::Picture* picture, const SearchNode* root);

// The event of a search that has come to `node` on its way down and compares its key.
void passed(const SearchNode* node);

// The event of a search that found `node` in the tree from `root`: its picture, drawn as
// draw_search_tree draws it.
void found(const SearchNode* root, const SearchNode* node);

// Draws the tree after a search for `x` that failed: its path marked down to the empty link it
// ended at, drawn as a NULL of its own and counted as the trace counts it.
void draw_failed_search(dot::Picture* picture, const SearchNode* root, int x);

// The event of a search for `x` that failed in the tree from `root`: its picture, drawn as
// draw_failed_search draws it.
void not_found(const SearchNode* root, int x);

// Draws the tree of a tree sort: each key with its place in the inorder walk under it, which
// is its place in the sorted output.
void draw_sorted_tree(dot::Picture* picture, const SearchNode* root);

}  // namespace jaryo::search_tree
