// The pictures of the word dictionary's tree (searching/word_tree.h), for the drawing build
// only.
#pragma once

#include "pictures/dot.h"
#include "searching/word_tree.h"

namespace jaryo::word_tree {

// Draws the tree from the pointer `root`: each node as left | word | right with its meaning
// under the word, and the entries just inserted, deleted, or passed and found by a search
// marked.
void draw_word_tree(dot::Picture* picture, const WordNode* root);

}  // namespace jaryo::word_tree
