// A doubly linked list of short strings (one Hangul syllable each): every node links to the
// node before it and to the node after it, so it can be unlinked without a search.
#pragma once

namespace jaryo::doubly_linked_list {

// One element: the link to the previous node (null in the first), its string, and the link
// to the next node (null in the last).
struct DoublyNode {
    DoublyNode* llink;
    char data[4];  // at most 3 bytes and the terminator: one CP949 syllable
    DoublyNode* rlink;
};

// The list header; `head` is the first node, or null while the list is empty.
struct DoublyList {
    DoublyNode* head;
};

// Returns a new empty list. The header is never freed; it lives until the program ends.
DoublyList* create_doubly_list();

// Links a new node holding a copy of `x` directly after `pre`, a node of this list. The copy
// holds at most 3 bytes (one CP949 syllable); a longer `x` is cut as copy_text
// (common/copy_text.h) cuts it. On an empty list the new node becomes the only node, whatever `pre` is; a
// null `pre` on a non-empty list makes the new node the first node.
void insert_doubly_node(DoublyList* list, DoublyNode* pre, const char* x);

// Unlinks `old`, a node of this list, from both its neighbours and frees it; when it was the
// first node its successor becomes first. A null `old` or an empty list changes nothing.
void delete_doubly_node(DoublyList* list, DoublyNode* old);

// Returns the first node whose string equals `x`, or null when there is none.
DoublyNode* search_doubly_node(const DoublyList* list, const char* x);

// Prints the list on one line after a blank: " DL = (월, 수, 금) \n", " DL = () \n" when empty.
void print_doubly_list(const DoublyList* list);

}  // namespace jaryo::doubly_linked_list
