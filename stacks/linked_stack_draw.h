// The pictures of the linked stack (stacks/linked_stack.h), for the drawing build only.
//
// linked_stack.h includes this header before its types, since the hook of print_stack names
// draw_linked_stack: the draw functions are templates on the stack's element type, so they may
// name the types before they are defined.
#pragma once

#include <cstring>

#include "pictures/dot.h"

namespace jaryo::linked_stack {

template <typename T>
struct StackNode;
template <typename T>
struct LinkedStack;

// Draws the stack of T elements into `picture`: top pointing at the top node, each node a box
// of its element and its link to the node below, the bottom link NULL; the node just pushed is
// marked, the ones just popped show as removed.
template <typename T>
void draw_stack(dot::Picture* picture) {
    dot::draw_pointer(picture, "top", LinkedStack<T>::top);
    for (StackNode<T>* p = LinkedStack<T>::top; p != nullptr; p = p->link) {
        dot::draw_node(picture, p, dot::element_text(p->data).text, p->link);
    }
}

// Draws the stack from the top down, as a picture of its own.
template <typename T>
void draw_linked_stack(dot::Picture* picture) {
    dot::default_caption(picture, "연결 스택");
    dot::name_mark(picture, dot::Mark::found, "peek으로 본 원소");  // found only by a peek
    dot::lay_out_top_down(picture);
    draw_stack<T>(picture);
}

// The events the hooks of linked_stack.h name: a node just pushed, the node about to be
// freed by a pop (kept in its place in the next picture), the top node a peek reads, and the
// stack shown from `top`, as its print does.
template <typename T>
void pushed(const StackNode<T>* node) {
    dot::mark_element(node, dot::Mark::added);
    dot::note_caption("push %s", dot::element_text(node->data).text);
}

template <typename T>
void popped(const StackNode<T>* old) {
    dot::mark_removed_node(old, dot::element_text(old->data).text, old->link);
    dot::note_caption("pop → %s", dot::element_text(old->data).text);
}

template <typename T>
void peeked(const StackNode<T>* top) {
    dot::note_peek(top, "top", dot::element_text(top->data).text);
}

template <typename T>
void stack_shown(const StackNode<T>*) {
    dot::take_picture(draw_linked_stack<T>);
}

// Draws an expression being read with this stack (brackets, postfix): the expression as a
// row of characters, those before `read` read and the one at `read` being read, and the
// stack below it.
template <typename T>
void draw_with_expression(dot::Picture* picture, const char* expression, int read) {
    dot::lay_out_top_down(picture);
    dot::name_mark(picture, dot::Mark::settled, "읽은 문자");
    dot::name_mark(picture, dot::Mark::compared, "지금 읽은 문자");
    dot::draw_char_cells(picture, "", expression, static_cast<int>(std::strlen(expression)), read);
    draw_stack<T>(picture);
}

}  // namespace jaryo::linked_stack

// The types drawn, for a file that includes this header first (linked_stack.h skips it then).
#include "stacks/linked_stack.h"
