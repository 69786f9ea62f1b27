// A circular linked list of short strings (one Hangul syllable each): the last node links
// back to the first, so a non-empty list has no null link.
#pragma once

namespace jaryo::circular_linked_list {

// One element: its string and the link to the next node (the first node, after the last).
struct CircularNode {
    char data[4];  // at most 3 bytes and the terminator: one CP949 syllable
    CircularNode* link;
};

// The list header; `head` is the first node, or null while the list is empty.
struct CircularList {
    CircularNode* head;
};

// Returns a new empty list. The header is never freed; it lives until the program ends.
CircularList* create_circular_list();

// Links a new node holding a copy of `x` in front of the first node; the last node then links
// to it. The copy holds at most 3 bytes (one CP949 syllable); a longer `x` is cut as
// copy_text (common/copy_text.h) cuts it, and so in insert_circular_middle.
void insert_circular_first(CircularList* list, const char* x);

// Links a new node holding a copy of `x` directly after `pre`, a node of this list; after the
// last node the new node becomes last. On an empty list the new node becomes the only node,
// whatever `pre` is; a null `pre` on a non-empty list makes the new node the first node.
void insert_circular_middle(CircularList* list, CircularNode* pre, const char* x);

// Unlinks `old` and frees it; deleting the first node makes its successor first. A one-node
// list loses its node whatever `old` is; a null `old`, an empty list, or a node that is not
// in the list changes nothing.
void delete_circular_node(CircularList* list, CircularNode* old);

// Returns the first node whose string equals `x`, or null when one round finds none.
CircularNode* search_circular_node(const CircularList* list, const char* x);

// Prints the list on one line after a blank: " CL = (월, 수, 금) \n", or " CL = () \n" when
// it is empty.
void print_circular_list(const CircularList* list);

}  // namespace jaryo::circular_linked_list
