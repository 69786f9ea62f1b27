// Pictures of the structures as Graphviz DOT (see dot.h): the picture files, the marks, the
// shapes and their one palette.
#include "pictures/dot.h"

#if !defined(__wasi__)
#include "encoding/cp949.h"
#endif

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__APPLE__) || defined(__FreeBSD__)
#include <stdlib.h>  // getprogname
#endif

namespace jaryo::dot {

namespace {

// --- The look of a mark -------------------------------------------------------------------
// The one palette of every picture (pictures/PALETTE.md): a light fill and a darker line of
// the same colour, one meaning per colour, and the words a legend may name it by: its usual
// word first, then the words lessons use for the same meaning.
constexpr int kMostWords = 24;

struct Look {
    const char* fill;
    const char* line;
    const char* text;
    const char* name;                   // the mark's class in the SVG
    const char* words[kMostWords + 1];  // UTF-8, ended by a null
};

const Look kLooks[] = {
    {"#ffffff", "#37474f", "#212121", "plain", {nullptr}},  // none
    {"#c8e6c9",
     "#2e7d32",
     "#1b5e20",
     "found",
     {"찾음", "방금 방문", "지금 출력한 원소", "지금 출력한 학년", "지금 출력한 것", "출력한 부분",
      "peek으로 본 원소", "지금 고른 정점", "방금 방문한 정점", "방금 출력한 노드",
      "이번 단계에 S에 넣은 정점", "피벗", nullptr}},
    {"#bbdefb",
     "#1565c0",
     "#0d47a1",
     "added",
     {"삽입", "지금 시작한 호출", "새로 쓴 원소", "바꾼 문자", "바뀐 포인터", "줄어든 거리",
      "줄어든 거리와 그 간선", "내려가 자리 잡은 마지막 원소", "옮겨 온 키", "C에 붙인 항",
      "버킷에서 꺼내 담은 원소", nullptr}},
    {"#ffcdd2",
     "#c62828",
     "#b71c1c",
     "removed",
     {"삭제", "값을 반환하는 호출", "꺼낸 원소", "버킷에서 꺼낸 원소", nullptr}},
    {"#ffe0b2",
     "#ef6c00",
     "#e65100",
     "compared",
     {"비교",
      "비교·이동",
      "탐색한 노드",
      "비교한 원소",
      "지금 읽은 문자",
      "이동",
      "멈춘 자리: NUL",
      "회전한 노드",
      "한 칸 올라간 자식",
      "한 칸 내려간 부모",
      "A의 행과 열 (거쳐 가는 길이)",
      "B의 행과 열 (거쳐 가는 길이)",
      "C의 행과 열 (거쳐 가는 길이)",
      "D의 행과 열 (거쳐 가는 길이)",
      "E의 행과 열 (거쳐 가는 길이)",
      "비교 후 교환",
      "비교만 (교환 없음)",
      "교환한 두 원소",
      "병합한 부분",
      "끼워 넣은 원소",
      "자리를 옮긴 원소",
      "비교한 두 항",
      "이미 제자리인 최솟값",
      nullptr}},
    {"#e1bee7", "#6a1b9a", "#4a148c", "waiting", {"대기", "스택에 있는 정점", "큐에 있는 정점", nullptr}},
    {"#cfd8dc",
     "#455a64",
     "#263238",
     "settled",
     {"완료", "제자리", "정렬된 부분", "방문함", "S에 든 정점", "합산한 폴더", "검색한 블록", "읽은 문자",
      "출력한 문자", "센 바이트", "출력한 노드", "방문을 마친 정점, 탐색 트리의 간선", nullptr}},
    {"#f5f5f5",
     "#b0bec5",
     "#9e9e9e",
     "unused",
     {"빈 자리", "검색 범위 밖", "아직 채우지 않은 원소", "분할 범위 밖", "이번 병합 밖", "다른 부분 리스트",
      nullptr}},
};
constexpr int kMarkCount = sizeof kLooks / sizeof kLooks[0];

const Look& look_of(Mark mark) {
    return kLooks[static_cast<int>(mark)];
}

// --- Marks noted between pictures -----------------------------------------------------------
constexpr int kMostMarks = 1024;
constexpr int kLabelRoom = 64;

struct MarkedElement {
    const void* element;
    Mark mark;
};

struct RemovedNode {
    const void* node;        // freed by now: only a name for the arrows of the other removed nodes
    char label[kLabelRoom];  // CP949, as the program held it
    int links;               // 2: llink | data | rlink, 1: data | next, 0: data alone
    const void* llink;
    const void* next;  // the only link, or rlink
};

MarkedElement marks[kMostMarks];
int mark_count = 0;
char noted_caption[256];  // CP949: what happened since the last picture, or empty
RemovedNode removed_nodes[kMostMarks];
int removed_count = 0;

// Copies at most room - 1 bytes of `text` and the terminator.
void copy_text(char* to, const char* text, std::size_t room) {
    std::size_t length = 0;
    if (text != nullptr) {
        while (text[length] != '\0' && length + 1 < room) length++;
        std::memcpy(to, text, length);
    }
    to[length] = '\0';
}

// --- Texts: CP949 in, UTF-8 out -------------------------------------------------------------

// `text` (CP949) in UTF-8 into `out` (room for `room` bytes); a byte that starts no CP949
// character (or a character cut short) shows as its two hex digits between angle brackets,
// 〈B0〉, so that no byte of the program's text is lost. What has no room is left out, never
// half a character.
#if !defined(__wasi__)
void to_utf8(const char* text, char* out, std::size_t room) {
    jaryo::cp949::to_utf8(text, jaryo::cp949::Stray::bracketed, out, room);
}
#else
// The browser build writes the texts in CP949 as they are (see pictures/CMakeLists.txt), as
// many whole characters as fit.
void to_utf8(const char* text, char* out, std::size_t room) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        const bool pair = static_cast<unsigned char>(text[length]) >= 0x81 && text[length + 1] != '\0';
        const std::size_t size = pair ? 2 : 1;
        if (length + size >= room) break;
        length += size;
    }
    std::memcpy(out, text, length);
    out[length] = '\0';
}

// Standard output unbuffered: the lesson page stops the program at its first read of input it
// does not have yet, so everything printed before a read must have reached the page by then.
[[maybe_unused]] const int kUnbufferedOutput = std::setvbuf(stdout, nullptr, _IONBF, 0);
#endif

// Writes the control character `c` (below 0x20, or DEL) by its name between angle brackets,
// 〈HT〉 for a Tab, 〈LF〉 for a line feed: the letters Unicode's symbols for them (␉, ␊) show,
// which the pictures' fonts do not hold.
void write_control_name(std::FILE* out, unsigned char c) {
    static const char* const kNames[32] = {
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
        "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
        "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
    };
    std::fprintf(out, "〈%s〉", c == 0x7f ? "DEL" : kNames[c]);
}

bool is_control(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// Writes `text` (CP949) into an HTML-like label: UTF-8, with the characters that mean
// something to the label (or to Graphviz, which reads \N, \G, \L... in it) escaped and the
// control characters shown by their names, so that every byte shows and no text can break
// the file.
void write_text(std::FILE* out, const char* text) {
    char utf8[4 * 1024];
    to_utf8(text == nullptr ? "" : text, utf8, sizeof utf8);
    if (utf8[0] == '\0') {
        std::fputs(" ", out);  // an empty cell keeps its size
        return;
    }
    for (const char* c = utf8; *c != '\0'; c++) {
        switch (*c) {
            case '&':
                std::fputs("&amp;", out);
                break;
            case '<':
                std::fputs("&lt;", out);
                break;
            case '>':
                std::fputs("&gt;", out);
                break;
            case '"':
                std::fputs("&quot;", out);
                break;
            case ']':  // Graphviz 2.43 misreads a bare ] in a label
                std::fputs("&#93;", out);
                break;
            case '\\':  // an entity would not do: Graphviz reads escapes after the entities
                std::fputs("\\\\", out);
                break;
            default:
                if (is_control(*c)) {
                    write_control_name(out, static_cast<unsigned char>(*c));
                } else {
                    std::fputc(*c, out);
                }
        }
    }
}

// --- The picture files ----------------------------------------------------------------------

const char* program_name() {
#if defined(__APPLE__) || defined(__FreeBSD__)
    return getprogname();
#else
    return program_invocation_short_name;
#endif
}

// The folder the last picture went to and how many pictures it has from this program.
char picture_folder[4096];
int pictures_taken = 0;

}  // namespace

// A shape of the picture that arrows can reach: the address it shows and its DOT name.
struct Shape {
    const void* address;
    char id[32];
    int cell;       // the cell of a row of cells, or -1 for a shape of its own
    bool column;    // a cell of a column
    int ring_slot;  // the place of a cell of a ring, 0 on top and on clockwise; else -1
    int ring_size;  // and the number of cells in the ring
};

// What an arrow shows, and so how it is drawn.
enum class Line {
    link,     // a link field's pointer: from a dot in the field
    removed,  // the link of a removed node: dashed
    index,    // from an index: from the side of its field, without a dot
    thread,   // a threaded tree's thread: dashed, and no child of the node it starts from
    branch,   // a line down to a child of a tree kept in an array: no arrowhead
    gap,      // the empty place of a missing child: an invisible line to an invisible shape
    edge,     // a directed edge of a graph, from vertex to vertex
};

// An arrow, written when the picture is finished and every shape is known.
struct Arrow {
    char from[32];     // the DOT node it starts from
    const char* port;  // and the field in it (null: the node itself)
    const void* to;
    Line line;
    char label[16];  // CP949, beside the line of an edge (a weight); empty: none
    Mark mark;       // an edge drawn thick in the colour of its mark; none: as usual
};

struct Cell {
    const void* element;
    char text[kLabelRoom];
    Mark mark;
    const void* target;  // where the pointer it holds points, or null
    bool pointer;        // a cell holding a pointer
};

// How much one picture draws at most. Graphviz's time grows faster than the number of nodes
// (a tree of 1,000 nodes takes it about a second, one of 3,000 over ten, one of 30,000 six
// minutes), so a picture draws the first kMostNodes nodes and vertices, the first kMostCells
// cells of each run and the first kMostArrows arrows, and says below itself how many of each
// it was given; an arrow to a shape left out ends in a "…" where the structure goes on.
constexpr int kMostNodes = 500;
constexpr int kMostCells = 1024;
constexpr int kMostShapes = 4096;
constexpr int kMostArrows = 4096;

// What a picture counts of what it is given: nodes (and a heap's circles), a graph's vertices,
// the cells of its runs, and arrows.
enum class Kind { node, vertex, cell, arrow };
constexpr int kKindCount = 4;

struct Picture {
    std::FILE* dot;
    int number;
    long out_offset;
    long in_offset;
    char caption[256];     // CP949
    bool caption_default;  // given by default_caption: a noted caption comes first
    bool top_down;
    bool ring;     // laid out round a ring of cells, each shape at a place of its own (neato)
    bool one_row;  // its nodes stand in one row, in the order of their links (keep_nodes_in_one_row)
    bool marks_shown[kMarkCount];
    char mark_words[kMarkCount][kLabelRoom];  // CP949; empty: the usual word
    int names_given;                          // shapes named so far: n1, v2, a3, ...
    Shape shapes[kMostShapes];
    int shape_count;
    Arrow arrows[kMostArrows];
    int arrow_count;
    // What the draw functions gave it, by kind, and what it left out.
    int given[kKindCount];
    int left_out[kKindCount];
    const void** left_out_at;  // the addresses of the shapes left out (allocated), for the arrows to them
    int left_out_at_count;
    int left_out_at_room;
    // The row of cells being drawn.
    char row_id[32];
    char row_name[kLabelRoom];
    int row_first_index;
    Cells row_layout;
    Cell cells[kMostCells];
    int cell_count;
    bool cell_addresses;                       // the current run writes each cell's address under its index
    bool cell_indexes_hidden;                  // and a row of it writes no indexes
    char cell_labels[kMostCells][kLabelRoom];  // CP949: what the run writes in place of its indexes
    int cell_label_count;
    char cell_width[32];      // the width every cell of the run is given, as an attribute
    bool rows_in_order;       // each run of cells stands below the one before
    bool cell_letters;        // the current run writes its indexes as vertex letters
    bool column_top_down;     // the current column stands with its first cell on top
    bool removed_as_letters;  // removed nodes labelled by a vertex number show its letter
    int grid_columns;         // the current run is a table of this many columns; 0: not
    char last_row_id[32];     // the run before, or empty
    int groups;               // frames begun so far
};

namespace {

// A new DOT name for a shape: its kind letter and a number.
void name_shape(Picture* picture, char kind, char* id, std::size_t room) {
    std::snprintf(id, room, "%c%d", kind, ++picture->names_given);
}

// Notes that the shape of `address` is left out: an arrow to it ends in a "…".
void note_left_out(Picture* picture, const void* address) {
    if (address == nullptr) return;
    if (picture->left_out_at_count == picture->left_out_at_room) {
        const int room = picture->left_out_at_room == 0 ? 256 : 2 * picture->left_out_at_room;
        void* grown = std::realloc(picture->left_out_at, room * sizeof(const void*));
        if (grown == nullptr) return;  // the arrow to it is then left out with it
        picture->left_out_at = static_cast<const void**>(grown);
        picture->left_out_at_room = room;
    }
    picture->left_out_at[picture->left_out_at_count++] = address;
}

bool was_left_out(const Picture* picture, const void* address) {
    for (int i = 0; i < picture->left_out_at_count; i++) {
        if (picture->left_out_at[i] == address) return true;
    }
    return false;
}

// Counts one node, vertex or cell given to the picture, and whether it has room for it: a
// picture draws no more than kMostNodes nodes and vertices together, and no more than
// kMostCells cells in a run (`in_run`: how many the run has so far).
bool room_for(Picture* picture, Kind kind, const void* address, int in_run = 0) {
    const int k = static_cast<int>(kind);
    picture->given[k]++;
    const int drawn =
        picture->given[static_cast<int>(Kind::node)] + picture->given[static_cast<int>(Kind::vertex)] -
        picture->left_out[static_cast<int>(Kind::node)] - picture->left_out[static_cast<int>(Kind::vertex)];
    const bool room = kind == Kind::cell ? in_run < kMostCells : drawn <= kMostNodes;
    if (!room) {
        picture->left_out[k]++;
        note_left_out(picture, address);
    }
    return room;
}

void add_shape(Picture* picture, const void* address, const char* id, int cell = -1, bool column = false) {
    if (address == nullptr) return;
    if (picture->shape_count == kMostShapes) return note_left_out(picture, address);
    Shape& shape = picture->shapes[picture->shape_count++];
    shape.address = address;
    copy_text(shape.id, id, sizeof shape.id);
    shape.cell = cell;
    shape.column = column;
    shape.ring_slot = -1;
    shape.ring_size = 0;
}

const Shape* shape_at(const Picture* picture, const void* address) {
    for (int i = 0; i < picture->shape_count; i++) {
        if (picture->shapes[i].address == address) return &picture->shapes[i];
    }
    return nullptr;
}

// The shape an arrow of this kind lands on. An element drawn twice, as a node of a tree and as
// a cell of its array, is reached by an index in its cell and by a branch of the tree in its node.
const Shape* shape_for(const Picture* picture, const void* address, Line line) {
    if (line == Line::index || line == Line::branch || line == Line::edge) {
        for (int i = 0; i < picture->shape_count; i++) {
            const Shape& shape = picture->shapes[i];
            if (shape.address == address && (shape.cell >= 0) == (line == Line::index)) return &shape;
        }
    }
    return shape_at(picture, address);
}

void add_arrow(Picture* picture, const char* from, const char* port, const void* to, Line line) {
    if (to == nullptr && line != Line::gap) return;
    if (line != Line::gap) picture->given[static_cast<int>(Kind::arrow)]++;
    if (picture->arrow_count == kMostArrows) {
        if (line != Line::gap) picture->left_out[static_cast<int>(Kind::arrow)]++;
        return;
    }
    Arrow& arrow = picture->arrows[picture->arrow_count++];
    copy_text(arrow.from, from, sizeof arrow.from);
    arrow.port = port;
    arrow.to = to;
    arrow.line = line;
    arrow.label[0] = '\0';
    arrow.mark = Mark::none;
}

// The look of a shape with this mark, noted for the legend.
const Look& use_look(Picture* picture, Mark mark) {
    picture->marks_shown[static_cast<int>(mark)] = true;
    return look_of(mark);
}

// The opening of a node box's table in the colours of `look`; in a picture of nodes in one row,
// the box joins the row unless `off_row` (a removed node, which stands beside it).
void open_box(Picture* picture, const char* id, const Look& look, bool off_row = false) {
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\"%s label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
                 "cellpadding=\"6\" bgcolor=\"%s\" color=\"%s\"><tr>",
                 id, look.name, picture->one_row && !off_row ? " group=\"row\"" : "", look.fill, look.line);
}

// A data field of a box: `text` in the look's text colour. The first field of a node is its
// port "data", the next ones "data2", "data3", ...
void data_field(Picture* picture, const Look& look, const char* text, int field = 1) {
    if (field == 1) {
        std::fputs("<td port=\"data\">", picture->dot);
    } else {
        std::fprintf(picture->dot, "<td port=\"data%d\">", field);
    }
    std::fprintf(picture->dot, "<font color=\"%s\">", look.text);
    write_text(picture->dot, text);
    std::fputs("</font></td>", picture->dot);
}

// A link field named `port`: NULL when `link` is null, else an arrow of this kind starts in
// its middle. `rows`: how many rows of the node's table the field spans.
void link_field(Picture* picture, const char* id, const char* port, const void* link, Line line,
                int rows = 1) {
    char span[32] = "";
    if (rows > 1) std::snprintf(span, sizeof span, " rowspan=\"%d\"", rows);
    if (link == nullptr) {
        std::fprintf(picture->dot, "<td port=\"%s\"%s><font point-size=\"9\">NULL</font></td>", port, span);
        return;
    }
    std::fprintf(picture->dot, "<td port=\"%s\"%s width=\"22\"> </td>", port, span);
    add_arrow(picture, id, port, link, line);
}

void close_box(Picture* picture) {
    std::fputs("</tr></table>>];\n", picture->dot);
}

// A named variable: its name, then a field holding `value` (a blank where an arrow starts;
// null: a null pointer, NULL).
void draw_variable(Picture* picture, const char* name, const char* value, const void* target, bool index) {
    const bool null_pointer = value == nullptr;
    char id[32];
    name_shape(picture, 'v', id, sizeof id);
    std::fprintf(picture->dot,
                 "  %s [class=\"pointer\" label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
                 "cellpadding=\"4\"><tr><td border=\"0\"><b>",
                 id);
    write_text(picture->dot, name);
    std::fprintf(picture->dot, "</b></td><td port=\"value\" width=\"22\">");
    if (null_pointer) {
        std::fputs("<font point-size=\"9\">NULL</font>", picture->dot);
    } else {
        write_text(picture->dot, value);
    }
    std::fputs("</td></tr></table>>];\n", picture->dot);
    add_arrow(picture, id, "value", target, index ? Line::index : Line::link);
}

// --- Nodes in one row (keep_nodes_in_one_row) ---
// The nodes share one group, so that Graphviz draws the links between them straight, in one
// row; a link back to a node before it (a circular list's last link, a doubly linked list's
// llink) takes no part in placing them and runs below the row, through no node and no label.

// Whether the shape named `id` was drawn before the one named `other`: their names count up.
bool drawn_before(const char* id, const char* other) {
    return std::atoi(id + 1) < std::atoi(other + 1);
}

bool is_llink(const Arrow& arrow) {
    return arrow.port != nullptr && std::strcmp(arrow.port, "llink") == 0;
}

// Whether the arrow to the shape `to` leads back along the row: an llink, or the link of a node
// or a named pointer to a node drawn before it (a removed node's links onward lead on).
bool links_back(const Arrow& arrow, const Shape* to) {
    if (is_llink(arrow)) return true;
    return arrow.from[0] != 'g' && drawn_before(to->id, arrow.from);
}

// Where a link of the removed node `i` leads: to a node removed after it, when that is the
// node it linked to (its address may belong to a new node by now), else to `link` as it is.
const void* removed_link_target(int i, const void* link) {
    for (int j = i + 1; j < removed_count; j++) {
        if (removed_nodes[j].node == link) return &removed_nodes[j];
    }
    return link;
}

// The label a removed node shows: its own, or a vertex number's letter (see
// letter_removed_vertex_numbers).
struct Label {
    char text[kLabelRoom];
};
Label removed_label(const Picture* picture, const char* label) {
    Label shown{};
    copy_text(shown.text, label, sizeof shown.text);
    if (!picture->removed_as_letters) return shown;
    char* end = nullptr;
    const long number = std::strtol(label, &end, 10);
    if (end != label && *end == '\0' && number >= 0 && number < 26) {
        shown.text[0] = static_cast<char>('A' + number);
        shown.text[1] = '\0';
    }
    return shown;
}

// The removed nodes noted since the last picture, each linked by a dashed arrow to its old
// successor when that is still shown (a live node, or another removed one). A removed node is known by
// its record here, not by its address, which a new node may have taken since.
void draw_removed_nodes(Picture* picture) {
    char ids[kMostMarks][32];
    for (int i = 0; i < removed_count; i++) {
        name_shape(picture, 'g', ids[i], sizeof ids[i]);
        add_shape(picture, &removed_nodes[i], ids[i]);
    }
    for (int i = 0; i < removed_count; i++) {
        const RemovedNode& removed = removed_nodes[i];
        const void* next = removed_link_target(i, removed.next);
        const Look& look = use_look(picture, Mark::removed);
        open_box(picture, ids[i], look, true);
        if (removed.links == 2) {
            link_field(picture, ids[i], "llink", removed_link_target(i, removed.llink), Line::removed);
        }
        data_field(picture, look, removed_label(picture, removed.label).text);
        if (removed.links > 0) {
            link_field(picture, ids[i], removed.links == 2 ? "rlink" : "link", next, Line::removed);
        }
        close_box(picture);
        // Linked to nothing shown, it goes at the far end, where a last node was; else its link
        // onward keeps it just before the node it led to (in a row: beside the node before it).
        if (shape_at(picture, next) == nullptr) {
            std::fprintf(picture->dot, "  { rank=max; %s; }\n", ids[i]);
        }
    }
}

// Whether the pointers at slot `slot` of a ring of `size` cells stand above it on the right
// (see ring_place), their arrows leaving their fields from below.
bool ring_arrow_from_below(int size, int slot) {
    return 8 * slot > size && 8 * slot < 3 * size;  // less than 45 degrees from the right
}

// The place in inches of slot `slot` of a ring of `size` cells, slot 0 on top and the next
// ones clockwise: on the ring itself for `out` 0, and outside it for the shapes that point at
// the slot (`out` 1 for the first; a second one stands below the first beside the ring's
// left side, further out above it, where the names are wide). Below the ring they stand to the
// left of the slot, so that their arrows come in from the side and not through the index under
// it; on the right above the slot, their arrows leaving downwards (see ring_arrow_from_below),
// clear of their names.
void ring_place(int size, int slot, int out, double* x, double* y) {
    const double radius = size > 4 ? 0.3 * size : 1.1;
    const double angle = 1.5707963267948966 - slot * 6.283185307179586 / size;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    *x = radius * c;
    *y = radius * s;
    if (out == 0) return;
    if (s < -0.7) {  // below the ring, where each slot's index stands under it: to its left
        *x -= 1.1;
        *y -= 0.45 * (out - 1);
        return;
    }
    if (ring_arrow_from_below(size, slot)) {  // on the right, where an arrow to the left would cross
                                              // the pointer's name: above it
        *x += 0.5;
        *y += 0.7 + 0.45 * (out - 1);
        return;
    }
    *x += 0.9 * c;
    *y += 0.9 * s;
    if (out == 1) return;
    if (c > 0.7 || c < -0.7) {
        *y -= 0.45 * (out - 1);
    } else {
        *x += 0.45 * (out - 1) * c;
        *y += 0.45 * (out - 1) * s;
    }
}

// Whether an arrow of this kind is a pointer between two nodes of a linked structure.
bool between_nodes(Line line) {
    return line == Line::link || line == Line::removed;
}

// The index of an arrow that comes back from the shape arrow `i` points at, or -1.
int arrow_back(const Picture* picture, int i) {
    const Shape* to = shape_at(picture, picture->arrows[i].to);
    if (!between_nodes(picture->arrows[i].line)) return -1;
    for (int j = 0; j < picture->arrow_count; j++) {
        const Shape* back_to = shape_at(picture, picture->arrows[j].to);
        if (j != i && to->cell < 0 && back_to != nullptr && between_nodes(picture->arrows[j].line) &&
            std::strcmp(picture->arrows[j].from, to->id) == 0 &&
            std::strcmp(back_to->id, picture->arrows[i].from) == 0) {
            return j;
        }
    }
    return -1;
}

// The empty place of a missing child: an invisible shape of a node's size, under its parent.
void draw_gap(Picture* picture, const Arrow& arrow) {
    char id[32];
    name_shape(picture, 'h', id, sizeof id);
    std::fprintf(picture->dot, "  %s [style=invis label=\"\" width=0.5 height=0.3];\n", id);
    std::fprintf(picture->dot, "  %s -> %s [style=invis];\n", arrow.from, id);
}

// Where an arrow to a shape left out ends: a "…" of its own, in the grey of the indexes.
void draw_left_out_end(Picture* picture, char* id, std::size_t room) {
    name_shape(picture, 'x', id, room);
    std::fprintf(picture->dot,
                 "  %s [class=\"left-out\" label=<<font color=\"#78909c\">\xe2\x80\xa6</font>>];\n", id);
}

// The rest of an edge's attributes: its label and, when it is marked, its colour; then the end.
void write_edge_look(Picture* picture, const Arrow& arrow) {
    if (arrow.label[0] != '\0') {
        std::fputs(" label=<<font point-size=\"11\">", picture->dot);
        write_text(picture->dot, arrow.label);
        std::fputs("</font>>", picture->dot);
    }
    if (arrow.mark != Mark::none) {
        const Look& look = use_look(picture, arrow.mark);
        std::fprintf(picture->dot, " color=\"%s\" fontcolor=\"%s\" penwidth=3", look.line, look.text);
    }
    std::fputs("];\n", picture->dot);
}

void draw_arrows(Picture* picture) {
    for (int i = 0; i < picture->arrow_count; i++) {
        const Arrow& arrow = picture->arrows[i];
        if (arrow.line == Line::gap) {
            draw_gap(picture, arrow);
            continue;
        }
        const Shape* to = shape_for(picture, arrow.to, arrow.line);
        char end[32];
        if (to == nullptr) {
            if (!was_left_out(picture, arrow.to)) continue;  // it points at nothing this picture holds
            draw_left_out_end(picture, end, sizeof end);
        } else {
            copy_text(end, to->id, sizeof end);
        }
        // A pointer into a ring stands outside the slot it points at.
        if (to != nullptr && to->ring_slot >= 0) {
            int pointing = 1;
            for (int j = 0; j < i; j++) pointing += shape_at(picture, picture->arrows[j].to) == to ? 1 : 0;
            double x = 0;
            double y = 0;
            ring_place(to->ring_size, to->ring_slot, pointing, &x, &y);
            std::fprintf(picture->dot, "  %s [pos=\"%.2f,%.2f!\"];\n", arrow.from, x, y);
        }
        if (arrow.port == nullptr) {
            std::fprintf(picture->dot, "  %s -> %s", arrow.from, end);
        } else {
            const bool below =
                to != nullptr && to->ring_slot >= 0 && ring_arrow_from_below(to->ring_size, to->ring_slot);
            std::fprintf(picture->dot, "  %s:%s%s -> %s", arrow.from, arrow.port,
                         below                                                       ? ":s"
                         : arrow.line == Line::index || std::strchr(arrow.port, ':') ? ""
                                                                                     : ":c",
                         end);
        }
        if (to != nullptr && to->cell >= 0) {
            // Into a cell from the side away from its index: a column's from the left, a
            // row's (laid out from the top) from above.
            std::fprintf(picture->dot, ":c%d%s", to->cell, to->column ? ":w" : picture->top_down ? ":n" : "");
        }
        // Two nodes linked both ways (a doubly linked list): one arrow lands on the top of its
        // node, the other on the bottom, so that they do not lie on one line.
        const bool row_link = to != nullptr && picture->one_row && between_nodes(arrow.line);
        const Shape* beside = nullptr;  // the node a pointer stands above or below
        if (row_link && !links_back(arrow, to)) {
            std::fputs(":w", picture->dot);
        } else if (row_link && arrow.from[0] == 'v') {  // a pointer named after the row: beside its node
            beside = to;
        } else if (row_link) {
            std::fputs(":s [constraint=false]", picture->dot);
        } else {
            int back = to == nullptr ? -1 : arrow_back(picture, i);
            if (back >= 0) std::fputs(back > i ? ":n" : ":s", picture->dot);
        }
        switch (arrow.line) {
            case Line::index:
                std::fputs(" [];\n", picture->dot);
                break;
            case Line::branch:
                std::fputs(" [class=\"branch\" dir=none", picture->dot);
                write_edge_look(picture, arrow);
                break;
            case Line::edge:
                std::fputs(" [class=\"edge\"", picture->dot);
                write_edge_look(picture, arrow);
                break;
            case Line::thread:
                // A thread leads back up the tree: it takes no part in placing the levels.
                std::fputs(
                    " [class=\"thread\" tailclip=false arrowtail=dot dir=both style=dashed "
                    "color=\"#78909c\" constraint=false];\n",
                    picture->dot);
                break;
            default:
                std::fprintf(picture->dot, " [tailclip=false arrowtail=dot dir=both%s];\n",
                             arrow.line == Line::removed ? " style=dashed color=\"#c62828\"" : "");
        }
        if (beside != nullptr)
            std::fprintf(picture->dot, "  { rank=same; %s; %s; }\n", beside->id, arrow.from);
    }
}

// `n` in decimal with a comma between each three digits, as in 30,000.
void write_count(std::FILE* out, int n) {
    if (n >= 1000) {
        write_count(out, n / 1000);
        std::fprintf(out, ",%03d", n % 1000);
    } else {
        std::fprintf(out, "%d", n);
    }
}

// What the picture left out, in one line: "노드 30,000개 중 처음 500개만 그렸습니다"; nothing
// when it left out nothing.
void write_left_out(Picture* picture) {
    static const char* const kWords[kKindCount] = {"노드", "정점", "칸", "화살표"};  // already UTF-8
    bool any = false;
    for (int k = 0; k < kKindCount; k++) {
        if (picture->left_out[k] == 0) continue;
        std::fputs(any ? ", " : "", picture->dot);
        std::fprintf(picture->dot, "%s ", kWords[k]);
        write_count(picture->dot, picture->given[k]);
        std::fputs("개 중 처음 ", picture->dot);
        write_count(picture->dot, picture->given[k] - picture->left_out[k]);
        std::fputs("개", picture->dot);
        any = true;
    }
    if (any) std::fputs("만 그렸습니다", picture->dot);
}

bool left_out_any(const Picture* picture) {
    for (int count : picture->left_out) {
        if (count > 0) return true;
    }
    return false;
}

// Below the picture, in one row: a swatch and a word for each mark it shows, then the line
// saying what it left out, if it left out anything.
void draw_legend(Picture* picture) {
    bool any = false;
    for (int m = 1; m < kMarkCount; m++) any = any || picture->marks_shown[m];
    const bool left_out = left_out_any(picture);
    if (!any && !left_out) return;
    std::fputs("  graph [labelloc=b label=<<table border=\"0\" cellspacing=\"4\"><tr>", picture->dot);
    for (int m = 1; m < kMarkCount; m++) {
        if (!picture->marks_shown[m]) continue;
        const Look& look = kLooks[m];
        std::fprintf(picture->dot,
                     "<td border=\"1\" bgcolor=\"%s\" color=\"%s\" width=\"14\" height=\"14\"> </td>"
                     "<td align=\"left\"><font point-size=\"11\">",
                     look.fill, look.line);
        if (picture->mark_words[m][0] != '\0') {
            write_text(picture->dot, picture->mark_words[m]);
        } else {
            std::fputs(look.words[0], picture->dot);  // already UTF-8
        }
        std::fputs("</font></td>", picture->dot);
    }
    if (left_out) {
        if (any) std::fputs("<td width=\"10\"></td>", picture->dot);  // a space after the marks
        std::fputs("<td align=\"left\"><font point-size=\"11\">", picture->dot);
        write_left_out(picture);
        std::fputs("</font></td>", picture->dot);
    }
    std::fputs("</tr></table>>];\n", picture->dot);
}

// Appends the picture's line to pictures.tsv: number, offsets, caption in UTF-8 on one line.
void note_picture(const Picture* picture) {
    char path[4096 + 32];
    std::snprintf(path, sizeof path, "%s/pictures.tsv", picture_folder);
    std::FILE* list = std::fopen(path, "a");
    if (list == nullptr) {
        std::fprintf(stderr, "pictures: cannot write %s\n", path);
        return;
    }
    char caption[1024];
    const bool noted = noted_caption[0] != '\0' && (picture->caption[0] == '\0' || picture->caption_default);
    to_utf8(noted ? noted_caption : picture->caption, caption, sizeof caption);
    for (char* c = caption; *c != '\0'; c++) {
        if (*c == '\t' || *c == '\n' || *c == '\r') *c = ' ';
    }
    std::fprintf(list, "%02d\t%ld\t%ld\t%s\n", picture->number, picture->out_offset, picture->in_offset,
                 caption);
    std::fclose(list);
}

}  // namespace

const char* mark_name(Mark mark) {
    return look_of(mark).name;
}

const char* mark_fill(Mark mark) {
    return look_of(mark).fill;
}

const char* const* mark_words(Mark mark) {
    return look_of(mark).words;
}

void mark_element(const void* element, Mark mark) {
    for (int i = 0; i < mark_count; i++) {
        if (marks[i].element == element) {
            marks[i].mark = mark;
            return;
        }
    }
    if (mark_count == kMostMarks) return;
    marks[mark_count++] = {element, mark};
}

Mark mark_of(const void* element) {
    for (int i = 0; i < mark_count; i++) {
        if (marks[i].element == element) return marks[i].mark;
    }
    return Mark::none;
}

namespace {

void note_removed_node(const void* node, int links, const void* llink, const char* label, const void* next) {
    mark_element(node, Mark::none);  // its address may come back with a new node
    if (removed_count == kMostMarks) return;
    RemovedNode& removed = removed_nodes[removed_count++];
    removed.node = node;
    copy_text(removed.label, label, sizeof removed.label);
    removed.links = links;
    removed.llink = llink;
    removed.next = next;
}

}  // namespace

void mark_removed_node(const void* node, const char* label, const void* next) {
    note_removed_node(node, 1, nullptr, label, next);
}

void mark_removed_two_link_node(const void* node, const void* llink, const char* label, const void* rlink) {
    note_removed_node(node, 2, llink, label, rlink);
}

void mark_removed_element(const void* element, const char* label) {
    note_removed_node(element, 0, nullptr, label, nullptr);
}

Picture* start_picture() {
    const char* folder = std::getenv("JARYO_PICTURES");
    if (folder == nullptr || folder[0] == '\0') return nullptr;
    std::fflush(stdout);
    if (std::strcmp(folder, picture_folder) != 0) {  // a new folder starts at picture 01
        copy_text(picture_folder, folder, sizeof picture_folder);
        pictures_taken = 0;
    }
    Picture* picture = static_cast<Picture*>(std::calloc(1, sizeof(Picture)));
    if (picture == nullptr) return nullptr;
    picture->number = ++pictures_taken;
    picture->out_offset = std::ftell(stdout);
    picture->in_offset = std::ftell(stdin);
    char path[4096 + 256];
    std::snprintf(path, sizeof path, "%s/%s-%02d.dot", picture_folder, program_name(), picture->number);
    picture->dot = std::fopen(path, "w");
    if (picture->dot == nullptr) {
        std::fprintf(stderr, "pictures: cannot write %s\n", path);
        std::free(picture);
        return nullptr;
    }
    std::fputs(
        "digraph picture {\n"
        "  graph [fontname=\"NanumGothic\" bgcolor=\"white\" pad=\"0.2\" nodesep=\"0.35\" "
        "ranksep=\"0.45\"];\n"
        "  node [shape=plaintext fontname=\"NanumGothic\" fontsize=14 fontcolor=\"#212121\"];\n"
        "  edge [color=\"#37474f\" arrowsize=0.8 penwidth=1.2];\n",
        picture->dot);
    return picture;
}

void finish_picture(Picture* picture) {
    if (picture == nullptr) return;
    draw_removed_nodes(picture);
    draw_arrows(picture);
    draw_legend(picture);
    std::fprintf(picture->dot, "  graph [rankdir=%s%s];\n}\n", picture->top_down ? "TB" : "LR",
                 picture->ring ? " layout=neato" : "");
    std::fclose(picture->dot);
    note_picture(picture);
    std::free(picture->left_out_at);
    std::free(picture);
    mark_count = 0;
    removed_count = 0;
    noted_caption[0] = '\0';
}

void set_caption(Picture* picture, const char* caption) {
    copy_text(picture->caption, caption, sizeof picture->caption);
    picture->caption_default = false;
}

void default_caption(Picture* picture, const char* caption) {
    set_caption(picture, caption);
    picture->caption_default = true;
}

void format_caption(Picture* picture, const char* format, ...) {
    std::va_list given;
    va_start(given, format);
    std::vsnprintf(picture->caption, sizeof picture->caption, format, given);
    va_end(given);
    picture->caption_default = false;
}

void note_caption(const char* format, ...) {
    std::size_t length = std::strlen(noted_caption);
    if (length > 0 && length + 2 < sizeof noted_caption) {
        std::memcpy(noted_caption + length, ", ", 3);
        length += 2;
    }
    std::va_list given;
    va_start(given, format);
    std::vsnprintf(noted_caption + length, sizeof noted_caption - length, format, given);
    va_end(given);
}

void lay_out_top_down(Picture* picture) {
    picture->top_down = true;
}

void name_mark(Picture* picture, Mark mark, const char* word) {
    copy_text(picture->mark_words[static_cast<int>(mark)], word, kLabelRoom);
}

void draw_node(Picture* picture, const void* node, const char* data, const void* link) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    data_field(picture, look, data);
    link_field(picture, id, "link", link, Line::link);
    close_box(picture);
}

void draw_fields_node(Picture* picture, const void* node, const char* const names[],
                      const char* const fields[], int field_count, const void* link) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    for (int i = 0; i < field_count; i++) {  // the names of the fields in small letters above them
        std::fputs(
            "<td border=\"0\" cellpadding=\"1\" bgcolor=\"white\"><font point-size=\"9\" color=\"#78909c\">",
            picture->dot);
        write_text(picture->dot, names[i]);
        std::fputs("</font></td>", picture->dot);
    }
    std::fputs(
        "<td border=\"0\" cellpadding=\"1\" bgcolor=\"white\"><font point-size=\"9\" "
        "color=\"#78909c\">link</font></td></tr><tr>",
        picture->dot);
    for (int i = 0; i < field_count; i++) data_field(picture, look, fields[i], i + 1);
    link_field(picture, id, "link", link, Line::link);
    close_box(picture);
}

void draw_two_link_node(Picture* picture, const void* node, const void* llink, const char* data,
                        const void* rlink) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    link_field(picture, id, "llink", llink, Line::link);
    data_field(picture, look, data);
    link_field(picture, id, "rlink", rlink, Line::link);
    close_box(picture);
}

namespace {

// Whether a node of a binary tree with these children has only one: the missing child then
// keeps its place empty (see gap_if), so that a left child never looks like a right one.
bool one_child(const void* left, const void* right) {
    return (left == nullptr) != (right == nullptr);
}

// The empty place of a missing child, when `missing` is: the children's lines are written left
// one first, so that the left child is placed to the left, and the gap takes its turn.
void gap_if(Picture* picture, const char* id, bool missing) {
    if (missing) add_arrow(picture, id, nullptr, nullptr, Line::gap);
}

// A row under a shape's data holding `note` in small letters (null: no row).
void note_row(Picture* picture, const Look& look, const char* note) {
    if (note == nullptr) return;
    std::fprintf(picture->dot, "</tr><tr><td port=\"note\"><font point-size=\"9\" color=\"%s\">", look.text);
    write_text(picture->dot, note);
    std::fputs("</font></td>", picture->dot);
}

// A node of a binary tree: left | data | right, with `note` (null: none) in small letters
// under the data. The right link is a child or, when `right_line` says so, a thread.
void tree_node(Picture* picture, const void* node, const void* left, const char* data, const char* note,
               const void* right, Line right_line) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    const void* right_child = right_line == Line::link ? right : nullptr;
    const bool gap = one_child(left, right_child);
    const int rows = note == nullptr ? 1 : 2;
    std::fprintf(picture->dot, "  %s [ordering=out];\n", id);
    open_box(picture, id, look);
    gap_if(picture, id, gap && left == nullptr);
    link_field(picture, id, "left", left, Line::link, rows);
    data_field(picture, look, data);
    gap_if(picture, id, gap && right_child == nullptr);
    link_field(picture, id, "right", right, right_line, rows);
    note_row(picture, look, note);
    close_box(picture);
}

}  // namespace

void draw_tree_node(Picture* picture, const void* node, const void* left, const char* data, const char* note,
                    const void* right) {
    tree_node(picture, node, left, data, note, right, Line::link);
}

void draw_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                        const void* right, bool right_is_thread) {
    tree_node(picture, node, left, data, nullptr, right, right_is_thread ? Line::thread : Line::link);
}

void draw_tree_cell(Picture* picture, const void* element, const char* text, int index, const void* left,
                    const void* right) {
    if (!room_for(picture, Kind::node, element)) return;
    char id[32];
    name_shape(picture, 'e', id, sizeof id);
    add_shape(picture, element, id);
    const Look& look = use_look(picture, mark_of(element));
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\" ordering=out shape=circle style=\"filled\" fillcolor=\"%s\" "
                 "color=\"%s\" margin=0.04 xlabel=<<font point-size=\"10\" color=\"#78909c\">%d</font>> "
                 "label=<<table border=\"0\" cellborder=\"0\"><tr>",
                 id, look.name, look.fill, look.line, index);
    data_field(picture, look, text);
    close_box(picture);
    const bool gap = one_child(left, right);
    gap_if(picture, id, gap && left == nullptr);
    add_arrow(picture, id, nullptr, left, Line::branch);
    gap_if(picture, id, gap && right == nullptr);
    add_arrow(picture, id, nullptr, right, Line::branch);
}

void draw_vertex(Picture* picture, const void* vertex, const char* letter, Mark state) {
    draw_noted_vertex(picture, vertex, letter, nullptr, state);
}

void draw_edge(Picture* picture, const void* from, const void* to, bool directed) {
    const Shape* start = shape_for(picture, from, Line::edge);
    if (start == nullptr) return;
    add_arrow(picture, start->id, nullptr, to, directed ? Line::edge : Line::branch);
}

void draw_pointer(Picture* picture, const char* name, const void* target) {
    draw_variable(picture, name, target == nullptr ? nullptr : " ", target, false);
}

void draw_index(Picture* picture, const char* name, int index, const void* target) {
    char value[16];
    std::snprintf(value, sizeof value, "%d", index);
    draw_variable(picture, name, value, target, true);
}

void begin_cells(Picture* picture, const char* name, int first_index, Cells layout) {
    name_shape(picture, 'a', picture->row_id, sizeof picture->row_id);
    copy_text(picture->row_name, name, sizeof picture->row_name);
    picture->row_first_index = first_index;
    picture->row_layout = layout;
    picture->cell_count = 0;
    picture->cell_addresses = false;
    picture->cell_indexes_hidden = false;
    picture->cell_label_count = 0;
    picture->cell_letters = false;
    picture->column_top_down = false;
    picture->grid_columns = 0;
    if (layout == Cells::ring) picture->ring = true;
}

void draw_cell(Picture* picture, const void* element, const char* text, Mark state) {
    if (!room_for(picture, Kind::cell, element, picture->cell_count)) return;
    Cell& cell = picture->cells[picture->cell_count];
    cell.element = element;
    copy_text(cell.text, text, sizeof cell.text);
    cell.pointer = false;
    cell.target = nullptr;
    Mark mark = mark_of(element);
    cell.mark = mark != Mark::none ? mark : state;
    if (picture->row_layout == Cells::ring) {  // each cell a shape of its own: a1_0, a1_1, ...
        char id[48];
        std::snprintf(id, sizeof id, "%s_%d", picture->row_id, picture->cell_count);
        add_shape(picture, element, id, 0);
        picture->shapes[picture->shape_count - 1].ring_slot = picture->cell_count;
    } else {
        add_shape(picture, element, picture->row_id, picture->cell_count,
                  picture->row_layout == Cells::column);
    }
    picture->cell_count++;
}

void draw_int_cell(Picture* picture, const int* element, Mark state) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", *element);
    draw_cell(picture, element, text, state);
}

namespace {

void write_index(Picture* picture, int i) {
    // Room on both sides of an address, so that the addresses of neighbouring cells stand apart.
    std::fprintf(picture->dot, "<td%s><font point-size=\"10\" color=\"#78909c\">",
                 picture->cell_addresses ? " cellpadding=\"10\"" : "");
    if (!picture->cell_indexes_hidden && picture->cell_letters) {
        std::fprintf(picture->dot, "%c", static_cast<char>('A' + picture->row_first_index + i));
    } else if (!picture->cell_indexes_hidden) {
        std::fprintf(picture->dot, "%d", picture->row_first_index + i);
    }
    if (i < picture->cell_label_count) {
        if (!picture->cell_indexes_hidden) std::fputs("<br/>", picture->dot);
        write_text(picture->dot, picture->cell_labels[i]);
    }
    if (picture->cell_addresses) {
        std::fprintf(
            picture->dot, "<br/><font point-size=\"8\">%ju</font>",
            static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(picture->cells[i].element)));
    }
    std::fputs("</font></td>", picture->dot);
}

// The name of port `i` of a run of cells, in storage that outlives the run (an arrow from the
// cell is written when the picture is finished).
const char* cell_port(int i, const char* side = "") {
    static char ports[kMostCells][12];
    std::snprintf(ports[i], sizeof ports[i], "c%d%s", i, side);
    return ports[i];
}

// About how wide `text` (CP949) is in points in the pictures' font: a Korean character about
// a square, an ASCII one well under.
int text_width(const char* text) {
    int width = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != '\0'; c++) {
        if (*c >= 0x81 && c[1] != '\0') {
            width += 14;
            c++;
        } else {
            width += 9;
        }
    }
    return width;
}

// Gives every cell of the run the width of its widest text, two characters at the least, so
// that a cell keeps its size whatever it holds and the indexes line up from step to step.
void fit_cell_width(Picture* picture) {
    int widest = 2 * 9;
    for (int i = 0; i < picture->cell_count; i++) {
        const int width = text_width(picture->cells[i].text);
        if (width > widest) widest = width;
    }
    std::snprintf(picture->cell_width, sizeof picture->cell_width, " width=\"%d\"", widest + 2 * 6 + 2);
}

// The cell `i` of the run, as the port `port` (c0, c1, ...).
void write_cell(Picture* picture, int i, int port) {
    const Cell& cell = picture->cells[i];
    const Look& look = use_look(picture, cell.mark);
    std::fprintf(picture->dot,
                 "<td port=\"c%d\" border=\"1\" bgcolor=\"%s\" color=\"%s\"%s><font color=\"%s\">", port,
                 look.fill, look.line, picture->cell_width, look.text);
    if (cell.pointer && cell.target == nullptr) {
        std::fputs("<font point-size=\"9\">NULL</font>", picture->dot);
    } else {
        write_text(picture->dot, cell.text);
    }
    std::fputs("</font></td>", picture->dot);
    if (cell.pointer && picture->row_layout != Cells::ring) {
        // Under a row's cells stand their indexes and addresses: the arrows leave from the sides,
        // the first half's to the left, the others' to the right, clear of them.
        const bool sides = picture->cell_addresses && picture->row_layout == Cells::row;
        const char* side = !sides ? "" : 2 * port < picture->cell_count ? ":sw" : ":se";
        add_arrow(picture, picture->row_id, cell_port(port, side), cell.target, Line::link);
    }
}

void write_row_name(Picture* picture) {
    std::fputs("<td><b>", picture->dot);
    write_text(picture->dot, picture->row_name);
    std::fputs("</b></td>", picture->dot);
}

// A ring of cells: each cell a node with its index below it, an arrow from each to the next
// and from the last back to the first, and the name in the middle.
void end_ring(Picture* picture) {
    std::FILE* dot = picture->dot;
    fit_cell_width(picture);
    for (int j = 0; j < picture->shape_count; j++) {  // how many cells the ring has
        Shape& shape = picture->shapes[j];
        if (shape.ring_slot >= 0 && shape.ring_size == 0) shape.ring_size = picture->cell_count;
    }
    for (int i = 0; i < picture->cell_count; i++) {
        double x = 0;
        double y = 0;
        ring_place(picture->cell_count, i, 0, &x, &y);
        std::fprintf(
            dot,
            "  %s_%d [pos=\"%.2f,%.2f!\" class=\"cells\" label=<<table border=\"0\" cellborder=\"0\" "
            "cellspacing=\"0\" cellpadding=\"8\"><tr>",
            picture->row_id, i, x, y);
        write_cell(picture, i, 0);
        std::fputs("</tr><tr>", dot);
        write_index(picture, i);
        std::fputs("</tr></table>>];\n", dot);
    }
    for (int i = 0; i < picture->cell_count; i++) {
        std::fprintf(dot, "  %s_%d -> %s_%d [color=\"#b0bec5\" arrowsize=0.6];\n", picture->row_id, i,
                     picture->row_id, (i + 1) % picture->cell_count);
    }
    if (picture->row_name[0] != '\0') {  // the name in the middle of the ring
        std::fprintf(dot, "  %s [pos=\"0,0!\" class=\"cells\" label=<<table border=\"0\"><tr>",
                     picture->row_id);
        write_row_name(picture);
        std::fputs("</tr></table>>];\n", dot);
    }
}

// A vertex letter heading a row or a column of a grid, in the grey of the indexes.
void write_grid_letter(Picture* picture, int i) {
    std::fprintf(picture->dot, "<td><font point-size=\"11\" color=\"#78909c\">%c</font></td>",
                 static_cast<char>('A' + i));
}

// A grid: its name in the corner and the column letters on top, then each row after its letter.
void end_letter_grid(Picture* picture) {
    const int columns = picture->grid_columns;
    std::fputs("<tr>", picture->dot);
    write_row_name(picture);
    for (int j = 0; j < columns; j++) write_grid_letter(picture, j);
    std::fputs("</tr>", picture->dot);
    for (int i = 0; i < picture->cell_count; i++) {
        if (i % columns == 0) {
            std::fputs(i == 0 ? "<tr>" : "</tr><tr>", picture->dot);
            write_grid_letter(picture, i / columns);
        }
        write_cell(picture, i, i);
    }
    if (picture->cell_count > 0) std::fputs("</tr>", picture->dot);
}

// A column read from the top: its name, then the first cell and on down, each index to its left.
void end_top_down_column(Picture* picture) {
    if (picture->row_name[0] != '\0') {
        std::fputs("<tr><td></td>", picture->dot);
        write_row_name(picture);
        std::fputs("</tr>", picture->dot);
    }
    for (int i = 0; i < picture->cell_count; i++) {  // the index on the left, clear of the arrows
        std::fputs("<tr>", picture->dot);
        write_index(picture, i);
        write_cell(picture, i, i);
        std::fputs("</tr>", picture->dot);
    }
}

}  // namespace

void end_cells(Picture* picture) {
    std::FILE* dot = picture->dot;
    fit_cell_width(picture);
    if (picture->row_layout == Cells::ring) {
        end_ring(picture);
        picture->cell_count = 0;
        return;
    }
    std::fprintf(dot,
                 "  %s [class=\"cells\" label=<<table border=\"0\" cellborder=\"0\" cellspacing=\"0\" "
                 "cellpadding=\"6\">",
                 picture->row_id);
    const bool named = picture->row_name[0] != '\0';
    if (picture->grid_columns > 0) {
        end_letter_grid(picture);
    } else if (picture->row_layout == Cells::column && picture->column_top_down) {
        end_top_down_column(picture);
    } else if (picture->row_layout ==
               Cells::column) {  // the last cell on top, each with its index to its right
        for (int i = picture->cell_count - 1; i >= 0; i--) {
            std::fputs("<tr>", dot);
            write_cell(picture, i, i);
            write_index(picture, i);
            std::fputs("</tr>", dot);
        }
        if (named) {
            std::fputs("<tr>", dot);
            write_row_name(picture);
            std::fputs("<td></td></tr>", dot);
        }
    } else {  // the name to the left of the cells, the indexes below them
        std::fputs("<tr>", dot);
        if (named) write_row_name(picture);
        for (int i = 0; i < picture->cell_count; i++) write_cell(picture, i, i);
        std::fputs("</tr>", dot);
        if (!picture->cell_indexes_hidden || picture->cell_label_count > 0) {
            std::fputs("<tr>", dot);
            if (named) std::fputs("<td></td>", dot);
            for (int i = 0; i < picture->cell_count; i++) write_index(picture, i);
            std::fputs("</tr>", dot);
        }
    }
    if (picture->cell_count == 0) std::fputs("<tr><td border=\"1\" color=\"#b0bec5\"> </td></tr>", dot);
    std::fputs("</table>>];\n", dot);
    if (picture->rows_in_order && picture->last_row_id[0] != '\0') {
        std::fprintf(dot, "  %s -> %s [style=invis];\n", picture->last_row_id, picture->row_id);
    }
    copy_text(picture->last_row_id, picture->row_id, sizeof picture->last_row_id);
    picture->cell_count = 0;
}

void draw_char_cells(Picture* picture, const char* name, const char* chars, int count, int reading) {
    begin_cells(picture, name, 0, Cells::row);
    for (int i = 0; i < count; i++) {
        char text[4] = {chars[i], '\0', '\0', '\0'};
        if (chars[i] == '\0') std::memcpy(text, "NUL", 4);  // not \0: a Korean font draws \ as a won sign
        // A byte of a CP949 character is no character alone: it shows as two hex digits.
        if (static_cast<unsigned char>(chars[i]) >= 0x80) {
            std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(chars[i]));
        }
        Mark state = i < reading ? Mark::settled : i == reading ? Mark::compared : Mark::none;
        draw_cell(picture, &chars[i], text, state);
    }
    end_cells(picture);
}

void draw_pointer_cell(Picture* picture, const void* element, const void* target, Mark state) {
    const int before = picture->cell_count;
    draw_cell(picture, element, " ", state);
    if (picture->cell_count == before) return;  // a cell left out, and the arrow from it with it
    Cell& cell = picture->cells[picture->cell_count - 1];
    cell.pointer = true;
    cell.target = target;
}

void keep_rows_in_order(Picture* picture) {
    picture->rows_in_order = true;
}

void hide_cell_indexes(Picture* picture) {
    picture->cell_indexes_hidden = true;
}

void show_cell_addresses(Picture* picture) {
    picture->cell_addresses = true;
}

void label_cells(Picture* picture, const char* const labels[], int count) {
    picture->cell_label_count = count < kMostCells ? count : kMostCells;
    for (int i = 0; i < picture->cell_label_count; i++) {
        copy_text(picture->cell_labels[i], labels[i], kLabelRoom);
    }
}

namespace {

// A variable in memory: its name, its box (a value, or an arrow's start) and its address.
void draw_box(Picture* picture, const char* name, const void* address, const char* value, bool pointer,
              const void* target, bool show_address) {
    char id[32];
    name_shape(picture, 'm', id, sizeof id);
    add_shape(picture, address, id);
    std::fprintf(picture->dot,
                 "  %s [class=\"variable\" label=<<table border=\"0\" cellborder=\"0\" cellspacing=\"0\" "
                 "cellpadding=\"4\"><tr><td><b>",
                 id);
    write_text(picture->dot, name);
    const Look& look = use_look(picture, mark_of(address));
    std::fprintf(picture->dot,
                 "</b></td></tr><tr><td port=\"value\" border=\"1\" bgcolor=\"%s\" color=\"%s\">", look.fill,
                 look.line);
    if (pointer && target == nullptr) {
        std::fputs("<font point-size=\"9\">NULL</font>", picture->dot);
    } else {
        std::fprintf(picture->dot, "<font color=\"%s\">", look.text);
        write_text(picture->dot, pointer ? " " : value);
        std::fputs("</font>", picture->dot);
    }
    std::fputs("</td></tr>", picture->dot);
    if (show_address) {
        std::fprintf(picture->dot, "<tr><td><font point-size=\"8\" color=\"#78909c\">%ju</font></td></tr>",
                     static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(address)));
    }
    std::fputs("</table>>];\n", picture->dot);
    // Under the box stands its address: the arrow leaves from the box's side, clear of it.
    if (pointer) add_arrow(picture, id, show_address ? "value:e" : "value", target, Line::link);
}

}  // namespace

void draw_variable_box(Picture* picture, const char* name, const void* address, const char* value,
                       bool show_address) {
    draw_box(picture, name, address, value, false, nullptr, show_address);
}

void draw_pointer_box(Picture* picture, const char* name, const void* address, const void* target,
                      bool show_address) {
    draw_box(picture, name, address, nullptr, true, target, show_address);
}

void begin_same_rank(Picture* picture) {
    std::fputs("  { rank=same;\n", picture->dot);
}

void end_same_rank(Picture* picture) {
    std::fputs("  }\n", picture->dot);
}

void begin_group(Picture* picture, const char* label) {
    std::fprintf(picture->dot,
                 "  subgraph cluster_%d {\n  graph [style=\"rounded\" color=\"#b0bec5\" fontsize=11 label=<",
                 ++picture->groups);
    write_text(picture->dot, label);
    std::fputs(">];\n", picture->dot);
}

void end_group(Picture* picture) {
    std::fputs("  }\n", picture->dot);
}

ElementText element_text(char element) {
    ElementText shown{};
    shown.text[0] = element;
    return shown;
}

ElementText element_text(int element) {
    ElementText shown{};
    std::snprintf(shown.text, sizeof shown.text, "%d", element);
    return shown;
}

void draw_note(Picture* picture, const char* text) {
    char id[32];
    name_shape(picture, 't', id, sizeof id);
    std::fprintf(picture->dot, "  %s [class=\"note\" label=<", id);
    write_text(picture->dot, text);
    std::fputs(">];\n", picture->dot);
}

// --- Sorts ------------------------------------------------------------------------------------

void keep_nodes_in_one_row(Picture* picture) {
    picture->one_row = true;
}

void forget_removed_nodes() {
    removed_count = 0;
}

}  // namespace jaryo::dot

// --- Graphs -----------------------------------------------------------------------------------

namespace jaryo::dot {

void draw_noted_vertex(Picture* picture, const void* vertex, const char* letter, const char* note,
                       Mark state) {
    if (!room_for(picture, Kind::vertex, vertex)) return;
    char id[32];
    name_shape(picture, 'g', id, sizeof id);
    add_shape(picture, vertex, id);
    const Look& look = use_look(picture, state);
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\" shape=circle style=\"filled\" fillcolor=\"%s\" color=\"%s\" "
                 "margin=0.04 label=<<table border=\"0\" cellborder=\"0\"><tr>",
                 id, look.name, look.fill, look.line);
    data_field(picture, look, letter);
    note_row(picture, look, note);
    close_box(picture);
}

void draw_marked_edge(Picture* picture, const void* from, const void* to, bool directed, const char* label,
                      Mark mark) {
    const int before = picture->arrow_count;
    draw_edge(picture, from, to, directed);
    if (picture->arrow_count == before) return;  // an edge from a vertex not drawn, or no room
    Arrow& arrow = picture->arrows[picture->arrow_count - 1];
    copy_text(arrow.label, label, sizeof arrow.label);
    arrow.mark = mark;
}

void draw_noted_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                              const char* note, const void* right, bool right_is_thread) {
    tree_node(picture, node, left, data, note, right, right_is_thread ? Line::thread : Line::link);
}

void begin_letter_grid(Picture* picture, const char* name, int columns) {
    begin_cells(picture, name, 0, Cells::row);
    picture->grid_columns = columns;
}

void index_cells_by_letter(Picture* picture) {
    picture->cell_letters = true;
}

void stand_column_top_down(Picture* picture) {
    picture->column_top_down = true;
}

void stand_below(Picture* picture, const void* above, const void* below) {
    const Shape* upper = shape_at(picture, above);
    const Shape* lower = shape_at(picture, below);
    if (upper == nullptr || lower == nullptr) return;
    std::fprintf(picture->dot, "  %s -> %s [style=invis];\n", upper->id, lower->id);
}

void letter_removed_vertex_numbers(Picture* picture) {
    picture->removed_as_letters = true;
}

// A number read aloud ends in its last digit's syllable (일, 이, 삼, ...), or for 0 in 영 or a
// place (십, 백, 천, 만), all of which end in a consonant.
const char* subject_particle(int n) {
    const int last = n < 0 ? -(n % 10) : n % 10;
    return last == 2 || last == 4 || last == 5 || last == 9 ? "\xb0\xa1" : "\xc0\xcc";  // CP949 가, 이
}

// 로 after a vowel and after ㄹ (일, 칠, 팔), 으로 after the other consonants (영, 삼, 육, 십, 백, ...).
const char* toward_particle(int n) {
    const int last = n < 0 ? -(n % 10) : n % 10;
    return last == 0 || last == 3 || last == 6 ? "\xc0\xb8\xb7\xce" : "\xb7\xce";  // CP949 으로, 로
}

}  // namespace jaryo::dot
