// The pictures of the linear queue (see linear_queue_draw.h).
#include "queues/linear_queue_draw.h"

#include "queues/linear_queue.h"

namespace jaryo::linear_queue {

using namespace jaryo::dot;

void draw_queue(Picture* picture, ArrayQueue* Q) {
    default_caption(picture, "선형 큐");
    name_mark(picture, Mark::found, "peek으로 본 원소");  // found only by a peek
    lay_out_top_down(picture);
    begin_cells(picture, "queue", 0, Cells::row);
    for (int i = 0; i < QUEUE_SIZE; i++) {
        // With A and B inserted and A removed, front is 0 and rear is 1: slot 0 is written but no
        // longer held, slot 1 is held, and slots 2 and 3 are neither.
        const bool holds = i > Q->front && i <= Q->rear;
        const bool written = i <= Q->rear;  // enqueue writes each slot as rear reaches it
        draw_cell(picture, &Q->queue[i], element_text(written ? Q->queue[i] : '\0').text,
                  holds ? Mark::none : Mark::unused);
    }
    end_cells(picture);
    // An index of -1 has no slot to point at, so it passes null instead of an address before the
    // array.
    draw_index(picture, "front", Q->front, Q->front >= 0 ? &Q->queue[Q->front] : nullptr);
    draw_index(picture, "rear", Q->rear, Q->rear >= 0 ? &Q->queue[Q->rear] : nullptr);
}

void found_full(ArrayQueue* Q) {
    note_caption("가득 참: rear가 마지막 칸 %d에 있어 더 넣을 수 없습니다", Q->rear);
}

void enqueued(ArrayQueue* Q, int slot) {
    // The mark goes by the slot's address, the same one draw_queue passes to draw_cell.
    mark_element(&Q->queue[slot], Mark::added);
    note_caption("삽입 %c: rear에 넣습니다", Q->queue[slot]);
}

void dequeued(ArrayQueue* Q, int slot) {
    mark_element(&Q->queue[slot], Mark::removed);
    // The letter is still readable here, since dequeue only moves front and never clears the slot.
    note_caption("삭제 → %c: front에서 꺼냅니다", Q->queue[slot]);
}

void peeked(ArrayQueue* Q, int slot) {
    // The peek is noted before the picture is taken, so that this picture shows it.
    note_peek(&Q->queue[slot], "front", element_text(Q->queue[slot]).text);
    take_picture(draw_queue, Q);
}

void queue_shown(ArrayQueue* Q) {
    take_picture(draw_queue, Q);
}

}  // namespace jaryo::linear_queue
