// The pictures of the circular queue (see circular_queue_draw.h).
#include "queues/circular_queue_draw.h"

#include <cstddef>

#include "common/allocate.h"
#include "queues/circular_queue.h"

namespace jaryo::circular_queue {

using namespace jaryo::dot;

namespace {

// The slots of one queue that enqueue has written. Which they are cannot be told from front
// and rear: rear may have gone round the ring, over slot 0, or not yet.
struct WrittenSlots {
    const CircularQueue* queue;
    bool written[QUEUE_SIZE];
};

// The queues the hooks have seen, each with its written slots. The table grows with the
// queues and, like them, lives until the program ends.
WrittenSlots* queues_seen = nullptr;
std::size_t seen_count = 0;
std::size_t seen_room = 0;

// The entry of Q, made with no slot written when Q is not in the table yet.
WrittenSlots* slots_of(const CircularQueue* Q) {
    for (std::size_t i = 0; i < seen_count; i++) {
        if (queues_seen[i].queue == Q) return &queues_seen[i];
    }
    if (seen_count == seen_room) {
        seen_room = seen_room == 0 ? 4 : 2 * seen_room;
        queues_seen = grow_array(queues_seen, seen_room);
    }
    WrittenSlots* slots = &queues_seen[seen_count++];
    slots->queue = Q;
    for (bool& written : slots->written) written = false;
    return slots;
}

// True when slot `i` holds an element: it lies after front, up to and including rear, going
// round the ring.
bool holds_element(const CircularQueue* Q, int i) {
    for (int slot = Q->front; slot != Q->rear;) {
        slot = next_slot(slot);
        if (slot == i) return true;
    }
    return false;
}

}  // namespace

void queue_created(const CircularQueue* Q) {
    // A queue may be made where one that is gone had its table entry.
    for (bool& written : slots_of(Q)->written) written = false;
}

void enqueued(CircularQueue* Q, int slot) {
    slots_of(Q)->written[slot] = true;
    mark_element(&Q->queue[slot], Mark::added);
    note_caption("삽입 %c: rear에 넣습니다", Q->queue[slot]);
}

void dequeued(CircularQueue* Q, int slot) {
    mark_element(&Q->queue[slot], Mark::removed);
    note_caption("삭제 → %c: front에서 꺼냅니다", Q->queue[slot]);
}

void peeked(CircularQueue* Q, int slot) {
    note_peek(&Q->queue[slot], "front", element_text(Q->queue[slot]).text);
    take_picture(draw_queue, Q);
}

void queue_shown(CircularQueue* Q) {
    take_picture(draw_queue, Q);
}

void draw_queue(Picture* picture, CircularQueue* Q) {
    const WrittenSlots* slots = slots_of(Q);
    default_caption(picture, "원형 큐");
    name_mark(picture, Mark::found, "peek으로 본 원소");  // found only by a peek
    begin_cells(picture, "queue", 0, Cells::ring);
    for (int i = 0; i < QUEUE_SIZE; i++) {
        draw_cell(picture, &Q->queue[i], element_text(slots->written[i] ? Q->queue[i] : '\0').text,
                  holds_element(Q, i) ? Mark::none : Mark::unused);
    }
    end_cells(picture);
    draw_index(picture, "front", Q->front, &Q->queue[Q->front]);
    draw_index(picture, "rear", Q->rear, &Q->queue[Q->rear]);
}

}  // namespace jaryo::circular_queue
