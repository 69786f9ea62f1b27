// A dictionary of words and meanings in a binary search tree (see word_tree.h).
#include "searching/word_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/allocate.h"
#include "pictures/picture.h"
#include "trees/binary_search_tree.h"

#ifdef JARYO_DRAWING
#include "searching/word_tree_draw.h"
#endif

namespace jaryo::word_tree {

using namespace jaryo::binary_search_tree;

void insert_word(WordNode** root_ref, WordEntry e) {
    *root_ref = insert_word_node(*root_ref, e);
}

WordNode* insert_word_node(WordNode* root, WordEntry e) {
    // The walk goes down in a loop, not by recursion: words entered in sorted order make the
    // tree one long chain, as deep as the dictionary is long.
    WordNode** link = &root;  // the link the walk follows next, and where the new node hangs
    while (*link != nullptr) {
        int order = std::strcmp(e.word, (*link)->entry.word);
        if (order == 0) {
            std::printf("\n 이미 같은 단어가 있습니다! \n");
            return root;
        }
        link = order < 0 ? &(*link)->left : &(*link)->right;
    }
    WordNode* node = allocate_record<WordNode>();
    node->entry = e;  // word and meaning are copied whole
    node->left = nullptr;
    node->right = nullptr;
    *link = node;  // the empty link becomes the new leaf (the root itself in an empty tree)
    JARYO_PICTURE(word_inserted(node));
    return root;
}

void delete_word(WordNode** root_ref, WordEntry e) {
    WordNode* parent = nullptr;
    WordNode* node = *root_ref;
    while (node != nullptr && std::strcmp(node->entry.word, e.word) != 0) {
        parent = node;
        node = std::strcmp(e.word, node->entry.word) < 0 ? node->left : node->right;
    }
    if (node == nullptr) {
        std::printf("\n 삭제할 단어가 사전에 없습니다!!");
        return;
    }

    WordNode* released = node;
    if (node->left == nullptr || node->right == nullptr) {
        // No child or one: the child, or null, takes the node's place below its parent.
        WordNode* child = node->left != nullptr ? node->left : node->right;
        replace_child(root_ref, parent, node, child);
    } else {
        // Two children: the successor is the leftmost node of the right subtree.
        WordNode* successor_parent = node;
        WordNode* successor = node->right;
        while (successor->left != nullptr) {
            successor_parent = successor;
            successor = successor->left;
        }
        // The successor has no left child, so its right subtree takes its place.
        if (successor_parent->left == successor) {
            successor_parent->left = successor->right;
        } else {
            successor_parent->right = successor->right;  // the node's right child had no left child
        }
        JARYO_PICTURE(note_word_replaced(node, successor));
        node->entry = successor->entry;  // the node keeps its links and takes the successor's entry
        released = successor;
    }
    JARYO_PICTURE(note_node_freed(released));
    std::free(released);
}

WordNode* search_word(WordNode* root, WordEntry e) {
    WordNode* node = root;
    while (node != nullptr) {
        int order = std::strcmp(e.word, node->entry.word);
        JARYO_PICTURE(word_compared(node, order));
        if (order == 0) {
            std::printf("\n찾은 단어 : %s", node->entry.word);
            return node;
        }
        node = order < 0 ? node->left : node->right;
    }
    return nullptr;
}

void display_dict(WordNode* root) {
    // The nodes whose left subtree is being printed wait on a stack of the walk's own, which
    // grows on the heap: a tree grown from words in reverse order is one chain of left links.
    std::size_t room = 64;
    std::size_t waiting = 0;
    WordNode** pending = grow_array<WordNode*>(nullptr, room);
    WordNode* node = root;
    while (node != nullptr || waiting > 0) {
        while (node != nullptr) {  // down the left links; each node waits for its left side
            if (waiting == room) {
                room *= 2;
                pending = grow_array(pending, room);
            }
            pending[waiting++] = node;
            node = node->left;
        }
        node = pending[--waiting];  // its left side is printed: the node, then its right side
        std::printf("\n%s : %s", node->entry.word, node->entry.meaning);
        node = node->right;
    }
    std::free(pending);
    JARYO_PICTURE(take_picture(draw_word_tree, root));
}

}  // namespace jaryo::word_tree
