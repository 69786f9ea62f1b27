// A dictionary of words and their meanings in a binary search tree ordered by the words.
#pragma once

namespace jaryo::word_tree {

// One dictionary entry; both fields always hold a zero-terminated string.
struct WordEntry {
    char word[20];      // the key: at most 19 bytes
    char meaning[200];  // at most 199 bytes
};

// One node of the tree: its entry, held by value, and its two subtrees.
struct WordNode {
    WordEntry entry;
    WordNode* left;   // words that strcmp puts before this one, or null
    WordNode* right;  // words that strcmp puts after this one, or null
};

// Inserts `e` into the tree whose root pointer is *root_ref; the first word inserted into an
// empty dictionary becomes its root. A word that is already there is refused as
// insert_word_node says.
void insert_word(WordNode** root_ref, WordEntry e);

// Inserts a copy of `e` as a new leaf below `root` in strcmp order and returns the root of
// the grown tree (the new node when `root` is null). A word that is already there prints
// "\n 이미 같은 단어가 있습니다! \n" and keeps its meaning. The new node comes from
// allocate_record; delete_word frees it.
WordNode* insert_word_node(WordNode* root, WordEntry e);

// Removes the node holding e's word from the tree whose root pointer is *root_ref and frees
// one node. A node with two children takes over the word and meaning of its inorder
// successor, the smallest word on its right, whose node is the one freed. An absent word
// prints "\n 삭제할 단어가 사전에 없습니다!!" and changes nothing.
void delete_word(WordNode** root_ref, WordEntry e);

// Returns the node holding e's word, after printing "\n찾은 단어 : " and the word, or null,
// printing nothing, when the word is not in the tree.
WordNode* search_word(WordNode* root, WordEntry e);

// Prints every entry in strcmp order of the words, each as "\n" word " : " meaning, however
// deep the tree. The walk's own stack comes from the heap and is freed before it returns.
void display_dict(WordNode* root);

}  // namespace jaryo::word_tree
