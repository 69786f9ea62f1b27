// The pictures of the character search tree (trees/char_search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/char_search_tree.h"

namespace jaryo::char_search_tree {

// Draws the tree from the pointer `root`: each node as left | key | right, with the nodes just
// inserted, deleted, or passed and found by a search marked, and a caption saying what was
// done since the last picture: "C 삽입", "G 삭제: ...", "H 탐색: G → I → H, 3번 비교".
void draw_char_tree(dot::Picture* picture, const BstNode* root);

// The event of bst_menu's choice 1: the tree from `root` has just been printed in order;
// takes its picture.
void printed(const BstNode* root);

// The event of bst_menu's choice 4: what the search found has just been printed; takes the
// picture of the tree from `root`, its path marked.
void searched(const BstNode* root);

// The event of a program's start: the tree below `root` is the one it starts from, no insertion
// of the user's; the marks of its nodes are forgotten.
void planted(const BstNode* root);

// The event of a search that has come to `node` on its way down and compares its key.
void passed(const BstNode* node);

// The event of a search that found `node`; the next picture shows its path.
void found(const BstNode* node);

// The event of a deletion of `node`, which has two children: `predecessor`, the largest key on
// its left, is unlinked, and `node` takes over its key before its node is freed. The next
// picture names the key deleted, marks the node that took the predecessor's key and says
// where it came from.
void predecessor_unlinked(const BstNode* node, const BstNode* predecessor);

// The event of a deletion about to free `node`, to be shown dashed in the next picture
// holding the key it held, its links still drawn.
void to_be_freed(const BstNode* node);

}  // namespace jaryo::char_search_tree
