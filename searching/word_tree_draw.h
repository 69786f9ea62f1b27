// The pictures of the word dictionary's tree (searching/word_tree.h), for the drawing build
// only.
#pragma once

#include "pictures/dot.h"
#include "searching/word_tree.h"

namespace jaryo::word_tree {

// Draws the tree from the pointer `root`: each node as left | word | right with its meaning
// under the word, and the entries just inserted, deleted, or passed and found by a search
// marked, with a caption saying what was done since the last picture.
void draw_word_tree(dot::Picture* picture, const WordNode* root);

// Notes that `node` has just been hung into the tree as a new leaf.
void word_inserted(const WordNode* node);

// Notes that a search compared its word with `node`'s: `order` is strcmp's answer, 0 when the
// node holds the word.
void word_compared(const WordNode* node, int order);

// Takes the picture of a look-up of `word` in the tree from `root`, saying whether it was found.
void looked_up(const WordNode* root, const char* word);

// Notes that `node`, which has two children, is about to take over the entry of `successor`,
// the smallest word on its right, whose node is then freed: the next picture names the word
// deleted, marks the node that took the successor's entry and says where it came from.
void note_word_replaced(const WordNode* node, const WordNode* successor);

// Notes that `node` is about to be freed by a deletion, to be shown dashed in the next picture,
// its links still drawn.
void note_node_freed(const WordNode* node);

}  // namespace jaryo::word_tree
