// The pictures of the heap (see heap_draw.h).
#include "trees/heap_draw.h"

#include <cstdio>

namespace jaryo::heap {

using namespace jaryo::dot;

namespace {

// The deletion noted since the last picture: the root taken out; deleted_item_noted says
// whether there is one.
bool deleted_item_noted = false;
int deleted_item = 0;

// The index of the element marked added (the one whose path the picture shows), or 0.
int path_element(const Heap* h) {
    for (int i = 1; i <= h->heap_size; i++) {
        if (mark_of(&h->heap[i]) == Mark::added) return i;
    }
    return 0;
}

// The elements marked compared, in index order (the path from the top down), with the
// particle after the last and how far they moved: "45, 11이 한 칸씩". Returns how many.
int moved_elements(const Heap* h, char* text, int room) {
    int count = 0;
    int used = 0;
    int last = 0;
    text[0] = '\0';
    for (int i = 1; i <= h->heap_size && used < room; i++) {
        if (mark_of(&h->heap[i]) != Mark::compared) continue;
        used += std::snprintf(text + used, room - used, "%s%d", count > 0 ? ", " : "", h->heap[i]);
        last = h->heap[i];
        count++;
    }
    if (count > 0 && used < room) {
        std::snprintf(text + used, room - used, "%s 한 칸%s", subject_particle(last), count > 1 ? "씩" : "");
    }
    return count;
}

void write_caption(Picture* picture, const Heap* h) {
    char caption[256];
    char moved[128];
    const int at = path_element(h);
    const int moved_count = moved_elements(h, moved, sizeof moved);
    const int element = at > 0 ? h->heap[at] : 0;
    const char* particle = subject_particle(element);
    if (deleted_item_noted && at == 0) {
        std::snprintf(caption, sizeof caption, "%d 삭제: 히프가 비었음", deleted_item);
    } else if (deleted_item_noted && moved_count == 0) {
        std::snprintf(caption, sizeof caption, "%d 삭제: 마지막 원소 %d%s 루트 자리에 그대로 들어감",
                      deleted_item, element, particle);
    } else if (deleted_item_noted) {
        std::snprintf(caption, sizeof caption,
                      "%d 삭제: 마지막 원소 %d%s 루트 자리에서 내려가며 더 큰 자식 %s 올라가고, %d%s %d번 "
                      "자리에 들어감",
                      deleted_item, element, particle, moved, element, particle, at);
    } else if (at > 0 && h->heap_size == 1) {
        std::snprintf(caption, sizeof caption, "%d 삽입: 빈 히프의 루트(1번 자리)에 들어감", element);
    } else if (at > 0 && moved_count == 0) {
        std::snprintf(caption, sizeof caption, "%d 삽입: 부모가 더 작지 않아 %d번 자리에 그대로 들어감",
                      element, h->heap_size);
    } else if (at > 0) {
        std::snprintf(caption, sizeof caption,
                      "%d 삽입: %d번 자리에서 올라가며 더 작은 부모 %s 내려가고, %d번 자리에 들어감", element,
                      h->heap_size, moved, at);
    } else {
        std::snprintf(caption, sizeof caption, "최대 히프: 트리와 배열 (어느 부모도 자식보다 작지 않음)");
    }
    set_caption(picture, caption);
}

}  // namespace

void deleted(const Heap* h, int item, int rest) {
    char root[16];
    std::snprintf(root, sizeof root, "%d", item);
    mark_removed_element(&h->heap[h->heap_size + 1], root);
    if (rest <= h->heap_size) mark_element(&h->heap[rest], Mark::added);
    deleted_item_noted = true;
    deleted_item = item;
}

void draw_heap(Picture* picture, const Heap* h) {
    write_caption(picture, h);
    lay_out_top_down(picture);
    if (deleted_item_noted) {
        name_mark(picture, Mark::added, "내려가 자리 잡은 마지막 원소");
        name_mark(picture, Mark::compared, "한 칸 올라간 자식");
    } else {
        name_mark(picture, Mark::compared, "한 칸 내려간 부모");
    }
    deleted_item_noted = false;
    for (int i = 1; i <= h->heap_size; i++) {  // the children of i at 2i and 2i + 1
        char text[16];
        std::snprintf(text, sizeof text, "%d", h->heap[i]);
        const int* left = 2 * i <= h->heap_size ? &h->heap[2 * i] : nullptr;
        const int* right = 2 * i + 1 <= h->heap_size ? &h->heap[2 * i + 1] : nullptr;
        draw_tree_cell(picture, &h->heap[i], text, i, left, right);
    }
    begin_cells(picture, "heap", 0, Cells::row);
    draw_cell(picture, &h->heap[0], "", Mark::unused);  // index 0 is never used
    for (int i = 1; i <= h->heap_size; i++) draw_int_cell(picture, &h->heap[i], Mark::none);
    end_cells(picture);
    draw_index(picture, "heap_size", h->heap_size, h->heap_size > 0 ? &h->heap[h->heap_size] : nullptr);
}

void moved_down(const Heap* h, int i) {
    mark_element(&h->heap[i], Mark::compared);
}

void moved_up(const Heap* h, int i) {
    mark_element(&h->heap[i], Mark::compared);
}

void printed(const Heap* h) {
    take_picture(draw_heap, h);
}

void inserted(const Heap* h, int i) {
    mark_element(&h->heap[i], Mark::added);
    take_picture(draw_heap, h);
}

}  // namespace jaryo::heap
