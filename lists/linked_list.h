// A singly linked list of short strings (one Hangul syllable each), reached from a header.
#pragma once

namespace jaryo::linked_list {

// One element: its string and the link to the next node (null in the last node).
struct ListNode {
    char data[4];  // at most 3 bytes and the terminator: one CP949 syllable
    ListNode* link;
};

// The list header; `head` is null while the list is empty.
struct LinkedList {
    ListNode* head;
};

// Returns a new empty list. The header is never freed; it lives until the program ends.
LinkedList* create_linked_list();

// Frees every node from the front; the list is empty afterwards and can be used again.
void free_linked_list(LinkedList* list);

// Links a new node holding a copy of `x` in front of the first node. The copy holds at most
// 3 bytes (one CP949 syllable); a longer `x` is cut as copy_text (common/copy_text.h) cuts it,
// and so in every insertion below.
void insert_first_node(LinkedList* list, const char* x);

// Links a new node holding a copy of `x` directly after `pre`, a node of this list.
// On an empty list the new node becomes the only node, whatever `pre` is; a null `pre`
// on a non-empty list makes the new node the first node.
void insert_middle_node(LinkedList* list, ListNode* pre, const char* x);

// Links a new node holding a copy of `x` after the last node.
void insert_last_node(LinkedList* list, const char* x);

// Unlinks `old` and frees it. A one-node list loses its node whatever `old` is; a null `old`,
// an empty list, or a node that is not in the list changes nothing.
void delete_node(LinkedList* list, ListNode* old);

// Returns the first node whose string equals `x`, or null when there is none.
ListNode* search_node(const LinkedList* list, const char* x);

// Reverses the order of the nodes in place.
void reverse_list(LinkedList* list);

// Prints the list on one line: L = (월, 수, 일) and a blank before the line break.
void print_list(const LinkedList* list);

}  // namespace jaryo::linked_list
