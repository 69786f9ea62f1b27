// The deque (double-ended queue): letters in a doubly linked chain between a front and a rear
// pointer, inserted and deleted at either end in constant time.
#pragma once

namespace jaryo::deque {

// One element with its neighbours toward the front (`llink`) and toward the rear (`rlink`);
// each is null at its end of the deque.
struct DequeNode {
    char data;
    DequeNode* llink;
    DequeNode* rlink;
};

// The deque header; `front` and `rear` are both null while the deque is empty.
struct Deque {
    DequeNode* front;
    DequeNode* rear;
};

// Returns a new empty deque. The header is never freed; it lives until the program ends.
Deque* create_deque();

// Returns 1 when the deque holds no element, printing "\n Linked Queue is empty! \n"; else 0.
int is_deque_empty(Deque* DQ);

// Puts `item` in a new node before the front element; delete_front or delete_rear frees it.
void insert_front(Deque* DQ, char item);

// Puts `item` in a new node after the rear element; delete_front or delete_rear frees it.
void insert_rear(Deque* DQ, char item);

// Removes the front element, frees its node and returns the element. An empty deque returns
// the null character (is_deque_empty says so).
char delete_front(Deque* DQ);

// Removes the rear element, frees its node and returns the element. An empty deque returns
// the null character (is_deque_empty says so).
char delete_rear(Deque* DQ);

// Returns the front element and leaves the deque as it is; the null character when empty.
char peek_front(Deque* DQ);

// Returns the rear element and leaves the deque as it is; the null character when empty.
char peek_rear(Deque* DQ);

// Prints the letters from front to rear, each right-aligned in three columns:
// "DeQue : [  B  A ] ", an empty deque "DeQue : [ ] ". No line break.
void print_deque(Deque* DQ);

}  // namespace jaryo::deque
